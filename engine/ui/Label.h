// A text on a canvas: plain or rich, aligned, wrapped and shrunk to fit, drawn by the text renderer.
#pragma once

#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A label shows a text inside its rectangle: a coin count, a window title, a button caption. The game's
/// localisation sets the text; the label only draws it. Rich text reads <color=#ff0>, <size=30> and <b>
/// tags. With autoSize the font shrinks (down to minSize) until the text fits the rectangle. Sizes are in
/// canvas units; the text is rasterised at the screen's size so that it stays sharp on every phone.
///
/// Template keys: "text", "fontSize", "align" ("left", "center", "right"), "valign" ("top", "middle",
/// "bottom"), "wrap", "rich", "autoSize", "minSize", "bold", "lineSpacing", plus the Graphic keys. Labels
/// are not hit by the pointer unless "raycastTarget" is set true.
class Label : public Graphic {
  public:
    Label();
    Label(const Label&) = default;
    bool Load(const nlohmann::json& data) override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    float FontSize() const { return m_style.size; }
    void SetFontSize(float size) { m_style.size = size; }
    TextAlign Align() const { return m_style.align; }
    void SetAlign(TextAlign a) { m_style.align = a; }
    TextVAlign VAlign() const { return m_style.valign; }
    void SetVAlign(TextVAlign a) { m_style.valign = a; }
    bool Wrap() const { return m_style.wrap; }
    void SetWrap(bool v) { m_style.wrap = v; }
    bool Rich() const { return m_style.rich; }
    void SetRich(bool v) { m_style.rich = v; }
    bool AutoSize() const { return m_style.autoSize; }
    void SetAutoSize(bool v) { m_style.autoSize = v; }
    void SetMinSize(float v) { m_style.minSize = v; }
    void SetBold(bool bold) { m_style.weight = bold ? FontWeight::Bold : FontWeight::Regular; }
    /// The style in canvas units (colour comes from the Graphic).
    const TextStyle& Style() const { return m_style; }

    /// A drop shadow drawn under the text: every glyph in this colour (it multiplies the glyph's own, so a dark
    /// shadow stays dark under coloured rich text), moved by the offset in canvas units (y up). None while its
    /// alpha is 0. Keeps a number readable over a busy, bright scene.
    void SetShadow(Color color, glm::vec2 offset) {
        m_shadow = color;
        m_shadowOffset = offset;
    }
    Color Shadow() const { return m_shadow; }

    /// The size the text takes in canvas units (wrapped at the rectangle's width when wrapping).
    glm::vec2 PreferredSize();

    void Draw(Batch2D& batch, const UIDrawState& state) override;

  private:
    std::string m_text;
    TextStyle m_style;
    Color m_shadow{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 m_shadowOffset{2.0f, -2.0f};
};

} // namespace engine::ui
