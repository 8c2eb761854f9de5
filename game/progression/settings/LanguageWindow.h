// The language window: one button per display language, in the language's own name.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// One language button of the language window.
struct LangBtnView {
    engine::GameObject* go = nullptr;
    int lang = 0;
    engine::ui::Button* button = nullptr;
    engine::ui::Label* txtDesc = nullptr;

    LangBtnView(engine::GameObject* copy, int language);
    /// Switches the game to this language and closes the window.
    void OnClick();
};

/// Lists the fifteen languages from a button template; a tap switches the language and closes the window.
///
/// Children: "Root/BG/btnClose", "Root/BG/Bg/Layout/Button" (the template, hidden).
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
public:
    LanguageWindow() = default;
    LanguageWindow(const LanguageWindow& other) : BaseWindowWrapper<LanguageWindow>(other) {}

    static constexpr size_t kColumns = 3;
    static constexpr glm::vec2 kCellSize{195.0f, 105.0f};
    static constexpr float kTopRowY = 210.0f;

    engine::ui::Button* btnClose = nullptr;
    engine::GameObject* viewPrefab = nullptr;
    std::vector<std::unique_ptr<LangBtnView>> btnViewList;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
};
