#include "game/progression/settings/SoundMgr.h"

#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "game/frame/LocalAssetMgr.h"

void SoundMgr::Awake() {
    engine::GameObject::Create("musicBg", &gameObject());
    engine::GameObject::Create("soundGo", &gameObject());
}

void SoundMgr::PlaySound(std::string_view name) {
    const double now = engine::GetFrameTime().time();
    if (auto it = playRecord.find(name); it != playRecord.end() && now - it->second < playCD) return;
    playRecord[std::string(name)] = now;
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    ++m_started;
    m_lastSound = clip->name;
}

void SoundMgr::PlayMusic(std::string_view name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    m_music = clip->name;
}

float SoundMgr::GetMusicLength() const { return m_musicLength; }

void SoundMgr::SetSoundVolume(float volume) { m_soundVolume = volume; }
void SoundMgr::SetMusicVolume(float volume) { m_musicVolume = volume; }
