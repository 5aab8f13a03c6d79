// The star streaks behind the two ships: thirty of them rush from the middle
// of the screen to its edges, the first sixteen to the left, the rest to the
// right, and each is sent off again from the middle as it fades. Their places
// and speeds come from the game's one generator, in the order the fight's
// screen has always drawn them, so a seeded fight repeats with its stars.
#include <cmath>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "game/combat/KVCombatShip.h"
#include "models/GameRandom.h"

namespace {

constexpr int kStarStreaks = 30;
constexpr int kStarStreaksLeft = 16;
constexpr float kZoreTop = 180;
constexpr int kStarsZ = 6;
constexpr float kStarScale = 0.6f;
constexpr float kStarFirstFadeDelay = 0.052f;
constexpr float kStarRespawnFadeDelay = 0.025f;

}  // namespace

void KVCombatShip::addStarStreaks() {
    const CCSize size = getContentSize();
    starsBatch = engine::CCSpriteBatchNode::create("sheets/combatbatch.png", 29);
    if (starsBatch == nullptr) {
        return;
    }
    addChildWithZ(starsBatch, kStarsZ);
    const float leftX = size.width / 2 - static_cast<float>(randomBelow(40)) - 40;
    for (int i = 0; i < kStarStreaks; ++i) {
        const bool left = i < kStarStreaksLeft;
        const float x = left ? leftX : size.width / 2 + 40 + static_cast<float>(randomBelow(40));
        const char* frame = randomCoin() ? "combat_stars1.png" : "combat_stars2.png";
        const float y = kZoreTop + static_cast<float>(randomBelow(static_cast<int>(size.height - kZoreTop))) + 10;
        engine::CCSprite* star = engine::CCSprite::createWithSpriteFrameName(frame);
        if (star == nullptr) {
            continue;
        }
        star->setPosition(CCPoint(x, y));
        star->setAnchorPoint(CCPoint(0.5f, 0.5f));
        star->setOpacity(0);
        starsBatch->addChildKeepZ(star);
        runStarStreak(star, left, kStarFirstFadeDelay);
    }
}

// One run of a streak from where it stands to its edge of the screen: it
// waits one to eight seconds, shows, rushes out stretching, fades, and calls
// for its next run.
void KVCombatShip::runStarStreak(engine::CCSprite* star, bool left, float fadeDelay) {
    const CCSize size = getContentSize();
    const CCPoint start = star->getPosition();
    const CCPoint target(left ? -50.0f : size.width + 50, start.y);
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    star->setScale(kStarScale);
    star->setRotation(-57.29578f * std::atan2(dy, dx));
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 23);
    const int wait = randomFrom1(8);
    const int stretch = randomFrom1(d / 3) + d / 4;
    const float runTime = 0.03f * static_cast<float>(d);
    engine::CCFiniteTimeAction* fade = engine::CCSequence::create(
        engine::CCDelayTime::create(fadeDelay * static_cast<float>(d)),
        engine::CCFadeOut::create(0.05f * static_cast<float>(d)),
        engine::CCCallFuncN::create(this, left ? callfuncN_selector(KVCombatShip::respawnZoreLeft)
                                               : callfuncN_selector(KVCombatShip::respawnZoreRight)),
        nullptr);
    engine::CCFiniteTimeAction* rush =
        engine::CCSpawn::create(engine::CCFadeIn::create(0.01f), engine::CCMoveTo::create(runTime, target),
                                engine::CCScaleBy::createXY(runTime, static_cast<float>(stretch), 0), fade, nullptr);
    star->runAction(
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(static_cast<float>(wait)), rush));
}

void KVCombatShip::respawnZoreLeft(engine::CCNode* star) {
    const CCSize size = getContentSize();
    const float x = size.width / 2 - static_cast<float>(randomBelow(40)) - 40;
    const float y = kZoreTop + static_cast<float>(randomBelow(static_cast<int>(size.height - kZoreTop))) + 10;
    star->setPosition(CCPoint(x, y));
    runStarStreak(static_cast<engine::CCSprite*>(star), true, kStarRespawnFadeDelay);
}

void KVCombatShip::respawnZoreRight(engine::CCNode* star) {
    const CCSize size = getContentSize();
    const float x = size.width / 2 + 40 + static_cast<float>(randomBelow(40));
    const float y = kZoreTop + static_cast<float>(randomBelow(static_cast<int>(size.height - kZoreTop))) + 10;
    star->setPosition(CCPoint(x, y));
    runStarStreak(static_cast<engine::CCSprite*>(star), false, kStarRespawnFadeDelay);
}
