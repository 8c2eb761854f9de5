/*
 * Loads the player's preferences at start and passes each change on to the part of the game that
 * carries it out. Init reads the saved values, falls back to defaults and applies them to sound,
 * language, notation and frame pacing. The setters then follow one pattern: update the value, save
 * it and apply it. Notation and language changes also send messages so that open labels redraw.
 */
#include "game/progression/settings/SettingsMgr.h"

#include <algorithm>
#include <iterator>

#include "engine/core/FramePacing.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/progression/settings/LanguageMgr.h"
#include "game/progression/settings/SoundMgr.h"

void SettingsMgr::Init() {
    m_openSound = LocalSave::GetBool(SOUND_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
    m_openVibrate = LocalSave::GetBool(VIBRATE_KEY, true);
    SoundMgr::Instance().SetMusicVolume(m_openMusic ? musicValue : 0.0f);
    SoundMgr::Instance().SetSoundVolume(m_openSound ? soundValue : 0.0f);
    // A saved language wins over the chosen start language. SetCurLang saves whichever is used, so
    // the key exists from then on.
    const int lang = LocalSave::HasKey(LanguageMgr::CUR_LANGUAGE_KEY)
                         ? LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, Lang::English)
                         : ChooseStartLanguage();
    SetCurLang(lang);
    // Goes straight to ToolMgr, so loading the notation neither saves it again nor sends the
    // balance messages.
    ToolMgr::SetNotation(LocalSave::GetInt(NOTATION_KEY, 0) == 1 ? ToolMgr::Notation::Scientific : ToolMgr::Notation::Units);
    // A launch keeps the command line's frame pacing until the player has chosen one.
    m_batterySaver = LocalSave::GetBool(BATTERY_KEY, false);
    m_frameCap = LocalSave::GetInt(FRAMECAP_KEY, 60);
    // A saved cap that is no longer on offer, say 45, becomes 60 in memory; the saved value is
    // left alone.
    if (std::find(std::begin(kFrameCaps), std::end(kFrameCaps), m_frameCap) == std::end(kFrameCaps)) m_frameCap = 60;
    // One saved key is enough, and the other setting then goes in with its default.
    if (LocalSave::HasKey(BATTERY_KEY) || LocalSave::HasKey(FRAMECAP_KEY))
        engine::FramePacing::Get().Set(m_frameCap, m_batterySaver);
}

void SettingsMgr::SetNotation(ToolMgr::Notation notation) {
    ToolMgr::SetNotation(notation);
    // Init reads 1 as Scientific and anything else as Units, so renumbering the enum would change
    // the meaning of existing saves.
    LocalSave::SetInt(NOTATION_KEY, static_cast<int>(notation));
    // Every money label listens for the balances; floor panels, research rows and the bank redraw with them.
    // A change of nothing, as the balances' own messages carry it.
    Send::SendMsg(SendType::GoldChange, {std::any(0.0), std::any(CurrencyMgr::Instance().Gold())});
    Send::SendMsg(SendType::DiamondChange);
}

void SettingsMgr::SetBatterySaver(bool on) {
    m_batterySaver = on;
    LocalSave::SetBool(BATTERY_KEY, on);
    engine::FramePacing::Get().Set(m_frameCap, m_batterySaver);
}

bool SettingsMgr::SetFrameCap(int fps) {
    // Checked before anything is touched, so a refused cap leaves the field, the save and the
    // pacing as they were.
    if (std::find(std::begin(kFrameCaps), std::end(kFrameCaps), fps) == std::end(kFrameCaps)) return false;
    m_frameCap = fps;
    LocalSave::SetInt(FRAMECAP_KEY, fps);
    engine::FramePacing::Get().Set(m_frameCap, m_batterySaver);
    return true;
}

void SettingsMgr::SetOpenSound(bool v) {
    m_openSound = v;
    LocalSave::SetBool(SOUND_KEY, v);
    SoundMgr::Instance().SetSoundVolume(v ? soundValue : 0.0f);
}

void SettingsMgr::SetOpenMusic(bool v) {
    m_openMusic = v;
    LocalSave::SetBool(MUSIC_KEY, v);
    SoundMgr::Instance().SetMusicVolume(v ? musicValue : 0.0f);
}

void SettingsMgr::SetOpenVibrate(bool v) {
    m_openVibrate = v;
    // The flag has to be set first, because Vibrate checks it and would swallow this confirming
    // tap.
    if (v) PlayVibrate();
    LocalSave::SetBool(VIBRATE_KEY, v);
}

void SettingsMgr::SetCurLang(int language) {
    s_curLang = language;
    LanguageMgr::Instance().SetCurLang(language);
    LocalSave::SetInt(LanguageMgr::CUR_LANGUAGE_KEY, language);
    // Sent last: listeners such as SettingWindow read the current language while handling it.
    Send::SendMsg(SendType::LangChange);
}

void SettingsMgr::Vibrate(engine::HapticPreset preset) {
    if (m_openVibrate) engine::Haptics::Get().Play(preset);
}

std::string SettingsMgr::GetLanguageDesc(int language) {
    // The fallback below is the first row of kLanguages, so the table's order matters.
    const LanguageEntry* entry = FindLanguage(language == Lang::Chinese ? Lang::ChineseSimplified : language);
    return std::string(entry ? entry->name : kLanguages[0].name);
}
