/*
 * Turns table text into rows in a single pass: the field line fills the column names, and each
 * later content line is paired with them by position. The names must therefore come before the
 * first content row. A missing or unusable field line ends the parse with the table as it stands,
 * while a bad row costs only itself.
 */
#include "game/frame/D2TableMgr.h"

D2Table D2TableMgr::LoadTable(const std::optional<TextAsset>& textResource, int fieldLine, int contentLine) {
    if (!textResource) return D2Table{};
    return LoadTableByText(textResource->name, textResource->text, fieldLine, contentLine);
}

D2Table D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                    int contentLine) {
    D2Table table;
    table.name = std::string(tableName);
    std::vector<std::string> fields;
    bool haveFields = false;
    int lineNumber = 0;
    for (std::string_view piece : engine::Split(tableText, '\n')) {
        // Nothing between two line feeds is not a line at all; white space alone is a line that is skipped.
        if (piece.empty()) continue;
        ++lineNumber;
        // A field line of white space alone is skipped here too, so haveFields stays false and the
        // first content row ends the parse.
        if (engine::Trim(piece).empty()) continue;
        if (lineNumber == fieldLine) {
            auto parts = engine::Split(piece, '\t');
            if (parts.empty()) {
                engine::LogError("ParseTable fieldCnt <= 0, name:" + table.name);
                return table;
            }
            fields.clear();
            for (std::string_view p : parts)
                fields.emplace_back(engine::Trim(p));
            haveFields = true;
            continue;
        }
        if (lineNumber < contentLine) continue;
        if (!haveFields) {
            engine::LogError("ParseTable fieldCnt null(fieldLine: " + std::to_string(fieldLine) +
                             "), name: " + table.name);
            return table;
        }
        auto cells = engine::Split(piece, '\t');
        // Only a line without any tab is dropped, and only when the table has two or more columns;
        // in a one-column table a single cell is a full row.
        if (cells.size() < 2 && cells.size() < fields.size()) {
            engine::LogError("这是一个空行,表:" + table.name + " , 行:" + std::to_string(lineNumber));
            continue;
        }
        RefRow row;
        row.reserve(fields.size());
        for (size_t k = 0; k < fields.size(); ++k) {
            // A repeated column name keeps the later cell.
            row[fields[k]] = k < cells.size() ? std::string(engine::Trim(cells[k])) : std::string();
        }
        // The key is the raw cell while the row holds the trimmed one, so "5" and "5 " count as
        // different keys here.
        std::string key(cells[0]);
        // The key goes in as a copy because the log line below still needs it.
        if (!table.Add(key, std::move(row))) {
            engine::LogError("An item with the same key has already been added. table:" + table.name +
                             " key:" + key + " line:" + std::to_string(lineNumber));
        }
    }
    return table;
}
