/*
 * Builds a grid of language buttons by copying a hidden template once per entry of kLanguages.
 * Each copy is wrapped in a LangBtnView, which labels it and handles its tap: the language is
 * switched through SettingsMgr, then the window is closed by name.
 */
#include "game/progression/settings/LanguageWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/scene/Util.h"

LangBtnView::LangBtnView(engine::GameObject* copy, int language) : go(copy), lang(language) {
    button = go->GetComponent<engine::ui::Button>();
    txtDesc = Util::GetChildControl<engine::ui::Label>(go, "Text");
    if (txtDesc != nullptr) txtDesc->SetText(SettingsMgr::GetLanguageDesc(lang));
    go->SetName("Button_" + std::to_string(lang));
    // The listener holds this object's address, so the view must not move. The list stores
    // unique_ptrs for that reason: growing it moves the pointers, not the views.
    if (button != nullptr) button->onClick.AddListener([this] { OnClick(); });
}

void LangBtnView::OnClick() {
    SettingsMgr::SetCurLang(lang);
    WindowMgr::Instance().CloseWindow("LanguageWindow");
}

void LanguageWindow::InitCtrl() {
    btnClose = Util::GetChildControl<engine::ui::Button>(&gameObject(), "Root/BG/btnClose");
    viewPrefab = Util::GetChild(&gameObject(), "Root/BG/Bg/Layout/Button");
    if (viewPrefab == nullptr) return;
    viewPrefab->SetActive(false);
    auto* cell = viewPrefab->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 origin = cell ? cell->AnchoredPosition() : glm::vec2(0.0f);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*viewPrefab, viewPrefab->Parent());
        copy->SetActive(true);
        // Three buttons a row, in table order, top row first.
        if (auto* rt = copy->GetComponent<engine::ui::RectTransform>()) {
            // Converted to int before the subtraction below, since col - 1 is negative in the
            // first column and would wrap as size_t. Entry 5 has column 2 and row 1, so it sits at
            // (195, 105) from the template's position.
            const int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
            rt->SetAnchoredPosition(origin + glm::vec2((col - 1) * kCellSize.x, kTopRowY - row * kCellSize.y));
        }
        btnViewList.push_back(std::make_unique<LangBtnView>(copy, kLanguages[i].value));
    }
}

void LanguageWindow::InitMsg() { Listen(btnClose, [this] { CloseWindow(); }); }
void LanguageWindow::ClearMsg() { ClearButtons(); }
