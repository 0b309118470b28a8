#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/localisation/LocIDs.h"

class Font;
class TextAsset;

/// The finish of a styled label's letters, in shares of their size.
struct Lettering {
    static void Describe(Schema<Lettering>& schema);

    float outline = 0, shadow = 0;
};

/// The texts of every language, and which one is spoken. One a scene, above all its localised labels.
class LocManager final : public Component {
public:
    NESTED_ENUM(FontStyles, Normal, Stroked, Underlined);

    /// How labels are set in one language. Without a font they keep their own, and their size.
    struct FontOverride {
        static void Describe(Schema<FontOverride>& schema);

        LocLanguages language = LocLanguages::English;
        Ref<Font> font, tmpFont;
        std::optional<Lettering> normalMaterial, strokedMaterial, underlinedMaterial;
        float fontSizePercentage = 1, tmpFontSizePercentage = 1;
    };

    /// One text, by language.
    using LanguageStrings = std::vector<std::string>;

    static constexpr char locFileName[] = "Loc_Strings";

    static void Describe(Schema<LocManager>& schema);
    /// Raises an error for a line with too few cells.
    static std::vector<LanguageStrings> Parse(std::string_view table);

    /// False, with an empty output, for an id outside the table.
    bool Get(int csvLineNo, std::string& output) const;
    std::string Get(int csvLineNo) const;
    std::string Get(LocIDs id) const { return Get(ToInt(id)); }

    /// Lasts until the next scene unless it is saved.
    void SetLanguage(LocLanguages language);
    void SaveLanguageSelection();
    /// Null when the current language has none.
    const FontOverride* GetOverrideFont() const;
    void RefreshAllLocalizedText();

    static inline Ref<LocManager> instance;

    LocLanguages currentLanguage = LocLanguages::English;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<TextAsset> stringsText;
    std::vector<FontOverride> fontOverrides;
    std::vector<LanguageStrings> allText;
};
