// The banner across a fight screen at its end: the title typed out, the
// subtitle fading in and out, two streaks crossing the screen (the warning
// streaks for a loss) and two particle bursts from the edges. Each fight
// screen sets the heights and plays the bursts from its own pool.
#pragma once

#include <functional>
#include <string>

#include "engine/CCGeometry.h"

class KVLayer;

struct KVFightBannerPlace {
    float titleY;
    float subtitleY;
    float subtitleScale;
    float firstStreakY;
    float secondStreakY;
    float particleY;
};

class KVFightBanner {
public:
    using Particles = std::function<void(const char* file, const engine::CCPoint& at, float rotation)>;

    static void show(KVLayer* screen, const KVFightBannerPlace& place, bool lost, const std::string& title,
                     const std::string& subtitle, const Particles& particles);

private:
    static void runStreak(KVLayer* screen, const char* frame, float y, float scale, float seconds, float rate,
                          bool leftToRight);
};
