/*
 * Builds the demo's harbour and interface from two templates, wires the buttons and the list, and
 * runs them in a window of their own. RunDemo owns the order of things: the platform starts first,
 * the scene is built and handed to the frame and draw callbacks, and the scene is gone again
 * before audio and platform shut down. Each frame steps the overlay, then the scene, then at most
 * one answered script line.
 */
#include "app/demo/DemoScene.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/DevConsole.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/devtools/DevTools.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweens.h"

namespace demo {

using namespace engine;

namespace {

const char* const kBoats[] = {"Tug", "Trawler", "Ferry", "Barge", "Sloop", "Coaster", "Launch", "Dredger"};

} // namespace

DemoScene::~DemoScene() {
    // Tweens go first, because they animate transforms of the objects destroyed below. The
    // collection is called by hand as no further Frame of this scene will do it, and the null
    // checks cover a Build that failed.
    TweenManager::Get().KillAll();
    if (m_ui != nullptr) m_ui->Destroy();
    if (m_harbour != nullptr) m_harbour->Destroy();
    Scene::Instance().CollectDestroyed();
}

bool DemoScene::Build() {
    RegisterRenderComponents();
    ui::RegisterUIComponents();
    auto harbour = Template::Load("Prefab/Models/HarbourDemo");
    auto hud = Template::Load("ui/Demo/DemoUI");
    // Both templates are checked before either is instantiated, so a failure leaves no half-built
    // scene behind.
    if (!harbour || !hud) {
        LogError("Demo: the harbour or the interface template is missing");
        return false;
    }
    m_harbour = harbour->Instantiate();
    m_ui = hud->Instantiate();

    // A thousand boats in the list; only the rows on screen get a cell.
    if (auto* list = m_ui->Find("List")->GetComponent<ui::RecyclingList>()) {
        // Everything shown is worked out from the index, so a cell can be bound to any row: index
        // 9 gives name 9 % 8 = 1, Trawler, with #10 and +100.
        list->SetBinder([](GameObject& cell, int index) {
            const std::string name = kBoats[index % std::size(kBoats)];
            cell.Find("Text")->GetComponent<ui::Label>()->SetText(
                "<b>#" + std::to_string(index + 1) + "</b>  " + name + "  <color=#2e9d5b>+" +
                std::to_string(10 * (index + 1)) + "</color>");
            cell.Find("Text")->GetComponent<ui::Label>()->SetRich(true);
        });
    }
    if (auto* b = m_ui->Find("btnBurst")->GetComponent<ui::Button>())
        b->onClick.AddListener([this] { Burst(); });
    if (auto* b = m_ui->Find("btnTween")->GetComponent<ui::Button>())
        b->onClick.AddListener([this] { Bounce(); });

    // The coin in the title bobs for ever; the panels slide in.
    GameObject* coin = m_ui->Find("Title/Coin");
    // These two loops have no end of their own; they run until the destructor kills all tweens.
    TweenManager::Get()
        .Scale(coin->transform(), 1.15f, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    TweenManager::Get()
        .Rotate(coin->transform(), {0, 0, 20}, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    ui::UISystem::Get().Layout();
    auto* scripts = m_ui->Find("Scripts")->GetComponent<ui::RectTransform>();
    // The resting place is read before the panel is moved 800 units to the left, as it is where
    // the tween must end.
    const glm::vec2 rest = scripts->AnchoredPosition();
    scripts->SetAnchoredPosition(rest + glm::vec2(-800.0f, 0.0f));
    ui::MoveAnchored(*scripts, rest, 0.6f).SetEase(Ease::OutBack).SetUnscaled();
    m_bursts = 1; // the burst plays once by itself at the start
    Audio::Get().PlayMusic("harbour_music");
    return true;
}

void DemoScene::Burst() {
    // Only a burst that really started is counted; the sound plays either way.
    if (auto* ps = m_ui->Find("Burst")->GetComponent<ParticleSystem>()) {
        ps->Play();
        ++m_bursts;
    }
    Audio::Get().PlayEffect("coin");
}

void DemoScene::Bounce() {
    GameObject* title = m_ui->Find("Title");
    // Clears the bounce still running from an earlier click, which is found by the target set on
    // the sequence below. Without that target, quick clicks would leave several sequences scaling
    // the title at once.
    TweenManager::Get().KillTarget(&title->transform(), true);
    Sequence s = TweenManager::Get().NewSequence();
    // Up to 1.12 in 0.12 s and back in 0.5 s; the second step ends at exactly 1.0, so repeated
    // bounces don't add up.
    s.Append(TweenManager::Get().Scale(title->transform(), 1.12f, 0.12f).SetEase(Ease::OutQuad))
        .Append(TweenManager::Get().Scale(title->transform(), 1.0f, 0.5f).SetEase(Ease::OutElastic));
    s.SetTarget(&title->transform()).SetUnscaled();
    Audio::Get().PlayEffect("whoosh");
}

void DemoScene::Frame(double realDt) {
    // Time moves first, so that the step after it works with this frame's values.
    GetFrameTime().BeginFrame(realDt);
    ui::StepPresentation();
    Scene::Instance().CollectDestroyed();
}

void DemoScene::Draw(Renderer& renderer, Batch2D& batch) {
    ui::DrawPresentation(renderer, batch);
}

int RunDemo(const PlatformConfig& config, std::istream* script, std::ostream* answers) {
    Platform platform;
    if (!platform.Init(config)) return 1;
    int code = 1;
    {
        // The inner block makes the scene's destructor run while audio and platform are still up.
        // If Build fails, code keeps its 1.
        DemoScene scene;
        if (scene.Build()) {
            DevTools& tools = DevTools::Get();
            tools.Init();
            platform.Callbacks().frame = [&](double dt) {
                tools.Frame(platform);
                scene.Frame(dt);
                if (script == nullptr) return;
                // One line a frame, so that a screenshot shows the frame drawn after the lines before it.
                std::string line;
                // Lines with a null answer cost no frame: the loop goes on to the next until one
                // answers, which ends the frame's turn. Falling out of the loop means the script
                // is used up, so the demo quits.
                while (std::getline(*script, line)) {
                    const nlohmann::json answer = DevConsole::Get().Execute(line);
                    if (answer.is_null()) continue;
                    if (answers != nullptr)
                        *answers << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                                 << std::flush;
                    return;
                }
                platform.RequestQuit();
            };
            platform.Callbacks().draw = [&](Renderer& r, Batch2D& b) {
                scene.Draw(r, b);
                tools.Draw(r, b);
            };
            code = platform.Run();
            tools.Shutdown();
        }
        // The callbacks hold references to the scene, so they are emptied before it is destroyed.
        platform.Callbacks() = {};
    }
    Audio::Get().Shutdown();
    platform.Shutdown();
    return code;
}

} // namespace demo
