// A named animation of a skeleton ("Spin", "Setup Complete"'s "Setup %s",
// "Attack Sniper"...): its timelines and length.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/spTimeline.h"

namespace spine {

class spSkeleton;
struct spEvent;

class spAnimation {
public:
    // Creation.
    spAnimation(std::string name, float duration) : name(std::move(name)), duration(duration) {}

    // Changes.
    void addTimeline(std::unique_ptr<spTimeline> timeline) { timelines.push_back(std::move(timeline)); }

    // Poses the skeleton at time (seconds since the animation started, loops
    // included), alpha of the way from the current pose; events keyed after
    // lastTime up to time are appended to events (when not null). A looping
    // animation repeats every duration; one that does not holds its end.
    void apply(spSkeleton& skeleton, float lastTime, float time, bool loop, std::vector<spEvent>* events,
               float alpha = 1) const;

    // Queries.
    const std::string& getName() const { return name; }
    float getDuration() const { return duration; }
    const std::vector<std::unique_ptr<spTimeline>>& getTimelines() const { return timelines; }

private:
    std::string name;
    float duration;  // seconds
    std::vector<std::unique_ptr<spTimeline>> timelines;
};

}  // namespace spine
