// The renderer that draws nothing: the headless game and tests run the real frame without a GPU.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The null renderer walks the same cameras, draw lists and 2D batches as the GL renderer and counts the
/// calls they would cost, but needs no context and touches no pixels.
class NullRenderer : public Renderer {
  public:
    std::string Name() const override { return "null"; }
    void BeginFrame(glm::ivec2 drawableSize, Color clear) override;
    void RenderCamera(const Camera& camera) override;
    void RenderBatch(Batch2D& batch) override;
    void EndFrame() override;

  private:
    DrawList m_list;
};

} // namespace engine
