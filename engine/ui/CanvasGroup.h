// Group alpha: fades a whole piece of interface and decides whether it takes the pointer.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
} // namespace engine

namespace engine::ui {

/// A canvas group acts on its object and everything below it: `alpha` multiplies the alpha of every
/// graphic (a window fading in), `interactable` false makes every button below it ignore clicks, and
/// `blocksRaycasts` false lets the pointer pass through the group to whatever lies behind it (a toast that
/// must not catch taps). Groups nest: their alphas multiply and either flag switched off anywhere above wins,
/// unless a group sets `ignoreParentGroups`, which starts afresh from it.
///
/// Template keys: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
class CanvasGroup : public Component {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;
    bool Load(const nlohmann::json& data) override;

    float Alpha() const { return m_alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    /// The product of the alphas of the enabled groups on `object` and above it.
    static float GroupAlpha(const GameObject& object);
    /// Whether the pointer may hit graphics on `object` (no group above blocks it).
    static bool AllowsRaycasts(const GameObject& object);
    /// Whether buttons on `object` may be clicked (no group above says otherwise).
    static bool AllowsInteraction(const GameObject& object);

  private:
    /// The flag is true in every enabled group from `object` up to the first that ignores its parents.
    static bool AllGroupsAllow(const GameObject& object, bool CanvasGroup::*flag);

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine::ui
