// The player's preferences: sound, music and vibration switches and the display language.
#pragma once

#include <string>

#include "engine/services/Haptics.h"
#include "game/frame/Singleton.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/settings/LanguageTable.h"

/// Holds the switches of the settings window, saved the moment they change, and applies them: the effect
/// and music volumes of the sound player, the haptic taps, the number notation of money labels and the
/// frame pacing. Changing the language goes through here so
/// that the language manager, the store and every label hear of it.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr const char* SOUND_KEY = "OpenSound";
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* VIBRATE_KEY = "OpenVibrate";
    static constexpr const char* NOTATION_KEY = "NumberNotation";
    static constexpr const char* BATTERY_KEY = "BatterySaver";
    static constexpr const char* FRAMECAP_KEY = "FrameCap";
    /// The frame caps the settings offer, in the order the button steps through them.
    static constexpr int kFrameCaps[] = {30, 60};
    static constexpr float musicValue = 0.5f;  ///< music volume while music is on
    static constexpr float soundValue = 1.0f;  ///< effect volume while sound is on

    void Init();

    bool OpenSound() const { return m_openSound; }
    void SetOpenSound(bool v);
    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool v);
    bool OpenVibrate() const { return m_openVibrate; }
    void SetOpenVibrate(bool v);

    /// Money labels with unit letters or in scientific notation; every money label redraws at once.
    ToolMgr::Notation Notation() const { return ToolMgr::GetNotation(); }
    void SetNotation(ToolMgr::Notation notation);
    /// The battery saver (a lower frame cap) and the frame cap: the platform follows them the next frame.
    bool BatterySaver() const { return m_batterySaver; }
    void SetBatterySaver(bool on);
    int FrameCap() const { return m_frameCap; }
    /// False, and nothing changed, for a cap the settings do not offer.
    bool SetFrameCap(int fps);

    static int CurLang() { return s_curLang; }
    static void SetCurLang(int language);

    void Vibrate(engine::HapticPreset preset);
    /// The light tap of the floor upgrade button.
    void PlayVibrate() { Vibrate(engine::HapticPreset::LightImpact); }
    /// How a language calls itself; plain Chinese as Simplified Chinese, an unknown one as English.
    static std::string GetLanguageDesc(int language);

private:
    bool m_openSound = true;
    bool m_openMusic = true;
    bool m_openVibrate = true;
    bool m_batterySaver = false;
    int m_frameCap = 60;
    static inline int s_curLang = Lang::English;
};
