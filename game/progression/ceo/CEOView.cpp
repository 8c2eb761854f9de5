/*
 * Binds one row of the window to a CEOInfo and turns its clicks into level-ups. The constructor
 * finds the child controls once and hooks both buttons; SetData then picks the CEO and Refresh
 * draws its state. The view holds info without owning it, and a null info means an empty row on
 * which clicks and Refresh do nothing.
 */
#include "game/progression/ceo/CEOView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/ceo/CEOInfo.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/ui/BtnColorProxy.h"
#include "game/ui/MsgTipWindow.h"

CEOView::CEOView(engine::GameObject* row) : go(row) {
    icon = Util::GetChildControl<engine::ui::Image>(go, "BG/icon");
    txtLv = Util::GetChildControl<engine::ui::Label>(go, "BG/Text");
    txtName = Util::GetChildControl<engine::ui::Label>(go, "BG/Text (1)");
    txtSkill = Util::GetChildControl<engine::ui::Label>(go, "BG/Text (2)");
    btnCollect = Util::GetChildControl<engine::ui::Button>(go, "BG/btnCollect");
    txtCount = Util::GetChildControl<engine::ui::Label>(go, "BG/btnCollect/txtCount");
    collectColor = Util::GetChildControl<BtnColorProxy>(go, "BG/btnCollect");
    unactive = Util::GetChild(go, "unactive");
    max = Util::GetChild(go, "BG/max");
    btnAD = Util::GetChildControl<engine::ui::Button>(go, "BG/btnAD");
    txtAD = Util::GetChildControl<engine::ui::Label>(go, "BG/btnAD/Text");
    if (txtAD != nullptr) Util::SetTextFormat(txtAD, "level+{0}", {"1"});
    // The listeners capture this, so the view must stay at one address for as long as the row's
    // buttons can fire.
    if (btnCollect != nullptr) btnCollect->onClick.AddListener([this] { OnUpgradeClick(); });
    if (btnAD != nullptr) btnAD->onClick.AddListener([this] { OnADClick(); });
}

void CEOView::SetData(CEOInfo* value) {
    info = value;
    if (info == nullptr) {
        Hide();
        return;
    }
    if (icon != nullptr) Util::SetSprite(icon, info->GetCEOIcon(), "UI");
    go->SetActive(true);
    Refresh();
}

void CEOView::Refresh() {
    if (info == nullptr) return;
    const bool hired = info->Lv() > 0;
    const bool canUpgrade = info->CanUpgrade();
    if (txtLv != nullptr) Util::SetTextFormat(txtLv, "Lv {0}", {std::to_string(info->Lv())});
    if (txtName != nullptr) Util::SetText(txtName, info->GetName());
    if (txtSkill != nullptr) txtSkill->SetText(info->GetSkillText());
    if (txtCount != nullptr) txtCount->SetText(ToolMgr::ACNum(info->GetCost(), false, 3));
    if (btnCollect != nullptr) Util::SetExpandActive(&btnCollect->gameObject(), hired && !info->IsMax());
    if (collectColor != nullptr) collectColor->SetColor(canUpgrade);
    Util::SetExpandActive(unactive, !hired);
    Util::SetExpandActive(max, info->IsMax());
    const bool videosLeft = !NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::CEO);
    // The video button joins the greyed price and does not replace it: a hired CEO below the top
    // with too few diamonds shows both while videos are left.
    if (btnAD != nullptr)
        Util::SetExpandActive(&btnAD->gameObject(), hired && !info->IsMax() && !canUpgrade && videosLeft);
}

void CEOView::Hide() {
    info = nullptr;
    go->SetActive(false);
}

void CEOView::OnUpgradeClick() {
    if (info == nullptr) return;
    if (!info->CanUpgrade()) {
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
        return;
    }
    // No redraw here: CEOWindow redraws its rows when CEOUpgrade or DiamondChange arrives.
    info->Upgrade(false);
}

void CEOView::OnADClick() {
    if (info == nullptr) return;
    // The CEO is captured, not the view: by the time the video ends the row may be hidden or show
    // another CEO, and the level must go to the one asked for.
    CEOInfo* target = info;
    MyAdManager::Instance().ShowRewardAD(AdType::CEO, [target] { target->Upgrade(true); });
}
