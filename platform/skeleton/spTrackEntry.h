// One animation playing, or waiting to play, on a track of an animation
// state: its clock, loop flag and start delay, the entry it fades out from
// and the entry queued after it.
#pragma once

#include <memory>

namespace spine {

class spAnimation;

struct spTrackEntry {
    const spAnimation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    // Before it starts: for a queued entry, the time on the clock of the
    // entry before it at which it starts; for a current entry, the seconds
    // left to wait (0 once it runs).
    float delay = 0;
    float time = 0;       // seconds since it started, loops included
    float lastTime = -1;  // time when last applied; below 0 before the first apply
    float timeScale = 1;
    float mixTime = 0, mixDuration = 0;      // fade in from previous
    std::unique_ptr<spTrackEntry> previous;  // fading out; null when none
    std::unique_ptr<spTrackEntry> next;      // queued after this one; null when none
};

}  // namespace spine
