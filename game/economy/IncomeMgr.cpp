#include "game/economy/IncomeMgr.h"

#include <algorithm>
#include <any>

#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/ui/MainWindow.h"
#include "game/ui/WindowClassName.h"
#include "game/ui/WindowMgr.h"

namespace {

/// Shows or hides the x2 offer on the HUD. Only a main window that has been made is asked: the offer is
/// the HUD's, and no window is made just to hide a button on it.
void ShowOffer(bool show) {
    const auto& windows = WindowMgr::Instance().allList;
    const auto it = windows.find(WindowClassName<MainWindow>());
    if (it != windows.end() && it->second != nullptr) MainWindow::Instance()->OpenDoubleIncome(show);
}

} // namespace

void IncomeMgr::Init() {
    Send::RegisterMsg(SendType::OpenDoubleIncome, this, &IncomeMgr::OneOpenDoubleIncome);
    Send::RegisterMsg(SendType::ResearchRefresh, this, &IncomeMgr::OnRefresh);
    RefrehCanUpTime();
    timer = -PlusUpTime;
}

void IncomeMgr::Clear() {
    Send::UnregisterMsg(SendType::OpenDoubleIncome, this, &IncomeMgr::OneOpenDoubleIncome);
    Send::UnregisterMsg(SendType::ResearchRefresh, this, &IncomeMgr::OnRefresh);
}

void IncomeMgr::Update(float dt) {
    if (InMul()) {
        timer -= dt;
        if (Timer() <= 0.0f) {
            Send::SendMsg(SendType::DoubleIncomeOPen, {std::any(false)});
            updateTimer.timer = 0.0f;
        }
        return;
    }
    if (updateTimer.Update(dt)) ShowOffer(true);
}

void IncomeMgr::StartDoubleIncome() {
    timer = SingleAddTime;
    Send::SendMsg(SendType::DoubleIncomeOPen, {std::any(true)});
    ShowOffer(false);
}

void IncomeMgr::OneOpenDoubleIncome(const SendArgs&) { StartDoubleIncome(); }

void IncomeMgr::OnRefresh(const SendArgs&) { RefrehCanUpTime(); }

float IncomeMgr::Timer() const { return std::max(0.0f, timer + PlusUpTime); }

void IncomeMgr::RefrehCanUpTime() {
    const float oldSum = timer + PlusUpTime;
    const float oldPlus = PlusUpTime;
    PlusUpTime = UpgradeMgr::Instance().GetProfit(ProfitType::BoostTime, FactoryMgr::Instance().CurFactoryID()) * 60.0f;
    // A running grant takes the change of the bonus at once; an idle one stays idle.
    if (oldSum <= 0.0f) timer -= PlusUpTime - oldPlus;
}
