/*
 * Feeds a stream of lines to the developer console of the running game and writes what joins its
 * history as JSON lines. The constructor shows the overlay and hooks the history; each call of
 * Frame then waits or takes one line, until the input is used up and no job runs.
 */
#include "app/TypedConsole.h"

#include <SDL.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/devtools/DevTools.h"
#include "engine/input/Input.h"

TypedConsole::TypedConsole(std::istream& lines, std::ostream& answers) : m_lines(lines), m_answers(answers) {
    engine::DevTools& tools = engine::DevTools::Get();
    tools.SetVisible(true); // as the player opens it with F1
    tools.SetHistoryListener(
        [this](const engine::DevTools::HistoryEntry& entry) { Write(entry.line, entry.answer); });
}

void TypedConsole::Write(const std::string& line, const std::string& answer) {
    // The line is free text, so it is escaped, and invalid UTF-8 is replaced where dump would
    // otherwise throw; the answer must already be JSON text.
    m_answers << "{\"line\": " << nlohmann::json(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << ", \"answer\": " << answer << "}\n"
              << std::flush;
}

// The listener captured this object, so it must not outlive it.
TypedConsole::~TypedConsole() { engine::DevTools::Get().SetHistoryListener(nullptr); }

bool TypedConsole::Frame() {
    engine::DevTools& tools = engine::DevTools::Get();
    if (m_waitForJob && tools.JobRunning()) return true;
    m_waitForJob = false;
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return true;
    }
    std::string line;
    if (!std::getline(m_lines, line)) return tools.JobRunning();
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "wait") {
        std::string frames;
        if (!(words >> frames)) {
            m_waitForJob = true;
        } else if (auto n = engine::ParseInt32(frames); n && *n >= 0) {
            // The wait line uses a frame itself: read in frame 1, wait 2 counts down in frames 2
            // and 3, and frame 4 reads on.
            m_waitFrames = *n;
        } else {
            engine::LogWarning("--console: wait wants a number of frames, not " + frames);
        }
        return true;
    }
    if (first == "press") {
        std::string name;
        words >> name;
        const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN)
            engine::LogWarning("--console: no key named " + name);
        else
            engine::Input::Get().KeyDown(key);
        return true;
    }
    // A long command's start joins no history (its answer does, when it ends): it is written here.
    if (const nlohmann::json answer = tools.Run(line); answer.is_object() && answer.contains("running"))
        Write(line, answer.dump());
    return true;
}
