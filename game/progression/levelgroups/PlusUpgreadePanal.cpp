/*
 * Binds a fixed set of row objects once at construction, then points them at the properties of
 * whichever group is shown.
 */
#include "game/progression/levelgroups/PlusUpgreadePanal.h"

#include <string>

#include "game/progression/levelgroups/LVInfoGroup.h"
#include "game/scene/Util.h"

PlusUpgreadePanal::PlusUpgreadePanal(engine::GameObject* list) {
    for (int i = 1; i <= HasLvUpNum; ++i)
        if (engine::GameObject* row = Util::GetChild(list, "Up_" + std::to_string(i)))
            items.push_back(std::make_unique<PlusUpgradeItem>(row));
}

void PlusUpgreadePanal::Show(LVInfoGroup* group) {
    for (size_t i = 0; i < items.size(); ++i) {
        // A null group or an index past its last property gives null data, so a group with two
        // properties fills rows 0 and 1 and passes null to row 2.
        const bool has = group != nullptr && i < group->lVInfos.size();
        items[i]->SetData(has ? group->lVInfos[i].get() : nullptr);
    }
}

void PlusUpgreadePanal::RefreshAll() {
    for (const auto& item : items)
        item->Refresh();
}

void PlusUpgreadePanal::CancelVideoChecks() {
    for (const auto& item : items)
        item->CancelVideoCheck();
}
