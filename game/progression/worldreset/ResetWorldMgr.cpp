#include "game/progression/worldreset/ResetWorldMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/progression/offline/OfflineMgr.h"
#include "game/progression/offline/OfflineWindow.h"
#include "game/progression/tips/TipMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/progression/worldreset/GameClearWindow.h"
#include "game/progression/worldreset/ResetWorldConsole.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/ui/WindowMgr.h"
// World-reset includes: add the header of each system reset below here.
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/TowobsMgr.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "game/progression/ceo/CEOMgr.h"

void ResetWorldMgr::Init() {
    m_resetWorldLevel = LocalSave::GetInt(RESET_WORLD_LEVEL, 0);
    m_clearWaiting = LocalSave::GetBool(RESET_WORLD_CLEAR, false);
    m_resetting = false;
    if (!m_listening) {
        Send::RegisterMsg(SendType::TryResetWorld, this, &ResetWorldMgr::OnTryResetWorld);
        Send::RegisterMsg(SendType::FactoryChange, this, &ResetWorldMgr::OnFactoryChange);
        m_listening = true;
    }
    RegisterResetWorldConsole();
}

void ResetWorldMgr::Clear() {
    if (!m_listening) return;
    Send::UnregisterMsg(SendType::TryResetWorld, this, &ResetWorldMgr::OnTryResetWorld);
    Send::UnregisterMsg(SendType::FactoryChange, this, &ResetWorldMgr::OnFactoryChange);
    m_listening = false;
}

void ResetWorldMgr::SetResetWorldLevel(int value) {
    m_resetWorldLevel = value;
    LocalSave::SetInt(RESET_WORLD_LEVEL, m_resetWorldLevel);
    Send::SendMsg(SendType::ResetWorldLevelChange);
}

void ResetWorldMgr::StartBattle() {
    if (LocalSave::HasKey(RESET_WORLD_RUNNING)) {
        // The game was stopped in the middle of a reset: part of the save may be of the new world already.
        const int target =
            std::max(LocalSave::GetInt(RESET_WORLD_RUNNING, m_resetWorldLevel + 1), m_resetWorldLevel);
        engine::LogWarning("ResetWorld: the reset to level " + std::to_string(target) +
                           " was interrupted; finishing it");
        m_resetting = true;
        RunReset(target);
        m_resetting = false;
        return;
    }
    if (m_clearWaiting) {
        WindowMgr::Instance().OpenWindow<GameClearWindow>();
        return;
    }
    FactoryMgr::Instance().CheckAllComplete();
}

void ResetWorldMgr::OnTryResetWorld() {
    Reset();
}

void ResetWorldMgr::Reset() {
    if (m_resetting) return;
    if (m_clearWaiting) {
        engine::LogInfo("ResetWorld: the run was reset already; waiting for the game-clear button");
        return;
    }
    m_resetting = true;
    const int target = m_resetWorldLevel + 1;
    // The marker reaches the disk before any system changes, together with everything done before it.
    LocalSave::SetInt(RESET_WORLD_RUNNING, target);
    LocalSave::SaveAll();
    RunReset(target);
    m_resetting = false;
}

void ResetWorldMgr::RunReset(int targetLevel) {
    engine::LogInfo("ResetWorld: reset to level " + std::to_string(targetLevel));
    // Every step can run twice (a reset finished after an interruption): each one sets its systems to
    // their start, whatever they held.
    WindowMgr::Instance().OpenWindow<GameClearWindow>();
    SetResetWorldLevel(targetLevel);
    // A welcome-back offer still up belongs to the finished world: it pays as it stands before the coins go,
    // and no time away is offered again in the next world.
    WindowMgr::Instance().CloseWindow<OfflineWindow>();
    OfflineMgr::Instance().OfferTaken();
    CurrencyMgr::Instance().MinusCoin(CurrencyMgr::Instance().Gold());
    CEOMgr::Instance().Reset();
    UpgradeMgr::Instance().Reset();
    Send::SendMsg(SendType::ResearchRefresh);
    AchievementMgr::Instance().Reset();
    BoatModulesMgr::Instance().Reset();
    TowobsMgr::Instance().Reset();
    FishModuleMgr::Instance().Reset();
    LVMgr::Instance().ResetAll();
    // A ship under way sails the canals that are being rebuilt: it is lost with them, before they go.
    GoldShipMgr::Instance().Reset();
    FactoryMgr::Instance().Reset();
    IllustrationsMgr::Instance().Reset();
    if (MissionMgr::Instance().HasInit()) MissionMgr::Instance().Reset();
    TipMgr::Instance().Reset();

    m_clearWaiting = true;
    LocalSave::SetBool(RESET_WORLD_CLEAR, true);
    LocalSave::DeleteKey(RESET_WORLD_RUNNING);
    LocalSave::SaveAll();
    Send::SendMsg(SendType::ResetWorldOver);
}

bool ResetWorldMgr::GoNewWorld() {
    if (!m_clearWaiting) return false;
    WindowMgr::Instance().CloseWindow<GameClearWindow>();
    auto& views = SampleView::FactoryViewMgr::Instance();
    if (FactoryMgr::Instance().CurFactoryID() == FactoryMgr::InitFactoryID)
        OnFactoryChange();
    else if (views.CurrentFactoryView() != nullptr && !views.Switching)
        views.GoFactory(FactoryMgr::InitFactoryID);
    else
        FactoryMgr::Instance().SetCurFactoryID(FactoryMgr::InitFactoryID);
    return true;
}

void ResetWorldMgr::OnFactoryChange() {
    // The new world begins once its first factory is the one on screen.
    if (!m_clearWaiting || FactoryMgr::Instance().CurFactoryID() != FactoryMgr::InitFactoryID) return;
    m_clearWaiting = false;
    LocalSave::DeleteKey(RESET_WORLD_CLEAR);
    // However factory 1 came on screen, the game-clear window has done its work.
    WindowMgr::Instance().CloseWindow<GameClearWindow>();
    Send::SendMsg(SendType::NewWorld);
}
