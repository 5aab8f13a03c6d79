/*
 * Keeps one shared record of the current track, volumes, mute flags and last effect, and turns
 * track and effect numbers into packaged file paths for the AudioEngine. Music cues go through
 * playMusic(), which drops a request for the track already current; sound cues go through
 * playCue() to playEffect(), which drops muted or out-of-range numbers. The mute flags are read
 * when something is asked to play, so setting one does not end sound that is already running.
 */
#include "platform/GameAudio.h"

#include <string>

#include "engine/CCFileUtils.h"
#include "platform/AudioEngine.h"
#include "platform/GameAudioLastEffect.h"

namespace {

// Effect files are numbered from 1, so this is also the highest number accepted.
constexpr int kEffectCount = 94;

struct AudioState {
    int currentTrack = kMusicNone;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool musicMuted = false;
    bool effectsMuted = false;
    int lastEffect = 0;
};

AudioState& state() {
    static AudioState audio;
    return audio;
}

// Indexed by MusicTrack, so the order must follow the enum: track 3 gives map.aifc. Nothing is
// checked here; playMusic() rejects numbers outside the table and returns before asking for entry
// 0, which has no file.
const char* trackFile(int track) {
    static const char* const files[] = {
        nullptr,
        "sfx_ios/battle_1.aifc",
        "sfx_ios/battle_2.aifc",
        "sfx_ios/map.aifc",
        "sfx_ios/title.aifc",
        "sfx_ios/gameover.aifc",
        "sfx_ios/map_2.aifc",
        "sfx_ios/battle_3.aifc",
    };
    return files[track];
}

std::string packagePath(const std::string& name) {
    return engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
}

std::string effectPath(int effect) {
    return packagePath("sfx_ios/sfx_" + std::to_string(effect) + ".caf");
}

// Shared by playing and preloading: unmuted, 1 and 94 pass while 0 and 95 are refused.
bool playableEffect(int effect) {
    return !state().effectsMuted && effect >= 1 && effect <= kEffectCount;
}

void playCue(int effect) {
    playEffect(effect, false);
}

}  // namespace

// A request made while muted is not remembered, so the track has to be asked for again after
// unmuting.
void playMusic(int track) {
    AudioState& audio = state();
    if (audio.musicMuted || track < kMusicNone || track > kMusicBattle3) return;
    platform::AudioEngine* engine = platform::AudioEngine::sharedEngine();
    if (track == kMusicNone) {
        // The current track is forgotten even when nothing was audible, so
        // asking for it again afterwards starts it.
        if (engine->isBackgroundMusicPlaying()) engine->stopBackgroundMusic();
        audio.currentTrack = kMusicNone;
        return;
    }
    // This compares with our own record, not the engine's state. Music must therefore be stopped
    // through these functions, or the same track would be taken as still playing and not start
    // again.
    if (track == audio.currentTrack) return;
    engine->playBackgroundMusic(packagePath(trackFile(track)), true);
    engine->setBackgroundMusicVolume(audio.musicVolume);
    audio.currentTrack = track;
}

// Has no mute check, so unlike playMusic(kMusicNone) it also silences a track after the mute flag
// is set.
void stopMusic() {
    platform::AudioEngine::sharedEngine()->stopBackgroundMusic();
    state().currentTrack = kMusicNone;
}

int currentMusicTrack() {
    return state().currentTrack;
}

unsigned playEffect(int effect, bool loop) {
    if (!playableEffect(effect)) return 0;
    // Recorded before the engine is asked, so it names the last accepted request whatever id comes
    // back; a refused one leaves it alone.
    state().lastEffect = effect;
    return platform::AudioEngine::sharedEngine()->playEffect(effectPath(effect), loop);
}

int lastEffectPlayed() {
    return state().lastEffect;
}

void stopEffect(unsigned id) {
    platform::AudioEngine::sharedEngine()->stopEffect(id);
}

void preloadEffect(int effect) {
    if (!playableEffect(effect)) return;
    platform::AudioEngine::sharedEngine()->preloadEffect(effectPath(effect));
}

void setMusicVolume(float volume) {
    platform::AudioEngine* engine = platform::AudioEngine::sharedEngine();
    engine->setBackgroundMusicVolume(volume);
    // Read back from the engine, so playMusic() later reapplies the value the engine actually
    // holds.
    state().musicVolume = engine->backgroundMusicVolume();
}

void setEffectsVolume(float volume) {
    platform::AudioEngine* engine = platform::AudioEngine::sharedEngine();
    engine->setEffectsVolume(volume);
    state().effectsVolume = engine->effectsVolume();
}

void setMusicMuted(bool muted) {
    state().musicMuted = muted;
}
void setEffectsMuted(bool muted) {
    state().effectsMuted = muted;
}
bool isMusicMuted() {
    return state().musicMuted;
}
bool isEffectsMuted() {
    return state().effectsMuted;
}

void playSfx1() {
    playCue(1);
}
void playSfx2() {
    playCue(2);
}
void playSfx3() {
    playCue(3);
}
void playSfx4() {
    playCue(4);
}
void playSfx5() {
    playCue(5);
}
void playSfx8() {
    playCue(8);
}
void playSfx10() {
    playCue(10);
}
void playSfx11() {
    playCue(11);
}
void playSfx12() {
    playCue(12);
}
void playSfx13() {
    playCue(13);
}
void playSfx14() {
    playCue(14);
}
void playSfx15() {
    playCue(15);
}
void playSfx16() {
    playCue(16);
}
void playSfx17() {
    playCue(17);
}
void playSfx18() {
    playCue(18);
}
void playSfx19() {
    playCue(19);
}
void playSfx20() {
    playCue(20);
}
void playSfx24() {
    playCue(24);
}
void playSfx26() {
    playCue(26);
}
void playSfx27() {
    playCue(27);
}
void playSfx34() {
    playCue(34);
}
void playSfx35() {
    playCue(35);
}
void playSfx37() {
    playCue(37);
}
void playSfx38() {
    playCue(38);
}
void playSfx38Alt() {
    playCue(38);
}
void playSfx73() {
    playCue(73);
}
void playSfx74() {
    playCue(74);
}
void playSfx77() {
    playCue(77);
}
void playSfx78() {
    playCue(78);
}
void playSfx79() {
    playCue(79);
}
void playSfx80() {
    playCue(80);
}

void playTitleMusic() {
    playMusic(kMusicTitle);
}
void playMapMusic() {
    playMusic(kMusicMap);
}
void playMap2Music() {
    playMusic(kMusicMap2);
}
void playBattle1Music() {
    playMusic(kMusicBattle1);
}
void playBattle2Music() {
    playMusic(kMusicBattle2);
}
void playBattle3Music() {
    playMusic(kMusicBattle3);
}
void playGameOverMusic() {
    playMusic(kMusicGameOver);
}

// Goes through the same check as playing, so calling this while effects are muted loads nothing.
void preloadMapEffects() {
    for (int effect : {1, 24, 5, 3, 10, 13, 20, 11, 12, 34, 36, 73, 74, 78, 18}) preloadEffect(effect);
}
