#include "game/progression/settings/SettingWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/Send.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/progression/settings/SoundMgr.h"
#include "game/scene/Util.h"

void SettingWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    btnLanguage = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/Language/Button");
    txtLanguage = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/Layout/Language/Button/Text");
    btnSound = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/BtnBg/btnSound");
    btnMusic = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/BtnBg/btnMusic");
    btnVibrate = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/BtnBg/btnVibrate");
    imgSound = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/Layout/BtnBg/btnSound/Image");
    imgMusic = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/Layout/BtnBg/btnMusic/Image");
    imgVibrate = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/Layout/BtnBg/btnVibrate/Image");
}

void SettingWindow::ShowLanguage() {
    if (txtLanguage != nullptr) txtLanguage->SetText(SettingsMgr::GetLanguageDesc(SettingsMgr::CurLang()));
}

void SettingWindow::OnPreOpen() {
    ShowLanguage();
    RefreshSetting();
}

void SettingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LangChange, this, &SettingWindow::OnLangChange);
    Listen(btnClose, [this] { CloseWindow(); });
    Listen(btnLanguage, [this] { OnLanguageClick(); });
    Listen(btnSound, [this] { OnSoundClick(); });
    Listen(btnMusic, [this] { OnMusicClick(); });
    Listen(btnVibrate, [this] { OnVibrateClick(); });
}

void SettingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LangChange, this, &SettingWindow::OnLangChange);
    ClearButtons();
}

void SettingWindow::OnLangChange(const SendArgs&) { ShowLanguage(); }

void SettingWindow::RefreshSetting() {
    const SettingsMgr& s = SettingsMgr::Instance();
    Util::SetSprite(imgSound, s.OpenSound() ? "UI_btn_sound_on" : "UI_btn_sound_off", "UI");
    Util::SetSprite(imgMusic, s.OpenMusic() ? "sound03" : "sound03_off", "UI");
    Util::SetSprite(imgVibrate, s.OpenVibrate() ? "virateOn" : "virateOff", "UI");
}

void SettingWindow::OnSoundClick() {
    SettingsMgr& s = SettingsMgr::Instance();
    s.SetOpenSound(!s.OpenSound());
    if (s.OpenSound()) SoundMgr::Instance().PlaySound("click");
    RefreshSetting();
}

void SettingWindow::OnMusicClick() {
    SettingsMgr::Instance().SetOpenMusic(!SettingsMgr::Instance().OpenMusic());
    RefreshSetting();
}

void SettingWindow::OnVibrateClick() {
    SettingsMgr::Instance().SetOpenVibrate(!SettingsMgr::Instance().OpenVibrate());
    RefreshSetting();
}

void SettingWindow::OnLanguageClick() { WindowMgr::Instance().OpenWindow("LanguageWindow"); }
