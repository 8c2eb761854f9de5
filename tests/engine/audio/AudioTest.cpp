// Music and effects on the dummy audio driver, and every sound the game ships.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace {

using engine::Audio;

// No sound card in tests: SDL's dummy driver plays into nothing (unless the run chose a driver itself).
const bool kDummyDriver = [] { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();

TEST(AudioTest, EveryShippedSoundLoadsAndPlays) {
    Audio& audio = Audio::Get();
    ASSERT_TRUE(kDummyDriver);
    ASSERT_TRUE(audio.Init()) << "SDL_AUDIODRIVER=" << std::getenv("SDL_AUDIODRIVER");
    engine::MemoryLogSink log;
    for (const char* name : {"click", "coin", "collect", "level_up", "unlock", "build_complete", "whoosh",
                             "reward", "error", "open_window", "close_window"}) {
        EXPECT_TRUE(audio.PlayEffect(name)) << name;
    }
    EXPECT_EQ(audio.EffectsPlayed(), 11);
    ASSERT_TRUE(audio.PlayMusic("harbour_music"));
    EXPECT_EQ(audio.CurrentMusic(), "Sound/harbour_music");
    // A gentle loop of 20 to 40 seconds.
    EXPECT_GE(audio.MusicLength(), 20.0f);
    EXPECT_LE(audio.MusicLength(), 40.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(AudioTest, MissingClipsWarnOnceAndVolumesStayInRange) {
    Audio& audio = Audio::Get();
    audio.Init();
    engine::MemoryLogSink log;
    EXPECT_FALSE(audio.PlayEffect("no_such_sound"));
    EXPECT_FALSE(audio.PlayEffect("no_such_sound"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Sound/no_such_sound"));
    ASSERT_TRUE(audio.PlayMusic("harbour_music"));
    EXPECT_FALSE(audio.PlayMusic("../../etc/passwd"));      // names never leave the assets
    EXPECT_EQ(audio.CurrentMusic(), "Sound/harbour_music"); // what played goes on

    audio.SetMusicVolume(1.5f);
    EXPECT_EQ(audio.MusicVolume(), 1.0f);
    audio.SetEffectsVolume(-2.0f);
    EXPECT_EQ(audio.EffectsVolume(), 0.0f);
    EXPECT_TRUE(audio.PlayEffect("click")); // muted, still fine
    audio.StopMusic();
    EXPECT_EQ(audio.MusicLength(), 0.0f);
}

} // namespace
