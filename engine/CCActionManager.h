// Runs the actions of every node. It keeps, per target, the list of actions
// running on it, steps each once a frame (as the scheduler's first per-frame
// update), drops the finished ones, and pauses a node's actions while the
// node is off the stage. Nodes reach it through runAction, stopAllActions,
// stopActionByTag and their enter, exit and clean-up calls.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCAction;
class CCNode;
struct ActionManagerElement;

class CCActionManager : public CCObject {
public:
    CCActionManager();
    ~CCActionManager() override;

    // Adds the action to the target's list and starts it there. paused counts
    // only when the target has no actions yet; otherwise the action joins the
    // list in whatever state it is.
    void addAction(CCAction* action, CCNode* target, bool paused);

    // Removals never call the removed action's stop.
    void removeAction(CCAction* action);
    // Removes the target's first action with that tag.
    void removeActionByTag(int tag, CCObject* target);
    void removeAllActionsFromTarget(CCObject* target);

    // Pausing keeps each action where it is.
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    // Steps every action of every unpaused target once (the scheduler's call).
    void update(float dt) override;

    // The actions of unpaused targets that end by themselves (every running
    // action but the endless repeats and the decorations, which start
    // themselves again); a scripted run's watchdog asks.
    unsigned int countEndingActions() const;
    // Whether an action that ends by itself runs on the target, unpaused
    // (the layout check leaves a text on its way to where it will stand).
    bool runsEndingAction(CCNode* target) const;
    // Where the target, standing where it is, stands once every action
    // running on it has ended (its position when no move runs); the layout
    // check judges a sliding piece where it comes to rest.
    CCPoint positionAtEnd(CCNode* target) const;

private:
    void removeActionAtIndex(unsigned int index, ActionManagerElement* element);
    void removeElement(ActionManagerElement* element);
    void stepElement(ActionManagerElement* element, float dt);

    ActionManagerElement* m_targets;         // target -> its actions, in creation order; null = empty
    ActionManagerElement* m_currentElement;  // element being stepped; null outside update
    bool m_currentElementSalvaged;           // the stepped element lost its last action
};

}  // namespace engine
