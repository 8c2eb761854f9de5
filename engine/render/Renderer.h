// The renderer interface: the GLES 3 renderer for the screen and the null one for headless runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Batch2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera;

/// What one frame cost; the frame-rate display and the benchmarks show it.
struct RenderStats {
    int drawCalls = 0; ///< every draw call issued (meshes and 2D)
    int meshDrawCalls = 0;
    int uiDrawCalls = 0;
    int meshesDrawn = 0; ///< mesh renderers drawn (after culling)
    int meshesCulled = 0;
    int uiQuads = 0;
    uint64_t triangles = 0;
};

/// A frame is BeginFrame, then any number of RenderScene / RenderCamera / RenderBatch calls in the order they
/// should appear (the world first, the interface on top), then EndFrame. The platform swaps the buffers
/// after EndFrame; ReadPixels before the swap reads what was drawn.
///
/// Both renderers build the same draw lists, so the null renderer's statistics are what the GPU would be
/// asked to do: tests and the headless game count draw calls without a GPU.
class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual std::string Name() const = 0;
    /// Starts a frame drawn to a target of this size in pixels, cleared to `clear`.
    virtual void BeginFrame(glm::ivec2 drawableSize, Color clear) = 0;
    /// Every active camera but the overlay ones, lowest depth first, each with its mesh renderers.
    virtual void RenderScene();
    /// The active overlay cameras, lowest depth first; false when there is none.
    bool RenderOverlays();
    virtual void RenderCamera(const Camera& camera) = 0;
    /// The 2D batch over everything drawn so far (its depth is ignored).
    virtual void RenderBatch(Batch2D& batch) = 0;
    /// Ends the frame. The GPU renderer lets the driver queue at most one frame: it first waits until the
    /// frame before this one has been drawn, so the game cannot run ahead of a slow rasteriser and pile up
    /// frames in its memory.
    virtual void EndFrame() = 0;
    /// Blocks until everything asked of the GPU so far is drawn (benchmarks time whole frames with it).
    virtual void WaitForGpu() {}

    /// Multisampling of the picture: 0 for none, else the samples per pixel (2, 4), from the next frame on.
    /// Higher than the GPU has is lowered to what it has.
    virtual void SetMultisample(int samples) { m_samples = samples > 0 ? samples : 0; }
    int Multisample() const { return m_samples; }

    /// The statistics of the last finished frame.
    const RenderStats& Stats() const { return m_last; }

    /// The pixels drawn this frame (before the swap). False for a renderer without a picture.
    virtual bool ReadPixels(Image& out);

    /// The phone dropped the GL context (the app went to the background): forget every GPU object without
    /// touching the dead context.
    virtual void ContextLost() {}
    /// A new context is current: GPU objects are made again as they are next needed.
    virtual void ContextRestored() {}

  protected:
    int m_samples = 0;
    RenderStats m_frame; ///< being counted
    RenderStats m_last;
};

/// The renderer for headless runs: no context, no pixels, the same draw lists and statistics.
std::unique_ptr<Renderer> CreateNullRenderer();
/// The GLES 3.0 renderer; a GL ES 3 context must be current. Null (with an error line) when its shaders do
/// not build.
std::unique_ptr<Renderer> CreateGLRenderer();

} // namespace engine
