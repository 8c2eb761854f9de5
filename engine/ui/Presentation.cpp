#include "engine/ui/Presentation.h"

#include <optional>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/FrameTime.h"
#include "engine/core/WorkClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {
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
    {
        // Filling the batch is the game's work; submitting it is the renderer's.
        const WorkClock::Section work;
        // Effect sizes are world units: at the main camera's scale for an orthographic view, else a fixed
        // one.
        float pixelsPerUnit = 40.0f;
        if (const Camera* camera = Camera::Main();
            camera != nullptr && camera->projection == Camera::Projection::Orthographic)
            pixelsPerUnit = static_cast<float>(Camera::ScreenSize().y) / (2.0f * camera->orthographicSize);
        AnimationSystem::Get().Draw(batch, ProjectMain, pixelsPerUnit);
        UISystem::Get().Draw(batch);
    }
    // Models shown inside windows stand over the interface: what is batched so far is drawn first.
    bool overlays = false;
    for (const Camera* camera : Camera::AllActive())
        overlays = overlays || camera->overlay;
    if (!overlays) return;
    renderer.RenderBatch(batch);
    batch.Begin(batch.TargetSize());
    renderer.RenderOverlays();
}

} // namespace engine::ui
