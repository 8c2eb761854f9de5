#include "engine/core/DevConsole.h"

#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    // A word that starts with '#' begins a comment that runs to the end of the line.
    while (in >> w && w[0] != '#') words.push_back(w);
    return words;
}

nlohmann::json Run(const ConsoleHandler& handler, const ConsoleArgs& args) {
    nlohmann::json answer;
    try {
        answer = handler(args);
    } catch (const std::exception& e) {
        // A console line is outside input: a bad argument is an answer, never the end of the game.
        return ConsoleError(e.what());
    }
    if (answer.is_null()) answer = nlohmann::json::object();
    if (!answer.is_object()) answer = nlohmann::json{{"value", answer}};
    if (!answer.contains("ok")) answer["ok"] = true;
    return answer;
}

} // namespace

nlohmann::json ConsoleError(std::string_view message) {
    return nlohmann::json{{"ok", false}, {"error", std::string(message)}};
}

DevConsole& DevConsole::Get() {
    static DevConsole console;
    return console;
}

void DevConsole::Register(std::string verb, std::string help, ConsoleHandler handler) {
    m_verbs[std::move(verb)] = Command{std::move(help), std::move(handler)};
}

void DevConsole::RegisterOp(std::string op, std::string help, ConsoleHandler handler) {
    m_ops[std::move(op)] = Command{std::move(help), std::move(handler)};
}

void DevConsole::RegisterState(std::string section, ConsoleStateFn fn) { m_state[std::move(section)] = std::move(fn); }

nlohmann::json DevConsole::Execute(std::string_view line) {
    auto words = SplitWords(line);
    if (words.empty() || words[0][0] == '#') return nullptr;
    const std::string verb = words[0];
    if (verb == "state") {
        if (words.size() < 2) return Run([this](const ConsoleArgs&) { return nlohmann::json{{"state", State()}}; }, {});
        auto section = m_state.find(words[1]);
        if (section == m_state.end()) return ConsoleError("unknown state section: " + words[1]);
        const ConsoleStateFn& fn = section->second;
        return Run([&](const ConsoleArgs&) { return nlohmann::json{{"state", {{section->first, fn()}}}}; }, {});
    }
    if (verb == "help") return nlohmann::json{{"ok", true}, {"commands", Help()}};
    if (verb == "do") {
        if (words.size() < 2) return ConsoleError("do needs an operation");
        auto it = m_ops.find(words[1]);
        if (it == m_ops.end()) return ConsoleError("unknown operation: " + words[1]);
        return Run(it->second.handler, ConsoleArgs(words.begin() + 2, words.end()));
    }
    auto it = m_verbs.find(verb);
    if (it == m_verbs.end()) return ConsoleError("unknown command: " + verb);
    return Run(it->second.handler, ConsoleArgs(words.begin() + 1, words.end()));
}

nlohmann::json DevConsole::State() const {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [section, fn] : m_state) state[section] = fn();
    return state;
}

std::vector<std::string> DevConsole::Help() const {
    std::vector<std::string> lines{"state  everything the game reports about itself", "help  this list"};
    for (const auto& [verb, c] : m_verbs) lines.push_back(verb + "  " + c.help);
    for (const auto& [op, c] : m_ops) lines.push_back("do " + op + "  " + c.help);
    return lines;
}

} // namespace engine
