/*
 * Lays out one row per CEO and the hire panel, and keeps both current through messages. InitCtrl
 * finds the controls, OnPreOpen draws them, and InitMsg subscribes RefreshList and RefreshPlus
 * until ClearMsg. A hire click changes only the data in CEOMgr; the redraw comes with the
 * messages. RefreshList can run again and again, since it reuses the rows it has made.
 */
#include "game/progression/ceo/CEOWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/scene/Util.h"
#include "game/services/RewardPlusBtnProxy.h"
#include "game/ui/BtnColorProxy.h"
#include "game/ui/MsgTipWindow.h"

namespace {
constexpr float kRowGap = 12.0f;
} // namespace

void CEOWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/btnClose");
    hire = Util::GetChild(root, "Root/BG/hire");
    btnHire = Util::GetChildControl<engine::ui::Button>(hire, "btnHire");
    txtHireCount = Util::GetChildControl<engine::ui::Label>(hire, "btnHire/txtCount");
    hireColor = Util::GetChildControl<BtnColorProxy>(hire, "btnHire");
    txtPlus = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtPlus");
    ceoTemplate = Util::GetChild(root, "Root/BG/CEOBG/CEOS/CEO");
    // The template itself stays hidden; SetData switches each clone on.
    if (ceoTemplate != nullptr) ceoTemplate->SetActive(false);
}

void CEOWindow::OnPreOpen() {
    RefreshList();
    RefreshPlus();
}

void CEOWindow::RefreshList() {
    const auto& mgr = CEOMgr::Instance();
    if (ceoTemplate != nullptr) {
        const auto& list = mgr.InfoList();
        auto* cell = ceoTemplate->GetComponent<engine::ui::RectTransform>();
        const glm::vec2 origin = cell != nullptr ? cell->AnchoredPosition() : glm::vec2(0.0f);
        // Distance from one row to the next: a cell 100 high gives 112, so row 2 sits 224 below
        // the template's position.
        const float step = cell != nullptr ? cell->SizeDelta().y + kRowGap : 0.0f;
        for (size_t i = 0; i < list.size(); ++i) {
            // A row is made only for an index that has none yet, so views[i] keeps matching
            // list[i] and a refresh creates no duplicates.
            if (i >= views.size()) {
                engine::GameObject* row =
                    engine::GameObject::Instantiate(*ceoTemplate, ceoTemplate->Parent());
                row->SetName("CEO_" + std::to_string(i));
                if (auto* rt = row->GetComponent<engine::ui::RectTransform>())
                    rt->SetAnchoredPosition(origin - glm::vec2(0.0f, step * static_cast<float>(i)));
                views.push_back(std::make_unique<CEOView>(row));
            }
            views[i]->SetData(list[i].get());
        }
        // Rows beyond the end of the list drop their CEOInfo pointer as well as being hidden.
        for (size_t i = list.size(); i < views.size(); ++i)
            views[i]->Hide();
        // The rows' parent is the scrolled content: it is as tall as the rows it holds.
        if (auto* content = ceoTemplate->Parent()
                                ? ceoTemplate->Parent()->GetComponent<engine::ui::RectTransform>()
                                : nullptr) {
            glm::vec2 size = content->SizeDelta();
            // The gap is counted after the last row too: 3 rows at a step of 112 make 336.
            size.y = step * static_cast<float>(list.size());
            content->SetSizeDelta(size);
        }
    }
    Util::SetExpandActive(hire, mgr.HasCEOLock());
    const double cost = mgr.GetHireCost(0);
    if (txtHireCount != nullptr) {
        // GetHireCost(0) is 20 x the hires made, so it is 0 just while the hire count is 0.
        if (cost > 0.0)
            txtHireCount->SetText(ToolMgr::ACNum(cost, false, 3));
        else
            Util::SetText(txtHireCount, "Free");
    }
    if (hireColor != nullptr) hireColor->SetColor(mgr.CanHire(0));
}

void CEOWindow::RefreshPlus() {
    if (txtPlus == nullptr) return;
    txtPlus->SetText(RewardPlusBtnProxy::FreeAdsText(AdType::CEO));
}

void CEOWindow::InitMsg() {
    Listen(btnClose, [this] { CloseWindow(); });
    Listen(btnHire, [this] { OnHireClick(); });
    Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOWindow::RefreshList);
    // Diamonds decide the colours of the hire and level-up prices and whether a row offers its
    // video, so the whole list is redrawn.
    Send::RegisterMsg(SendType::DiamondChange, this, &CEOWindow::RefreshList);
    Send::RegisterMsg(SendType::LangChange, this, &CEOWindow::RefreshList);
    Send::RegisterMsg(SendType::RewadPlusCountChange, this, &CEOWindow::RefreshPlus);
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &CEOWindow::RefreshPlus);
}

void CEOWindow::ClearMsg() {
    ClearButtons();
    // Mirrors InitMsg pair by pair: a message added there needs its line here, or its handler
    // stays registered after ClearMsg.
    Send::UnregisterMsg(SendType::CEOUpgrade, this, &CEOWindow::RefreshList);
    Send::UnregisterMsg(SendType::DiamondChange, this, &CEOWindow::RefreshList);
    Send::UnregisterMsg(SendType::LangChange, this, &CEOWindow::RefreshList);
    Send::UnregisterMsg(SendType::RewadPlusCountChange, this, &CEOWindow::RefreshPlus);
    Send::UnregisterMsg(SendType::RefreshSecondTime, this, &CEOWindow::RefreshPlus);
}

void CEOWindow::OnHireClick() {
    auto& mgr = CEOMgr::Instance();
    // RandomHire makes the same check but just returns nullptr; testing here is what gives the
    // player the tip.
    if (!mgr.CanHire(0)) {
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
        return;
    }
    mgr.RandomHire(false);
}
