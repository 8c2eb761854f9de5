// The kinds of message on the game's message bus.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// Every message kind of the bus, with its fixed number. Numbers 75 to 79, 83 and 84 are unused. The comment
/// says what the message announces; where none is given the kind exists without sender or listener.
enum class SendType : std::int32_t {
    TimeUpdate = 1,
    LoadingProgress = 2, ///< background scene-load progress
    SignChane = 3,
    GradeChange = 4,
    ExpChange = 5,
    GoldChange = 6, ///< coin balance changed
    ScoreChange = 7,
    RoleChange = 8,
    SignDayChange = 9,
    TryUnLockItem = 10,     ///< request to unlock a shop item
    UnLockItemSuccess = 11, ///< a shop item was unlocked
    UseItemChange = 12,     ///< item in use changed
    TaskComplete = 13,
    TaskValueChange = 14,
    ProductProgressChange = 15,
    FactoryChange = 16,           ///< the current factory changed
    FloorEarnCoin = 17,           ///< a floor paid out coins
    DiamondChange = 18,           ///< diamond balance changed
    TrySetTotalSecondIncome = 19, ///< a floor's income rate may have changed
    MissionValueAdd = 20,         ///< progress towards missions
    FloorUnlock = 21,             ///< a floor was unlocked
    FloorUpgrade = 22,            ///< a floor's level changed
    ProductMoveComplete = 23,     ///< a product reached the end of its line
    ShowRate = 24,                ///< a moment to ask for a rating
    CheckUnlockTimeChange = 25,   ///< a floor's unlock countdown changed
    FactoryCoinChange = 26,       ///< a factory's uncollected coins changed
    ProductInfoChange = 27,       ///< a product joined or left a floor's line
    CameraToLastLockFloor = 28,
    CEOUpgrade = 29,          ///< a CEO manager's level changed
    TotalBoostMulChange = 30, ///< total boost multiplier changed
    BoostBackpackChange = 31, ///< stored boost count changed
    BoostTime = 32,           ///< boost timer tick
    ShowTopClose = 33,        ///< the shop window opened
    ShowFlyCoin = 34,         ///< play a fly-to-counter effect
    MissionComplete = 35,     ///< a mission was completed
    MissionValueChange = 36,  ///< mission progress changed
    MissionTip = 37,          ///< mission hint state changed
    FactoryCoinCollect = 38,  ///< the collect button was pressed
    OpenAutoCollect = 39,     ///< command: start auto-collect (reward granted)
    OpenBoost = 40,           ///< command: start the speed boost (reward granted)
    OpenDoubleIncome = 41,    ///< command: start double income (reward granted)
    AutoCollectOpen = 42,     ///< auto-collect switched on or off
    SpeedBoostOpen = 43,      ///< speed boost switched on or off
    OfflineTimeGain = 44,     ///< offline time to be credited
    SaveGame = 45,            ///< write unsaved state now
    ShowFlyReward = 46,       ///< show the flying reward offer
    HideFlyReward = 47,       ///< the flying reward offer was hidden
    HidePortal = 48,
    RefreshNewWorld = 49,
    WorldChange = 50, ///< (heard, never sent)
    ShowPortal = 51,
    HideTopPanel = 52,            ///< hide the top panel
    ShowTopPanel = 53,            ///< show the top panel
    CameraClosetChange = 54,      ///< (heard, never sent)
    NextFactory = 55,             ///< go to the next factory view
    PreFactory = 56,              ///< go to the previous factory view
    ShowNewFloor = 57,            ///< a new floor became buildable
    RefreshFloorView = 58,        ///< a floor's unlock state changed
    UnlockFloorSuccess = 59,      ///< a floor finished unlocking
    UnlockAllView = 60,           ///< (heard, never sent)
    FloorPrestigeUpgrade = 61,    ///< a floor's prestige level rose
    ResearchRefresh = 62,         ///< an upgrade's level changed
    AchievementProfitChange = 63, ///< achievement bonus changed
    AchievementCanComplete = 64,  ///< an achievement can be claimed
    AddAchievement = 65,          ///< production counted towards achievements
    ShowTip = 66,                 ///< show a tip button
    LangChange = 67,              ///< the display language changed
    TryResetTipNew = 68,
    TryResetTipGuide = 69,      ///< a tip guide was clicked
    RefreshAllFloorGain = 70,   ///< every floor must recompute its gain
    NewWorld = 71,              ///< the player went on to a new world
    ResetWorldLevelChange = 72, ///< world-reset level changed
    TryResetWorld = 73,         ///< the content is complete: the world reset runs
    ShowNextWorld = 74,         ///< the next-world button became available
    FocusOn = 80,               ///< the application regained focus
    RefreshDaily = 81,          ///< a new calendar day began during play
    RefreshSecondTime = 82,     ///< one second passed
    RewadPlusCountChange = 85,  ///< reward-bonus count changed
    CameraViewSizeChange = 86,  ///< camera zoom changed
    CameraMove = 87,            ///< camera moved
    PlayerClickUp = 88,         ///< a tap ended
    PlayerClickDown = 89,       ///< a tap began
    LVInfoUp = 90,              ///< a level-group entry rose a level
    CameraFocus = 91,           ///< move the camera to a point
    CameraFocus_Continue = 92,  ///< keep the camera on a point
    CallInfoLvUp = 93,          ///< request to raise a level-group entry
    AddBoat = 94,               ///< a boat was added
    RoleAdd = 95,               ///< a visitor was added to the tower
    RoleInTowAdd = 96,          ///< a visitor entered the tower
    DiamonStoreAdd = 97,
    CollectObsTowReward = 98, ///< tower reward collected
    AddObsTowCoin = 99,       ///< tower coins added
    ShowBoatSpeedUp = 100,    ///< boat speed rose
    ShowBoatPriceUp = 101,    ///< boat price rose
    DoubleIncome = 102,
    DoubleIncomeOPen = 103,       ///< double income switched on or off
    UpgradeChange = 104,          ///< an upgrade affecting views changed
    ObservationDeckAdd = 105,     ///< an observation deck was added
    ObservationDeckPreceUp = 106, ///< observation price rose
    WorldViewChange = 107,        ///< the factory view was switched
    CloseWindow = 108,            ///< the level-upgrade window closed
    BoatGetCoin = 109,            ///< a boat earned coins
    ShowRewardOver = 110,         ///< a rewarded video was requested
    DealClickObj = 111,           ///< a scene object was tapped
    ClearCurFactoryView = 112,    ///< remove the current factory's harbour views
    CreatCurFactoryView = 113,    ///< build the current factory's harbour views
    FactoryViewUISetAcive = 114,  ///< factory overlay shown or hidden
    GetFish = 115,                ///< a fish was delivered
    FishMachineNumAdd = 116,      ///< a fish machine was added
    AddFish = 117,                ///< a fish was added
    FishAddMoney = 118,           ///< fish money stored
    RemoveFishSHip = 119,         ///< a fish ship left
    AddFishShip = 120,            ///< a fish ship arrived
    CollectFishReward = 121,      ///< fish reward collected
    ResetWorldOver = 122,         ///< a world reset finished
    FishPriceAdd = 123,           ///< fish price rose
    PlusReward = 124,             ///< a product earned a bonus
    ProductInfoChangeModel = 125, ///< a product changed its model
    IllustrationUnlock = 126,     ///< a collection entry was unlocked
};

template <> struct EnumTraits<SendType> {
    static constexpr std::string_view typeName = "SendType";
    static constexpr std::array<std::pair<SendType, std::string_view>, 119> members{{
        {SendType::TimeUpdate, "TimeUpdate"},
        {SendType::LoadingProgress, "LoadingProgress"},
        {SendType::SignChane, "SignChane"},
        {SendType::GradeChange, "GradeChange"},
        {SendType::ExpChange, "ExpChange"},
        {SendType::GoldChange, "GoldChange"},
        {SendType::ScoreChange, "ScoreChange"},
        {SendType::RoleChange, "RoleChange"},
        {SendType::SignDayChange, "SignDayChange"},
        {SendType::TryUnLockItem, "TryUnLockItem"},
        {SendType::UnLockItemSuccess, "UnLockItemSuccess"},
        {SendType::UseItemChange, "UseItemChange"},
        {SendType::TaskComplete, "TaskComplete"},
        {SendType::TaskValueChange, "TaskValueChange"},
        {SendType::ProductProgressChange, "ProductProgressChange"},
        {SendType::FactoryChange, "FactoryChange"},
        {SendType::FloorEarnCoin, "FloorEarnCoin"},
        {SendType::DiamondChange, "DiamondChange"},
        {SendType::TrySetTotalSecondIncome, "TrySetTotalSecondIncome"},
        {SendType::MissionValueAdd, "MissionValueAdd"},
        {SendType::FloorUnlock, "FloorUnlock"},
        {SendType::FloorUpgrade, "FloorUpgrade"},
        {SendType::ProductMoveComplete, "ProductMoveComplete"},
        {SendType::ShowRate, "ShowRate"},
        {SendType::CheckUnlockTimeChange, "CheckUnlockTimeChange"},
        {SendType::FactoryCoinChange, "FactoryCoinChange"},
        {SendType::ProductInfoChange, "ProductInfoChange"},
        {SendType::CameraToLastLockFloor, "CameraToLastLockFloor"},
        {SendType::CEOUpgrade, "CEOUpgrade"},
        {SendType::TotalBoostMulChange, "TotalBoostMulChange"},
        {SendType::BoostBackpackChange, "BoostBackpackChange"},
        {SendType::BoostTime, "BoostTime"},
        {SendType::ShowTopClose, "ShowTopClose"},
        {SendType::ShowFlyCoin, "ShowFlyCoin"},
        {SendType::MissionComplete, "MissionComplete"},
        {SendType::MissionValueChange, "MissionValueChange"},
        {SendType::MissionTip, "MissionTip"},
        {SendType::FactoryCoinCollect, "FactoryCoinCollect"},
        {SendType::OpenAutoCollect, "OpenAutoCollect"},
        {SendType::OpenBoost, "OpenBoost"},
        {SendType::OpenDoubleIncome, "OpenDoubleIncome"},
        {SendType::AutoCollectOpen, "AutoCollectOpen"},
        {SendType::SpeedBoostOpen, "SpeedBoostOpen"},
        {SendType::OfflineTimeGain, "OfflineTimeGain"},
        {SendType::SaveGame, "SaveGame"},
        {SendType::ShowFlyReward, "ShowFlyReward"},
        {SendType::HideFlyReward, "HideFlyReward"},
        {SendType::HidePortal, "HidePortal"},
        {SendType::RefreshNewWorld, "RefreshNewWorld"},
        {SendType::WorldChange, "WorldChange"},
        {SendType::ShowPortal, "ShowPortal"},
        {SendType::HideTopPanel, "HideTopPanel"},
        {SendType::ShowTopPanel, "ShowTopPanel"},
        {SendType::CameraClosetChange, "CameraClosetChange"},
        {SendType::NextFactory, "NextFactory"},
        {SendType::PreFactory, "PreFactory"},
        {SendType::ShowNewFloor, "ShowNewFloor"},
        {SendType::RefreshFloorView, "RefreshFloorView"},
        {SendType::UnlockFloorSuccess, "UnlockFloorSuccess"},
        {SendType::UnlockAllView, "UnlockAllView"},
        {SendType::FloorPrestigeUpgrade, "FloorPrestigeUpgrade"},
        {SendType::ResearchRefresh, "ResearchRefresh"},
        {SendType::AchievementProfitChange, "AchievementProfitChange"},
        {SendType::AchievementCanComplete, "AchievementCanComplete"},
        {SendType::AddAchievement, "AddAchievement"},
        {SendType::ShowTip, "ShowTip"},
        {SendType::LangChange, "LangChange"},
        {SendType::TryResetTipNew, "TryResetTipNew"},
        {SendType::TryResetTipGuide, "TryResetTipGuide"},
        {SendType::RefreshAllFloorGain, "RefreshAllFloorGain"},
        {SendType::NewWorld, "NewWorld"},
        {SendType::ResetWorldLevelChange, "ResetWorldLevelChange"},
        {SendType::TryResetWorld, "TryResetWorld"},
        {SendType::ShowNextWorld, "ShowNextWorld"},
        {SendType::FocusOn, "FocusOn"},
        {SendType::RefreshDaily, "RefreshDaily"},
        {SendType::RefreshSecondTime, "RefreshSecondTime"},
        {SendType::RewadPlusCountChange, "RewadPlusCountChange"},
        {SendType::CameraViewSizeChange, "CameraViewSizeChange"},
        {SendType::CameraMove, "CameraMove"},
        {SendType::PlayerClickUp, "PlayerClickUp"},
        {SendType::PlayerClickDown, "PlayerClickDown"},
        {SendType::LVInfoUp, "LVInfoUp"},
        {SendType::CameraFocus, "CameraFocus"},
        {SendType::CameraFocus_Continue, "CameraFocus_Continue"},
        {SendType::CallInfoLvUp, "CallInfoLvUp"},
        {SendType::AddBoat, "AddBoat"},
        {SendType::RoleAdd, "RoleAdd"},
        {SendType::RoleInTowAdd, "RoleInTowAdd"},
        {SendType::DiamonStoreAdd, "DiamonStoreAdd"},
        {SendType::CollectObsTowReward, "CollectObsTowReward"},
        {SendType::AddObsTowCoin, "AddObsTowCoin"},
        {SendType::ShowBoatSpeedUp, "ShowBoatSpeedUp"},
        {SendType::ShowBoatPriceUp, "ShowBoatPriceUp"},
        {SendType::DoubleIncome, "DoubleIncome"},
        {SendType::DoubleIncomeOPen, "DoubleIncomeOPen"},
        {SendType::UpgradeChange, "UpgradeChange"},
        {SendType::ObservationDeckAdd, "ObservationDeckAdd"},
        {SendType::ObservationDeckPreceUp, "ObservationDeckPreceUp"},
        {SendType::WorldViewChange, "WorldViewChange"},
        {SendType::CloseWindow, "CloseWindow"},
        {SendType::BoatGetCoin, "BoatGetCoin"},
        {SendType::ShowRewardOver, "ShowRewardOver"},
        {SendType::DealClickObj, "DealClickObj"},
        {SendType::ClearCurFactoryView, "ClearCurFactoryView"},
        {SendType::CreatCurFactoryView, "CreatCurFactoryView"},
        {SendType::FactoryViewUISetAcive, "FactoryViewUISetAcive"},
        {SendType::GetFish, "GetFish"},
        {SendType::FishMachineNumAdd, "FishMachineNumAdd"},
        {SendType::AddFish, "AddFish"},
        {SendType::FishAddMoney, "FishAddMoney"},
        {SendType::RemoveFishSHip, "RemoveFishSHip"},
        {SendType::AddFishShip, "AddFishShip"},
        {SendType::CollectFishReward, "CollectFishReward"},
        {SendType::ResetWorldOver, "ResetWorldOver"},
        {SendType::FishPriceAdd, "FishPriceAdd"},
        {SendType::PlusReward, "PlusReward"},
        {SendType::ProductInfoChangeModel, "ProductInfoChangeModel"},
        {SendType::IllustrationUnlock, "IllustrationUnlock"},
    }};
};
