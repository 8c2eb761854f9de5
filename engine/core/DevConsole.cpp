/*
 * Turns a line of text into a JSON answer by looking its first word up among the registered
 * commands. Begin does the dispatch and returns either a finished answer or a started job; Execute
 * drives such a job to its end, while Continue and Stop let a caller run it in slices. Handlers go
 * through Run and results through Complete, so a standard exception becomes an error answer and
 * other results carry an "ok" field.
 */
#include "engine/core/DevConsole.h"

#include <sstream>

#include "engine/core/ConsoleJob.h"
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

// A null answer becomes {"ok": true} and a bare 5 becomes {"value": 5, "ok": true}. An "ok" the
// handler set itself is kept, so it can report failure without throwing.
nlohmann::json Complete(nlohmann::json answer) {
    if (answer.is_null()) answer = nlohmann::json::object();
    if (!answer.is_object()) answer = nlohmann::json{{"value", answer}};
    if (!answer.contains("ok")) answer["ok"] = true;
    return answer;
}

nlohmann::json Run(const ConsoleHandler& handler, const ConsoleArgs& args) {
    nlohmann::json answer;
    try {
        answer = handler(args);
    } catch (const std::exception& e) {
        // A console line is outside input: a bad argument is an answer, never the end of the game.
        return ConsoleError(e.what());
    }
    return Complete(std::move(answer));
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
    // Plain commands and jobs share m_verbs, so registering a verb again replaces the earlier
    // entry of either kind. Begin tests "state", "help" and "do" first, so a verb with one of
    // those names is not reached.
    m_verbs[std::move(verb)] = Command{std::move(help), std::move(handler), nullptr};
}

void DevConsole::RegisterOp(std::string op, std::string help, ConsoleHandler handler) {
    m_ops[std::move(op)] = Command{std::move(help), std::move(handler), nullptr};
}

void DevConsole::RegisterJob(std::string verb, std::string help, ConsoleJobStarter start) {
    m_verbs[std::move(verb)] = Command{std::move(help), nullptr, std::move(start)};
}

void DevConsole::RegisterState(std::string section, ConsoleStateFn fn) { m_state[std::move(section)] = std::move(fn); }

nlohmann::json DevConsole::Execute(std::string_view line) {
    Begun begun = Begin(line);
    if (!begun.job) return std::move(begun.answer);
    return Continue(*begun.job, [] { return true; });
}

nlohmann::json DevConsole::Continue(ConsoleJob& job, const std::function<bool()>& more) {
    try {
        // Null means the job wants another slice. It cannot be mistaken for an answer, because
        // Complete turns null into an object and an exception gives an error object.
        if (!job.Work(more)) return nullptr;
        return Complete(job.Answer());
    } catch (const std::exception& e) {
        return ConsoleError(e.what());
    }
}

nlohmann::json DevConsole::Stop(ConsoleJob& job) {
    try {
        job.Stop();
        return Complete(job.Answer());
    } catch (const std::exception& e) {
        return ConsoleError(e.what());
    }
}

bool DevConsole::IsJob(std::string_view line) const {
    const auto words = SplitWords(line);
    if (words.empty()) return false;
    auto it = m_verbs.find(words[0]);
    return it != m_verbs.end() && it->second.job != nullptr;
}

DevConsole::Begun DevConsole::Begin(std::string_view line) {
    auto words = SplitWords(line);
    // A blank or comment line yields neither answer nor job, and Execute then returns null.
    if (words.empty() || words[0][0] == '#') return {nullptr, nullptr};
    const std::string verb = words[0];
    if (verb == "state") {
        if (words.size() < 2) return {Run([this](const ConsoleArgs&) { return nlohmann::json{{"state", State()}}; }, {}), nullptr};
        auto section = m_state.find(words[1]);
        if (section == m_state.end()) return {ConsoleError("unknown state section: " + words[1]), nullptr};
        const ConsoleStateFn& fn = section->second;
        // The lambda captures by reference, which holds because Run calls it before returning.
        // Going through Run also turns an exception from the section into an error answer.
        return {Run([&](const ConsoleArgs&) { return nlohmann::json{{"state", {{section->first, fn()}}}}; }, {}), nullptr};
    }
    if (verb == "help") return {nlohmann::json{{"ok", true}, {"commands", Help()}}, nullptr};
    if (verb == "do") {
        if (words.size() < 2) return {ConsoleError("do needs an operation"), nullptr};
        auto it = m_ops.find(words[1]);
        if (it == m_ops.end()) return {ConsoleError("unknown operation: " + words[1]), nullptr};
        // The first two words are "do" and the operation, so "do build 3" calls the handler of
        // "build" with just "3".
        return {Run(it->second.handler, ConsoleArgs(words.begin() + 2, words.end())), nullptr};
    }
    auto it = m_verbs.find(verb);
    if (it == m_verbs.end()) return {ConsoleError("unknown command: " + verb), nullptr};
    const ConsoleArgs args(words.begin() + 1, words.end());
    if (!it->second.job) return {Run(it->second.handler, args), nullptr};
    try {
        // The starter may throw on bad arguments, which is answered as an error. A null job means
        // there is nothing left to run, and the answer is a plain {"ok": true}.
        std::unique_ptr<ConsoleJob> job = it->second.job(args);
        if (job) return {nullptr, std::move(job)};
        return {Complete(nullptr), nullptr};
    } catch (const std::exception& e) {
        return {ConsoleError(e.what()), nullptr};
    }
}

nlohmann::json DevConsole::State() const {
    nlohmann::json state = nlohmann::json::object();
    // One section that throws ends the whole report; Begin calls this inside Run, so the console
    // answers with that error.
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
