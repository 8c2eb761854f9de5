/*
 * Runs console lines and shows an ImGui overlay with their history, render statistics, currency
 * buttons and quality switches. Typed lines and currency buttons both go through Run, which
 * answers at once or keeps a job; WorkOnJob carries that job on in slices until it finishes or
 * StopJob ends it, and EndJob records the answer. Running lines and jobs does not depend on Init,
 * but the overlay does. Frame builds the widgets and Draw later puts them on screen, with
 * m_frameOpen telling Draw whether there is anything to show.
 */
#include "engine/devtools/DevTools.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>

#include "engine/core/ConsoleJob.h"
#include "engine/core/DevConsole.h"
#include "engine/core/Log.h"
#include "engine/devtools/ImGuiRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr size_t kHistoryLines = 200;
} // namespace

DevTools::~DevTools() = default;

DevTools& DevTools::Get() {
    static DevTools tools;
    return tools;
}

DevTools::DevTools()
    : m_currency{{"+1e9 coins", "gold 1e9"},
                 {"+1e15 coins", "gold 1e15"},
                 {"+1000 diamonds", "diamond 1000"},
                 {"coins to 0", "gold 0"}} {}

bool DevTools::Init() {
    if (m_ready) return true;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    // Both must be current on the calling thread, so Init has to come after the window and its GL
    // context are made.
    if (window == nullptr || context == nullptr) {
        LogWarning("Developer tools: no window with a GL context, the overlay stays off");
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.5f);
    ImGui::GetIO().FontGlobalScale = 1.5f;
    // SDL feeds ImGui its input; drawing is our own GL ES 3 renderer (the packaged GL back end is desktop
    // GL).
    m_renderer = std::make_unique<ImGuiRenderer>();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context) || !m_renderer->Init()) {
        LogWarning("Developer tools: the overlay could not start, it stays off");
        m_renderer.reset();
        ImGui::DestroyContext();
        return false;
    }
    // Added last, when all that the watch hands events to exists.
    SDL_AddEventWatch(&DevTools::EventWatch, this);
    m_ready = true;
    return true;
}

void DevTools::Shutdown() {
    // The game is still there: a job stopped now leaves it whole, as any stop does.
    StopJob();
    if (!m_ready) return;
    // The watch goes first, so that no event reaches ImGui while it is taken down; the context
    // goes last, as the back ends belong to it.
    SDL_DelEventWatch(&DevTools::EventWatch, this);
    m_renderer.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    m_ready = false;
    m_frameOpen = false;
}

int DevTools::EventWatch(void* self, SDL_Event* event) {
    auto* tools = static_cast<DevTools*>(self);
    if (tools->m_ready && tools->m_visible) ImGui_ImplSDL2_ProcessEvent(event);
    // SDL ignores what an event watch returns, so the event goes on to the queue either way.
    return 0;
}

bool DevTools::CheckToggle(const Input& input) {
    if (input.KeyPressed(SDLK_F1) || input.ThreeFingerTap()) {
        Toggle();
        return true;
    }
    return false;
}

nlohmann::json DevTools::Run(const std::string& line) {
    DevConsole& console = DevConsole::Get();
    std::string verb;
    // The verb is the first word: in " gold 5" it starts at 1 and the next blank is at 5, which
    // gives 4 characters. With no blank behind it, substr stops at the end of the line.
    if (const size_t at = line.find_first_not_of(" \t"); at != std::string::npos)
        verb = line.substr(at, line.find_first_of(" \t", at) - at);
    if (verb == "stop") {
        // Built before StopJob, which clears m_jobLine.
        nlohmann::json answer = m_job ? nlohmann::json{{"ok", true}, {"stopped", m_jobLine}}
                                      : ConsoleError("nothing to stop: no long command is running");
        // Records the stopped job's own answer, which therefore stands in the history before the
        // answer to "stop".
        StopJob();
        AddHistory(line, answer);
        return answer;
    }
    // While a job runs only the verbs in kWhileBusy get past this point, along with blank lines
    // and lines whose first word starts with '#'.
    if (m_job && std::find(std::begin(kWhileBusy), std::end(kWhileBusy), verb) == std::end(kWhileBusy) &&
        !verb.empty() && verb[0] != '#') {
        nlohmann::json answer = ConsoleError("busy with \"" + m_jobLine + "\" (" + JobProgress() +
                                             "): wait for its answer, or stop it (stop, Esc, the Stop button)");
        AddHistory(line, answer);
        return answer;
    }
    DevConsole::Begun begun = console.Begin(line);
    // A line that starts a job is not recorded yet: the caller is told that it runs, and EndJob
    // adds it to the history together with its real answer.
    if (begun.job) {
        m_job = std::move(begun.job);
        m_jobLine = line;
        return nlohmann::json{{"ok", true}, {"running", line}};
    }
    if (!begun.answer.is_null()) AddHistory(line, begun.answer);
    return begun.answer;
}

void DevTools::AddHistory(const std::string& line, const nlohmann::json& answer) {
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    m_history.push_back({line, answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    if (m_listener) m_listener(m_history.back());
    // Each call adds one entry, so dropping the oldest one is enough to hold the limit.
    if (m_history.size() > kHistoryLines) m_history.erase(m_history.begin());
}

std::string DevTools::JobProgress() const { return m_job ? m_job->Progress() : std::string(); }

bool DevTools::WorkOnJob(double budgetSeconds) {
    if (!m_job) return false;
    using Clock = std::chrono::steady_clock;
    // The deadline is taken on the steady clock, so a change of the system time cannot stretch or
    // cut the slice; a budget of 0.004 gives 4 milliseconds.
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
    // The job gets a callback that tells whether time is left. A null answer means it is not
    // finished, and it stays in m_job for the next call.
    const nlohmann::json answer = DevConsole::Continue(*m_job, [end] { return Clock::now() < end; });
    if (!answer.is_null()) EndJob(answer);
    // True also when the job ended in this very call: it says that there was one to work on.
    return true;
}

bool DevTools::StopJob() {
    if (!m_job) return false;
    // Stop needs the job alive, so its answer is made before EndJob drops it.
    EndJob(DevConsole::Stop(*m_job));
    return true;
}

void DevTools::EndJob(const nlohmann::json& answer) {
    // Dropped before its answer is told, so that a listener finds the console free.
    m_job.reset();
    // Taken out of the member before AddHistory, because a listener called there may run a new
    // line that sets m_jobLine again.
    const std::string line = std::move(m_jobLine);
    m_jobLine.clear();
    AddHistory(line, answer);
}

// Drops the job without DevConsole::Stop, so unlike StopJob it records no answer and tells no
// listener. ImGui and the event watch stay up, and the overlay can be shown again without another
// Init.
void DevTools::Reset() {
    m_job.reset();
    m_jobLine.clear();
    m_history.clear();
    m_listener = nullptr;
    m_visible = false;
    m_input[0] = '\0';
}

// Either function may be empty: without get the box shows as off, and without set a click changes
// nothing.
void DevTools::AddQualityToggle(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    m_quality.push_back({std::move(name), std::move(get), std::move(set)});
}

void DevTools::Frame(Platform& platform) {
    CheckToggle(Input::Get());
    // While a long command runs the game waits, so the back button (Escape) is the console's: it stops it.
    if (m_job && Input::Get().BackPressed()) StopJob();
    // Cleared before the early return, so that Draw does not go on showing old widgets once the
    // overlay is hidden.
    m_frameOpen = false;
    if (!m_ready || (!m_visible && !m_job)) return;
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    BuildWindow(platform);
    // Only closes the frame and prepares its draw data; the GL work waits for Draw.
    ImGui::Render();
    m_frameOpen = true;
    // Comes after the toggle and the back button have read this frame's input, so both work even
    // while ImGui wants the mouse.
    if (ImGui::GetIO().WantCaptureMouse) Input::Get().DiscardFrameEvents();
}

void DevTools::BuildJobRow() {
    if (!m_job) return;
    ImGui::TextColored(ImVec4(1.0f, 0.85f, 0.4f, 1.0f), "%s", JobProgress().c_str());
    ImGui::SameLine();
    // StopJob drops m_job at once, so nothing behind this button may use the job.
    if (ImGui::Button("Stop")) StopJob();
}

void DevTools::BuildWindow(Platform& platform) {
    if (!m_visible) {
        // The overlay is hidden but a long command runs: its progress stays on screen, and its Stop button.
        ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_Always);
        ImGui::Begin("##job", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoSavedSettings);
        BuildJobRow();
        ImGui::End();
        return;
    }
    // Position and size are only starting values: with no settings file they apply once per ImGui
    // context, and later moves by hand are kept.
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(500, 700), ImGuiCond_FirstUseEver);
    // False when the window is collapsed, and End is due even then. Passing m_visible gives the
    // window a close button that hides the overlay.
    if (!ImGui::Begin("Developer tools", &m_visible)) {
        ImGui::End();
        return;
    }
    const RenderStats& stats = platform.GetRenderer().Stats();
    ImGui::Text("%.1f fps   %d draw calls   %d UI quads", platform.FramesPerSecond(), stats.drawCalls,
                stats.uiQuads);
    ImGui::Text("meshes %d drawn, %d culled", stats.meshesDrawn, stats.meshesCulled);

    if (ImGui::CollapsingHeader("Currency", ImGuiTreeNodeFlags_DefaultOpen)) {
        for (size_t i = 0; i < m_currency.size(); ++i) {
            // Every second button stays on the line of the one before, which makes two to a row.
            if (i % 2 == 1) ImGui::SameLine();
            if (ImGui::Button(m_currency[i].label.c_str())) Run(m_currency[i].line);
        }
    }
    if (ImGui::CollapsingHeader("Quality", ImGuiTreeNodeFlags_DefaultOpen)) {
        // The box works on a copy read anew each frame, so it follows changes made elsewhere, and
        // the setter is called only on a click.
        bool saver = platform.Config().batterySaver;
        if (ImGui::Checkbox("battery saver (30 fps)", &saver)) platform.SetBatterySaver(saver);
        bool vsync = platform.Config().vsync;
        if (ImGui::Checkbox("vsync", &vsync)) platform.SetVsync(vsync);
        for (const QualityToggle& q : m_quality) {
            bool on = q.get ? q.get() : false;
            if (ImGui::Checkbox(q.name.c_str(), &on) && q.set) q.set(on);
        }
    }
    if (ImGui::CollapsingHeader("Console", ImGuiTreeNodeFlags_DefaultOpen)) {
        const float rows = m_job ? 2.0f : 1.0f; // the input line, and the running command's progress
        // A negative height makes the history fill the window except for that much at the bottom,
        // where the rows below it go.
        ImGui::BeginChild("history", ImVec2(0, -rows * ImGui::GetFrameHeightWithSpacing()), true);
        for (const HistoryEntry& h : m_history) {
            ImGui::TextColored(ImVec4(0.6f, 0.85f, 1.0f, 1.0f), "> %s", h.line.c_str());
            ImGui::TextWrapped("%s", h.answer.c_str());
        }
        // Follows new entries only when the view is already at the bottom, so someone who scrolled
        // up to read keeps the place.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();
        BuildJobRow();
        if (ImGui::InputText("##line", m_input, sizeof(m_input), ImGuiInputTextFlags_EnterReturnsTrue)) {
            Run(m_input);
            m_input[0] = '\0';
            // Enter takes the focus away from the input line; -1 means the widget just made, so
            // the next command can be typed at once.
            ImGui::SetKeyboardFocusHere(-1);
        }
    }
    ImGui::End();
}

void DevTools::Draw(Renderer& renderer, Batch2D& batch) {
    // The overlay goes over the interface: draw the batch now and leave it empty for the platform.
    renderer.RenderBatch(batch);
    // Begun again with its own target size, so that what is added later keeps the same
    // coordinates.
    batch.Begin(batch.TargetSize());
    // The last frame's widgets stay valid until the next Frame, so a redraw (a screenshot) shows them too.
    if (m_ready && m_frameOpen) m_renderer->Render(ImGui::GetDrawData());
}

} // namespace engine
