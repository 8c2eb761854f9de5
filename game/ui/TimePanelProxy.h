// The HUD's column of running timers: auto-collect, speed boost and double income.
#pragma once

#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/ui/TimeProgressView.h"

class GridLayout;
namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class RectTransform;
}

/// Shows one row per running timed bonus, each with its time left, refreshed once a second. The column is as
/// tall as its shown rows. Rows show and hide as the bonuses announce themselves (`AutoCollectOpen`,
/// `SpeedBoostOpen`, `DoubleIncomeOPen`, each with a bool).
class TimePanelProxy {
  public:
    explicit TimePanelProxy(engine::GameObject* panel);
    ~TimePanelProxy();
    TimePanelProxy(const TimePanelProxy&) = delete;
    TimePanelProxy& operator=(const TimePanelProxy&) = delete;

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::ui::RectTransform* rectTr = nullptr;
    GridLayout* gridLayout = nullptr;
    float curTime = 0.0f;
    float refreshTime = 1.0f;
    std::vector<TimeProgressView> viewList; ///< AutoCollect, Boost, DoubleIncome
    int activeCount = -1;

    void SetData();
    void ClearData();
    void Update(float dt);
    TimeProgressView* GetTimerView(FlyRewardType type);
    void RefreshHeight();

  private:
    void OnAutoCollect(const SendArgs& args);
    void OnBoost(const SendArgs& args);
    void OnDoubleIncome(const SendArgs& args);
    void ShowRow(FlyRewardType type, const SendArgs& args);
    void Unsubscribe();
    bool m_subscribed = false;
};
