/*
 * Shows one hint and leads the player to the feature it names. SetData() must accept the tip
 * before the window opens, because opening runs Refresh(), which reads tipGuideInfo. Refresh() and
 * OnOKClick() both ask Target(), so the GO label and the window that opens agree.
 */
#include "game/progression/tips/TipGuideWindow.h"

#include "engine/core/Log.h"
#include "game/frame/RefTipGuide.h"
#include "game/progression/tips/TipGuideInfo.h"

void TipGuideWindow::InitCtrl() {
    TipInfoWindow<TipGuideWindow>::InitCtrl();
    txtDesc = Util::GetChildControl<engine::ui::Label>(&gameObject(), "Root/BG/txtDesc");
}

bool TipGuideWindow::SetData(TipInfo* tip) {
    tipInfo = tip;
    tipGuideInfo = dynamic_cast<TipGuideInfo*>(tip);
    if (tipGuideInfo == nullptr) {
        engine::LogError("tipGuideInfo cant be null");
        // Cleared so that a later close does not recycle a tip this window refused.
        tipInfo = nullptr;
        return false;
    }
    return true;
}

std::string TipGuideWindow::Target() const {
    if (tipGuideInfo == nullptr || tipGuideInfo->refTipGuide == nullptr) return "";
    switch (tipGuideInfo->refTipGuide->TipGuideType) {
    case TipGuideType::Research:
        return "UpgradeWindow";
    case TipGuideType::Shop:
        return "ShopWindow";
    case TipGuideType::Spin:
        return "SpinWindow";
    default:
        return "";
    }
}

void TipGuideWindow::Refresh() {
    if (tipGuideInfo == nullptr || tipGuideInfo->refTipGuide == nullptr) {
        engine::LogError("TipGuideInfo is null!");
        return;
    }
    Util::SetText(txtDesc, tipGuideInfo->refTipGuide->Desc);
    Util::SetSprite(imgIcon, tipGuideInfo->GetIconStr(false, 0), "UI");
    Util::SetText(txtBtn, Target().empty() ? "OK" : "GO");
}

void TipGuideWindow::OnOKClick() {
    // Read before closing, since OnPreClose() clears tipGuideInfo and Target() would then be
    // empty.
    const std::string target = Target();
    if (!target.empty()) WindowMgr::Instance().OpenWindow(target);
    CloseWindow();
}

void TipGuideWindow::OnPreClose() {
    // The base recycles the tip through tipInfo; only then is the second pointer dropped.
    TipInfoWindow<TipGuideWindow>::OnPreClose();
    tipGuideInfo = nullptr;
}
