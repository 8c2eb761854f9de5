/*
 * Holds one process-wide folder and turns a command's file name into a path beneath it. The name
 * is checked before the folder setting and before the disk is touched, so a refused name creates
 * nothing.
 */
#include "engine/core/OutputFolder.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

const std::filesystem::path& OutputFolder() { return Folder(); }

void SetOutputFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

std::optional<std::filesystem::path> OutputFile(std::string_view name, std::string& error) {
    const std::string shown(name);
    if (name.empty()) {
        error = "a file name is needed";
        return std::nullopt;
    }
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') {
            error = "not a file name: " + shown;
            return std::nullopt;
        }
    }
    const std::filesystem::path relative(shown);
    // On Windows "/a" has no drive and does not count as absolute, hence the separate test for a
    // leading slash.
    if (relative.is_absolute() || name.front() == '/') {
        error = "files go under the output folder (--out DIR); an absolute name is refused: " + shown;
        return std::nullopt;
    }
    for (const auto& part : relative) {
        // Whole parts are compared: "a/../b" is refused, "a..b" is not.
        if (part == "..") {
            error = "files go under the output folder (--out DIR); \"..\" is refused: " + shown;
            return std::nullopt;
        }
    }
    if (Folder().empty()) {
        error = "no folder for files is set";
        return std::nullopt;
    }
    const std::filesystem::path file = Folder() / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder of " + shown;
        return std::nullopt;
    }
    return file;
}

} // namespace engine
