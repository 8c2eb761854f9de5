// The authored settings of a window: its layer, animations, mask, close-on-empty and group.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/ui/WindowTypes.h"

/// Sits on the root of every window resource beside the window's own component and tells the window manager
/// how to show it. The values are authored in the resource.
///
/// Template keys: "windowType", "openAnimType", "closeAnimType" (a member name or number), "animTime",
/// "closeOnEmpty", "mask", "defaultPos", "openPos" ([x, y, z]), "group".
class WindowInfo : public engine::Component {
public:
    WindowInfo() = default;
    WindowInfo(const WindowInfo&) = default;
    bool Load(const nlohmann::json& data) override;

    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;      ///< seconds of the open and close tween
    bool closeOnEmpty = false;  ///< a tap around the content closes the window
    bool mask = false;          ///< a dimming mask lies behind the window while it is open
    engine::Vec3 defaultPos{0.0f};  ///< off-screen local position of the Position animation
    engine::Vec3 openPos{0.0f};     ///< resting local position of the open window
    int group = 0;              ///< windows of the same non-zero group exclude one another
};
