/*
 * Draws the active cameras in two passes split by their overlay flag, in the order AllActive
 * returns them; the base ReadPixels reports no picture.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace engine {

void Renderer::RenderScene() {
    for (Camera* camera : Camera::AllActive())
        if (!camera->overlay) RenderCamera(*camera);
}

bool Renderer::RenderOverlays() {
    bool any = false;
    for (Camera* camera : Camera::AllActive()) {
        if (!camera->overlay) continue;
        RenderCamera(*camera);
        any = true;
    }
    return any;
}

bool Renderer::ReadPixels(Image&) {
    return false;
}

} // namespace engine
