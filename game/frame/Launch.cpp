#include "game/frame/Launch.h"

#include <clocale>
#include <locale>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/economy/CurrencyConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/FrameConsole.h"
#include "game/frame/GameStateMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
// Start-up includes: add the header of each manager listed below here.

void Launch::Awake() {
    engine::LogInfo(" Launch Awake Begin......");
    engine::LogInfo(" Factory Version:1.3.5");
    // Numbers and dates are written by the game's own "en-US" helpers; the process locale is kept neutral
    // so that nothing else formats with a decimal comma.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (!CoDelegator::HasInstance() && gameObject().GetComponent<CoDelegator>() == nullptr)
        gameObject().AddComponent<CoDelegator>();
    // SoundMgr: attach to this object unless one is attached.
    // The platform shell keeps the screen awake and draws with vertical sync 1; the game runs in one scene.
    RegisterFrameConsole();
    RegisterCurrencyConsole();
}

void Launch::Update() {
    if (!m_firstFrameDone) {
        m_firstFrameDone = true;
        CoDelegator::StartCoroutine(InitClient(), "InitClient");
    }
    TimeMgr::Instance().Update(engine::GetFrameTime().deltaTime());
    if (BattleMgr::Instance().state == BattleState::Game) {
        // Per-frame list, in this order. Add each manager's Update at its place when it lands.
        // GoldShipMgr::Instance().Update();
        // CameraMgr::Instance().Update();
        FactoryMgr::Instance().Update();
        // TowobsMgr::Instance().Update();
        // FishModuleMgr::Instance().Update();
        // BoatModulesMgr::Instance().Update();
        // BoostMgr::Instance().Update();
        // TipMgr::Instance().Update();
        // PlayerInputMgr::Instance().Update();
        IncomeMgr::Instance().Update(engine::GetFrameTime().deltaTime());
        // GuideChainMgr::Instance().Update();
        UpdateView();
    }
    CoDelegator::Step();
}

engine::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // No manager starts before every table has been read.
    co_await RefDataMgr::Instance().Init();
    InitLogic();
    m_started = true;
}

void Launch::InitLogic() {
    // Start-up list: every manager's Init, in this order. Add yours at its place when it lands.
    DataInit();
    // LanguageMgr::Instance().Init();
    // SettingsMgr::Instance().Init();
    ObjectPool::Instance().Init();
    TimeMgr::Instance().Init();
    // ResetWorldMgr::Instance().Init();
    BattleMgr::Instance().Init();
    // GradeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    // MissionMgr::Instance().Init();
    // CEOMgr::Instance().Init();
    // UpgradeMgr::Instance().Init();
    // AchievementMgr::Instance().InitDic(); AchievementMgr::Instance().InitMsg();
    // BoostMgr::Instance().Init();
    // SpinMgr::Instance().Init();
    // OfflineMgr::Instance().Init();
    // LVMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    // TowobsMgr::Instance().Init();
    // FishModuleMgr::Instance().Init();
    // BoatModulesMgr::Instance().Init();
    // RateMgr::Instance().Init();
    // TipMgr::Instance().Init();
    // NoAdsMgr::Instance().Init(); MyAdManager::Instance().Init(); NotADPushMgr::Instance().init();
    // ShopMgr::Instance().Init();
    // PlayerInputMgr::Instance().Init();
    IncomeMgr::Instance().Init();
    InitView();
    GameStateMgr::Instance().StartGame();
    // GuideChainMgr::Instance().init();
}

void Launch::DataInit() {
    // Data sets, in this order: IllustrationsMgr, then the path and position data FishLineData,
    // ShipLineData, LinePlusLvUpFXPosData, TowBoatPosData, FactoryUIPosData, FloorUIPosData,
    // CoinCountPosData, TracksPathData, littleBoadGoBackLinesData, RoleWolkRoad, RoleInTowData, then
    // MesUploadMgr.
}

void Launch::InitView() {
    // Views, in this order: CameraMgr, FactoryViewMgr, TowobsViewMgr, FishViewMuduleMgr, BoatViewModulesMgr.
}

void Launch::UpdateView() {
    // View updates, in this order: FactoryViewMgr, TowobsViewMgr, FishViewMuduleMgr, BoatViewModulesMgr,
    // then the camera drag's drag update and zoom-input update when it has registered its instance.
}

void Launch::SaveData() { Send::SendMsg(SendType::SaveGame); }

void Launch::OnApplicationFocus(bool focus) {
    if (!focus) {
        // OfflineMgr::Instance().OnPause(true): the offline clock starts.
        SaveData();
        // The managers have written their unsaved values; make them durable before the app may be killed.
        LocalSave::SaveAll();
    } else {
        // OfflineMgr::Instance().OnPause(false): the time away is settled.
        Send::SendMsg(SendType::FocusOn);
    }
}

void Launch::OnApplicationQuit() {
    // OfflineMgr::Instance().OnPause(true): the offline clock starts.
    SaveData();
    LocalSave::SaveAll();
}
