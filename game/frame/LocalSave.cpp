#include "game/frame/LocalSave.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/PrefStore.h"

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return engine::GetPrefStore().GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, int value) {
    engine::GetPrefStore().SetInt(key, value);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return engine::GetPrefStore().GetFloat(key, defaultValue);
}
void LocalSave::SetFloat(std::string_view key, float value) {
    engine::GetPrefStore().SetFloat(key, value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::GetPrefStore().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) {
    engine::GetPrefStore().SetString(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::int64_t LocalSave::GetLong(std::string_view key) {
    return engine::ParseInt64(GetString(key, "0")).value_or(0);
}
void LocalSave::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, engine::FormatInt(value));
}

bool LocalSave::TryGetDouble(std::string_view key, double& value) {
    const std::string text = GetString(key, "0");
    if (auto parsed = engine::ParseDouble(text)) {
        value = *parsed;
        return true;
    }
    value = 0.0;
    engine::LogError(text + " Error:Input string was not in a correct format.");
    return false;
}

double LocalSave::GetDouble(std::string_view key) {
    double value = 0.0;
    TryGetDouble(key, value);
    return value;
}

std::string LocalSave::FormatDouble(double value) {
    return engine::FormatWhole(value);
}
void LocalSave::SetDouble(std::string_view key, double value) {
    SetString(key, FormatDouble(value));
}

DateTime LocalSave::GetDate(std::string_view key, const DateTime& defaultValue) {
    if (!HasKey(key)) return defaultValue;
    const std::string text = GetString(key, "");
    if (auto date = DateTime::Parse(text)) return *date;
    engine::LogError("LocalSave: " + std::string(key) + " holds no date: " + text);
    return defaultValue;
}
void LocalSave::SetDate(std::string_view key, const DateTime& value) {
    SetString(key, value.ToString());
}

bool LocalSave::HasKey(std::string_view key) {
    return engine::GetPrefStore().HasKey(key);
}
void LocalSave::DeleteKey(std::string_view key) {
    engine::GetPrefStore().DeleteKey(key);
}
void LocalSave::SaveAll() {
    engine::GetPrefStore().SaveAll();
}
void LocalSave::DeleteAll() {
    engine::GetPrefStore().DeleteAll();
}
