// The engine's clock. Once a frame the director hands it the time since the
// last frame and it calls, in a fixed order, the per-frame update of every
// registered target (the action manager first, then by priority) and then the
// due timers of every target. Nodes register their updates and timers here;
// every node holds a retained reference to the director's one scheduler.
#pragma once

#include <climits>

#include "engine/CCObject.h"
#include "engine/CCTimer.h"

namespace engine {

struct SchedulerListEntry;
struct SchedulerUpdateRecord;
struct SchedulerTimerElement;

// The priority of the action manager's update: every action advances before
// any other per-frame update or timer.
constexpr int kCCPrioritySystem = INT_MIN;
// The timer repeat count meaning "until unscheduled" (2^32 - 2).
constexpr unsigned int kCCRepeatForever = 0xfffffffeu;

class CCScheduler : public CCObject {
public:
    CCScheduler();
    ~CCScheduler() override;

    // Queries: every frame's dt is multiplied by the time scale (1.0).
    float getTimeScale() const { return m_timeScale; }

    // Timers. Scheduling a selector the target already has only changes its
    // interval; paused counts only when the target has no timers yet.
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat, float delay,
                          bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, CCObject* target);

    // Per-frame updates (the target's virtual update). A target has at most
    // one; registering again only sets its paused flag. Removal while the
    // scheduler is running a frame takes effect at the end of that frame.
    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const CCObject* target);

    // Removes the target's timers and its update.
    void unscheduleAllForTarget(CCObject* target);
    // Removes every timer and update, the action manager's included.
    void unscheduleAll();

    // Pausing affects only what the target has scheduled already.
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    // Runs one frame: updates by priority, then timers target by target.
    void update(float dt) override;

private:
    void removeUpdateFromHash(SchedulerListEntry* entry);
    void removeTimerElement(SchedulerTimerElement* element);
    void insertByPriority(SchedulerListEntry** list, SchedulerListEntry* entry);
    void runUpdates(float dt);
    void runTimers(float dt);
    void purgeMarkedUpdates();

    float m_timeScale;                        // dt multiplier, 1.0
    SchedulerListEntry* m_updatesNegList;     // priority < 0, ascending; null = empty
    SchedulerListEntry* m_updates0List;       // priority 0, registration order; null = empty
    SchedulerListEntry* m_updatesPosList;     // priority > 0, ascending; null = empty
    SchedulerUpdateRecord* m_updateIndex;     // target -> its update entry; null = empty
    SchedulerTimerElement* m_timerTable;      // target -> its timers, in creation order; null = empty
    SchedulerTimerElement* m_currentElement;  // element whose timers run; null outside the pass
    bool m_currentElementSalvaged;            // the running element lost its last timer
    bool m_locked;                            // a frame is running: update removals wait
};

}  // namespace engine
