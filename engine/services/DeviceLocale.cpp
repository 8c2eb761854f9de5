/*
 * Works out the locale afresh on each call: an override wins, even an empty one, otherwise the
 * first usable environment variable does.
 */
#include "engine/services/DeviceLocale.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

std::string Clean(std::string locale) {
    const auto cut = locale.find_first_of(".@");
    if (cut != std::string::npos) locale.resize(cut);
    return locale;
}

} // namespace

std::string DeviceLocale() {
    if (Override()) return Clean(*Override());
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value == nullptr || *value == '\0') continue;
        std::string v = Clean(value);
        // Tested after cleaning, so "C.UTF-8" is cut to "C" and passed over like a plain "C".
        if (v == "C" || v == "POSIX" || v.empty()) continue;
        return v;
    }
    return {};
}

void SetDeviceLocaleOverride(std::optional<std::string> locale) { Override() = std::move(locale); }

} // namespace engine
