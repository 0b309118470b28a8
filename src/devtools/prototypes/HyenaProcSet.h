#pragma once

#include "engine/scene/Component.h"

class Hyena;
class HyenaPackManager;

/// One set of orders for a pack: for each lane, nothing, a charge, or a leap.
class HyenaProcSet final : public Component {
public:
    NESTED_ENUM(ProcLeftType, Nothing, Proc_Run, Proc_Jump);
    NESTED_ENUM(ProcMiddleType, Nothing, Proc_Run, Proc_Jump);
    NESTED_ENUM(ProcRightType, Nothing, Proc_Run, Proc_Jump);

    static void Describe(Schema<HyenaProcSet>& schema);

    void Proc_This_Set() const;

    float delayUntilNextProc = 1;  ///< Seconds from this set to the next.

private:
    Ref<HyenaPackManager> theHyenaManager;
    ProcLeftType myProcLeftType = ProcLeftType::Nothing;
    ProcMiddleType myProcMiddleType = ProcMiddleType::Nothing;
    ProcRightType myProcRightType = ProcRightType::Nothing;
};
