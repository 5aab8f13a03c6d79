// The end of a ship fight as the screen plays it (the fight's model finds
// it and queues it once): victory, defeat or draw writes the pending row's
// state, result type and end reason, commits the save, shows the banner,
// holds the screen for 3 s and queues the result screen's hand-over. A
// fight ends once: the first ending queued is the only one.
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipCombatEnding.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/GameRandom.h"
#include "models/KVGameTypes.h"
#include "ui/base/CCShake.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

constexpr float kEndingHold = 3.0f;
constexpr int kDestroyingCode = 555;
constexpr int kReasonCode = 556;
constexpr int kHullRuptured = 1;
constexpr int kWinBlockReason = 10;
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

void KVCombatShip::shipBrokenUp(KVFightShip* ship) {
    explodeShip(figureOf(ship));
}

void KVCombatShip::engineDied(KVFightShip* ship) {
    removeExhaust(shipSkeletonOf(figureOf(ship)));
}

void KVCombatShip::endFight(const KVShipCombatAction& action) {
    if (!shipFight->beginEnding()) {
        return;
    }
    if (action.type == KVShipActionVictory) {
        declareVictory(action);
    } else if (action.type == KVShipActionDefeat) {
        declareDefeat(action);
    } else {
        declareDraw(action);
    }
    setInputEnabled(false);
    hoverLayer->setVisible(false);
    busy = true;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kEndingHold),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatShip::releaseInput))));
}

void KVCombatShip::declareVictory(const KVShipCombatAction& action) {
    KVEGameCombatPendingModel* row = pending();
    shipFight->recordVictory(action.value2);
    applyWinBlock(row);
    shipFight->writeResult();
    regionMap->commitGame();
    showEndBanner(KVShipActionVictory, "Victory!", KVShipCombatEnding::victorySubtitle(row->getResAltTypeId()));
    queueAction(KVShipCombatAction::make(KVShipActionVictoryScreen, 0));
}

void KVCombatShip::declareDefeat(const KVShipCombatAction& action) {
    KVECharacterRankModel* rank = regionMap->getCharacterRank(enemyShip->getShip()->getFactionId());
    shipFight->recordDefeat(action.value2, rank != nullptr ? rank->getRep() : 0);
    shipFight->writeResult();
    regionMap->commitGame();
    showEndBanner(KVShipActionDefeat, "Defeated!", KVShipCombatEnding::defeatSubtitle(action.value2));
    queueAction(KVShipCombatAction::make(KVShipActionDefeatScreen, 0));
}

void KVCombatShip::declareDraw(const KVShipCombatAction& action) {
    shipFight->recordDraw(action.value1);
    showEndBanner(KVShipActionDraw, "Draw!", KVShipCombatEnding::drawSubtitle(action.value1));
    shipFight->writeResult();
    regionMap->commitGame();
    queueAction(KVShipCombatAction::make(KVShipActionDrawScreen, 0));
}

// Explosions at the ship's engine and four hit points while the skeleton
// shakes and fades; each takes its picture, delay and size from the game's
// generator.
void KVCombatShip::explodeShip(KVMapShipSprite* ship) {
    if (shipExploded) {
        return;
    }
    shipExploded = true;
    spine::SkeletonAnimation* skeleton = shipSkeletonOf(ship);
    removeExhaust(skeleton);
    shakeAndFade(skeleton, 0.25f);
    static const char* const kShipPoints[] = {"Engine", "Hit1", "Hit2", "Hit3", "Hit4"};
    explosionBursts(skeleton, kShipPoints, kShipExplosionPoints, 1.0f);
}

// A destroyed craft: shaken and faded, with three explosions.
void KVCombatShip::explodeCraft(KVCombatCraftSprite* craft) {
    const float f = speedFactor();
    spine::SkeletonAnimation* skeleton = prepareCraftExplosion(craft, f);
    shakeAndFade(skeleton, 0.25f * f);
    static const char* const kCraftPoints[] = {"Engine", "Hit1", "Hit2"};
    explosionBursts(skeleton, kCraftPoints, kCraftExplosionPoints, f);
}

void KVCombatShip::shakeAndFade(spine::SkeletonAnimation* skeleton, float fade) {
    if (skeleton == nullptr) {
        return;
    }
    skeleton->runAction(engine::CCSequence::createWithTwoActions(CCShake::createWithStrength(2.5f, 10, 10),
                                                                 engine::CCFadeOut::create(fade)));
}

// One explosion a point: the picture (a coin), the delay and the size, drawn
// in that order whether or not the skeleton or its bone is there, so that
// what follows in the fight rolls the same numbers.
void KVCombatShip::explosionBursts(spine::SkeletonAnimation* skeleton, const char* const* bones, int count,
                                   float timeFactor) {
    for (int i = 0; i < count; ++i) {
        const bool big = randomCoin();
        const int delay = randomBelow(10);
        const int size = randomBelow(10);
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

// A story's win block may turn the victory into the enemy's destruction or
// give it its own end reason.
void KVCombatShip::applyWinBlock(KVEGameCombatPendingModel* row) {
    if (row->getWinBlockId() <= 0) {
        return;
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(row->getWinBlockId());
    KVECharacterRankModel* rank = regionMap->getCharacterRank(enemyShip->getShip()->getFactionId());
    if (block == nullptr || block->getId() == -1 ||
        !blockPreconditionsMet(block, gameContext(), regionMap, rank, nullptr)) {
        return;
    }
    bool explodedHere = false;
    if (block->getPostCode1() == kDestroyingCode) {
        row->setResTypeId(block->getPostCodeArg1());
        if (block->getPostCodeArg1() == 1 && block->getPostCode2() != kReasonCode) {
            if (row->getResAltTypeId() != kHullRuptured) {
                explodedHere = true;
                explodeShip(enemyShip);
            }
            row->setResAltTypeId(kHullRuptured);
        }
    }
    if (block->getPostCode2() == kReasonCode) {
        if (!explodedHere && row->getResAltTypeId() != kHullRuptured && row->getResAltTypeId() != kWinBlockReason) {
            explodeShip(enemyShip);
        }
        row->setResAltTypeId(block->getPostCodeArg2());
        if (block->getPostCodeArg2() == kWinBlockReason || block->getPostCodeArg2() == kHullRuptured) {
            row->setResTypeId(1);
        }
    }
}
