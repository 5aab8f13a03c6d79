// The framework of every scripted story scene (a cinematic). The story block
// player pushes one for a "CinemaEvent" block; its event id picks the class
// (event 0 plays this base, a single line over a starfield). The base owns
// what all cinematics share: the backdrop, the dialogue display (a speaker
// group at each edge and a stack of lines between them), advancing by tap,
// space and the skip-all button, the division of a scene into steps, the
// leaving of the scene, and staging helpers for the scenes that derive from
// it (pooled particles, crew figures, timed speech bubbles, blood and muzzle
// flashes at skeleton bones). A subclass supplies buildScript and, where it
// stages its steps itself, runCinematic; where its ending has effects also
// endCinematic and onSkipAll. A scene that changes the story names its rule
// (playStory, one of KVCinemaStories') and plays it through its port.
#pragma once

#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCLabelBMFont;
class CCLayer;
class CCNode;
class CCParticleSystemQuad;
class CCScene;
class CCSprite;
class CCSpriteBatchNode;
}  // namespace engine

namespace spine {
class SkeletonAnimation;
class spBone;
}  // namespace spine

class KVEDialog2Model;
class KVEGameCharacterModel;
class KVCinemaStoryPort;
class KVESelectBlockBoxDelegate;
class KVRegionMapBase;
class KVSpineManager;

// Tags of what the scene holds.
constexpr int kKVCinemaTapMenuTag = 4241;
constexpr int kKVCinemaSkipMenuTag = 9972;
constexpr int kKVCinemaLineLabelTag = 1;
constexpr int kKVCinemaLineBackgroundTag = 2;
// Overlay pictures (and their captions) a subclass may add to the scene;
// narrator lines switch between the two pairs.
constexpr int kKVCinemaOverlayCaptionTag = 12000;
constexpr int kKVCinemaOverlayPictureTag = 12001;
constexpr int kKVCinemaOverlay2CaptionTag = 13000;
constexpr int kKVCinemaOverlay2PictureTag = 13001;

class KVCinemaBase : public KVLayer, public KVMapGameActivity {
public:
    // Creation: the scene for the block (the base ignores the block id);
    // null when the layer cannot be made. createScene wraps a new one in a
    // CCScene.
    static KVCinemaBase* create(int blockId, KVRegionMapBase* regionMap);
    static engine::CCScene* createScene(int blockId, KVRegionMapBase* regionMap);
    // What the scene does to the story: nothing here; a scene that changes
    // it hides this with its rule, which the catalogue hands on with it.
    static constexpr void (*playStory)(KVCinemaStoryPort&) = nullptr;
    using KVLayer::init;
    virtual bool init(int blockId, KVRegionMapBase* regionMap);
    ~KVCinemaBase() override;

    // The script and its steps. buildScript fills the backdrop and the line
    // queue; runCinematic starts or continues the current step (the base
    // shows the next line, and leaves once every step is done);
    // endCinematic leaves the scene.
    virtual void buildScript();
    virtual void runCinematic();
    virtual void endCinematic();
    // Plays sound effect n once.
    virtual void playSound(int effect);
    // Menu callbacks: skip the rest, and show the next line.
    virtual void onSkipAll(engine::CCObject* sender);
    virtual void onTapAdvance(engine::CCObject* sender);

    // Properties. The setters of particlePool, shownLines, lineQueue and
    // spineManager retain; the others only store.
    virtual KVESelectBlockBoxDelegate* getBlockDelegate() { return m_blockDelegate; }
    virtual void setBlockDelegate(KVESelectBlockBoxDelegate* delegate) { m_blockDelegate = delegate; }
    virtual int getStepIndex() { return m_stepIndex; }
    virtual void setStepIndex(int index) { m_stepIndex = index; }
    virtual int getStepCount() { return m_stepCount; }
    virtual void setStepCount(int count) { m_stepCount = count; }
    virtual engine::CCDictionary* getParticlePool() { return m_particlePool; }
    virtual void setParticlePool(engine::CCDictionary* pool);
    virtual KVEGameCharacterModel* getChosenCrew() { return m_chosenCrew; }
    virtual void setChosenCrew(KVEGameCharacterModel* member) { m_chosenCrew = member; }
    virtual engine::CCLayer* getStageLayer() { return m_stageLayer; }
    virtual void setStageLayer(engine::CCLayer* layer) { m_stageLayer = layer; }
    virtual engine::CCArray* getLineQueue() { return m_lineQueue; }
    virtual void setLineQueue(engine::CCArray* lines);
    virtual engine::CCArray* getShownLines() { return m_shownLines; }
    virtual void setShownLines(engine::CCArray* lines);
    virtual engine::CCSpriteBatchNode* getEffectBatch() { return m_effectBatch; }
    virtual void setEffectBatch(engine::CCSpriteBatchNode* batch) { m_effectBatch = batch; }
    virtual engine::CCLabelBMFont* getLeftNameLabel() { return m_leftNameLabel; }
    virtual void setLeftNameLabel(engine::CCLabelBMFont* label) { m_leftNameLabel = label; }
    virtual engine::CCLabelBMFont* getRightNameLabel() { return m_rightNameLabel; }
    virtual void setRightNameLabel(engine::CCLabelBMFont* label) { m_rightNameLabel = label; }
    virtual bool isReady() { return m_ready; }
    virtual void setReady(bool ready) { m_ready = ready; }
    virtual KVSpineManager* getSpineManager() { return m_spineManager; }
    virtual void setSpineManager(KVSpineManager* manager);
    virtual engine::CCNode* getRightSpeakerNode() { return m_rightSpeakerNode; }
    virtual engine::CCNode* getLeftSpeakerNode() { return m_leftSpeakerNode; }
    virtual engine::CCSprite* getLeftPortrait() { return m_leftPortrait; }
    virtual engine::CCSprite* getRightPortrait() { return m_rightPortrait; }
    virtual engine::CCSprite* getSpeechArrow() { return m_speechArrow; }
    virtual engine::CCSprite* getThoughtBubbles() { return m_thoughtBubbles; }
    virtual int getFrameWidth() { return m_frameWidth; }
    virtual int getTextWidth() { return m_textWidth; }
    virtual double getUiScale() { return m_uiScale; }
    virtual void setUiScale(double scale) { m_uiScale = scale; }
    virtual bool isRightSpeaking() { return m_rightSpeaking; }

    // The scene's size in whole points, as init found it.
    int getSceneWidth() const { return m_sceneWidth; }
    int getSceneHeight() const { return m_sceneHeight; }

    // Engine hooks: the back key cannot leave a cinematic; space is a tap
    // that also cancels a pending scheduled line.
    void keyBackClicked() override {}
    void keyReleased(int keyCode) override;
    void onDialogResult(int, int) override {}

    // Staging for subclasses.
    // Shows the first queued line, or moves on to the next step when none is left.
    void showNextLine();
    // A particle system of the file, reused from the pool once finished;
    // the caller adds it. Null when the file cannot be read.
    engine::CCParticleSystemQuad* spawnParticle(const char* plistPath, float scale);
    // The member's figure, mirrored, idling from a random moment; the caller
    // places and adds it. Null without a figure.
    engine::CCNode* createCrewActor(KVEGameCharacterModel* member);
    // A speech bubble that appears after delay, stays duration and leaves;
    // the caller adds it.
    engine::CCNode* showFloatingBubble(const engine::CCPoint& position, float width, const char* text, const char* font,
                                       bool withPointer, float delay, float duration);
    // Frame animations at a bone of a skeleton, into the effect batch.
    void bloodSplatter(spine::spBone* bone, spine::SkeletonAnimation* node, bool flip);
    void sniperFireFlash(spine::spBone* bone, spine::SkeletonAnimation* node, bool flip);
    void snubberFireFlash(spine::spBone* bone, spine::SkeletonAnimation* node, bool flip);
    // Appends a line of the script: text, speaker kind (useCrewFace) and font.
    KVEDialog2Model* queueLine(const char* text, int crewFace, int font);

protected:
    KVCinemaBase();

private:
    struct Speaker;
    void buildSpeakerGroups();
    void buildNameLabelsAndMarkers();
    void buildTapTarget();
    void buildSkipButton();
    Speaker findSpeaker(KVEDialog2Model* line);
    Speaker crewSpeaker(KVEGameCharacterModel* member, int portraitMode, bool left);
    KVEGameCharacterModel* pickDoctor();
    void placePortrait(Speaker& speaker);
    void applyNarratorLine(int crewFace);
    void scrollShownLines(float newHeight);
    // The frame animation at the bone's point, added to the effect batch.
    void boneEffect(const char* prefix, int lastFrame, float frameDelay, spine::spBone* bone,
                    spine::SkeletonAnimation* node, bool flip, bool muzzle, float xFactor);
    // Target of delayed sound actions; data carries the effect number.
    void playSoundAction(engine::CCNode* node, void* data);

    KVESelectBlockBoxDelegate* m_blockDelegate = nullptr;  // not retained; null = none
    int m_stepIndex = 0;                                   // current step
    int m_stepCount = 1;                                   // steps of the scene
    engine::CCDictionary* m_particlePool = nullptr;        // retained; plist path -> CCArray of systems
    KVEGameCharacterModel* m_chosenCrew = nullptr;         // not retained; null = not picked yet
    engine::CCLayer* m_stageLayer = nullptr;               // child; the dialogue display
    engine::CCArray* m_lineQueue = nullptr;                // retained; KVEDialog2Model lines to show
    engine::CCArray* m_shownLines = nullptr;               // retained; line nodes, newest first
    engine::CCSpriteBatchNode* m_effectBatch = nullptr;    // child; null when the sheet is missing
    engine::CCLabelBMFont* m_leftNameLabel = nullptr;      // child of the left group
    engine::CCLabelBMFont* m_rightNameLabel = nullptr;     // child of the right group
    bool m_ready = false;                                  // taps, space and skip act only while set
    KVSpineManager* m_spineManager = nullptr;              // retained
    engine::CCNode* m_rightSpeakerNode = nullptr;          // child of the stage
    engine::CCNode* m_leftSpeakerNode = nullptr;           // child of the stage
    engine::CCSprite* m_leftPortrait = nullptr;            // null before the first left speaker
    engine::CCSprite* m_rightPortrait = nullptr;           // null before the first right speaker
    engine::CCSprite* m_leftPortraitBg = nullptr;
    engine::CCSprite* m_rightPortraitBg = nullptr;
    engine::CCSprite* m_leftPortraitFrame = nullptr;
    engine::CCSprite* m_rightPortraitFrame = nullptr;
    engine::CCSprite* m_speechArrow = nullptr;
    engine::CCSprite* m_thoughtBubbles = nullptr;
    int m_frameWidth = 0;          // a portrait frame's width at uiScale, plus 20
    int m_textWidth = 0;           // wrap width of the lines
    double m_uiScale = 1.0;        // of portraits, frames and their backgrounds
    bool m_rightSpeaking = false;  // the last portrait went right
    int m_sceneWidth = 0;          // content size in whole points
    int m_sceneHeight = 0;
};
