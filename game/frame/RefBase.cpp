#include "game/frame/RefBase.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {
const std::string kEmpty;
}

void RefBase::LoadByLine(const RefRow& row, int lineNumber) {
    lineValue = &row;
    line = lineNumber;
}

const std::string& RefBase::Cell(std::string_view key, bool* missing) const {
    if (lineValue != nullptr) {
        auto it = lineValue->find(std::string(key));
        if (it != lineValue->end()) return it->second;
    }
    LogCellError(key, kEmpty);
    if (missing != nullptr) *missing = true;
    return kEmpty;
}

void RefBase::LogCellError(std::string_view key, std::string_view text) const {
    engine::LogError("表\"" + std::string(RefName()) + "\"：第" + std::to_string(line) + "行第" +
                     std::string(key) + "列数据填写错误: " + std::string(text));
}

void RefBase::LogEnumError(std::string_view key, std::string_view enumName, std::string_view text) const {
    // One line names the table, the row and the column, and what the cell should have held.
    engine::LogError("表\"" + std::string(RefName()) + "\"：第" + std::to_string(line) + "行第" + std::string(key) +
                     "列数据填写错误: " + std::string(text) + " (字段名" + std::string(key) + ":填写错误 " +
                     std::string(enumName) + "枚举不存在" + std::string(text) + "这个值, 将返回一个默认值)");
}

int RefBase::GetInt(std::string_view key) const {
    const std::string& text = Cell(key);
    if (text.empty()) return 0;
    if (const auto v = engine::ParseInt32(text)) return *v;
    // Not a whole number, or beyond what one holds: named, and read as zero.
    LogCellError(key, text);
    return 0;
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string& text = Cell(key);
    if (text.empty()) return 0.0f;
    const auto v = engine::ParseFinite(text);
    if (v && std::fabs(*v) <= std::numeric_limits<float>::max()) return static_cast<float>(*v);
    // "fast" in a speed column would otherwise stop a line without a word.
    LogCellError(key, text);
    return 0.0f;
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string& text = Cell(key);
    if (text.empty()) return false;
    if (engine::EqualsIgnoreCase(text, "true")) return true;
    if (engine::EqualsIgnoreCase(text, "false")) return false;
    LogCellError(key, text);
    return false;
}

std::string RefBase::GetString(std::string_view key) const {
    return Cell(key);
}
