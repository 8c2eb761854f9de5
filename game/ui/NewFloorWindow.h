// The presentation window of a new tow-boat model or a newly unlocked collection boat.
#pragma once

#include <string_view>
#include <vector>

#include "game/ui/BaseWindowWrapper.h"

class PileOfStones;
class RefIllustration;
namespace engine {
class Camera;
}
namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// Shows the tow boats' new look beside the old one when the pier's boats change model, or a collection
/// boat on its stage when it is unlocked or looked at. The boat model comes from the object pool and goes
/// back there when the window closes.
class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
  public:
    NewFloorWindow() = default;
    NewFloorWindow(const NewFloorWindow& other) : BaseWindowWrapper<NewFloorWindow>(other) {}

    static constexpr const char* IncomeDes = "Income <color=Orange>+{0}%</color>";
    static constexpr const char* UnlockTitle = "UNLOCK!";

    engine::ui::Label* Title = nullptr;
    engine::ui::Label* IncomePlus = nullptr;
    engine::GameObject* animalModelParent = nullptr;
    engine::ui::Button* btnOK = nullptr;
    engine::GameObject* NewBoatRoot = nullptr;
    PileOfStones* pileOfStones = nullptr;
    std::vector<engine::GameObject*> ModelList;
    std::vector<engine::GameObject*> OldModelList;
    engine::GameObject* BoatModle = nullptr;
    int BoatModleIndex = 0; ///< the ship model BoatModle shows
    /// Draw the "UI" layer over the interface, each framed on its stage: the collection boat's
    /// ("Root/Model/BoatRoot/StageCamera") and the tow boats' ("Root/Model/TowBoatLV2/StageCamera").
    engine::Camera* stageCamera = nullptr;
    engine::Camera* towStageCamera = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;
    /// Keeps the stage camera on the stage's place on screen while the window is up.
    void OnUpdate(float dt, float unscaledDt) override;

    /// The tow boats' model `index` (0 ... 4) beside the one before it.
    void ShowModle(int index);
    /// A collection boat: "UNLOCK!" right after unlocking, else its name.
    void ShowNewBoat(const RefIllustration& illustration, bool isFirstUnlock);
    void OnOKClick();

    /// The layer number of a name ("Default" 0, "UI" 5), -1 for none.
    static int NameToLayer(std::string_view layerName);
    static void SetLayer(engine::GameObject* obj, std::string_view layerName);
    /// Sets the layer of obj and below it; an object whose name contains "Smoke" keeps its own, and so
    /// does everything under it.
    static void SetLayerRecursively(engine::GameObject* obj, int layer);

  private:
    /// Keeps a stage camera on its stage's place on screen.
    static void FrameStage(engine::Camera* camera, engine::GameObject* stage);
    /// Gives the collection boat on the stage back to the pool, upright and at scale one.
    void RecycleBoat();
};
