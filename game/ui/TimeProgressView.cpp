/*
 * Maps a row's bonus type to the manager that keeps its timer, and writes the seconds left into
 * the row's label on each Show or Refresh.
 */
#include "game/ui/TimeProgressView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/scene/Util.h"

TimeProgressView::TimeProgressView(engine::GameObject* row, FlyRewardType type) : ItemGO(row), FLyType(type) {
    imgIcon = Util::GetChildControl<engine::ui::Image>(row, "Bg/Icon");
    txtTime = Util::GetChildControl<engine::ui::Label>(row, "Bg/Text");
}

int TimeProgressView::SecondsLeft() const {
    switch (FLyType) {
    case FlyRewardType::AutoCollect:
        return FactoryMgr::Instance().GetCollectTime();
    case FlyRewardType::Boost:
        return FactoryMgr::Instance().GetBoostTime();
    case FlyRewardType::DoubleIncome:
        // Any fraction is cut, not rounded: 59.9 would give 59.
        return static_cast<int>(IncomeMgr::Instance().Timer());
    case FlyRewardType::Coin:
        break;
    }
    return 0;
}

void TimeProgressView::Refresh() {
    if (txtTime != nullptr) txtTime->SetText(Util::GetTimeDesc(static_cast<float>(SecondsLeft()), true));
}

void TimeProgressView::Show(bool show) {
    IsShow = show;
    // The text is set before the row appears, so it does not show the time of an earlier run until
    // the next refresh.
    Refresh();
    Util::SetExpandActive(ItemGO, show);
}
