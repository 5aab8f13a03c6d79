// The transparent layer a screen lays over its content (z 1000) to make
// hovers work on anything that is not a menu item: icons, labels, stat rows,
// table cells, portraits. The screen and the panel builder register pairs of
// a target node and a hover; while a finger rests on a visible target, or
// the mouse pointer moves over it, the layer shows that target's hover next
// to it, turned away from the nearest screen edges. The layer never swallows
// a touch, so the buttons and gestures under it keep working.
#pragma once

#include <string>
#include <vector>

#include "engine/CCCaptioned.h"
#include "engine/CCGeometry.h"
#include "engine/CCLayer.h"

class KVEArray;
class KVECharacterRankModel;
class KVHover;
class KVRegionMapBase;

namespace engine {
class CCNode;
class CCTouch;
class CCEvent;
}  // namespace engine

// Touch priority of the layer; it registers one below (-128).
constexpr int kKVXHoverLayerTouchPriority = -129;

class KVXHoverLayer : public engine::CCLayer, public engine::CCCaptionIndex {
public:
    // Creation: an empty layer taking touches; null on failure.
    static KVXHoverLayer* create();
    bool init() override;
    ~KVXHoverLayer() override;

    // Name: a label for debugging; the layer does not use it.
    virtual std::string getName();
    virtual void setName(const std::string& name);
    // The registrations: hovers[i] belongs to targets[i]. Setters retain.
    virtual KVEArray* getHovers();
    virtual void setHovers(KVEArray* hovers);
    virtual KVEArray* getTargets();
    virtual void setTargets(KVEArray* targets);
    // The hover the current touch shows (not retained; null = none).
    virtual engine::CCNode* getShownHover();
    virtual void setShownHover(engine::CCNode* hover);
    virtual bool isShowing();
    virtual void setShowing(bool showing);
    // The window size in whole points, taken at init.
    virtual int getScreenWidth();
    virtual void setScreenWidth(int width);
    virtual int getScreenHeight();
    virtual void setScreenHeight(int height);
    // When false, only pointer hover touches show hovers.
    virtual bool acceptsPlainTouches();
    virtual void setAcceptsPlainTouches(bool accepts);

    // A screen laid over the targets (a picker, a list) covers them: the
    // shown popup goes and none shows until the cover is lifted.
    void setCovered(bool covered);

    // Registers the hover for the target and adds it to the layer; returns
    // the target so a caller can register and place it in one expression.
    engine::CCNode* addHover(engine::CCNode* target, engine::CCNode* hover);
    // The target's hover opens with its anchor point at place (in the
    // target's parent's points) wherever the pointer rests on the target,
    // not beside the pointer: a box that must cover the texts around its
    // banner whole rather than cut them where the pointer happens to be.
    void pinHover(engine::CCNode* target, const engine::CCPoint& anchor, const engine::CCPoint& place);
    // The band at the window's top (a screen's header) that a pinned hover
    // opening upwards keeps clear of, shrunk to the room under it.
    void setPinnedTopMargin(float points) { m_pinnedTopMargin = points; }
    // The targets whose hover is titled with the caption.
    void collectCaptioned(const std::string& caption, std::vector<engine::CCNode*>& nodes) override;
    // Hides the shown hover and drops every KVHover of the group together
    // with its target; used before a panel is rebuilt.
    void removeHoverGroup(int groupId);
    // The hover of the rank row's faction in the running game, built on its
    // first show; not registered.
    KVHover* makeFactionHover(KVECharacterRankModel* rank, KVRegionMapBase* regionMap);
    // The same from the rank row alone, for screens without a running game;
    // lists no conflicts; not registered.
    KVHover* makeFactionHoverByModel(KVECharacterRankModel* rank);

    // Engine hooks.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;
    void registerWithTouchDispatcher() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // While a popup is up, takes it down once its target has left the
    // stage or been hidden.
    void update(float dt) override;

protected:
    KVXHoverLayer();

private:
    bool takesTouch(engine::CCTouch* touch);
    int targetIndexAt(const engine::CCPoint& glPoint);
    // The hover of the target at index; null for -1 or a target without one.
    engine::CCNode* hoverOfTarget(int index);
    void placeHover(engine::CCNode* hover, const engine::CCPoint& glPoint);
    void unpin(engine::CCNode* target);
    // Places the hover at its target's pin; false when the target has none.
    bool placePinned(engine::CCNode* hover, engine::CCNode* target);
    void hideShownHover();

    std::string m_name;             // debugging label; "" = none
    KVEArray* m_hovers;             // retained; hover nodes in registration order
    KVEArray* m_targets;            // retained; parallel to m_hovers
    engine::CCNode* m_shownHover;   // not retained; null = none
    engine::CCNode* m_shownTarget;  // not retained (m_targets keeps it); null = none
    bool m_showing;                 // a hover is up
    int m_screenWidth;              // window width in points
    int m_screenHeight;             // window height in points
    bool m_acceptsPlainTouches;     // false = pointer hovers only
    float m_pinnedTopMargin = 10;   // points a pinned hover keeps clear of the window's top
    struct Pin {
        engine::CCNode* target;  // not retained (m_targets keeps it)
        engine::CCPoint anchor;
        engine::CCPoint place;
    };
    std::vector<Pin> m_pins;  // the targets whose hovers open at a fixed place
};
