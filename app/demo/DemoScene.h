// The engine demo: the low-poly harbour with its scrolling water, and an interface over it that shows what
// the kit does (labels in every script, nine-slice panels, buttons, a long scroll list, tweens, a particle
// burst).
#pragma once

#include <istream>
#include <ostream>

#include <vector>

namespace engine {
class Batch2D;
class GameObject;
class Renderer;
struct PlatformConfig;
} // namespace engine

namespace demo {

/// The demo scene lives in the scene for as long as this object does. Frame steps time, tweens, animation
/// and the interface; Draw puts the 3D harbour, its effects and the interface on screen.
class DemoScene {
  public:
    DemoScene() = default;
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    /// Builds the harbour and the interface from their templates; false (with an error line) when one is
    /// missing.
    bool Build();
    void Frame(double realDt);
    void Draw(engine::Renderer& renderer, engine::Batch2D& ui);

    engine::GameObject* Harbour() const { return m_harbour; }
    engine::GameObject* Interface() const { return m_ui; }
    /// Coin bursts started (by the button or at the start).
    int Bursts() const { return m_bursts; }

  private:
    void Burst();
    void Bounce();

    engine::GameObject* m_harbour = nullptr;
    engine::GameObject* m_ui = nullptr;
    int m_bursts = 0;
};

/// `harbour --demo`: the demo in a window until it is closed. With a script (`--script FILE`) it runs one
/// console line a frame (a `screenshot FILE` among them), writes each answer as a JSON line to `answers`, and
/// ends after the last line.
int RunDemo(const engine::PlatformConfig& config, std::istream* script = nullptr, std::ostream* answers = nullptr);

} // namespace demo
