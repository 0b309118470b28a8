#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Strings.h"

class TextAsset;

/// One line of a tab-separated table, read cell by cell from the left. Errors name the table and the line.
class TableRow {
public:
    /// What becomes of a cell that does not convert: an error, or the value 0 and a warning.
    enum class Conversion { Strict, Tolerant };

    /// The table's text, from the bundle `other`.
    static const TextAsset& LoadTable(std::string_view table);
    /// The rows that have a first cell. A table without a line break is an error.
    static std::vector<TableRow> ReadKeyedRows(std::string_view table);
    /// The lines that are not blank, less the header. Empty lines may precede the header unless `headerIsFirstLine`.
    static std::vector<TableRow> ReadLines(std::string_view table, bool headerIsFirstLine = false);

    int Line() const { return line; }  ///< From 1.
    int CellCount() const { return Count(cells); }

    const std::string& NextText();

    template <class T>
    T Next(Conversion conversion) {
        return Convert<T>(NextText(), conversion);
    }

    template <class T>
    std::vector<T> NextList(Conversion conversion, std::string_view separators = ",") {
        return ConvertList<T>(NextText(), conversion, separators);
    }

    template <class T>
    std::vector<T> ConvertList(std::string_view cell, Conversion conversion, std::string_view separators = ",") const {
        std::vector<T> values;
        for (const std::string& piece : Split(cell, separators)) {
            values.push_back(Convert<T>(piece, conversion));
        }
        return values;
    }

private:
    TableRow(std::string_view table, int line, std::vector<std::string> cells)
        : table(table), line(line), cells(std::move(cells)) {}

    template <class T>
    T Convert(std::string_view text, Conversion conversion) const {
        std::optional<T> value;
        if constexpr (NamedEnum<T>) {
            value = ParseEnum<T>(Trim(text));
        } else if constexpr (std::is_same_v<T, float>) {
            value = ParseFloat(text);
        } else {
            value = ParseInt(text);
        }
        if (!value) {
            Reject(text, conversion);
        }
        return value.value_or(T{});
    }

    void Reject(std::string_view text, Conversion conversion) const;

    std::string table;
    int line;
    std::vector<std::string> cells;
    size_t cellsRead = 0;
};
