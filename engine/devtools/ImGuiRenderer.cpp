/*
 * Turns the draw lists ImGui has built for a frame into OpenGL ES draw calls on top of what the
 * current framebuffer already holds. Init has to succeed first: it makes the program, buffers and
 * font texture whose names Render uses. Render uploads vertices and indices anew for each draw
 * list and issues one indexed draw per visible command, between a block that reads GL state and a
 * block that puts back what was read. Shutdown zeroes the names, after which Render returns
 * without drawing.
 */
#include "engine/devtools/ImGuiRenderer.h"

#include <cstddef>
#include <string>

#include <GLES3/gl3.h>
#include <imgui.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Init wires pos, uv and col of ImDrawVert to the locations 0, 1 and 2 by number, without asking
// the program, so both places have to change together. The #version line must open the source,
// hence no line break before it.
constexpr const char* kVertex = R"(#version 300 es
uniform mat4 uProjection;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
})";

// One shader serves text and plain shapes alike: the font atlas is white with the coverage in
// alpha, and ImGui points untextured shapes at a white texel.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUV); })";

// Returns 0 after logging the driver's message. GL never gives a real shader that name, so Init
// can test for it.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        LogError(std::string("Developer tools: overlay shader did not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ImGuiRenderer::~ImGuiRenderer() {
    Shutdown();
}

// An ImGui context must exist too, because the font atlas is read from ImGui's IO and the texture
// id is stored there.
bool ImGuiRenderer::Init() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (vs == 0 || fs == 0) return false;
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    // The shaders are still attached, so GL only marks them here and frees them when Shutdown
    // deletes the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        LogError("Developer tools: overlay shader did not link");
        // Brings m_program back to 0, so a later Render returns at once instead of using a program
        // that did not link.
        Shutdown();
        return false;
    }
    m_locTexture = glGetUniformLocation(m_program, "uTexture");
    m_locProjection = glGetUniformLocation(m_program, "uProjection");

    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ebo);
    // The array buffer binding is not part of a vertex array and is saved on its own. The index
    // buffer binding is part of it, so it comes back with the old vertex array.
    GLint oldVao = 0, oldBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &oldVao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &oldBuffer);
    glBindVertexArray(m_vao);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this must come
    // before the pointers are set. Render can then refill m_vbo without setting them again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ebo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1, so a byte of 128 reaches the shader as
    // about 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(static_cast<GLuint>(oldVao));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(oldBuffer));

    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    GLint oldTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldTexture);
    glGenTextures(1, &m_font);
    glBindTexture(GL_TEXTURE_2D, m_font);
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
    // line the texture would be incomplete and the text would not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(oldTexture));
    ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(m_font)));
    return true;
}

// May be called again, as the destructor does after an explicit call: zeroed names are skipped.
// While names are left, their GL context must be current.
void ImGuiRenderer::Shutdown() {
    if (m_font) glDeleteTextures(1, &m_font);
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ebo) glDeleteBuffers(1, &m_ebo);
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
    if (m_program) glDeleteProgram(m_program);
    m_font = m_vbo = m_ebo = m_vao = m_program = 0;
}

void ImGuiRenderer::Render(const ImDrawData* data) {
    if (data == nullptr || m_program == 0) return;
    // DisplaySize times the scale gives pixels: 540 x 960 at scale 2 is 1080 x 1920. Returning on
    // an empty size also keeps the projection below from dividing by zero.
    const int fbW = static_cast<int>(data->DisplaySize.x * data->FramebufferScale.x);
    const int fbH = static_cast<int>(data->DisplaySize.y * data->FramebufferScale.y);
    if (fbW <= 0 || fbH <= 0) return;

    // What the game's renderer had set, to be put back afterwards.
    GLint program, vao, texture, active, viewport[4], scissor[4], blendSrcRgb, blendDstRgb, blendSrcA,
        blendDstA;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // A texture binding belongs to the active unit, so unit 0, the one drawn with, is selected
    // before its binding is read.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcA);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstA);
    const GLboolean blend = glIsEnabled(GL_BLEND), cull = glIsEnabled(GL_CULL_FACE),
                    depth = glIsEnabled(GL_DEPTH_TEST), scissorOn = glIsEnabled(GL_SCISSOR_TEST);

    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbW, fbH);
    const float l = data->DisplayPos.x, r = data->DisplayPos.x + data->DisplaySize.x;
    const float t = data->DisplayPos.y, b = data->DisplayPos.y + data->DisplaySize.y;
    // Column by column, as GL expects, with y pointing down. For a 540 x 960 display at the
    // origin, (0, 0) maps to (-1, 1), the top left, and (540, 960) to (1, -1).
    const float projection[16] = {
        2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
        (t + b) / (b - t), 0, 1};
    glUseProgram(m_program);
    glUniform1i(m_locTexture, 0);
    glUniformMatrix4fv(m_locProjection, 1, GL_FALSE, projection);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ebo);

    const ImVec2 clipOff = data->DisplayPos, clipScale = data->FramebufferScale;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // This replaces the previous list's data, so a list's commands have to be drawn before the
        // next list is uploaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx), list->IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) {
                // ImDrawCallback_ResetRenderState is a marker value and not a function, so calling
                // it would crash.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const float x0 = (cmd.ClipRect.x - clipOff.x) * clipScale.x,
                        y0 = (cmd.ClipRect.y - clipOff.y) * clipScale.y;
            const float x1 = (cmd.ClipRect.z - clipOff.x) * clipScale.x,
                        y1 = (cmd.ClipRect.w - clipOff.y) * clipScale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            // GL counts the scissor box from the bottom edge, ImGui from the top. With fbH 960, a
            // clip from y 100 to 300 starts at 960 - 300 = 660 and is 200 high.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(fbH) - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
            // The last argument is a byte offset into the bound index buffer: IdxOffset 6 with
            // two-byte indices becomes 12.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
        }
    }

    glUseProgram(static_cast<GLuint>(program));
    glBindVertexArray(static_cast<GLuint>(vao));
    // Done while unit 0 is still active, since that is the unit whose binding was saved; the
    // caller's unit is selected only afterwards.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(active));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                        static_cast<GLenum>(blendSrcA), static_cast<GLenum>(blendDstA));
    if (blend)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    if (cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (scissorOn)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
