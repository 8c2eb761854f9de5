/*
 * Runs the HUD by forwarding opening, closing and per-frame updates to three panel proxies.
 * InitCtrl builds them on child objects and has to run first, since the other methods use them
 * directly. Each opening and each FloorUnlock message lead to ShowBtn, which latches isShowBtn
 * once the economy has income and opens or closes the currency bar to match.
 */
#include "game/ui/MainWindow.h"

#include "engine/scene/GameObject.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"
#include "game/ui/BottomPanelProxy.h"
#include "game/ui/FlyRewardProxy.h"
#include "game/ui/TopDataWindow.h"
#include "game/ui/TopPanelProxy.h"

MainWindow::MainWindow() = default;
// A copy is a fresh window: panels are built on its own objects in InitCtrl.
MainWindow::MainWindow(const MainWindow& other) : BaseWindowWrapper<MainWindow>(other) {}
// The registration holds a pointer to this window, so it is dropped here as well as in ClearMsg
// and cannot outlive the object.
MainWindow::~MainWindow() {
    Send::UnregisterMsg(SendType::FloorUnlock, this, &MainWindow::OnFloorUnlock);
}

void MainWindow::InitCtrl() {
    Root = Util::GetChild(&gameObject(), "Root");
    flyRewardProxy = std::make_unique<FlyRewardProxy>(Util::GetChild(Root, "FlyReward"));
    topPanelProxy = std::make_unique<TopPanelProxy>(Util::GetChild(Root, "Top"));
    bottomPanelProxy = std::make_unique<BottomPanelProxy>(Util::GetChild(Root, "BG"));
}

void MainWindow::OnPreOpen() {
    ShowBtn();
}

void MainWindow::OnOpen() {
    topPanelProxy->OnOpen();
    bottomPanelProxy->OnOpen();
    flyRewardProxy->OnOpen();
}

void MainWindow::OnClose() {
    topPanelProxy->OnClose();
    bottomPanelProxy->OnClose();
    flyRewardProxy->OnClose();
    BaseWindowWrapper<MainWindow>::OnClose();
}

void MainWindow::InitMsg() {
    Send::RegisterMsg(SendType::FloorUnlock, this, &MainWindow::OnFloorUnlock);
}
void MainWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::FloorUnlock, this, &MainWindow::OnFloorUnlock);
}

void MainWindow::OnFloorUnlock(const SendArgs&) {
    ShowBtn();
}

void MainWindow::OnUpdate(float dt, float) {
    flyRewardProxy->Update();
    topPanelProxy->Update(dt);
}

void MainWindow::ShowBtn() {
    // Once latched, the panels are not touched again and only the currency bar is reopened. A
    // state forced through ShowBtn(bool) therefore survives later floor unlocks.
    if (isShowBtn) {
        WindowMgr::Instance().OpenWindow<TopDataWindow>();
        return;
    }
    isShowBtn = FactoryMgr::Instance().HasIncome();
    ShowBtn(isShowBtn);
    if (isShowBtn)
        WindowMgr::Instance().OpenWindow<TopDataWindow>();
    else
        WindowMgr::Instance().CloseWindow<TopDataWindow>();
}

// Leaves isShowBtn alone, so forcing the buttons on does not count as having income.
void MainWindow::ShowBtn(bool ShowButton) {
    topPanelProxy->ShowBtn(ShowButton);
    bottomPanelProxy->ShowBtn(ShowButton);
}

void MainWindow::OpenDoubleIncome(bool SetAcive) {
    topPanelProxy->openDoubleIncomeBtn(SetAcive);
}
