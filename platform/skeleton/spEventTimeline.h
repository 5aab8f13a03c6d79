// The events of an animation, each fired once when the animation's time
// passes its key (once per loop for a looping track).
#pragma once

#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spTimeline.h"

namespace spine {

class spEventTimeline : public spTimeline {
public:
    // Changes: events must come in time order.
    void addEvent(const spEvent& event);

    // Appends the events keyed after lastTime and up to time; when time is
    // before lastTime the animation looped: the rest of the loop, then its
    // start. A lastTime below 0 includes events at time 0.
    void apply(spSkeleton& skeleton, float lastTime, float time, std::vector<spEvent>* events,
               float alpha) const override;

    // Queries.
    const std::vector<spEvent>& getEvents() const { return events; }

private:
    void collect(float after, float upTo, std::vector<spEvent>* fired) const;

    std::vector<spEvent> events;  // in time order
};

}  // namespace spine
