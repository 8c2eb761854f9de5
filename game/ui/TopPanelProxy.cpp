/*
 * Drives the main HUD panel: it turns bus messages into refreshes of buttons and tip marks, and
 * owns the proxies for the timer, CEO and tip columns. OnOpen brings everything up to date and
 * then subscribes; OnClose clears the proxies, removes button listeners and unsubscribes. The
 * handlers ignore the message arguments and read the current state instead, which lets several
 * messages share one handler. The new-floor button takes the most work: it depends on the lock
 * marker, the camera, an open window and the state of the floors.
 */
#include "game/ui/TopPanelProxy.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/scene/Util.h"
#include "game/ui/CEOPanelProxy.h"
#include "game/ui/FactoryUI.h"
#include "game/ui/FlyRewardWindow.h"
#include "game/ui/HudEntry.h"
#include "game/ui/TimePanelProxy.h"
#include "game/ui/TipPanelProxy.h"
#include "game/ui/WindowMgr.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr const char* kGoCollect = "LeftPanel/GoCollect";

// SetActive is called only on a real change. That matters here because every camera message leads
// to this function through RefreshGoBtn.
void Toggle(GameObject* obj, bool on) {
    if (obj == nullptr) return;
    if (obj->ActiveSelf() != on) obj->SetActive(on);
}

} // namespace

TopPanelProxy::TopPanelProxy(GameObject* panel) : ItemGO(panel) {
    Trans = panel != nullptr ? &panel->transform() : nullptr;
    btnSpin = Util::GetChildControl<ui::Button>(panel, "RightPanel/btnSpin/tip/Btn");
    btnMultiple = Util::GetChildControl<ui::Button>(panel, "RightPanel/btnMultiple/tip/Btn");
    txtMultiple = Util::GetChildControl<ui::Label>(panel, "RightPanel/btnMultiple/tip/Btn/Image/Text");
    btnOpenIllustrations = Util::GetChildControl<ui::Button>(panel, "RightPanel/btnIllustrations/tip/Btn");
    IllustrationTip = Util::GetChild(panel, "RightPanel/btnIllustrations/tip/Tip");
    btnNewFloor = Util::GetChildControl<ui::Button>(panel, "btnNewFloor");
    btnDoubleIncome = Util::GetChildControl<ui::Button>(panel, "RightPanel/btnX2/tip/Btn");
    doubleIncomObj = Util::GetChild(panel, "RightPanel/btnX2");
    // Has to be found before the next three lookups, whose paths are relative to it.
    GoCollectObj = Util::GetChild(panel, kGoCollect);
    GoCollect = Util::GetChildControl<ui::Button>(GoCollectObj, "tip/BtnTip");
    GoCollectImgag_Fish = Util::GetChildControl<ui::Image>(GoCollectObj, "tip/BtnTip/Image2");
    GoCollectImgag_Towobs = Util::GetChildControl<ui::Image>(GoCollectObj, "tip/BtnTip/Image");
    // These two stay for the life of the HUD.
    if (btnDoubleIncome != nullptr) btnDoubleIncome->onClick.AddListener([this] { StartDoubleIncome(); });
    if (GoCollect != nullptr) GoCollect->onClick.AddListener([this] { GoCollectPos(); });
    // The three proxies are made even when the panel lacks their child, so OnOpen, OnClose and
    // Update use them without a null check.
    timePanelProxy = std::make_unique<TimePanelProxy>(Util::GetChild(panel, "LeftPanel/TimeProgress"));
    ceoPanelProxy = std::make_unique<CEOPanelProxy>(Util::GetChild(panel, "LeftPanel/CEO"));
    tipPanelProxy = std::make_unique<TipPanelProxy>(Util::GetChild(panel, "LeftPanel/Tip"));
    // Stays hidden until openDoubleIncomeBtn(true) is called.
    Util::SetExpandActive(doubleIncomObj, false);
}

// The bus outlives the HUD; its objects may already be gone.
TopPanelProxy::~TopPanelProxy() {
    // No flag records the subscription, so this runs even when OnClose has already taken the
    // handlers off.
    Subscribe(false);
}

void TopPanelProxy::Subscribe(bool on) {
    using Handler = void (TopPanelProxy::*)(const SendArgs&);
    // One table serves both directions, so a message added here is registered and unregistered
    // with the same handler. Some handlers appear twice: UnlockAllView shows the panel just as
    // ShowTopPanel does, and both camera messages recheck the new-floor button.
    const std::pair<SendType, Handler> table[] = {
        {SendType::GoldChange, &TopPanelProxy::OnGoldChange},
        {SendType::DiamondChange, &TopPanelProxy::OnDiamondChange},
        {SendType::FloorUnlock, &TopPanelProxy::OnFloorUnlock},
        {SendType::FactoryChange, &TopPanelProxy::OnFactoryChange},
        {SendType::ShowTopPanel, &TopPanelProxy::OnShowTopPanel},
        {SendType::HideTopPanel, &TopPanelProxy::OnHideTopPanel},
        {SendType::UnlockAllView, &TopPanelProxy::OnShowTopPanel},
        {SendType::CameraClosetChange, &TopPanelProxy::OnCameraChange},
        {SendType::CameraMove, &TopPanelProxy::OnCameraChange},
        {SendType::TotalBoostMulChange, &TopPanelProxy::OnBoostChange},
        {SendType::IllustrationUnlock, &TopPanelProxy::OnIllustrationChange},
        {SendType::ResetWorldOver, &TopPanelProxy::OnIllustrationChange},
    };
    for (auto [type, handler] : table) {
        if (on)
            Send::RegisterMsg(type, this, handler);
        else
            Send::UnregisterMsg(type, this, handler);
    }
}

// Each call must be paired with OnClose. A second OnOpen in a row would add the click listeners
// again and overwrite the stored handles, leaving the earlier listeners with no handle to remove
// them by.
void TopPanelProxy::OnOpen() {
    // Messages sent while the HUD was closed did not reach these handlers, so everything they
    // would have refreshed is refreshed here.
    FactorChange();
    tipPanelProxy->SetData();
    ceoPanelProxy->SetData();
    timePanelProxy->SetData();
    RefreshGoBtn();
    RefreshBoost();
    refreshIllTIp();
    HudEntry::Show(btnSpin, kSpinWindow);
    HudEntry::Show(btnOpenIllustrations, kIllustrationsWindow);
    if (btnOpenIllustrations != nullptr)
        m_illListener = btnOpenIllustrations->onClick.AddListener(
            [] { WindowMgr::Instance().OpenWindow(kIllustrationsWindow); });
    // The handle is kept so that OnClose can remove just this listener and leave others on the
    // same button alone.
    if (btnSpin != nullptr)
        m_spinListener = btnSpin->onClick.AddListener([] { WindowMgr::Instance().OpenWindow(kSpinWindow); });
    if (btnMultiple != nullptr)
        m_multipleListener =
            btnMultiple->onClick.AddListener([] { WindowMgr::Instance().OpenWindow(kShopWindow); });
    if (btnNewFloor != nullptr)
        m_newFloorListener = btnNewFloor->onClick.AddListener([this] { OnBtnNewFloorClick(); });
    Subscribe(true);
}

void TopPanelProxy::OnClose() {
    tipPanelProxy->ClearData();
    ceoPanelProxy->ClearData();
    timePanelProxy->ClearData();
    // This button loses all its listeners, including any added elsewhere; the three below lose
    // only the one added in OnOpen.
    if (btnOpenIllustrations != nullptr) btnOpenIllustrations->onClick.RemoveAllListeners();
    if (btnSpin != nullptr) btnSpin->onClick.RemoveListener(m_spinListener);
    if (btnMultiple != nullptr) btnMultiple->onClick.RemoveListener(m_multipleListener);
    if (btnNewFloor != nullptr) btnNewFloor->onClick.RemoveListener(m_newFloorListener);
    Subscribe(false);
}

void TopPanelProxy::Update(float dt) {
    // Only the timers need time to pass; the rest of the panel changes through messages and
    // clicks.
    timePanelProxy->Update(dt);
}

void TopPanelProxy::ShowBtn(bool isShow) {
    Toggle(ItemGO, isShow);
}

void TopPanelProxy::OnGoldChange(const SendArgs&) {
    if (FactoryInfo* f = FactoryMgr::Instance().GetCurrentFactory(); f != nullptr && f->HasCanUnlockFloor())
        RefreshGoBtn();
}

void TopPanelProxy::OnDiamondChange(const SendArgs&) {
    refreshIllTIp();
    // The collection may count the new diamonds a moment later.
    ToolMgr::DelayCallBack([this] { refreshIllTIp(); }, 1.0f);
}

void TopPanelProxy::OnFloorUnlock(const SendArgs&) {
    RefreshGoBtn();
    refreshIllTIp();
}

void TopPanelProxy::OnFactoryChange(const SendArgs&) {
    FactorChange();
}
void TopPanelProxy::OnShowTopPanel(const SendArgs&) {
    Toggle(ItemGO, true);
}
void TopPanelProxy::OnHideTopPanel(const SendArgs&) {
    Toggle(ItemGO, false);
}
void TopPanelProxy::OnCameraChange(const SendArgs&) {
    RefreshGoBtn();
}
void TopPanelProxy::OnBoostChange(const SendArgs&) {
    RefreshBoost();
}

void TopPanelProxy::FactorChange() {
    RefreshGoBtn();
    // The world type picks one of two pictures for the same button: the first type shows
    // GoCollectImgag_Towobs, any other type GoCollectImgag_Fish.
    const bool firstWorld = FactoryMgr::Instance().isFirstWorldType(FactoryMgr::Instance().CurFactoryID());
    if (GoCollectImgag_Towobs != nullptr)
        Util::SetExpandActive(&GoCollectImgag_Towobs->gameObject(), firstWorld);
    if (GoCollectImgag_Fish != nullptr)
        Util::SetExpandActive(&GoCollectImgag_Fish->gameObject(), !firstWorld);
    refreshIllTIp();
}

void TopPanelProxy::RefreshBoost() {
    // An empty result means there is no boost to describe: the label is cleared, and the button's
    // entry is told false. The label is written first, so no old multiplier is left in it.
    const std::optional<std::string> des = BoostMgr::Instance().GetBoostMulDes();
    if (txtMultiple != nullptr) txtMultiple->SetText(des.value_or(""));
    HudEntry::Show(btnMultiple, kShopWindow, des.has_value());
}

void TopPanelProxy::OnIllustrationChange(const SendArgs&) {
    refreshIllTIp();
}

void TopPanelProxy::refreshIllTIp() {
    // Both conditions must hold. The window entry is tested first, so the collection is not asked
    // when there is no such window to open.
    Util::SetExpandActive(IllustrationTip, HudEntry::Exists(kIllustrationsWindow) &&
                                               IllustrationsMgr::Instance().HasAnyCanUnlock());
}

// Answers whether a world point lies outside the main camera's picture. When that cannot be worked
// out, for lack of a camera or of a picture area, the answer is true.
bool TopPanelProxy::IsOutOfView(const engine::Vec3& world) {
    const engine::Camera* cam = engine::Camera::Main();
    if (cam == nullptr) return true;
    const glm::vec3 p = cam->WorldToScreenPoint(world);
    const engine::RectF r = cam->PixelRect();
    // A point behind the camera can still project to coordinates inside the picture, so depth is
    // tested before the range. The size test also keeps the divisions below from dividing by zero.
    if (p.z <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return true;
    // Scales the pixel position to 0..1 across the picture: with r.x = 0 and r.w = 1920, p.x =
    // 2000 gives about 1.04, which is out of view. Exactly 0 or 1 still counts as in view.
    const float vx = (p.x - r.x) / r.w;
    const float vy = (p.y - r.y) / r.h;
    return vx < 0.0f || vx > 1.0f || vy < 0.0f || vy > 1.0f;
}

// The marker exists only while there is a current FactoryUI with a Lock; callers must handle the
// empty result.
std::optional<engine::Vec3> TopPanelProxy::LockMarker() {
    const FactoryUI* overlay = FactoryUI::Current();
    if (overlay == nullptr || overlay->Lock == nullptr) return std::nullopt;
    return overlay->WorldPoint();
}

// Offers the button only when the lock marker exists but is off screen and the upgrade window is
// closed. The floors can then still veto it, and without a current factory it is hidden.
void TopPanelProxy::RefreshNowFloorBtn() {
    if (btnNewFloor == nullptr) return;
    const std::optional<engine::Vec3> marker = LockMarker();
    // The order matters: marker is tested first, so an empty optional is never dereferenced.
    const bool visible = marker && IsOutOfView(*marker) && !WindowMgr::Instance().IsOpen(kPlusUpgradeWindow);
    GameObject* button = &btnNewFloor->gameObject();
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr) {
        Toggle(button, false);
        return;
    }
    // The first floor found in either cut-down state settles the matter and ends the search. One
    // that waits hides the button; one that is complete shows it if the marker allows, without
    // asking whether a floor can be unlocked. If both states occur, the order of FloorDic decides.
    for (const auto& floor : factory->FloorDic()) {
        if (floor->State == FloorState::WaitCutDown) {
            Toggle(button, false);
            return;
        }
        if (floor->State == FloorState::CompleteCutDown) {
            Toggle(button, visible);
            return;
        }
    }
    // No floor is being cut down, so the button also needs a floor that can be unlocked now.
    Toggle(button, visible && factory->HasCanUnlockFloor());
}

void TopPanelProxy::RefreshGoBtn() {
    RefreshNowFloorBtn();
    // The shortcut leads to the diamonds stored by the factory's observation tower or fish machines; the
    // harbour has neither module yet, so there is nothing to lead to.
    Toggle(GoCollectObj, false);
}

void TopPanelProxy::GoCollectPos() {
    // Without a tower or fish module there is no place to go (see RefreshGoBtn).
}

void TopPanelProxy::OnBtnNewFloorClick() {
    // Looked up again at the click, since the marker may have moved or gone since the button was
    // last refreshed.
    const std::optional<engine::Vec3> marker = LockMarker();
    if (!marker) return;
    // std::any keeps the exact type, so 100.0f travels as a float; a plain 100 would arrive as an
    // int.
    Send::SendMsg(SendType::CameraFocus,
                  {std::any(*marker), std::any(engine::Vec2(0.5f, 0.4f)), std::any(100.0f)});
}

void TopPanelProxy::StartDoubleIncome() {
    if (FlyRewardWindow* offer = FlyRewardWindow::Instance()) offer->OpenWindow(FlyRewardType::DoubleIncome, 0.0);
    // Done even when there is no offer window, so a tap always hides the button and has the show
    // time worked out again.
    Util::SetExpandActive(doubleIncomObj, false);
    IncomeMgr::Instance().ReCalShowTime();
}

// Within this class, this is the one way to bring the button back after the constructor or a tap
// has hidden it.
void TopPanelProxy::openDoubleIncomeBtn(bool SetAcive) {
    Util::SetExpandActive(doubleIncomObj, SetAcive);
}
