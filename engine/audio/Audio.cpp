#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 16;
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
    if (m_tried || m_silent) return m_open;
    m_tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("Audio: the sound device did not open, playing silently (") + Mix_GetError() +
                   ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
    Mix_VolumeMusic(ToMixVolume(m_musicVolume));
    Mix_Volume(-1, ToMixVolume(m_effectsVolume));
    return true;
}

void Audio::Shutdown() {
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (m_musicClip != nullptr) Mix_FreeMusic(m_musicClip);
    m_musicClip = nullptr;
    m_music.clear();
    for (auto& [name, chunk] : m_chunks)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    m_chunks.clear();
    if (m_open) {
        Mix_CloseAudio();
        Mix_Quit();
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
    if (m_music == resource && (!m_open || Mix_PlayingMusic())) return true;
    auto path = ResolvePath(resource, AssetKind::Sound);
    if (!path) {
        LogWarning("Audio: no music named '" + resource + "'");
        return false;
    }
    if (m_open) {
        Mix_Music* clip = Mix_LoadMUS(path->string().c_str());
        if (clip == nullptr) {
            LogWarning("Audio: music '" + resource + "' could not be read (" + Mix_GetError() + ")");
            return false;
        }
        Mix_HaltMusic();
        if (m_musicClip != nullptr) Mix_FreeMusic(m_musicClip);
        m_musicClip = clip;
        Mix_VolumeMusic(ToMixVolume(m_musicVolume));
        if (Mix_PlayMusic(clip, loop ? -1 : 1) != 0)
            LogWarning("Audio: music '" + resource + "' did not start (" + Mix_GetError() + ")");
    }
    m_music = resource;
    return true;
}

void Audio::StopMusic() {
    if (m_open) Mix_HaltMusic();
    if (m_musicClip != nullptr) Mix_FreeMusic(m_musicClip);
    m_musicClip = nullptr;
    m_music.clear();
}

float Audio::MusicLength() const {
    if (m_musicClip == nullptr) return 0.0f;
    double seconds = Mix_MusicDuration(m_musicClip);
    return seconds > 0.0 ? static_cast<float>(seconds) : 0.0f;
}

void Audio::SetMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_VolumeMusic(ToMixVolume(m_musicVolume));
}

void Audio::SetEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_Volume(-1, ToMixVolume(m_effectsVolume));
}

Mix_Chunk* Audio::Chunk(const std::string& resource) {
    if (auto it = m_chunks.find(resource); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto path = ResolvePath(resource, AssetKind::Sound)) {
        chunk = Mix_LoadWAV(path->string().c_str());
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
            if (m_chunks.emplace(resource, nullptr).second)
                LogWarning("Audio: no effect named '" + resource + "'");
            return false;
        }
        ++m_effectsPlayed;
        return true;
    }
    Mix_Chunk* chunk = Chunk(resource);
    if (chunk == nullptr) return false;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(m_effectsVolume * volume));
    ++m_effectsPlayed;
    return true;
}

} // namespace engine
