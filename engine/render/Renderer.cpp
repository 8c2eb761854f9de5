#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace engine {

void Renderer::RenderScene() {
    for (Camera* camera : Camera::AllActive())
        RenderCamera(*camera);
}

bool Renderer::ReadPixels(Image&) {
    return false;
}

} // namespace engine
