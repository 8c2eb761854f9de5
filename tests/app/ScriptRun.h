// Runs a console script through the real headless game and hands back its answers.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

/// The players of these scripts have played the tutorial through: the start-up frame runs, "do guide.skip"
/// ends every chain before play begins, and both answers are taken out again so that the script's answers
/// keep their places. Tests of the tutorial itself play without it.
inline std::string AfterTutorial(const std::string& script) { return "step 1\ndo guide.skip\n" + script; }
inline void DropTutorialAnswers(std::vector<nlohmann::json>& answers) {
    answers.erase(answers.begin(), answers.begin() + std::min<std::ptrdiff_t>(2, std::ssize(answers)));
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

/// One launch of the headless game in a child process on the data folder `data`, fed `lines`; with `kill`
/// the process ends right after the last line as a kill -9 would end it there (every frame run so far
/// committed, nothing saved beyond). Every answer comes back parsed; `ok` tells whether the child exited 0.
inline std::vector<nlohmann::json> LaunchInChild(const std::filesystem::path& data, std::int64_t now,
                                                 const std::vector<std::string>& lines, bool kill, bool& ok) {
    const std::filesystem::path answers = data.parent_path() / "answers.jsonl";
    if (fork() == 0) {
        HeadlessDriver driver({data, 30, now});
        std::ofstream out(answers);
        driver.Start();
        for (const std::string& line : lines)
            out << driver.Execute(line).dump() << '\n';
        out.flush();
        if (!kill) driver.Quit();
        _exit(0);
    }
    int status = 0;
    wait(&status);
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::vector<nlohmann::json> out;
    std::ifstream in(answers);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}
