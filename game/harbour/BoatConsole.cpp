/*
 * Turns the live state of the tow-boat piers into JSON for the developer console. The registered
 * callback walks the piers held by BoatModulesMgr, writes each one's rates, cost and levels, and
 * asks for one object per boat. What a boat's object holds depends on the state its state machine
 * is in, and a towed product is described by its place in the floor's own list.
 */
#include "game/harbour/BoatConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/FloorInfo.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/LittleBoadBackState.h"
#include "game/harbour/LittleBoadGoToMission.h"
#include "game/harbour/LittleBoadKeepMission.h"
#include "game/harbour/MoveHelp.h"

namespace {

using nlohmann::json;

/// The towed boat as the floor's line knows it: its place in the line's list, progress and stage.
json ProductJson(const LittleBoatInfo& boat, const ProductInfo* product) {
    if (product == nullptr || boat.floor == nullptr) return nullptr;
    // Stays -1 when the product is not in the floor's list.
    int index = -1;
    const auto& list = boat.floor->productInfoList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == product) index = static_cast<int>(i);
    return json{{"index", index}, {"progress", product->Progress}, {"stage", product->HasReachStage}};
}

json BoatJson(const LittleBoatInfo& boat) {
    // The trip keys start as null so that every boat reports them whatever its state; only
    // paidStages is added by a state.
    json answer{
        {"floor", boat.FloorID}, {"bought", boat.HasUnlock}, {"state", boat.stateMachine.CurStateName()},
        {"product", nullptr},    {"process", nullptr},       {"distance", nullptr}};
    auto* state = boat.stateMachine.CurState();
    // A null state fails each cast too, which leaves the nulls in place.
    if (auto* out = dynamic_cast<LittleBoadGoToMission*>(state)) {
        answer["product"] = ProductJson(boat, out->productInfo);
        answer["process"] = out->Process;
    } else if (auto* tow = dynamic_cast<LittleBoadKeepMission*>(state)) {
        answer["product"] = ProductJson(boat, tow->productInfo);
        answer["paidStages"] = tow->LogShioStage;
        // The boat runs 40 ahead of the boat it tows, on the floor's line.
        if (tow->productInfo != nullptr) answer["distance"] = tow->productInfo->Progress + 40.0f;
    } else if (auto* back = dynamic_cast<LittleBoadBackState*>(state)) {
        answer["process"] = back->Process;
        // Process is a share of the path here, so 0.5 on a path 200 long gives 100.
        if (back->moveHelp != nullptr) answer["distance"] = back->Process * back->moveHelp->Lenght;
    }
    return answer;
}

json TowBoatsState() {
    // Made an array at once, so that having no piers gives an empty list rather than null.
    json piers = json::array();
    for (const auto& [id, module] : BoatModulesMgr::Instance().Rolemodules) {
        json boats = json::array();
        for (const auto& boat : module->CurActiveBoatInfos)
            boats.push_back(BoatJson(*boat));
        piers.push_back(json{{"factory", id},
                             {"bought", module->GetCulNumLv()},
                             {"speedUpRate", module->SpeedUpRate()},
                             {"incomeRate", module->IncomeRate()},
                             {"model", module->GeIncomeLvPlusSpeedLv()},
                             {"nextBoatCost", module->NextUnlockBoatCost()},
                             {"canLvUp", module->HasAnyCanlvUp()},
                             {"boats", boats}});
    }
    return piers;
}

} // namespace

void RegisterBoatConsole() {
    engine::DevConsole::Get().RegisterState("towBoats", TowBoatsState);
}
