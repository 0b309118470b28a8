#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;

/// Writes every on-screen text of its scene to a spreadsheet file for the translators, once, when it starts. It tidies
/// the texts it exports in place, so it belongs only in a developer's copy of a scene.
class TextStripper final : public Component {
public:
    static void Describe(Schema<TextStripper>& schema);

    /// The texts worth translating, in the order that they will be written, tidied.
    static std::vector<Ref<Label>> CollectTexts();
    /// The file's contents: a header, then a row a label. Cells that hold a comma, a quote or a line break are quoted.
    static std::string ToSpreadsheet(const std::vector<Ref<Label>>& labels);

    std::string exportFolder;  ///< Where the file goes. It must exist.

private:
    void OnStart() override;
};
