// The list of a facility's level window: one row per levelled property of the group shown.
#pragma once

#include <memory>
#include <vector>

#include "game/progression/levelgroups/PlusUpgradeItem.h"

class LVInfoGroup;

/// Three row slots "Up_1".."Up_3"; showing a group fills slot i with its property i and hides the rest.
class PlusUpgreadePanal {
  public:
    static constexpr int HasLvUpNum = 3;

    explicit PlusUpgreadePanal(engine::GameObject* list);
    void Show(LVInfoGroup* group);
    void RefreshAll();
    void CancelVideoChecks();

    std::vector<std::unique_ptr<PlusUpgradeItem>> items;
};
