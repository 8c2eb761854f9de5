// The HUD's upper part: the right column of offers, the new-floor button and the left column of side panels.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Math.h"
#include "game/frame/BroadcastCallBack.h"

class CEOPanelProxy;
class TimePanelProxy;
class TipPanelProxy;
namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// The top of the HUD. On the right: the reward wheel, the running boost multiplier (a shortcut to the
/// shop), the ship collection with its badge and the x2-income offer. In the middle: the new-floor button
/// that brings the camera to the floor on sale when it is off screen. On the left: the running timers,
/// the managers button, the tip buttons and the shortcut to the harbour module's stored diamonds.
///
/// Built on the HUD child "Root/Top"; its controls are looked up by path below it.
class TopPanelProxy {
  public:
    explicit TopPanelProxy(engine::GameObject* panel);
    ~TopPanelProxy();
    TopPanelProxy(const TopPanelProxy&) = delete;
    TopPanelProxy& operator=(const TopPanelProxy&) = delete;

    static constexpr const char* kSpinWindow = "SpinWindow";
    static constexpr const char* kShopWindow = "ShopWindow";
    static constexpr const char* kIllustrationsWindow = "IllustrationsWindow";
    static constexpr const char* kPlusUpgradeWindow = "PlusUpgradeWindow";

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::ui::Button* btnSpin = nullptr;
    engine::ui::Button* btnMultiple = nullptr;
    engine::ui::Label* txtMultiple = nullptr;
    engine::ui::Button* btnOpenIllustrations = nullptr;
    engine::GameObject* IllustrationTip = nullptr;
    engine::ui::Button* btnNewFloor = nullptr;
    engine::ui::Button* btnDoubleIncome = nullptr;
    engine::GameObject* doubleIncomObj = nullptr;
    std::unique_ptr<TimePanelProxy> timePanelProxy;
    std::unique_ptr<CEOPanelProxy> ceoPanelProxy;
    std::unique_ptr<TipPanelProxy> tipPanelProxy;
    engine::GameObject* GoCollectObj = nullptr;
    engine::ui::Button* GoCollect = nullptr;
    engine::ui::Image* GoCollectImgag_Fish = nullptr;
    engine::ui::Image* GoCollectImgag_Towobs = nullptr;

    void OnOpen();
    void OnClose();
    void Update(float dt);
    void ShowBtn(bool isShow);
    void RefreshGoBtn();
    void RefreshNowFloorBtn();
    void RefreshBoost();
    void refreshIllTIp();
    void StartDoubleIncome();
    void openDoubleIncomeBtn(bool SetAcive);
    void GoCollectPos();
    void OnBtnNewFloorClick();
    void FactorChange();

    /// Whether a world point lies outside the main camera's view (true without a camera).
    static bool IsOutOfView(const engine::Vec3& world);

  private:
    void OnGoldChange(const SendArgs&);
    void OnDiamondChange(const SendArgs&);
    void OnFloorUnlock(const SendArgs&);
    void OnFactoryChange(const SendArgs&);
    void OnShowTopPanel(const SendArgs&);
    void OnHideTopPanel(const SendArgs&);
    void OnCameraChange(const SendArgs&);
    void OnBoostChange(const SendArgs&);
    void OnIllustrationChange(const SendArgs&);
    void Subscribe(bool on);
    /// Where the new-floor button brings the camera: the build overlay's price group, if any.
    static std::optional<engine::Vec3> LockMarker();

    int m_illListener = -1;
    int m_spinListener = -1;
    int m_multipleListener = -1;
    int m_newFloorListener = -1;
};
