/*
 * Plays effects and music by clip name through the engine's audio, and remembers the volumes, the
 * last effect and the current music. Both play calls first ask LocalAssetMgr for the clip and do
 * nothing audible without one. Volume changes are stored and forwarded at once.
 */
#include "game/progression/settings/SoundMgr.h"

#include "engine/audio/Audio.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "game/frame/LocalAssetMgr.h"

void SoundMgr::Awake() {
    engine::GameObject::Create("musicBg", &gameObject());
    engine::GameObject::Create("soundGo", &gameObject());
    // Without a sound device (a server, a test) the game goes on silently.
    engine::Audio::Get().Init();
    engine::Audio::Get().SetEffectsVolume(m_soundVolume);
    engine::Audio::Get().SetMusicVolume(m_musicVolume);
}

void SoundMgr::PlaySound(std::string_view name) {
    const double now = engine::GetFrameTime().time();
    // With playCD at 0 nothing is held back. At 0.1, a sound started at 5.00 is dropped at 5.05
    // and plays again at 5.20.
    if (auto it = playRecord.find(name); it != playRecord.end() && now - it->second < playCD) return;
    playRecord[std::string(name)] = now;
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    ++m_started;
    m_lastSound = std::string(name);
    engine::Audio::Get().PlayEffect(name);
}

// An unknown name leaves the current music and its recorded name unchanged.
void SoundMgr::PlayMusic(std::string_view name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    m_music = clip->name;
    engine::Audio::Get().PlayMusic(name, true);
}

float SoundMgr::GetMusicLength() const { return m_music.empty() ? 0.0f : engine::Audio::Get().MusicLength(); }

void SoundMgr::SetSoundVolume(float volume) {
    m_soundVolume = volume;
    engine::Audio::Get().SetEffectsVolume(volume);
}

void SoundMgr::SetMusicVolume(float volume) {
    m_musicVolume = volume;
    engine::Audio::Get().SetMusicVolume(volume);
}
