/*
 * Plays clips through SDL_mixer functions that are looked up at run time and held in g_mix.
 * PlayMusic and PlayEffect first call Init, which tries once to open the device; m_open then
 * decides whether they drive the mixer or only record the name or count. The pointers in g_mix are
 * null until Load finds them, so a mixer call needs either m_open or a clip, which is loaded only
 * with the device open. Shutdown releases everything and lets Init try again.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

/// SDL_mixer is loaded when the sound device first opens, not with the program: a game nobody hears (the
/// headless one) never maps it, nor the codec, synthesizer and sound-server libraries it pulls in, a few
/// megabytes of a headless process and a good part of its start.
struct Mixer {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_MusicDuration) MusicDuration = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;

    std::string error; ///< why the library is not usable

    /// True when every function is found.
    bool Load() {
#if defined(__ANDROID__)
        static SharedLibrary library("libSDL2_mixer.so");
#else
        static SharedLibrary library("libSDL2_mixer-2.0.so.0");
#endif
        // The chain stops at the first name not found and leaves the later pointers null, so after
        // a false result nothing may be called through g_mix; Init returns with m_open still
        // false.
        const bool found = library.Find("Mix_Init", Init) && library.Find("Mix_Quit", Quit) &&
               library.Find("Mix_OpenAudio", OpenAudio) && library.Find("Mix_CloseAudio", CloseAudio) &&
               library.Find("Mix_AllocateChannels", AllocateChannels) &&
               library.Find("Mix_VolumeMusic", VolumeMusic) && library.Find("Mix_Volume", Volume) &&
               library.Find("Mix_HaltChannel", HaltChannel) && library.Find("Mix_HaltMusic", HaltMusic) &&
               library.Find("Mix_FreeMusic", FreeMusic) && library.Find("Mix_FreeChunk", FreeChunk) &&
               library.Find("Mix_PlayingMusic", PlayingMusic) && library.Find("Mix_LoadMUS", LoadMUS) &&
               library.Find("Mix_PlayMusic", PlayMusic) && library.Find("Mix_MusicDuration", MusicDuration) &&
               library.Find("Mix_LoadWAV_RW", LoadWAV_RW) &&
               library.Find("Mix_PlayChannelTimed", PlayChannelTimed);
        error = library.Error();
        return found;
    }
};

Mixer g_mix;

} // namespace

namespace {
constexpr int kChannels = 16;
// Maps 0..1 to the mixer's 0..128, rounded to the nearest step: 0.7 * 128 = 89.6 gives 90. Values
// outside the range are clamped first, so 1.5 gives 128.
int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

Audio& Audio::Get() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    Shutdown();
}

bool Audio::Init() {
    // m_tried covers failures too: after a failed open, later calls return false at once, with no
    // new attempt or warning, until Shutdown clears it.
    if (m_tried || m_silent) return m_open;
    m_tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    if (!g_mix.Load()) {
        LogWarning("Audio: the sound library did not load, playing silently (" + g_mix.error + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_mix.Init(MIX_INIT_OGG);
    if (g_mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("Audio: the sound device did not open, playing silently (") + Mix_GetError() +
                   ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_mix.AllocateChannels(kChannels);
    m_open = true;
    // Volumes set while the device was closed were only stored, so they are applied now. Channel
    // -1 means all allocated channels, hence the allocation first.
    g_mix.VolumeMusic(ToMixVolume(m_musicVolume));
    g_mix.Volume(-1, ToMixVolume(m_effectsVolume));
    return true;
}

// Playback halts before the clips are freed, and the clips are freed before the mixer closes. If
// the device never opened, m_chunks holds only null entries, so no null pointer in g_mix is
// called.
void Audio::Shutdown() {
    if (m_open) {
        g_mix.HaltChannel(-1);
        g_mix.HaltMusic();
    }
    if (m_musicClip != nullptr) g_mix.FreeMusic(m_musicClip);
    m_musicClip = nullptr;
    m_music.clear();
    for (auto& [name, chunk] : m_chunks)
        if (chunk != nullptr) g_mix.FreeChunk(chunk);
    m_chunks.clear();
    if (m_open) {
        g_mix.CloseAudio();
        g_mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_open = false;
    m_tried = false;
}

std::string Audio::ResourceName(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return std::string(name);
    return "Sound/" + std::string(name);
}

bool Audio::HasClip(std::string_view name) {
    return Exists(ResourceName(name), AssetKind::Sound);
}

bool Audio::PlayMusic(std::string_view name, bool loop) {
    Init();
    const std::string resource = ResourceName(name);
    // With the device closed the name alone decides. With it open the mixer must also still be
    // playing, so a piece that was played once and has ended starts again.
    if (m_music == resource && (!m_open || g_mix.PlayingMusic())) return true;
    auto path = ResolvePath(resource, AssetKind::Sound);
    if (!path) {
        LogWarning("Audio: no music named '" + resource + "'");
        return false;
    }
    if (m_open) {
        // The new clip is loaded before the old one is touched: if it cannot be read, the old
        // music plays on and m_music still names it.
        Mix_Music* clip = g_mix.LoadMUS(path->string().c_str());
        if (clip == nullptr) {
            LogWarning("Audio: music '" + resource + "' could not be read (" + Mix_GetError() + ")");
            return false;
        }
        g_mix.HaltMusic();
        if (m_musicClip != nullptr) g_mix.FreeMusic(m_musicClip);
        m_musicClip = clip;
        g_mix.VolumeMusic(ToMixVolume(m_musicVolume));
        if (g_mix.PlayMusic(clip, loop ? -1 : 1) != 0)
            LogWarning("Audio: music '" + resource + "' did not start (" + Mix_GetError() + ")");
    }
    m_music = resource;
    return true;
}

void Audio::StopMusic() {
    if (m_open) g_mix.HaltMusic();
    if (m_musicClip != nullptr) g_mix.FreeMusic(m_musicClip);
    m_musicClip = nullptr;
    m_music.clear();
}

float Audio::MusicLength() const {
    if (m_musicClip == nullptr) return 0.0f;
    double seconds = g_mix.MusicDuration(m_musicClip);
    return seconds > 0.0 ? static_cast<float>(seconds) : 0.0f;
}

void Audio::SetMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) g_mix.VolumeMusic(ToMixVolume(m_musicVolume));
}

void Audio::SetEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) g_mix.Volume(-1, ToMixVolume(m_effectsVolume));
}

Mix_Chunk* Audio::Chunk(const std::string& resource) {
    if (auto it = m_chunks.find(resource); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto path = ResolvePath(resource, AssetKind::Sound)) {
        // The final 1 hands the opened file to the mixer, which closes it even when the load
        // fails. This needs the device open, which PlayEffect checks before calling.
        chunk = g_mix.LoadWAV_RW(SDL_RWFromFile(path->string().c_str(), "rb"), 1);
        if (chunk == nullptr)
            LogWarning("Audio: effect '" + resource + "' could not be read (" + Mix_GetError() + ")");
    } else {
        LogWarning("Audio: no effect named '" + resource + "'");
    }
    // A missing clip is remembered too, so the warning comes once.
    m_chunks.emplace(resource, chunk);
    return chunk;
}

bool Audio::PlayEffect(std::string_view name, float volume) {
    Init();
    const std::string resource = ResourceName(name);
    if (!m_open) {
        if (!HasClip(name)) {
            // emplace inserts only the first time, so the null entry limits the warning to one per
            // name here as well.
            if (m_chunks.emplace(resource, nullptr).second)
                LogWarning("Audio: no effect named '" + resource + "'");
            return false;
        }
        ++m_effectsPlayed;
        return true;
    }
    Mix_Chunk* chunk = Chunk(resource);
    if (chunk == nullptr) return false;
    // Takes the first free channel, with no repeats and no time limit. When all 16 are busy the
    // result is -1: the effect is not heard, yet it is counted and reported as played.
    const int channel = g_mix.PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) g_mix.Volume(channel, ToMixVolume(m_effectsVolume * volume));
    ++m_effectsPlayed;
    return true;
}

} // namespace engine
