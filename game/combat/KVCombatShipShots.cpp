// The shots of a capital weapon, drawn when the firing ship's skeleton
// fires its "Fire Guns" or "Fire Torp" event: beams, bolts, orbs, bullets,
// missiles and torpedoes from the gun bones to the target, with muzzle
// flashes, trails, impacts, blast marks, the target's shake and sounds. The
// fight's rules were settled before; only the drawing waits here. Fast
// combat runs every shot at 0.6 of its time and silently.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionInterval.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCActionScale.h"
#include "engine/CCSpawn.h"
#include "engine/CCArray.h"
#include "engine/CCParticleSystem.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "ui/base/CCShake.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVFightCraft.h"

using engine::CCPoint;

namespace {

// Both event handlers read the shared shot record, which must be filled before the skeleton event
// arrives, and turn it into engine actions with delays; nothing here waits for them or reports
// back. A shooter takes its start from a gun bone and its end from the target, then lets common
// helpers schedule hit sound, shake and blast mark, each of which does nothing unless the result
// is a hit. Results other than hit and intercepted count as a miss, drawn past the target.
// impactPoint is kept by shootBeam for showShotImpact to read later.
constexpr int kShotLayerZ = 16;
constexpr int kBlastMarkZ = 13;
constexpr int kSmokeZ = 17;
constexpr int kImpactZ = 21;
constexpr int kShotHit = 1;
constexpr int kShotIntercepted = -2;
constexpr float kDegreesPerRadian = 57.29578f;

// The values are compared with getWeaponType. kTorpedo serves only to choose a fire sound: a gun
// event whose type has no case of its own, 7 included, draws bullets.
enum ShotKind { kLance = 2, kPlasma = 3, kRailgun = 4, kDriver = 5, kMissiles = 6, kTorpedo = 7 };

engine::CCFiniteTimeAction* shotWait(float seconds) {
    return engine::CCDelayTime::create(seconds);
}

// Engine rotation is clockwise in degrees while atan2 is counter-clockwise in radians, hence the
// minus. From (0, 0) to (100, 100) atan2 gives 0.785, so the result is -45.
float shotAngle(const CCPoint& from, const CCPoint& to) {
    return -std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

int defaultFireSound(int kind) {
    switch (kind) {
    case kLance:
        return 71;
    case kPlasma:
        return 70;
    case kRailgun:
        return 6;
    case kDriver:
        return 48;
    case kTorpedo:
        return 40;
    default:
        return 9;
    }
}

// Carries a small number in the void* that CCCallFuncND hands to its callback, for sound ids and
// impact codes alike. It points at nothing, so it must not be dereferenced or freed.
void* soundData(int sound) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(sound));
}

// A signed amount: the size first, then the side.
float signedDraw(int most) {
    const int amount = randomFrom1(most);
    return randomCoin() ? static_cast<float>(amount) : -static_cast<float>(amount);
}

}  // namespace

// ---- Common parts

float KVCombatShip::shotDirection() {
    // The result is 1 for a shot to the right and -1 for one to the left. Player id 1 fires left;
    // with no firing ship the answer is 1. Callers multiply offsets by it, so that "beyond the
    // target" works for both sides.
    return shot.firing != nullptr && shot.firing->getShip()->getShipPlayerId() == 1 ? -1.0f : 1.0f;
}

// A ship target gets its hit point from randomHitPoint on every call, so a caller takes it once
// per shot and keeps it. Passing commonMiss as false leaves the miss offset to the caller. jitter
// spreads hits on a ship only; a craft is hit exactly at its slot.
CCPoint KVCombatShip::shotTarget(bool commonMiss, bool jitter) {
    CCPoint at;
    if (shot.target != nullptr) {
        at = randomHitPoint(shot.target);
    } else if (shot.targetCraft != nullptr) {
        KVEGameSmallCraftModel* row = shot.targetCraft->getCraft()->getSmallCraft();
        at = craftSlotPosition(row->getCraftSlot(), row->getCraftSide());
    }
    const float d = shotDirection();
    if (shot.result != kShotHit) {
        if (commonMiss) {
            // With shipScale 1, d of -1, across 10 and up 5, x moves by -(237.5 + 10) and y by 240
            // + 5, upwards past a ship but downwards past a craft. Separate statements keep the
            // order of the two random draws fixed.
            const int across = randomBelow(50);
            const int up = randomBelow(20);
            at.x += d * (shipWidthScaled() * 0.25f + static_cast<float>(across));
            const float rise = shipHeightScaled() * 0.6f + static_cast<float>(up);
            at.y += shot.target != nullptr ? rise : -rise;
        }
    } else if (shot.target != nullptr && jitter) {
        at.x += signedDraw(15);
        at.y += signedDraw(15);
    }
    return at;
}

float KVCombatShip::shipWidthScaled() {
    // Cut to a whole number: shipScale 0.333 gives 316, not 316.35.
    return static_cast<float>(static_cast<int>(950 * shipScale));
}

float KVCombatShip::shipHeightScaled() {
    return static_cast<float>(static_cast<int>(400 * shipScale));
}

void KVCombatShip::playFireSound(int kind) {
    if (regionMap->isShipCombatFast() || shot.weapon == nullptr) {
        return;
    }
    playEffect(shot.weapon->getSound() != 0 ? shot.weapon->getSound() : defaultFireSound(kind), false);
}

void KVCombatShip::playHitSoundAfter(float seconds, int sound) {
    if (regionMap->isShipCombatFast() || shot.result != kShotHit) {
        return;
    }
    // The id is chosen now and travels with the action, so a later change of shot cannot alter it.
    // Fast combat has already returned, so callers can pass seconds without the speed factor.
    const int chosen = shot.weapon != nullptr && shot.weapon->getSound2() != 0 ? shot.weapon->getSound2() : sound;
    runAction(engine::CCSequence::createWithTwoActions(
        shotWait(seconds),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::playSoundCallback), soundData(chosen))));
}

// The target's skeleton (or craft) shakes after the delay.
void KVCombatShip::shakeTarget(float seconds) {
    if (shot.result != kShotHit) {
        return;
    }
    engine::CCNode* node = shot.target != nullptr ? static_cast<engine::CCNode*>(shipSkeletonOf(shot.target))
                                                  : static_cast<engine::CCNode*>(shot.targetCraft);
    if (node != nullptr) {
        node->runAction(
            engine::CCSequence::createWithTwoActions(shotWait(seconds), CCShake::createWithStrength(2, 0.5f, 0.5f)));
    }
}

// seconds is used as given, so callers apply the speed factor themselves. The mark starts at scale
// 0 and is therefore unseen until the delay has passed; its action has no removal step, so it
// stays on the overlay after the shot.
void KVCombatShip::blastMark(const CCPoint& at, float seconds, float size) {
    if (shot.result != kShotHit) {
        return;
    }
    engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName("blastmark.png");
    if (mark == nullptr) {
        return;
    }
    mark->setPosition(at);
    mark->setOpacity(108);
    mark->setScale(0);
    mark->runAction(engine::CCSequence::createWithTwoActions(shotWait(seconds),
                                                             engine::CCScaleTo::create(0.2f * speedFactor(), size)));
    overlay->addChild(mark, kBlastMarkZ, -1);
}

// A frame series whose sheet is not loaded is left out.
engine::CCSprite* KVCombatShip::frameSeries(const char* prefix, int first, int last, int loops, float frameDelay,
                                            float startDelay, float fade) {
    // The number is padded to two digits and follows the prefix directly: "energy2" with first 2
    // asks for "energy202.png". Only the first frame is looked up, and it stands for the whole
    // series.
    const std::string firstFrame = rowFormat("%s%02d.png", prefix, first);
    if (engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(firstFrame.c_str()) == nullptr) {
        return nullptr;
    }
    return makeFrameAnimation(prefix, first, last, loops, frameDelay, startDelay, fade);
}

// Returns the burst so that callers can still turn or scale it, or null when the series is not
// loaded, so the result must be tested before use.
engine::CCSprite* KVCombatShip::frameBurst(const char* prefix, int first, int last, int loops, float frameDelay,
                                           float startDelay, float fade, const CCPoint& at, int z) {
    engine::CCSprite* burst = frameSeries(prefix, first, last, loops, frameDelay, startDelay, fade);
    if (burst != nullptr) {
        burst->setPosition(at);
        overlay->addChild(burst, z, -1);
    }
    return burst;
}

// ---- The "Fire Guns" event

void KVCombatShip::animateGunShots(spine::spBone* gun1, spine::spBone* gun2, spine::SkeletonAnimation* skeleton) {
    // Past this test the shooters use the weapon and the skeleton without checking them again. The
    // second gun bone serves only the missiles.
    if (shot.weapon == nullptr || skeleton == nullptr) {
        return;
    }
    const int kind = shot.weapon->getWeaponType();
    playFireSound(kind);
    switch (kind) {
    case kLance:
        shootBeam(gun1, skeleton, false);
        break;
    case kPlasma:
        shootPlasma(gun1, skeleton);
        break;
    case kRailgun:
        shootBeam(gun1, skeleton, true);
        break;
    case kDriver:
        shootDriver(gun1, skeleton);
        break;
    case kMissiles:
        shootMissiles(gun2, skeleton);
        break;
    default:
        shootBullets(gun1, skeleton);
        break;
    }
}

// The lance and the railgun: a stretched beam with its trail; the lance
// with energy flashes, the railgun with two spirals and its impact.
void KVCombatShip::shootBeam(spine::spBone* gun, spine::SkeletonAnimation* skeleton, bool railgun) {
    const float f = speedFactor();
    const CCPoint start = boneScreenPoint(skeleton, gun);
    const CCPoint target = shotTarget(true, true);
    const float angle = shotAngle(start, target);
    // The railgun's delayed impact runs on this node, not on a shot sprite, so the callback could
    // not learn the target from its node. The point is kept here for codes 4 and 5.
    impactPoint =
        CCPoint(static_cast<float>(static_cast<int>(target.x)), static_cast<float>(static_cast<int>(target.y)));
    const float distance =
        std::sqrt((target.x - start.x) * (target.x - start.x) + (target.y - start.y) * (target.y - start.y));
    auto beamPiece = [&](const char* frame) {
        engine::extension::CCScale9Sprite* piece = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
        if (piece != nullptr) {
            piece->setAnchorPoint(CCPoint(1, 0.5f));
            piece->setPosition(start);
            piece->setRotation(angle);
            addChildWithZ(piece, kShotLayerZ);
        }
        return piece;
    };
    if (auto* beam = beamPiece(railgun ? "weapon_railgun_shot.png" : "weapon_lance_shot.png")) {
        const float width = std::max(1.0f, beam->getContentSize().width);
        // The stretch is a whole number of sprite widths: a distance of 500 and a width of 64 give
        // 7.8, cut to 7. The lower limit of 1 on the width prevents a division by zero.
        const float length = static_cast<float>(static_cast<int>(std::fabs(distance / width)));
        // Two tracks run together. For the lance, in units of f: wait to 0.05, stretch to 0.25,
        // hold to 0.30, shrink to 0.50, fade to 0.60, then removal; the move runs from 0.30 to
        // 0.50, in step with the shrink. The railgun holds 0.05 longer and its move starts 0.05
        // later, so they still match. If one hold changes, the wait of the other track must
        // follow.
        beam->runAction(engine::CCSpawn::createWithTwoActions(
            engine::CCSequence::create(shotWait(0.05f * f), engine::CCScaleTo::createXY(0.2f * f, length, 1),
                                       shotWait((railgun ? 0.1f : 0.05f) * f), engine::CCScaleTo::create(0.2f * f, 1),
                                       engine::CCFadeOut::create(0.1f * f), engine::CCRemoveSelf::create(true),
                                       nullptr),
            engine::CCSequence::createWithTwoActions(shotWait((railgun ? 0.35f : 0.3f) * f),
                                                     engine::CCMoveTo::create(0.2f * f, target))));
    }
    if (auto* trail = beamPiece(railgun ? "weapon_railgun_trail.png" : "weapon_lance_trail.png")) {
        const float width = std::max(1.0f, trail->getContentSize().width);
        const float length = static_cast<float>(static_cast<int>(std::fabs(distance / width)));
        // The trail does not travel: it stretches and draws back about its anchor, then fades
        // slowly and is gone at 0.95, after the beam.
        trail->runAction(engine::CCSequence::create(
            shotWait(0.05f * f), engine::CCScaleTo::createXY(0.2f * f, length, 1.2f),
            engine::CCScaleTo::createXY(0.2f * f, 1, 1.2f), engine::CCFadeOut::create(0.5f * f),
            engine::CCRemoveSelf::create(true), nullptr));
    }
    if (railgun) {
        railgunSpirals(start, target, angle);
        runAction(engine::CCSequence::createWithTwoActions(
            shotWait(0.45f * f), engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showShotImpact),
                                                              soundData(shotDirection() > 0 ? 4 : 5))));
        playHitSoundAfter(0.5f, 42);
    } else {
        lanceFlashes(start, target, angle);
        playHitSoundAfter(0.5f, 41);
    }
    shakeTarget(shot.target != nullptr ? 0.5f : f);
    blastMark(target, railgun ? 0.5f * f : f, 1);
}

void KVCombatShip::lanceFlashes(const CCPoint& start, const CCPoint& target, float angle) {
    const CCPoint middle((start.x + target.x) / 2, (start.y + target.y) / 2);
    // The start flashes first, then the target and the middle together, then the target once more.
    // The turned ones follow the beam's angle and are a quarter longer along it. A series that is
    // not loaded drops only its own entry.
    const struct {
        const char* prefix;
        CCPoint at;
        CCPoint anchor;
        float delay;
        bool turned;
    } flashes[] = {{"energy_lance2", start, CCPoint(1, 0.5f), 0.22f, true},
                   {"energy_lance2", target, CCPoint(1, 0.5f), 0.34f, true},
                   {"energy_lance2", middle, CCPoint(0.5f, 0.5f), 0.34f, true},
                   {"energy_lanceafter2", target, CCPoint(0, 0.5f), 0.52f, false}};
    for (const auto& flash : flashes) {
        if (engine::CCSprite* burst =
                frameBurst(flash.prefix, 1, 6, 1, 0.15f, flash.delay, 0.05f, flash.at, kShotLayerZ)) {
            burst->setAnchorPoint(flash.anchor);
            if (flash.turned) {
                burst->setRotation(angle);
                burst->setScaleX(1.25f);
            }
        }
    }
}

void KVCombatShip::railgunSpirals(const CCPoint& start, const CCPoint& target, float angle) {
    const float f = speedFactor();
    // Width grows from 1 to 1.4 while height keeps collapsing to 0 and opening again, which reads
    // as a spiral turning. Five steps of 0.1 last 0.5, longer than the flight tracks (0.40 and
    // 0.48), so the removal cuts the pulse off.
    const float pulses[5][2] = {{1, 0}, {1.1f, 1.2f}, {1.2f, 0}, {1.3f, 1.3f}, {1.4f, 0}};
    for (float wait : {0.1f, 0.18f}) {
        engine::CCSprite* spiral = engine::CCSprite::createWithSpriteFrameName("weapon_railgun_spiral.png");
        if (spiral == nullptr) {
            return;
        }
        spiral->setPosition(start);
        spiral->setRotation(angle);
        engine::CCFiniteTimeAction* pulse = nullptr;
        for (const auto& scale : pulses) {
            engine::CCFiniteTimeAction* step = engine::CCScaleTo::createXY(0.1f * f, scale[0], scale[1]);
            // Chains the steps pairwise into one nested sequence, ((a, b), c) and so on. It is
            // built anew for each spiral, because a running action belongs to a single node.
            pulse = pulse == nullptr ? step : engine::CCSequence::createWithTwoActions(pulse, step);
        }
        spiral->runAction(engine::CCSpawn::createWithTwoActions(
            pulse, engine::CCSequence::create(shotWait(wait * f), engine::CCMoveTo::create(0.2f * f, target),
                                              engine::CCFadeOut::create(0.1f * f), engine::CCRemoveSelf::create(true),
                                              nullptr)));
        overlay->addChild(spiral, kShotLayerZ, -1);
    }
}

// Two bolts, each with its own hit point and its own side's trail.
void KVCombatShip::shootPlasma(spine::spBone* gun, spine::SkeletonAnimation* skeleton) {
    const float f = speedFactor();
    const CCPoint start = boneScreenPoint(skeleton, gun);
    for (int k = 0; k < 2; ++k) {
        const CCPoint target = shotTarget(true, true);
        const float later = 0.3f * static_cast<float>(k);
        if (engine::CCSprite* bolt = engine::CCSprite::createWithSpriteFrameName("combat_stars2.png")) {
            bolt->setPosition(start);
            // The trail is attached when the bolt leaves, at 0.05, and as its child it travels and
            // disappears with it. Code 1 comes after the move and uses the bolt's position, which
            // by then is the target: at 0.65 for the first bolt and 0.95 for the second. The bolt
            // must therefore still exist when the impact is called.
            bolt->runAction(engine::CCSequence::create(
                shotWait(0.05f * f + later * f),
                engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showShotImpact),
                                             soundData(shotDirection() > 0 ? 2 : 3)),
                engine::CCMoveTo::create(0.6f * f, target),
                engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showShotImpact), soundData(1)),
                shotWait(f), engine::CCFadeOut::create(0.1f * f), engine::CCRemoveSelf::create(true), nullptr));
            addChildWithZ(bolt, kShotLayerZ);
        }
        playHitSoundAfter(0.5f + later, k == 0 ? 41 : 42);
        frameBurst("energy2", 2, 18, 1, 0.08f, 0.52f + later, 0.05f, target, kShotLayerZ);
        if (shot.target != nullptr) {
            shakeTarget(0.5f + later);
            blastMark(target, 0.5f * f, 1);
        } else {
            shakeTarget(0.5f * f);
        }
    }
}

void KVCombatShip::shootDriver(spine::spBone* gun, spine::SkeletonAnimation* skeleton) {
    const float f = speedFactor();
    const bool enemyFires = shotDirection() < 0;
    engine::CCSprite* muzzle = gun != nullptr ? frameSeries("driver2", 1, 7, 2, 0.12f, 0, 0.1f) : nullptr;
    if (muzzle != nullptr) {
        // The muzzle flash is a child of the skeleton, so it takes the bone's own coordinates; the
        // orb is a child of the screen and needs the point converted by boneScreenPoint.
        muzzle->setPosition(CCPoint(gun->worldX, gun->worldY));
        muzzle->setRotation(enemyFires ? 0 : 180);
        muzzle->setScale(1.5f);
        skeleton->addChild(muzzle, 1, -1);
    }
    const CCPoint start = boneScreenPoint(skeleton, gun);
    const CCPoint target = shotTarget(true, true);
    if (engine::CCSprite* orb = engine::CCSprite::createWithSpriteFrameName("combat_stars1.png")) {
        orb->setPosition(start);
        orb->runAction(engine::CCSequence::create(
            shotWait(0.05f * f),
            engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showShotImpact),
                                         soundData(enemyFires ? 7 : 6)),
            engine::CCMoveTo::create(0.6f * f, target),
            engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showShotImpact), soundData(8)),
            shotWait(f), engine::CCFadeOut::create(0.1f * f), engine::CCRemoveSelf::create(true), nullptr));
        addChildWithZ(orb, kShotLayerZ);
    }
    shakeTarget(0.5f);
    if (engine::CCSprite* hit = frameBurst("driver_hit2", 1, 8, 1, 0.12f, 0.52f, 0.05f, target, kShotLayerZ)) {
        hit->setScale(1.5f);
        hit->setRotation(enemyFires ? 90 : -90);
    }
    blastMark(target, 0.5f * f, 1);
    playHitSoundAfter(0.5f, 41);
}

// Five bullets, each landing a little beyond the one before.
void KVCombatShip::shootBullets(spine::spBone* gun, spine::SkeletonAnimation* skeleton) {
    const float f = speedFactor();
    const float d = shotDirection();
    const int ai = pending()->getAiType();
    engine::CCSprite* muzzle =
        gun != nullptr
            ? frameSeries(ai == 50 || ai == 51 ? "frame_xeno_mgfire00" : "frame_mgfire00", 1, 7, 2, 0.075f, 0, 0.1f)
            : nullptr;
    if (muzzle != nullptr) {
        muzzle->setPosition(CCPoint(gun->worldX, gun->worldY));
        muzzle->setRotation(180);
        muzzle->setScale(0.75f);
        skeleton->addChild(muzzle, 1, -1);
    }
    const CCPoint start = boneScreenPoint(skeleton, gun);
    // The common miss is switched off because the salvo has its own. That offset is added once,
    // ahead of the loop, so all five bullets pass the target together: with shipScale 1, d of 1
    // and a drop of 30, by 427.5 across and 270 up.
    CCPoint target = shotTarget(false, true);
    if (shot.result != kShotHit) {
        const int drop = randomFrom1(80);
        target.x += shipWidthScaled() * 0.45f * d;
        target.y += shipHeightScaled() * 0.6f + static_cast<float>(drop);
    }
    KVEGameCharacterModel* captain = shot.firing->getCaptain();
    const bool xeno = captain != nullptr && (captain->getFactionId() == 50 || captain->getFactionId() == 51);
    for (int i = 0; i < 5; ++i) {
        const int across = halfPlusRandomHalf(10);
        const int up = halfPlusRandomHalf(6);
        // target is carried from one bullet to the next, so the steps add up. With across 7 and up
        // 4 each time and d of 1, the fifth lands 35 to the right of and 20 above the first aim.
        target = CCPoint(target.x + static_cast<float>(across) * d, target.y + static_cast<float>(up) * d);
        engine::CCSprite* bullet =
            engine::CCSprite::createWithSpriteFrameName(xeno ? "bullet_xeno_autocannon.png" : "bullet_autocannon.png");
        if (bullet == nullptr) {
            break;
        }
        // Bullets leave 0.06 apart and fly for 0.45: with f at 1 the fifth starts at 0.24 and
        // lands at 0.69, the same delay that its burst and shake get.
        const float later = 0.06f * static_cast<float>(i);
        bullet->setPosition(start);
        bullet->setAnchorPoint(CCPoint(1, 0));
        bullet->setRotation(gun != nullptr ? -gun->rotation : 0);
        bullet->setFlipX(skeleton->getScaleX() >= 0);
        bullet->runAction(engine::CCSequence::create(shotWait(later * f), engine::CCMoveTo::create(0.45f * f, target),
                                                     engine::CCFadeOut::create(0.1f * f),
                                                     engine::CCRemoveSelf::create(true), nullptr));
        overlay->addChild(bullet, kShotLayerZ, -1);
        if (engine::CCSprite* burst =
                frameBurst("exploA_frame", 1, 6, 1, 0.1f, 0.45f + later, 0.1f, target, kShotLayerZ)) {
            burst->setScale(0.5f);
        }
        shakeTarget(0.45f + later);
        blastMark(target, 0.5f * f, 1);
    }
    playHitSoundAfter(0.5f, 72);
}

// Four missiles from around the second gun, with smoke, exhaust, their
// climb and dive, and an explosion each.
void KVCombatShip::shootMissiles(spine::spBone* gun, spine::SkeletonAnimation* skeleton) {
    const float f = speedFactor();
    const float d = shotDirection();
    const float s = layoutScale;
    const CCPoint launch = boneScreenPoint(skeleton, gun);
    const CCPoint offsets[4] = {{40 * s, 0}, {-40 * s, 0}, {0, 40 * s}, {0, -40 * s}};
    CCPoint caught[4];
    CCPoint interception;
    for (int j = 0; j < 4; ++j) {
        const float t = 0.1f * static_cast<float>(j);
        const CCPoint from(launch.x + offsets[j].x, launch.y + offsets[j].y);
        CCPoint target = randomHitPoint(shot.target);
        const int r10 = halfPlusRandomHalf(10);
        const int r6 = halfPlusRandomHalf(6);
        target.x += static_cast<float>(r10) * d;
        target.y += static_cast<float>(r6) * d;
        float flight = 0.65f;
        if (shot.result == kShotIntercepted) {
            target = CCPoint((target.x + from.x) / 2, (target.y + from.y) / 2);
            // A running midpoint, not a plain average, so later missiles weigh more: x values of
            // 100, 120, 140 and 160 take it through 100, 110, 125 and 142.5. The first missile
            // sets it outright, as otherwise the starting value would be mixed in.
            interception = j == 0 ? target : CCPoint((interception.x + target.x) / 2, (interception.y + target.y) / 2);
            flight = 0.25f;
        } else if (shot.result != kShotHit) {
            target.x += shipWidthScaled() * 0.45f * d;
            target.y += shipHeightScaled() * (randomCoin() ? 0.75f : 1.1f);
        }
        caught[j] = from;
        frameBurst("frame_missile_smoke00", 0, 12, 1, 0.075f, t * f, 0.1f, from, kSmokeZ);
        // Keeps the bound at 1 or more when a small layoutScale would cut it to 0.
        const int spread = std::max(1, static_cast<int>(60 * s));
        int r60a = randomBelow(spread);
        r60a = randomCoin() ? r60a : -r60a;
        int r60b = randomBelow(spread);
        r60b = randomCoin() ? r60b : -r60b;
        // This is about where the climb ends. launchMissile moves the missile up by r60a and by
        // r60b + 200, the same sum as here, and across by 50 + 90 + r20, against 140 + r10 here.
        // The draws are therefore made once and handed on, not repeated there.
        const CCPoint exhaustAt(from.x + d * static_cast<float>(r10 + 140),
                                from.y + static_cast<float>(200 + r60b + r60a));
        if (engine::CCSprite* exhaust =
                frameBurst("energy2", 2, 18, 1, 0.075f, (t + 0.4f) * f, 0.1f, exhaustAt, kShotLayerZ)) {
            exhaust->setSkewX(-10 * d);
            exhaust->setSkewY(-10 * d);
        }
        const int r20 = randomBelow(std::max(1, static_cast<int>(20 * s)));
        launchMissile(from, target, t, flight, d, r20, r60a, r60b);
        const bool big = randomCoin();
        // The two explosions have different frame ranges, 1 to 27 and 0 to 31, so prefix, range
        // and scale must all follow the same coin, drawn once beforehand.
        if (engine::CCSprite* blast =
                frameBurst(big ? "frame_bomb00" : "sprite_explobig_frame00", big ? 1 : 0, big ? 27 : 31, 1, 0.1f,
                           (t + flight + 0.4f) * f, 0.1f, target, kShotLayerZ)) {
            blast->setScale(big ? 1 : 0.5f);
        }
        shakeTarget((t + 0.75f) * f);
        blastMark(target, f, 0.6f);
    }
    playHitSoundAfter(0.5f, 72);
    if (shot.result == kShotIntercepted) {
        runInterception(interception, caught, 4, 0.45f);
    }
}

void KVCombatShip::launchMissile(const CCPoint& from, const CCPoint& target, float t, float flight, float d, int r20,
                                 int r60a, int r60b) {
    // t and flight arrive unscaled and are multiplied by f here. The removal falls at t + 0.7 +
    // flight: with a flight of 0.65 that is t + 1.35, after the small bob between t + 0.7 and t +
    // 1.1, while an intercepted missile with 0.25 goes at t + 0.95 and its bob is cut short.
    const float f = speedFactor();
    engine::CCSprite* missile = engine::CCSprite::createWithSpriteFrameName("bullet_missile.png");
    if (missile == nullptr) {
        return;
    }
    missile->setPosition(from);
    missile->setRotation(90);
    missile->setScale(0);
    // All five tracks run at once. With t at 0 and f at 1 the missile grows until 0.2, turns from
    // 0.1 to 0.6, is pushed sideways from 0.2 to 0.5 and climbs until 0.5; after a pause the
    // flight starts at 0.6. Both of those relative moves are over before CCMoveTo begins, which
    // takes its course from wherever the missile then is.
    missile->runAction(engine::CCSpawn::create(
        engine::CCScaleTo::create(0.2f * f, 1),
        engine::CCSequence::createWithTwoActions(shotWait((t + 0.1f) * f),
                                                 engine::CCRotateBy::create(0.5f * f, 90 * d)),
        engine::CCSequence::createWithTwoActions(
            shotWait((t + 0.2f) * f),
            engine::CCMoveBy::create(0.3f * f, CCPoint(d * static_cast<float>(r20 + 90), static_cast<float>(r60a)))),
        engine::CCSequence::create(shotWait(t * f),
                                   engine::CCMoveBy::create(0.5f * f, CCPoint(d * 50, static_cast<float>(r60b + 200))),
                                   shotWait(0.1f * f), engine::CCMoveTo::create(flight * f, target),
                                   engine::CCFadeOut::create(0.1f * f), engine::CCRemoveSelf::create(true), nullptr),
        engine::CCSequence::create(
            shotWait((t + 0.7f) * f), engine::CCEaseOut::create(engine::CCMoveBy::create(0.1f * f, CCPoint(0, -10)), 2),
            engine::CCEaseIn::create(engine::CCMoveBy::create(0.1f * f, CCPoint(0, 20)), 2),
            engine::CCEaseOut::create(engine::CCMoveBy::create(0.1f * f, CCPoint(0, -10)), 2),
            engine::CCEaseIn::create(engine::CCMoveBy::create(0.1f * f, CCPoint(0, 10)), 2), nullptr),
        nullptr));
    overlay->addChild(missile, kShotLayerZ, -1);
}

// ---- The "Fire Torp" event

void KVCombatShip::animateTorpedoShots(spine::spBone* torp1, spine::spBone* torp2, spine::SkeletonAnimation* skeleton) {
    if (shot.weapon == nullptr || skeleton == nullptr) {
        return;
    }
    const float f = speedFactor();
    playFireSound(kTorpedo);
    const CCPoint starts[2] = {boneScreenPoint(skeleton, torp1), boneScreenPoint(skeleton, torp2)};
    const int r1 = randomBelow(30);
    const int r2 = randomBelow(30);
    const float d = shotDirection();
    CCPoint target = shotTarget(false, false);
    // The blast marks use the point before the spread is added, so on a hit both lie on the aim
    // while the torpedoes end at points scattered around it.
    const CCPoint marked = target;
    float wait = 0;
    float flight = 0.5f;
    if (shot.result == kShotIntercepted) {
        // The midpoint is taken from the first start only; the second torpedo's end is derived
        // from it below. Waiting 0.25 and flying 0.25 adds up to the 0.5 of an undisturbed flight,
        // and with f at 1 the intercepting craft reaches the point at 0.21, shortly before the
        // first torpedo leaves.
        target = CCPoint((starts[0].x + target.x) / 2, (starts[0].y + target.y) / 2);
        wait = 0.25f;
        flight = 0.25f;
    } else if (shot.result != kShotHit) {
        const int across = randomBelow(50);
        const int up = randomBelow(20);
        target.x += d * (shipWidthScaled() * 0.25f + static_cast<float>(across));
        const float rise = shipHeightScaled() * 0.6f + static_cast<float>(up);
        target.y += shot.target != nullptr ? rise : -rise;
    } else if (shot.target != nullptr) {
        target.x += signedDraw(30);
        target.y += signedDraw(30);
    }
    const CCPoint second(target.x + d * static_cast<float>(r1), target.y + d * static_cast<float>(r2));
    const CCPoint ends[2] = {target, second};
    for (int k = 0; k < 2; ++k) {
        engine::CCSprite* torpedo = engine::CCSprite::createWithSpriteFrameName("bullet_torp.png");
        if (torpedo == nullptr) {
            break;
        }
        spine::spBone* bone = k == 0 ? torp1 : torp2;
        torpedo->setPosition(starts[k]);
        torpedo->setOpacity(156);
        torpedo->setRotation(bone != nullptr ? bone->rotation : 0);
        torpedo->setFlipX(skeleton->getScaleX() < 0);
        const float delay = k == 0 ? wait : (wait + 0.15f) * f;
        torpedo->runAction(engine::CCSequence::create(shotWait(delay), engine::CCMoveTo::create(flight * f, ends[k]),
                                                      engine::CCFadeOut::create(0.1f * f),
                                                      engine::CCRemoveSelf::create(true), nullptr));
        overlay->addChild(torpedo, kShotLayerZ, -1);
        frameBurst("frame_explo00", 0, 31, 1, 0.1f, wait + flight + 0.15f * static_cast<float>(k), 0.1f, ends[k],
                   kShotLayerZ);
        const float later = 0.3f * static_cast<float>(k);
        if (shot.target != nullptr) {
            shakeTarget((0.5f + later) * f);
            blastMark(marked, 0.5f * f, 1);
        } else {
            shakeTarget(0.5f * f);
        }
        playHitSoundAfter(0.5f + later, 41 + k);
    }
    if (shot.result == kShotIntercepted) {
        runInterception(target, ends, 2, 0);
    }
}

// ---- Interceptions

// The intercepting craft darts across the shots' point and its guns stop
// them; the missiles' run starts later than the torpedoes'.
void KVCombatShip::runInterception(const CCPoint& point, const CCPoint* shots, int count, float later) {
    // The craft's parent, its slot, is what moves; without an interceptor or a slot nothing is
    // drawn here and the shots still end where their callers sent them. shots is read only during
    // this call, so a local array will do, but it must hold count points.
    KVCombatCraftSprite* craft = shot.interceptor;
    engine::CCNode* slot = craft != nullptr ? craft->getParent() : nullptr;
    if (slot == nullptr) {
        return;
    }
    const float f = speedFactor();
    const float s = layoutScale;
    // A unit vector 52 degrees above the x axis, matching the -52 rotation of the bullets below,
    // so the two change together. With s of 1 and point (500, 400) the run goes from about (346,
    // 203) to (654, 597).
    const CCPoint u(0.6156615f, 0.7880107f);
    const CCPoint before(point.x - 250 * s * u.x, point.y - 250 * s * u.y);
    const CCPoint after(point.x + 250 * s * u.x, point.y + 250 * s * u.y);
    // Read before the run starts, as its last move returns here. A second run begun while the slot
    // is still on its way would take a passing point for home.
    const CCPoint home = slot->getPosition();
    const float start = later * f;
    if (slot->getParent() != nullptr) {
        slot->getParent()->reorderChild(slot, 20);
    }
    if (engine::CCSprite* flash = engine::CCSprite::createWithSpriteFrameName("ui_combat_flaunch3.png")) {
        flash->setPosition(before);
        flash->setOpacity(0);
        flash->runAction(engine::CCSequence::create(shotWait(start + 0.1f * f), engine::CCFadeIn::create(0.1f * f),
                                                    engine::CCFadeOut::create(0.1f * f),
                                                    engine::CCRemoveSelf::create(true), nullptr));
        overlay->addChild(flash, 0, -1);
    }
    slot->runAction(engine::CCSequence::create(shotWait(later), engine::CCMoveTo::create(0.01f * f, before),
                                               engine::CCEaseOut::create(engine::CCMoveTo::create(0.2f * f, point), 1),
                                               engine::CCMoveTo::create(0.2f * f, after), shotWait(0.1f * f),
                                               engine::CCMoveTo::create(0.01f * f, home), nullptr));
    const CCPoint gunAt(point.x - 200 * s * u.x, point.y - 200 * s * u.y);
    for (int i = 0; i < count; ++i) {
        engine::CCSprite* bullet = engine::CCSprite::createWithSpriteFrameName("bullet_autocannon.png");
        if (bullet == nullptr) {
            return;
        }
        bullet->setScale(0.75f);
        // The bullets wait at the gun's place from the start, so they stay hidden until their
        // turn; each follows the one before by 0.05.
        bullet->setVisible(false);
        bullet->setRotation(-52);
        bullet->setPosition(gunAt);
        bullet->runAction(engine::CCSequence::create(
            shotWait(start + 0.2f * f + 0.05f * static_cast<float>(i)), engine::CCShow::create(),
            engine::CCMoveTo::create(0.15f * f, shots[i]), engine::CCFadeOut::create(0.05f * f),
            engine::CCRemoveSelf::create(true), nullptr));
        overlay->addChild(bullet, 0, -1);
    }
}

// ---- Impacts

void KVCombatShip::showShotImpact(engine::CCNode* shotNode, void* code) {
    // The codes arrive packed by soundData. Attached effects become children of the shot and
    // follow it; the others are played at a fixed place. In the pairs 2 and 3, 4 and 5, 6 and 7
    // the even code belongs to shots to the right and the odd one to shots to the left. A code
    // that is not in the table draws nothing.
    const struct {
        int code;
        const char* file;
        float scale;
        bool attached;
        CCPoint anchor;
    } impacts[] = {
        {1, "peffs/peffect_kvx_exploblue.plist", 0.45f, false, CCPoint(0.5f, 0.5f)},
        {2, "peffs/peffect_kvx_plasmafire_right.plist", 0.35f, true, CCPoint(0.5f, 0.5f)},
        {3, "peffs/peffect_kvx_plasmafire.plist", 0.35f, true, CCPoint(0.5f, 0.5f)},
        {4, "peffs/peffect_kvx_explo_railgun.plist", 0.55f, false, CCPoint(0.5f, 0.5f)},
        {5, "peffs/peffect_kvx_explo_railgun_right.plist", 0.55f, false, CCPoint(0.5f, 0.5f)},
        {6, "peffs/peffect_kvx_gravshotright.plist", 0.35f, true, CCPoint(1, 0.5f)},
        {7, "peffs/peffect_kvx_gravshot.plist", 0.35f, true, CCPoint(0, 0.5f)},
        {8, "peffs/peffect_kvx_explopurple.plist", 0.45f, false, CCPoint(0.5f, 0.5f)},
    };
    const int which = static_cast<int>(reinterpret_cast<intptr_t>(code));
    for (const auto& impact : impacts) {
        if (impact.code != which) {
            continue;
        }
        if (impact.attached) {
            if (shotNode == nullptr) {
                return;
            }
            engine::CCParticleSystem* trail = obtainParticleEffect(impact.file, impact.scale);
            trail->setAnchorPoint(impact.anchor);
            trail->setPosition(CCPoint(0, 0));
            shotNode->addChild(trail, kImpactZ, -1);
        } else {
            const bool stored = which == 4 || which == 5;
            // Codes 4 and 5 use the point stored by shootBeam, since their callback's node is the
            // screen itself. The others take the shot's position at this moment, so they have to
            // be called after its move has ended.
            const CCPoint at = stored || shotNode == nullptr ? impactPoint : shotNode->getPosition();
            playParticleEffect(impact.scale, 0, impact.file, at, kImpactZ);
        }
        return;
    }
}
