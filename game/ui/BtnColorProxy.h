// The look of a button that the player can or cannot use right now.
#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
} // namespace engine::ui

/// Sits on a button and paints it: in its own colour while the player can act on it, in grey while the
/// action would be refused (too few diamonds). The button stays tappable either way, so a tap on a grey
/// button can still say why nothing happens.
///
/// Template keys: "gray" (the colour while greyed, "#rrggbb[aa]"; a dull grey by default).
class BtnColorProxy : public engine::Component {
  public:
    BtnColorProxy() = default;
    BtnColorProxy(const BtnColorProxy&) = default;
    bool Load(const nlohmann::json& data) override;

    /// Normal colour when `normal`, grey otherwise.
    void SetColor(bool normal);
    bool IsNormal() const { return m_normal; }

  private:
    engine::ui::Image* Target();

    engine::Color m_gray{0.62f, 0.62f, 0.64f, 1.0f};
    engine::Color m_own{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_hasOwn = false;
    bool m_normal = true;
};
