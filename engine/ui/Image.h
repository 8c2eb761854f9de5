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
/// Template keys: "sprite" ("Atlas/name", e.g. "UI/btn_green"), "imageType" ("simple", "sliced", "filled"),
/// "fillMethod" ("horizontal", "vertical", "radial"), "fillOrigin" (0 = left/bottom, 1 = right/top),
/// "fillAmount", "borderScale" (how big a sliced image's borders are drawn, default 1), "preserveAspect",
/// plus the Graphic keys. Sprites are looked up when first drawn (or sized), not when the template is read.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// Finds a sprite by atlas and name. The default reads the atlases under assets/Atlas/; tests put their
    /// own in. A sprite that is not found leaves the image drawing as a solid colour.
    using SpriteResolver =
        std::function<std::shared_ptr<const Sprite>(std::string_view atlas, std::string_view name)>;
    static void SetSpriteResolver(SpriteResolver resolver);
    static const SpriteResolver& GetSpriteResolver();

    Image() = default;
    Image(const Image&) = default;
    bool Load(const nlohmann::json& data) override;

    /// The sprite shown (looked up now if it was named but not yet looked up); null for none.
    const std::shared_ptr<const Sprite>& GetSprite();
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
    void Resolve();
    void DrawFilled(Batch2D& batch, const UIRect& r, Color color);

    std::shared_ptr<const Sprite> m_sprite;
    std::string m_spriteKey;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    float m_borderScale = 1.0f;
    bool m_resolved = true; ///< the sprite key has been looked up
    bool m_preserveAspect = false;
};

} // namespace engine::ui
