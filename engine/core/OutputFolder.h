// Where files that a console command writes go: one folder, and names that cannot leave it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder for files the console writes (screenshots, balance timelines): the shell sets it to the
/// folder given with --out, else the data folder. Empty until set: then no file is written.
const std::filesystem::path& OutputFolder();
void SetOutputFolder(std::filesystem::path folder);

/// The file a command names, under the output folder (its folders made when missing). A name that is
/// empty, absolute, climbs out with "..", holds a backslash or a control character is refused: the answer
/// is none and `error` says why.
std::optional<std::filesystem::path> OutputFile(std::string_view name, std::string& error);

} // namespace engine
