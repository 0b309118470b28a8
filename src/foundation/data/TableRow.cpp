/*
 * Turns table assets into rows of cells and hands out the cells from left to right. The two
 * readers differ in which lines they drop, but both keep counting dropped lines, so an error names
 * the line's place in the table.
 */
#include "foundation/data/TableRow.h"

#include "engine/Engine.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/HRUtils.h"

const TextAsset& TableRow::LoadTable(std::string_view table) {
    return *OTAManager::LoadAsset<TextAsset>(fmt::format("CSV/{}", table), OTAManager::BundleTypes::other);
}

std::vector<TableRow> TableRow::ReadKeyedRows(std::string_view table) {
    std::vector<TableRow> rows;
    int line = 1;
    for (std::vector<std::string>& cells : HRUtils::CSV::PopulateFromCSV(LoadTable(table))) {
        ++line;
        if (!cells.empty() && !cells.front().empty()) {
            rows.push_back({table, line, std::move(cells)});
        }
    }
    return rows;
}

std::vector<TableRow> TableRow::ReadLines(std::string_view table, bool headerIsFirstLine) {
    std::vector<TableRow> rows;
    bool pastHeader = false;
    int line = 0;
    for (const std::string& text : Split(ReplaceAll(LoadTable(table).text, "\r\n", "\n"), "\n")) {
        ++line;
        if (!pastHeader) {
            pastHeader = headerIsFirstLine || !text.empty();
        } else if (!Trim(text).empty()) {
            // The untrimmed text is split, because trimming away tabs would lose empty cells at
            // the ends and shift the columns.
            rows.push_back({table, line, Split(text, "\t")});
        }
    }
    return rows;
}

const std::string& TableRow::NextText() {
    if (cellsRead == cells.size()) {
        throw Error("{}, line {}: too few cells (it has {})", table, line, cells.size());
    }
    return cells[cellsRead++];
}

// NextText has already moved on, so cellsRead is the cell's number counted from 1. An empty cell
// read tolerantly becomes 0 without a warning.
void TableRow::Reject(std::string_view text, Conversion conversion) const {
    const std::string complaint =
        fmt::format("{}, line {}: cannot read \"{}\" in cell {}", table, line, text, cellsRead);
    if (conversion == Conversion::Strict) {
        throw Error(complaint);
    }
    if (!text.empty()) {
        Log::Warning(complaint);
    }
}
