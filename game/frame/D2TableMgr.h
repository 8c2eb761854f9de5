// The parser of the tab-separated balance tables and the builder of their records.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/frame/D2Table.h"
#include "game/frame/RefBase.h"
#include "game/frame/RefCacheMap.h"
#include "game/frame/TextAsset.h"

/// Reads a table text: line 1 is free text for the table's editors, the field line (2) names the columns,
/// every line from the content line (3) on is a row of tab-separated cells. Lines are cut at line feeds;
/// empty pieces are dropped before numbering, white-space-only lines are skipped but keep their number.
/// Cells are trimmed; missing cells are empty; extra cells are ignored. A repeated first cell rejects the
/// later row. Every problem is a log line; parsing always goes on.
class D2TableMgr {
  public:
    D2TableMgr() = delete;

    /// An empty table for a missing resource, else LoadTableByText.
    static D2Table LoadTable(const std::optional<TextAsset>& textResource, int fieldLine, int contentLine);
    static D2Table LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                   int contentLine);

    /// Builds one record per row, in file order, into `map` (a later row with the same key replaces the
    /// earlier record). A row that fails is logged and skipped. Always true.
    template <class V>
    static bool LoadByTable(RefCacheMap<typename V::KeyType, V>& map, const D2Table& table) {
        int counter = 3;
        for (const auto& [firstCell, row] : table.rows) {
            try {
                LoadGenericLineBySelf(map, row, counter);
            } catch (const std::exception& e) {
                RefBase::lineValue = nullptr;
                engine::LogError(e.what());
                engine::LogError(table.name + "表第" + std::to_string(counter) +
                                 "行解析错误 字段填写错误或是枚举不存在或是存在空行");
            }
            ++counter;
        }
        engine::LogInfo("LoadTable:<" + table.name + "> end !!! cnt:" + std::to_string(map.size()));
        return true;
    }

    /// Builds the record of one row and stores it under its key cell (an int key that does not parse is 0).
    template <class V>
    static void LoadGenericLineBySelf(RefCacheMap<typename V::KeyType, V>& map, const RefRow& row, int line) {
        auto record = std::make_unique<V>();
        auto cell = row.find(record->GetFirstKeyName());
        const std::string keyText = cell == row.end() ? std::string() : cell->second;
        typename V::KeyType key{};
        if constexpr (std::is_same_v<typename V::KeyType, std::string>) {
            key = keyText;
        } else {
            key = engine::ParseInt32(keyText).value_or(0);
        }
        record->LoadByLine(row, line);
        record->ClearData();
        map.Set(key, std::move(record));
    }
};
