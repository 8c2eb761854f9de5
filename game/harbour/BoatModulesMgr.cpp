/*
 * Owns one pier per factory and turns level-up messages into boat purchases and view messages.
 * Init builds the piers, then subscribes to LVInfoUp; Update and Reset pass through to each pier.
 * OnLVInfoUp picks out the tow-boat levels by profit type and ignores the rest.
 */
#include "game/harbour/BoatModulesMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/harbour/BoatConsole.h"
#include "game/progression/levelgroups/LVInfo.h"

void BoatModulesMgr::Init() {
    // Destroys the earlier piers, so pointers handed out by GetBoatModulesByFactoryID do not
    // outlive a new Init.
    Rolemodules.clear();
    for (int id = 1; id <= 8; ++id) {
        FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(id);
        if (factory == nullptr) continue;
        Rolemodules.emplace(id, std::make_unique<BoatModule>(*factory));
    }
    initMsg();
    RegisterBoatConsole();
}

void BoatModulesMgr::Update() {
    for (const auto& [id, module] : Rolemodules)
        module->Update();
}

BoatModule* BoatModulesMgr::GetBoatModulesByFactoryID(int index) const {
    const auto it = Rolemodules.find(index);
    if (it == Rolemodules.end()) {
        engine::LogError("kEy 错误：" + std::to_string(index));
        return nullptr;
    }
    return it->second.get();
}

void BoatModulesMgr::Reset() {
    for (const auto& [id, module] : Rolemodules)
        module->Reset();
}

void BoatModulesMgr::initMsg() {
    Send::RegisterMsg(SendType::LVInfoUp, this, &BoatModulesMgr::OnLVInfoUp);
}

void BoatModulesMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::LVInfoUp, this, &BoatModulesMgr::OnLVInfoUp);
}

void BoatModulesMgr::OnLVInfoUp(const SendArgs& args) {
    const LVInfo* info = MsgArg<LVInfo*>(args, 1);
    // WorldIndex counts from 0 and factory ids from 1, so index 2 is factory 3.
    const int factoryID = info->WorldIndex + 1;
    switch (info->refLv->ProfitType) {
    case LVProfitType::TowBoad_Num:
        // The boat is unlocked before the AddBoat message goes out, so listeners that read the
        // pier find it bought.
        if (BoatModule* module = GetBoatModulesByFactoryID(factoryID)) module->AddBoat();
        Send::SendMsg(SendType::AddBoat);
        break;
    case LVProfitType::TowBoad_Speed:
        Send::SendMsg(SendType::ShowBoatSpeedUp);
        break;
    case LVProfitType::TowBoad_Income:
        Send::SendMsg(SendType::ShowBoatPriceUp);
        // The factory refreshed is the current one, whichever factory's level rose, and this is
        // done before UpgradeChange is sent.
        if (FactoryInfo* current =
                FactoryMgr::Instance().GetFacotryInfoFromID(FactoryMgr::Instance().CurFactoryID()))
            current->RefreshProfit();
        Send::SendMsg(SendType::UpgradeChange);
        break;
    default:
        break;
    }
}
