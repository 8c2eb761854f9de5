// The HUD's bottom bar: shop, missions, research, achievements, the bank's collect button and factory arrows.
#pragma once

#include <utility>
#include <vector>

#include "game/frame/BroadcastCallBack.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// The bar at the bottom of the HUD. Its middle button shows the bank of the factory on screen and moves it
/// into the coin balance; the arrows at its ends go to the previous and the next factory when there is one;
/// the other buttons open the shop, the missions (with a badge of missions to claim), the research and the
/// achievements (with a badge of achievements to claim).
///
/// Built on the HUD child "Root/BG".
class BottomPanelProxy {
  public:
    explicit BottomPanelProxy(engine::GameObject* panel);
    ~BottomPanelProxy();
    BottomPanelProxy(const BottomPanelProxy&) = delete;
    BottomPanelProxy& operator=(const BottomPanelProxy&) = delete;

    static constexpr const char* kShopWindow = "ShopWindow";
    static constexpr const char* kMissionWindow = "MissionWindow";
    static constexpr const char* kUpgradeWindow = "UpgradeWindow";
    static constexpr const char* kAchievementWindow = "AchievementWindow";

    engine::GameObject* ItemGO = nullptr;
    engine::ui::Image* BgImage = nullptr;
    engine::Transform* Trans = nullptr;
    engine::ui::Button* btnShop = nullptr;
    engine::ui::Button* btnMission = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::ui::Button* btnNext = nullptr;
    engine::ui::Button* btnPre = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::ui::Button* btnAchievement = nullptr;
    engine::ui::Label* txtCoin = nullptr;
    engine::GameObject* achTipTR = nullptr;
    engine::ui::Label* txtAchTip = nullptr;
    engine::GameObject* missionTipTR = nullptr;
    engine::ui::Label* txtMissionTip = nullptr;
    engine::GameObject* upgradeTipTR = nullptr;  ///< the research button's badge: rows that can be bought
    engine::ui::Label* txtUpgradeTip = nullptr;
    engine::ParticleSystem* psCoin = nullptr;

    void OnOpen();
    void OnClose();
    void ShowBtn(bool isShow);
    void Refresh();
    void RefreshMissionTip();
    void RefreshUpgradeTip();
    void RefreshFactoryCoin();
    void RefreshWorldBtn();
    void RefreshAchievement();
    void OnBtnPreClick();
    void OnBtnNextClick();
    void OnBtnCollectClick();

  private:
    void OnAchievementMsg(const SendArgs&);
    void OnMissionMsg(const SendArgs&);
    void OnUpgradeMsg(const SendArgs&) { RefreshUpgradeTip(); }
    void OnFloorUnlock(const SendArgs&);
    void OnFactoryChange(const SendArgs&);
    void OnUnlockAllView(const SendArgs&);
    void OnFactoryCoinChange(const SendArgs&);
    void OnShowNextWorld(const SendArgs&);
    void Subscribe(bool on);
    void RefreshNextBtn();
    void Listen(engine::ui::Button* button, void (BottomPanelProxy::*handler)());
    void OpenShop();
    void OpenMissions();
    void OpenUpgrades();
    void OpenAchievements();

    std::vector<std::pair<engine::ui::Button*, int>> m_listeners;
};
