// Plays animations on numbered tracks over a skeleton: one current entry per
// track (higher tracks pose over lower ones), a queue behind it, cross-fades
// from the mix data and the events the animations fire. A skeleton node owns
// one and advances it every frame.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spTrackEntry.h"

namespace spine {

class spAnimation;
class spAnimationStateData;
class spSkeleton;

class spAnimationState {
public:
    // Creation: data (not owned) must outlive the state.
    explicit spAnimationState(const spAnimationStateData& data) : data(&data) {}

    // Changes to the tracks. setAnimation replaces the track's entry and its
    // queue, fading from the old entry by the mix data. addAnimation queues
    // behind the track's last entry: a delay above 0 counts from that entry's
    // start, 0 or less from its end (one play of it; a negative delay starts
    // that much earlier). On an empty track the entry waits delay seconds.
    // Both return the new entry (valid until it is replaced), or null for a
    // negative track or a missing animation.
    spTrackEntry* setAnimation(int trackIndex, const spAnimation* animation, bool loop);
    spTrackEntry* addAnimation(int trackIndex, const spAnimation* animation, bool loop, float delay);
    // By name; a missing name is reported "Spine: Animation not found: %s".
    spTrackEntry* setAnimationByName(int trackIndex, const std::string& name, bool loop);
    spTrackEntry* addAnimationByName(int trackIndex, const std::string& name, bool loop, float delay);
    void clearTrack(int trackIndex);
    void clearTracks();

    // Changes over time: advance every clock and start queued entries whose
    // time has come, then pose the skeleton (its world transform is left to
    // the caller) and append the fired events with their track.
    void update(float delta);
    void apply(spSkeleton& skeleton, std::vector<std::pair<int, spEvent>>* firedEvents);

    // Queries.
    spTrackEntry* getCurrent(int trackIndex) const;  // null when the track is empty
    const spAnimationStateData& getData() const { return *data; }

    float timeScale = 1;

private:
    spTrackEntry* start(int trackIndex, std::unique_ptr<spTrackEntry> entry);
    static std::unique_ptr<spTrackEntry> makeEntry(int trackIndex, const spAnimation* animation, bool loop);
    const spAnimation* findAnimation(const std::string& name) const;
    void advanceTrack(size_t trackIndex, float delta);

    const spAnimationStateData* data;                   // mix times
    std::vector<std::unique_ptr<spTrackEntry>> tracks;  // current entry per track; null when empty
};

}  // namespace spine
