/*
 * Draws frames with OpenGL ES 3: instanced meshes for each camera, then batches of 2D quads, into
 * the surface or a multisampled target that is resolved onto it. A frame runs from BeginFrame
 * through RenderCamera and RenderBatch calls to EndFrame. GPU copies of textures and meshes are
 * made when a draw first needs them, compared by version at each use, and freed after a long time
 * unused. All handles can be dropped at once after a lost context, and the same paths then make
 * them anew. Every GL call here needs the context to be current.
 */
#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Counted in frames since the last use. EndFrame looks only every 120 frames, so an object really
// goes 601 to 720 frames after it was last drawn.
constexpr int64_t kFramesBeforeFree = 600;

// The mesh programs come in variants (see MeshSource): the lines between "#if" and "#endif" are kept
// for the variants that need them. Every face of the harbour's models is flat (one normal and one colour per
// triangle, see MeshBuilder), so a face is lit once, at its vertices, and its colour reaches the pixels
// without interpolation: a pixel only copies it, or multiplies it with the texture.
constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform float uVertexColor;
uniform float uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
flat out vec4 vColor;
#if TWO_SIDED
flat out vec4 vBackColor;
#endif
#if TEXTURED
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
out vec2 vUv;
#endif
// Faces turned from the sun (or grazed by it) keep a quarter of it, as light thrown back by the sky and the
// ground: a slope facing away is shaded, never a black band. Faces the sun lights well are as lit.
vec3 Lighting(vec3 n) {
    float facing = dot(n, -uLightDir);
    float diffuse = max(facing, 0.0) + 0.25 * clamp(1.0 - 3.0 * facing, 0.0, 1.0);
    return mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit);
}
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProj * (model * vec4(aPos, 1.0));
    vec3 n = normalize(mat3(model) * aNormal);
    vec4 c = uColor * mix(vec4(1.0), aColor, uVertexColor) * aTint;
    vColor = vec4(c.rgb * Lighting(n), c.a);
#if TWO_SIDED
    vBackColor = vec4(c.rgb * Lighting(-n), c.a);
#endif
#if TEXTURED
    vUv = aUv * uUvScale + uUvOffset;
#endif
}
)";

// A two-sided face picks its colour by gl_FrontFacing, which follows the winding RenderCamera sets
// with glFrontFace; a change there would swap the lighting of the two sides.
constexpr const char* kMeshFs = R"(
precision mediump float;
flat in vec4 vColor;
#if TWO_SIDED
flat in vec4 vBackColor;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#if TWO_SIDED
    vec4 c = gl_FrontFacing ? vColor : vBackColor;
#else
    vec4 c = vColor;
#endif
#if TEXTURED
    c *= texture(uTexture, vUv);
#endif
    fragColor = c;
}
)";

/// The source of one mesh program variant: its switches, then the shared text.
std::string MeshSource(const char* body, int variant) {
    // The version line must be the very first of the source, so the switches come after it. Bit 0
    // of the variant means textured and bit 1 two-sided: variant 2 gives TEXTURED 0 and TWO_SIDED
    // 1. Both stages must be built with the same variant, or their inputs and outputs do not
    // match.
    return std::string("#version 300 es\n#define TEXTURED ") + ((variant & 1) ? "1" : "0") +
           "\n#define TWO_SIDED " + ((variant & 2) ? "1" : "0") + "\n" + body;
}

// Positions are pixels from the top left corner and y is turned over for GL: on a 1280 x 720
// screen the point (320, 180) becomes (-0.5, 0.5).
constexpr const char* kUiVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vGlyph = aGlyph;
}
)";

// A glyph value of 0.5 or more takes white with the coverage as alpha, a smaller one takes the
// picture's own colour; the vertex colour then tints either. Both textures share the one pair of
// coordinates.
constexpr const char* kUiFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    // Both are sampled outside any branch, so the two kinds of quad may share a call.
    vec4 colour = texture(uTexture, vUv);
    float coverage = texture(uGlyphs, vUv).r;
    fragColor = mix(colour, vec4(1.0, 1.0, 1.0, coverage), step(0.5, vGlyph)) * vColor;
}
)";

} // namespace

// Needs a current context, since Init compiles the shaders. On failure the renderer is destroyed
// on return, which also deletes the programs that did build.
std::unique_ptr<Renderer> CreateGLRenderer() {
    auto renderer = std::make_unique<GLRenderer>();
    if (!renderer->Init()) return nullptr;
    return renderer;
}

// The place in the array is the variant number, in the order MeshProgram computes it. Nothing is
// compiled yet; that waits for EnsurePrograms.
GLRenderer::GLRenderer()
    : m_meshPrograms{GLProgram("mesh", MeshSource(kMeshVs, 0), MeshSource(kMeshFs, 0)),
                     GLProgram("mesh textured", MeshSource(kMeshVs, 1), MeshSource(kMeshFs, 1)),
                     GLProgram("mesh two-sided", MeshSource(kMeshVs, 2), MeshSource(kMeshFs, 2)),
                     GLProgram("mesh textured two-sided", MeshSource(kMeshVs, 3), MeshSource(kMeshFs, 3))},
      m_uiProgram("ui", kUiVs, kUiFs) {}

// Ensure stands to the left of the &&, so each program is tried even after one has failed and the
// log names every broken one. Once all are built this costs a few comparisons, so BeginFrame can
// call it each frame.
bool GLRenderer::EnsurePrograms() {
    bool ok = m_uiProgram.Ensure();
    for (GLProgram& program : m_meshPrograms)
        ok = program.Ensure() && ok;
    return ok;
}

GLProgram& GLRenderer::MeshProgram(const Material& material) {
    // A textured, double-sided material gives 1 | 2 = 3, the last variant of the constructor's
    // list.
    return m_meshPrograms[(material.texture ? 1 : 0) | (material.doubleSided ? 2 : 0)];
}

GLRenderer::~GLRenderer() {
    DestroyAll();
}

bool GLRenderer::Init() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    LogInfo(std::string("Renderer: ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    return EnsurePrograms();
}

// Makes no GL calls: after a loss the names mean nothing, and deleting them in a new context could
// hit new objects that got the same numbers. The multisample setting and the frame count stay.
void GLRenderer::ForgetAll() {
    m_lastFrameFence = nullptr;
    m_msFbo = m_msColor = m_msDepth = m_resolveFbo = m_resolveColor = 0;
    m_targetSize = {0, 0};
    m_targetSamples = 0;
    for (GLProgram& program : m_meshPrograms)
        program.Forget();
    m_uiProgram.Forget();
    m_textures.clear();
    m_meshes.clear();
    m_instanceVbo = m_uiVao = m_uiVbo = m_uiIbo = 0;
}

// Needs the context that made the objects. The deletions come first, because ForgetAll wipes the
// names they work from; after it a second call finds nothing left to delete.
void GLRenderer::DestroyAll() {
    DestroyTarget();
    if (m_lastFrameFence) glDeleteSync(static_cast<GLsync>(m_lastFrameFence));
    for (auto& [id, t] : m_textures)
        glDeleteTextures(1, &t.handle);
    for (auto& [id, m] : m_meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    if (m_instanceVbo) glDeleteBuffers(1, &m_instanceVbo);
    if (m_uiVao) glDeleteVertexArrays(1, &m_uiVao);
    if (m_uiVbo) glDeleteBuffers(1, &m_uiVbo);
    if (m_uiIbo) glDeleteBuffers(1, &m_uiIbo);
    for (GLProgram& program : m_meshPrograms)
        program.Destroy();
    m_uiProgram.Destroy();
    ForgetAll();
}

void GLRenderer::ContextLost() {
    LogInfo("Renderer: GL context lost; GPU objects will be made again");
    ForgetAll();
}

// Forgets once more, so that no name from before the new context survives. Only the programs are
// built here; textures, meshes, buffers and the target come back as the next frames use them.
void GLRenderer::ContextRestored() {
    ForgetAll();
    if (!EnsurePrograms()) LogError("Renderer: shaders failed after a context loss");
}

// Brings the GPU copy up to the texture's version, if it is behind, and leaves it bound with the
// given unit active. The first call for an id makes the entry and its GL name.
unsigned GLRenderer::Bind(const Texture& texture, int unit) {
    GpuTexture& gpu = m_textures[texture.Id()];
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!gpu.handle) glGenTextures(1, &gpu.handle);
    glBindTexture(GL_TEXTURE_2D, gpu.handle);
    if (gpu.version != texture.Version()) {
        // GL expects rows to start at multiples of four bytes by default; a one-byte-per-pixel
        // page 5 pixels wide would be read as if its rows were 8 bytes apart.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool alpha = texture.GetFormat() == Texture::Format::Alpha8;
        const GLenum format = alpha ? GL_RED : GL_RGBA;
        const Texture::DirtyRows& dirty = texture.Dirty();
        // The dirty rows suffice only when they count from the very version the GPU holds. With
        // version 7 there and rows 40 to 52 dirty since 7, twelve rows go up, read from 40 rows
        // into the pixels. If the GPU holds another version, it has missed other writes and needs
        // the whole picture.
        if (gpu.version != 0 && dirty.sinceVersion == gpu.version && dirty.end > dirty.first) {
            // Only the rows written since the last upload (new glyphs on a page).
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirty.first, texture.Width(), dirty.end - dirty.first,
                            format, GL_UNSIGNED_BYTE,
                            texture.Pixels().data() +
                                size_t(dirty.first) * texture.Width() * texture.BytesPerPixel());
            ++m_partialUploads;
        } else {
            // RestorePixels rather than Pixels, since an earlier upload may have released them.
            glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                         format, GL_UNSIGNED_BYTE, texture.RestorePixels().data());
            const GLint filter = texture.GetFilter() == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
            const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            // There are no mipmaps, and GL's default minifying filter wants them: without this
            // line the texture would be incomplete and sample as black. Filter and wrap are set
            // with a full upload only.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            ++m_fullUploads;
        }
        gpu.version = texture.Version();
        texture.MarkUploaded();
        // A picture from a file lives on in the GPU; the file has it again should the GPU lose it.
        texture.ReleasePixels();
    }
    // Stamped at each bind, uploaded or not, so that FreeUnused spares whatever is still drawn.
    gpu.lastUsed = m_frameIndex;
    return gpu.handle;
}

// Leaves the mesh's vertex array bound, ready for the draw that follows. The array buffer binding
// afterwards depends on the path taken, so callers must bind their own.
GLRenderer::GpuMesh* GLRenderer::Upload(const Mesh& mesh) {
    GpuMesh& gpu = m_meshes[mesh.Id()];
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        // The packed format has to be given as four components; the shader's vec3 simply drops the
        // last.
        glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        // Attributes 4 to 8 are the model matrix and the tint, which advance once per instance
        // instead of once per vertex. Their pointers are set by RenderCamera for each batch, as
        // they lead into the shared instance buffer.
        for (GLuint a = 4; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        // The index buffer binding is stored in the vertex array, so binding the array later
        // brings it back. The vertex buffer binding is not, which is why the upload below binds it
        // again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    } else {
        glBindVertexArray(gpu.vao);
    }
    if (gpu.version != mesh.Version()) {
        gpu.version = mesh.Version();
        // Called for its effect, before the sizes and data are read: the lists may have been
        // released after an earlier upload.
        mesh.Triangles();
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        // Most meshes have fewer than 65,536 vertices: their indices go in half the room.
        if (mesh.vertices.size() <= 0x10000) {
            // With 65,536 vertices the highest index is 65,535, which still fits 16 bits. The
            // scratch list is a member, so its memory serves the next mesh too.
            m_shortIndices.assign(mesh.indices.begin(), mesh.indices.end());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_shortIndices.size() * sizeof(uint16_t)),
                         m_shortIndices.data(), GL_STATIC_DRAW);
            gpu.indexType = GL_UNSIGNED_SHORT;
        } else {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                         mesh.indices.data(), GL_STATIC_DRAW);
            gpu.indexType = GL_UNSIGNED_INT;
        }
        // Kept here because the draw needs the count after the mesh has let go of its lists.
        gpu.indexCount = int(mesh.indices.size());
        // The GPU has them now; a mesh from the baked file reads them again should the GPU lose them.
        mesh.ReleaseTriangles();
    }
    gpu.lastUsed = m_frameIndex;
    return &gpu;
}

// Goes through both maps and moves on by the iterator erase returns, as the erased one is no
// longer valid. Something freed here that is drawn again gets a new entry and a full upload.
void GLRenderer::FreeUnused() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (m_frameIndex - it->second.lastUsed > kFramesBeforeFree) {
            glDeleteTextures(1, &it->second.handle);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (m_frameIndex - it->second.lastUsed > kFramesBeforeFree) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}

// Zero or less means none. The change takes effect at the next BindTarget, which builds, replaces
// or drops the target to suit.
void GLRenderer::SetMultisample(int samples) {
    m_samples = samples > 0 ? samples : 0;
}

// Sets every name and the size back to zero, so that BindTarget sees there is no target, and so
// that it can be called on one that is only half built.
void GLRenderer::DestroyTarget() {
    if (m_msFbo) glDeleteFramebuffers(1, &m_msFbo);
    if (m_resolveFbo) glDeleteFramebuffers(1, &m_resolveFbo);
    if (m_msColor) glDeleteRenderbuffers(1, &m_msColor);
    if (m_msDepth) glDeleteRenderbuffers(1, &m_msDepth);
    if (m_resolveColor) glDeleteRenderbuffers(1, &m_resolveColor);
    m_msFbo = m_msColor = m_msDepth = m_resolveFbo = m_resolveColor = 0;
    m_targetSize = {0, 0};
    m_targetSamples = 0;
}

void GLRenderer::BindTarget() {
    // A negative value means the driver has not been asked yet; the answer is kept for later
    // frames.
    if (m_maxSamples < 0) {
        GLint max = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &max);
        m_maxSamples = std::max(max, 0);
    }
    // A wish for 8 samples on a driver that allows 4 gives 4. One sample or none needs no target
    // of its own, so drawing goes straight to the surface.
    const int samples = std::min(m_samples, m_maxSamples);
    if (samples <= 1) {
        if (m_msFbo) DestroyTarget();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // Storage cannot follow a resized window, so a new size or sample count means a new target.
    if (!m_msFbo || m_targetSize != m_size || m_targetSamples != samples) {
        DestroyTarget();
        // The samples resolve into a plain picture of the same format first (a multisampled copy must not
        // change the format, and the surface's may be another), which is then copied onto the surface.
        glGenFramebuffers(1, &m_resolveFbo);
        glGenRenderbuffers(1, &m_resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, m_resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_size.x, m_size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_resolveColor);
        // The check looks at the framebuffer bound now, so it must come before the multisampled
        // one is bound.
        const bool resolveOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glGenFramebuffers(1, &m_msFbo);
        glGenRenderbuffers(1, &m_msColor);
        glGenRenderbuffers(1, &m_msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msColor);
        // Colour and depth need the same sample count, or the framebuffer is not complete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, m_size.x, m_size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, m_msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, m_size.x, m_size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_msDepth);
        if (!resolveOk || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogWarning("Renderer: no " + std::to_string(samples) + "x multisampled target; drawing without");
            DestroyTarget();
            // Without this the next frame would try and warn again; now multisampling stays off
            // until SetMultisample asks for it.
            m_samples = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        m_targetSize = m_size;
        // The count asked for, not what the driver gave, which may be more; the comparison above
        // would otherwise rebuild the target each frame.
        m_targetSamples = samples;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo);
}

// Does nothing when the frame was drawn straight to the surface.
void GLRenderer::Resolve() {
    if (!m_msFbo) return;
    // The scissor test clips blits as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveFbo);
    // The averaging of samples happens here. A multisampled source needs equal rectangles on both
    // sides, so no scaling is possible.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What is left in the target is not needed again: a tiled GPU need not write it back.
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Invalidating acts on the bound framebuffer and leaves its contents undefined, so it must
    // follow the copy. Framebuffer 0 is bound at the end, so that a later ReadPixels reads the
    // surface.
    glBindFramebuffer(GL_FRAMEBUFFER, m_msFbo);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Opens the frame: counts it, resets its statistics, fixes the size the other calls use, and
// clears the whole target. The programs are checked here, so a set that could not be built is
// tried again each frame.
void GLRenderer::BeginFrame(glm::ivec2 drawableSize, Color clear) {
    ++m_frameIndex;
    m_frame = {};
    // A minimised window may report 0 x 0; one pixel keeps the divisions by the size and the
    // target's storage valid.
    m_size = glm::max(drawableSize, glm::ivec2(1));
    Camera::SetScreenSize(m_size);
    if (!EnsurePrograms()) return;
    BindTarget();
    glViewport(0, 0, m_size.x, m_size.y);
    // Clearing obeys the scissor and the depth mask, so state left from before could leave part of
    // the picture or the depth untouched.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws what the camera sees: the list gives batches of instances sharing a mesh and material, and
// the loop changes GL state only where a batch differs from the one before. State that later calls
// rely on is put back at the end.
void GLRenderer::RenderCamera(const Camera& camera) {
    if (!m_meshPrograms[0].Handle()) return;
    m_list.Build(camera);
    m_frame.meshesCulled += m_list.Culled();
    m_frame.meshesDrawn += m_list.Drawn();
    m_frame.triangles += m_list.Triangles();

    const RectF r = camera.PixelRect();
    // Camera rectangles count from the top, GL from the bottom: on a screen 720 high, y = 100 and
    // h = 200 give 720 - 300 = 420.
    const GLint vx = GLint(r.x), vy = GLint(m_size.y - (r.y + r.h)), vw = GLint(r.w), vh = GLint(r.h);
    glViewport(vx, vy, vw, vh);
    if (camera.clear != Camera::Clear::None) {
        // glClear ignores the viewport, so the scissor keeps it within this camera's rectangle.
        // Depth is cleared for each mode but None; colour only when asked for, so a camera can
        // draw over the picture of an earlier one.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        glDepthMask(GL_TRUE);
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (camera.clear == Camera::Clear::Color) {
            glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    }
    // Comes after the clearing, so a camera that sees nothing still clears its rectangle.
    if (m_list.Batches().empty()) return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW); // see Camera::ViewMatrix: the view mirrors the world's winding
    // Opaque batches replace what is under them; only transparent ones blend.
    glDisable(GL_BLEND);
    // Alpha has factors of its own so that the target stays opaque: a source alpha of 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (!m_instanceVbo) glGenBuffers(1, &m_instanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
    const auto& instances = m_list.Instances();
    // All the camera's instances go up at once, and each batch then reads its own stretch. New
    // storage each time lets the GPU go on reading the old data of an earlier camera.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(DrawInstance)), instances.data(),
                 GL_STREAM_DRAW);
    const float time = float(GetFrameTime().time());

    // These mirror the GL state. Null and -1 match nothing, so the first batch sets everything;
    // the transparent flag starts false to agree with the blending and depth mask set above.
    GLProgram* program = nullptr;
    const Material* bound = nullptr;
    bool transparentState = false;
    int cull = -1;
    glDepthMask(GL_TRUE);
    for (const DrawBatch& batch : m_list.Batches()) {
        const Material& m = *batch.material;
        if (GLProgram& wanted = MeshProgram(m); &wanted != program) {
            program = &wanted;
            program->Use();
            // Uniform values belong to a program, so each switch sends the camera and light again;
            // the program may last have been used for another camera.
            SetCameraUniforms(*program, camera);
            bound = nullptr; // the material's uniforms are the program's own
        }
        if (&m != bound) {
            bound = &m;
            glUniform4f(program->Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform1f(program->Uniform("uVertexColor"), m.vertexColor ? 1.0f : 0.0f);
            glUniform1f(program->Uniform("uLit"), m.lit ? 1.0f : 0.0f);
            if (m.texture) {
                // Only the fraction matters for a repeating texture, and small numbers keep their
                // precision as the time grows: a scroll of 0.25 after 10 seconds is 2.5, sent as
                // 0.5. A negative scroll also lands between 0 and 1.
                const glm::vec2 offset = glm::fract(m.uvScroll * time);
                glUniform2f(program->Uniform("uUvOffset"), offset.x, offset.y);
                glUniform2f(program->Uniform("uUvScale"), m.uvScale.x, m.uvScale.y);
                Bind(*m.texture);
            }
            // Culling is GL state, not the program's, so it is tracked apart and survives a
            // program switch.
            if (const int wantCull = m.doubleSided ? 0 : 1; wantCull != cull) {
                cull = wantCull;
                if (cull)
                    glEnable(GL_CULL_FACE);
                else
                    glDisable(GL_CULL_FACE);
            }
        }
        // Transparent batches come last in the list; from the first one on, depth is read but not written.
        const bool transparent = batch.transparent;
        if (transparent != transparentState) {
            transparentState = transparent;
            glDepthMask(transparent ? GL_FALSE : GL_TRUE);
            if (transparent)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        GpuMesh* gpu = Upload(*batch.mesh);
        // Upload may have left the mesh's own vertex buffer bound, and an attribute pointer takes
        // whichever buffer is bound when it is set.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
        // ES 3.0 draws have no first-instance argument, so the pointers themselves move to the
        // batch's first instance. They are stored in the mesh's vertex array and must be set for
        // every batch, as the same mesh may have been drawn from another offset. Column 2 of the
        // matrix, for example, starts 32 bytes after the base.
        const size_t base = size_t(batch.firstInstance) * sizeof(DrawInstance);
        for (GLuint col = 0; col < 4; ++col)
            glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                  reinterpret_cast<void*>(base + col * sizeof(glm::vec4)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                              reinterpret_cast<void*>(base + offsetof(DrawInstance, tint)));
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, gpu->indexType, nullptr,
                                GLsizei(batch.instanceCount));
        ++m_frame.meshDrawCalls;
        ++m_frame.drawCalls;
    }
    // Unbound so that a later index buffer binding cannot change the last mesh's vertex array. The
    // depth mask has to be on again, or the next depth clear would do nothing.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glViewport(0, 0, m_size.x, m_size.y);
}

void GLRenderer::SetCameraUniforms(GLProgram& program, const Camera& camera) {
    glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    const Light* light = Light::Main();
    // The direction is the way the light travels, here downwards; the shader negates it to compare
    // it with a normal. Without a light in the scene this fixed sun and the colours below keep the
    // meshes visible.
    glm::vec3 dir = light ? light->Direction() : glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f));
    Color lightColor = light ? light->color * Color{light->intensity, light->intensity, light->intensity, 1}
                             : Color{0.9f, 0.9f, 0.85f, 1};
    Color ambient = light ? light->ambient : Color{0.45f, 0.48f, 0.55f, 1};
    // In the shader a face with a dot product of 0.2 gets 0.2 + 0.25 * (1 - 0.6) = 0.3 of this
    // colour, one turned fully away 0.25, and one at 1/3 or more just its dot product. The ambient
    // is added to that.
    glUniform3f(program.Uniform("uLightDir"), dir.x, dir.y, dir.z);
    glUniform3f(program.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    // The untextured variants have no such uniform; GL ignores a value sent to location -1.
    glUniform1i(program.Uniform("uTexture"), 0);
}

// Draws the batch's commands in their order, with no depth test, so later quads cover earlier
// ones. It sets the viewport and blending itself, whatever a camera left behind.
void GLRenderer::RenderBatch(Batch2D& batch) {
    if (!m_uiProgram.Handle()) return;
    const auto& commands = batch.Commands();
    m_frame.uiQuads += int(batch.QuadCount());
    m_frame.triangles += batch.QuadCount() * 2;
    if (commands.empty()) return;
    glViewport(0, 0, m_size.x, m_size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The layout is recorded once and the buffers refilled at each call. A lost context sets the
    // name to 0, which brings us back here.
    if (!m_uiVao) {
        glGenVertexArrays(1, &m_uiVao);
        glGenBuffers(1, &m_uiVbo);
        glGenBuffers(1, &m_uiIbo);
        glBindVertexArray(m_uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, pos)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, glyph)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIbo);
    }
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex2D)), vertices.data(),
                 GL_STREAM_DRAW);
    // Lands in the index buffer that the bound vertex array holds, so the array must be bound
    // first.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);

    m_uiProgram.Use();
    glUniform2f(m_uiProgram.Uniform("uScreen"), float(m_size.x), float(m_size.y));
    glUniform1i(m_uiProgram.Uniform("uTexture"), 0);
    glUniform1i(m_uiProgram.Uniform("uGlyphs"), 1);
    // Start at null at each call, because Bind may have put other textures on these units since
    // the last batch.
    const Texture* bound = nullptr;
    const Texture* boundGlyphs = nullptr;
    for (const Batch2DCommand& cmd : commands) {
        // A call without text keeps the page bound before; none of its quads samples it.
        const Texture* glyphs =
            cmd.glyphs ? cmd.glyphs : (boundGlyphs ? boundGlyphs : Texture::White().get());
        // Before any page has been bound, the white texture stands in: the shader samples both
        // units for every quad, so the glyph unit needs a complete texture even when there is no
        // text.
        if (glyphs != boundGlyphs) {
            boundGlyphs = glyphs;
            Bind(*glyphs, 1);
        }
        if (cmd.texture != bound) {
            bound = cmd.texture;
            Bind(*cmd.texture, 0);
        }
        if (cmd.clip) {
            glEnable(GL_SCISSOR_TEST);
            const RectF& c = *cmd.clip;
            // The clip's lower edge, counted from the top, becomes GL's origin: a bottom of 300 on
            // a screen 720 high gives 420. Negative sizes are raised to 0, which hides everything;
            // GL would refuse them and keep the previous rectangle.
            glScissor(GLint(c.x), GLint(m_size.y - c.Bottom()), GLsizei(std::max(c.w, 0.0f)),
                      GLsizei(std::max(c.h, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an index buffer bound the pointer is an offset in bytes: first index 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(cmd.firstIndex) * sizeof(uint32_t)));
        ++m_frame.uiDrawCalls;
        ++m_frame.drawCalls;
    }
    // Left on, the last clip would also limit what is cleared or copied later.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Closes the frame: resolves the samples onto the surface, now and then frees old objects,
// publishes the statistics, and then waits for the frame before this one.
void GLRenderer::EndFrame() {
    Resolve();
    if (m_frameIndex % 120 == 0) FreeUnused();
    m_last = m_frame;
    // One frame in flight: while the GPU draws this frame the game prepares the next, then waits for it.
    if (m_lastFrameFence) {
        // This is the fence of the previous frame, since the new one is made only after the wait.
        // Any answer but a timeout ends the loop, an error included, and the fence is deleted in
        // each case.
        auto fence = static_cast<GLsync>(m_lastFrameFence);
        // In steps of 0.1 s, two seconds at most: a hung driver must not hang the game as well.
        for (int i = 0;
             i < 20 && glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 100'000'000) == GL_TIMEOUT_EXPIRED;
             ++i) {
        }
        glDeleteSync(fence);
    }
    m_lastFrameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the commands and the fence off now, so the GPU works while the game prepares the next
    // frame.
    glFlush();
}

// Blocks until the GPU has carried out everything sent so far, unlike the wait in EndFrame, which
// concerns the previous frame only.
void GLRenderer::WaitForGpu() {
    glFinish();
}

// Reads the framebuffer that is bound. With a multisampled target that means after EndFrame, when
// the surface is bound again: GL does not read pixels straight from a multisampled framebuffer.
bool GLRenderer::ReadPixels(Image& out) {
    out.width = m_size.x;
    out.height = m_size.y;
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL rows run from the bottom; pictures from the top.
    const size_t row = size_t(out.width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle. With a height of 5, rows 0 and 4 and rows 1
    // and 3 change places, and row 2 stays.
    for (int y = 0; y < out.height / 2; ++y) {
        uint8_t* a = out.rgba.data() + size_t(y) * row;
        uint8_t* b = out.rgba.data() + size_t(out.height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    // GL holds an error until it is asked for, so one raised by an earlier call also gives false
    // here.
    return glGetError() == GL_NO_ERROR;
}

} // namespace engine
