/*
 * Owns the levels of all worlds and takes the requests to raise them. Init must run first: it
 * builds the worlds, then subscribes to CallInfoLvUp and registers the console, so neither finds
 * an empty list. Lookups go from world number to LVInfoWorld to property and give null on a miss.
 */
#include "game/progression/levelgroups/LVMgr.h"

#include <any>

#include "engine/core/Log.h"
#include "game/frame/Send.h"
#include "game/progression/levelgroups/LVConsole.h"

void LVMgr::Init() {
    // Running Init again frees the old worlds, so LVInfo pointers taken before it are dead.
    m_worlds.clear();
    for (int index = 0; index < kWorldCount; ++index)
        m_worlds.push_back(std::make_unique<LVInfoWorld>(index));
    Send::RegisterMsg(SendType::CallInfoLvUp, this, &LVMgr::OnCallInfoLvUp);
    m_hasInit = true;
    RegisterLVConsole();
}

void LVMgr::Clear() {
    Send::UnregisterMsg(SendType::CallInfoLvUp, this, &LVMgr::OnCallInfoLvUp);
}

LVInfoWorld* LVMgr::GetLVInfoWorld(int worldNumber) const {
    if (worldNumber < 1 || worldNumber > static_cast<int>(m_worlds.size())) {
        engine::LogError("不对劲");
        return nullptr;
    }
    return m_worlds[worldNumber - 1].get();
}

LVInfo* LVMgr::GetLVInfo(int worldNumber, LVProfitType type) const {
    const LVInfoWorld* world = GetLVInfoWorld(worldNumber);
    return world != nullptr ? world->GetLvInfyByType(type) : nullptr;
}

// SetLv saves each level but sends no LVInfoUp, so listeners to that message hear nothing of a
// reset.
void LVMgr::ResetAll() {
    for (const auto& world : m_worlds)
        for (const LVInfoGroup* group : {static_cast<const LVInfoGroup*>(&world->ObservationTowerGroup),
                                         static_cast<const LVInfoGroup*>(&world->TowBoadGroup),
                                         static_cast<const LVInfoGroup*>(&world->FishInfoGroup)})
            for (const auto& info : group->lVInfos)
                info->SetLv(info->refLv->InitLV);
}

void LVMgr::OnCallInfoLvUp(const SendArgs& args) {
    // The type may come boxed as the enumeration or as its number.
    LVProfitType type = LVProfitType::None;
    if (args.size() > 1 && args[1].type() == typeid(LVProfitType))
        type = std::any_cast<LVProfitType>(args[1]);
    else
        type = static_cast<LVProfitType>(MsgArg<int>(args, 1));
    LVInfo* info = GetLVInfo(MsgArg<int>(args, 0), type);
    if (info == nullptr) {
        engine::LogError("lVInfo == null");
        return;
    }
    // CanUpgrade is asked here because Upgrade charges without looking at the purse; a request
    // that fails it is dropped without a message.
    if (info->CanUpgrade()) info->Upgrade(false);
}
