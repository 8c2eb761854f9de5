// Runs a console script through the real headless game and hands back its answers.
#pragma once

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"

/// A fresh data folder under the temporary directory ("harbour_<tag>_<n>/data"), made.
inline std::filesystem::path FreshDataFolder(const std::string& tag) {
    std::random_device rd;
    const auto data =
        std::filesystem::temp_directory_path() / ("harbour_" + tag + "_" + std::to_string(rd())) / "data";
    std::filesystem::create_directories(data);
    return data;
}

/// Feeds `script` to the driver; the exit code goes to `exitCode`, every answer line comes back parsed.
inline std::vector<nlohmann::json> RunScript(HeadlessDriver& driver, const std::string& script, int& exitCode,
                                             std::string* raw = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    exitCode = driver.Run(in, out);
    if (raw) *raw = out.str();
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return answers;
}
