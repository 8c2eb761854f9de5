// The developer console: named commands that answer one JSON value each, and the sections of `state`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ConsoleJob;

/// The words after the command name, split at white space ("do floor.unlock 3" gives {"3"} to floor.unlock).
using ConsoleArgs = std::vector<std::string>;
/// A command's answer. Handlers return an object; Execute adds "ok": true unless the handler set "ok" itself.
/// A failure is answered with ConsoleError("why"), which gives {"ok": false, "error": "why"}.
using ConsoleHandler = std::function<nlohmann::json(const ConsoleArgs&)>;
using ConsoleStateFn = std::function<nlohmann::json()>;
/// Starts a long command's work (ConsoleJob.h); a refusal is thrown as std::invalid_argument("why").
using ConsoleJobStarter = std::function<std::unique_ptr<ConsoleJob>(const ConsoleArgs&)>;

nlohmann::json ConsoleError(std::string_view message);

/// Every subsystem registers its own commands and its own part of the `state` answer, from its own folder;
/// the headless driver, the offscreen mode and the in-game tools overlay all feed lines into Execute.
///
/// Two kinds of commands exist: top-level verbs ("state", "wait 2", "tap Root/btnCollect") registered with
/// Register, and game operations reached through "do" ("do floor.unlock 3") registered with RegisterOp.
class DevConsole {
public:
    static DevConsole& Get();

    void Register(std::string verb, std::string help, ConsoleHandler handler);
    void RegisterOp(std::string op, std::string help, ConsoleHandler handler);
    /// A long command: its work runs to the end inside Execute, or a piece a frame through Begin.
    void RegisterJob(std::string verb, std::string help, ConsoleJobStarter start);
    /// A section of the answer to `state`: {"section": fn(), ...}; `state SECTION` answers that one alone.
    void RegisterState(std::string section, ConsoleStateFn fn);

    /// Runs one line; empty lines and lines starting with '#' answer a null value (nothing to print).
    /// A long command's work runs here to its end, so that the answer is the same whoever runs the line.
    nlohmann::json Execute(std::string_view line);

    /// A line begun: the answer, or the work of a long command still to be done (then `answer` is null).
    struct Begun {
        nlohmann::json answer;
        std::unique_ptr<ConsoleJob> job;
    };
    /// As Execute, except that a long command's work is handed back undone.
    Begun Begin(std::string_view line);
    /// Works on a begun job while `more()` says so: its answer (with "ok") once it is over, else null. A
    /// failure inside the work ends it with that error as the answer.
    static nlohmann::json Continue(ConsoleJob& job, const std::function<bool()>& more);
    /// Stops a begun job where it stands: its answer.
    static nlohmann::json Stop(ConsoleJob& job);
    /// True when the line's command is a long one (its first word names a job).
    bool IsJob(std::string_view line) const;
    nlohmann::json State() const;
    /// One line per command: "verb  help".
    std::vector<std::string> Help() const;
    /// Forgets every command and section, so that a test registers only its own.
    void Clear() {
        m_verbs.clear();
        m_ops.clear();
        m_state.clear();
    }

private:
    struct Command {
        std::string help;
        ConsoleHandler handler;
        ConsoleJobStarter job; ///< set for a long command instead of handler
    };
    std::map<std::string, Command> m_verbs;
    std::map<std::string, Command> m_ops;
    std::map<std::string, ConsoleStateFn> m_state;
};

} // namespace engine
