/*
 * Drives one row of the level window: it draws a property, sells its next level and offers that
 * level for a video when the coin price is within a minute's income. SetData binds the property,
 * draws it through Refresh and may start the delayed video check. Refresh can only withdraw the
 * offer, while CheckVideo is what starts it, so a purchase needs both. The pending check sits in
 * m_videoCheck and has to be cancelled before the row goes.
 */
#include "game/progression/levelgroups/PlusUpgradeItem.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/scene/EaseAnimMgr.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"

PlusUpgradeItem::PlusUpgradeItem(engine::GameObject* row) : obj(row) {
    imgIcon = Util::GetChildControl<engine::ui::Image>(row, "imgIcon");
    btnUp = Util::GetChildControl<engine::ui::Button>(row, "btnUpgrade");
    btnImage = Util::GetChildControl<engine::ui::Image>(row, "btnUpgrade");
    btnShadow = Util::GetChildControl<engine::ui::Image>(row, "btnUpgrade/Shadow");
    notCover = Util::GetChild(row, "btnUpgrade/Not");
    block = Util::GetChild(row, "block");
    gold = Util::GetChildControl<engine::ui::Label>(row, "btnUpgrade/gold");
    goldIcon = Util::GetChildControl<engine::ui::Image>(row, "btnUpgrade/gold/Icon");
    txtDesc = Util::GetChildControl<engine::ui::Label>(row, "txtDesc");
    txtLv = Util::GetChildControl<engine::ui::Label>(row, "txtLv");
    fx = Util::GetChildControl<engine::ParticleSystem>(row, "btnUpgrade/FX_box_ui");
    btnFree = Util::GetChildControl<engine::ui::Button>(row, "Btn_free");
    btnMax = Util::GetChild(row, "Btn_Max");
    if (btnUp != nullptr) btnUp->onClick.AddListener([this] { OnUpgradeClick(); });
    if (btnFree != nullptr) btnFree->onClick.AddListener([this] { OnFreeClick(); });
    Util::SetExpandActive(btnFree ? &btnFree->gameObject() : nullptr, false);
}

PlusUpgradeItem::~PlusUpgradeItem() {
    // The delayed callback holds this row's address and must not fire after the row is gone.
    CancelVideoCheck();
    // The buttons are children of the window's object and are freed before the window (and this row) is:
    // their listeners go with them, and touching them here would read freed memory.
}

void PlusUpgradeItem::SetData(LVInfo* info) {
    lVInfo = info;
    // The row is switched on before Refresh, which does nothing for an inactive one.
    Util::SetExpandActive(obj, info != nullptr);
    CancelVideoCheck();
    if (info == nullptr) return;
    Refresh();
    Util::SetExpandActive(btnFree ? &btnFree->gameObject() : nullptr, false);
    // A blocked row gets no offer; the test is made here because CheckVideo itself does not look
    // at the precondition.
    if (info->PreCondition()) CheckVideo();
}

bool PlusUpgradeItem::CanUpgrede() const {
    return lVInfo != nullptr && lVInfo->CanUpgrade();
}

bool PlusUpgradeItem::VideoShown() const {
    return btnFree != nullptr && btnFree->gameObject().ActiveSelf();
}

void PlusUpgradeItem::Refresh() {
    if (lVInfo == nullptr || obj == nullptr || !obj->ActiveSelf()) return;
    const RefLv& row = *lVInfo->refLv;
    Util::SetExpandActive(block, !lVInfo->PreCondition());
    Util::SetSprite(imgIcon, row.Sprite, "UI");
    const bool cash = row.currencyType == CurrencyType::Cash;
    if (btnImage != nullptr) btnImage->SetColor(Util::HexToColor(cash ? CashColor : DiamondColor));
    if (btnShadow != nullptr) btnShadow->SetColor(Util::HexToColor(cash ? CashShadow : DiamondShadow));
    Util::SetSprite(goldIcon, cash ? "coin_02" : "diamond_11", "UI");
    Util::SetTextFormat(txtDesc, row.Desc, {std::to_string(lVInfo->GetDescValue())});
    Util::SetTextFormat(txtLv, "LV :{0}/{1}", {std::to_string(lVInfo->Lv()), std::to_string(row.Max)});
    const bool max = lVInfo->IsMax();
    // GetCost would still give a number at the top level, so the word takes its place.
    if (max)
        Util::SetText(gold, "Max");
    else if (gold != nullptr)
        gold->SetText(ToolMgr::ACNum(lVInfo->GetCost()));
    Util::SetExpandActive(btnMax, max);
    const bool can = lVInfo->CanUpgrade();
    Util::SetExpandActive(notCover, !can);
    // Once the level can be bought, for example after coins came in, the free offer and its timer
    // are withdrawn.
    if (can) {
        CancelVideoCheck();
        Util::SetExpandActive(btnFree ? &btnFree->gameObject() : nullptr, false);
    }
}

void PlusUpgradeItem::CancelVideoCheck() {
    if (m_videoCheck) CoDelegator::StopCoroutine(m_videoCheck);
    m_videoCheck = {};
}

void PlusUpgradeItem::CheckVideo() {
    CancelVideoCheck();
    // The offer is for a coin price out of reach now but no more than a minute's income: with 1000
    // coins and 50 a second, a price of 3000 qualifies and 3001 does not.
    if (lVInfo == nullptr || lVInfo->CanUpgrade() || lVInfo->IsMax() || !lVInfo->CostBelowFlyReward()) return;
    m_videoCheck = ToolMgr::DelayCallBack(
        [this] {
            // The delay is over, so the handle is emptied to keep a later cancel from stopping a
            // finished routine.
            m_videoCheck = {};
            if (btnFree == nullptr) return;
            engine::GameObject* button = &btnFree->gameObject();
            Util::SetExpandActive(button, true);
            Util::SetScale(button, 0.0f);
            EaseAnimMgr::Instance().Ease(0.5f, EaseType::OutCubic,
                                         [button](float t) { Util::SetScale(button, t); });
        },
        VideoDelay);
}

void PlusUpgradeItem::OnUpgradeClick() {
    if (lVInfo == nullptr || !lVInfo->CanUpgrade()) return;
    lVInfo->Upgrade(false);
    if (PlusUpgradeWindow* window = PlusUpgradeWindow::Instance()) window->RefreshAll();
    // The next level has its own price, so the offer is judged again.
    CheckVideo();
    if (fx != nullptr) fx->Play();
}

void PlusUpgradeItem::OnFreeClick() {
    if (lVInfo == nullptr || lVInfo->IsMax()) return;
    // The property is captured by itself because SetData may give the row another one while the
    // video plays; the reward still goes to the one that was clicked.
    LVInfo* target = lVInfo;
    MyAdManager::Instance().ShowRewardAD(AdType::FreeUpgrade, [this, target] {
        target->Upgrade(true);
        if (PlusUpgradeWindow* window = PlusUpgradeWindow::Instance()) window->RefreshAll();
        Util::SetExpandActive(btnFree ? &btnFree->gameObject() : nullptr, false);
    });
}
