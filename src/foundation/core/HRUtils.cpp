/*
 * Removes children, forwards layer changes to Helpers, and turns tab-separated text into rows of
 * cells.
 */
#include "foundation/core/HRUtils.h"

#include "engine/Engine.h"
#include "foundation/core/Helpers.h"

void HRUtils::Transforms::RemoveAllChildren(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        child->Destroy();
    }
}

void HRUtils::Transforms::SetLayerRecursively(Object& object, Layer layer) {
    Helpers::SetLayerRecursively(object, layer);
}

std::vector<std::vector<std::string>> HRUtils::CSV::PopulateFromCSV(const TextAsset& table) {
    const std::vector<std::string> lines = Split(table.text, "\n");
    std::vector<std::vector<std::string>> rows;
    // Starts at 1 to skip the header; a table of one line leaves no rows and raises the error
    // below.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Drops trailing carriage returns; when the line holds nothing else, npos + 1 wraps to 0
        // and it becomes empty.
        rows.push_back(Split(line.substr(0, line.find_last_not_of('\r') + 1), "\t"));
    }
    if (rows.empty()) {
        throw Error("There was no data in this CSV: {}", table.name);
    }
    return rows;
}
