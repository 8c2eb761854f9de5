// A canvas: the root of a piece of interface, how it maps onto the screen and in which order it draws.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/mat3x3.hpp>

#include "engine/input/InputTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class Batch2D;
class GameObject;
} // namespace engine

namespace engine::ui {

class Graphic;
class RectTransform;

/// A canvas is the top of a piece of interface: the HUD, a layer of windows, the label over a floor. Its
/// object's RectTransform covers the canvas, and everything below it is laid out inside that rectangle and
/// drawn in hierarchy order (parents first, then children in order).
///
/// A screen-space canvas covers the whole screen. Its width is the reference width (750 units) and its
/// height follows the screen's shape, so layouts authored for a 750-wide phone scale to every screen.
/// A world-space canvas is a small piece of interface placed over a point of the 3D scene (a floor's
/// buttons, a pop-up over a boat): its pivot sits at the screen position of that point, at the same scale as
/// the screen canvases; it is hidden while the point is behind the camera. The point is the object it follows
/// when one is set, else the world point given to it, else its own object's position: layout sizes a world
/// canvas but never moves it, so one hung in the scene by its transform stays where it was put.
///
/// Canvases draw in the order of `sortOrder` (higher on top), canvases of equal order in hierarchy order. A
/// canvas below another canvas is part of its parent's drawing unless it sets `overrideSorting`, which makes
/// it draw (and be hit) with its own sortOrder.
///
/// Template keys: "renderMode" ("screen" or "world"), "sortOrder", "overrideSorting", "referenceWidth",
/// "worldPoint" ([x, y, z] in world space), "followPath" (an object path from the scene root whose position
/// the canvas follows), "worldOffset" ([x, y] canvas units added on screen).
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    static constexpr float kReferenceWidth = 750.0f;

    /// How world-space canvases find the screen position of a world point: through the main camera unless
    /// something else is set (null puts the main camera back). Returns none when the point is behind the
    /// camera; the canvas is hidden then.
    using WorldToScreenFn = std::function<std::optional<ScreenPoint>(const Vec3& world)>;
    static void SetWorldToScreen(WorldToScreenFn fn);
    static const WorldToScreenFn& WorldToScreen();

    Canvas() = default;
    Canvas(const Canvas& other);
    bool Load(const nlohmann::json& data) override;

    RenderMode GetRenderMode() const { return m_mode; }
    void SetRenderMode(RenderMode mode) { m_mode = mode; }
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool v) { m_overrideSorting = v; }
    float ReferenceWidth() const { return m_referenceWidth; }
    void SetReferenceWidth(float w);

    /// World-space placement: the position of the object at a path from the scene root (which wins when set
    /// and found; looked up at every layout, so a destroyed target is harmless), else a fixed world point
    /// once one is set, else the canvas object's own position.
    void SetWorldPoint(const Vec3& p) {
        m_worldPoint = p;
        m_hasWorldPoint = true;
    }
    const Vec3& WorldPoint() const { return m_worldPoint; }
    void SetFollowPath(std::string path) { m_followPath = std::move(path); }
    void SetWorldOffset(glm::vec2 offset) { m_worldOffset = offset; }

    /// A canvas at the top of its own drawing: screen or world space at the top of the hierarchy, or one
    /// that overrides sorting.
    bool IsRootCanvas() const;
    /// The canvas whose drawing this one belongs to (itself when it is a root canvas).
    Canvas& RootCanvas();

    /// Screen pixels per canvas unit.
    float ScaleFactor() const { return m_scale; }
    /// The canvas size in canvas units (screen space: 750 by the screen's shape).
    glm::vec2 CanvasSize() const { return m_size; }
    /// False for a world canvas whose point is off the screen side of the camera.
    bool Visible() const { return m_visible; }

    /// Fits the canvas to a screen of this size in pixels and lays out everything below it.
    /// Maps the canvas to the screen for this frame; with `subtree` its elements are laid out again too.
    void Layout(glm::ivec2 screenSize, bool subtree = true);
    /// Maps a point of the canvas object's space (y up, pivot at 0, 0) to screen pixels.
    const glm::mat3& CanvasToScreen() const { return m_canvasToScreen; }
    /// Maps a point of `object`'s local space (it must be on this canvas) to screen pixels.
    glm::mat3 LocalToScreen(const GameObject& object) const;

    /// A world point (of an object on this canvas) to screen pixels.
    ScreenPoint WorldToScreenPoint(const Vec3& world) const;

    /// Draws this canvas and everything below it that belongs to it into the batch, with layer = sortOrder.
    void Draw(Batch2D& batch);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode m_mode = RenderMode::ScreenSpace;
    int m_sortOrder = 0;
    bool m_overrideSorting = false;
    float m_referenceWidth = kReferenceWidth;
    Vec3 m_worldPoint{0.0f};
    bool m_hasWorldPoint = false; ///< a world point was given: the object's own position no longer places it
    std::string m_followPath;
    glm::vec2 m_worldOffset{0.0f};

    float m_scale = 1.0f;
    glm::vec2 m_size{kReferenceWidth, kReferenceWidth};
    glm::mat3 m_canvasToScreen{1.0f};
    Mat4 m_worldToCanvas{1.0f};
    bool m_visible = true;
};

} // namespace engine::ui
