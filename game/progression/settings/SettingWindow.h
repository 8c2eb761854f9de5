// The settings window: sound, music and vibration switches, the language, number notation and frame pacing.
#pragma once

#include "game/frame/BroadcastCallBack.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// Each switch shows its state with an on or off icon; the language button names the current language in
/// that language and follows changes while the window is open. The numbers button shows a sample amount in
/// the notation in use and switches between unit letters and scientific notation; the battery saver
/// button says On or Off; the frame-rate button steps through the caps on offer.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
public:
    SettingWindow() = default;
    SettingWindow(const SettingWindow& other) : BaseWindowWrapper<SettingWindow>(other) {}

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnLanguage = nullptr;
    engine::ui::Label* txtLanguage = nullptr;
    engine::ui::Button* btnSound = nullptr;
    engine::ui::Button* btnMusic = nullptr;
    engine::ui::Button* btnVibrate = nullptr;
    engine::ui::Image* imgSound = nullptr;
    engine::ui::Image* imgMusic = nullptr;
    engine::ui::Image* imgVibrate = nullptr;
    engine::ui::Button* btnNumbers = nullptr;
    engine::ui::Label* txtNumbers = nullptr;
    engine::ui::Button* btnBattery = nullptr;
    engine::ui::Label* txtBattery = nullptr;
    engine::ui::Button* btnFrameRate = nullptr;
    engine::ui::Label* txtFrameRate = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshSetting();
    void OnSoundClick();
    void OnMusicClick();
    void OnVibrateClick();
    void OnLanguageClick();
    void OnNumbersClick();
    void OnBatteryClick();
    void OnFrameRateClick();

private:
    void OnLangChange(const SendArgs&);
    void ShowLanguage();
};
