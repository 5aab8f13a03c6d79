/*
 * Runs per-frame updates and selector timers from one update call. Update entries sit in three
 * lists split by the sign of their priority, with a hash to find them by target; timers sit in a
 * second hash, grouped by target. Each registry retains a target once. Callbacks may unschedule
 * things while a frame runs, so nothing a loop stands on is freed under it: update entries are
 * marked and purged at the end of the frame, and the running timer and its element are kept by
 * salvage flags until the loop has moved past them.
 */
#include "engine/CCScheduler.h"

#include <initializer_list>

#include <uthash.h>
#include <utlist.h>

#include "engine/CCTimer.h"
#include "engine/ccCArray.h"

namespace engine {

// One per-frame update registration, linked into one of the three lists.
struct SchedulerListEntry {
    SchedulerListEntry* prev;
    SchedulerListEntry* next;
    CCObject* target;  // called through its virtual update
    int priority;
    bool paused;
    bool markedForDeletion;  // dropped at the end of the running frame
};

// The update index record of a target: which list holds its entry.
struct SchedulerUpdateRecord {
    // Address of the list's head pointer, since unlinking the first entry has to change the head
    // itself.
    SchedulerListEntry** list;
    SchedulerListEntry* entry;
    CCObject* target;  // retained while registered; the hash key
    UT_hash_handle hh;
};

// The timers of one target.
struct SchedulerTimerElement {
    ccArray* timers;            // CCTimer, in scheduling order
    CCObject* target;           // retained while it has timers; the hash key
    unsigned int timerIndex;    // position of the running pass (may wrap below 0)
    CCTimer* currentTimer;      // timer being updated; null between updates
    bool currentTimerSalvaged;  // currentTimer was removed and is held until it returns
    bool paused;
    UT_hash_handle hh;
};

namespace {

constexpr unsigned int kTimersInitialCapacity = 10;

CCTimer* timerAt(const SchedulerTimerElement* element, unsigned int index) {
    return static_cast<CCTimer*>(element->timers->arr[index]);
}

// First index of the element's timer with that selector, or CC_INVALID_INDEX.
unsigned int indexOfSelector(const SchedulerTimerElement* element, SEL_SCHEDULE selector) {
    for (unsigned int i = 0; i < element->timers->num; ++i) {
        if (timerAt(element, i)->getSelector() == selector) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

}  // namespace

CCScheduler::CCScheduler()
    : m_timeScale(1.0f),
      m_updatesNegList(nullptr),
      m_updates0List(nullptr),
      m_updatesPosList(nullptr),
      m_updateIndex(nullptr),
      m_timerTable(nullptr),
      m_currentElement(nullptr),
      m_currentElementSalvaged(false),
      m_locked(false) {}

CCScheduler::~CCScheduler() {
    unscheduleAll();
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                                   float delay, bool paused) {
    SchedulerTimerElement* element = nullptr;
    // The key is the pointer's value, which is why the macro is given the address of the variable.
    HASH_FIND_PTR(m_timerTable, &target, element);
    if (element == nullptr) {
        element = new SchedulerTimerElement{};
        element->target = target;
        // The paused argument counts just for a target's first timer; later ones join the element
        // in whatever state it is.
        element->paused = paused;
        element->timers = ccArrayNew(kTimersInitialCapacity);
        target->retain();
        HASH_ADD_PTR(m_timerTable, target, element);
    }

    unsigned int existing = indexOfSelector(element, selector);
    if (existing != CC_INVALID_INDEX) {
        // Scheduling a selector again changes its interval and nothing else: the repeat count and
        // delay passed in are ignored.
        timerAt(element, existing)->setInterval(interval);
        return;
    }

    ccArrayEnsureExtraCapacity(element->timers, 1);
    CCTimer* timer = new CCTimer();
    timer->initWithTarget(this, target, selector, interval, repeat, delay);
    ccArrayAppendObject(element->timers, timer);
    // The array holds its own reference, so the one from new is given up.
    timer->release();
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target) {
    if (target == nullptr || selector == nullptr) {
        return;
    }
    SchedulerTimerElement* element = nullptr;
    HASH_FIND_PTR(m_timerTable, &target, element);
    if (element == nullptr) {
        return;
    }
    unsigned int index = indexOfSelector(element, selector);
    if (index == CC_INVALID_INDEX) {
        return;
    }

    CCTimer* timer = timerAt(element, index);
    // The running timer must outlive its own update call.
    if (timer == element->currentTimer && !element->currentTimerSalvaged) {
        timer->retain();
        element->currentTimerSalvaged = true;
    }
    ccArrayRemoveObjectAtIndex(element->timers, index, true);
    // Keep the pass from skipping the timer that moved into the freed slot.
    if (element->timerIndex >= index) {
        // If timer 2 is running and timer 0 is removed, the running one moves to slot 1 and the
        // index follows, so the loop's increment reaches the old timer 3. Removing slot 0 while it
        // runs wraps the index below zero, and the increment brings it back to 0.
        element->timerIndex--;
    }

    if (element->timers->num == 0) {
        if (element == m_currentElement) {
            // runTimers still needs this element for its link to the next one, so it frees the
            // element itself after the pass.
            m_currentElementSalvaged = true;
        } else {
            removeTimerElement(element);
        }
    }
}

void CCScheduler::removeTimerElement(SchedulerTimerElement* element) {
    ccArrayFree(element->timers);
    HASH_DEL(m_timerTable, element);
    CCObject* target = element->target;
    delete element;
    // Released last because this may destroy the target, and its destructor may call the scheduler
    // again; by now the element is out of the table.
    target->release();
}

void CCScheduler::insertByPriority(SchedulerListEntry** list, SchedulerListEntry* entry) {
    for (SchedulerListEntry* e = *list; e != nullptr; e = e->next) {
        // The strict comparison puts a new entry behind those of equal priority, so they run in
        // the order they were added: a 5 added to 1, 5, 8 goes just before the 8.
        if (e->priority > entry->priority) {
            DL_PREPEND_ELEM(*list, e, entry);
            return;
        }
    }
    DL_APPEND(*list, entry);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused) {
    SchedulerUpdateRecord* record = nullptr;
    HASH_FIND_PTR(m_updateIndex, &target, record);
    if (record != nullptr) {
        // The priority of an existing registration never changes.
        record->entry->paused = paused;
        // A target unscheduled and scheduled again within one frame keeps its entry, which the
        // purge would otherwise drop.
        record->entry->markedForDeletion = false;
        return;
    }

    SchedulerListEntry* entry = new SchedulerListEntry{};
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;

    // Priority 0 needs no sorted insertion, so the common case is a plain append.
    SchedulerListEntry** list = &m_updates0List;
    if (priority == 0) {
        DL_APPEND(m_updates0List, entry);
    } else {
        list = priority < 0 ? &m_updatesNegList : &m_updatesPosList;
        insertByPriority(list, entry);
    }

    record = new SchedulerUpdateRecord{};
    record->list = list;
    record->entry = entry;
    record->target = target;
    target->retain();
    HASH_ADD_PTR(m_updateIndex, target, record);
}

void CCScheduler::removeUpdateFromHash(SchedulerListEntry* entry) {
    SchedulerUpdateRecord* record = nullptr;
    HASH_FIND_PTR(m_updateIndex, &entry->target, record);
    if (record == nullptr) {
        return;
    }
    // Unlinked before it is deleted. The entry parameter dangles from the delete on, so the target
    // is read from the record afterwards.
    DL_DELETE(*record->list, record->entry);
    delete record->entry;
    HASH_DEL(m_updateIndex, record);
    CCObject* target = record->target;
    delete record;
    target->release();
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target) {
    if (target == nullptr) {
        return;
    }
    SchedulerUpdateRecord* record = nullptr;
    HASH_FIND_PTR(m_updateIndex, &target, record);
    if (record == nullptr) {
        return;
    }
    if (m_locked) {
        // A list walk may already hold this entry as its next, so during a frame it is marked and
        // stays linked. The target also remains retained until the purge.
        record->entry->markedForDeletion = true;
    } else {
        removeUpdateFromHash(record->entry);
    }
}

void CCScheduler::unscheduleAllForTarget(CCObject* target) {
    if (target == nullptr) {
        return;
    }
    SchedulerTimerElement* element = nullptr;
    HASH_FIND_PTR(m_timerTable, &target, element);
    if (element != nullptr) {
        CCTimer* current = element->currentTimer;
        // The running timer gets an extra reference unless it has one already, because emptying
        // the array would otherwise free it inside its own update.
        if (current != nullptr && !element->currentTimerSalvaged && ccArrayContainsObject(element->timers, current)) {
            current->retain();
            element->currentTimerSalvaged = true;
        }
        ccArrayRemoveAllObjects(element->timers);
        if (element == m_currentElement) {
            m_currentElementSalvaged = true;
        } else {
            removeTimerElement(element);
        }
    }
    unscheduleUpdateForTarget(target);
}

void CCScheduler::unscheduleAll() {
    for (SchedulerTimerElement* element = m_timerTable; element != nullptr;) {
        // Fetched first, as the call below may free the element.
        SchedulerTimerElement* next = static_cast<SchedulerTimerElement*>(element->hh.next);
        unscheduleAllForTarget(element->target);
        element = next;
    }
    // The loop above also removed the updates of targets that had timers; this one reaches targets
    // registered for updates alone.
    for (SchedulerListEntry** list : {&m_updatesNegList, &m_updates0List, &m_updatesPosList}) {
        SchedulerListEntry* entry = nullptr;
        SchedulerListEntry* next = nullptr;
        DL_FOREACH_SAFE(*list, entry, next) {
            unscheduleUpdateForTarget(entry->target);
        }
    }
}

void CCScheduler::pauseTarget(CCObject* target) {
    // The timers and the update entry have separate paused flags, so both are set; a target in
    // neither registry is left alone.
    SchedulerTimerElement* element = nullptr;
    HASH_FIND_PTR(m_timerTable, &target, element);
    if (element != nullptr) {
        element->paused = true;
    }
    SchedulerUpdateRecord* record = nullptr;
    HASH_FIND_PTR(m_updateIndex, &target, record);
    if (record != nullptr) {
        record->entry->paused = true;
    }
}

void CCScheduler::resumeTarget(CCObject* target) {
    SchedulerTimerElement* element = nullptr;
    HASH_FIND_PTR(m_timerTable, &target, element);
    if (element != nullptr) {
        element->paused = false;
    }
    SchedulerUpdateRecord* record = nullptr;
    HASH_FIND_PTR(m_updateIndex, &target, record);
    if (record != nullptr) {
        record->entry->paused = false;
    }
}

void CCScheduler::update(float dt) {
    m_locked = true;
    // Scaled once here, so updates and timers see the same time: at a scale of 0.5, a 0.02 second
    // frame counts as 0.01.
    dt *= m_timeScale;
    runUpdates(dt);
    runTimers(dt);
    // Still locked, so if releasing a target leads to another unschedule, that entry is marked and
    // not freed under the purge's walk.
    purgeMarkedUpdates();
    m_locked = false;
    // Outside a frame no element is current, so emptying one removes it at once.
    m_currentElement = nullptr;
}

void CCScheduler::runUpdates(float dt) {
    // The successor is taken before the call, so an entry inserted right
    // behind the running one waits for the next frame.
    for (SchedulerListEntry** list : {&m_updatesNegList, &m_updates0List, &m_updatesPosList}) {
        SchedulerListEntry* entry = nullptr;
        SchedulerListEntry* next = nullptr;
        DL_FOREACH_SAFE(*list, entry, next) {
            // The mark is checked as well, so a target unscheduled earlier in the frame is not
            // called again.
            if (!entry->paused && !entry->markedForDeletion) {
                entry->target->update(dt);
            }
        }
    }
}

void CCScheduler::runTimers(float dt) {
    for (SchedulerTimerElement* element = m_timerTable; element != nullptr;) {
        m_currentElement = element;
        m_currentElementSalvaged = false;
        // Tested once per element: a timer that pauses its own target does not stop the target's
        // remaining timers in this pass.
        if (!element->paused) {
            // The count is read anew each time: callbacks may add or remove timers.
            for (element->timerIndex = 0; element->timerIndex < element->timers->num; ++element->timerIndex) {
                element->currentTimer = timerAt(element, element->timerIndex);
                element->currentTimerSalvaged = false;
                element->currentTimer->update(dt);
                if (element->currentTimerSalvaged) {
                    // Drops the reference taken when the timer was unscheduled during its own
                    // update.
                    element->currentTimer->release();
                }
                element->currentTimer = nullptr;
            }
        }
        // Read after the callbacks, since they may have removed the element that followed or added
        // one behind this.
        SchedulerTimerElement* next = static_cast<SchedulerTimerElement*>(element->hh.next);
        // The count is tested too, because a callback may empty the element and then schedule a
        // new timer on it, in which case it has to stay.
        if (m_currentElementSalvaged && element->timers->num == 0) {
            removeTimerElement(element);
        }
        element = next;
    }
}

void CCScheduler::purgeMarkedUpdates() {
    for (SchedulerListEntry** list : {&m_updatesNegList, &m_updates0List, &m_updatesPosList}) {
        SchedulerListEntry* entry = nullptr;
        SchedulerListEntry* next = nullptr;
        DL_FOREACH_SAFE(*list, entry, next) {
            if (entry->markedForDeletion) {
                removeUpdateFromHash(entry);
            }
        }
    }
}

}  // namespace engine
