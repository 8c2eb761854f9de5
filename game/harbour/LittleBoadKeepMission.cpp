#include "game/harbour/LittleBoadKeepMission.h"

#include <memory>

#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ReusedArgs.h"
#include "game/frame/Send.h"
#include "game/harbour/BoatModule.h"
#include "game/harbour/LittleBoadBackState.h"
#include "game/harbour/MoveHelp.h"

void LittleBoadKeepMission::StateStart() {
    LogShioStage = 0;
    LogShipProcess = productInfo != nullptr ? productInfo->Progress : 0.0f;
}

bool LittleBoadKeepMission::ProductOnLine() const {
    if (productInfo == nullptr || unit->floor == nullptr) return false;
    for (const auto& held : unit->floor->productInfoList)
        if (held.get() == productInfo) return true;
    return false;
}

void LittleBoadKeepMission::StateUpdate(float, float) {
    // A boat taken off the line (a new run clears the lines) is no longer the one being towed: it keeps its
    // last progress, and towing it on would move and pay a boat that is not there.
    if (!ProductOnLine()) {
        unit->stateMachine.ChangeState(std::make_unique<LittleBoadBackState>(unit));
        return;
    }
    ProductInfo& product = *productInfo;
    FloorInfo& floor = *unit->floor;
    if (product.IsNeedPause) return;
    const float speed = unit->boatModules->SpeedUpRate() * 10.0f;
    product.Update(1.0f, speed);
    if (product.Progress != LogShipProcess && &product == floor.curActiveProductInfo)
        for (TractorInfo& tractor : floor.TractorInfos)
            tractor.Update(1.0f, speed, speed);
    const float length = floor.moveHelp != nullptr ? floor.moveHelp->Lenght : 0.0f;
    // The state changes now, but this frame's pay and bookkeeping still belong to the tow.
    if (product.Progress <= 0.0f || length <= product.Progress + EndDistance)
        unit->stateMachine.ChangeState(std::make_unique<LittleBoadBackState>(unit));
    if (LogShioStage < product.HasReachStage) {
        ++LogShioStage;
        const double coins = floor.gain * static_cast<double>(unit->boatModules->IncomeRate()) * StageMul;
        if (floor.FactoryInfo != nullptr) floor.FactoryInfo->AddCoin(coins);
        static ReusedArgs::Site site;
        ReusedArgs args(site, 2);
        Send::SendMsg(SendType::BoatGetCoin, args.Set(0, coins).Set(1, unit).Args());
    }
    LogShipProcess = product.Progress;
}
