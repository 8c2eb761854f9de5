// The base of the tip windows: a gift's or a hint's window that hands its tip back when it closes.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/tips/TipInfo.h"
#include "game/scene/Util.h"
#include "game/ui/BaseWindowWrapper.h"

/// A tip window shows one tip of the column. However it closes (its OK or close button, a tap beside it, the
/// back button) it hands the tip back to its group, which then counts one tip fewer on screen.
///
/// Children: "Root/BG/btnClose", "Root/BG/btnOK" with "Text", "Root/BG/title", "Root/BG/icon".
template <class T> class TipInfoWindow : public BaseWindowWrapper<T> {
  public:
    TipInfoWindow() = default;
    TipInfoWindow(const TipInfoWindow& other) : BaseWindowWrapper<T>(other) {}

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnOK = nullptr;
    engine::ui::Label* txtTitle = nullptr;
    engine::ui::Label* txtBtn = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    TipInfo* tipInfo = nullptr;

    void InitCtrl() override {
        engine::GameObject* root = &this->gameObject();
        btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
        btnOK = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/title");
        txtBtn = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {
        this->Listen(btnClose, [this] { OnCloseClick(); });
        this->Listen(btnOK, [this] { OnOKClick(); });
    }
    void ClearMsg() override { this->ClearButtons(); }
    void OnPreClose() override {
        BaseWindowWrapper<T>::OnPreClose();
        if (tipInfo != nullptr) tipInfo->Recycle();
        tipInfo = nullptr;
    }

    virtual void OnCloseClick() { this->CloseWindow(); }
    virtual void OnOKClick() {}
    virtual void Refresh() {}
};
