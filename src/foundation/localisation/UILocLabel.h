#pragma once

#include "foundation/localisation/UILocLabelBase.h"

class Label;

/// A localised label that writes into the `Label` on its object.
class UILocLabel : public UILocLabelBase {
public:
    static void Describe(Schema<UILocLabel>& schema);

    bool forceUpperCase = false;

protected:
    bool IsTextInitialised() const override { return static_cast<bool>(textLabel); }
    void Init() override;
    void SetTextContent(const std::string& text) override;
    /// An absent font brings back the label's own, at its own size.
    void ApplyFont(Ref<Font> font, float sizePercentage);

    Ref<Label> textLabel;

private:
    Ref<Font> originalFont;
    float originalTextSize = 0;
};

/// Localised plain text.
class UILocLabelText final : public UILocLabel {
public:
    static void Describe(Schema<UILocLabelText>& schema);

private:
    void OverrideFont(const LocManager::FontOverride& fontOverride) override;
};

/// Localised styled text.
class UILocLabelTextMesh final : public UILocLabel {
public:
    static void Describe(Schema<UILocLabelTextMesh>& schema);

private:
    void Init() override;
    void OverrideFont(const LocManager::FontOverride& fontOverride) override;

    LocManager::FontStyles translatedFontStyle = LocManager::FontStyles::Stroked;
    Lettering originalmaterial;
};
