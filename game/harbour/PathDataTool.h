// Shared reading and lookup rules of the harbour's path and anchor data sets.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/harbour/MoveHelp.h"

/// The path data sets read authored templates under "Data" once at start-up and are then looked up by
/// floor position and factory layout. The helpers here hold what they share: taking a template from the
/// object pool, turning a node into a MoveHelp, and reducing floor and factory numbers.
class PathDataTool {
  public:
    PathDataTool() = delete;

    /// Reads every path and anchor data set, in the order the game starts them.
    static void InitAll();

    /// The data template `name` ("ShipLineData/ShipLineData_1") from the object pool's "Data" path,
    /// parked under the pool's node with its authored placement; null (the loader logs why) when missing.
    static engine::GameObject* ReadTemplate(std::string_view name);

    /// A path for the first spline on `node` or below it (depth first); null with an error line naming
    /// `what` when there is none. The MoveHelp lives as long as the data set that keeps it.
    static std::unique_ptr<MoveHelp> MakeMoveHelp(engine::GameObject* node, std::string_view what);

    /// One path per child of the template `name`, in child order.
    static void ReadChildPaths(const char* name, std::vector<std::unique_ptr<MoveHelp>>& out);
    /// One anchor per child of the template `name`, in child order; with `hide` the template is switched
    /// off once read (its anchors are still used).
    static void ReadChildAnchors(const char* name, std::vector<engine::Transform*>& out, bool hide);

    /// Floor number to list position: 1..5 cycling (6 is 1, 10 is 5), minus one.
    static int FloorSlot(int FloorID);
    /// Whether a factory uses the second, fishing-ground layout (factory IDs 2, 5, 8, ...).
    static bool IsSecondLayout(int WorldID);

    /// list[index], or null with an error line naming the data set when the index is outside the list
    /// (a template authored with too few entries).
    template <class T> static T* At(const std::vector<T*>& list, int index, std::string_view what) {
        if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
        LogMissing(what, index, list.size());
        return nullptr;
    }
    template <class T>
    static T* At(const std::vector<std::unique_ptr<T>>& list, int index, std::string_view what) {
        if (index >= 0 && index < static_cast<int>(list.size()))
            return list[static_cast<size_t>(index)].get();
        LogMissing(what, index, list.size());
        return nullptr;
    }

  private:
    static void LogMissing(std::string_view what, int index, size_t count);
};
