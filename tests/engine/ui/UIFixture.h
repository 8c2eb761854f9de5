// A small interface to test against: a screen-space canvas on a 375 x 667 screen (half the reference scale).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

/// Screen 375 x 667 pixels: 0.5 pixels per canvas unit, the canvas 750 x 1334 units.
class UITest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterUIComponents();
        Input::Get().Reset();
        Input::Get().SetScreen(375, 667, 375, 667);
        Input::Get().BeginFrame();
    }
    void TearDown() override {
        // Objects of one case must not take the pointer in the next when cases share a process.
        Scene::Instance().Clear();
        UISystem::Get().Reset();
    }

    /// Instantiates a template written inline under the scene root and lays it out.
    GameObject* Make(std::string_view json) {
        auto t = Template::FromText("test", json);
        EXPECT_NE(t, nullptr);
        if (t == nullptr) return nullptr;
        GameObject* root = t->Instantiate();
        UISystem::Get().Layout();
        return root;
    }

    /// One frame of pointer input: the events are fed, then the interface steps.
    void Frame(float dt = 1.0f / 60.0f) {
        UISystem::Get().Update(dt);
        Input::Get().BeginFrame();
    }
    void Press(ScreenPoint p, int64_t id = 1) {
        Input::Get().TouchDown(id, p);
        Frame();
    }
    void MoveTo(ScreenPoint p, int64_t id = 1) {
        Input::Get().TouchMove(id, p);
        Frame();
    }
    void Release(ScreenPoint p, int64_t id = 1) {
        Input::Get().TouchUp(id, p);
        Frame();
    }
    void TapAt(ScreenPoint p) {
        Press(p);
        Release(p);
    }

    static RectF ScreenBox(GameObject& root, std::string_view path) {
        GameObject* o = root.Find(path);
        EXPECT_NE(o, nullptr) << path;
        auto box = o->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(box.has_value());
        return box.value_or(RectF{});
    }
};

/// Joins pieces of template text (one buffer, no chains of temporaries).
inline std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts)
        s.append(p);
    return s;
}

/// A node with a RectTransform: anchors centred, a size and a position, and extra components.
inline std::string Node(std::string_view name, float x, float y, float w, float h,
                        std::string_view extra = "", std::string_view children = "") {
    return Cat({"{\"name\":\"", name, "\",\"components\":[{\"type\":\"RectTransform\",\"size\":[",
                std::to_string(w), ",", std::to_string(h), "],\"pos\":[", std::to_string(x), ",",
                std::to_string(y), "]}", extra.empty() ? "" : ",", extra, "]",
                children.empty() ? "" : ",\"children\":[", children, children.empty() ? "" : "]", "}"});
}

inline std::string CanvasNode(std::string_view name, int sortOrder, std::string_view children) {
    return Cat({"{\"name\":\"", name,
                "\",\"components\":[{\"type\":\"Canvas\",\"sortOrder\":", std::to_string(sortOrder),
                "},{\"type\":\"GraphicRaycaster\"}],\"children\":[", children, "]}"});
}

} // namespace uitest
