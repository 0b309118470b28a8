/*
 * Gathers the labels worth translating, tidies their texts and writes them as comma-separated rows
 * to a file named after the active scene. OnStart runs the whole export: CollectTexts filters and
 * drops repeats, ToSpreadsheet formats, and a failed write throws.
 */
#include "devtools/overlays/TextStripper.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Unicode.h"

namespace {

/// Numbers, clock times, percentages and single letters are the same in every language.
bool NeedsTranslating(const std::string& text) {
    // The length is counted in decoded characters, not bytes, so a single accented letter is
    // skipped like a plain one.
    return !text.empty() && !ParseInt(text) && !ParseDouble(text) && Unicode::Decode(text).size() > 1 &&
           text.find_first_of("%:") == std::string::npos;
}

std::string Tidied(std::string_view text) {
    std::string joined;
    for (const char c : text) {
        if (c != '\n' && c != '\r') {
            joined += c;
        }
    }
    return std::string(Trim(joined));
}

std::string Cell(std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
        return std::string(text);
    }
    // Quotes inside a quoted cell are doubled: say "hi" becomes "say ""hi""".
    return fmt::format("\"{}\"", ReplaceAll(text, "\"", "\"\""));
}

}  // namespace

void TextStripper::Describe(Schema<TextStripper>& schema) {
    schema.Field("exportFolder", &TextStripper::exportFolder);
}
REGISTER_TYPE(TextStripper);

std::vector<Ref<Label>> TextStripper::CollectTexts() {
    std::vector<Ref<Label>> kept;
    for (const Ref<Label>& label : Object::FindAll<Label>(Search::All)) {
        if (NeedsTranslating(label->Text())) {
            kept.push_back(label);
        }
    }
    // Of labels that say the same, the last one stands for them all.
    std::set<std::string> later;
    std::vector<Ref<Label>> unique;
    // Walking backwards makes the last of equal texts the first one met, and inserting at the
    // front restores the order. Texts A, B, A leave B and the second A.
    for (auto label = kept.rbegin(); label != kept.rend(); ++label) {
        if (later.insert((*label)->Text()).second) {
            unique.insert(unique.begin(), *label);
        }
    }
    // Tidying comes after the comparison, so texts that differ only in line breaks or outer spaces
    // keep a row each. Labels dropped as repeats keep their text untouched.
    for (const Ref<Label>& label : unique) {
        label->SetText(Tidied(label->Text()));
    }
    return unique;
}

std::string TextStripper::ToSpreadsheet(const std::vector<Ref<Label>>& labels) {
    std::string sheet = "TEXT_SEQ, TEXT_ID, TEXT_STRING\n";
    for (int i = 0; i < Count(labels); ++i) {
        const Label& label = *At(labels, i);
        const std::string id = fmt::format("{}_{}", label.Owner()->name, label.Owner()->Handle().index);
        sheet += fmt::format("{},{},{}\n", i, Cell(id), Cell(label.Text()));
    }
    return sheet;
}

void TextStripper::OnStart() {
    const std::vector<Ref<Label>> labels = CollectTexts();
    const std::filesystem::path file = std::filesystem::path(exportFolder) / (Scenes::ActiveName() + ".csv");
    // The texts are UTF-8 already, and go out as they are.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToSpreadsheet(labels);
    // A file that failed to open leaves the stream failed through the write, so this one check
    // covers opening, writing and flushing.
    if (!out.flush()) {
        throw Error("Could not write {}: {}", file.string(), std::strerror(errno));
    }
    Log::Info("Finished parsing texts.. total = {}", labels.size());
}
