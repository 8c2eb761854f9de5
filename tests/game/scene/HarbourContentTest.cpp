// The harbour's templates hold every child the views look up, for every factory layout and boat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "game/harbour/LockLayout.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/DoorView.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/SceneComponents.h"
#include "game/scene/ViewableCameraArea.h"

namespace {

// Loads templates straight from the assets and looks their parts up by path, with no economy,
// views or frames running. A child that is renamed or moved in a template fails here under its own
// path.
class HarbourContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment variable lets the tests run against another asset folder. Otherwise the
        // path is joined at compile time, which needs HARBOUR_SOURCE_DIR to be a string literal.
        const char* env = std::getenv("HARBOUR_ASSETS");
        engine::SetAssetsRoot(env ? env : HARBOUR_SOURCE_DIR "/assets");
        // Registered before any template is loaded, since the tests go on to ask the loaded
        // objects for scene components such as FxEarnProxy and CameraDragCTR.
        RegisterSceneComponents();
    }
    static std::unique_ptr<engine::Template> Load(const std::string& name) {
        // A failed load is recorded and null is returned, so callers test the pointer and carry on
        // with the next template. The caller owns the result and must keep it while it uses
        // objects found under its root.
        auto t = engine::Template::Load("Prefab/" + name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    static int Children(const engine::GameObject& root, const std::string& path) {
        // A missing path gives -1 and an existing object without children gives 0, so a wrong path
        // cannot pass for an empty group.
        const engine::GameObject* o = root.Find(path);
        return o ? o->ChildCount() : -1;
    }
};

TEST_F(HarbourContentTest, EveryFactoryModelHasTheStagesLinesGatesAndChambersOfItsFloors) {
    for (int world = 1; world <= 3; ++world) {
        // The sink has to exist before the template is loaded to catch the mesh warnings raised by
        // that load. A new one for each world keeps the warnings apart.
        engine::MemoryLogSink log;
        auto t = Load("Factory/World_" + std::to_string(world));
        if (!t) continue;
        // Every part's shape is one the mesh builder takes (no pillar of negative height).
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Mesh of")) << "World_" << world;
        const engine::GameObject& root = t->Root();
        const std::string w = "World_" + std::to_string(world) + " ";
        for (const char* stages : {"Environment/Grounds_Stage", "Environment/Tree_Stage", "Environment/Ladder/Ladder_Level"})
            EXPECT_EQ(Children(root, stages), 6) << w << stages;
        EXPECT_EQ(Children(root, "Environment/UnlockingView"), 4) << w;
        EXPECT_NE(root.Find("Environment/Ladder/Railing4"), nullptr) << w;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string line = "Lines/Line_" + std::to_string(slot);
            // The layout gives the number of chambers of a slot and the other counts follow from
            // it. Doors stand at both ends and between chambers, so two chambers would need three
            // doors, two waters and two valve groups.
            const int chambers = LockLayout::HasWaterNum(slot);
            EXPECT_EQ(Children(root, "Environment/Decorates/Decorate_" + std::to_string(slot)), 6) << w << slot;
            EXPECT_NE(root.Find(line + "/Unlock/Track"), nullptr) << w << line;
            EXPECT_NE(root.Find(line + "/Lock"), nullptr) << w << line;
            EXPECT_EQ(Children(root, line + "/Unlock/Door"), chambers + 1) << w << line;
            EXPECT_EQ(Children(root, line + "/Waters"), chambers) << w << line;
            EXPECT_EQ(Children(root, line + "/Gates"), chambers) << w << line;
            // Only the first door of each line is searched in depth; for the others the child
            // count above is the check.
            const engine::GameObject* door = root.Find(line + "/Unlock/Door")->GetChild(0);
            EXPECT_NE(door->Find("Fall/Down"), nullptr) << w << line;
            // Skin names count from 1, so the loop includes SkinCount itself. The same numbering
            // is used for the "Lv_" valve stages below.
            for (int s = 1; s <= DoorView::SkinCount; ++s) {
                const std::string skin = "Skin/Door2_" + std::to_string(s);
                EXPECT_NE(door->Find(skin + "/Left/LeftWave"), nullptr) << w << line << skin;
                EXPECT_NE(door->Find(skin + "/Right/RightWave"), nullptr) << w << line << skin;
            }
            const engine::GameObject* valves = root.Find(line + "/Gates")->GetChild(0);
            EXPECT_NE(valves->Find("Y"), nullptr) << w << line;
            for (int s = 1; s <= DoorView::SkinCount; ++s)
                EXPECT_NE(valves->Find("Lv_" + std::to_string(s) + "/R/Valve/Water/Fall/Down"), nullptr) << w << line << s;
        }
    }
}

TEST_F(HarbourContentTest, EveryBoatHasItsTowPointAndBonusIcon) {
    // Index 0 stands for "BoatAD", which has no number, and 1 to 24 for the numbered boats, so 25
    // templates are loaded.
    for (int i = 0; i <= 24; ++i) {
        const std::string name = i == 0 ? "Boat/BoatAD" : "Boat/Boat" + std::to_string(i);
        auto t = Load(name);
        if (!t) continue;
        EXPECT_NE(t->Root().GetComponent<engine::MeshRenderer>(), nullptr) << name;
        EXPECT_NE(t->Root().Find("LinkPos"), nullptr) << name;
        EXPECT_NE(t->Root().Find("StarPowerupIcon"), nullptr) << name;
    }
}

TEST_F(HarbourContentTest, EveryPierBerthAndTowBoatHasThePartsItsViewsLookUp) {
    for (const char* name : {"Factory/Pier/Pier_1", "Factory/Pier/Pier_2", "Factory/Pier/Pier_3"}) {
        auto t = Load(name);
        if (!t) continue;
        for (const char* part : {"Deck", "PierFocusCenter", "Hint", "UnlockFX", "SpeedFx", "LevelUp"})
            EXPECT_NE(t->Root().Find(part), nullptr) << name << " " << part;
        EXPECT_NE(t->Root().Find("Deck")->GetComponent<engine::MeshRenderer>(), nullptr) << "the pier is tapped by its deck";
    }
    for (const char* name : {"Boat/TowBoat_Z", "Boat/TowBoat_Z_2"}) {
        auto t = Load(name);
        if (!t) continue;
        // Both berth models are held to the same list, because the same view code has to work with
        // whichever of them a floor gets.
        for (const char* part : {"Unlock", "Lock", "Lock/UnlockObj", "Lock/BoatUnlockUI", "Lock/BoatUnlockUI/Bg/btnUpgrade",
                                 "Lock/BoatUnlockUI/Bg/btnUpgrade/Not", "Lock/BoatUnlockUI/Bg/Text",
                                 "Lock/BoatUnlockUI/Unlock/suo", "Lock/TowBoat"})
            EXPECT_NE(t->Root().Find(part), nullptr) << name << " " << part;
    }
    // Declaring the template in the condition keeps it alive for the whole block, and a failed
    // load, already reported by Load, skips the lookups.
    if (auto t = Load("Boat/TowBoat")) {
        for (const char* part : {"Rope", "Rope/TexturedRope/FrontEnd", "Rope/TexturedRope/Line", "HealOnce02", "wave",
                                 "TowBoatLV1", "TowBoatLV2", "TowBoatLV3", "TowBoatLV4", "TowBoatLV5"})
            EXPECT_NE(t->Root().Find(part), nullptr) << part;
    }
}

TEST_F(HarbourContentTest, TheTractorEffectsCameraAndRangesCarryTheirParts) {
    if (auto t = Load("Tractor")) {
        for (const char* part : {"Tractor", "Tractor2", "Tractor3", "TexturedRope/FrontEnd", "TexturedRope/BackEnd",
                                 "TexturedRope/Start_left", "TexturedRope/Start_right", "TexturedRope/Line"})
            EXPECT_NE(t->Root().Find(part), nullptr) << part;
    }
    if (auto t = Load("Particle/coinCount")) {
        EXPECT_NE(t->Root().GetComponent<FxEarnProxy>(), nullptr);
        EXPECT_NE(t->Root().Find("Text (TMP)"), nullptr);
    }
    // Only loading is checked for this effect; no part of it is looked up.
    EXPECT_NE(Load("Particle/LevelUp"), nullptr);
    if (auto t = Load("MainCamera")) {
        EXPECT_NE(t->Root().GetComponent<CameraDragCTR>(), nullptr);
    }
    for (const char* range : {"Data/CameraMoveRange/CameraMoveRange_1", "Data/CameraMoveRange/CameraMoveRange_2"}) {
        auto t = Load(range);
        if (!t) continue;
        for (const char* area : {"CameraMoveRangeMin", "CameraMoveRangeMax"}) {
            const engine::GameObject* o = t->Root().Find(area);
            // This one is fatal because the next line dereferences the object. It ends the whole
            // test, so the areas and ranges that follow are not checked after a failure.
            ASSERT_NE(o, nullptr) << range << area;
            EXPECT_NE(o->GetComponent<ViewableCameraArea>(), nullptr) << range << area;
        }
    }
}

} // namespace
