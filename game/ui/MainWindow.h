// The HUD of the harbour: the always-open window of the play state with its top and bottom panels.
#pragma once

#include <memory>

#include "game/frame/BroadcastCallBack.h"
#include "game/ui/BaseWindowWrapper.h"

class BottomPanelProxy;
class FlyRewardProxy;
class TopPanelProxy;

/// The main window opens when the game starts playing and stays open. It carries the top panel (offers,
/// timers, managers, tips) and the bottom bar (bank, factory arrows, entry buttons). Before the player has
/// any income only the factory arrows and the build overlay are there; from the first floor that earns on,
/// the HUD and the currency bar show for good.
///
/// Children: "Root", "Root/Top" (the top panel), "Root/BG" (the bottom bar), "Root/FlyReward" (the flying
/// reward that crosses the HUD).
class MainWindow : public BaseWindowWrapper<MainWindow> {
  public:
    MainWindow();
    MainWindow(const MainWindow& other);
    ~MainWindow() override;

    engine::GameObject* Root = nullptr;
    bool isShowBtn = false; ///< false until the player has income, then true for good
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnUpdate(float dt, float unscaledDt) override;

    /// Decides from the economy whether the HUD's buttons show.
    void ShowBtn();
    /// Shows or hides them whatever the economy says (the guided tutorial).
    void ShowBtn(bool ShowButton);
    /// Shows or hides the x2-income offer.
    void OpenDoubleIncome(bool SetAcive);

  private:
    void OnFloorUnlock(const SendArgs&);
};
