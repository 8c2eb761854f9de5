#include "engine/ui/Presentation.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/FrameTime.h"
#include "engine/core/WorkClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

/// Where an overlay camera outside any canvas draws: over the whole interface.
constexpr size_t kAfterAll = static_cast<size_t>(-1);

/// A model shown inside a window: it draws right after the canvas of its window.
struct Overlay {
    size_t after; ///< the draw index of its window's canvas
    const Camera* camera;
};

std::optional<glm::vec2> ProjectMain(const Vec3& world) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0.0f) return std::nullopt; // behind the camera
    return glm::vec2(p.x, p.y);
}
} // namespace

void StepPresentation(PresentationStep step) {
    TweenManager::Get().Update();
    if (step == PresentationStep::Timing) {
        AnimationSystem::Get().UpdateAnimators();
        return;
    }
    AnimationSystem::Get().Update();
    UISystem::Get().Update(GetFrameTime().unscaledDeltaTime());
}

void DrawPresentation(Renderer& renderer, Batch2D& batch) {
    renderer.RenderScene();
    UISystem& ui = UISystem::Get();
    // Models shown inside a window (overlay cameras) stand over that window's canvas and under every canvas
    // drawn after it, so a card opened over the window hides them. A camera outside any canvas comes last.
    static std::vector<Overlay> overlays;
    overlays.clear();
    {
        // Filling the batch is the game's work; submitting it is the renderer's.
        const WorkClock::Section work;
        for (const Camera* camera : Camera::AllActive()) {
            if (!camera->overlay) continue;
            size_t after = kAfterAll;
            for (const GameObject* o = &camera->gameObject(); o != nullptr; o = o->Parent())
                if (const Canvas* canvas = o->GetComponent<Canvas>()) {
                    after = ui.DrawIndex(canvas);
                    break;
                }
            overlays.push_back({after, camera});
        }
        std::stable_sort(overlays.begin(), overlays.end(),
                         [](const Overlay& a, const Overlay& b) { return a.after < b.after; });
        // Effect sizes are world units: at the main camera's scale for an orthographic view, else a fixed
        // one.
        float pixelsPerUnit = 40.0f;
        if (const Camera* camera = Camera::Main();
            camera != nullptr && camera->projection == Camera::Projection::Orthographic)
            pixelsPerUnit = static_cast<float>(Camera::ScreenSize().y) / (2.0f * camera->orthographicSize);
        AnimationSystem::Get().Draw(batch, ProjectMain, pixelsPerUnit);
    }
    size_t drawn = 0; // canvases batched so far, in draw order
    for (const Overlay& overlay : overlays) {
        const size_t upTo = overlay.after == kAfterAll ? kAfterAll : overlay.after + 1;
        if (upTo > drawn) {
            const WorkClock::Section work;
            ui.Draw(batch, drawn, upTo);
            drawn = upTo;
        }
        // What is batched so far goes under the models.
        renderer.RenderBatch(batch);
        batch.Begin(batch.TargetSize());
        renderer.RenderCamera(*overlay.camera);
    }
    const WorkClock::Section work;
    ui.Draw(batch, drawn, kAfterAll);
}

} // namespace engine::ui
