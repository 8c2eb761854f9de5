/*
 * Builds the goals of every factory and routes messages to them. InitDic must run before boats can
 * count, since OnAddAchievement looks the factory up in infoDic and drops the message when it
 * finds none. The window, the console and the claimable count all read the current factory's goals
 * through GetDataList. The map owns the goals, and callers get plain pointers into it.
 */
#include "game/progression/achievements/AchievementMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefWorld.h"
#include "game/frame/Send.h"
#include "game/progression/achievements/AchievementConsole.h"

void AchievementMgr::InitDic() {
    // Destroys all goals, so pointers handed out earlier by GetDataList or GetInfo are invalid
    // after this.
    infoDic.clear();
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        const RefWorld* world = RefWorld::GetRef(row->WorldID);
        if (world == nullptr) continue;
        // A world with EndFactory 3 gives its row to factories 1, 2 and 3. Rows of several worlds
        // gather in the same factory's list, each with its own count.
        for (int f = 1; f <= world->EndFactory; ++f) {
            auto& info = infoDic[f];
            if (!info) info = std::make_unique<AchievementInfo>(f);
            info->InitAchievement(*row);
        }
    }
}

void AchievementMgr::InitMsg() {
    // Unregistering first keeps a second InitMsg from leaving two handlers, which would count each
    // boat twice.
    Send::UnregisterMsg(SendType::SaveGame, this, &AchievementMgr::SaveData);
    Send::UnregisterMsg(SendType::AddAchievement, this, &AchievementMgr::OnAddAchievement);
    Send::RegisterMsg(SendType::SaveGame, this, &AchievementMgr::SaveData);
    Send::RegisterMsg(SendType::AddAchievement, this, &AchievementMgr::OnAddAchievement);
    RegisterAchievementConsole();
}

float AchievementMgr::GetProfit(int factoryID) const {
    const AchievementInfo* info = GetInfo(factoryID);
    return info != nullptr ? info->TotalProfit : 0.0f;
}

AchievementInfo* AchievementMgr::GetInfo(int factoryID) const {
    const auto it = infoDic.find(factoryID);
    return it != infoDic.end() ? it->second.get() : nullptr;
}

// The vector is a fresh copy of pointers; it is empty when the current factory has no goals.
std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    std::vector<AchievementData*> list;
    if (const AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurFactoryID()))
        for (const auto& data : info->dataList)
            list.push_back(data.get());
    return list;
}

int AchievementMgr::GetCanCompleteCount() const {
    int count = 0;
    for (const AchievementData* data : GetDataList())
        count += data->CanComplete() ? 1 : 0;
    return count;
}

void AchievementMgr::SaveData() {
    for (const auto& [id, info] : infoDic)
        info->SaveData();
}

// The goals are reset in place, so pointers to them stay valid, unlike after InitDic.
void AchievementMgr::Reset() {
    for (const auto& [id, info] : infoDic)
        info->Reset();
}

void AchievementMgr::OnAddAchievement(const SendArgs& args) {
    // The order is kind, product, amount, factory. The types must match exactly, so a long in
    // place of an int is logged and dropped.
    if (args.size() < 4 || args[0].type() != typeid(AchievementType) || args[1].type() != typeid(int) ||
        args[2].type() != typeid(int) || args[3].type() != typeid(int)) {
        engine::LogError("AddAchievement: expected [AchievementType, int, int, int]");
        return;
    }
    if (AchievementInfo* info = GetInfo(MsgArg<int>(args, 3)))
        info->AddAchievement(MsgArg<AchievementType>(args, 0), MsgArg<int>(args, 1), MsgArg<int>(args, 2));
}
