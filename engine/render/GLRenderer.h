// The GLES 3.0 renderer: instanced flat-shaded meshes per camera, then the 2D batch on top.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// The GPU renderer. It uses OpenGL ES 3.0 and GLSL ES 3.00 only, so the same code runs on the phone and on
/// the desktop (Mesa's GLES). Every GL object it makes is a copy of data kept in memory (programs from
/// their sources, textures from their pixels, meshes from their vertices), so after the phone drops the
/// context ContextLost forgets them all and they are made again as the next frame needs them. Copies not
/// used for a while are freed.
class GLRenderer : public Renderer {
  public:
    GLRenderer();
    ~GLRenderer() override;

    /// Builds the programs; false when they do not build (the caller falls back to the null renderer).
    bool Init();

    std::string Name() const override { return "gles3"; }
    void BeginFrame(glm::ivec2 drawableSize, Color clear) override;
    void RenderCamera(const Camera& camera) override;
    void RenderBatch(Batch2D& batch) override;
    void EndFrame() override;
    void WaitForGpu() override;
    void SetMultisample(int samples) override;
    bool ReadPixels(Image& out) override;
    void ContextLost() override;
    void ContextRestored() override;

    /// GPU copies alive now (for tests of the lost-context path).
    size_t TextureCount() const { return m_textures.size(); }
    size_t MeshCount() const { return m_meshes.size(); }
    /// Texture uploads so far: whole textures, and rows added to a texture already on the GPU.
    uint64_t FullUploads() const { return m_fullUploads; }
    uint64_t PartialUploads() const { return m_partialUploads; }

  private:
    struct GpuTexture {
        unsigned handle = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
        int indexCount = 0;
        unsigned indexType = 0; ///< GL_UNSIGNED_SHORT when every vertex can be named in 16 bits
    };

    unsigned Bind(const Texture& texture, int unit = 0);
    GpuMesh* Upload(const Mesh& mesh);
    void FreeUnused();
    /// Draws go to the multisampled target when multisampling is on (made or resized as needed), else
    /// straight to the surface.
    void BindTarget();
    /// The multisampled picture resolved onto the surface.
    void Resolve();
    void DestroyTarget();
    void ForgetAll();
    void DestroyAll();

    /// The mesh program for a material: textured or not, lit on both sides or on the front only.
    GLProgram& MeshProgram(const Material& material);
    bool EnsurePrograms();
    /// Sets what every batch of a camera shares (view, light) on the program now in use.
    void SetCameraUniforms(GLProgram& program, const Camera& camera);

    static constexpr int kMeshVariants = 4; ///< bit 0 textured, bit 1 two-sided
    GLProgram m_meshPrograms[kMeshVariants];
    GLProgram m_uiProgram;
    std::unordered_map<uint32_t, GpuTexture> m_textures;
    std::unordered_map<uint32_t, GpuMesh> m_meshes;
    unsigned m_instanceVbo = 0;
    unsigned m_uiVao = 0, m_uiVbo = 0, m_uiIbo = 0;
    DrawList m_list;
    std::vector<uint16_t> m_shortIndices; ///< a mesh's indices narrowed for its upload
    /// The multisampled target: a framebuffer with colour and depth renderbuffers of m_targetSize and
    /// m_targetSamples.
    unsigned m_msFbo = 0, m_msColor = 0, m_msDepth = 0;
    unsigned m_resolveFbo = 0, m_resolveColor = 0; ///< the samples resolved, before the copy to the surface
    glm::ivec2 m_targetSize{0, 0};
    int m_targetSamples = 0;
    int m_maxSamples = -1;            ///< what the GPU has; asked once
    void* m_lastFrameFence = nullptr; ///< GLsync of the frame before, until it has been drawn
    glm::ivec2 m_size{0, 0};
    int64_t m_frameIndex = 0;
    uint64_t m_fullUploads = 0;
    uint64_t m_partialUploads = 0;
};

} // namespace engine
