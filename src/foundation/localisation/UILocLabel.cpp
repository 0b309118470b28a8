/*
 * Writes localised text into the Label on the same object and sets the font that the language asks
 * for. The base class's Refresh runs Init if the label is not yet known, then OverrideFont if that
 * is wanted, then SetTextContent. Init notes the label's own look before anything changes it, and
 * each override starts from that and not from the previous language's.
 */
#include "foundation/localisation/UILocLabel.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Unicode.h"

namespace {

Ref<Label> RequireLabel(const Object& object) {
    const Ref<Label> label = object.Get<Label>();
    if (!label) {
        throw Error("Could not find Text component attached to '{}'", object.name);
    }
    return label;
}

}  // namespace

/// Marks an object that must have a label, and keeps it at hand.
class UILabelBase final : public Component {
public:
    Ref<Label> textLabel;

private:
    void OnCreate() override { textLabel = RequireLabel(*Owner()); }
};

REGISTER_TYPE(UILabelBase);

void UILocLabel::Describe(Schema<UILocLabel>& schema) {
    schema.Base<UILocLabelBase>().Field("forceUpperCase", &UILocLabel::forceUpperCase);
}

void UILocLabel::Init() {
    textLabel = RequireLabel(*Owner());
    originalFont = textLabel->font;
    originalTextSize = textLabel->size;
}

void UILocLabel::SetTextContent(const std::string& text) {
    // The placeholders are already filled in by now, so the substituted values are put in capitals
    // too.
    textLabel->SetText(forceUpperCase ? Unicode::UpperCase(text) : text);
}

void UILocLabel::ApplyFont(Ref<Font> font, float sizePercentage) {
    textLabel->font = font ? font : originalFont;
    // Scaling starts from the original size, so repeated refreshes do not add up: a size of 30 at
    // 0.75 gives 22.5, cut to 22, every time.
    textLabel->size = font ? std::trunc(sizePercentage * originalTextSize) : originalTextSize;
}

void UILocLabelText::Describe(Schema<UILocLabelText>& schema) {
    schema.Base<UILocLabel>();
}

REGISTER_TYPE(UILocLabelText);

void UILocLabelText::OverrideFont(const LocManager::FontOverride& fontOverride) {
    ApplyFont(fontOverride.font, fontOverride.fontSizePercentage);
}

void UILocLabelTextMesh::Describe(Schema<UILocLabelTextMesh>& schema) {
    schema.Base<UILocLabel>().Field("translatedFontStyle", &UILocLabelTextMesh::translatedFontStyle);
}

REGISTER_TYPE(UILocLabelTextMesh);

void UILocLabelTextMesh::Init() {
    // The base version finds textLabel, which the next line reads.
    UILocLabel::Init();
    originalmaterial = {textLabel->outline, textLabel->shadow};
}

void UILocLabelTextMesh::OverrideFont(const LocManager::FontOverride& fontOverride) {
    ApplyFont(fontOverride.tmpFont, fontOverride.tmpFontSizePercentage);
    // The style serves as the index, so this order has to match FontStyles: Normal, Stroked,
    // Underlined.
    const std::array byStyle{fontOverride.normalMaterial, fontOverride.strokedMaterial,
                             fontOverride.underlinedMaterial};
    // The finish changes only together with the font. A style for which the override gives no
    // finish keeps the label's own.
    const Lettering lettering =
        fontOverride.tmpFont ? At(byStyle, translatedFontStyle).value_or(originalmaterial) : originalmaterial;
    textLabel->outline = lettering.outline;
    textLabel->shadow = lettering.shadow;
}
