/*
 * Reports what is on screen as JSON and offers console commands to switch factory and steer the
 * camera. ViewJson gathers the whole picture from the view managers, calling one helper each for
 * floors, tower, pier, fishing ground and camera. The helpers read the scene objects themselves,
 * such as positions, active flags and label texts, so the report shows what the views made of the
 * game data. A part that does not exist becomes null or an empty value, and the report still comes
 * out. The commands check their arguments before they touch the game and answer with the resulting
 * state.
 */
#include "game/scene/SceneConsole.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/RefFloor.h"
#include "game/harbour/AbsWaterLeveInfo.h"
#include "game/harbour/DoorInfo.h"
#include "game/harbour/LinePlusLvUpFXPosData.h"
#include "game/scene/BoatViewModulesMgr.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/CameraMgr.h"
#include "game/scene/CameraTool.h"
#include "game/scene/DoorView.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/TowobsViewMgr.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "game/harbour/RoleInTowInfo.h"
#include "game/harbour/RoleModule.h"
#include "game/scene/FishModuleView.h"
#include "game/scene/FishMachineView.h"
#include "game/scene/FishView.h"
#include "game/scene/FishViewMuduleMgr.h"
#include "game/scene/ShipCallView.h"
#include "game/scene/ShipView.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishShip.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ProductView.h"
#include "game/scene/TractorView.h"
#include "game/scene/WaterPlaneView.h"

namespace {

using nlohmann::json;
using SampleView::FactoryViewMgr;

// Positions are written as plain [x, y, z] arrays throughout the report.
json Vec(const engine::Vec3& v) {
    return json::array({v.x, v.y, v.z});
}

json CameraJson() {
    // Instance is used only after HasInstance, so a scene without the drag camera reports null
    // here.
    if (!CameraDragCTR::HasInstance()) return nullptr;
    const CameraDragCTR& cam = CameraDragCTR::Instance();
    return {{"position", Vec(cam.transform().Position())},
            {"target", Vec(cam.targetPos)},
            {"size", cam.CurSize()},
            {"targetSize", cam.orSize},
            {"limits", json::array({cam.minGraphicSize, cam.maxGraphicSize})},
            {"dragging", cam.inDrag},
            {"blocked", cam.InnerBlockDrag}};
}

json FloorJson(const SampleView::FloorView& view, const engine::Camera* cam) {
    // May be null; the floor then reports number 0, level 0 and an empty state, while its views
    // are still listed.
    const FloorInfo* floor = view.FloorInfo;
    json products = json::array();
    for (const auto& p : view.productUseList) {
        // A view without a product or without a model has nothing on screen to report, so
        // "products" can be shorter than productUseList.
        if (p->ProductInfo == nullptr || p->ItemGO == nullptr) continue;
        products.push_back({{"model", p->ItemGO->Name()},
                            {"progress", p->ProductInfo->Progress},
                            {"position", Vec(p->ItemGO->transform().Position())}});
    }
    json chambers = json::array();
    for (const auto& w : view.WaterPlaneViews)
        if (w->water && w->waterLevel)
            chambers.push_back({{"level", w->waterLevel->LocalWaterLevel()},
                                {"y", w->water->transform().Position().y},
                                {"shown", w->water->ActiveInHierarchy()}});
    json gates = json::array();
    for (const auto& d : view.doorViews)
        if (d->doorInfo) gates.push_back(d->doorInfo->LocalHeightRate());
    // Counts just the tractors whose rope is showing: three tractors with one rope out give
    // "tractors" 3 and "ropes" 1.
    int ropes = 0;
    for (const auto& t : view.TrackViews)
        ropes += t->RopeShown() ? 1 : 0;
    // Tests a single anchor point of the canal and not its whole length, so a canal seen only at
    // one end can report false. Without a camera, a floor or an anchor it stays false.
    bool onScreen = false;
    if (cam && floor)
        if (engine::Transform* mid =
                LinePlusLvUpFXPosData::Instance().GetPos(floor->GetFloorID(), floor->FactoryID))
            onScreen = CameraTool::IsInCameraView(mid->Position(), *cam);
    return {{"floor", floor ? floor->RefFloor->FloorID : 0},
            {"line", view.Trans ? view.Trans->Name() : ""},
            {"state", floor ? FloorStateName(floor->State) : ""},
            {"level", floor ? floor->Level() : 0},
            {"onScreen", onScreen},
            {"gates", gates},
            {"chambers", chambers},
            {"tractors", view.TrackViews.size()},
            {"ropes", ropes},
            {"products", products}};
}

json ActiveChild(const engine::GameObject* parent) {
    // Looks at each child's own flag, so the selected deck model is named even while a parent
    // hides it. The first active child in order wins; with none, or without a parent, the result
    // is null.
    if (parent != nullptr)
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->ActiveSelf()) return parent->GetChild(i)->Name();
    return nullptr;
}

/// The observation tower as the view shows it: the tower object, its deck model, lock screen, hint, store
/// and every visitor model.
json TowerJson() {
    const TowobsViewMgr& mgr = TowobsViewMgr::Instance();
    const RoleModuleView* view = mgr.roleModuleView.get();
    // Without a tower object or a view the whole "tower" entry is null, which also protects the
    // uses of both below.
    if (mgr.ObsTow == nullptr || view == nullptr) return nullptr;
    json walkers = json::array(), visitors = json::array();
    for (const auto& w : view->RoleWalkViews)
        if (w->RoleModel)
            walkers.push_back(json{{"model", w->RoleModel->Name()}, {"position", Vec(w->RoleModel->transform().Position())}});
    for (const auto& v : view->RoleInTowViews) {
        // A visitor whose model could not be had is left out, so this list counts models on screen
        // and not visitors in the tower.
        if (!v->RoleModel || !v->roleInTowInfo) continue;
        visitors.push_back(json{{"model", v->RoleModel->Name()},
                                {"token", v->roleInTowInfo->token},
                                {"position", Vec(v->RoleModel->transform().Position())},
                                {"animation", v->animator ? v->animator->CurrentState() : ""},
                                {"takesPhotos", v->TakesPhotos()},
                                {"flashes", v->flashCount}});
    }
    // Asks for the whole chain of parents, so a part that is switched on under a hidden root
    // counts as not shown.
    auto shown = [](const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); };
    return json{{"shown", shown(mgr.ObsTow)},
                {"factory", mgr.shownFactory},
                {"position", Vec(mgr.ObsTow->transform().Position())},
                {"deckModel", ActiveChild(mgr.ObsTow->Find("Unlock/Layers"))},
                {"unlockShown", shown(view->UnlockRoot)},
                {"lockShown", shown(view->LockRoot)},
                {"hintShown", shown(view->TipTr)},
                {"hintHeight", view->TipTr ? view->TipTr->transform().LocalPosition().y : 0.0f},
                {"coinPiles", view->moneyView.logNum},
                {"diamonds", view->diamondView.logNum},
                {"moneyText", view->CoinNum ? view->CoinNum->Text() : ""},
                {"diamondText", view->DiamondNum ? view->DiamondNum->Text() : ""},
                {"walkers", walkers},
                {"visitors", visitors}};
}

/// The pier on screen: per berth what it shows, and where its boat is and how it looks.
json PierJson() {
    // The pier model and the current pier view are separate: with no current view the model's name
    // can still appear, beside an empty berth list, no hint and look 0.
    const auto& piers = SampleView::BoatViewModulesMgr::Instance();
    const SampleView::BoatViewModule* pier = piers.CurView();
    json berths = json::array();
    if (pier != nullptr)
        for (const auto& berth : pier->AllView) {
            // Index of the active boat model, or -1 if none is active. The loop runs to the end,
            // so should several be active the last one counts.
            int model = -1;
            for (size_t i = 0; i < berth->Modles.size(); ++i)
                if (berth->Modles[i] != nullptr && berth->Modles[i]->ActiveSelf())
                    model = static_cast<int>(i);
            // Stays null for a berth without a boat, which sets it apart from a boat standing at
            // the origin.
            json position = nullptr;
            if (berth->Boat != nullptr) {
                const engine::Vec3 p = berth->Boat->transform().Position();
                position = {p.x, p.y, p.z};
            }
            berths.push_back(
                {{"floor", berth->ID},
                 {"buyPanel", berth->Lock != nullptr && berth->Lock->ActiveInHierarchy()},
                 {"noMoney", berth->NoMoneyBlock != nullptr && berth->NoMoneyBlock->ActiveInHierarchy()},
                 {"moored", berth->Unlock != nullptr && berth->Unlock->ActiveInHierarchy()},
                 {"boatShown", berth->Boat != nullptr && berth->Boat->ActiveInHierarchy()},
                 {"stateView", berth->ViewMachine.CurStateViewName()},
                 {"rope", berth->RopoObj != nullptr && berth->RopoObj->ActiveInHierarchy()},
                 {"model", model},
                 {"position", position}});
        }
    return {{"model", piers.Pier != nullptr ? piers.Pier->Name() : ""},
            {"factory", piers.FactoryID},
            {"hint",
             pier != nullptr && pier->CanLvUpTipObj != nullptr && pier->CanLvUpTipObj->ActiveInHierarchy()},
            {"look", pier != nullptr ? pier->CurSteop : 0},
            {"berths", berths}};
}

/// The fishing ground on screen: null unless a fishing factory is shown.
json FishingViewJson() {
    const FishViewMuduleMgr& mgr = FishViewMuduleMgr::Instance();
    const FishModuleView* view = mgr.CurView();
    // With no current fishing view nothing below can be read, so the answer is null as a whole.
    if (view == nullptr) return nullptr;
    json machines = json::array();
    // One flag per machine, false ones included, so the position in the array is the machine's
    // index in FishMachineViews.
    for (const auto& m : view->FishMachineViews) machines.push_back(m->Root != nullptr && m->Root->ActiveSelf());
    json ships = json::array();
    for (const auto& ship : view->ShipViews) {
        // Each ship gets an entry even without a boat transform; its position is null then, and
        // the indexes still match ShipViews.
        json j{{"state", ship->ViewMachine.CurStateViewName()},
               {"position", ship->BoatTR ? Vec(ship->BoatTR->Position()) : json(nullptr)},
               {"boxes", ship->ShownBoxes()}};
        ships.push_back(j);
    }
    json fish = json::array();
    // Fish without an object are skipped, so the length of this array is the number of fish models
    // present.
    for (const auto& f : view->fishViews)
        if (f->FishObj) fish.push_back(Vec(f->FishObj->transform().Position()));
    auto shown = [](const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); };
    return {{"factory", view->fishModule->FactoryID()},
            {"shown", shown(mgr.ObsTow)},
            {"unlockShown", shown(view->UnlockRoot)},
            {"lockShown", shown(view->LockUIRoot)},
            {"hintShown", shown(view->TipTr)},
            {"machines", machines},
            {"coinPiles", view->moneyView.logNum},
            {"diamonds", view->diamondView.logNum},
            {"fish", fish},
            {"ships", ships}};
}

json ViewJson() {
    const FactoryViewMgr& mgr = FactoryViewMgr::Instance();
    const SampleView::FactoryView* view = mgr.CurrentFactoryView();
    json floors = json::array();
    // Null when there is no drag camera; FloorJson then reports every floor as off screen.
    const engine::Camera* cam = CameraDragCTR::HasInstance() ? CameraDragCTR::Instance().m_camera : nullptr;
    if (view)
        for (const auto& [id, floor] : view->floorViewDic)
            floors.push_back(FloorJson(*floor, cam));
    // Factory number 0 and an empty model name stand for no current view. "factoryViews" counts
    // all entries held by the manager, not just the one shown.
    return {{"factory", view && view->FactoryInfo ? view->FactoryInfo->FactoryID : 0},
            {"model", view && view->ItemGO ? view->ItemGO->Name() : ""},
            {"unlockedFloors", view && view->FactoryInfo ? view->FactoryInfo->HasUnlockFloorNum() : 0},
            {"factoryViews", mgr.factoryViewDic.size()},
            {"switching", mgr.Switching},
            {"earnLabels", FxEarnProxy::Working().size()},
            {"floors", floors},
            {"tower", TowerJson()},
            {"pier", PierJson()},
            {"fishing", FishingViewJson()},
            {"camera", CameraJson()}};
}

bool ReadFloat(const std::string& s, float& out) {
    const std::optional<double> v = engine::ParseFinite(s);
    // A finite double can still be too large for a float: 1e39 parses but lies above the limit of
    // about 3.4e38 and is refused. On failure `out` keeps its old value.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(*v);
    return true;
}

} // namespace

void RegisterSceneConsole() {
    // The callbacks capture nothing and look up the managers when they run, so a camera or factory
    // view created after registration is still found.
    auto& console = engine::DevConsole::Get();
    console.Register("view", "view: what is on screen (factory view, floors, boats, camera)",
                     [](const engine::ConsoleArgs&) { return ViewJson(); });
    // The same report serves as the "view" command and as the state named "scene", so both give
    // the same fields.
    console.RegisterState("scene", [] { return ViewJson(); });
    // The return type is spelled out because the braced answer could not be deduced as a lambda's
    // result.
    console.RegisterOp("view.go", "N: go to factory N behind the black curtain, as the arrows do",
                       [](const engine::ConsoleArgs& args) -> json {
                           float id = 0;
                           if (args.size() != 1 || !ReadFloat(args[0], id))
                               return engine::ConsoleError("usage: view.go N");
                           // Checked before the switch begins, so an unknown number leaves the
                           // current factory on screen and gives an error.
                           if (FactoryMgr::Instance().GetFacotryInfoFromID(static_cast<int>(id)) == nullptr)
                               return engine::ConsoleError("no factory " + args[0]);
                           FactoryViewMgr::Instance().GoFactory(static_cast<int>(id));
                           return {{"factory", static_cast<int>(id)}};
                       });
    console.RegisterOp("camera.focus", "X Y Z [SIZE]: glide the camera to frame a point at the screen centre",
                       [](const engine::ConsoleArgs& args) -> json {
                           float v[4] = {0, 0, 0, 0};
                           if (args.size() < 3 || args.size() > 4)
                               return engine::ConsoleError("usage: camera.focus X Y Z [SIZE]");
                           // All numbers are read before the camera is touched; a bad one in any
                           // place therefore moves nothing, and the error names it.
                           for (size_t i = 0; i < args.size(); ++i)
                               if (!ReadFloat(args[i], v[i]))
                                   return engine::ConsoleError("not a number: " + args[i]);
                           if (!CameraDragCTR::HasInstance()) return engine::ConsoleError("no camera");
                           CameraDragCTR& cam = CameraDragCTR::Instance();
                           // Given three numbers the zoom target is left as it is; a fourth
                           // replaces it before the move starts.
                           if (args.size() == 4) cam.SetOrSize(v[3]);
                           cam.FocusMove({v[0], v[1], v[2]}, false);
                           // Read back from the camera and not copied from the arguments, so the
                           // answer shows the target it really holds.
                           return {{"target", Vec(cam.targetPos)}};
                       });
    console.RegisterOp("camera.zoom", "SIZE: glide the zoom to SIZE (kept within the limits)",
                       [](const engine::ConsoleArgs& args) -> json {
                           float size = 0;
                           if (args.size() != 1 || !ReadFloat(args[0], size))
                               return engine::ConsoleError("usage: camera.zoom SIZE");
                           // A wrong argument is reported before a missing camera, so the usage
                           // text can be had in a scene without one.
                           if (!CameraDragCTR::HasInstance()) return engine::ConsoleError("no camera");
                           CameraDragCTR::Instance().SetOrSize(size);
                           // The answer holds the target the camera kept, which can differ from
                           // the size asked for when that lay outside the limits.
                           return {{"targetSize", CameraDragCTR::Instance().orSize}};
                       });
    console.RegisterOp("camera.frame", "FLOOR: glide to the framing of a canal of the factory on screen",
                       [](const engine::ConsoleArgs& args) -> json {
                           // A wrong count of arguments and text that is no integer both end as an
                           // empty optional, so one test catches them together with numbers
                           // outside the range, such as 0 or 6.
                           const auto floor = args.size() == 1 ? engine::ParseInt32(args[0]) : std::nullopt;
                           if (!floor || *floor < 1 || *floor > 5) return engine::ConsoleError("usage: camera.frame FLOOR (1 to 5)");
                           // The canal number is taken within the current factory. A false result
                           // stops here, so the camera's target is read only after a framing that
                           // succeeded.
                           if (!CameraMgr::Instance().FrameFloor(*floor, FactoryMgr::Instance().CurFactoryID(), true))
                               return engine::ConsoleError("no camera or no anchors for canal " + args[0]);
                           return {{"target", Vec(CameraDragCTR::Instance().targetPos)},
                                   {"targetSize", CameraDragCTR::Instance().orSize}};
                       });
}
