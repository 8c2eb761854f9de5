// Icons that fly from a point of the harbour to a counter of the interface.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/frame/Singleton.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

/// Collected coins and diamonds of the harbour modules fly as icons to the counters. The game camera and
/// the interface meet here: a world point becomes a screen point, and a screen point a point of the
/// interface.
class ShowFlyEffectMgr : public Singleton<ShowFlyEffectMgr> {
public:
    /// Radii and speeds of the flights are given in the interface's world units, of which the 750-unit
    /// screen width spans about 5.6 (the interface camera's view): this many canvas units make one.
    static constexpr float kCanvasUnitsPerUIUnit = 133.0f;

    /// How a world point reaches the screen (the camera manager sets it); none behind the camera.
    using WorldToScreenFn = std::function<std::optional<glm::vec2>(const engine::Vec3&)>;
    void SetWorldToScreen(WorldToScreenFn fn) { m_worldToScreen = std::move(fn); }

    /// `count` icons from `WorldPos` to `UIObj`; `action` runs once, when the first icon has arrived and
    /// waited `StayTime`. Nothing (and no action) for a count of 0 or less.
    void ShowFlyEffect_world2UI(const engine::Vec3& WorldPos, const std::string& IiconName, engine::GameObject* UIObj,
                                int count, std::function<void()> action, float size, float Endsize, float StayTime);

    /// The screen point of a world point (the centre of the screen without a camera).
    glm::vec2 world2Scene(const engine::Vec3& pos) const;
    static glm::vec2 world2Scene(const engine::Camera& camera, const engine::Vec3& pos);
    /// A screen point as a local point of the rectangle `at`, z 0.
    static engine::Vec3 Scene2UI(engine::ui::RectTransform* at, glm::vec2 scenepos);

private:
    WorldToScreenFn m_worldToScreen;
};
