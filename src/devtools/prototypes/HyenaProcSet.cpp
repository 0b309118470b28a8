#include "devtools/prototypes/HyenaProcSet.h"

#include "devtools/prototypes/Hyena.h"
#include "devtools/prototypes/HyenaPackManager.h"
#include "engine/Engine.h"

namespace {

/// The three lanes' orders have an enum each, with the same members.
template <class Order>
void Send(Ref<Hyena> hyena, Order order) {
    // A lane whose hyena has run off and not been replaced yet has no one to send.
    if (!hyena) {
        return;
    }
    if (order == Order::Proc_Jump) {
        hyena->StartJump();
    } else if (order == Order::Proc_Run) {
        hyena->StartCharge();
    }
}

}  // namespace

void HyenaProcSet::Describe(Schema<HyenaProcSet>& schema) {
    schema.Field("delayUntilNextProc", &HyenaProcSet::delayUntilNextProc)
        .Field("theHyenaManager", &HyenaProcSet::theHyenaManager)
        .Field("myProcLeftType", &HyenaProcSet::myProcLeftType)
        .Field("myProcMiddleType", &HyenaProcSet::myProcMiddleType)
        .Field("myProcRightType", &HyenaProcSet::myProcRightType)
        .Method("Proc_This_Set", &HyenaProcSet::Proc_This_Set);
}
REGISTER_TYPE(HyenaProcSet);

void HyenaProcSet::Proc_This_Set() const {
    const HyenaPackManager& pack = *theHyenaManager;
    Send(pack.Left_Hyena, myProcLeftType);
    Send(pack.Middle_Hyena, myProcMiddleType);
    Send(pack.Right_Hyena, myProcRightType);
}
