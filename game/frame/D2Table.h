// A parsed balance table: its rows in file order, each a map from column name to cell text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// One row of a table: column name -> trimmed cell text.
using RefRow = std::unordered_map<std::string, std::string>;

/// The rows of one table keyed by the text of their first cell (as written, before trimming), in file order.
struct D2Table {
    std::string name; ///< the resource name ("floor"), used in log lines
    std::vector<std::pair<std::string, RefRow>> rows;

    /// Adds a row; false (nothing added) when a row with the same first cell exists.
    bool Add(std::string key, RefRow row) {
        if (!m_index.emplace(key, rows.size()).second) return false;
        rows.emplace_back(std::move(key), std::move(row));
        return true;
    }
    const RefRow* Find(std::string_view key) const {
        auto it = m_index.find(std::string(key));
        return it == m_index.end() ? nullptr : &rows[it->second].second;
    }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }

  private:
    std::unordered_map<std::string, size_t> m_index;
};
