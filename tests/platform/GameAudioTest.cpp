/*
 * Checks the music and effect functions by the track they report as current and by the state of
 * the shared audio engine. Both outlast a single test, so the fixture resets them before and after
 * each one.
 */
#include "platform/GameAudio.h"

#include <gtest/gtest.h>

#include "platform/AudioEngine.h"

namespace {

// Every test starts from the state a fresh start of the game has.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        setMusicMuted(false);
        setEffectsMuted(false);
        stopMusic();
        setMusicVolume(1.0f);
        setEffectsVolume(1.0f);
    }
    static platform::AudioEngine* audio() { return platform::AudioEngine::sharedEngine(); }
};

}  // namespace

TEST_F(GameAudioTest, MutedMusicChangesNothingButStopStillResets) {
    playMapMusic();
    setMusicMuted(true);
    // While muted, the request is dropped and the map track stays current; stopMusic works in
    // spite of the mute.
    playMusic(kMusicTitle);
    EXPECT_EQ(currentMusicTrack(), kMusicMap);
    stopMusic();
    EXPECT_EQ(currentMusicTrack(), kMusicNone);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(GameAudioTest, TheCurrentTrackIsNeitherRestartedNorLostAfterTrackZero) {
    playMusic(kMusicMap);
    EXPECT_EQ(currentMusicTrack(), kMusicMap);
    playMusic(kMusicNone);
    EXPECT_EQ(currentMusicTrack(), kMusicNone);
    // Track 0 again, with nothing playing, must not keep a stale track that
    // would make the next request for it silent.
    playMusic(kMusicNone);
    playMusic(kMusicMap);
    EXPECT_EQ(currentMusicTrack(), kMusicMap);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(GameAudioTest, TracksOutsideTheTableAreIgnored) {
    playMusic(kMusicMap);
    // One value below the table and two above it; none may replace or stop the map track.
    for (int track : {-1, 8, 99}) {
        playMusic(track);
        EXPECT_EQ(currentMusicTrack(), kMusicMap) << track;
    }
}

TEST_F(GameAudioTest, EffectsOutsideTheRangeOrMutedPlayNothing) {
    // The result 0 means nothing was played. Effects 0 and 95 are refused even unmuted, while 1 is
    // refused because of the mute.
    EXPECT_EQ(playEffect(0, false), 0u);
    EXPECT_EQ(playEffect(95, false), 0u);
    setEffectsMuted(true);
    EXPECT_EQ(playEffect(1, false), 0u);
}

TEST_F(GameAudioTest, ATrackChangePlaysAtTheRememberedVolume) {
    setMusicVolume(0.3f);
    playBattle1Music();
    EXPECT_FLOAT_EQ(audio()->backgroundMusicVolume(), 0.3f);
    // A volume above 1 is held at 1.0, and the change reaches the engine without a new track.
    setMusicVolume(1.7f);
    EXPECT_FLOAT_EQ(audio()->backgroundMusicVolume(), 1.0f);
}
