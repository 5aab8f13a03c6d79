// The scene-graph node every visible thing derives from: scenes, layers,
// sprites, labels, menus, tile maps and the game's screens and widgets. A
// node has a position, anchor, size, scale, rotation and skew that make its
// transform relative to its parent; children drawn by z order and order of
// arrival; a tag; a running state that follows the enter and exit calls of
// its scene; and hooks into the director's scheduler and action manager.
#pragma once

#include "engine/CCAffineTransform.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/CCTimer.h"

namespace engine {

class CCAction;
class CCActionManager;
class CCArray;
class CCCamera;
class CCComponent;
class CCComponentContainer;
class CCFrameSignature;
class CCGLProgram;
class CCScheduler;
class CCTouch;

// The tag of a node that has none.
constexpr int kCCNodeTagInvalid = -1;

class CCNode : public CCObject {
public:
    // Creation: the create pattern every engine class follows.
    CCNode();
    ~CCNode() override;
    static CCNode* create();
    virtual bool init();

    // Z order and depth.
    virtual void setZOrder(int zOrder);  // also re-sorts among the siblings
    virtual void _setZOrder(int z);      // plain store
    virtual int getZOrder();
    virtual void setVertexZ(float vertexZ);
    virtual float getVertexZ();

    // Scale.
    virtual void setScaleX(float scaleX);
    virtual float getScaleX();
    virtual void setScaleY(float scaleY);
    virtual float getScaleY();
    virtual void setScale(float scale);
    virtual float getScale();  // the x factor
    virtual void setScale(float scaleX, float scaleY);

    // Position, in the parent's coordinates.
    virtual void setPosition(const CCPoint& position);
    virtual const CCPoint& getPosition();
    virtual void setPosition(float x, float y);
    virtual void getPosition(float* x, float* y);
    virtual void setPositionX(float x);
    virtual float getPositionX();
    virtual void setPositionY(float y);
    virtual float getPositionY();

    // Skew, in degrees.
    virtual void setSkewX(float skewX);
    virtual float getSkewX();
    virtual void setSkewY(float skewY);
    virtual float getSkewY();

    // Anchor (normalised) and size.
    virtual void setAnchorPoint(const CCPoint& anchorPoint);
    virtual const CCPoint& getAnchorPoint();
    virtual const CCPoint& getAnchorPointInPoints();
    virtual void setContentSize(const CCSize& contentSize);
    virtual const CCSize& getContentSize() const;

    // Visibility: an invisible node skips its whole subtree.
    virtual void setVisible(bool visible);
    virtual bool isVisible();
    // Whether the node leaves its children undrawn at a point of the world
    // (a clipping view, outside its frame): nothing of them answers a touch
    // there.
    virtual bool clipsChildrenAt(const CCPoint&) { return false; }

    // Rotation, in degrees clockwise.
    virtual void setRotation(float rotation);
    virtual float getRotation();  // the x rotation
    virtual void setRotationX(float rotationX);
    virtual float getRotationX();
    virtual void setRotationY(float rotationY);
    virtual float getRotationY();

    // Plain properties.
    virtual void setOrderOfArrival(unsigned int orderOfArrival);
    virtual unsigned int getOrderOfArrival();
    virtual void setGLServerState(int glServerState);
    virtual int getGLServerState();
    // True: the position is the lower-left corner instead of the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition();

    // Children. A child added to a running node is entered at once.
    virtual void addChildKeepZ(CCNode* child);              // its own z and tag
    virtual void addChildWithZ(CCNode* child, int zOrder);  // its own tag
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual CCNode* getChildByTag(int tag);  // first in array order; null when none
    virtual CCArray* getChildren();          // null before the first child
    virtual unsigned int getChildrenCount() const;
    virtual void setParent(CCNode* parent);
    virtual CCNode* getParent();
    virtual void removeFromParent();  // with cleanup
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child);  // with cleanup
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);  // with cleanup
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren();  // with cleanup
    virtual void removeAllChildren(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    // Sorts by z order, then arrival, when something changed since the last sort.
    virtual void sortAllChildren();

    // Grid effect object (none exists in this game; kept for its users' sake).
    virtual CCObject* getGrid();
    virtual void setGrid(CCObject* grid);

    // Identification and attached data.
    virtual int getTag() const;
    virtual void setTag(int tag);
    virtual void* getUserData();
    virtual void setUserData(void* userData);  // not owned
    virtual CCObject* getUserObject();
    virtual void setUserObject(CCObject* userObject);  // retained

    // Drawing.
    virtual CCGLProgram* getShaderProgram();
    virtual void setShaderProgram(CCGLProgram* shaderProgram);  // retained
    virtual CCCamera* getCamera();                              // made on first request

    // Life cycle, driven by the scene the node belongs to.
    virtual bool isRunning();
    virtual void registerScriptHandler(int handler);
    virtual void unregisterScriptHandler();
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    // Stops the node's actions and schedules, and its children's.
    virtual void cleanup();

    // Drawing: draw paints this node only; visit transforms, sorts and walks
    // the subtree.
    virtual void draw();
    virtual void visit();
    // Adds what draw paints (not the transform or the children) to the
    // signature by which the director skips unchanged frames; a node that
    // draws must add all its picture depends on, or mark the frame changing.
    virtual void addToFrameSignature(CCFrameSignature* signature);
    virtual CCRect boundingBox();  // in the parent's coordinates

    // A frame drawn in parts: while a part (world space) is being drawn, a
    // node whose own picture lies wholly outside it skips its draw, as the
    // scissor would drop every pixel of it. Null = the whole window.
    static void setDrawingPart(const CCRect* part);
    static const CCRect* drawingPart();
    // Where draw paints (world space), as the frame's signature found it;
    // null = not known, anywhere; and the node's place in the drawing order
    // (from 1). Rects set before the last startPaintedRects are not trusted.
    void setPaintedRect(const CCRect* rect, size_t drawOrder);
    static void startPaintedRects();
    // While a part is drawn, the place in the drawing order of a node that
    // covers all of it opaquely (0 = none): painting nodes drawn before it
    // skip their draw, as nothing of theirs would show.
    static void setPartCoveredAt(size_t drawOrder);

    // Shared services (the director's unless replaced).
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCActionManager* getActionManager();
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler();

    // Transforms.
    virtual void updateTransform();
    virtual CCAffineTransform nodeToParentTransform();
    virtual CCAffineTransform parentToNodeTransform();
    virtual CCAffineTransform nodeToWorldTransform();
    virtual CCAffineTransform worldToNodeTransform();

    // Components.
    virtual CCComponent* getComponent(const char* name) const;
    virtual bool addComponent(CCComponent* component);
    virtual bool removeComponent(const char* name);
    virtual void removeAllComponents();

    // Per-frame hook: steps the node's components.
    void update(float dt) override;

    // Actions, through the node's action manager.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);

    // Scheduling, through the node's scheduler; made paused when not running.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);  // every frame
    void scheduleWithInterval(SEL_SCHEDULE selector, float interval);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();

    // Coordinate conversion.
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);

    // Matrix steps of the visit.
    void transform();
    void transformAncestors();

protected:
    // draw, unless the part of the frame being drawn misses its picture.
    void drawInPart();
    void detachChild(CCNode* child, bool cleanup);
    void childrenAlloc();
    void markTransformDirty();

    float m_fRotationX;  // degrees
    float m_fRotationY;
    float m_fScaleX;
    float m_fScaleY;
    float m_fVertexZ;      // depth in the drawing matrix
    CCPoint m_obPosition;  // in the parent's space
    float m_fSkewX;        // degrees
    float m_fSkewY;
    CCPoint m_obAnchorPointInPoints;    // anchor times size
    CCPoint m_obAnchorPoint;            // normalised anchor
    CCSize m_obContentSize;             // untransformed size
    CCAffineTransform m_sTransform;     // cached node-to-parent
    CCAffineTransform m_sInverse;       // cached parent-to-node
    CCCamera* m_pCamera;                // owned; null until requested
    CCObject* m_pGrid;                  // retained; null = none
    int m_nZOrder;                      // order among siblings
    CCArray* m_pChildren;               // retained; null until the first child
    CCNode* m_pParent;                  // not retained; null = root
    int m_nTag;                         // kCCNodeTagInvalid = none
    void* m_pUserData;                  // not owned
    CCObject* m_pUserObject;            // retained; null = none
    CCGLProgram* m_pShaderProgram;      // retained; null = none
    int m_eGLServerState;               // state bits of drawing nodes
    unsigned int m_uOrderOfArrival;     // tie-break among equal z
    CCRect m_tPaintedRect;              // world space, when m_uPaintedRound is the current round
    unsigned int m_uPaintedRound = 0;   // 0 = never known
    size_t m_uDrawOrder = 0;            // from the same round as m_tPaintedRect
    CCScheduler* m_pScheduler;          // retained
    CCActionManager* m_pActionManager;  // retained
    bool m_bRunning;                    // between onEnter and onExit
    bool m_bTransformDirty;             // m_sTransform must be rebuilt
    bool m_bInverseDirty;               // m_sInverse must be rebuilt
    bool m_bVisible;
    bool m_bIgnoreAnchorPointForPosition;
    bool m_bReorderChildDirty;  // children must be sorted before drawing
    int m_nScriptHandler;       // script ids; 0 = none
    int m_nUpdateScriptHandler;
    int m_eScriptType;
    CCComponentContainer* m_pComponentContainer;  // owned
};

}  // namespace engine
