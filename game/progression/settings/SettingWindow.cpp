/*
 * Ties the settings panel's controls to SettingsMgr, which holds the values; the window keeps no
 * copy of its own. InitCtrl finds the controls, OnPreOpen fills them and InitMsg attaches the
 * handlers. A click on a switch writes the new value through SettingsMgr and then calls
 * RefreshSetting, which reads everything back, so the panel shows what the manager really holds.
 * The language takes a longer way round: its button opens another window, and the LangChange
 * message brings the result back here.
 */
#include "game/progression/settings/SettingWindow.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/progression/settings/SoundMgr.h"
#include "game/scene/Util.h"

// Paths are resolved from the window's own object and must match the layout's node names exactly.
// This only gathers pointers; text, icons and listeners come later.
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
    btnNumbers = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/Numbers/Button");
    txtNumbers = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/Layout/Numbers/Button/Text");
    btnBattery = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/Battery/Button");
    txtBattery = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/Layout/Battery/Button/Text");
    btnFrameRate = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Layout/FrameRate/Button");
    txtFrameRate = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/Layout/FrameRate/Button/Text");
}

void SettingWindow::ShowLanguage() {
    if (txtLanguage != nullptr) txtLanguage->SetText(SettingsMgr::GetLanguageDesc(SettingsMgr::CurLang()));
}

// Values can change while the window is closed, so both redraws run on opening instead of relying
// on what was last shown.
void SettingWindow::OnPreOpen() {
    ShowLanguage();
    RefreshSetting();
}

void SettingWindow::InitMsg() {
    // The object and method given here must be the same pair that ClearMsg hands to UnregisterMsg.
    Send::RegisterMsg(SendType::LangChange, this, &SettingWindow::OnLangChange);
    Listen(btnClose, [this] { CloseWindow(); });
    Listen(btnLanguage, [this] { OnLanguageClick(); });
    Listen(btnSound, [this] { OnSoundClick(); });
    Listen(btnMusic, [this] { OnMusicClick(); });
    Listen(btnVibrate, [this] { OnVibrateClick(); });
    Listen(btnNumbers, [this] { OnNumbersClick(); });
    Listen(btnBattery, [this] { OnBatteryClick(); });
    Listen(btnFrameRate, [this] { OnFrameRateClick(); });
}

void SettingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LangChange, this, &SettingWindow::OnLangChange);
    ClearButtons();
}

// The language name alone is not enough: the battery label holds a translated On or Off, so the
// other controls are redrawn too.
void SettingWindow::OnLangChange(const SendArgs&) {
    ShowLanguage();
    RefreshSetting();
}

void SettingWindow::RefreshSetting() {
    const SettingsMgr& s = SettingsMgr::Instance();
    Util::SetSprite(imgSound, s.OpenSound() ? "UI_btn_sound_on" : "UI_btn_sound_off", "UI");
    Util::SetSprite(imgMusic, s.OpenMusic() ? "sound03" : "sound03_off", "UI");
    Util::SetSprite(imgVibrate, s.OpenVibrate() ? "virateOn" : "virateOff", "UI");
    // A sample amount, written as every money label writes it now.
    if (txtNumbers != nullptr) txtNumbers->SetText(ToolMgr::ACNum(1234.0));
    // On and Off are looked up as language keys, whereas the frame-rate text below is built
    // directly and stays the same in every language.
    if (txtBattery != nullptr) txtBattery->SetText(RefLanguage::GetValue(s.BatterySaver() ? "On" : "Off"));
    if (txtFrameRate != nullptr) txtFrameRate->SetText(std::to_string(s.FrameCap()) + " fps");
}

void SettingWindow::OnNumbersClick() {
    SettingsMgr& s = SettingsMgr::Instance();
    // SetNotation takes effect before the refresh, so the sample amount is already written in the
    // new notation.
    s.SetNotation(s.Notation() == ToolMgr::Notation::Units ? ToolMgr::Notation::Scientific : ToolMgr::Notation::Units);
    RefreshSetting();
}

void SettingWindow::OnBatteryClick() {
    SettingsMgr::Instance().SetBatterySaver(!SettingsMgr::Instance().BatterySaver());
    RefreshSetting();
}

void SettingWindow::OnFrameRateClick() {
    SettingsMgr& s = SettingsMgr::Instance();
    const auto& caps = SettingsMgr::kFrameCaps;
    // Searches by value, because the manager stores the cap itself and not its place in the table.
    const auto* at = std::find(std::begin(caps), std::end(caps), s.FrameCap());
    // Steps to the next cap and wraps at the end. With 30 and 60 on offer, 30 leads to 60, and 60
    // is the last entry, so it leads back to 30. A cap missing from the table also starts again at
    // 30. The end test comes first so that at + 1 is not formed from the end pointer.
    const auto* next = (at == std::end(caps) || at + 1 == std::end(caps)) ? std::begin(caps) : at + 1;
    // The value comes from kFrameCaps itself, so SetFrameCap accepts it and the result needs no
    // check.
    s.SetFrameCap(*next);
    RefreshSetting();
}

void SettingWindow::OnSoundClick() {
    SettingsMgr& s = SettingsMgr::Instance();
    s.SetOpenSound(!s.OpenSound());
    // Tested after the flip: the click is heard when sound has just been turned on, with the
    // volume already raised, and not when it has been turned off.
    if (s.OpenSound()) SoundMgr::Instance().PlaySound("click");
    RefreshSetting();
}

void SettingWindow::OnMusicClick() {
    SettingsMgr::Instance().SetOpenMusic(!SettingsMgr::Instance().OpenMusic());
    RefreshSetting();
}

void SettingWindow::OnVibrateClick() {
    // Switching on also gives a tap, which comes from SetOpenVibrate and not from this handler.
    SettingsMgr::Instance().SetOpenVibrate(!SettingsMgr::Instance().OpenVibrate());
    RefreshSetting();
}

void SettingWindow::OnLanguageClick() { WindowMgr::Instance().OpenWindow("LanguageWindow"); }
