/*
 * Runs the game frame by frame on a fake clock and lets text commands drive it. Start puts the log
 * sink, clock, save and commands in place and steps the game until its start-up is done; Run then
 * feeds input lines to the process-wide console, whose handlers call back into this driver.
 * Commands that take game time all end up in Frame, which moves the wall clock and the game by the
 * same 1/fps second. Input commands queue scripted events and run frames until the queue is empty.
 * Handlers refuse bad arguments by throwing std::invalid_argument.
 */
#include "app/HeadlessDriver.h"

#include <climits>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/GameHost.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/DevConsole.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/UISystem.h"
#include "engine/scene/GameObject.h"
#include "game/frame/RefLanguage.h"
#include "game/launch/Launch.h"

namespace {

// The sink drops the oldest line once there are more than this, so the log command can answer with
// 2000 lines at most, however many it is asked for.
constexpr size_t kLogLinesKept = 2000;
/// The start-up ends in its first frame; a start that waits on something longer gives up after this.
constexpr int kStartFramesMax = 600;
/// The longest stretch of game time one `step` or `advance` may run: about five seconds of a headless
/// machine, so that a typo cannot keep the game busy for minutes (a longer run is several commands).
constexpr double kMaxAdvanceSeconds = 3600.0;

// Rejects infinities and NaN as well as text that is no number. The range checks in the callers
// count on that: every comparison with NaN is false, so it would pass a test such as seconds < 0
// || seconds > most. The sign is left to the caller, since clock does not refuse negative numbers
// outright as advance does.
double ParseSeconds(const engine::ConsoleArgs& args, const char* what) {
    if (args.empty()) throw std::invalid_argument(std::string(what) + " needs a number of seconds");
    auto v = engine::ParseDouble(args[0]);
    if (!v || !std::isfinite(*v)) throw std::invalid_argument("not a number of seconds: " + args[0]);
    return *v;
}

// Looks the code up in the table without regard to case, so zh_tw finds ChineseTraditional. A word
// that is not in the table is then tried as the name of an enum value, and only when that fails
// too is the result empty.
std::optional<SystemLanguage> LanguageFromCode(std::string_view code) {
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"EN", SystemLanguage::English},
        {"CN", SystemLanguage::ChineseSimplified},
        {"ZH_TW", SystemLanguage::ChineseTraditional},
        {"DE", SystemLanguage::German},
        {"ES", SystemLanguage::Spanish},
        {"FR", SystemLanguage::French},
        {"ID", SystemLanguage::Indonesian},
        {"IT", SystemLanguage::Italian},
        {"JA", SystemLanguage::Japanese},
        {"KO", SystemLanguage::Korean},
        {"PT", SystemLanguage::Portuguese},
        {"RU", SystemLanguage::Russian},
        {"TH", SystemLanguage::Thai},
        {"TR", SystemLanguage::Turkish},
        {"VI", SystemLanguage::Vietnamese},
    };
    for (const auto& [c, lang] : kCodes)
        if (engine::EqualsIgnoreCase(c, code)) return lang;
    SystemLanguage named{};
    if (TryParseEnum(code, named)) return named;
    return std::nullopt;
}

} // namespace

// A rate below 1 falls back to 60, because FrameSeconds divides by it and the frame counts of
// step, advance, drag and pinch are multiplied by it.
HeadlessDriver::HeadlessDriver(Config config) : m_config(std::move(config)) {
    if (m_config.fps < 1) m_config.fps = 60;
}

// The sink's lambda holds this and writes to m_log, so it must be gone before the members are. An
// id of 0 means that Start never added one.
HeadlessDriver::~HeadlessDriver() {
    if (m_logSink != 0) engine::RemoveLogSink(m_logSink);
}

// The order matters. The log sink comes first so that it catches the start-up's own lines, and the
// clock is replaced before the save is opened and the entry component made, so that both find the
// fake time. The commands are registered before the first frame runs. A second call does nothing.
// If the start-up is not finished after kStartFramesMax frames, the loop simply ends and no error
// is raised.
void HeadlessDriver::Start() {
    if (m_started) return;
    m_started = true;
    m_logSink = engine::AddLogSink([this](engine::LogLevel level, std::string_view text) {
        m_log.push_back({level, std::string(text)});
        if (m_log.size() > kLogLinesKept) m_log.pop_front();
    });

    // Seconds become milliseconds here: a start of 1700000000 gives 1700000000000. Without a given
    // start the real time is read once, and from then on only frames and the clock command move
    // the fake clock.
    const std::int64_t startMs =
        m_config.nowSeconds ? *m_config.nowSeconds * 1000 : engine::SystemClock().UtcNowMs();
    // The machine's offset from UTC is asked for at the start moment, not at the present one. The
    // driver keeps a share of the same clock object that the engine gets, so moving m_clock moves
    // the time the game reads.
    m_clock = std::make_shared<engine::FakeClock>(startMs, engine::SystemClock().UtcOffsetSecondsAt(startMs));
    engine::SetClock(m_clock);

    // Nobody listens to a headless game.
    engine::Audio::Get().SetSilent(true);
    GameHost::OpenSave(m_config.dataFolder);
    engine::GetFrameTime().Reset();
    RegisterCommands();
    GameHost::CreateLaunch();
    // A script works from its first line: the start-up (tables, every manager's Init and its commands) runs
    // in the first frame, so that frame is behind the driver before the first command is read.
    for (int i = 0; i < kStartFramesMax && !(Launch::HasInstance() && Launch::Instance().IsStarted()); ++i)
        Frame();
}

// Needs the clock that Start creates. The clock and the game both get FrameSeconds, so at 60 fps
// each call moves them on by 1/60 s. Unseen frames still take delivery of input and advance the
// clock; only the flag passed to the game differs.
void HeadlessDriver::Frame(bool seen) {
    // The wall clock moves with the frames, so that timers measured in real seconds agree with game time.
    m_clock->AdvanceSeconds(FrameSeconds());
    // As on the platform: this frame's events arrive, the game steps, and the next frame starts clean.
    engine::ScriptedInput::Get().Deliver();
    GameHost::Frame(FrameSeconds(), seen);
    engine::Input::Get().BeginFrame();
}

// Relies on Frame, whose Deliver call takes the queue down. The queue is tested before each frame,
// so nothing runs when nothing is queued.
void HeadlessDriver::FramesUntilInputDelivered() {
    while (engine::ScriptedInput::Get().FramesQueued() > 0)
        Frame();
}

void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

// At 60 fps the last 120 frames are seen. With a count of 600, frames 0 to 479 run unseen and 480
// to 599 seen; with a count of 100 the threshold is -20, so all of them are seen.
void HeadlessDriver::Advance(int count) {
    const int seenAtEnd = 2 * m_config.fps;
    for (int i = 0; i < count; ++i)
        Frame(i >= count - seenAtEnd);
}

// Reached from the quit command and again at the end of Run, so the flag keeps the quit handling
// to one pass. It is set before the call, which means that a nested call would return at once.
void HeadlessDriver::Quit() {
    if (m_quit) return;
    m_quit = true;
    GameHost::Quit();
}

nlohmann::json HeadlessDriver::Execute(std::string_view line) {
    return engine::DevConsole::Get().Execute(line);
}

// m_quit is tested before getline, so no further line is taken from the input once quit has been
// answered.
int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
    Start();
    std::string line;
    while (!m_quit && std::getline(in, line)) {
        nlohmann::json answer = Execute(line);
        // A null answer stands for a line that held no command, and prints nothing.
        if (answer.is_null()) continue;
        // An indent of -1 keeps the answer on one line, as the one-answer-per-line format needs.
        // The replace handler puts a substitute character in place of bytes that are not valid
        // UTF-8, where the default handler would throw.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed after each answer so that a program at the other end of a pipe can read it
        // before it sends the next command.
        out.flush();
    }
    Quit();
    return 0;
}

// Finds out the kind of a stored value by reading it with defaults, as text first, then as a whole
// number, then as a float. A missing key gives null, which keeps it apart from a stored 0 or an
// empty text.
nlohmann::json HeadlessDriver::GetKey(const std::string& key) const {
    const engine::PrefStore& store = engine::GetPrefStore();
    if (!store.HasKey(key)) return nullptr;
    // The store reads a value of another kind as the default: two different defaults tell the kinds apart.
    static const std::string probe = "\x01not a text\x01";
    std::string text = store.GetString(key, probe);
    if (text != probe) return text;
    // A stored 7 comes back as 7 from both reads, so they agree and it is a whole number. A stored
    // 1.5 comes back as INT_MIN and then INT_MAX, which differ, so it is left to the float read
    // below.
    if (store.GetInt(key, INT_MIN) == store.GetInt(key, INT_MAX)) return store.GetInt(key, 0);
    return store.GetFloat(key, 0.0f);
}

// Handlers that capture this go into the process-wide console, so they may be run only while the
// driver lives. Start calls this once, before the game's first frame.
void HeadlessDriver::RegisterCommands() {
    auto& console = engine::DevConsole::Get();
    console.Register("step", "step [N] [draw]: run N frames (default 1), with draw each one drawn as the window draws it",
                     [this](const engine::ConsoleArgs& args) {
        int n = 1;
        // At 60 fps this is 216000 frames, and at the command line's highest rate of 1000 it is
        // 3600000, which still fits an int.
        const int most = static_cast<int>(kMaxAdvanceSeconds) * m_config.fps;
        if (!args.empty()) {
            auto v = engine::ParseInt32(args[0]);
            if (!v || *v < 0 || *v > most)
                throw std::invalid_argument("step wants 0 to " + std::to_string(most) + " frames (an hour of game time)");
            n = *v;
        }
        // The word draw counts only in second place, so a frame count has to go before it. All the
        // checks come before the loop, so a refused step runs no frame.
        const bool draw = args.size() > 1;
        if (args.size() > 2 || (draw && args[1] != "draw")) throw std::invalid_argument("usage: step [N] [draw]");
        if (draw && !m_draw) throw std::invalid_argument("headless: there is nothing to draw on");
        // Each of these frames is seen, unlike those of advance, so views and interface move on
        // every one. Drawing follows the step and shows the state it left.
        for (int i = 0; i < n; ++i) {
            Frame();
            if (draw) m_draw();
        }
        return nlohmann::json{{"frames", n}, {"frame", engine::GetFrameTime().frameCount()}};
    });
    console.Register("advance", "advance SECONDS: run frames until that much game time has passed",
                     [this](const engine::ConsoleArgs& args) {
                         const double seconds = ParseSeconds(args, "advance");
                         if (seconds < 0 || seconds > kMaxAdvanceSeconds)
                             throw std::invalid_argument("advance wants 0 to 3600 seconds");
                         // Rounds to the nearest whole frame: at 60 fps, 0.01 s is 0.6 of a frame
                         // and runs one, while 0.005 s is 0.3 and runs none. The limit checked
                         // above keeps the result within an int.
                         const int n = static_cast<int>(std::llround(seconds * m_config.fps));
                         Advance(n);
                         return nlohmann::json{{"frames", n}, {"frame", engine::GetFrameTime().frameCount()}};
                     });
    console.Register("clock", "clock SECONDS: move the wall clock without running frames (time away)",
                     [this](const engine::ConsoleArgs& args) {
                         const double seconds = ParseSeconds(args, "clock");
                         // Asked before the clock is touched, so a refused jump leaves the time as
                         // it was. The jump adds nothing to frame time: the next frame is again
                         // 1/fps long, and the game sees only that the wall clock has moved.
                         if (!engine::CanAdvance(m_clock->UtcNowMs(), seconds))
                             throw std::invalid_argument("clock must stay within the years 1970 to 9999");
                         m_clock->AdvanceSeconds(seconds);
                         return nlohmann::json{{"utcSeconds", m_clock->UtcNowSeconds()}};
                     });
    // Passes on the loss of focus and nothing more. No frame runs here, and later step or advance
    // commands still run the game.
    console.Register("pause", "pause: the game loses focus", [](const engine::ConsoleArgs&) {
        GameHost::FocusChanged(false);
        return nlohmann::json::object();
    });
    console.Register("resume", "resume: the game regains focus", [](const engine::ConsoleArgs&) {
        GameHost::FocusChanged(true);
        return nlohmann::json::object();
    });
    // The answer is still returned and printed after the quit handling; Run ends its loop when it
    // next tests m_quit.
    console.Register("quit", "quit: quit handling, save everything, exit",
                     [this](const engine::ConsoleArgs&) {
                         Quit();
                         return nlohmann::json{{"quit", true}};
                     });
    console.Register("get", "get KEY: the stored value of a save key, or null",
                     [this](const engine::ConsoleArgs& args) {
                         if (args.empty()) throw std::invalid_argument("get needs a key");
                         return nlohmann::json{{"key", args[0]}, {"value", GetKey(args[0])}};
                     });
    console.Register(
        "log", "log [N]: the last N log lines (default 20)", [this](const engine::ConsoleArgs& args) {
            size_t n = 20;
            if (!args.empty()) {
                auto v = engine::ParseInt32(args[0]);
                if (!v || *v < 0) throw std::invalid_argument("not a number of lines: " + args[0]);
                n = static_cast<size_t>(*v);
            }
            nlohmann::json lines = nlohmann::json::array();
            // With 50 lines kept and n = 20 the loop starts at index 30; with 5 lines kept it
            // starts at 0. The comparison guards the subtraction, which is unsigned and would wrap
            // round to a huge index. For n = 0 it starts at the end and the list stays empty.
            for (size_t i = m_log.size() > n ? m_log.size() - n : 0; i < m_log.size(); ++i)
                lines.push_back({{"level", engine::LogLevelName(m_log[i].level)}, {"text", m_log[i].text}});
            return nlohmann::json{{"lines", lines}};
        });
    console.Register("lang",
                     "lang CODE: show texts in a language (EN, CN, ZH_TW, DE, ES, FR, ID, IT, JA, KO, PT, "
                     "RU, TH, TR, VI)",
                     [](const engine::ConsoleArgs& args) {
                         if (args.empty()) throw std::invalid_argument("lang needs a language code");
                         auto lang = LanguageFromCode(args[0]);
                         if (!lang) throw std::invalid_argument("unknown language: " + args[0]);
                         RefLanguage::SetTextLanguage(*lang);
                         RefLanguage::SetCurLang(*lang);
                         // Answers with the name of the enum value, not the code that was typed,
                         // so the caller can see which language a code led to.
                         return nlohmann::json{{"language", EnumName(*lang)}};
                     });
    RegisterInputCommands();
    console.Register("text", "text KEY: the text of a language key in the current language",
                     [](const engine::ConsoleArgs& args) {
                         std::string key;
                         // Language keys may contain spaces, but the console splits the line into
                         // words, so they are joined again with one space between them: the words
                         // a and b give the key "a b".
                         for (const auto& word : args)
                             key += (key.empty() ? "" : " ") + word;
                         return nlohmann::json{{"key", key}, {"text", RefLanguage::GetValue(key)}};
                     });
}

namespace {

// Reads args[at] and args[at + 1] without checking that they exist, so callers test the number of
// arguments first. The usage text serves as the error message for a coordinate that is no finite
// number.
engine::ScreenPoint ParsePoint(const engine::ConsoleArgs& args, size_t at, const char* usage) {
    auto x = engine::ParseDouble(args[at]);
    auto y = engine::ParseDouble(args[at + 1]);
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) throw std::invalid_argument(usage);
    return {static_cast<float>(*x), static_cast<float>(*y)};
}

// The interface element a finger at the point lands on (the top graphic that takes the pointer), or null.
nlohmann::json UiUnder(engine::ScreenPoint point) {
    auto hit = engine::ui::UISystem::Get().Raycast(point);
    // Becomes a JSON null, so the ui field is present in the answer even when the point hits no
    // interface element.
    if (!hit || hit->object == nullptr) return nullptr;
    return hit->object->Path();
}

} // namespace

// The handlers share one pattern: check the arguments, queue the gesture, run frames until it is
// delivered, and report how many that took. By the time the answer is returned the game has
// already stepped through the whole gesture.
void HeadlessDriver::RegisterInputCommands() {
    auto& console = engine::DevConsole::Get();
    console.Register("finger", "finger X Y: a finger presses and lifts at the screen point (pixels from the top left)",
                     [this](const engine::ConsoleArgs& args) {
                         constexpr const char* usage = "usage: finger X Y";
                         if (args.size() != 2) throw std::invalid_argument(usage);
                         const engine::ScreenPoint p = ParsePoint(args, 0, usage);
                         // Looked up before the tap is queued, because the frames that deliver it
                         // may close or move the very element that was hit.
                         nlohmann::json ui = UiUnder(p);
                         const auto before = engine::GetFrameTime().frameCount();
                         engine::ScriptedInput::Get().Tap(p);
                         FramesUntilInputDelivered();
                         const auto frame = engine::GetFrameTime().frameCount();
                         return nlohmann::json{{"ui", ui}, {"frames", frame - before}, {"frame", frame}};
                     });
    console.Register("drag", "drag X1 Y1 X2 Y2 [SECONDS]: a finger presses, moves in a line and lifts (default 0.3 s)",
                     [this](const engine::ConsoleArgs& args) {
                         constexpr const char* usage = "usage: drag X1 Y1 X2 Y2 [SECONDS]";
                         if (args.size() != 4 && args.size() != 5) throw std::invalid_argument(usage);
                         const engine::ScreenPoint from = ParsePoint(args, 0, usage);
                         const engine::ScreenPoint to = ParsePoint(args, 2, usage);
                         double seconds = 0.3;
                         if (args.size() == 5) {
                             auto v = engine::ParseDouble(args[4]);
                             if (!v || !std::isfinite(*v) || *v < 0.0 || *v > 60.0)
                                 throw std::invalid_argument("drag wants 0 to 60 seconds");
                             seconds = *v;
                         }
                         // Names the element under the starting point, where the finger goes down,
                         // not the one under the end.
                         nlohmann::json ui = UiUnder(from);
                         const auto before = engine::GetFrameTime().frameCount();
                         // Turns the duration into frames: the default 0.3 s at 60 fps makes 18. A
                         // duration of 0 is allowed and passes 0.
                         engine::ScriptedInput::Get().Drag(from, to, static_cast<int>(std::lround(seconds * m_config.fps)));
                         FramesUntilInputDelivered();
                         const auto frame = engine::GetFrameTime().frameCount();
                         return nlohmann::json{{"ui", ui}, {"frames", frame - before}, {"frame", frame}};
                     });
    console.Register("pinch", "pinch X Y FROM TO [SECONDS]: two fingers either side of the point spread from FROM to TO "
                              "pixels apart (default 0.5 s) and lift",
                     [this](const engine::ConsoleArgs& args) {
                         constexpr const char* usage = "usage: pinch X Y FROM TO [SECONDS]";
                         if (args.size() != 4 && args.size() != 5) throw std::invalid_argument(usage);
                         const engine::ScreenPoint center = ParsePoint(args, 0, usage);
                         // Not a point: ParsePoint is used to read two finite numbers, so x holds
                         // FROM and y holds TO, the distances between the fingers in pixels. That
                         // is why negative values are refused here, though they are let through
                         // for the centre.
                         const engine::ScreenPoint spread = ParsePoint(args, 2, usage);
                         if (spread.x < 0.0f || spread.y < 0.0f) throw std::invalid_argument("pinch wants spreads of 0 or more");
                         double seconds = 0.5;
                         if (args.size() == 5) {
                             auto v = engine::ParseDouble(args[4]);
                             if (!v || !std::isfinite(*v) || *v <= 0.0 || *v > 60.0)
                                 throw std::invalid_argument("pinch wants 0 to 60 seconds");
                             seconds = *v;
                         }
                         const auto before = engine::GetFrameTime().frameCount();
                         // The default 0.5 s at 60 fps makes 30 frames.
                         engine::ScriptedInput::Get().Pinch(center, spread.x, spread.y,
                                                            static_cast<int>(std::lround(seconds * m_config.fps)));
                         FramesUntilInputDelivered();
                         const auto frame = engine::GetFrameTime().frameCount();
                         return nlohmann::json{{"frames", frame - before}, {"frame", frame}};
                     });
    console.Register("key", "key NAME: a key goes down and up (back: the phone's back button; Escape, F1, ...)",
                     [this](const engine::ConsoleArgs& args) {
                         if (args.size() != 1) throw std::invalid_argument("usage: key NAME");
                         // Key both looks up the name and queues the press, so an unknown name is
                         // refused before any frame has run.
                         if (!engine::ScriptedInput::Get().Key(args[0]))
                             throw std::invalid_argument("no key named " + args[0]);
                         const auto before = engine::GetFrameTime().frameCount();
                         FramesUntilInputDelivered();
                         const auto frame = engine::GetFrameTime().frameCount();
                         return nlohmann::json{{"key", args[0]}, {"frames", frame - before}, {"frame", frame}};
                     });
}
