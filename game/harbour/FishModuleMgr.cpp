/*
 * Owns the fishing grounds, keyed by factory ID, and turns game messages into calls on the right
 * one. Init builds the modules before it registers the handlers, and Clear unregisters before it
 * destroys them. Lookups return null for a factory without a ground, and the handlers then simply
 * do nothing to a module. Reset empties the modules but keeps them, while Clear removes them.
 */
#include "game/harbour/FishModuleMgr.h"

#include <any>

#include "engine/core/Log.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleConsole.h"
#include "game/progression/levelgroups/LVMgr.h"

// Defined here because the header only declares FishModule, and destroying the map's unique_ptr
// entries needs the full type.
FishModuleMgr::FishModuleMgr() = default;
FishModuleMgr::~FishModuleMgr() = default;

void FishModuleMgr::Init() {
    FishMachineModules.clear();
    for (int id = 1; id <= 8; ++id) {
        // Of the IDs 1 to 8 only 2, 5 and 8 pass, each leaving 2 when divided by 3.
        if (!HasFishSystem(id)) continue;
        FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(id);
        if (factory == nullptr) continue;
        FishMachineModules.emplace(id, std::make_unique<FishModule>(factory));
    }
    initMsg();
    // The flag outlives Clear, so a later Init does not register the console entries again.
    if (!m_consoleRegistered) {
        m_consoleRegistered = true;
        RegisterFishModuleConsole();
    }
}

void FishModuleMgr::Update() {
    for (auto& [id, module] : FishMachineModules) module->Update();
}

FishModule* FishModuleMgr::GetFishMachineModuleByFactoryID(int index) const {
    auto it = FishMachineModules.find(index);
    return it == FishMachineModules.end() ? nullptr : it->second.get();
}

// Null when the factory on screen has no fishing ground, which callers must check.
FishModule* FishModuleMgr::CurFishMachineModule() const {
    return GetFishMachineModuleByFactoryID(FactoryMgr::Instance().CurFactoryID());
}

bool FishModuleMgr::HasFishSystem(int factoryID) { return factoryID % 3 == 2; }

void FishModuleMgr::CreatRish(int FactoryID, int index) {
    if (FishModule* module = GetFishMachineModuleByFactoryID(FactoryID)) module->AddFish(index);
}

void FishModuleMgr::Reset() {
    for (auto& [id, module] : FishMachineModules) module->Reset();
}

void FishModuleMgr::initMsg() {
    Send::RegisterMsg(SendType::GetFish, this, &FishModuleMgr::OnGetFish);
    Send::RegisterMsg(SendType::LVInfoUp, this, &FishModuleMgr::OnLVInfoUp);
    Send::RegisterMsg(SendType::CollectFishReward, this, &FishModuleMgr::OnCollectFishReward);
    Send::RegisterMsg(SendType::SaveGame, this, &FishModuleMgr::OnSaveGame);
}

// Must mirror initMsg entry by entry: a handler registered there and left out here would stay
// registered after Clear.
void FishModuleMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::GetFish, this, &FishModuleMgr::OnGetFish);
    Send::UnregisterMsg(SendType::LVInfoUp, this, &FishModuleMgr::OnLVInfoUp);
    Send::UnregisterMsg(SendType::CollectFishReward, this, &FishModuleMgr::OnCollectFishReward);
    Send::UnregisterMsg(SendType::SaveGame, this, &FishModuleMgr::OnSaveGame);
}

// The timer changes every frame, so it is written only when the game saves, unlike the store's
// values.
void FishModuleMgr::OnSaveGame() {
    for (auto& [id, module] : FishMachineModules) module->SaveDiamondTimer();
}

void FishModuleMgr::Clear() {
    ClearMsg();
    FishMachineModules.clear();
}

void FishModuleMgr::OnGetFish(const SendArgs& args) {
    if (args.size() < 2) return;
    // The message carries the machine index first and the factory ID second, the reverse of
    // CreatRish's parameters.
    CreatRish(MsgArg<int>(args, 1), MsgArg<int>(args, 0));
}

void FishModuleMgr::OnLVInfoUp(const SendArgs& args) {
    if (args.size() < 2) return;
    const LVInfo* info = MsgArg<LVInfo*>(args, 1);
    // Messages without level data are ignored, since the profit type below decides what happens.
    if (info == nullptr || info->refLv == nullptr) return;
    if (info->refLv->ProfitType == LVProfitType::FishMachineNum) {
        // The machines are refreshed before the announcement, so that the views it wakes see them.
        if (FishModule* module = GetFishMachineModuleByFactoryID(info->WorldIndex + 1)) module->RefreshMachine();
        Send::SendMsg(SendType::FishMachineNumAdd);
    } else if (info->refLv->ProfitType == LVProfitType::FishPrice) {
        // The price level is read afresh with each ship's payment, so no module needs refreshing
        // here.
        Send::SendMsg(SendType::FishPriceAdd);
    }
}

void FishModuleMgr::OnCollectFishReward(const SendArgs& args) {
    if (args.empty()) return;
    // The factory ID comes from the message, so the ground that is collected need not be the one
    // on screen.
    if (FishModule* module = GetFishMachineModuleByFactoryID(MsgArg<int>(args, 0))) module->Collect();
}
