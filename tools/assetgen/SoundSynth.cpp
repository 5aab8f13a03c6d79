/*
 * Builds sounds as floating-point samples and turns them into 16-bit PCM. An effect picks a recipe
 * by number, shifts its pitch and runs it through an oscillator or filtered noise with a decay.
 * Music computes pad, bass and arpeggio directly from the time within a chord progression. Both
 * end in the same normalising step, so recipes may mix voices at whatever level suits their
 * balance. The WAV writer then stores the samples behind a 44-byte header.
 */
#include "tools/assetgen/SoundSynth.h"

#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/ImageFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

// Scales the loudest sample to gain * 32000, so 0.8 peaks near 25600 and a gain up to 1 fits
// int16_t. The tiny starting peak keeps silent input from dividing by zero.
std::vector<int16_t> toPcm(const std::vector<double>& v, double gain) {
    double peak = 1e-9;
    for (double s : v) peak = std::max(peak, std::fabs(s));
    std::vector<int16_t> out(v.size());
    // Short fades at both ends keep loops and effects free of clicks.
    size_t fade = std::min<size_t>(v.size() / 4, SoundSynth::kRate / 200);
    // The fade is at most 110 samples, about 5 ms. Under four samples it is zero and neither ramp
    // runs, so nothing divides by it.
    for (size_t i = 0; i < v.size(); ++i) {
        double env = 1;
        if (i < fade) env = static_cast<double>(i) / fade;
        if (v.size() - i <= fade) env = std::min(env, static_cast<double>(v.size() - i - 1) / fade);
        out[i] = static_cast<int16_t>(std::lround(v[i] / peak * gain * env * 32000));
    }
    return out;
}

// Phase counts cycles, not radians, and its whole part is dropped. An unknown shape gives a sine.
double wave(const std::string& shape, double phase) {
    double x = phase - std::floor(phase);
    if (shape == "square") return x < 0.5 ? 0.6 : -0.6;
    if (shape == "saw") return 2 * x - 1;
    if (shape == "triangle") return 4 * std::fabs(x - 0.5) - 1;
    return std::sin(kTau * x);
}

// One recipe: the manifest's "kind" with its frequencies and length.
std::vector<double> recipe(const std::string& kind, double f0, double f1, double seconds, const std::string& shape,
                           std::mt19937& rng) {
    size_t n = static_cast<size_t>(seconds * SoundSynth::kRate);
    std::vector<double> out(n, 0.0);
    std::uniform_real_distribution<double> noise(-1, 1);
    double phase = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / SoundSynth::kRate, u = t / seconds;
        double f = f0, env = std::exp(-4.0 * u), s = 0;
        if (kind == "sweep") f = f0 + (f1 - f0) * u;
        if (kind == "laser") {
            // Glides by equal ratios, unlike the sweep's equal steps in hertz: 440 to 880 passes
            // 622 halfway. f0 must not be zero.
            f = f0 * std::pow(f1 / f0, u);
            env = std::exp(-6.0 * u);
        }
        if (kind == "chime") {
            // Three notes in turn at ratios 1, 1.25 and 1.5; the fmod below strikes the envelope
            // anew for each.
            f = u < 0.33 ? f0 : (u < 0.66 ? f0 * 1.25 : f0 * 1.5);
            env = std::exp(-3.0 * std::fmod(u, 0.33) * 3);
        }
        if (kind == "hum") env = 0.6 + 0.4 * std::sin(kTau * 6 * t);
        // Summing the phase keeps the wave continuous while f changes; f * t would jump.
        phase += f / SoundSynth::kRate;
        if (kind == "noise" || kind == "click") {
            // A one-pole low-pass: a smaller k gives a duller noise. For "noise", f0 = 1000 gives
            // k = 0.25.
            double k = kind == "click" ? 0.9 : std::clamp(f0 / 4000.0, 0.02, 0.9);
            low += k * (noise(rng) - low);
            s = low;
            env = std::exp(-(kind == "click" ? 30.0 : 5.0) * u);
        } else {
            s = wave(shape, phase) + 0.3 * wave("sine", phase * 2);
        }
        out[i] = s * env;
    }
    return out;
}

}  // namespace

std::vector<int16_t> SoundSynth::effect(const Params& p, int number) {
    // The manifest lists recipes; effect N takes recipe N modulo their count and
    // climbs a fifth-step scale each time the list wraps.
    const auto* variants = p.find("variants");
    std::string kind = "blip", shape = "sine";
    double f0 = 440, f1 = 880, seconds = 0.25;
    if (variants != nullptr && variants->IsArray() && !variants->Empty()) {
        const auto& v = (*variants)[static_cast<unsigned>(number) % variants->Size()];
        Params vp(&v, nullptr);
        kind = vp.str("kind", kind);
        shape = vp.str("wave", shape);
        f0 = vp.num("f0", f0);
        f1 = vp.num("f1", f1);
        seconds = vp.num("seconds", seconds);
        // Each wrap adds 3.5 semitones, starting over after five. With 4 variants, effect 9 is on
        // wrap 2, so it rises 7 semitones, a factor of about 1.498.
        double step = std::pow(2.0, (7.0 * ((number / variants->Size()) % 5)) / 12.0 / 2.0);
        f0 *= step;
        f1 *= step;
    }
    seconds = std::min(seconds, 0.95);
    // Seeding from the number repeats the same noise for an effect on each run.
    std::mt19937 rng(static_cast<uint32_t>(number) * 2654435761u);
    return toPcm(recipe(kind, f0, f1, seconds, shape, rng), p.num("gain", 0.8));
}

std::vector<int16_t> SoundSynth::music(const Params& p) {
    double bpm = p.num("bpm", 90), root = p.num("root", 110);
    bool minor = p.str("mode", "minor") == "minor";
    const int major[7] = {0, 2, 4, 5, 7, 9, 11}, minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = minor ? minorScale : major;
    std::vector<int> chords;
    if (const auto* prog = p.find("chords"); prog != nullptr && prog->IsArray()) {
        for (const auto& c : prog->GetArray()) {
            if (c.IsInt()) chords.push_back(c.GetInt());
        }
    }
    if (chords.empty()) chords = {0, 5, 3, 4};
    double beat = 60.0 / bpm, bar = beat * 4;
    size_t n = static_cast<size_t>(bar * chords.size() * kRate);
    std::vector<double> out(n, 0.0);
    // Turns a scale degree into hertz, rounding the octave down for negatives: 9 is octave 1, step
    // 2, and -1 is octave -1, step 6.
    auto note = [&](int degree) {
        int octave = degree >= 0 ? degree / 7 : -1 - (-degree - 1) / 7;
        int d = degree - octave * 7;
        return root * std::pow(2.0, octave + scale[d] / 12.0);
    };
    std::string lead = p.str("lead", "triangle");
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The min keeps rounding at the very end from indexing past the last chord.
        size_t barIndex = std::min(chords.size() - 1, static_cast<size_t>(t / bar));
        int deg = chords[barIndex];
        double inBar = t - barIndex * bar;
        double pad = 0;
        // Stacks a triad an octave above the bass; the next line swells it in over 0.4 s of each
        // bar.
        for (int k : {0, 2, 4}) pad += std::sin(kTau * note(deg + k + 7) * t) * 0.18;
        pad *= std::min(1.0, inBar / 0.4) * (0.7 + 0.3 * std::sin(kTau * 0.5 * t));
        // The bass is struck again every two beats.
        double bass = std::sin(kTau * note(deg) * t) * 0.45 * std::exp(-2.0 * std::fmod(inBar, beat * 2));
        double step = beat / 2;
        int arp = static_cast<int>(inBar / step);
        const int pattern[8] = {0, 2, 4, 7, 4, 2, 0, 4};
        double inStep = std::fmod(inBar, step);
        // Eighth notes, two octaves above the chord's degree, each with its own decay.
        double pluck = wave(lead, note(deg + 14 + pattern[arp % 8]) * t) * 0.22 * std::exp(-7.0 * inStep);
        out[i] = pad + bass + pluck * p.num("arpeggio", 1.0);
    }
    return toPcm(out, p.num("gain", 0.7));
}

bool SoundSynth::saveWav(const std::vector<int16_t>& samples, const std::string& path, std::string& error) {
    if (!ImageFile::makeParent(path, error)) return false;
    std::ofstream f(path, std::ios::binary);
    // Writes byte by byte, lowest first, as WAV requires whatever the host's byte order.
    auto u32 = [&f](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&f](uint16_t v) {
        f.put(static_cast<char>(v & 0xff));
        f.put(static_cast<char>(v >> 8));
    };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    // A failed open is caught here too, as the stream stays in a failed state through the writes.
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace assetgen
