/*
 * Drives a floor's badge and its panel as two faces of one overlay, with scales that sum to one
 * full size. SetView must come first, since it finds the controls, wires the buttons and creates
 * the canvases that SetData then names and places. SetData binds the floor and enters the overlay
 * in a shared list, through which a tap reaches all bound overlays, so opening one panel closes
 * the others. Refresh copies the floor's state into the controls, while SetShow eases between the
 * faces and, after opening, may ask the camera to move. ClearData undoes both setup steps and
 * returns the pooled objects, but keeps the canvases for the next floor.
 */
#include "game/ui/FloorUI.h"

#include "game/ui/guide/GuideChainMgr.h"
#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/FloorUIPosData.h"
#include "game/progression/settings/LangProxy.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/scene/EaseAnimMgr.h"
#include "game/scene/Util.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/OverlayCanvas.h"
#include "game/ui/ResetFloorWindow.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

using engine::GameObject;

namespace SampleView {

namespace {

// The list holds bare pointers and owns nothing, so an overlay must leave it before it dies;
// ClearData and the destructor both see to that. Being a function-local static, it is constructed
// on first use.
std::vector<FloorUI*>& LiveList() {
    static std::vector<FloorUI*> list;
    return list;
}

// The authored full scale is 15; our overlay canvases already draw at the size of the screen canvases,
// so full size is a local scale of 1.
constexpr float kUnitPerScale = 1.0f / FloorUI::BaseSacle;
// The share of the screen's height that the balances take at its top.
constexpr float kTopRowShare = 0.12f;

} // namespace

FloorUI::~FloorUI() {
    auto& live = LiveList();
    // Does nothing if ClearData has already taken this overlay out.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The holders are scene objects; the scene may already be gone when the last overlay goes.
}

const std::vector<FloorUI*>& FloorUI::Live() {
    return LiveList();
}

void FloorUI::DealClickAll(GameObject* tapped) {
    // Iterating the copy stays valid while ClearData erases from the real list. An overlay cleared
    // midway is still visited, but its FloorInfo is null by then and DealClick returns at once.
    const std::vector<FloorUI*> live = LiveList(); // a tap may clear overlays
    for (FloorUI* ui : live)
        ui->DealClick(tapped);
}

// The listener ids returned here are kept because ClearData needs them to unhook exactly these
// handlers. Call ClearData before handing over another pair, or the old buttons keep calling this
// overlay.
void FloorUI::SetView(GameObject* panel, GameObject* badge) {
    ItemGO = panel;
    TipObj = badge;
    Trans = panel != nullptr ? &panel->transform() : nullptr;
    imgBtn = Util::GetChildControl<engine::ui::Image>(panel, "btnUpgrade");
    fillBG = Util::GetChildControl<engine::ui::Image>(panel, "fillBg");
    imgFill = Util::GetChildControl<engine::ui::Image>(panel, "fillBg/fill");
    imgMedal = Util::GetChildControl<engine::ui::Image>(panel, "level/IconMedal");
    txtCost = Util::GetChildControl<engine::ui::Label>(panel, "btnUpgrade/Text");
    txtLevel = Util::GetChildControl<engine::ui::Label>(panel, "level");
    txtLevelAtTip = Util::GetChildControl<engine::ui::Label>(badge, "Text");
    txtIncome = Util::GetChildControl<engine::ui::Label>(panel, "TextEfficiency");
    startsTR = Util::GetChild(panel, "stars");
    psCoin = Util::GetChildControl<engine::ParticleSystem>(panel, "btnUpgrade/FX_box_ui");
    btnReset = Util::GetChildControl<engine::ui::Button>(panel, "btnReset");
    btnUpgrade = Util::GetChildControl<engine::ui::Button>(panel, "btnUpgrade");
    btnTip = Util::GetChildControl<engine::ui::Button>(badge, "");
    TipAnimator = Util::GetChildControl<engine::Animator>(badge, "");
    BtnShadow = Util::GetChildControl<engine::ui::Image>(panel, "btnUpgrade/Shadow");
    CanReSet = Util::GetChild(badge, "Reset");
    arrowAtTip = Util::GetChild(badge, "Arrow");
    starList.clear();
    if (startsTR != nullptr) {
        for (int i = 0; i < startsTR->ChildCount(); ++i) {
            GameObject* slot = startsTR->GetChild(i);
            // The object switched on and off is the first child of each slot, not the slot itself.
            // A slot without children is skipped, so indexes in starList count usable stars rather
            // than slots.
            if (slot->ChildCount() > 0) starList.push_back(slot->GetChild(0));
        }
    }
    if (btnReset != nullptr) m_resetListener = btnReset->onClick.AddListener([this] { OnResetClick(); });
    if (btnUpgrade != nullptr)
        m_upgradeListener = btnUpgrade->onClick.AddListener([this] { OnUpgradeClick(); });
    // The tap goes to all live overlays, not just this one: this overlay recognises its own TipObj
    // and opens, the others see a foreign object and close.
    if (btnTip != nullptr) m_tipListener = btnTip->onClick.AddListener([this] { DealClickAll(TipObj); });
    OverlayCanvas::Hang(badge, Holder(m_tipHolder, "Tip"));
    OverlayCanvas::Hang(panel, Holder(m_mainHolder, "Main"));
}

// Takes the member by reference so that a newly created canvas is stored in it. An existing canvas
// is reused across floors, and one that was destroyed is replaced.
GameObject* FloorUI::Holder(GameObject*& holder, const char* suffix) {
    if (holder == nullptr || holder->IsDestroyed())
        holder = OverlayCanvas::Create(std::string("Floor") + suffix);
    return holder;
}

// A null floor leaves the overlay unbound: it is logged, and nothing is listed, named or placed.
void FloorUI::SetData(::FloorInfo* floor) {
    FloorInfo = floor;
    if (floor == nullptr) {
        engine::LogError("FloorInfo is null!");
        return;
    }
    auto& live = LiveList();
    // Binding a second floor without ClearData in between must not list the overlay twice, or each
    // tap would be dealt to it twice.
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
    const std::string id = std::to_string(floor->GetFloorID());
    if (m_tipHolder != nullptr) m_tipHolder->SetName("Floor" + id + "Tip");
    if (m_mainHolder != nullptr) m_mainHolder->SetName("Floor" + id + "Main");
    Refresh();
    Place();
    // The starting pose is badge at full size (15 * 1/15 = 1) and panel at 0. It has to agree with
    // CurState = false below, because SetShow does nothing when asked for the state it believes it
    // is in.
    if (TipObj != nullptr) Util::SetScale(TipObj, BaseSacle * kUnitPerScale);
    if (ItemGO != nullptr) Util::SetScale(ItemGO, 0.0f);
    CurState = false;
}

// Needs a bound floor, as FloorInfo is used unchecked. If an anchor is not found, that canvas
// stays where it was.
void FloorUI::Place() {
    auto& anchors = FloorUIPosData::Instance();
    const int floorID = FloorInfo->GetFloorID();
    const int factoryID = FloorInfo->FactoryID;
    // The overlays always face the player, so only the anchors' positions matter.
    if (engine::Transform* tip = anchors.GetTipTr(floorID, factoryID))
        OverlayCanvas::PlaceAt(m_tipHolder, tip->Position());
    if (engine::Transform* main = anchors.GetMainTr(floorID, factoryID))
        OverlayCanvas::PlaceAt(m_mainHolder, main->Position());
}

void FloorUI::Refresh() {
    ::FloorInfo* floor = FloorInfo;
    if (floor == nullptr) {
        engine::LogError("FloorInfo == null");
        return;
    }
    Util::SetText(txtIncome, floor->gain * FloorInfo::IncomeNeedMul);
    // "Max" appears only when both levels and prestige are exhausted. A floor at its top level
    // that can still prestige keeps showing its level number, while its price label already reads
    // "Max".
    if (floor->IsMax() && floor->IsPrestigeMax()) {
        Util::SetText(txtLevel, "Max");
        Util::SetText(txtLevelAtTip, "Max");
    } else {
        const std::vector<std::string> level{std::to_string(floor->Level())};
        Util::SetTextFormat(txtLevel, "Lv{0}", level);
        Util::SetTextFormat(txtLevelAtTip, "Lv{0}", level);
    }
    if (floor->IsMax())
        Util::SetText(txtCost, "Max");
    else
        Util::SetText(txtCost, floor->GetUpgradeCost());
    const bool canUpgrade = floor->CanUpgrade();
    // The arrow promises a level the player can pay for now; at the top level there is none.
    Util::SetExpandActive(arrowAtTip, canUpgrade && !floor->IsMax());
    if (imgBtn != nullptr) imgBtn->SetColor(Util::HexToColor(canUpgrade ? COLOR_UNLOCK : COLOR_LOCK));
    if (BtnShadow != nullptr)
        BtnShadow->SetColor(Util::HexToColor(canUpgrade ? COLOR_UNLOCKShadow : COLOR_LOCKShadow));
    SetStar();
    if (imgFill != nullptr) imgFill->SetFillAmount(floor->GetStepProgress());

    // The two buttons are mutually exclusive: the reset button replaces the upgrade button only at
    // the top level with prestige left. With prestige exhausted too, the upgrade button comes
    // back, carrying the "Max" price.
    const bool offerReset = floor->IsMax() && !floor->IsPrestigeMax();
    Util::SetExpandActive(CanReSet, offerReset);
    Util::SetExpandActive(startsTR, true);
    if (fillBG != nullptr) Util::SetExpandActive(&fillBG->gameObject(), true);
    if (btnUpgrade != nullptr) Util::SetExpandActive(&btnUpgrade->gameObject(), !offerReset);
    if (btnReset != nullptr) Util::SetExpandActive(&btnReset->gameObject(), offerReset);

    const int prestige = floor->PrestigeLv();
    if (imgMedal != nullptr) {
        Util::SetExpandActive(&imgMedal->gameObject(), prestige > 0);
        // The sprite name is built from the prestige level, so level 2 loads "ranking2". Level 0
        // has its medal hidden and no sprite is looked up.
        if (prestige > 0) Util::SetSprite(imgMedal, "ranking" + std::to_string(prestige), "UI");
    }

    // The badge's animator reads the flag a frame later, once the badge is surely active.
    if (m_animDelay) CoDelegator::StopCoroutine(*m_animDelay);
    // Each Refresh replaces the pending callback, so at most one waits at a time. The callback
    // drops its own handle first, so that nobody later stops a routine that has already run, and
    // it asks the floor again instead of using the value from this call.
    m_animDelay = ToolMgr::DelayCallBack([this] {
        m_animDelay.reset();
        if (TipAnimator != nullptr && FloorInfo != nullptr)
            TipAnimator->SetBool("CanUpgrade", FloorInfo->CanUpgrade());
    });
}

// Lights the first GetShowStep() stars and turns the rest off: with 3, indexes 0 to 2 are on. A
// value above the number of stars simply lights them all.
void FloorUI::SetStar() {
    if (FloorInfo == nullptr) return;
    const int shown = FloorInfo->GetShowStep();
    for (size_t k = 0; k < starList.size(); ++k)
        Util::SetExpandActive(starList[k], static_cast<int>(k) < shown);
}

// Writes the same label as Refresh, so whichever ran last decides what it shows.
void FloorUI::RefreshIncome() {
    if (FloorInfo == nullptr || txtIncome == nullptr) return;
    txtIncome->SetText(ToolMgr::ACNum(FloorInfo->GetPerSecondIncome(), false, 3) + "/s");
    if (auto* lang = txtIncome->gameObject().GetComponent<LangProxy>()) lang->ClearKey();
}

void FloorUI::OnUpgradeClick() {
    // A floor that cannot be upgraded ignores the tap silently, with no message.
    if (FloorInfo == nullptr || !FloorInfo->CanUpgrade()) return;
    if (FloorInfo->TryUpgrade()) {
        if (psCoin != nullptr) psCoin->Play();
        SettingsMgr::Instance().PlayVibrate();
    } else if (MsgTipWindow* tip = MsgTipWindow::Instance()) {
        tip->ShowTip("Not much cash");
    }
}

void FloorUI::OnResetClick() {
    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    // The window is opened before its instance is fetched, and the floor is passed only if that
    // instance exists.
    if (ResetFloorWindow* window = ResetFloorWindow::Instance()) window->SetData(FloorInfo);
}

// One value drives both faces: at 0.25 the panel stands at a quarter of its size and the badge at
// three quarters. Null checks matter because an ease may still be running after ClearData has
// dropped the objects.
void FloorUI::ApplyScales(float panelValue) {
    if (ItemGO != nullptr) Util::SetScale(ItemGO, BaseSacle * panelValue * kUnitPerScale);
    if (TipObj != nullptr) Util::SetScale(TipObj, BaseSacle * (1.0f - panelValue) * kUnitPerScale);
}

void FloorUI::SetShow(bool ShowMainUI) {
    if (CurState == ShowMainUI) return;
    // CurState records the target, not the current look, and flips before the ease begins. A
    // repeated request during the animation is therefore ignored; PanelOpenRate tells how far the
    // panel really is.
    CurState = ShowMainUI;
    // The panel grows while the badge shrinks, and the reverse when hiding.
    const bool backward = !ShowMainUI;
    std::function<void()> shown = nullptr;
    // Only opening gets a completion step, since the panel's screen rectangle is meaningful for
    // the camera once it has reached full size.
    if (ShowMainUI) shown = [this] { KeepPanelInView(); };
    EaseAnimMgr::Instance().Ease(
        UIANimTime, EaseType::OutSine, [this](float v) { ApplyScales(v); }, std::move(shown), backward);
}

float FloorUI::PanelOpenRate() const {
    if (ItemGO == nullptr) return 0.0f;
    // Reads the progress back from the scale that ApplyScales set, so a panel at half size gives
    // 0.5.
    return ItemGO->transform().LocalScale().x / (BaseSacle * kUnitPerScale);
}

engine::Vec3 FloorUI::PanelWorldPoint() const {
    if (m_mainHolder == nullptr) return engine::Vec3(0.0f);
    auto* canvas = m_mainHolder->GetComponent<engine::ui::Canvas>();
    return canvas != nullptr ? canvas->WorldPoint() : m_mainHolder->transform().Position();
}

void FloorUI::KeepPanelInView() {
    // While the tutorial holds the camera on its own goal, the panel does not pull it elsewhere.
    if (GuideChainMgr::Instance().SteersCamera()) return;
    // This runs when the opening ease ends, and by then the panel may have been closed or the
    // overlay cleared, so everything is checked again.
    if (!CurState || FloorInfo == nullptr || ItemGO == nullptr || m_mainHolder == nullptr) return;
    const engine::Camera* cam = engine::Camera::Main();
    auto* rect = ItemGO->GetComponent<engine::ui::RectTransform>();
    if (cam == nullptr || rect == nullptr) return;
    const std::optional<engine::RectF> box = rect->ScreenRect();
    const engine::RectF screen = cam->PixelRect();
    if (!box || box->w <= 0.0f || screen.w <= 0.0f || screen.h <= 0.0f) return;

    // Screen pixels, y down. The balances take the top of the screen; the bottom bar, while it shows, the
    // bottom.
    const float margin = screen.h * 0.01f;
    // On a screen 1000 pixels high the free band runs from 120 down to 990. A visible bottom bar
    // whose upper edge is at 900 shortens it to 890.
    const float top = screen.h * kTopRowShare;
    float bottom = screen.h - margin;
    if (BaseWindow* hud = WindowMgr::Instance().GetWindow("MainWindow")) {
        engine::GameObject* bar = hud->gameObject().Find("Root/BG");
        auto* barRect = bar != nullptr && bar->ActiveInHierarchy()
                            ? bar->GetComponent<engine::ui::RectTransform>()
                            : nullptr;
        if (barRect != nullptr) {
            if (const std::optional<engine::RectF> b = barRect->ScreenRect())
                bottom = std::min(bottom, b->y - margin);
        }
    }
    // Returns how far the span from..to must move to fit inside lo..hi, or 0 if it already fits.
    // With a band of 120 to 890, a panel at 850 to 950 gives -60, just enough to clear the lower
    // edge. One at 100 to 1000 cannot fit, so the centres are aligned: 505 - 550 = -45.
    auto shift = [](float lo, float hi, float from, float to) {
        if (hi - lo < to - from) return (lo + hi) / 2.0f - (from + to) / 2.0f; // too big: centre it
        if (from < lo) return lo - from;
        if (to > hi) return hi - to;
        return 0.0f;
    };
    const float dx = shift(margin, screen.w - margin, box->x, box->x + box->w);
    const float dy = shift(top, bottom, box->y, box->y + box->h);
    // A shift below one pixel on both axes is not worth a camera move.
    if (std::abs(dx) < 1.0f && std::abs(dy) < 1.0f) return;
    // The panel hangs centred on its canvas's world point: that point goes where the panel's centre should
    // be.
    const float cx = box->x + box->w / 2.0f + dx;
    const float cy = box->y + box->h / 2.0f + dy;
    // The target is expressed as a fraction of the screen, with y flipped to count upwards: a
    // centre 250 pixels below the top of a 1000 pixel screen becomes 0.75.
    const engine::Vec2 rate(cx / screen.w, 1.0f - cy / screen.h);
    auto* canvas = m_mainHolder->GetComponent<engine::ui::Canvas>();
    if (canvas == nullptr) return;
    // The message pairs the world point with the screen fraction where it should appear. The order
    // of the two values is part of the message, and each must keep its type inside std::any.
    Send::SendMsg(SendType::CameraFocus, {std::any(canvas->WorldPoint()), std::any(rate)});
}

void FloorUI::DealClick(GameObject* tapped) {
    if (FloorInfo == nullptr) return;
    // The null test keeps a tap on nothing from matching a badge pointer that is itself null.
    if (tapped != nullptr && tapped == TipObj) {
        SetShow(true);
        return;
    }
    // The panel, anything inside it and the objects it hangs from keep it open.
    // A tap that hit nothing (open water, the sky) is elsewhere too.
    const bool onPanel =
        tapped != nullptr && ItemGO != nullptr && (tapped->IsChildOf(*ItemGO) || ItemGO->IsChildOf(*tapped));
    // For an overlay already showing its badge this is a no-op, which is why a tap can be dealt to
    // all of them cheaply.
    if (!onPanel) SetShow(false);
}

void FloorUI::SetExpandActive(bool active) {
    // Asking for visibility is not enough: the floor must be bound and in the Unlock state,
    // otherwise all four objects are hidden. Scales and CurState are untouched, so an open panel
    // is still open when shown again.
    const bool show = active && FloorInfo != nullptr && FloorInfo->State == FloorState::Unlock;
    Util::SetExpandActive(ItemGO, show);
    Util::SetExpandActive(TipObj, show);
    Util::SetExpandActive(m_tipHolder, show);
    Util::SetExpandActive(m_mainHolder, show);
}

void FloorUI::ClearData() {
    // Clearing the floor first turns the other methods that read it into no-ops. The label and
    // image pointers keep their old values, so SetView has to supply new objects before the next
    // SetData.
    FloorInfo = nullptr;
    auto& live = LiveList();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (m_animDelay) {
        CoDelegator::StopCoroutine(*m_animDelay);
        m_animDelay.reset();
    }
    // Handlers must come off before the objects go back to the pool. Otherwise the next user of
    // the same button would also trigger this overlay.
    if (btnReset != nullptr) btnReset->onClick.RemoveListener(m_resetListener);
    if (btnUpgrade != nullptr) btnUpgrade->onClick.RemoveListener(m_upgradeListener);
    if (btnTip != nullptr) btnTip->onClick.RemoveListener(m_tipListener);
    btnReset = btnUpgrade = btnTip = nullptr;
    if (ItemGO != nullptr) ObjectPool::Instance().Recycle(ItemGO, true);
    if (TipObj != nullptr) ObjectPool::Instance().Recycle(TipObj, true);
    ItemGO = TipObj = nullptr;
    Trans = nullptr;
    // A free overlay gives its floor's name up, so that a path finds only the one in use.
    for (auto [holder, name] : {std::pair{m_tipHolder, "FloorTip"}, std::pair{m_mainHolder, "FloorMain"}}) {
        Util::SetExpandActive(holder, false);
        if (holder != nullptr) holder->SetName(name);
    }
}

} // namespace SampleView
