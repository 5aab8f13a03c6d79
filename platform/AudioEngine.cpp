/*
 * Plays background music and sound effects through SDL_mixer, behind one shared engine created on
 * first use. Music is a single track reloaded on each play, while effects are cached by path and
 * tracked from returned id to mixer channel. If the audio device cannot be opened, the engine runs
 * silent: calls still update flags, volumes and ids but skip the mixer.
 */
#include "platform/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>

#include "platform/base/CCLog.h"

namespace platform {

namespace {
AudioEngine* sharedInstance = nullptr;

float clampVolume(float volume) {
    return std::min(1.0f, std::max(0.0f, volume));
}
int mixerVolume(float volume) {
    // Truncates to the mixer's 0 to 128 scale, so 0.5 gives 64; callers pass values already
    // clamped to 0..1.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// The ALSA library prints its own lines for every device it cannot open;
// with no sound card that is eight lines on each start. The one sentence the
// engine logs when it goes silent says what matters.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

AudioEngine* AudioEngine::sharedEngine() {
    if (!sharedInstance) sharedInstance = new AudioEngine();
    return sharedInstance;
}

void AudioEngine::end() {
    delete sharedInstance;
    // Cleared so that a later sharedEngine() builds a new engine instead of returning the deleted
    // one.
    sharedInstance = nullptr;
}

AudioEngine::AudioEngine() {
    openDevice();
}

AudioEngine::~AudioEngine() {
    // When opening failed, openDevice() has already undone its own setup, so nothing is left to
    // release.
    if (!deviceOpen_) return;
    // Playback stops before the music and chunks are freed, and both are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::openDevice() {
    // Installed before SDL starts, since opening the device is what makes ALSA print.
    snd_lib_error_set_handler(quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::CCLog("Audio: no audio system (%s), running silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::CCLog("Audio: no audio device (%s), running silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    deviceOpen_ = true;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return musicPlaying_ && !musicPaused_;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    stopBackgroundMusic();
    // Set before the device check, so a silent engine still reports music as playing; a failed
    // load clears it again.
    musicPlaying_ = true;
    if (!deviceOpen_) return;
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        engine::CCLog("Audio: cannot load %s (%s)", path.c_str(), Mix_GetError());
        musicPlaying_ = false;
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Mix_PlayMusic counts plays, so 1 means once, whereas Mix_PlayChannel below counts repeats,
    // so 0 means once.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void AudioEngine::stopBackgroundMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
    if (!deviceOpen_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void AudioEngine::pauseBackgroundMusic() {
    if (!musicPlaying_) return;
    musicPaused_ = true;
    if (deviceOpen_) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    if (deviceOpen_) Mix_ResumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (deviceOpen_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* AudioEngine::loadEffect(const std::string& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        engine::CCLog("Audio: cannot load %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    // Only successful loads are cached, so a failed path is tried again next time. Chunks stay
    // loaded until the destructor.
    effects_[path] = chunk;
    return chunk;
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    unsigned id = nextEffectId_++;
    // Skips 0 on wraparound, because 0 is the result for an effect that failed to play.
    if (nextEffectId_ == 0) nextEffectId_ = 1;
    if (!deviceOpen_) return id;
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    // A channel is reused by later effects; forget ids that pointed at it.
    for (auto it = effectChannels_.begin(); it != effectChannels_.end();) {
        // Otherwise, if id 3 had finished on channel 2 and id 9 now used it, stopEffect(3) would
        // cut off id 9.
        it = it->second == channel ? effectChannels_.erase(it) : std::next(it);
    }
    effectChannels_[id] = channel;
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    auto found = effectChannels_.find(id);
    if (found == effectChannels_.end()) return;
    if (deviceOpen_) Mix_HaltChannel(found->second);
    effectChannels_.erase(found);
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (deviceOpen_) loadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    // Channel -1 applies the volume to all channels, including effects already playing.
    if (deviceOpen_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace platform
