/*
 * Copies the events lying in a half-open time window to the caller's list, so windows that follow
 * on from each other never repeat an event.
 */
#include "platform/skeleton/spEventTimeline.h"

namespace spine {

void spEventTimeline::addEvent(const spEvent& event) {
    addKeyTime(event.time, true);
    events.push_back(event);
}

void spEventTimeline::apply(spSkeleton&, float lastTime, float time, std::vector<spEvent>* fired, float) const {
    if (!fired) return;
    if (lastTime > time) {
        collect(lastTime, getDuration(), fired);
        // The strict test in collect() would skip an event at time 0 if this were 0.
        lastTime = -1;
    }
    collect(lastTime, time, fired);
}

void spEventTimeline::collect(float after, float upTo, std::vector<spEvent>* fired) const {
    for (const spEvent& event : events)
        if (event.time > after && event.time <= upTo) fired->push_back(event);
}

}  // namespace spine
