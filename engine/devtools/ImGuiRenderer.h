// Draws Dear ImGui's frames with OpenGL ES 3.0 (the phone's GL), for the developer tools overlay.
#pragma once

#include <cstdint>

struct ImDrawData;

namespace engine {

/// The overlay's own small GL ES 3 renderer: one shader, one vertex and index buffer, the font texture.
/// It saves the GL state it changes and puts it back, so the game's renderer never notices it.
class ImGuiRenderer {
  public:
    ImGuiRenderer() = default;
    ~ImGuiRenderer();
    ImGuiRenderer(const ImGuiRenderer&) = delete;
    ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

    /// Builds the shader and uploads ImGui's font atlas; a GL ES 3 context must be current.
    bool Init();
    void Shutdown();
    void Render(const ImDrawData* data);

  private:
    uint32_t m_program = 0;
    uint32_t m_vao = 0, m_vbo = 0, m_ebo = 0;
    uint32_t m_font = 0;
    int m_locTexture = -1, m_locProjection = -1;
};

} // namespace engine
