/*
 * Draws a sprite or a solid colour into the object's rectangle and tests points against the part
 * that is filled. Load and the setters only store state; a sprite named in a template stays a key
 * until Resolve passes it to the shared resolver, at the first visible draw, GetSprite or
 * SetNativeSize. Draw then fits the rectangle to the sprite's aspect if asked, pushes a y-flipping
 * transform and picks the quad, nine-slice or filled path. Layout is worked out with y up, and
 * points are flipped only as they are handed to the batch.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Batch2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIJson.h"

namespace engine::ui {

namespace {

std::shared_ptr<const Sprite> AtlasSprite(std::string_view atlas, std::string_view name) {
    std::shared_ptr<SpriteAtlas> page = SpriteAtlas::Get(atlas);
    if (!page) return nullptr;
    const Sprite* sprite = page->GetSprite(name);
    if (sprite == nullptr) return nullptr;
    // Shares ownership with the atlas, so the sprite lives as long as an image shows it.
    return std::shared_ptr<const Sprite>(page, sprite);
}

// Built on first call, so it is ready even if another file's static initialisation asks for it.
Image::SpriteResolver& Resolver() {
    static Image::SpriteResolver resolver = AtlasSprite;
    return resolver;
}

/// Local (y up) to the batch's rectangle convention (y down): the rectangle's top edge becomes its y.
RectF Flipped(const UIRect& r) {
    // A rectangle from y 10 to 30 becomes y = -30 with height 20, covering -30 to -10.
    return {r.xMin, -r.yMax(), r.width, r.height};
}

// glm takes columns, so the second one negates y. Multiplied on the right of toScreen, it acts
// first and undoes the negation made by Flipped.
const glm::mat3 kFlipY(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, 0, 1));

} // namespace

void Image::SetSpriteResolver(SpriteResolver resolver) {
    // An empty function brings the atlas lookup back, so the resolver can be called without a
    // check.
    Resolver() = resolver ? std::move(resolver) : AtlasSprite;
}
const Image::SpriteResolver& Image::GetSpriteResolver() {
    return Resolver();
}

bool Image::Load(const nlohmann::json& data) {
    Graphic::Load(data);
    if (json::Read(data, "sprite", m_spriteKey, "Image")) {
        m_sprite.reset();
        // An empty key counts as looked up, otherwise Resolve would warn about its missing slash.
        m_resolved = m_spriteKey.empty();
    }
    json::ReadEnum(data, "imageType", m_type, "Image",
                   {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"filled", Type::Filled}});
    json::ReadEnum(data, "fillMethod", m_fillMethod, "Image",
                   {{"horizontal", FillMethod::Horizontal},
                    {"vertical", FillMethod::Vertical},
                    {"radial", FillMethod::Radial360}});
    json::Read(data, "fillOrigin", m_fillOrigin, "Image");
    float amount = m_fillAmount;
    if (json::Read(data, "fillAmount", amount, "Image")) SetFillAmount(amount);
    json::Read(data, "borderScale", m_borderScale, "Image");
    json::Read(data, "preserveAspect", m_preserveAspect, "Image");
    return true;
}

const std::shared_ptr<const Sprite>& Image::GetSprite() {
    Resolve();
    return m_sprite;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_spriteKey = m_sprite ? m_sprite->name : std::string();
    // Keeps Resolve from looking the name up and replacing the sprite just given.
    m_resolved = true;
}

bool Image::SetSprite(std::string_view atlas, std::string_view name) {
    m_spriteKey = std::string(atlas) + "/" + std::string(name);
    m_sprite = Resolver()(atlas, name);
    m_resolved = true;
    return m_sprite != nullptr;
}

void Image::Resolve() {
    if (m_resolved) return;
    // Set before the lookup, so a bad key or missing sprite costs one attempt and not one per
    // frame.
    m_resolved = true;
    // Splits at the first slash: "UI/icons/star" asks atlas "UI" for "icons/star".
    size_t slash = m_spriteKey.find('/');
    if (slash == std::string::npos) {
        json::Warn("Image", "sprite", "\"" + m_spriteKey + "\" is not \"Atlas/name\"");
        return;
    }
    m_sprite = Resolver()(std::string_view(m_spriteKey).substr(0, slash),
                          std::string_view(m_spriteKey).substr(slash + 1));
}

void Image::SetNativeSize() {
    Resolve();
    if (!m_sprite) return;
    if (RectTransform* rt = Rect()) rt->SetSize(m_sprite->size);
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

bool Image::HitTestLocal(glm::vec2 local) const {
    RectTransform* rt = Rect();
    if (rt == nullptr) return false;
    UIRect r = rt->Rect();
    if (!r.Contains(local)) return false;
    if (m_type != Type::Filled) return true;
    if (m_fillAmount <= 0.0f) return false;
    // The lower bound on the size avoids a division by zero in a flat rectangle.
    glm::vec2 f = (local - r.Min()) / glm::max(r.Size(), glm::vec2(1e-6f)); // 0..1 inside the rectangle
    switch (m_fillMethod) {
    case FillMethod::Horizontal:
        return m_fillOrigin == 0 ? f.x <= m_fillAmount : f.x >= 1.0f - m_fillAmount;
    case FillMethod::Vertical:
        return m_fillOrigin == 0 ? f.y <= m_fillAmount : f.y >= 1.0f - m_fillAmount;
    case FillMethod::Radial360: {
        // Clockwise from straight up, like a clock's hand.
        float angle = std::atan2(f.x - 0.5f, f.y - 0.5f);
        // atan2 gives negative angles for the left half. A point straight left of the centre comes
        // out as -π/2 and becomes 3π/2, so it is hit only once the fill reaches 0.75.
        if (angle < 0.0f) angle += 2.0f * 3.14159265f;
        return angle <= m_fillAmount * 2.0f * 3.14159265f;
    }
    }
    return true;
}

void Image::Draw(Batch2D& batch, const UIDrawState& state) {
    RectTransform* rt = Rect();
    if (rt == nullptr) return;
    Color color = DrawColor(state);
    // Leaves before Resolve, so a fully transparent image does not trigger its sprite lookup.
    if (color.a <= 0.0f) return;
    Resolve();
    UIRect r = rt->Rect();
    if (m_preserveAspect && m_sprite && m_sprite->size.x > 0 && m_sprite->size.y > 0 && r.height > 0) {
        float aspect = m_sprite->size.x / m_sprite->size.y;
        glm::vec2 c = r.Center();
        // Shrinks the side that is too long and keeps the centre: a square sprite in a 200 x 100
        // rectangle is drawn 100 x 100, with 50 left free on either side.
        if (r.width / r.height > aspect)
            r.width = r.height * aspect;
        else
            r.height = r.width / aspect;
        r.xMin = c.x - r.width * 0.5f;
        r.yMin = c.y - r.height * 0.5f;
    }
    // Each path below must reach the PopTransform at the end; DrawFilled returns early, but only
    // to this method.
    batch.PushTransform(state.toScreen * kFlipY);
    const Texture* texture = m_sprite ? m_sprite->texture.get() : nullptr;
    RectF uv = m_sprite ? m_sprite->uv : RectF::Unit();
    switch (m_type) {
    case Type::Simple:
        batch.DrawQuad(texture, Flipped(r), uv, color);
        break;
    case Type::Sliced:
        if (m_sprite && m_sprite->border.Any())
            batch.DrawSlicedSprite(*m_sprite, Flipped(r), color, m_borderScale);
        else
            batch.DrawQuad(texture, Flipped(r), uv, color);
        break;
    case Type::Filled:
        DrawFilled(batch, r, color);
        break;
    }
    batch.PopTransform();
}

void Image::DrawFilled(Batch2D& batch, const UIRect& r, Color color) {
    if (m_fillAmount <= 0.0f) return;
    const Texture* texture = m_sprite ? m_sprite->texture.get() : nullptr;
    const RectF uv = m_sprite ? m_sprite->uv : RectF::Unit();
    const float a = m_fillAmount;
    if (m_fillMethod == FillMethod::Horizontal) {
        UIRect part = r;
        RectF partUv = uv;
        // Rectangle and texture are cut by the same fraction, so the picture is uncovered rather
        // than squeezed. At 0.25 from the right, a 200 wide image draws its last 50 units with the
        // last quarter of the texture.
        part.width = r.width * a;
        partUv.w = uv.w * a;
        if (m_fillOrigin != 0) {
            part.xMin = r.xMax() - part.width;
            partUv.x = uv.x + uv.w * (1.0f - a);
        }
        batch.DrawQuad(texture, Flipped(part), partUv, color);
        return;
    }
    if (m_fillMethod == FillMethod::Vertical) {
        UIRect part = r;
        RectF partUv = uv;
        part.height = r.height * a;
        partUv.h = uv.h * a;
        if (m_fillOrigin == 0) {
            partUv.y = uv.y + uv.h * (1.0f - a); // texture rows run from the top
        } else {
            part.yMin = r.yMax() - part.height;
        }
        batch.DrawQuad(texture, Flipped(part), partUv, color);
        return;
    }
    // Radial: a fan of thin slices from the centre, clockwise from straight up. Each slice is a quad with two
    // equal corners, its texture taken from the slice's own box of the sprite.
    const glm::vec2 c = r.Center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // Follows a ray from the centre to the border, with angle 0 up and growing clockwise. The
    // nearer of the side and the top or bottom edge ends it: with half sizes 50 and 25 at 45
    // degrees, tx is about 70.7 and ty 35.4, giving an offset of (25, 25). The 1e30 takes an edge
    // parallel to the ray out of the choice.
    auto edgePoint = [&](float angle) {
        glm::vec2 d{std::sin(angle), std::cos(angle)};
        float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto uvOf = [&](glm::vec2 p) {
        glm::vec2 f = (p - r.Min()) / glm::max(r.Size(), glm::vec2(1e-6f));
        return glm::vec2(uv.x + f.x * uv.w, uv.y + (1.0f - f.y) * uv.h);
    };
    const float total = a * 2.0f * 3.14159265f;
    // Each slice spans at most π/32: a full turn takes 64, a quarter 16, and a tiny fill still
    // gets one.
    const int slices = std::max(1, static_cast<int>(std::ceil(total / (3.14159265f / 32.0f))));
    glm::vec2 prev = edgePoint(0.0f);
    for (int i = 1; i <= slices; ++i) {
        glm::vec2 next = edgePoint(total * static_cast<float>(i) / static_cast<float>(slices));
        glm::vec2 lo = glm::min(c, glm::min(prev, next)), hi = glm::max(c, glm::max(prev, next));
        glm::vec2 uvA = uvOf({lo.x, hi.y}), uvB = uvOf({hi.x, lo.y});
        RectF sliceUv = RectF::FromMinMax(glm::min(uvA, uvB), glm::max(uvA, uvB));
        // Corners in the batch's order (top-left, top-right, bottom-right, bottom-left), y flipped.
        std::array<glm::vec2, 4> q = {glm::vec2(c.x, -c.y), glm::vec2(prev.x, -prev.y),
                                      glm::vec2(next.x, -next.y), glm::vec2(next.x, -next.y)};
        batch.DrawQuad(texture, q, sliceUv, color);
        // The next slice starts on this exact point, so neighbours share an edge.
        prev = next;
    }
}

} // namespace engine::ui
