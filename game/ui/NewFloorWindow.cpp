/*
 * Presents either a tow-boat model next to its predecessor or a single collection boat, in one
 * window with two stages. ShowModle and ShowNewBoat each open the window, switch on their own
 * stage and switch off the other. The collection boat is borrowed from the object pool, put on the
 * "UI" layer and posed from the PileOfStones list; RecycleBoat undoes this when the window closes
 * or another boat takes its place. While the window is up, OnUpdate keeps each stage's camera
 * fitted to the stage's rectangle on screen.
 */
#include "game/ui/NewFloorWindow.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefIllustration.h"
#include "game/scene/Util.h"
#include "game/ui/PileOfStones.h"

namespace {

/// A single-precision number as a player reads it: seven significant digits, trailing zeros dropped, so
/// that 0.3 x 100 (30.0000019 in single precision) reads "30".
std::string PercentText(float value) {
    // Seven digits with sign, point and exponent need at most 13 characters, so the text always
    // fits.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

} // namespace

void NewFloorWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    Title = Util::GetChildControl<engine::ui::Label>(root, "Root/title/txtTitle");
    IncomePlus = Util::GetChildControl<engine::ui::Label>(root, "Root/Model/BoatText");
    animalModelParent = Util::GetChild(root, "Root/Model/TowBoatLV2");
    btnOK = Util::GetChildControl<engine::ui::Button>(root, "Root/btnOK");
    NewBoatRoot = Util::GetChild(root, "Root/Model/BoatRoot");
    pileOfStones = Util::GetChildControl<PileOfStones>(root, "Root/Model/BoatRoot");
    stageCamera = Util::GetChildControl<engine::Camera>(root, "Root/Model/BoatRoot/StageCamera");
    towStageCamera = Util::GetChildControl<engine::Camera>(root, "Root/Model/TowBoatLV2/StageCamera");
    // Object names count from 1 and list positions from 0, so ModelList[0] is "TowBoatLV1". Both
    // lists grow together and keep equal length, which ShowModle relies on when it walks them with
    // one counter.
    for (int i = 1; i <= 5; ++i) {
        ModelList.push_back(
            Util::GetChild(animalModelParent, "TowBoat_New/TowBoat/TowBoatLV" + std::to_string(i)));
        OldModelList.push_back(
            Util::GetChild(animalModelParent, "TowBoat_old/TowBoat/TowBoatLV" + std::to_string(i)));
    }
}

void NewFloorWindow::InitMsg() {
    Listen(btnOK, [this] { OnOKClick(); });
}
void NewFloorWindow::ClearMsg() {
    ClearButtons();
}
void NewFloorWindow::OnOKClick() {
    CloseWindow();
}

void NewFloorWindow::ShowModle(int index) {
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    Util::SetExpandActive(animalModelParent, true);
    Util::SetExpandActive(NewBoatRoot, false);
    if (IncomePlus != nullptr) Util::SetExpandActive(&IncomePlus->gameObject(), false);
    // Index 2 shows ModelList[2] ("TowBoatLV3") as the new look and OldModelList[1] ("TowBoatLV2")
    // as the old one. Index 0 has no predecessor, so no old model is shown.
    for (size_t i = 0; i < ModelList.size(); ++i) {
        Util::SetExpandActive(ModelList[i], static_cast<int>(i) == index);
        Util::SetExpandActive(OldModelList[i], static_cast<int>(i) + 1 == index);
    }
    Util::SetText(Title, UnlockTitle);
}

void NewFloorWindow::ShowNewBoat(const RefIllustration& info, bool isFirstUnlock) {
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    Util::SetExpandActive(animalModelParent, false);
    Util::SetExpandActive(NewBoatRoot, true);
    if (IncomePlus != nullptr) Util::SetExpandActive(&IncomePlus->gameObject(), true);
    const int b = info.BoatIndex;
    // A second ship arriving while the window is open takes the stage: the first goes back to the pool.
    if (BoatModle != nullptr && BoatModleIndex != b) RecycleBoat();
    // Asking again for the boat already on stage keeps its object; only the pose and the texts are
    // applied anew.
    if (BoatModle == nullptr) {
        BoatModle = ObjectPool::Instance().Get("Boat", "Boat" + std::to_string(b), false);
        BoatModleIndex = b;
    }
    if (BoatModle != nullptr) {
        SetLayer(BoatModle, "UI");
        const int count = pileOfStones ? static_cast<int>(pileOfStones->TranDatas.size()) : 0;
        // Poses are stored in reverse boat order: with 10 poses, boat 1 takes slot 9 and boat 10
        // takes slot 0. Boat 0, or a number above the count, falls outside the list and is logged,
        // and the model then gets neither the stage as parent nor a pose.
        const int at = count - b;
        if (at >= 0 && at < count) {
            const TransData& pose = pileOfStones->TranDatas[static_cast<size_t>(at)];
            BoatModle->SetParent(NewBoatRoot, false);
            BoatModle->transform().SetLocalPosition(pose.LocalPos);
            BoatModle->transform().SetLocalEulerAngles(pose.LocalRotate);
            BoatModle->transform().SetLocalScale(pose.LocalScale);
            engine::LogInfo("index:" + std::to_string(b) + "；；transData.Name：" + pose.Name);
        } else {
            engine::LogError("NewFloorWindow: no pose for boat " + std::to_string(b));
        }
    }
    if (isFirstUnlock)
        Util::SetText(Title, UnlockTitle);
    else
        Util::SetText(Title, info.Name);
    // The bonus is a fraction, so 0.3 is shown as +30%. At zero or below the label is cleared,
    // otherwise the text of the boat shown before would remain.
    if (info.IncomePlus > 0)
        Util::SetTextFormat(IncomePlus, IncomeDes, {PercentText(info.IncomePlus * 100.0f)});
    else if (IncomePlus != nullptr)
        IncomePlus->SetText("");
}

void NewFloorWindow::OnUpdate(float, float) {
    // Both stages are framed every frame; the one that is switched off drops out at FrameStage's
    // activity check.
    FrameStage(stageCamera, NewBoatRoot);
    FrameStage(towStageCamera, animalModelParent);
}

// The viewport is a fraction of the screen: a stage 540 pixels wide at x 270 on a 1080-pixel
// screen gives x 0.25 and width 0.5. A hidden stage, an empty rectangle or a zero screen size
// returns early, which avoids a division by zero and leaves the camera as it was last set.
void NewFloorWindow::FrameStage(engine::Camera* camera, engine::GameObject* stageObject) {
    if (camera == nullptr || stageObject == nullptr || !stageObject->ActiveInHierarchy()) return;
    auto* stage = stageObject->GetComponent<engine::ui::RectTransform>();
    const glm::ivec2 screen = engine::Camera::ScreenSize();
    const std::optional<engine::RectF> box = stage ? stage->ScreenRect() : std::nullopt;
    if (!box || box->w <= 0.0f || box->h <= 0.0f || screen.x <= 0 || screen.y <= 0) return;
    // The camera looks at the stage from in front of it and sees exactly the stage's rectangle, so a model
    // placed in the stage's own units stands where the layout puts it, at the interface's scale.
    camera->viewport = {box->x / static_cast<float>(screen.x), box->y / static_cast<float>(screen.y),
                        box->w / static_cast<float>(screen.x), box->h / static_cast<float>(screen.y)};
    // Half the stage's height in world units: a stage 400 units tall at a world scale of 0.01
    // gives 2.
    camera->orthographicSize = 0.5f * stage->Size().y * stageObject->transform().LossyScale().y;
}

void NewFloorWindow::OnClose() {
    BaseWindow::OnClose();
    RecycleBoat();
}

void NewFloorWindow::RecycleBoat() {
    // Makes a repeated call harmless, as the pointer is cleared at the end; OnClose can call this
    // whether or not a boat was shown.
    if (BoatModle == nullptr) return;
    // The pooled object will be used elsewhere, so the layer, scale and rotation that ShowNewBoat
    // changed are put back. Left on the "UI" layer, it would still belong to the stage cameras'
    // layer.
    SetLayer(BoatModle, "Default");
    ObjectPool::Instance().Recycle(BoatModle, true);
    BoatModle->transform().SetLocalScale(engine::Vec3(1.0f));
    BoatModle->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
    BoatModle = nullptr;
    BoatModleIndex = 0;
}

int NewFloorWindow::NameToLayer(std::string_view layerName) {
    if (layerName == "Default") return 0;
    if (layerName == "TransparentFX") return 1;
    if (layerName == "Ignore Raycast") return 2;
    if (layerName == "Water") return 4;
    if (layerName == "UI") return 5;
    return -1;
}

void NewFloorWindow::SetLayer(engine::GameObject* obj, std::string_view layerName) {
    const int layer = NameToLayer(layerName);
    // An unknown name leaves the whole tree on its present layers.
    if (layer < 0) {
        engine::LogError("Layer does not exist: " + std::string(layerName));
        return;
    }
    SetLayerRecursively(obj, layer);
}

void NewFloorWindow::SetLayerRecursively(engine::GameObject* obj, int layer) {
    // Tested before anything is set, so it holds for the starting object too: if its own name
    // contains "Smoke", nothing below it changes. The match is case-sensitive.
    if (obj == nullptr || obj->Name().find("Smoke") != std::string::npos) return;
    obj->SetLayer(layer);
    for (int i = 0; i < obj->ChildCount(); ++i)
        SetLayerRecursively(obj->GetChild(i), layer);
}
