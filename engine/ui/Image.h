// A picture on a canvas: a sprite from an atlas (or a plain colour), simple, nine-sliced or filled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// An image shows a sprite stretched over its rectangle: an icon, a button background, a panel. With no
/// sprite it is a solid rectangle of its colour (dimming masks, bars).
///
/// `Sliced` draws the sprite's nine-slice borders unstretched (panels of any size from one small sprite);
/// `Filled` shows only a part of it, `fillAmount` (0..1), for progress bars and timers: horizontally from
/// the left (or right), vertically from the bottom (or top), or radially clockwise from the top like a clock.
/// A filled image is hit only where it is filled.
///
/// Template keys: "sprite" ("Atlas/name", e.g. "UI/btn_green"), "type" ("simple", "sliced", "filled"),
/// "fillMethod" ("horizontal", "vertical", "radial"), "fillOrigin" (0 = left/bottom, 1 = right/top),
/// "fillAmount", "pixelsPerUnit" (border scale of sliced images, default 1), "preserveAspect", plus the
/// Graphic keys.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// Finds a sprite by atlas and name; set by the renderer's atlas loader at start. Without one (headless)
    /// images keep their sprite names and draw as solid colour.
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view atlas, std::string_view name)>;
    static void SetSpriteResolver(SpriteResolver resolver);
    static const SpriteResolver& GetSpriteResolver();

    Image() = default;
    Image(const Image&) = default;
    bool Load(const nlohmann::json& data) override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// Looks the sprite up through the resolver; false (and no sprite) when it is not found.
    bool SetSprite(std::string_view atlas, std::string_view name);
    /// "Atlas/name" of the sprite last asked for (empty for none).
    const std::string& SpriteKey() const { return m_spriteKey; }
    /// Resizes the rectangle to the sprite's own size in pixels.
    void SetNativeSize();

    Type GetType() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { m_preserveAspect = v; }

    bool HitTestLocal(glm::vec2 local) const override;
    void Draw(Batch2D& batch, const UIDrawState& state) override;

private:
    void DrawFilled(Batch2D& batch, const UIRect& r, Color color, const glm::mat3& toScreen);

    std::shared_ptr<const Sprite> m_sprite;
    std::string m_spriteKey;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    float m_pixelsPerUnit = 1.0f;
    bool m_preserveAspect = false;
};

} // namespace engine::ui
