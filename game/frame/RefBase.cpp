#include "game/frame/RefBase.h"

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

void RefBase::LogEnumError(std::string_view key, std::string_view enumName, std::string_view text) {
    engine::LogError("字段名" + std::string(key) + ":填写错误 " + std::string(enumName) + "枚举不存在" +
                     std::string(text) + "这个值, 将返回一个默认值");
}

int RefBase::GetInt(std::string_view key) const {
    const std::string& text = Cell(key);
    if (text.empty()) return 0;
    return engine::ParseInt32(text).value_or(0);
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string& text = Cell(key);
    if (text.empty()) return 0.0f;
    return static_cast<float>(engine::ParseDouble(text).value_or(0.0));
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
