/*
 * Draws a random tip on enable and draws again while it concerns a character other than the
 * starting one.
 */
#include "frontend/menu/TipContainer.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "services/publishing/PublishingServices.h"

namespace {

LocIDs DrawTip() {
    // The added 1 lets Tip_Chests, the last of the run, be drawn too.
    return static_cast<LocIDs>(Random::Int(ToInt(LocIDs::Tip_Near_Miss), ToInt(LocIDs::Tip_Chests) + 1));
}

}  // namespace

void TipContainer::Describe(Schema<TipContainer>& schema) {
    schema.Field("tipText", &TipContainer::tipText);
}
REGISTER_TYPE(TipContainer);

void TipContainer::OnEnable() {
    tipText->SetCSVLineNo(GetTip());
}

LocIDs TipContainer::GetTip() {
    constexpr int maxRedraws = 50;
    LocIDs tip = DrawTip();
    Log::Info("Starting While Loop");
    // After 50 redraws the last tip is used even if it fails the check, so the loop cannot hang.
    for (int redraws = 0; redraws < maxRedraws && !ValidTip(tip); ++redraws) {
        tip = DrawTip();
    }
    Breadcrumb("Finished getting tip");
    return tip;
}

bool TipContainer::ValidTip(LocIDs tip) {
    // Character tips must follow the character order: an offset of 2 passes if the starting
    // character is 2, while offsets outside the character range belong to general tips.
    const int character = ToInt(tip) - ToInt(LocIDs::Tip_Dravik);
    return character < 0 || character >= characterCount || character == ToInt(Global::startingCharacter);
}
