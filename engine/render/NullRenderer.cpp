/*
 * Counts what a frame would cost without drawing it. BeginFrame clears the running counters,
 * RenderCamera and RenderBatch add to them, and EndFrame publishes them as the last frame's
 * totals.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Camera.h"

namespace engine {

std::unique_ptr<Renderer> CreateNullRenderer() {
    return std::make_unique<NullRenderer>();
}

// The screen size is handed to Camera before any RenderCamera call of the frame builds its draw
// list.
void NullRenderer::BeginFrame(glm::ivec2 drawableSize, Color) {
    Camera::SetScreenSize(drawableSize);
    m_frame = {};
}

void NullRenderer::RenderCamera(const Camera& camera) {
    m_list.Build(camera);
    m_frame.meshDrawCalls += int(m_list.Batches().size());
    m_frame.drawCalls += int(m_list.Batches().size());
    m_frame.meshesDrawn += m_list.Drawn();
    m_frame.meshesCulled += m_list.Culled();
    m_frame.triangles += m_list.Triangles();
}

void NullRenderer::RenderBatch(Batch2D& batch) {
    m_frame.uiDrawCalls += int(batch.Commands().size());
    m_frame.drawCalls += int(batch.Commands().size());
    m_frame.uiQuads += int(batch.QuadCount());
    m_frame.triangles += batch.QuadCount() * 2;
}

void NullRenderer::EndFrame() {
    m_last = m_frame;
}

} // namespace engine
