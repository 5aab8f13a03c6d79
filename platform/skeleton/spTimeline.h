// One keyed property of an animation (a bone's rotation, a slot's colour,
// the events...). Keys are sorted by time; between two keys a value moves
// linearly unless the earlier key is stepped (it then holds until the next).
#pragma once

#include <vector>

namespace spine {

class spSkeleton;
struct spEvent;

class spTimeline {
public:
    virtual ~spTimeline() = default;

    // Poses the skeleton at time (seconds into the animation), moving each
    // value the fraction alpha of the way from the current pose (1 sets it).
    // Events keyed after lastTime up to time are appended to events when
    // that is not null.
    virtual void apply(spSkeleton& skeleton, float lastTime, float time, std::vector<spEvent>* events,
                       float alpha) const = 0;

    // Queries.
    int getKeyCount() const { return int(times.size()); }
    float getDuration() const { return times.empty() ? 0 : times.back(); }

protected:
    // Changes: keys must come in time order (the reader checks).
    void addKeyTime(float time, bool stepped);
    // The key at or before time and the fraction of the way to the next;
    // false before the first key.
    bool locate(float time, int* key, float* percent) const;

private:
    std::vector<float> times;
    std::vector<bool> stepped;  // per key: hold its value until the next key
};

}  // namespace spine
