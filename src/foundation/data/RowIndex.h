#pragma once

#include <map>
#include <vector>

#include "engine/core/Error.h"

/// Finds a table's rows by key. It points into the list of rows, so it is rebuilt whenever that is.
template <class Key, class Row>
class RowIndex {
public:
    /// Raises an error for a key that two rows share.
    void Build(std::vector<Row>& rows, Key Row::*key) {
        byKey.clear();
        for (Row& row : rows) {
            if (!byKey.emplace(row.*key, &row).second) {
                throw Error("Two rows of a table have the key {}", row.*key);
            }
        }
    }

    /// Null when there is no such row.
    Row* Find(const Key& key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    }

    /// Raises an error when there is no such row.
    Row& operator[](const Key& key) const {
        Row* row = Find(key);
        if (!row) {
            throw Error("The table has no row with the key {}", key);
        }
        return *row;
    }

    size_t size() const { return byKey.size(); }

private:
    std::map<Key, Row*> byKey;
};
