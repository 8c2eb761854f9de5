/*
 * Runs the game's frames at a fixed step of 1/60 s, faster than real time, as jobs the developer
 * console works on in slices. A registered command checks its arguments and makes a job; Work then
 * moves the clock and the game forward together until the slice or the frames run out, and Answer
 * reports how far it came. The count of finished frames carries over between slices, so each one
 * resumes where the last stopped.
 */
#include "app/WindowFastForward.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameHost.h"
#include "engine/core/Clock.h"
#include "engine/core/ConsoleJob.h"
#include "engine/core/DevConsole.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Text.h"

namespace {

constexpr int kMostFrames = 3600 * WindowFastForward::kFps;

class FastForwardJob final : public engine::ConsoleJob {
  public:
    /// `frames` frames; the last `seenFrom` onwards are drawn and animated as the window's are.
    FastForwardJob(bool advance, int frames, int seenFrom) : m_advance(advance), m_frames(frames), m_seenFrom(seenFrom) {}

    // False means that more() ended the slice and frames remain; true means that all are done or
    // Stop was called. The flag is read between frames, so a frame once begun is finished.
    bool Work(const std::function<bool()>& more) override {
        constexpr double dt = 1.0 / WindowFastForward::kFps;
        while (m_done < m_frames && !m_stopped) {
            if (!more()) return false;
            // Made at the first frame and not in the constructor, so a job of zero frames never
            // touches the clock.
            if (!m_clock) m_clock.emplace();
            m_clock->Clock().AdvanceSeconds(dt);
            GameHost::Frame(dt, m_done >= m_seenFrom);
            ++m_done;
        }
        return true;
    }
    std::string Progress() const override {
        char text[96];
        if (m_advance)
            std::snprintf(text, sizeof text, "advance: %d s of %g s", m_done / WindowFastForward::kFps,
                          static_cast<double>(m_frames) / WindowFastForward::kFps);
        else
            std::snprintf(text, sizeof text, "step: %d of %d frames", m_done, m_frames);
        return text;
    }
    void Stop() override { m_stopped = true; }
    nlohmann::json Answer() override {
        // Ends the fast-forwarded clock here, without waiting for the job to be destroyed.
        m_clock.reset();
        nlohmann::json answer{{"frames", m_done}, {"frame", engine::GetFrameTime().frameCount()}};
        // A stop that arrives after the last frame cut nothing short, so it is not reported.
        if (m_stopped && m_done < m_frames) {
            answer["stopped"] = true;
            answer["framesAsked"] = m_frames;
        }
        return answer;
    }

  private:
    bool m_advance;
    int m_frames;
    int m_seenFrom;
    int m_done = 0;
    bool m_stopped = false;
    std::optional<engine::FastForwardClock> m_clock; ///< from the first frame to the answer
};

} // namespace

void WindowFastForward::RegisterCommands() {
    auto& console = engine::DevConsole::Get();
    console.RegisterJob("step", "step [N]: run N frames (default 1) of 1/60 s, each one shown",
                        [](const engine::ConsoleArgs& args) -> std::unique_ptr<engine::ConsoleJob> {
                            int n = 1;
                            if (args.size() > 1) throw std::invalid_argument("usage: step [N]");
                            if (!args.empty()) {
                                auto v = engine::ParseInt32(args[0]);
                                if (!v || *v < 0 || *v > kMostFrames)
                                    throw std::invalid_argument("step wants 0 to " + std::to_string(kMostFrames) +
                                                                " frames (an hour of game time)");
                                n = *v;
                            }
                            return std::make_unique<FastForwardJob>(false, n, 0);
                        });
    console.RegisterJob("advance", "advance SECONDS: run frames until that much game time has passed",
                        [](const engine::ConsoleArgs& args) -> std::unique_ptr<engine::ConsoleJob> {
                            if (args.empty()) throw std::invalid_argument("advance needs a number of seconds");
                            auto v = engine::ParseDouble(args[0]);
                            // NaN has to be caught here: it would pass the range check below,
                            // since every ordered comparison with it is false.
                            if (!v || !std::isfinite(*v)) throw std::invalid_argument("not a number of seconds: " + args[0]);
                            if (*v < 0 || *v > 3600.0) throw std::invalid_argument("advance wants 0 to 3600 seconds");
                            const int n = static_cast<int>(std::llround(*v * kFps));
                            // 5 s gives 300 frames, seen from index 180 on; 1 s gives 60 - 120 =
                            // -60, so all 60 frames are seen.
                            return std::make_unique<FastForwardJob>(true, n, n - 2 * kFps);
                        });
}
