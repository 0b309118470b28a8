#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/localisation/LocIDs.h"

class UILocLabelBase;

/// Tells the player, above everything else, that a file of the game is broken, and offers to quit.
class LoadFailureNotice final : public Component {
public:
    static void Describe(Schema<LoadFailureNotice>& schema);

    /// Only the first failure is shown: the later ones follow from it.
    static void Show(LocIDs text, const std::string& detail);

private:
    static inline Ref<LoadFailureNotice> shown;

    Ref<UILocLabelBase> message;
};
