/*
 * Poses a valve from one opening value, remembered in LogValve so that an unchanged value costs
 * nothing; the splash height is set separately.
 */
#include "game/scene/SingleWaterGateView.h"

#include "game/scene/Util.h"

SingleWaterGateView::SingleWaterGateView(engine::GameObject* valve, engine::GameObject* y)
    : Y(y), BlockTR(Util::GetChild(valve, "Block")), WaterTR(Util::GetChild(valve, "Water")),
      DownFX(Util::GetChild(valve, "Water/Fall/Down")) {}

void SingleWaterGateView::SetLerpAnim(float value) {
    if (value == LogValve) return;
    if (BlockTR && Y) {
        engine::Vec3 p = BlockTR->transform().Position();
        // World height: an opening of 0.5 puts the block 2.5 below Y, while its x and z stay.
        p.y = Y->transform().Position().y - 5.0f * value;
        BlockTR->transform().SetPosition(p);
    }
    if (WaterTR) {
        WaterTR->transform().SetLocalScale({value, 1.2f * value, 1.0f});
        // A closed valve hides its jet altogether.
        Util::SetExpandActive(WaterTR, value > 0.0f);
    }
    LogValve = value;
}

void SingleWaterGateView::SetDownFXHeight(float Height) {
    if (DownFX == nullptr) return;
    engine::Vec3 p = DownFX->transform().Position();
    p.y = Height;
    DownFX->transform().SetPosition(p);
}
