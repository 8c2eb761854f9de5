#include "game/economy/IncomeMgr.h"

#include <algorithm>
#include <any>

#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/progression/upgrades/UpgradeMgr.h"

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
    if (updateTimer.Update(dt)) {
        // MainWindow::OpenDoubleIncome(true) shows the offer here once the HUD is in the game.
    }
}

void IncomeMgr::StartDoubleIncome() {
    timer = SingleAddTime;
    Send::SendMsg(SendType::DoubleIncomeOPen, {std::any(true)});
    // MainWindow::OpenDoubleIncome(false) hides the offer here once the HUD is in the game.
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
