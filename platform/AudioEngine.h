// The audio engine under the game's audio wrapper: one looping background
// track and any number of short effects, over SDL2_mixer. When the machine has
// no audio device (headless runs, CI) it stays silent but keeps the same
// state, so the game behaves identically with and without sound.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class AudioEngine {
public:
    // Creation. The shared engine; the device is opened on first use.
    static AudioEngine* sharedEngine();
    // Closes the device and frees every loaded sound (application exit).
    static void end();

    // Queries.
    bool hasDevice() const { return deviceOpen_; }
    bool isBackgroundMusicPlaying() const;
    float backgroundMusicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    // Background music: one track at a time, from a full path.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);  // kept within 0..1

    // Effects: an id per playing effect (never 0), or 0 when nothing plays.
    unsigned playEffect(const std::string& path, bool loop);
    void stopEffect(unsigned id);
    void preloadEffect(const std::string& path);
    void setEffectsVolume(float volume);  // kept within 0..1

private:
    AudioEngine();
    ~AudioEngine();
    void openDevice();
    Mix_Chunk* loadEffect(const std::string& path);

    bool deviceOpen_ = false;
    bool musicPlaying_ = false;  // a track was started and not stopped
    bool musicPaused_ = false;
    Mix_Music* music_ = nullptr;  // the loaded track, or null
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
    std::map<std::string, Mix_Chunk*> effects_;  // loaded effects by path
    std::map<unsigned, int> effectChannels_;     // effect id -> mixer channel
};

}  // namespace platform
