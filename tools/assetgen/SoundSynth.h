// Synthesises the game's sounds as small mono 22050 Hz 16-bit WAV data (the
// audio mixer recognises WAV by its header whatever the file is called):
// short effects from a few recipes (blip, sweep, laser, noise burst, chime,
// click, hum) and music loops from a chord progression with pad, bass and
// arpeggio voices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Params;

class SoundSynth {
public:
    static constexpr int kRate = 22050;

    // Creation of sample data; number is the effect's place in its pattern and
    // varies the pitch, so neighbouring effects sound apart.
    static std::vector<int16_t> effect(const Params& p, int number);
    static std::vector<int16_t> music(const Params& p);

    // Writes a RIFF/WAVE file; false with an error.
    static bool saveWav(const std::vector<int16_t>& samples, const std::string& path, std::string& error);
};

}  // namespace assetgen
