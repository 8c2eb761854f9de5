// The loading screen shown from the first frame until play begins.
#pragma once

#include "game/frame/BroadcastCallBack.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Image;
}

/// Covers the screen while the tables load and the managers start. Its bar fills steadily while the game
/// loads and follows `LoadingProgress` when a background load reports one; it is full when the screen goes.
///
/// Children: "Root/Bar/Fill" (a filled image).
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    LoadingWindow() = default;
    LoadingWindow(const LoadingWindow& other) : BaseWindowWrapper<LoadingWindow>(other) {}

    /// Seconds in which the steady fill covers most of the bar.
    static constexpr float kFillSeconds = 0.8f;

    engine::ui::Image* imgFill = nullptr;
    float shown = 0;     ///< the fill on screen, 0 ... 1
    float reported = 0;  ///< the last reported load progress

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;
    void OnUpdate(float dt, float unscaledDt) override;

private:
    void OnLoadingProgress(const SendArgs& args);
    void SetFill(float v);
};
