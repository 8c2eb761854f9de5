/*
 * Fills one list cell from an UpgradeInfo and passes its button taps on. The constructor looks up
 * the controls and wires the buttons; SetData then binds an upgrade, sets the parts that belong to
 * the row and ends in Refresh, which draws the parts that change with play. Refresh also stores
 * canUpgrade, so a tap on the upgrade button is judged by the state last drawn. Controls are
 * checked for null before use, so a layout lacking one still shows the rest.
 */
#include "game/progression/upgrades/UpgradeView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/RefLanguage.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"

namespace {
engine::GameObject* Active(engine::GameObject* obj, bool active) {
    if (obj != nullptr) Util::SetExpandActive(obj, active);
    return obj;
}
} // namespace

UpgradeView::UpgradeView(engine::GameObject& cell) {
    engine::GameObject* root = &cell;
    over = Util::GetChild(root, "BG/over");
    icon = Util::GetChildControl<engine::ui::Image>(root, "BG/icon");
    txtLv = Util::GetChildControl<engine::ui::Label>(root, "BG/txtLv");
    txtName = Util::GetChildControl<engine::ui::Label>(root, "BG/txtName");
    txtDesc = Util::GetChildControl<engine::ui::Label>(root, "BG/txtDesc");
    fill = Util::GetChildControl<engine::ui::Image>(root, "BG/fillBg/fill");
    txtFill = Util::GetChildControl<engine::ui::Label>(root, "BG/fillBg/Text");
    btnUpgrade = Util::GetChildControl<engine::ui::Button>(root, "BG/Btns/btnUpgrade");
    btnUnactive = Util::GetChild(root, "BG/Btns/btnUpgrade/unactive");
    txtCount = Util::GetChildControl<engine::ui::Label>(root, "BG/Btns/btnUpgrade/txtCount");
    unactive = Util::GetChild(root, "unactive");
    btnAds = Util::GetChildControl<engine::ui::Button>(root, "BG/Btns/btnAds");
    txtAds = Util::GetChildControl<engine::ui::Label>(root, "BG/Btns/btnAds/Text");
    if (btnAds != nullptr) Active(&btnAds->gameObject(), false);
    // Both listeners capture this, so the view must stay at one address for as long as its buttons
    // can fire.
    if (btnUpgrade != nullptr) btnUpgrade->onClick.AddListener([this] { OnUpgradeClick(); });
    if (btnAds != nullptr) btnAds->onClick.AddListener([this] { OnAdsClick(); });
}

void UpgradeView::SetData(UpgradeInfo* value) {
    info = value;
    if (info == nullptr) return;
    const RefUpgrade& row = *info->refUpgrade;
    // m_shownIndex starts at -1, so the first row bound is drawn in full. Binding rows 4, 4 and 7
    // in turn sets the name, icon and description on the first and third call only.
    if (row.Index != m_shownIndex) {
        m_shownIndex = row.Index;
        if (txtName != nullptr) Util::SetText(txtName, row.Name);
        if (icon != nullptr) Util::SetSprite(icon, row.Icon, "UI");
        if (txtDesc != nullptr) Util::SetTextFormat(txtDesc, row.Desc, {info->GetProfitStr(1)});
    }
    Refresh();
}

void UpgradeView::Refresh() {
    if (info == nullptr) return;
    const bool maxed = info->GetLvProgress() >= 1.0f;
    // OnUpgradeClick reads this stored answer, so a change in what the player can afford counts
    // only after the next Refresh.
    canUpgrade = info->CanUpgrade();
    if (txtLv != nullptr) Util::SetTextFormat(txtLv, "LV {0}", {std::to_string(info->Lv())});
    Active(over, maxed);
    if (btnUpgrade != nullptr) Active(&btnUpgrade->gameObject(), !maxed);
    if (fill != nullptr) fill->SetFillAmount(info->GetLvProgress());
    // At level 0 there is no bonus to show yet, so the text is emptied; a reused cell would
    // otherwise keep the previous row's bonus.
    if (txtFill != nullptr) txtFill->SetText(info->Lv() > 0 ? info->GetProfitStr(0) : std::string());
    if (txtCount != nullptr) Util::SetText(txtCount, info->GetCost());
    Active(btnUnactive, !canUpgrade);
    Active(unactive, !info->IsUnLock());
    if (btnAds != nullptr) {
        // Other upgrade types get 0 here, which hides the video button and puts the price back at
        // height 0.
        const int free = info->refUpgrade->UpgradeType == UpgradeType::Common ? info->CanFreeUpgradeCount() : 0;
        Active(&btnAds->gameObject(), free > 0);
        // The price moves up to make room for the free level's button, and comes back when it goes.
        if (btnUpgrade != nullptr)
            if (auto* rt = btnUpgrade->gameObject().GetComponent<engine::ui::RectTransform>())
                rt->SetAnchoredPosition({0.0f, free > 0 ? 24.0f : 0.0f});
        if (free > 0 && txtAds != nullptr) Util::SetTextFormat(txtAds, "level+{0}", {std::to_string(free)});
    }
}

void UpgradeView::OnUpgradeClick() {
    if (info == nullptr || !canUpgrade) return;
    info->Upgrade(false);
}

void UpgradeView::OnAdsClick() {
    if (info == nullptr) return;
    // The upgrade is fixed at the tap: the cell may be showing another row by the time the video
    // ends, and info would then name the wrong one.
    UpgradeInfo* target = info;
    MyAdManager::Instance().ShowRewardAD(AdType::FreeUpgrade, [target] { target->Upgrade(true); });
}
