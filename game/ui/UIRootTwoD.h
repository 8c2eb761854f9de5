// The root of the 2D interface: the four layer canvases windows are parented to.
#pragma once

#include "engine/ui/Canvas.h"
#include "game/frame/SingletonMonoBehavior.h"
#include "game/ui/WindowTypes.h"

/// Holds the layer canvases, bottom to top: "NormalPanel" for ordinary windows, "ModalPanel" for dialogs,
/// "TipsPanel" for toasts and "SystemPanel" for the curtain and flying coins. Made from "ui/UIRootTwoD"
/// when the resource is there, else built with the four canvases in code.
class UIRootTwoD : public SingletonMonoBehavior<UIRootTwoD> {
public:
    UIRootTwoD() = default;
    UIRootTwoD(const UIRootTwoD& other) : SingletonMonoBehavior<UIRootTwoD>(other), MaxRate(other.MaxRate) {}
    bool Load(const nlohmann::json& data) override;

    static constexpr int kSortOrders[4] = {0, 100, 200, 300};

    int MaxRate = 60;
    engine::ui::Canvas* normalCanvas = nullptr;
    engine::ui::Canvas* modalCanvas = nullptr;
    engine::ui::Canvas* tipCanvas = nullptr;
    engine::ui::Canvas* systemCanvas = nullptr;
    engine::GameObject* UICamera = nullptr;  ///< the interface is drawn without a camera of its own

    void InitCanvas();
    /// Parents a window under the canvas of its type, keeping its local placement.
    void SortWindow(engine::GameObject& winTransform, WindowType winType);
    engine::ui::Canvas* CanvasOf(WindowType type) const;

    /// The frame rate the platform aims at (the smaller of MaxRate and the display's).
    static int TargetFrameRate() { return s_targetFrameRate; }
    /// The display's refresh rate, told by the platform shell.
    static void SetDisplayRefreshRate(int hz) { s_displayRate = hz; }

protected:
    void Awake() override;

private:
    static inline int s_targetFrameRate = 60;
    static inline int s_displayRate = 60;
};
