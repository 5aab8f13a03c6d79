/*
 * Steps the actions of every unpaused target once a frame, from a uthash table with one element
 * per target. addAction creates the element along with the target's first action, and it goes when
 * the last action does. Steps may call back into the manager, so two releases are put off during
 * update: the action being stepped is held until its step returns, and the element being stepped
 * is freed only after its pass. m_currentElement and the two salvaged flags carry this state
 * between the removal methods, stepElement and update.
 */
#include "engine/CCActionManager.h"

#include <uthash.h>

#include "engine/CCAction.h"
#include "engine/CCNode.h"
#include "engine/CCRepeatForever.h"
#include "engine/ccCArray.h"

namespace engine {

// The actions of one target.
struct ActionManagerElement {
    ccArray* actions;            // in the order added; null until the first add
    CCObject* target;            // retained while it has actions; the hash key
    unsigned int actionIndex;    // position of the running pass (may wrap below 0)
    CCAction* currentAction;     // action being stepped; null between steps
    bool currentActionSalvaged;  // currentAction was removed and is held until it returns
    // One flag for the whole target, read by update before the pass begins: pausing from inside a
    // step still lets the target's remaining actions run that frame.
    bool paused;
    UT_hash_handle hh;
};

namespace {

constexpr unsigned int kActionsInitialCapacity = 4;

CCAction* actionAt(const ActionManagerElement* element, unsigned int index) {
    return static_cast<CCAction*>(element->actions->arr[index]);
}

}  // namespace

CCActionManager::CCActionManager() : m_targets(nullptr), m_currentElement(nullptr), m_currentElementSalvaged(false) {}

CCActionManager::~CCActionManager() {
    for (ActionManagerElement* element = m_targets; element != nullptr;) {
        // Read first, since the removal below frees the element at once when no update is running.
        ActionManagerElement* next = static_cast<ActionManagerElement*>(element->hh.next);
        removeAllActionsFromTarget(element->target);
        element = next;
    }
}

void CCActionManager::addAction(CCAction* action, CCNode* node, bool paused) {
    CCObject* target = node;
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &target, element);
    if (element == nullptr) {
        element = new ActionManagerElement{};
        element->paused = paused;
        element->target = target;
        target->retain();
        // The macro's second argument names the key field, which must be set by now; the key is
        // the pointer value, not the object's contents.
        HASH_ADD_PTR(m_targets, target, element);
    }

    if (element->actions == nullptr) {
        element->actions = ccArrayNew(kActionsInitialCapacity);
    } else if (element->actions->num == element->actions->max) {
        ccArrayDoubleCapacity(element->actions);
    }
    ccArrayAppendObject(element->actions, action);
    // The target's list already holds the action when it starts.
    action->startWithTarget(node);
}

// Outside the target's own pass this frees the element once its list is empty, so callers must not
// touch the element afterwards.
void CCActionManager::removeActionAtIndex(unsigned int index, ActionManagerElement* element) {
    CCAction* action = actionAt(element, index);
    // The action being stepped must outlive its own step.
    if (action == element->currentAction && !element->currentActionSalvaged) {
        action->retain();
        element->currentActionSalvaged = true;
    }
    ccArrayRemoveObjectAtIndex(element->actions, index, true);
    // Keep the pass from skipping the action that moved into the freed slot.
    if (element->actionIndex >= index) {
        // Removing slot 0 during its own step wraps the index to the largest unsigned value, and
        // the loop's increment brings it back to 0.
        element->actionIndex--;
    }

    if (element->actions->num == 0) {
        if (element == m_currentElement) {
            m_currentElementSalvaged = true;
        } else {
            removeElement(element);
        }
    }
}

void CCActionManager::removeElement(ActionManagerElement* element) {
    if (element->actions != nullptr) {
        ccArrayFree(element->actions);
    }
    HASH_DEL(m_targets, element);
    // Kept aside because the element is deleted before the release. Releasing last means that a
    // target that dies here finds the table already updated.
    CCObject* target = element->target;
    delete element;
    target->release();
}

void CCActionManager::removeAction(CCAction* action) {
    if (action == nullptr) {
        return;
    }
    CCObject* target = action->getOriginalTarget();
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &target, element);
    if (element == nullptr) {
        return;
    }
    unsigned int index = ccArrayGetIndexOfObject(element->actions, action);
    if (index != CC_INVALID_INDEX) {
        removeActionAtIndex(index, element);
    }
}

void CCActionManager::removeActionByTag(int tag, CCObject* target) {
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &target, element);
    if (element == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < element->actions->num; ++i) {
        CCAction* action = actionAt(element, i);
        if (action->getTag() == tag && action->getOriginalTarget() == target) {
            // The element may be freed by this call, so the loop must not test its count again.
            removeActionAtIndex(i, element);
            return;
        }
    }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target) {
    if (target == nullptr) {
        return;
    }
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &target, element);
    if (element == nullptr) {
        return;
    }
    CCAction* current = element->currentAction;
    // Without this reference the action could be destroyed inside its own step; stepElement gives
    // it back.
    if (current != nullptr && !element->currentActionSalvaged && ccArrayContainsObject(element->actions, current)) {
        current->retain();
        element->currentActionSalvaged = true;
    }
    ccArrayRemoveAllObjects(element->actions);
    if (element == m_currentElement) {
        m_currentElementSalvaged = true;
    } else {
        removeElement(element);
    }
}

// A target with no actions keeps no trace of the pause: a later addAction goes by its own paused
// argument.
void CCActionManager::pauseTarget(CCObject* target) {
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &target, element);
    if (element != nullptr) {
        element->paused = true;
    }
}

void CCActionManager::resumeTarget(CCObject* target) {
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &target, element);
    if (element != nullptr) {
        element->paused = false;
    }
}

void CCActionManager::stepElement(ActionManagerElement* element, float dt) {
    // The count is read anew each time: steps may add or remove actions.
    for (element->actionIndex = 0; element->actionIndex < element->actions->num; ++element->actionIndex) {
        CCAction* action = actionAt(element, element->actionIndex);
        element->currentAction = action;
        element->currentActionSalvaged = false;
        try {
            action->step(dt);
        } catch (...) {
            // A step that raises (a screen whose file failed) ends the frame:
            // an action removed meanwhile is let go here, or it would be held
            // for ever, and its target with it.
            if (element->currentActionSalvaged) {
                action->release();
            }
            element->currentAction = nullptr;
            throw;
        }
        if (element->currentActionSalvaged) {
            // Removed during its own step: only the held reference is dropped, and neither isDone
            // nor stop is called here.
            action->release();
        } else if (action->isDone()) {
            action->stop();
            // Cleared first so that removeActionAtIndex does not retain the finished action, as
            // nothing would release it afterwards.
            element->currentAction = nullptr;
            removeAction(action);
        }
        element->currentAction = nullptr;
    }
}

void CCActionManager::update(float dt) {
    for (ActionManagerElement* element = m_targets; element != nullptr;) {
        m_currentElement = element;
        m_currentElementSalvaged = false;
        if (!element->paused) {
            try {
                stepElement(element, dt);
            } catch (...) {
                if (m_currentElementSalvaged && element->actions->num == 0) {
                    removeElement(element);
                }
                // Left set, it would make later removals on this target only raise the flag and
                // never free the element.
                m_currentElement = nullptr;
                throw;
            }
        }
        // Read after the pass, as a step can free or add neighbouring elements, but before this
        // element itself is freed.
        ActionManagerElement* next = static_cast<ActionManagerElement*>(element->hh.next);
        // The count is tested too, because a step may add a new action after removing the last
        // one.
        if (m_currentElementSalvaged && element->actions->num == 0) {
            removeElement(element);
        }
        element = next;
    }
    m_currentElement = nullptr;
}

CCPoint CCActionManager::positionAtEnd(CCNode* target) const {
    CCPoint at = target->getPosition();
    CCObject* key = target;
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &key, element);
    for (unsigned int i = 0; element != nullptr && element->actions != nullptr && i < element->actions->num; ++i) {
        // Each answer is the starting point for the next action, so the remaining offsets of
        // several moves add up. Paused actions count as well.
        at = actionAt(element, i)->positionAtEnd(at);
    }
    return at;
}

bool CCActionManager::runsEndingAction(CCNode* target) const {
    CCObject* key = target;
    ActionManagerElement* element = nullptr;
    HASH_FIND_PTR(m_targets, &key, element);
    if (element == nullptr || element->paused || element->actions == nullptr) return false;
    for (unsigned int i = 0; i < element->actions->num; ++i) {
        CCAction* action = actionAt(element, i);
        // Only the outermost action is examined; the cast also matches classes derived from
        // CCRepeatForever.
        if (dynamic_cast<CCRepeatForever*>(action) == nullptr && !action->isDecoration()) return true;
    }
    return false;
}

unsigned int CCActionManager::countEndingActions() const {
    unsigned int count = 0;
    for (const ActionManagerElement* element = m_targets; element != nullptr;
         element = static_cast<const ActionManagerElement*>(element->hh.next)) {
        if (element->paused || element->actions == nullptr) {
            continue;
        }
        for (unsigned int i = 0; i < element->actions->num; ++i) {
            CCAction* action = actionAt(element, i);
            if (dynamic_cast<CCRepeatForever*>(action) == nullptr && !action->isDecoration()) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace engine
