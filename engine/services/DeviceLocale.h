// The device's language setting, as a locale name ("ja_JP", "zh_TW", "pt_BR").
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The locale the player chose for the device. On the desktop it is the first of LC_ALL, LC_MESSAGES and
/// LANG that is set and not "C"/"POSIX" (encoding and modifier dropped: "de_DE.UTF-8" gives "de_DE"); empty
/// when none is. Tests and the console may put another in its place.
std::string DeviceLocale();
void SetDeviceLocaleOverride(std::optional<std::string> locale);

} // namespace engine
