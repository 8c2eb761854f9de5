// Sound: one looping music player and overlapping one-shot effects, each with its own volume.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// The game's sound output. Clips are found by name through the assets ("Sound/click" or just "click",
/// which means "Sound/click"), as .ogg or .wav, loaded once and kept. Music plays one clip at a time, looping
/// until stopped or replaced; effects overlap each other on free channels. Volumes are 0..1 and apply at
/// once.
///
/// When no audio device can be opened (a server, a phone with its sound system busy) the player logs one
/// warning and goes on silently: every call still works, remembers what would play and returns as usual,
/// so the game never depends on hearing. A clip that cannot be found or read logs a warning naming it.
class Audio {
  public:
    static Audio& Get();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Opens the audio device (SDL's audio driver; SDL_AUDIODRIVER=dummy plays into nothing). Called on
    /// first use; true when a device is open.
    bool Init();
    /// A game that nobody hears (headless) never opens the device: everything plays silently, as when no
    /// device could be opened, and nothing waits for a device to close.
    void SetSilent(bool silent) { m_silent = silent; }
    /// Stops everything, frees the clips and closes the device.
    void Shutdown();
    bool DeviceOpen() const { return m_open; }

    /// Starts the named music (looping unless told otherwise); false when it cannot be found. The same
    /// music already playing goes on without restarting.
    bool PlayMusic(std::string_view name, bool loop = true);
    void StopMusic();
    /// The name of the music playing (empty when none).
    const std::string& CurrentMusic() const { return m_music; }
    /// Length of the current music in seconds (0 when none or unknown).
    float MusicLength() const;
    void SetMusicVolume(float volume);
    float MusicVolume() const { return m_musicVolume; }

    /// Plays an effect once, at `volume` times the effects volume; false when it cannot be found.
    bool PlayEffect(std::string_view name, float volume = 1.0f);
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return m_effectsVolume; }
    /// How many effects have been started (including while the device is closed).
    int EffectsPlayed() const { return m_effectsPlayed; }

    /// Whether a clip of that name exists among the assets.
    static bool HasClip(std::string_view name);

  private:
    Audio() = default;
    static std::string ResourceName(std::string_view name);
    Mix_Chunk* Chunk(const std::string& resource);

    bool m_silent = false;
    bool m_tried = false;
    bool m_open = false;
    std::string m_music;
    Mix_Music* m_musicClip = nullptr;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    int m_effectsPlayed = 0;
    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
};

} // namespace engine
