// The end of a ship fight as the screen shows it (the fight's model finds
// it, queues it once and writes it): the banner, the screen held for 3 s
// before the result screen's hand-over, and the explosions of a ship broken
// up or a craft destroyed.
#include <vector>

#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipCombatEnding.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "ui/base/CCShake.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

constexpr float kEndingHold = 3.0f;
constexpr int kShipExplosionPoints = 5;   // Engine, Hit1 to Hit4
constexpr int kCraftExplosionPoints = 3;  // Engine, Hit1, Hit2
constexpr int kExplosionZ = 18;

}  // namespace

bool KVCombatShip::checkCombatEnd() {
    return shipFight->checkEnd();
}

void KVCombatShip::queueEnding(int type, int reason) {
    shipFight->queueEnding(type, reason);
}

void KVCombatShip::shipBrokenUp(KVFightShip* ship, const std::vector<KVBlast>& blasts) {
    explodeShip(figureOf(ship), blasts);
}

void KVCombatShip::engineDied(KVFightShip* ship) {
    removeExhaust(shipSkeletonOf(figureOf(ship)));
}

// The banner over the ended fight holds the screen for 3 s.
void KVCombatShip::fightEnded(const KVShipCombatAction& ending) {
    if (ending.type == KVShipActionVictory) {
        showEndBanner(KVShipActionVictory, "Victory!",
                      KVShipCombatEnding::victorySubtitle(pending()->getResAltTypeId()));
    } else if (ending.type == KVShipActionDefeat) {
        showEndBanner(KVShipActionDefeat, "Defeated!", KVShipCombatEnding::defeatSubtitle(ending.value2));
    } else {
        showEndBanner(KVShipActionDraw, "Draw!", KVShipCombatEnding::drawSubtitle(ending.value1));
    }
    setInputEnabled(false);
    hoverLayer->setVisible(false);
    busy = true;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kEndingHold),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatShip::releaseInput))));
}

// Explosions at the ship's engine and four hit points while the skeleton
// shakes and fades; each takes its picture, delay and size from the game's
// generator.
void KVCombatShip::explodeShip(KVMapShipSprite* ship) {
    if (!shipExploded) {
        const std::vector<KVBlast> blasts = KVShipFight::drawBlasts(kShipExplosionPoints);
        explodeShip(ship, blasts);
    }
}

void KVCombatShip::explodeShip(KVMapShipSprite* ship, const std::vector<KVBlast>& blasts) {
    if (shipExploded) {
        return;
    }
    shipExploded = true;
    spine::SkeletonAnimation* skeleton = shipSkeletonOf(ship);
    removeExhaust(skeleton);
    shakeAndFade(skeleton, 0.25f);
    static const char* const kShipPoints[] = {"Engine", "Hit1", "Hit2", "Hit3", "Hit4"};
    explosionBursts(skeleton, kShipPoints, blasts, 1.0f);
}

// A destroyed craft: shaken and faded, with three explosions.
void KVCombatShip::explodeCraft(KVCombatCraftSprite* craft) {
    const float f = speedFactor();
    spine::SkeletonAnimation* skeleton = prepareCraftExplosion(craft, f);
    shakeAndFade(skeleton, 0.25f * f);
    static const char* const kCraftPoints[] = {"Engine", "Hit1", "Hit2"};
    const std::vector<KVBlast> blasts = KVShipFight::drawBlasts(kCraftExplosionPoints);
    explosionBursts(skeleton, kCraftPoints, blasts, f);
}

void KVCombatShip::shakeAndFade(spine::SkeletonAnimation* skeleton, float fade) {
    if (skeleton == nullptr) {
        return;
    }
    skeleton->runAction(engine::CCSequence::createWithTwoActions(CCShake::createWithStrength(2.5f, 10, 10),
                                                                 engine::CCFadeOut::create(fade)));
}

// One explosion a point, drawn whether or not the skeleton or its bone is
// there, so that what follows in the fight rolls the same numbers.
void KVCombatShip::explosionBursts(spine::SkeletonAnimation* skeleton, const char* const* bones,
                                   const std::vector<KVBlast>& blasts, float timeFactor) {
    for (size_t i = 0; i < blasts.size(); ++i) {
        const bool big = blasts[i].big;
        const int delay = blasts[i].delay;
        const int size = blasts[i].size;
        spine::spBone* bone = skeleton != nullptr ? skeleton->findBone(bones[i]) : nullptr;
        if (bone == nullptr) {
            continue;
        }
        const float start = timeFactor * static_cast<float>(delay) * 0.1f;
        engine::CCSprite* burst = frameBurst(big ? "frame_explo00" : "sprite_explobig_frame00", 0, 31, 1, 0.1f, start,
                                             0.1f, boneScreenPoint(skeleton, bone), kExplosionZ);
        if (burst != nullptr) {
            burst->setScale(1.0f + static_cast<float>(size) * 0.1f);
        }
    }
}
