/*
 * Keeps a chain of entries per track: the current entry holds the one it fades from in previous
 * and the queue behind it in next. update moves the clocks and swaps in queued entries that are
 * due; apply then poses the skeleton from those clocks, collects the events and lets go of the old
 * entry once the fade is over. Immediate and queued starts both go through start, which sets up
 * the fade. The chain owns its entries, so clearing a track frees them all.
 */
#include "platform/skeleton/spAnimationState.h"

#include <algorithm>

#include "platform/base/CCLog.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAnimationStateData.h"
#include "platform/skeleton/spSkeletonData.h"

namespace spine {

std::unique_ptr<spTrackEntry> spAnimationState::makeEntry(int trackIndex, const spAnimation* animation, bool loop) {
    auto entry = std::make_unique<spTrackEntry>();
    entry->animation = animation;
    entry->trackIndex = trackIndex;
    entry->loop = loop;
    return entry;
}

spTrackEntry* spAnimationState::setAnimation(int trackIndex, const spAnimation* animation, bool loop) {
    if (trackIndex < 0 || !animation) return nullptr;
    return start(trackIndex, makeEntry(trackIndex, animation, loop));
}

spTrackEntry* spAnimationState::addAnimation(int trackIndex, const spAnimation* animation, bool loop, float delay) {
    if (trackIndex < 0 || !animation) return nullptr;
    auto entry = makeEntry(trackIndex, animation, loop);
    // An entry still waiting out its delay counts as current too, so a second add on an empty
    // track queues behind the first.
    spTrackEntry* last = getCurrent(trackIndex);
    if (!last) {
        entry->delay = std::max(delay, 0.0f);
        if (tracks.size() <= size_t(trackIndex)) tracks.resize(size_t(trackIndex) + 1);
        tracks[size_t(trackIndex)] = std::move(entry);
        return tracks[size_t(trackIndex)].get();
    }
    while (last->next) last = last->next.get();
    // Behind an entry 2 s long, a delay of 0 becomes 2, -0.5 becomes 1.5, -3 is held at 0, and 0.5
    // stays 0.5.
    entry->delay = delay > 0 ? delay : std::max(last->animation->getDuration() + delay, 0.0f);
    last->next = std::move(entry);
    return last->next.get();
}

const spAnimation* spAnimationState::findAnimation(const std::string& name) const {
    const spAnimation* animation = data->getSkeletonData().findAnimation(name);
    if (!animation) engine::CCLog("Spine: Animation not found: %s", name.c_str());
    return animation;
}

spTrackEntry* spAnimationState::setAnimationByName(int trackIndex, const std::string& name, bool loop) {
    const spAnimation* animation = findAnimation(name);
    return animation ? setAnimation(trackIndex, animation, loop) : nullptr;
}

spTrackEntry* spAnimationState::addAnimationByName(int trackIndex, const std::string& name, bool loop, float delay) {
    const spAnimation* animation = findAnimation(name);
    return animation ? addAnimation(trackIndex, animation, loop, delay) : nullptr;
}

void spAnimationState::clearTrack(int trackIndex) {
    if (trackIndex >= 0 && size_t(trackIndex) < tracks.size()) tracks[size_t(trackIndex)].reset();
}

void spAnimationState::clearTracks() {
    tracks.clear();
}

spTrackEntry* spAnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || size_t(trackIndex) >= tracks.size()) return nullptr;
    return tracks[size_t(trackIndex)].get();
}

spTrackEntry* spAnimationState::start(int trackIndex, std::unique_ptr<spTrackEntry> entry) {
    if (tracks.size() <= size_t(trackIndex)) tracks.resize(size_t(trackIndex) + 1);
    std::unique_ptr<spTrackEntry>& slot = tracks[size_t(trackIndex)];
    // An entry that never started leaves no pose to fade from.
    if (slot && slot->delay <= 0) {
        // The mix is looked up before the move below empties slot. Dropping the old entry's own
        // previous limits a fade to two animations.
        entry->mixDuration = data->getMix(slot->animation, entry->animation);
        entry->mixTime = 0;
        slot->previous.reset();
        slot->next.reset();
        entry->previous = std::move(slot);
    }
    slot = std::move(entry);
    return slot.get();
}

void spAnimationState::update(float delta) {
    // The two scales multiply: with 0.5 here and 2 on the entry, a 0.1 s frame moves the track by
    // 0.1 s.
    delta *= timeScale;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i]) advanceTrack(i, delta * tracks[i]->timeScale);
}

void spAnimationState::advanceTrack(size_t trackIndex, float delta) {
    spTrackEntry* current = tracks[trackIndex].get();
    if (current->delay > 0) {
        current->delay -= delta;
        if (current->delay > 0) return;
        // Time beyond the delay carries over: with 0.02 s left, a 0.05 s frame starts the entry at
        // 0.03 s.
        delta = -current->delay;
        current->delay = 0;
    }
    current->time += delta;
    if (current->previous) {
        current->previous->time += delta;
        current->mixTime += delta;
    }
    // Queued entries start on the clock of the entry before them; the old
    // entry stops at that moment so that its last events still fire.
    while (current->next && current->time >= current->next->delay) {
        // With the next entry due at 2 s and the clock at 2.03, the old entry stops at 2 and the
        // new one starts at 0.03.
        float startTime = current->next->delay;
        float leftover = current->time - startTime;
        current->time = startTime;
        // Taken out before start, which clears the old entry's queue; the rest of the queue hangs
        // on next and moves along with it.
        std::unique_ptr<spTrackEntry> next = std::move(current->next);
        next->delay = 0;
        next->time = leftover;
        current = start(int(trackIndex), std::move(next));
        // Set after start, which zeroes mixTime, so that the fade and the new entry's clock agree.
        current->mixTime = leftover;
    }
}

void spAnimationState::apply(spSkeleton& skeleton, std::vector<std::pair<int, spEvent>>* firedEvents) {
    std::vector<spEvent> events;
    for (size_t i = 0; i < tracks.size(); ++i) {
        spTrackEntry* current = tracks[i].get();
        if (!current || current->delay > 0) continue;
        events.clear();
        float alpha = 1;
        if (spTrackEntry* previous = current->previous.get()) {
            // The old entry poses at full strength and the current one is blended over it: 0.05 s
            // into a 0.2 s fade, alpha is 0.25. Without a mix time alpha is 1 at once, yet the old
            // entry is still applied this one time, which lets its last events out.
            previous->animation->apply(skeleton, previous->lastTime, previous->time, previous->loop, &events);
            previous->lastTime = previous->time;
            alpha = current->mixDuration > 0 ? std::min(1.0f, current->mixTime / current->mixDuration) : 1;
        }
        current->animation->apply(skeleton, current->lastTime, current->time, current->loop, &events, alpha);
        // The next call looks for events after this point, so one already passed is not fired
        // twice.
        current->lastTime = current->time;
        if (alpha >= 1) current->previous.reset();
        if (firedEvents)
            for (const spEvent& event : events) firedEvents->emplace_back(int(i), event);
    }
}

}  // namespace spine
