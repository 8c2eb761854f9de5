// The developer console: named commands that answer one JSON value each, and the sections of `state`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// The words after the command name, split at white space ("do floor.unlock 3" gives {"3"} to floor.unlock).
using ConsoleArgs = std::vector<std::string>;
/// A command's answer. Handlers return an object; Execute adds "ok": true unless the handler set "ok" itself.
/// A failure is answered with ConsoleError("why"), which gives {"ok": false, "error": "why"}.
using ConsoleHandler = std::function<nlohmann::json(const ConsoleArgs&)>;
using ConsoleStateFn = std::function<nlohmann::json()>;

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
    /// A section of the answer to `state`: {"section": fn(), ...}; `state SECTION` answers that one alone.
    void RegisterState(std::string section, ConsoleStateFn fn);

    /// Runs one line; empty lines and lines starting with '#' answer a null value (nothing to print).
    nlohmann::json Execute(std::string_view line);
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
    };
    std::map<std::string, Command> m_verbs;
    std::map<std::string, Command> m_ops;
    std::map<std::string, ConsoleStateFn> m_state;
};

} // namespace engine
