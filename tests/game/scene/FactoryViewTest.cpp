// The views of the factory on show: built from pools, given back on a switch, boats on their line, taps.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ViewDistribute.h"
#include "game/harbour/MoveHelp.h"
#include "game/scene/ClickMesWithUI.h"
#include "game/scene/CycleSelfProxy.h"
#include "game/scene/DoorView.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ProductView.h"
#include "game/scene/TractorView.h"
#include "game/scene/WaterPlaneView.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/scene/HarbourWorld.h"

namespace {

using SampleView::FactoryView;
using SampleView::FloorView;
using SampleView::ProductView;

/// How many views of each kind wait in their pools.
struct Idle {
    // The same counts describe views waiting in pools and views in use, so a switch can be checked
    // by plain sums. Both makers fill the struct by position, so a new or moved field has to be
    // matched in Now and InUse.
    size_t floors, products, tractors, doors, waters;
    static Idle Now() {
        auto& d = ViewDistribute::Instance();
        return {d.PoolOf<FloorView>().IdleCount(), d.PoolOf<ProductView>().IdleCount(),
                d.PoolOf<TractorView>().IdleCount(), d.PoolOf<DoorView>().IdleCount(),
                d.PoolOf<WaterPlaneView>().IdleCount()};
    }
};

/// The views the factory view holds now.
Idle InUse(const FactoryView& view) {
    // Floors are counted once from the map; the other counts start at zero and are summed over the
    // floors, since the floor views hold the boats, tractors, gates and surfaces.
    Idle n{view.floorViewDic.size(), 0, 0, 0, 0};
    for (const auto& [id, floor] : view.floorViewDic) {
        n.products += floor->productUseList.size();
        n.tractors += floor->TrackViews.size();
        n.doors += floor->doorViews.size();
        n.waters += floor->WaterPlaneViews.size();
    }
    return n;
}

// Walks the scene tree with its own stack and counts shown objects of exactly this name. Models
// made from a template carry the "(Clone)" ending, so callers have to pass it.
int ActiveModels(const char* name) {
    int count = 0;
    engine::GameObject& root = engine::Scene::Instance().Root();
    std::vector<engine::GameObject*> stack{&root};
    while (!stack.empty()) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        // A model can be active itself and still be hidden under an inactive parent, so the whole
        // chain of parents counts. This keeps models parked in the pool out of the result.
        if (o->Name() == name && o->ActiveInHierarchy()) ++count;
        for (int i = 0; i < o->ChildCount(); ++i) stack.push_back(o->GetChild(i));
    }
    return count;
}

class FactoryViewTest : public HarbourWorld {};

TEST_F(FactoryViewTest, TheCurrentFactoryHasAViewPerFloorOnItsModel) {
    FactoryView* view = views.CurrentFactoryView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemGO->Name(), "World_1(Clone)");
    ASSERT_EQ(view->floorViewDic.size(), 5u);
    for (const auto& [id, floor] : view->floorViewDic) {
        EXPECT_EQ(floor->State, ItemState::InUse);
        // Gates and surfaces match the floor's locks: N + 1 gates, N chambers and the two open stretches.
        EXPECT_EQ(floor->doorViews.size(), floor->FloorInfo->doorInfos.size()) << id;
        EXPECT_EQ(floor->WaterPlaneViews.size(), floor->FloorInfo->waterLevelInfos.size()) << id;
        // The first and last surfaces are the open stretches before and after the locks. They
        // belong to no chamber, so their water pointer is null, and code that walks the list must
        // allow for that.
        EXPECT_EQ(floor->WaterPlaneViews.front()->water, nullptr) << id;
        EXPECT_EQ(floor->WaterPlaneViews.back()->water, nullptr) << id;
    }
    // Nothing built yet: ground, trees and ladder of the empty factory.
    EXPECT_TRUE(view->Ground_Stage[0]->ActiveSelf());
    EXPECT_TRUE(view->Trees_Stage[0]->ActiveSelf());
    EXPECT_TRUE(view->Ladder_Stage[0]->ActiveSelf());
    EXPECT_TRUE(view->Ladder_Stage[1]->ActiveSelf());
    EXPECT_FALSE(view->Ladder_Stage[2]->ActiveSelf());
    EXPECT_FALSE(view->LV5SpecialModel->ActiveSelf());
}

TEST_F(FactoryViewTest, SwitchingFactoriesGivesEveryViewAndModelBackAndSwitchingBackReusesThem) {
    Build(1);
    Build(2);
    // Without a boat on the line and a tractor in place, the sums for those two pools would
    // compare zero with zero and prove nothing.
    ASSERT_TRUE(RunUntil(30, [&] { return !FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromIndex(0)->productInfoList.empty(); }));
    Run(1);
    FactoryView* first = views.CurrentFactoryView();
    // What is in use and what is idle are both counted before the switch, because the switch
    // empties the first factory's lists.
    const Idle used = InUse(*first);
    ASSERT_GT(used.products, 0u);
    ASSERT_GT(used.tractors, 0u);
    const Idle before = Idle::Now();

    views.SwitchFactoryNow(2);
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 2);
    EXPECT_TRUE(first->floorViewDic.empty());
    EXPECT_EQ(first->ItemGO, nullptr);
    // Factory 2 has no built floor: it takes its five floor views, gates and surfaces, and no boat or tractor.
    FactoryView* second = views.CurrentFactoryView();
    ASSERT_NE(second, first);
    const Idle taken = InUse(*second);
    const Idle after = Idle::Now();
    // Idle after is idle before, plus what the old factory gave back, minus what the new one took.
    // With five floors on both sides the count does not change. The sum also depends on giving
    // back first: if the new views were taken from a short pool before the return, extra ones
    // would be made and the idle count would end too high.
    EXPECT_EQ(after.floors, before.floors + used.floors - taken.floors);
    // Nothing is taken off for boats and tractors, since the second factory has no built floor to
    // put them on.
    EXPECT_EQ(after.products, before.products + used.products);
    EXPECT_EQ(after.tractors, before.tractors + used.tractors);
    EXPECT_EQ(after.doors, before.doors + used.doors - taken.doors);
    EXPECT_EQ(after.waters, before.waters + used.waters - taken.waters);
    // The world model is parked under its clone name instead of being destroyed, and the next
    // check shows that it is also hidden.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("World_1(Clone)"), 1u);
    EXPECT_EQ(ActiveModels("World_1(Clone)"), 0);
    EXPECT_EQ(ActiveModels("World_2(Clone)"), 1);
    EXPECT_EQ(ActiveModels("Tractor(Clone)"), 0);

    // Time passes with the other factory on show, so the views made on the return have to match
    // the boats there are by then.
    Run(1);
    views.SwitchFactoryNow(1);
    // A factory keeps its one view object across switches; only the floors and the model inside it
    // are given back and taken again.
    EXPECT_EQ(views.CurrentFactoryView(), first);
    EXPECT_EQ(ObjectPool::Instance().IdleCount("World_1(Clone)"), 0u) << "the parked model is used again";
    // Together with the empty pool above, exactly one shown copy means the parked model came back
    // and no second one was made beside it.
    EXPECT_EQ(ActiveModels("World_1(Clone)"), 1);
    EXPECT_EQ(ActiveModels("World_2(Clone)"), 0);
    const FloorInfo& floor1 = *FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromIndex(0);
    // The return rebuilds one view for each boat already on the line, not just for boats that set
    // out later.
    EXPECT_EQ(ViewOf(floor1)->productUseList.size(), floor1.productInfoList.size());
}

TEST_F(FactoryViewTest, TheArrowsSwitchBehindTheCurtainOnceTheScreenIsCovered) {
    MessageLog log({SendType::ClearCurFactoryView, SendType::CreatCurFactoryView, SendType::WorldViewChange});
    Send::SendMsg(SendType::NextFactory);
    EXPECT_TRUE(views.Switching);
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1) << "nothing changes before the curtain is down";
    Send::SendMsg(SendType::NextFactory); // a second press while the curtain falls is ignored
    // Had the second press counted, the factory would end at 3 or a second round of messages would
    // follow. The checks for factory 2 and for three messages rule out both.
    ASSERT_TRUE(RunUntil(5, [] { return FactoryMgr::Instance().CurFactoryID() != 1; }));
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 2);
    EXPECT_FALSE(views.Switching);
    ASSERT_EQ(log.sent.size(), 3u);
    // The old factory is cleared under its own number, 1, before the new one is created as 2, and
    // the view change is announced last, when listeners can already find the new views.
    EXPECT_EQ(log.sent[0].first, SendType::ClearCurFactoryView);
    EXPECT_EQ(MsgArg<int>(log.sent[0].second, 0), 1);
    EXPECT_EQ(MsgArg<int>(log.sent[1].second, 0), 2);
    EXPECT_EQ(log.sent[2].first, SendType::WorldViewChange);
    // Back from the first factory is nowhere to go: the previous arrow there changes nothing.
    views.SwitchFactoryNow(1);
    Send::SendMsg(SendType::PreFactory);
    EXPECT_FALSE(views.Switching);
}

TEST_F(FactoryViewTest, OnlyTheCurrentFactoryHasViewsWhicheverWayItChanges) {
    Build(1);
    Run(3);
    FactoryView* first = views.CurrentFactoryView();
    // The console and the world reset set the current factory directly; the old views still go back.
    FactoryMgr::Instance().SetCurFactoryID(3);
    FactoryView* third = views.CurrentFactoryView();
    ASSERT_NE(third, first);
    EXPECT_EQ(third->ItemGO->Name(), "World_3(Clone)");
    EXPECT_TRUE(first->floorViewDic.empty());
    EXPECT_EQ(ActiveModels("World_1(Clone)"), 0);
    // The boats have to go with the floors. Their models are objects of their own, so hiding the
    // world model would not prove that they were given back.
    EXPECT_EQ(ActiveModels("Boat1(Clone)"), 0);
    // Factory 4 repeats factory 1's model, and its floors use the same five lines.
    FactoryMgr::Instance().SetCurFactoryID(4);
    // The models repeat after the third factory, so number 4 takes the World_1 model that factory
    // 1 parked in the pool.
    EXPECT_EQ(views.CurrentFactoryView()->ItemGO->Name(), "World_1(Clone)");
    EXPECT_EQ(views.CurrentFactoryView()->GetFloorViewByOrder(0)->Trans->Name(), "Line_1");
    // The order counts from zero, and one beyond the last floor gives the last floor view instead
    // of null.
    EXPECT_EQ(views.CurrentFactoryView()->GetFloorViewByOrder(99)->Trans->Name(), "Line_5");
    EXPECT_EQ(ActiveModels("World_3(Clone)"), 0);
}

TEST_F(FactoryViewTest, BoatViewsFollowTheirBoatsOnTheLineAndTheWaterOfTheirStage) {
    FloorInfo& floor = Build(1);
    FloorView* view = ViewOf(floor);
    ASSERT_NE(view, nullptr);
    bool sawLifted = false;
    const ProductInfo* first = nullptr;
    // At most 3600 frames. The loop ends early once a boat has been seen high in the lock and the
    // first boat has left the line, so both halves of the journey are covered.
    for (int i = 0; i < 60 * 60 && !(sawLifted && first && view->GetProductViewByInfo(first) == nullptr); ++i) {
        Frame();
        // Checked in every frame: a view may not lag a frame behind a boat that joins or leaves.
        ASSERT_EQ(view->productUseList.size(), floor.productInfoList.size());
        // Kept only as a key to look up the view. The boat may be gone by the end of the loop, so
        // the pointer is never read through.
        if (!first && !floor.productInfoList.empty()) first = floor.productInfoList.front().get();
        for (const auto& p : floor.productInfoList) {
            const ProductView* pv = view->GetProductViewByInfo(p.get());
            ASSERT_NE(pv, nullptr);
            ASSERT_NE(pv->ItemGO, nullptr);
            const engine::Vec3 at = pv->ItemGO->transform().Position();
            // The line gives the place along the canal from the distance travelled. Only x and z
            // are taken from it, because the height comes from the water.
            const engine::Vec3 want = floor.moveHelp->GetByDistance(p->Progress).position;
            EXPECT_NEAR(at.x, want.x, 0.01f);
            EXPECT_NEAR(at.z, want.z, 0.01f);
            // The boat has to float at the surface of the stage it is in, so its height is worked
            // out again from the water level at its progress and must match the model in the same
            // frame.
            const float water = WaterPlaneView::GetRealHeigjt(floor.GetCurWaterY(p->Progress, true), floor.FactoryID, 1);
            EXPECT_FLOAT_EQ(at.y, water);
            sawLifted = sawLifted || water > 20.0f;
        }
    }
    EXPECT_TRUE(sawLifted) << "a boat rose through the lock";
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(view->GetProductViewByInfo(first), nullptr) << "the first boat left the line and its view went";
    // The model went back to its pool when the view did, ready for the next boat.
    EXPECT_GE(ObjectPool::Instance().IdleCount("Boat1(Clone)"), 1u);
}

TEST_F(FactoryViewTest, EarnLabelsRiseOverTheStageAndGoBackAfterTwoSeconds) {
    Build(1);
    ASSERT_TRUE(RunUntil(60, [] { return !FxEarnProxy::Working().empty(); }));
    FxEarnProxy* label = FxEarnProxy::Working().front();
    EXPECT_EQ(label->gameObject().Name(), "coinCount(Clone)");
    EXPECT_FALSE(label->txtEarn->Text().empty());
    // It rises from the coin anchor of the stage the boat reached, wherever the interface puts its object.
    const FloorInfo& floor = *FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromIndex(0);
    // The number of stages reached counts from one and the anchors from zero, hence the - 1. The
    // anchor is read before time runs on, while the boat is still at the stage that paid.
    const engine::Vec3 anchor = CoinCountPosData::Instance().GetDiviedeData(1, floor.productInfoList.front()->GetHasReachStage() - 1, 1)->Position();
    Run(0.5);
    // The world point stays on the anchor while the label plays, and the canvas has to agree with
    // it; a label that followed the boat would have drifted off after half a second.
    EXPECT_LT(glm::length(label->WorldPoint - anchor), 1e-3f);
    EXPECT_LT(glm::length(label->gameObject().GetComponent<engine::ui::Canvas>()->WorldPoint() - anchor), 1e-3f);
    // 0.5 + 1.6 = 2.1 seconds, just past the label's life of two. The pointer can still be read
    // because the label is switched off and kept for reuse, not destroyed.
    Run(1.6);
    EXPECT_FALSE(label->gameObject().ActiveSelf());
    EXPECT_EQ(label->State, ItemState::None);
}

TEST_F(FactoryViewTest, EarnLabelsShowTheMultiplierOnlyWhenItExceedsOne) {
    engine::GameObject* object = ObjectPool::Instance().Get("Particle", "coinCount", false);
    ASSERT_NE(object, nullptr);
    FxEarnProxy* label = object->GetComponent<FxEarnProxy>();
    ASSERT_NE(label, nullptr);
    label->SetData(50, true);
    EXPECT_EQ(label->txtEarn->Text(), "50");
    FactoryMgr::Instance().BoostOpen = true;
    label->SetData(50, true);
    // The text keeps the amount it was given and adds the factor beside it: 50 x3, not 150.
    EXPECT_EQ(label->txtEarn->Text(), "50 x3");
    // The second argument decides whether the factor may show at all, so false hides it even with
    // the boost still open.
    label->SetData(50, false);
    EXPECT_EQ(label->txtEarn->Text(), "50");
    label->ClearData();
    // Three calls of SetData and one ClearData leave the list empty, so filling a label again does
    // not enter it twice.
    EXPECT_TRUE(FxEarnProxy::Working().empty());
}

TEST_F(FactoryViewTest, TapsReachTheSceneObjectUnderThePointerAndDragsDoNot) {
    FloorInfo& floor = Build(1);
    ASSERT_TRUE(RunUntil(30, [&] { return !floor.productInfoList.empty(); }));
    Run(0.5);
    const ProductView* boat = ViewOf(floor)->GetProductViewByInfo(floor.productInfoList.front().get());
    ASSERT_NE(boat, nullptr);
    // Building a floor sends the camera gliding, so it is set to where it stands before the boat's
    // screen point is worked out. No frame runs after this, which keeps that point valid for all
    // the cases.
    CameraDragCTR::Instance().SetCameraPos(CameraDragCTR::Instance().transform().Position());
    const engine::Vec3 s = CameraDragCTR::Instance().m_camera->WorldToScreenPoint(boat->ItemGO->transform().Position() +
                                                                                   engine::Vec3(0, 1, 0));
    const engine::Vec3 at{s.x, s.y, 0};
    struct Case {
        const char* what;
        engine::Vec3 release;
        ClickMesWithUI mes;
        bool reaches;
    };
    // 6 pixels is under 1% of the screen height (9.6) but over 1% of its width (5.4), so this case
    // also fixes which side the limit is measured on. 20 pixels is over both.
    const Case cases[] = {
        {"a tap", at, {}, true},
        {"a tap that moved less than 1% of the screen", at + engine::Vec3(6, 0, 0), {}, true},
        {"a drag", at + engine::Vec3(20, 0, 0), {}, false},
        {"a press that began on the interface", at, {true, true}, false},
    };
    for (const auto& c : cases) {
        MessageLog log({SendType::DealClickObj});
        // The press point comes first, then the release point, then what the press began on. The
        // same order is read by whoever handles the release.
        Send::SendMsg(SendType::PlayerClickUp, {std::any(at), std::any(c.release), std::any(c.mes)});
        const auto sent = log.Of(SendType::DealClickObj);
        ASSERT_EQ(sent.size(), c.reaches ? 1u : 0u) << c.what;
        // The cases that must not reach the boat have no message to look into.
        if (!c.reaches) continue;
        EXPECT_EQ(MsgArg<engine::GameObject*>(sent[0], 0), boat->ItemGO) << c.what;
        EXPECT_EQ(MsgArg<int>(sent[0], 1), 1) << c.what;
    }
}

TEST_F(FactoryViewTest, TractorsThrowTheirRopeAsTheBoatComesUpAndHoldItWhilePulling) {
    FloorInfo& floor = Build(1);
    ASSERT_TRUE(RunUntil(30, [&] { return !floor.productInfoList.empty(); }));
    FloorView* view = ViewOf(floor);
    ASSERT_FALSE(view->TrackViews.empty());
    TractorView& tractor = *view->TrackViews.front();
    TractorInfo& info = floor.TractorInfos.front();
    ProductInfo& boat = *floor.productInfoList.front();
    // The boat is handed to the tractor directly instead of waiting for it to arrive. From here on
    // no frame of the world runs, so nothing else moves the boat or changes the pairing.
    info.curProductInfo = &boat;
    tractor.Update(); // finds the boat's view
    boat.Progress = (info.StartLineAnimDis + info.FixStartDIs) / 2; // 177.5 on a normal floor
    // Progress was written directly, so the model has to be moved by hand before the tractor runs;
    // otherwise the rope would be aimed at the boat's old place.
    view->GetProductViewByInfo(&boat)->SetPos();
    tractor.Update();
    ASSERT_TRUE(tractor.RopeShown());
    const engine::Vec3 back = tractor.LineStartTR->transform().Position();
    const engine::Vec3 link = tractor.FoloweView->LinkTr->transform().Position();
    const engine::Vec3 front = tractor.LineAndTR->transform().Position();
    // The boat is halfway between the start of the throw and the point where the rope holds, so
    // the rope's front end must be halfway from the tractor to the boat's link.
    EXPECT_LT(glm::length(front - (back + link) * 0.5f), 0.01f);
    // Before the boat comes up the rope is stowed.
    boat.Progress = info.StartLineAnimDis - 10;
    tractor.Update();
    EXPECT_FALSE(tractor.RopeShown());
}

TEST_F(FactoryViewTest, AFloorThatOpensShowsItsCanalAndTheNextStageOfTheFactory) {
    FactoryView* view = views.CurrentFactoryView();
    FloorInfo& floor = *FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromIndex(0);
    FloorView* fv = ViewOf(floor);
    EXPECT_FALSE(fv->UnlockRoot->ActiveSelf());
    EXPECT_TRUE(fv->LockRoot->ActiveSelf()) << "the first floor shows its staked-out canal";
    // Opened after the first checks and before the building, so it would catch a focus message
    // sent by the opening.
    MessageLog log({SendType::CameraFocus});
    Build(1);
    EXPECT_TRUE(fv->UnlockRoot->ActiveSelf());
    EXPECT_FALSE(fv->LockRoot->ActiveSelf());
    // The index of the ground stage is the number of open floors, so the first opening turns off 0
    // and turns on 1.
    EXPECT_TRUE(view->Ground_Stage[1]->ActiveSelf());
    EXPECT_FALSE(view->Ground_Stage[0]->ActiveSelf());
    EXPECT_TRUE(fv->decorateObj[0]->ActiveSelf());
    EXPECT_FALSE(fv->decorateObj[1]->ActiveSelf());
    // The camera glides out to the whole new canal, drags held until it is there.
    EXPECT_TRUE(log.Of(SendType::CameraFocus).empty());
    // The target size is already wider than the closest zoom although the glide has only begun,
    // because framing a whole canal needs a wider view.
    EXPECT_GT(CameraDragCTR::Instance().OrSize(), CameraDragCTR::Instance().minGraphicSize);
    EXPECT_TRUE(CameraDragCTR::Instance().InnerBlockDrag);
    // The second floor bought: its building site shows while the timer runs.
    FloorInfo& second = *FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromIndex(1);
    // Unlike Build, this only starts the work, which leaves the floor in its countdown.
    second.TryUnlock(false, false);
    ASSERT_EQ(second.State, FloorState::WaitCutDown);
    // The building sites count from the second floor, so its site has index 0.
    EXPECT_TRUE(view->Unlocking_Stage[0]->ActiveSelf());
}

} // namespace

namespace {

TEST_F(FactoryViewTest, QuickLevelUpsOfSeveralFloorsShowOneCrownEachOverTheirLocks) {
    FloorInfo& first = Build(1);
    FloorInfo& fifth = Build(5);
    // Building shows crowns as well. They have to be gone first, or they would be counted with
    // those of the level-ups.
    Run(3.5); // the crowns of the building run out
    // Four levels on two floors, 0.2 seconds apart, come faster than a crown runs out. One new
    // crown for each level would leave up to eight on show.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(first.TryUpgrade());
        ASSERT_TRUE(fifth.TryUpgrade());
        Run(0.2);
    }
    int crowns = 0;
    // The working list holds other effects too, so only names that begin with "LevelUp" count;
    // rfind with position 0 tests just the start of the name.
    for (CycleSelfProxy* p : CycleSelfProxy::Working())
        if (p->gameObject().Name().rfind("LevelUp", 0) == 0) ++crowns;
    EXPECT_EQ(crowns, 2) << "one crown for each floor, started again by every level";
    // Each level started the crown again, so its time runs from the last level, and the wait has
    // to cover a whole crown from there.
    Run(3.5);
    EXPECT_TRUE(CycleSelfProxy::Working().empty());
}

} // namespace
