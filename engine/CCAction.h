// The base of everything that animates a node: an action is bound to a node
// when it starts, stepped once a frame by the action manager with the frame's
// time, and reports when it is done. Screens build actions with the create
// functions of the subclasses and hand them to CCNode::runAction.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {

class CCNode;

// The tag of an action that has none.
constexpr int kCCActionTagInvalid = -1;

class CCAction : public CCObject {
public:
    CCAction();

    // Copies are new, unstarted actions carrying the tag (subclasses add
    // their own creation values); the caller owns the copy.
    CCObject* copyWithZone(CCZone* zone) override;

    // The action's life: start binds it to a node, step advances it by the
    // frame's seconds, update applies a progress, stop unbinds it.
    void update(float t) override;
    virtual bool isDone();
    virtual void startWithTarget(CCNode* target);
    virtual void stop();
    virtual void step(float dt);

    // Queries
    CCNode* getTarget() const { return m_target; }
    CCNode* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    // A decoration runs on for as long as its node lives, sending itself off
    // again as it ends (stars streaking past); it holds up nothing a player
    // waits for, so whoever watches for work still pending passes over it.
    bool isDecoration() const { return m_decoration; }
    // Where the target, standing at now, stands once this action has run
    // to its end: moves carry it on, everything else leaves it at now (an
    // endless repeat never ends, so it stays where it is too).
    virtual CCPoint positionAtEnd(const CCPoint& now) const { return now; }

    // Changes
    void setTag(int tag) { m_tag = tag; }
    void setDecoration(bool decoration) { m_decoration = decoration; }

protected:
    // The object a copy fills in: the one the zone carries, else a new T.
    template <class T>
    static T* copyTargetOf(CCZone* zone) {
        if (zone != nullptr && zone->m_pCopyObject != nullptr) {
            return static_cast<T*>(zone->m_pCopyObject);
        }
        return new T();
    }

    CCNode* m_originalTarget;  // node last started on, kept after stop; null = never started
    CCNode* m_target;          // node running on (not retained); null = not running
    int m_tag;                 // kCCActionTagInvalid = none
    bool m_decoration;         // false = the action ends something awaited
};

}  // namespace engine
