// The director owns the frame loop and what is on screen: the running scene
// and the stack of suspended scenes, the window size and projection, the
// content scale factor, and the engine's shared services (scheduler, action
// manager, touch, keyboard and keypad dispatchers, accelerometer). Every
// scene change of the game goes through its scene stack, and all game logic
// runs inside the frames it drives. CCDisplayLinkDirector is the concrete one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/CCGeometry.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCObject.h"
#include "engine/CCTime.h"

namespace engine {

class CCAccelerometer;
class CCActionManager;
class CCArray;
class CCEGLViewProtocol;
class CCFrameSignature;
class CCDamageRegion;
class CCKeyboardDispatcher;
class CCKeypadDispatcher;
class CCNode;
class CCScene;
class CCScheduler;
class CCTouchDispatcher;
class CCWholeFrameCheck;

// Draw calls issued this frame; drawing nodes add to it, the statistics read
// and reset it.
extern unsigned int g_uNumberOfDraws;
#define CC_INCREMENT_GL_DRAWS(n) (::engine::g_uNumberOfDraws += (n))

// Projection kinds.
enum ccDirectorProjection {
    kCCDirectorProjection2D = 0,
    kCCDirectorProjection3D = 1,
    kCCDirectorProjectionCustom = 2,
    kCCDirectorProjectionDefault = kCCDirectorProjection3D,
};

// Supplies the matrices of the custom projection.
class CCDirectorDelegate {
public:
    virtual ~CCDirectorDelegate() = default;
    virtual void updateProjection() = 0;
};

class CCDirector : public CCObject {
public:
    // Creation: the singleton, a CCDisplayLinkDirector made on first use.
    static CCDirector* sharedDirector();
    static CCDirector* existingDirector();  // null before the first sharedDirector
    ~CCDirector() override;
    virtual bool init();
    // FNV-style hash of the class's mangled type name, computed once.
    virtual uint32_t getClassTypeInfo();

    // Animation: the frame driver calls mainLoop every animation interval.
    virtual void setAnimationInterval(double interval) = 0;
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;
    virtual void mainLoop() = 0;

    // Shared services.
    virtual CCScheduler* getScheduler();
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCActionManager* getActionManager();
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCTouchDispatcher* getTouchDispatcher();
    virtual void setTouchDispatcher(CCTouchDispatcher* touchDispatcher);
    virtual CCKeyboardDispatcher* getKeyboardDispatcher();
    virtual void setKeyboardDispatcher(CCKeyboardDispatcher* keyboardDispatcher);
    virtual CCKeypadDispatcher* getKeypadDispatcher();
    virtual void setKeypadDispatcher(CCKeypadDispatcher* keypadDispatcher);
    virtual CCAccelerometer* getAccelerometer();
    virtual void setAccelerometer(CCAccelerometer* accelerometer);  // owned
    virtual float getDeltaTime();

    // The GL view (owned; deleted when replaced) and what it fixes.
    CCEGLViewProtocol* getOpenGLView() { return m_pobOpenGLView; }
    void setOpenGLView(CCEGLViewProtocol* openGLView);
    void setGLDefaultValues();
    void setDepthTest(bool on);
    void setProjection(int projection);
    int getProjection() const { return m_eProjection; }
    void setDelegate(CCDirectorDelegate* delegate) { m_pProjectionDelegate = delegate; }
    CCSize getWinSize();
    CCSize getWinSizeInPixels();
    // Window size from the view's design resolution (the view calls it).
    void updateWinSizeFromView();
    float getContentScaleFactor() const { return m_fContentScaleFactor; }
    void setContentScaleFactor(float scaleFactor);
    // View point (origin top left) to GL point (origin bottom left).
    CCPoint convertToGL(const CCPoint& viewPoint);
    kmMat4 getModelViewProjectionMatrix();

    // Scene stack. Changes take effect at the next frame, after its
    // scheduler step and before drawing. While a transition plays, or one
    // is the scene asked for and not yet shown, a push, replace or pop
    // waits: it is made once the transition has handed over to its scene,
    // in the order the changes were asked for. (Made under a transition it
    // would take the stack slot the transition hands over, or leave a
    // transition in the stack that never starts.) A pop to a level is made
    // at once and drops the changes waiting.
    void runWithScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    void popScene();
    void popToRootScene();
    void popToSceneStackLevel(int level);
    // A change of several steps (a pop and a transition to the scene below,
    // say) made now, or as one once the transition under way has handed
    // over; the steps see the stack as it is then.
    // The object kept (retained, null = none) lives as long as the change
    // waits.
    void changeScenes(const std::function<void()>& steps, CCObject* kept = nullptr);
    // Whether a change asked for now would wait: a transition plays or is
    // the scene asked for.
    bool isTransitionUnderWay() const;
    // Changes waiting for the transition under way.
    size_t getHeldChangeCount() const { return m_heldChanges.size(); }
    // The playing transition gives its stack slot to its incoming scene
    // (only the transition calls it).
    void handOverFromTransition(CCScene* incoming);
    void end();  // the next frame purges the director instead
    unsigned int getSceneStackCount() const;
    CCScene* getRunningScene() const { return m_pRunningScene; }
    CCScene* getNextScene() const { return m_pNextScene; }
    bool isSendCleanupToScene() const { return m_bSendCleanupToScene; }

    // Pausing while the application is inactive: frames continue at 4 a
    // second with the scheduler stopped.
    void pause();
    void resume();
    bool isPaused() const { return m_bPaused; }
    double getAnimationInterval() const { return m_dAnimationInterval; }

    // Statistics.
    bool isDisplayStats() const { return m_bDisplayStats; }
    void setDisplayStats(bool displayStats);
    unsigned int getTotalFrames() const { return m_uTotalFrames; }
    float getSecondsPerFrame() const { return m_fSecondsPerFrame; }

    // Rebuilds the statistics labels (after a resolution or scale change)
    // while statistics are on; otherwise drops them until they are.
    void createStatsLabel();

    // Leaving the last frame on screen when a frame would repaint it
    // unchanged (see CCFrameSignature): off unless turned on; the view
    // must then keep its last frame (a window, the off-screen surface).
    void setSkipsUnchangedFrames(bool skips);
    bool skipsUnchangedFrames() const { return m_bSkipsUnchangedFrames; }
    // The next frame is drawn whatever it shows (a screenshot, the window
    // exposed or resized), and drawn whole, as one pass over the scene.
    void redrawNextFrame() {
        m_bLastFrameKnown = false;
        m_bWholeFrameAsked = true;
    }
    unsigned int getSkippedFrames() const { return m_uSkippedFrames; }
    unsigned int getPartialFrames() const { return m_uPartialFrames; }
    // The rectangles those frames were drawn in, all of them counted.
    unsigned long getPartsDrawn() const { return m_uPartsDrawn; }
    // Whether the next frame runs (the updates, a scene switch, the pool
    // drain) but draws nothing and keeps the last picture, for a driver that
    // wants the moment reached and not the frames on the way (a headless run
    // letting time pass). Such a frame counts among the total frames, the
    // clock of timed shaders, as a drawn one; the frame after it is planned
    // against the last picture drawn. Off after the frame; off unless set.
    void setNextFrameUndrawn(bool undrawn) { m_bNextFrameUndrawn = undrawn; }
    // A check (a test's, a tool's; not owned, null = none) that compares
    // every frame drawn in parts or kept with the same moment drawn whole;
    // the whole frame is what is then presented.
    void setWholeFrameCheck(CCWholeFrameCheck* check) { m_pWholeFrameCheck = check; }

    // One frame's work, called by the main loop.
    void drawScene();
    // Ends the director: scenes, services and shared caches go, then itself.
    void purgeDirector();

protected:
    CCDirector();
    void setDefaultValues();
    void calculateDeltaTime();
    // What the next frame must draw: nothing (it would repaint the last
    // frame), the damaged rectangles (m_pDamage) only, everything in parts
    // that tile the window (m_pDamage: the parts opaque nodes hold drawn
    // without what they hide), or everything at once.
    enum class FramePlan { kKeepLast, kDamageOnly, kWholeInParts, kEverything };
    FramePlan planFrame();
    void drawInDamage();
    void drawWhole();
    // The frame as planned, read back and compared with it drawn whole.
    void checkAgainstWhole(FramePlan plan);
    FramePlan planWholeUnderCovers();
    void carveCoveredCores(float leastCoreArea, size_t mostParts);
    void setNextScene();
    // Makes the changes held back by a transition, while none is under way.
    void makeHeldChanges();
    void dropHeldChanges();
    void showStats();
    void calculateMPF();

    // Statistics labels (owned), made when the content scale changes; none
    // exist while the glyph image is missing, and nothing is drawn then.
    CCNode* m_pFPSLabel;
    CCNode* m_pSPFLabel;
    CCNode* m_pDrawsLabel;

    CCScheduler* m_pScheduler;                    // retained
    CCActionManager* m_pActionManager;            // retained
    CCTouchDispatcher* m_pTouchDispatcher;        // retained
    CCKeyboardDispatcher* m_pKeyboardDispatcher;  // retained
    CCKeypadDispatcher* m_pKeypadDispatcher;      // retained
    CCAccelerometer* m_pAccelerometer;            // owned
    float m_fDeltaTime;                           // seconds since the previous frame
    bool m_bPurgeDirectorInNextLoop;              // end at the next frame
    CCEGLViewProtocol* m_pobOpenGLView;           // owned; null = none
    double m_dAnimationInterval;                  // wanted seconds between frames
    double m_dOldAnimationInterval;               // saved by pause
    bool m_bDisplayStats;
    float m_fAccumDt;    // time summed for the statistics
    float m_fFrameRate;  // frames per second measured
    bool m_bPaused;
    unsigned int m_uTotalFrames;                // frames drawn since start
    unsigned int m_uFrames;                     // frames counted for the statistics
    float m_fSecondsPerFrame;                   // duration of the last frame's work
    CCScene* m_pRunningScene;                   // retained; null = none
    CCScene* m_pNextScene;                      // switched to at the next frame; null = none
    bool m_bSendCleanupToScene;                 // clean up the outgoing scene at the switch
    CCArray* m_pobScenesStack;                  // scenes, top last
    cc_timeval m_lastUpdate;                    // clock at the previous frame
    int m_eProjection;                          // ccDirectorProjection
    CCSize m_obWinSizeInPoints;                 // window size in design points
    float m_fContentScaleFactor;                // pixels per point
    char m_pszFPS[10];                          // statistics text buffer
    CCDirectorDelegate* m_pProjectionDelegate;  // custom projection; null = none
    bool m_bSkipsUnchangedFrames = false;
    bool m_bNextFrameUndrawn = false;                 // see setNextFrameUndrawn
    bool m_bLastFrameKnown = false;                   // m_pLastFrame is what is on screen
    bool m_bWholeFrameAsked = false;                  // the next frame drawn as one pass (redrawNextFrame)
    uint64_t m_uLastFrameWhole = 0;                   // what all its pixels depended on
    std::unique_ptr<CCFrameSignature> m_pLastFrame;   // of the last frame drawn; null = none
    std::unique_ptr<CCFrameSignature> m_pSpareFrame;  // the one before, walked into next; null = none
    std::unique_ptr<CCDamageRegion> m_pDamage;        // what the next frame redraws
    std::vector<CCRect> m_changed;                    // damaged rectangles, world space (kept for reuse)
    unsigned int m_uSkippedFrames = 0;                // frames left on screen since start
    unsigned int m_uPartialFrames = 0;                // frames drawn in their damage only
    unsigned long m_uPartsDrawn = 0;                  // rectangles those frames were drawn in
    CCWholeFrameCheck* m_pWholeFrameCheck = nullptr;  // not owned; null = none
    struct HeldChange {
        std::function<void()> steps;
        CCObject* kept;  // retained; null = none
    };
    std::vector<HeldChange> m_heldChanges;  // asked for under a transition, oldest first
    bool m_bMakingChange = false;           // the steps of one change are being made
};

}  // namespace engine
