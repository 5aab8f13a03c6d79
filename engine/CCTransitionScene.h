// A scene that stands between the outgoing and the incoming scene for a
// fixed time, drawing both, and then replaces itself on the director's stack
// by the incoming scene. It sends the two scenes' exit and enter calls
// itself, and touch delivery is off while it runs. Dropped from the stack
// before it has handed over, it takes both scenes out of play as it exits:
// the director then enters the scene shown next. The fade derives from it.
#pragma once

#include "engine/CCScene.h"

namespace engine {

class CCTransitionScene : public CCScene {
public:
    // Creation.
    CCTransitionScene();
    ~CCTransitionScene() override;
    static CCTransitionScene* create(float duration, CCScene* scene);
    // The outgoing scene is the running one (or a new empty scene).
    virtual bool initWithDuration(float duration, CCScene* scene);
    // Which scene is drawn on top: the incoming one.
    virtual void sceneOrder();

    // Life cycle.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw() override;
    void addToFrameSignature(CCFrameSignature* signature) override;

    // Steps of the transition's own animation.
    void finish();         // resets both scenes, swaps at the next step
    void hideOutShowIn();  // the incoming scene becomes the visible one

    // Queries.
    CCScene* getInScene() const { return m_pInScene; }
    CCScene* getOutScene() const { return m_pOutScene; }
    float getDuration() const { return m_fDuration; }
    // Whether the incoming scene has taken our place (it was entered by us).
    bool isHandedOver() const { return m_bHandedOver; }

protected:
    CCScene* m_pInScene;           // retained
    CCScene* m_pOutScene;          // retained
    float m_fDuration;             // seconds
    bool m_bIsInSceneOnTop;        // draw order of the two scenes
    bool m_bIsSendCleanupToScene;  // the outgoing scene is cleaned up with us
    bool m_bHandedOver = false;    // the incoming scene has taken our place

private:
    void setNewScene(float dt);
};

}  // namespace engine
