/*
 * Owns the tower modules in a map keyed by factory id and is the link between them and the message
 * system. Init builds the modules before it subscribes and registers the console, Update and Reset
 * fan out to all of them, and the two handlers find the tower concerned by id. Ids without a tower
 * yield null, which the handlers skip.
 */
#include "game/harbour/TowobsMgr.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefLv.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/TowobsConsole.h"
#include "game/progression/levelgroups/LVInfo.h"

bool TowobsMgr::HasTowbosSystem(int factoryID) {
    return factoryID >= 1 && factoryID <= 8 && factoryID % 3 != 2;
}

void TowobsMgr::Init() {
    // Clearing destroys the earlier modules, so pointers obtained from GetRoleModuleByFactoryID
    // must not be kept across Init.
    Rolemodules.clear();
    for (int id = 1; id <= 8; ++id) {
        if (!HasTowbosSystem(id)) continue;
        FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(id);
        if (factory == nullptr) {
            engine::LogError("TowobsMgr: no factory " + std::to_string(id));
            continue;
        }
        Rolemodules[id] = std::make_unique<RoleModule>(factory);
    }
    initMsg();
    RegisterTowobsConsole();
}

// The flag keeps a second Init from subscribing the handlers twice, which would handle one message
// more than once.
void TowobsMgr::initMsg() {
    if (m_subscribed) return;
    m_subscribed = true;
    Send::RegisterMsg(SendType::CollectObsTowReward, this, &TowobsMgr::OnCollectObsTowReward);
    Send::RegisterMsg(SendType::LVInfoUp, this, &TowobsMgr::OnLVInfoUp);
}

void TowobsMgr::ClearMsg() {
    if (!m_subscribed) return;
    m_subscribed = false;
    Send::UnregisterMsg(SendType::CollectObsTowReward, this, &TowobsMgr::OnCollectObsTowReward);
    Send::UnregisterMsg(SendType::LVInfoUp, this, &TowobsMgr::OnLVInfoUp);
}

void TowobsMgr::Update() {
    const float dt = engine::GetFrameTime().deltaTime();
    for (auto& [id, module] : Rolemodules)
        module->Update(dt);
}

void TowobsMgr::Reset() {
    for (auto& [id, module] : Rolemodules)
        module->Reset();
}

// The map keeps ownership; callers get a borrowed pointer or null.
RoleModule* TowobsMgr::GetRoleModuleByFactoryID(int index) const {
    auto it = Rolemodules.find(index);
    return it == Rolemodules.end() ? nullptr : it->second.get();
}

RoleModule* TowobsMgr::CurRoleModule() const {
    return GetRoleModuleByFactoryID(FactoryMgr::Instance().CurFactoryID());
}

void TowobsMgr::OnCollectObsTowReward(const SendArgs& args) {
    if (args.empty()) return;
    if (RoleModule* module = GetRoleModuleByFactoryID(MsgArg<int>(args, 0))) module->Collect();
}

void TowobsMgr::OnLVInfoUp(const SendArgs& args) {
    if (args.size() < 2) return;
    const LVInfo* info = nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a message
    // with another payload is dropped by the next check.
    if (const auto* p = std::any_cast<LVInfo*>(&args[1])) info = *p;
    if (info == nullptr || info->refLv == nullptr) return;
    if (info->refLv->ProfitType == LVProfitType::ObservationDeckAdd) {
        // WorldIndex counts from 0 and factory ids from 1, so index 2 means factory 3. The tower
        // is refreshed before the message is sent, so that listeners find it up to date.
        if (RoleModule* module = GetRoleModuleByFactoryID(info->WorldIndex + 1)) module->TefreshToken();
        Send::SendMsg(SendType::ObservationDeckAdd);
    } else if (info->refLv->ProfitType == LVProfitType::ObservationPrice) {
        // A price level changes nothing in the tower here; listeners are only notified.
        Send::SendMsg(SendType::ObservationDeckPreceUp);
    }
}
