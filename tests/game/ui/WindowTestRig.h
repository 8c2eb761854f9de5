// A rig for window tests: a scratch assets folder with small window resources, and a frame stepper.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/FrameTime.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/UISystem.h"
#include "game/frame/CoDelegator.h"
#include "game/ui/BaseWindowWrapper.h"
#include "game/ui/UIComponents.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowInfo.h"
#include "game/ui/WindowMgr.h"

/// Every hook a window goes through, in order.
inline std::vector<std::string>& HookLog() {
    // One list serves the whole test program, so SetUp empties it for each test. Calling back() or
    // front() needs at least one entry.
    static std::vector<std::string> log;
    return log;
}

// Logs each hook as the window name and the hook, such as "WinA.OnOpen". T is the concrete window
// class itself, which the wrapper takes as its parameter.
template <class T>
class RecordingWindow : public BaseWindowWrapper<T> {
public:
    // Has to be spelled out, because declaring the copy constructor below stops the compiler from
    // supplying a default one.
    RecordingWindow() = default;
    RecordingWindow(const RecordingWindow& o) : BaseWindowWrapper<T>(o) {}
    void InitCtrl() override { Note("InitCtrl"); }
    void OnPreOpen() override { Note("OnPreOpen"); }
    void InitMsg() override { Note("InitMsg"); }
    void OnOpen() override { Note("OnOpen"); }
    void ClearMsg() override { Note("ClearMsg"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void OnClose() override {
        Note("OnClose");
        // The other hooks here end with their note, but this one goes on to the base class, after
        // the note, so that the base handling of a close still takes place.
        BaseWindow::OnClose();
    }

private:
    // The name comes from a base class that depends on T, so it is found only through this.
    void Note(const char* hook) { HookLog().push_back(this->WindowName() + "." + hook); }
};

class WinA : public RecordingWindow<WinA> {};
class WinB : public RecordingWindow<WinB> {};
class WinC : public RecordingWindow<WinC> {};
class WinD : public RecordingWindow<WinD> {};

/// One frame of the game's interface: frame time, tweens, pointer, windows, routines, destroyed objects.
inline void UIFrame(double dt) {
    // Must come first: the next line reads the delta time that this call sets. Destroyed objects
    // are collected last, after the other steps of the frame have run.
    engine::GetFrameTime().BeginFrame(dt);
    WindowMgr::Instance().Update(engine::GetFrameTime().deltaTime());
    CoDelegator::Step();
    engine::ui::StepPresentation();
    engine::Scene::Instance().CollectDestroyed();
}

/// Frames of dt seconds of real time for the given time.
inline void UIRun(double seconds, double dt = 1.0 / 60) {
    // The small margin absorbs rounding in the sum, which could otherwise add a frame. A remainder
    // costs a whole frame: 0.05 s is 3 frames, 0.06 s is 4.
    for (double t = 0; t < seconds - 1e-9; t += dt) UIFrame(dt);
}

// Gives each test its own assets folder, registers the four recording windows and points the
// engine at the folder. A test then adds its windows with WriteWindow before it opens them.
class WindowTestRig : public ::testing::Test {
protected:
    std::filesystem::path assets;

    void SetUp() override {
        assets = std::filesystem::temp_directory_path() /
                 ("harbour_win_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted run may have left; a missing folder is no error. The folders
        // must then be made here, since the file streams do not create them.
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "ui" / "Prefab");
        RegisterGameUIComponents();
        auto& r = engine::ComponentRegistry::Instance();
        // The registered name must equal the class name given to WriteWindow, which becomes the
        // component type in the resource.
        r.Register<WinA>("WinA");
        r.Register<WinB>("WinB");
        r.Register<WinC>("WinC");
        r.Register<WinD>("WinD");
        WritePrefab("WindowMask", {{"name", "WindowMask"}, {"components", {Stretch(), {{"type", "Image"}, {"color", "#00000080"}}}}});
        // Fully transparent, so it does not show, yet its image fills the parent and its button
        // takes the tap.
        WritePrefab("WindowClose", {{"name", "WindowClose"},
                                    {"components", {Stretch(), {{"type", "Image"}, {"color", "#00000000"}}, {{"type", "Button"}}}}});
        engine::SetAssetsRoot(assets);
        // The screen is 375 by 667 in window units and twice that in pixels; the points used in
        // the raycasts are in pixels.
        engine::Input::Get().SetScreen(375, 667, 750, 1334);
        HookLog().clear();
    }

    void TearDown() override {
        // The engine lets go of the folder before it is deleted.
        engine::SetAssetsRoot({});
        std::filesystem::remove_all(assets);
    }

    // Anchors at opposite corners with no extra size make the object fill its parent.
    static nlohmann::json Stretch() {
        return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    }

    /// A window resource "ui/Win_<cls>" with the given settings and a panel "Root/BG" with a button.
    void WriteWindow(const std::string& cls, nlohmann::json info, bool withScript = true,
                     std::array<int, 2> panelSize = {400, 300}) {
        // Works on a copy of the settings, and an empty argument turns into an object with this
        // first key.
        info["type"] = "WindowInfo";
        nlohmann::json comps = {Stretch(), info};
        if (withScript) comps.push_back({{"type", cls}});
        nlohmann::json panel = {{"name", "BG"},
                                {"components",
                                 {{{"type", "RectTransform"}, {"sizeDelta", {panelSize[0], panelSize[1]}}}, {{"type", "Image"}}}},
                                {"children",
                                 nlohmann::json::array({{{"name", "btnOK"},
                                   {"components",
                                    {{{"type", "RectTransform"}, {"sizeDelta", {100, 60}}}, {{"type", "Image"}}, {{"type", "Button"}}}}}})}};
        // The lists of children use json::array because bare braces around one object can be read
        // as that object instead of a list.
        nlohmann::json tree = {{"name", "Win_" + cls}, {"components", comps},
                               {"children", nlohmann::json::array({{{"name", "Root"}, {"components", nlohmann::json::array({Stretch()})},
                                                                     {"children", nlohmann::json::array({panel})}}})}};
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the method returns.
        std::ofstream(assets / "ui" / ("Win_" + cls + ".json")) << tree.dump(1);
    }

    void WritePrefab(const std::string& name, const nlohmann::json& tree) {
        std::ofstream(assets / "ui" / "Prefab" / (name + ".json")) << tree.dump(1);
    }

    /// Runs frames of dt seconds of real time (the game's time scale applies to scaled time only).
    void Run(double seconds, double dt = 1.0 / 60) { UIRun(seconds, dt); }

    // Asking for a window that is not loaded yet creates it, closed; the result is null when its
    // resource is missing or has no script.
    static BaseWindow* Window(const std::string& name) { return WindowMgr::Instance().GetWindow(name); }
    static int SiblingOf(const std::string& name) { return Window(name)->gameObject().SiblingIndex(); }
};
