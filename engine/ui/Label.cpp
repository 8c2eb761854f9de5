/*
 * Hands a text and its style to the text renderer, which does the measuring and drawing. The
 * stored style stays in canvas units. Draw scales a copy of it to screen size and cancels that
 * scale in the transform, then draws the shadow, if there is one, before the text.
 */
#include "engine/ui/Label.h"

#include <glm/mat3x3.hpp>

#include "engine/render/Batch2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIJson.h"

namespace engine::ui {

Label::Label() {
    // Overrides the Graphic default; Load can still turn it on, since it runs after construction.
    SetRaycastTarget(false);
    m_style.valign = TextVAlign::Middle;
}

bool Label::Load(const nlohmann::json& data) {
    Graphic::Load(data);
    json::Read(data, "text", m_text, "Label");
    json::Read(data, "fontSize", m_style.size, "Label");
    json::ReadEnum(data, "align", m_style.align, "Label",
                   {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    json::ReadEnum(
        data, "valign", m_style.valign, "Label",
        {{"top", TextVAlign::Top}, {"middle", TextVAlign::Middle}, {"bottom", TextVAlign::Bottom}});
    json::Read(data, "wrap", m_style.wrap, "Label");
    json::Read(data, "rich", m_style.rich, "Label");
    json::Read(data, "autoSize", m_style.autoSize, "Label");
    json::Read(data, "minSize", m_style.minSize, "Label");
    json::Read(data, "lineSpacing", m_style.lineSpacing, "Label");
    bool bold = false;
    // Without the key the weight stays as it was, instead of being reset to regular.
    if (json::Read(data, "bold", bold, "Label")) SetBold(bold);
    json::Read(data, "shadow", m_shadow, "Label");
    json::Read(data, "shadowOffset", m_shadowOffset, "Label");
    return true;
}

glm::vec2 Label::PreferredSize() {
    RectTransform* rt = Rect();
    float width = rt != nullptr && m_style.wrap ? rt->Rect().width : 0.0f;
    return TextRenderer::Get().Measure(m_text, m_style, width);
}

void Label::Draw(Batch2D& batch, const UIDrawState& state) {
    RectTransform* rt = Rect();
    if (rt == nullptr || m_text.empty()) return;
    Color color = DrawColor(state);
    if (color.a <= 0.0f) return;
    // The text is set at screen size (sharp glyphs) under a transform without the canvas scale.
    const float s = state.scale > 0.0f ? state.scale : 1.0f;
    TextStyle style = m_style;
    style.size *= s;
    style.minSize *= s;
    style.color = color;
    UIRect r = rt->Rect();
    // At scale 2, a font of 20 is set at 40 in a box twice as large, and the 1/s here halves it
    // again before toScreen applies the canvas scale. Without it the scale would count twice.
    const glm::mat3 flipUnscale(glm::vec3(1.0f / s, 0, 0), glm::vec3(0, -1.0f / s, 0), glm::vec3(0, 0, 1));
    batch.PushTransform(state.toScreen * flipUnscale);
    RectF box{r.xMin * s, -r.yMax() * s, r.width * s, r.height * s};
    if (m_shadow.a > 0.0f) {
        // The box's y runs down the screen here, the offset's up the canvas.
        const RectF under{box.x + m_shadowOffset.x * s, box.y - m_shadowOffset.y * s, box.w, box.h};
        Color shade = m_shadow;
        // Lets the shadow fade with the text: a shadow alpha of 0.5 under text at 0.5 is drawn at
        // 0.25.
        shade.a *= color.a;
        TextRenderer::Get().Draw(batch, m_text, style, under, shade);
    }
    TextRenderer::Get().Draw(batch, m_text, style, box);
    batch.PopTransform();
}

} // namespace engine::ui
