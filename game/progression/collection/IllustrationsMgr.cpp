/*
 * Builds each factory's list of ship entries and answers which models its boats may sail as. Init
 * fills the lists from the table, copies them to factories without rows and starts listening for
 * new floors, so the queries find nothing before it has run. A factory's first canal then collects
 * its free entries, while AddNewUnlockShip stacks a model that the next draw hands out ahead of
 * the collected ones.
 */
#include "game/progression/collection/IllustrationsMgr.h"

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/collection/CollectionConsole.h"

void IllustrationsMgr::Init() {
    // Clearing destroys the old entries, so a pointer taken from GetInfo or from a list does not
    // survive another Init.
    keyValuePairs.clear();
    for (const auto& [index, row] : RefIllustration::cacheMap)
        keyValuePairs[row->BelongWorldType].push_back(std::make_unique<IllustrationsInfo>(*row));
    // Factories the table leaves out take the ships of their place in the cycle of three.
    for (int k = 1; k <= kFactoryCount; ++k) {
        if (keyValuePairs.count(k) != 0) continue;
        InfoList& list = keyValuePairs[k];
        const int s = ToolMgr::GetRemainder(k, FactoryMgr::CycleNum);
        const auto source = keyValuePairs.find(s);
        if (source == keyValuePairs.end()) continue;
        // Factory 5 gets a = 40, so its copies are numbered 40, 41, 42 and so on; more than ten
        // ships would run into factory 6, which starts at 50.
        const int a = 10 * (k - 1);
        for (size_t i = 0; i < source->second.size(); ++i)
            list.push_back(std::make_unique<IllustrationsInfo>(
                RefIllustration::Copy(a + static_cast<int>(i), k, source->second[i]->refIllustration)));
    }
    // Init may run again, and the flag keeps the handler from being registered twice.
    if (!m_listening) {
        Send::RegisterMsg(SendType::FloorUnlock, this, &IllustrationsMgr::OnFloorUnlock);
        m_listening = true;
    }
    RegisterCollectionConsole();
}

void IllustrationsMgr::ClearMsg() {
    if (!m_listening) return;
    Send::UnregisterMsg(SendType::FloorUnlock, this, &IllustrationsMgr::OnFloorUnlock);
    m_listening = false;
}

const IllustrationsMgr::InfoList& IllustrationsMgr::GetInfoAtWorld(int factoryID) const {
    static const InfoList none;
    const auto it = keyValuePairs.find(factoryID);
    return it == keyValuePairs.end() ? none : it->second;
}

IllustrationsInfo* IllustrationsMgr::GetInfo(int index) const {
    for (const auto& [factory, list] : keyValuePairs)
        for (const auto& info : list)
            if (info->refIllustration.Index == index) return info.get();
    return nullptr;
}

bool IllustrationsMgr::HasAnyCanUnlock() const {
    const double diamonds = CurrencyMgr::Instance().Diamond();
    // A price of 50 passes with exactly 50 diamonds in hand.
    for (const auto& info : GetInfoAtWorld(FactoryMgr::Instance().CurFactoryID()))
        if (!info->isUnlock() && info->refIllustration.UnlockDiamond <= diamonds && info->ReachPreCondition())
            return true;
    return false;
}

void IllustrationsMgr::AddNewUnlockShip(int factoryID, int BoatIndex) {
    HighWeightBoat[factoryID].push_back(BoatIndex);
}

std::vector<int> IllustrationsMgr::GetHasUnlockShopIndex(int FactoryID) {
    std::vector<int> models;
    GetHasUnlockShopIndex(FactoryID, models);
    return models;
}

// Drawing uses up the stack, so this is no plain query: with 3 and then 7 stacked, successive
// calls give {7}, {3} and then the collected models. The result is empty when nothing is stacked
// or collected.
void IllustrationsMgr::GetHasUnlockShopIndex(int FactoryID, std::vector<int>& models) {
    models.clear();
    if (auto it = HighWeightBoat.find(FactoryID); it != HighWeightBoat.end() && !it->second.empty()) {
        models.push_back(it->second.back());
        it->second.pop_back();
        return;
    }
    for (const auto& info : GetInfoAtWorld(FactoryID))
        if (info->isUnlock()) models.push_back(info->refIllustration.BoatIndex);
}

void IllustrationsMgr::Reset() {
    for (const auto& [factory, list] : keyValuePairs)
        for (const auto& info : list)
            info->Reset();
    // A ship waiting to sail next belonged to the old world.
    HighWeightBoat.clear();
}

void IllustrationsMgr::OnFloorUnlock(const SendArgs& args) {
    engine::LogInfo("OnFloorUnlock");
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a message is dropped.
    const FloorInfo* const* floor = args.empty() ? nullptr : std::any_cast<FloorInfo*>(&args[0]);
    if (floor == nullptr || *floor == nullptr) return;
    const int factoryID = (*floor)->FactoryID;
    const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(factoryID);
    if (factory == nullptr) return;
    // Only the first canal of a factory collects by itself; later free ships wait for the player.
    for (const auto& info : GetInfoAtWorld(factoryID))
        if (!info->isUnlock() && factory->HasUnlockFloorNum() <= 1) info->RefrshUnlockState();
}
