// How the fighters answer what happens to them in a crew fight: a target
// dodges or flinches with its sound, a hit throws sparks, a machine that
// falls blows up, a fallen fighter plays its death, and a talent's user
// and targets show the talent.
#include <cstdint>
#include <string>

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCGeometry.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;

namespace {

constexpr int kReactionZ = 16;
constexpr int kReactionSparkZ = 21;
constexpr int kRoviruXeno = 6;
constexpr int kHumanRigFaces = 101;

struct MachineBlast {
    const char* prefix;
    int last;
    float frameDelay;
};

// A machine's blasts, by a draw of 0 to 3.
const MachineBlast kMachineBlasts[] = {
    {"sprite_grenade_frag0", 7, 0.12f},
    {"sprite_grenade_eshock0", 7, 0.11f},
    {"sprite_grenade_smoke0", 12, 0.09f},
    {"sprite_grenade_plasma0", 14, 0.09f},
};

bool isXenoTarget(const KVEGameCharacterModel* member) {
    return member->getCharacterId() == 3 || member->getCharacterId() == kRoviruXeno;
}

bool firesFromRange(const KVEWeaponModel* weapon) {
    return weapon != nullptr && weapon->getWeaponType() != 1 && weapon->getWeaponType() != 6;
}

}  // namespace

// ---- Sounds

void KVCombatCrew::playEffectAfter(int sound, float delay) {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(delay),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatCrew::playDelayedEffect),
                                     reinterpret_cast<void*>(static_cast<intptr_t>(sound)))));
}

void KVCombatCrew::playDelayedEffect(engine::CCNode*, void* sound) {
    playEffect(static_cast<int>(reinterpret_cast<intptr_t>(sound)), false);
}

// ---- An attack's target

void KVCombatCrew::showMissReaction(KVCombatCharacterSprite* target, KVEWeaponModel* weapon) {
    KVEGameCharacterModel* member = target->getMember();
    if (firesFromRange(weapon)) {
        engine::CCSprite* miss = makeFrameAnimation("sprite_miss0", 1, 7, 1, 0.05f, 0.3f, 0.05f);
        miss->setPosition(CCPoint(target->getPositionX(), target->getPositionY() + cellSize.height / 2));
        miss->setAnchorPoint(CCPoint(0.5f, 0.5f));
        miss->setOpacity(0);
        miss->setScale(1.2f);
        miss->setFlipX(currentFighter != nullptr && currentFighter->getSide() == kCrewSideOurs);
        effectsLayer->addChildWithZ(miss, kReactionZ);
        reactionFrames.push_back("sprite_miss0");
        if (!fast()) {
            playEffectAfter(isXenoTarget(member) ? 55 : 52, 0.15f);
        }
    }
    showFloatingText("Miss", target->overHead(), kKVFontNumbersRed);
    if (spine::SkeletonAnimation* skeleton = target->getFigure()) {
        skeleton->setAnimation(0, member->missAnimationName().c_str(), false);
        skeleton->addAnimation(0, member->standAnimationName().c_str(), true, 0);
    }
}

void KVCombatCrew::showHitReaction(KVCombatCharacterSprite* target) {
    KVEGameCharacterModel* member = target->getMember();
    if (spine::SkeletonAnimation* skeleton = target->getFigure()) {
        skeleton->setAnimation(0, member->hitAnimationName().c_str(), false);
    }
    if (fast()) {
        return;
    }
    if (isXenoTarget(member)) {
        playEffectAfter(55, 0.15f);
        return;
    }
    const bool humanRig = member->getFaceId() < kHumanRigFaces;
    const int r = randomFrom1(7);
    if (r == 7) {
        playEffectAfter(humanRig ? 66 : 64, 0.15f);
    } else {
        playEffectAfter((humanRig ? 81 : 87) + r, 0.15f);
    }
}

// Sparks of a hit that did damage where the fight scattered them; a Roviru
// spitter's acid splashes too.
void KVCombatCrew::showHitSpark(KVETalentModel* talent, KVCombatCharacterSprite* target, const Scatter& scatter) {
    const CCPoint at = target->getPosition();
    playParticle(talent->getPartEffect2(),
                 CCPoint(at.x + static_cast<float>(scatter.sparkX), at.y + static_cast<float>(scatter.sparkY)),
                 kReactionSparkZ, 0.25f, 0);
    if (!scatter.acid) {
        return;
    }
    engine::CCSprite* acid = makeFrameAnimation("jy_sh_elo_", 1, 7, 1, 0.2f, 0.2f, 0.05f);
    acid->setPosition(CCPoint(at.x + static_cast<float>(scatter.acidX), at.y + static_cast<float>(scatter.acidY)));
    acid->setScale(1);
    effectsLayer->addChildWithZ(acid, kReactionZ);
    reactionFrames.push_back("jy_sh_elo_");
}

// A machine blows up in three blasts where it stands; the blasts may start
// late, and their sounds come one after another or together.
void KVCombatCrew::showMachineBlasts(KVCombatCharacterSprite* target, const Blasts& blasts, float start,
                                     float firstSound, float soundStep) {
    const CCPoint place = positionForSlot(target->getSide(), target->getSlot());
    for (int i = 0; i < 3; ++i) {
        const MachineBlast& blast = kMachineBlasts[blasts.kinds[i]];
        engine::CCSprite* sprite = makeFrameAnimation(blast.prefix, 1, blast.last, 1, blast.frameDelay, start, 0.05f);
        sprite->setPosition(CCPoint(place.x, place.y - 50));
        sprite->setAnchorPoint(CCPoint(0.5f, 0));
        sprite->setOpacity(0);
        sprite->setScale(2);
        effectsLayer->addChildWithZ(sprite, kReactionZ);
        reactionFrames.push_back(blast.prefix);
        if (!fast()) {
            playEffectAfter(42, firstSound + soundStep * static_cast<float>(i));
        }
    }
}

// A fighter struck down plays its death after the hit; one that falls by
// surrender or in a lost vault plays it at once.
void KVCombatCrew::showDeath(KVCombatCharacterSprite* target, bool afterHit) {
    spine::SkeletonAnimation* skeleton = target->getFigure();
    if (skeleton == nullptr) {
        return;
    }
    const std::string death = target->getMember()->deathAnimationName();
    if (afterHit) {
        skeleton->addAnimation(0, death.c_str(), false, 0.25f);
    } else {
        skeleton->setAnimation(0, death.c_str(), false);
    }
}

// A fighter who falls without a hit: a machine blows up first.
// A fighter dropped without a blow; a machine blows up as it drops.
void KVCombatCrew::fighterCollapsed(KVEGameCharacterModel* fighter, const Blasts* blasts, Collapse how) {
    KVCombatCharacterSprite* figure = figureOf(fighter);
    if (blasts != nullptr) {
        if (how == Surrendered) {
            showMachineBlasts(figure, *blasts, 0.2f, 0.3f, 0);
        } else {
            showMachineBlasts(figure, *blasts, 0, 0.2f, 0.2f);
        }
    }
    showDeath(figure, false);
}

void KVCombatCrew::showStanding(KVCombatCharacterSprite* target) {
    if (spine::SkeletonAnimation* skeleton = target->getFigure()) {
        skeleton->addAnimation(0, target->getMember()->standAnimationName().c_str(), true, 0);
    }
}

// ---- The attacker and the talents

// The talent's trail leaves the attacker toward the target.
void KVCombatCrew::showAttackParticle(KVCombatCharacterSprite* attacker, KVETalentModel* talent,
                                      KVCombatCharacterSprite* target) {
    if (talent->getPartEffect().empty()) {
        return;
    }
    const CCPoint from = attacker->getPosition();
    const CCPoint to = target->getPosition();
    const float angle = engine::pointToAngle(CCPoint(to.x - from.x, to.y - from.y));
    playParticle(talent->getPartEffect(), from, 13, 0.5f, -angle * 57.29578f - 90);
}

void KVCombatCrew::showBuff(KVCombatCharacterSprite* actor, KVETalentModel* talent, bool soundOnlyWhenSet) {
    if (fast()) {
        return;
    }
    KVEGameCharacterModel* member = actor->getMember();
    if (spine::SkeletonAnimation* skeleton = actor->getFigure()) {
        skeleton->setAnimation(0, member->buffAnimationName().c_str(), false);
        skeleton->addAnimation(0, member->standAnimationName().c_str(), true, 0);
    }
    if (!soundOnlyWhenSet || talent->getSfx() > 0) {
        playEffectAfter(talent->getSfx(), 0.3f);
    }
}

void KVCombatCrew::showTalentParticle(KVETalentModel* talent, KVCombatCharacterSprite* target) {
    const CCPoint at = target->getPosition();
    playParticle(talent->getPartEffect(), CCPoint(at.x, at.y + 0.4f * cellSize.height), kReactionSparkZ, 0.75f, 0);
}
