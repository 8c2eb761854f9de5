#include "game/progression/settings/SettingsMgr.h"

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
    const int lang = LocalSave::HasKey(LanguageMgr::CUR_LANGUAGE_KEY)
                         ? LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, Lang::English)
                         : ChooseStartLanguage();
    SetCurLang(lang);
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
    if (v) PlayVibrate();
    LocalSave::SetBool(VIBRATE_KEY, v);
}

void SettingsMgr::SetCurLang(int language) {
    s_curLang = language;
    LanguageMgr::Instance().SetCurLang(language);
    LocalSave::SetInt(LanguageMgr::CUR_LANGUAGE_KEY, language);
    Send::SendMsg(SendType::LangChange);
}

void SettingsMgr::Vibrate(engine::HapticPreset preset) {
    if (m_openVibrate) engine::Haptics::Get().Play(preset);
}

std::string SettingsMgr::GetLanguageDesc(int language) {
    const LanguageEntry* entry = FindLanguage(language == Lang::Chinese ? Lang::ChineseSimplified : language);
    return std::string(entry ? entry->name : kLanguages[0].name);
}
