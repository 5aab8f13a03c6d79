// The rebel raid on the starport where the captain has landed, staged with
// skeletal fighters before the crew report: a security officer insists on
// searching a trader's transport, two rebels close in, give the signal and
// open fire, the officer falls, the trader flees, and after a short exchange
// of fire the officers ask the captain for orders. The scene changes no
// game state; its one effect is the follow-up block (the captain's
// decision) that it hands to the block player when it ends, however it
// ends. The uprising and the assault are both this scene. On a compact
// screen (smaller than 1800 x 1024) the fight narrows: smaller fighters,
// bubbles drawn in, captions nearer the top; no bubble leaves the screen.
#pragma once

#include "game/story/cinematics/KVCinemaBase.h"
#include "game/world/KVCinemaStories.h"

namespace spine {
class SkeletonAnimation;
}  // namespace spine

class KVEGameCharacterModel;

class KVCinemaStarportRaid : public KVCinemaBase {
public:
    // The block the scene hands on when it ends, by its story rule.
    static constexpr int kFollowUpBlock = KVCinemaStories::kRaidFollowUpBlock;
    static constexpr KVCinemaStories::Rule playStory = &KVCinemaStories::starportRaid;

    ~KVCinemaStarportRaid() override;
    bool init(int blockId, KVRegionMapBase* regionMap) override;

    // The five lines of the report.
    void buildScript() override;
    // Steps 0 to 5 play by themselves (the search, then the firefight);
    // step 6 opens the report; at step 7 the scene ends.
    void runCinematic() override;
    // Hands the follow-up block to the block player and pops the scene at
    // once; only the first call counts.
    void endCinematic() override;
    // Ends the scene at once, in any step.
    void onSkipAll(engine::CCObject* sender) override;

    // Properties.
    virtual engine::CCLayer* getAnimationLayer() { return m_animationLayer; }
    virtual void setAnimationLayer(engine::CCLayer* layer) { m_animationLayer = layer; }
    // Whether the scene has begun to leave.
    bool hasLeft() const { return m_leaving; }

    // Target of the delayed sounds; data carries the effect number.
    void playSoundCue(engine::CCNode* sender, void* data);

protected:
    KVCinemaStarportRaid();

private:
    // An effect of the base at a bone of a skeleton.
    using BoneEffect = void (KVCinemaBase::*)(spine::spBone*, spine::SkeletonAnimation*, bool);

    void stageSearch();
    void stageFirefight(int step);
    void stageReport();
    void addCaptions(float compactShift);
    engine::CCNode* addFighter(KVEGameCharacterModel* member, const engine::CCPoint& position, int tag, int z);
    void addSearchBubbles(float b, bool compact);
    void addBubble(const engine::CCPoint& position, float width, const char* text, const char* font, bool pointer,
                   float delay, float stay);
    void listenForEffect(engine::CCNode* fighter, const char* boneName, const char* eventName, BoneEffect effect,
                         bool flip);
    // Sets the attack on track 0 and the stand after it, looping.
    void attack(int tag, const char* attackName, const char* standName);
    // Moves the fighter by 100 points after 2 s.
    void advanceFighter(int tag);
    void soundAt(float delay, int effect);
    void scheduleNextStep(float delay);
    KVEGameCharacterModel* makeFighter(int faceId, int skinId, int accessoryId, int weaponRow);

    engine::CCLayer* m_animationLayer = nullptr;  // not retained; the scene holds it as a child
    bool m_leaving = false;                       // the end has begun
};
