/*
 * Sends star sprites outward from mid-screen in repeated runs, all drawn through one batch.
 * build() stores the screen, its size and the two callbacks, then starts a first run for each
 * star. A run ends by calling the screen back with its star, and respawn() then places that star
 * anew and starts the next run. run() takes its start from the star's position, so the position
 * must be set first.
 */
#include "game/combat/KVCombatStarStreaks.h"

#include <cmath>

#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "models/GameRandom.h"

using engine::CCPoint;

namespace {

const char* const kStarsSheet = "sheets/combatbatch.png";
constexpr unsigned int kStarsCapacity = 29;
// The band of sky the streaks cross, above the order panel.
constexpr float kSkyTop = 180;
constexpr float kStarScale = 0.6f;
// Points a streak covers in one step of its run.
constexpr float kStreakStep = 23;
// Seconds per step before a streak fades: a first run lingers past the
// edge, a later one goes sooner.
constexpr double kFirstFadeAfter = 0.052;
constexpr double kLaterFadeAfter = 0.025;

}  // namespace

engine::CCSpriteBatchNode* KVCombatStarStreaks::build(engine::CCNode* parent, int screenWidth, int screenHeight,
                                                      engine::SEL_CallFuncN left, engine::SEL_CallFuncN right) {
    screen = parent;
    width = screenWidth;
    height = screenHeight;
    respawnLeft = left;
    respawnRight = right;
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::create(kStarsSheet, kStarsCapacity);
    if (batch == nullptr) {
        return nullptr;
    }
    parent->addChildWithZ(batch, kZ);
    // Drawn once before the loop, so the first left streaks share one column, while each right
    // streak draws its own. On a screen 1024 wide a draw of 10 gives 512 - 10 - 40 = 462.
    const float leftX = leftStartX();
    for (int i = 0; i < kStreaks; ++i) {
        const bool runsLeft = i < kLeftStreaks;
        const float x = runsLeft ? leftX : rightStartX();
        const bool firstImage = randomCoin();
        const float y = startY();
        engine::CCSprite* star =
            engine::CCSprite::createWithSpriteFrameName(firstImage ? "combat_stars1.png" : "combat_stars2.png");
        if (star == nullptr) {
            continue;
        }
        star->setPosition(CCPoint(x, y));
        batch->addChildKeepZ(star);
        run(star, runsLeft, kFirstFadeAfter);
    }
    return batch;
}

void KVCombatStarStreaks::respawn(engine::CCNode* star, bool left) {
    const float x = left ? leftStartX() : rightStartX();
    const float y = startY();
    star->setPosition(CCPoint(x, y));
    run(static_cast<engine::CCSprite*>(star), left, kLaterFadeAfter);
}

float KVCombatStarStreaks::leftStartX() const {
    const int shift = randomBelow(40);
    return static_cast<float>(width / 2 - shift - 40);
}

float KVCombatStarStreaks::rightStartX() const {
    const int shift = randomBelow(40);
    return static_cast<float>(width / 2 + 40 + shift);
}

float KVCombatStarStreaks::startY() const {
    // The bound needs a screen taller than 180 points to be positive. At height 640 it is 460, and
    // a draw of 100 puts the streak at 180 + 100 + 10 = 290.
    const int rise = randomBelow(static_cast<int>(static_cast<float>(height) - kSkyTop));
    return kSkyTop + static_cast<float>(rise) + 10;
}

// It waits one to eight seconds, shows, rushes out stretching as it
// flattens, fades past the edge and asks the screen to send it again.
void KVCombatStarStreaks::run(engine::CCSprite* star, bool left, double fadeAfter) {
    const CCPoint start = star->getPosition();
    const CCPoint target(left ? -50.0f : static_cast<float>(width) + 50, start.y);
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    star->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The previous run scaled the height to zero, and CCScaleBy multiplies, so without this reset
    // a respawned star would stay flat. Opacity 0 then hides it during its wait.
    star->setScale(kStarScale);
    star->setOpacity(0);
    // dy is zero, so the angle is pi to the left and 0 to the right: a turn of -180 or 0 degrees.
    star->setRotation(-57.29578f * std::atan2(dy, dx));
    // Whole steps only: from x 462 to -50 is 512 points, and 512 / 23 gives 22. The rush then
    // takes 0.66 seconds, and a stretch draw of 4 makes 4 + 5 = 9.
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy) / kStreakStep);
    const int wait = randomFrom1(8);
    const int stretchDraw = randomFrom1(d / 3);
    const int stretch = stretchDraw + d / 4;
    const auto runTime = static_cast<float>(0.03 * d);
    // Runs beside the move, so its delay counts from the start of the rush. With 22 steps a first
    // fade begins at 1.144 seconds, after the 0.66 second move, but a later one at 0.55, before
    // the move ends.
    engine::CCFiniteTimeAction* fade =
        engine::CCSequence::create(engine::CCDelayTime::create(static_cast<float>(fadeAfter * d)),
                                   engine::CCFadeOut::create(static_cast<float>(0.05 * d)),
                                   engine::CCCallFuncN::create(screen, left ? respawnLeft : respawnRight), nullptr);
    engine::CCFiniteTimeAction* rush =
        engine::CCSpawn::create(engine::CCFadeIn::create(0.01f), engine::CCMoveTo::create(runTime, target),
                                engine::CCScaleBy::createXY(runTime, static_cast<float>(stretch), 0), fade, nullptr);
    engine::CCAction* streak =
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(static_cast<float>(wait)), rush);
    streak->setDecoration(true);
    star->runAction(streak);
}
