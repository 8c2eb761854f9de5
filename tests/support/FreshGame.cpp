// Every test of a program starts from a fresh game, as if it ran in a process of its own: this listener,
// linked into every game and app test program, puts the scene, the managers, the store, the clocks and the
// outside-service stand-ins back to their start after each test.
#include "tests/support/FreshGame.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/DevConsole.h"
#include "engine/core/FrameTime.h"
#include "engine/core/OutputFolder.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Singleton.h"
#include "game/frame/ToolMgr.h"

void harbour_test::ResetGame() {
    // What runs later and may point into the scene goes first: routines, tweens, pressed elements. Then the
    // scene objects: the scene-component managers forget themselves as their objects go.
    if (CoDelegator::HasInstance()) CoDelegator::StopAllCoroutines();
    engine::TweenManager::Get().KillAll();
    engine::ui::UISystem::Get().Reset();
    engine::Scene::Instance().Clear();
    if (RefLanguage::CurLang() != SystemLanguage::English) RefLanguage::SetCurLang(SystemLanguage::English);
    RefLanguage::SetTextLanguage(SystemLanguage::English);
    ISingleton::ResetAll();
    RefDataMgr::ClearAll();
    ToolMgr::SetNotation(ToolMgr::Notation::Units);
    engine::DevConsole::Get().Clear();
    engine::SetAdProvider(nullptr);
    engine::AdService::Get().Reset();
    engine::SetAnalyticsBackend(nullptr);
    engine::Analytics::Get().Reset();
    engine::SetPrefStore(nullptr);
    engine::SetClock(nullptr);
    engine::SetOutputFolder({});
    engine::GetFrameTime().Reset();
    engine::GetFrameTime().SetMaxStep(engine::FrameTime::kDefaultMaxStep);
    engine::GetFrameTime().SetTimeScale(1.0f);
}

namespace {

class FreshGame : public ::testing::EmptyTestEventListener {
    // The dice start from one seed for every test, so a test draws the same whether it runs alone or
    // after others (the game seeds them from the clock at first use, which only the first test would see).
    void OnTestStart(const ::testing::TestInfo&) override { engine::GetRandom().Seed(0x5EEDF00Dull); }
    void OnTestEnd(const ::testing::TestInfo&) override { harbour_test::ResetGame(); }
};

const bool g_installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

} // namespace
