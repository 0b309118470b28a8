/*
 * Fills a map of named numbers from a tab-separated table and answers lookups from it. Init loads
 * the text, ReadFromString takes a name and a value cell from each line, and Add parses each
 * number and stores it. The map is shared by all callers, and a lookup raises an error for a name
 * it lacks, so the table has to be read first.
 */
#include "foundation/data/Variables.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/core/Enums.h"
#include "foundation/data/TableRow.h"

namespace {

/// Digits with at most one point. Even a sign makes the value a list.
bool IsPlainValue(std::string_view cell) {
    return cell.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::count(cell.begin(), cell.end(), '.') <= 1;
}

[[noreturn]] void RaiseDuplicate(std::string_view name) {
    throw Error("Duplicate Entry found for variable {}", name);
}

}  // namespace

void Variables::Init() {
    ReadFromString(TableRow::LoadTable("Variables").text);
}

void Variables::ReadFromString(std::string_view text) {
    variables.clear();
    for (const std::string& line : Split(ReplaceAll(text, "\r\n", "\n"), "\n")) {
        if (Trim(line).empty()) {
            continue;
        }
        const std::vector<std::string> cells = Split(line, "\t");
        const std::string& name = cells.front();
        // A list is stored only under longer names, so Add would not notice a list line that
        // reuses the name of an earlier plain one.
        if (variables.contains(name)) {
            RaiseDuplicate(name);
        }
        // IsPlainValue accepts an empty cell, so it is refused before that test.
        if (cells.size() < 2 || cells[1].empty()) {
            throw Error("No value found for variable {}", name);
        }
        if (IsPlainValue(cells[1])) {
            Add(name, cells[1]);
            continue;
        }
        // The position in the list picks the mode, so the pieces must follow the order of
        // MinigameType. A line "Speed" with "3,5" stores 3 under "Speed" plus the name of mode 0
        // and 5 under "Speed" plus that of mode 1, and nothing under "Speed" alone.
        int mode = 0;
        for (const std::string& piece : Split(cells[1], ",")) {
            Add(fmt::format("{}{}", name, static_cast<MinigameType>(mode++)), piece);
        }
    }
}

void Variables::Add(const std::string& name, std::string_view number) {
    const std::optional<float> value = ParseFloat(number);
    if (!value) {
        throw Error("The value \"{}\" of variable {} is not a number", number, name);
    }
    if (!variables.emplace(name, *value).second) {
        RaiseDuplicate(name);
    }
}

float Variables::GetFloat(std::string_view name) {
    const auto found = variables.find(name);
    if (found == variables.end()) {
        throw Error("There is no variable {}", name);
    }
    return found->second;
}

int Variables::GetInt(std::string_view name) {
    return TruncateToInt(GetFloat(name));
}
