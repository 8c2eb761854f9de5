// The developer tools overlay: frame rate, the console, currency test buttons and quality switches.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

union SDL_Event;

namespace engine {

class Batch2D;
class ConsoleJob;
class ImGuiRenderer;
class Input;
class Platform;
class Renderer;

/// A window over the game for developers only, drawn with Dear ImGui: the frame rate and draw calls, the
/// developer console (every line goes to DevConsole, the answers are listed), buttons that run currency
/// console lines ("gold 1e9"), and switches for the quality settings other modules register. F1 on the
/// desktop or a three-finger tap on the phone shows and hides it.
///
/// The overlay state (visibility, console history, the switches) works without ImGui, so it is testable
/// headless; Init makes the ImGui context on the current SDL window and GL context.
class DevTools {
  public:
    struct QualityToggle {
        std::string name;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    struct CurrencyButton {
        std::string label;
        std::string line; ///< the console line it runs
    };
    struct HistoryEntry {
        std::string line;
        std::string answer; ///< the answer as one line of JSON
    };

    static DevTools& Get();
    ~DevTools();

    /// Makes the ImGui context and its SDL and OpenGL ES back ends for the window and context in use; false
    /// (with a warning) when there is none. The overlay then stays hidden but the rest works.
    bool Init();
    void Shutdown();
    bool Ready() const { return m_ready; }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    void Toggle() { m_visible = !m_visible; }
    /// Looks at this frame's input for the toggle (F1, three fingers); true when it toggled.
    bool CheckToggle(const Input& input);

    /// Runs a console line as the overlay's console does and keeps it in the history. A long command (a
    /// balance run) only begins here and answers {"ok": true, "running": line}: its work goes on a slice a
    /// frame in WorkOnJob, and the line joins the history with its answer when the work ends. While it runs,
    /// `stop` stops it and the commands that only look (kWhileBusy) are answered; any other line is refused
    /// as busy. `stop` with nothing running is refused too.
    nlohmann::json Run(const std::string& line);
    const std::vector<HistoryEntry>& History() const { return m_history; }
    /// Called with each line and answer as it joins the history (the --console runner prints them).
    void SetHistoryListener(std::function<void(const HistoryEntry&)> listener) { m_listener = std::move(listener); }

    /// The commands answered while a long one runs: they only look, or stop it.
    static constexpr const char* kWhileBusy[] = {"stop", "state", "help", "screenshot"};
    bool JobRunning() const { return m_job != nullptr; }
    /// The running command's line, and how far it has got ("bot: 3.2 h of 30.0 h played"); empty when none.
    const std::string& JobLine() const { return m_jobLine; }
    std::string JobProgress() const;
    /// Gives the running job up to `budgetSeconds` of real time. True when a job had the frame: the game's
    /// own frame then waits, for the job's frames are the game's (so its answer is the one the headless
    /// console gives).
    bool WorkOnJob(double budgetSeconds);
    /// Stops the running job between two of its frames; its answer joins the history. False when none ran.
    bool StopJob();
    /// Forgets the history and drops a running job unfinished (between tests).
    void Reset();
    const std::vector<CurrencyButton>& CurrencyButtons() const { return m_currency; }
    void AddQualityToggle(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    const std::vector<QualityToggle>& QualityToggles() const { return m_quality; }

    /// Per frame, after input and before the game's step: the toggle, and the overlay's widgets when it is
    /// shown. While the pointer is over the overlay, the frame's pointer events are kept from the game.
    void Frame(Platform& platform);
    /// Draws the interface batch and then the overlay over it. Use it as the draw step's last call.
    void Draw(Renderer& renderer, Batch2D& batch);

  private:
    DevTools();
    void BuildWindow(Platform& platform);
    /// The running job's line: its progress and the Stop button.
    void BuildJobRow();
    void AddHistory(const std::string& line, const nlohmann::json& answer);
    void EndJob(const nlohmann::json& answer);
    static int EventWatch(void* self, ::SDL_Event* event);

    bool m_ready = false;
    bool m_visible = false;
    bool m_frameOpen = false;
    std::unique_ptr<ImGuiRenderer> m_renderer;
    std::vector<HistoryEntry> m_history;
    std::function<void(const HistoryEntry&)> m_listener;
    std::unique_ptr<ConsoleJob> m_job;
    std::string m_jobLine;
    std::vector<CurrencyButton> m_currency;
    std::vector<QualityToggle> m_quality;
    char m_input[256] = {};
};

} // namespace engine
