// The sound player: one looping music player and one player of short effects.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/frame/SingletonMonoBehavior.h"

/// Plays the game's sounds: effects by name ("click"), overlapping one another, and one music clip that
/// loops. The settings switch either off by turning its volume to 0; nothing is stopped.
class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
public:
    SoundMgr() = default;
    SoundMgr(const SoundMgr& other) : SingletonMonoBehavior<SoundMgr>(other) {}

    std::map<std::string, double, std::less<>> playRecord;  ///< sound name -> game time it last started
    float playCD = 0;  ///< least seconds between two starts of the same sound

    void PlaySound(std::string_view name);
    void PlayMusic(std::string_view name);
    /// Seconds of the current music clip (0 without one).
    float GetMusicLength() const;

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    float SoundVolume() const { return m_soundVolume; }
    float MusicVolume() const { return m_musicVolume; }
    /// How many effects have been started (tests and the console).
    int SoundsStarted() const { return m_started; }
    const std::string& LastSound() const { return m_lastSound; }

protected:
    void Awake() override;

private:
    float m_soundVolume = 1.0f;
    float m_musicVolume = 0.5f;
    int m_started = 0;
    std::string m_lastSound;
    std::string m_music;
};
