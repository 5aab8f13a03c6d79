// The two ships of a fight as skeletons: their set-up, the events their
// animations fire (the engines light at the end of the set-up, the shots
// leave at the firing events), the engine exhaust in its normal, damaged
// and dying looks, and the services the shot, craft and damage animations
// share: the particle pool, the hit points on a ship and the sound callback.
#include <string>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCParticleSystemQuad.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"

using engine::CCPoint;

namespace {

// Builds an animated skeleton for a ship and drives its effects from events in the animation.
// createShipSpine attaches a listener and then starts the setup animation; the listener lights the
// exhaust or starts the gun and torpedo shots. Exhaust and one-off effects both draw on
// obtainParticleEffect, which hands out a system that has no parent, so a system must be added to
// a node before the same file is requested again. Exhaust hangs under the skeleton by tag, which
// lets a damaged look replace the normal one.
constexpr int kExhaustTag = 9000;
// Must stay kExhaustTag plus one: addExhaust computes the second engine's tag as tag + 1, while
// removeExhaust looks for this constant.
constexpr int kSecondExhaustTag = 9001;
constexpr int kSkeletonEngineComponent = 3;
constexpr int kEnemySide = 1;
const char* const kBlueExhaust = "peffs/peff_engine_blue.plist";
const char* const kRedExhaust = "peffs/peff_engine_red.plist";
constexpr int kRangeDisplayTag = 20000;
const char* const kRangeSkeleton = "sprites/combat_rangefinder.json";
const char* const kRangeAtlas = "sprites/combat_rangefinder.txt";
const char* const kDyingExhaust = "peffs/peffect_kvx_engine_barf.plist";

// One compartment of type 3 with nonzero damage is enough; a ship without a compartment list
// counts as undamaged.
bool engineDamaged(KVMapShipSprite* ship) {
    engine::CCArray* decks = ship->getCompartments();
    for (unsigned int i = 0; decks != nullptr && i < decks->count(); ++i) {
        auto* deck = static_cast<KVEShipDeckCompartmentModel*>(decks->objectAtIndex(i));
        if (deck->getComponentType() == kSkeletonEngineComponent && deck->getComponentDamage() != 0) {
            return true;
        }
    }
    return false;
}

bool atOrigin(float x, float y) {
    return x == 0 && y == 0;
}

}  // namespace

KVSpineManager* KVCombatShip::spineManager() {
    if (spines == nullptr) {
        spines = KVSpineManager::create();
        spines->retain();
    }
    return spines;
}

spine::SkeletonAnimation* KVCombatShip::createShipSpine(KVMapShipSprite* ship) {
    // Called for its side effect: the next line uses spines directly, which stays null until the
    // manager has been created.
    spineManager();
    spine::SkeletonAnimation* skeleton = spines->loadSkeleton(ship->skeletonFileName(), ship->atlasFileName());
    // Without a ship type there is no skin or setup animation to choose, so the skeleton goes back
    // as loaded, with no scale, listener or animation set here.
    if (skeleton == nullptr || ship->getShipType() == nullptr) {
        return skeleton;
    }
    if (ship->getShip()->getShipPlayerId() == kEnemySide) {
        skeleton->setScale(shipScale);
    } else {
        // The negative X scale mirrors our ship so the two face each other: at shipScale 0.5 the
        // enemy gets (0.5, 0.5) and ours (-0.5, 0.5).
        skeleton->setScaleY(shipScale);
        skeleton->setScaleX(-shipScale);
    }
    skeleton->setAnchorPoint(CCPoint(0, 0));
    skeleton->setSkin(ship->getShipType()->getSkinName().c_str());
    // Read once and copied into the listener, so the exhaust lit after the set-up shows the engine
    // state of this moment.
    const bool damaged = engineDamaged(ship);
    // Attached before setAnimation below, so that no event of the setup animation goes by unheard.
    // It captures plain pointers, so this screen and the skeleton must both be alive whenever an
    // event fires.
    skeleton->setEventListener([this, skeleton, damaged](int, spine::spEvent* event) {
        if (event == nullptr || event->data == nullptr) {
            return;
        }
        const std::string& name = event->data->name;
        if (name == "Setup Complete") {
            addEngineEffects(skeleton, damaged);
        } else if (name == "Fire Guns") {
            animateGunShots(skeleton->findBone("Gun1"), skeleton->findBone("Gun2"), skeleton);
        } else if (name == "Fire Torp") {
            animateTorpedoShots(skeleton->findBone("Torp1"), skeleton->findBone("Torp2"), skeleton);
        }
    });
    skeleton->setAnimation(0, rowFormat("Setup %s", ship->getShipType()->getSkinGroup().c_str()).c_str(), false);
    return skeleton;
}

// The rangefinder over the middle of the board, between the two ships; it
// opens at the farthest range and each turn start plays the animation of
// the range.
void KVCombatShip::addRangeDisplay() {
    spine::SkeletonAnimation* range = spineManager()->loadSkeleton(kRangeSkeleton, kRangeAtlas);
    if (range == nullptr) {
        return;
    }
    const bool compact = isCompactLayout(-1);
    const engine::CCSize& size = getContentSize();
    range->setSkin("Range");
    range->setAnimation(0, "R5", false);
    // The offset grows with shipScale: with boardRise 0 and shipScale 0.5 the display sits at 213,
    // or at 193 in the compact layout.
    range->setPosition(CCPoint(size.width / 2, boardRise + (compact ? 386.0f : 426.0f) * shipScale));
    range->setScale((compact ? 0.55f : 0.6f) * shipScale);
    addChild(range, 0, kRangeDisplayTag);
}

spine::SkeletonAnimation* KVCombatShip::shipSkeletonOf(KVMapShipSprite* ship) {
    return ship == ourShip ? ourSkeleton : ship == enemyShip ? enemySkeleton : nullptr;
}

// ---- Engines

// The exhaust sits where the bone is drawn; on a hull with one engine the
// second bone stays at the origin and gets none.
void KVCombatShip::addExhaust(spine::SkeletonAnimation* skeleton, const char* file, float scale, float rotation,
                              int tag) {
    for (const char* boneName : {"Engine", "Engine 2"}) {
        spine::spBone* bone = skeleton->findBone(boneName);
        // The origin test reads the bone's local position and applies to the second bone only.
        // Going through std::string compares the text; two char pointers would compare addresses.
        if (bone == nullptr || (boneName != std::string("Engine") && atOrigin(bone->x, bone->y))) {
            continue;
        }
        engine::CCParticleSystem* exhaust = obtainParticleEffect(file, scale);
        exhaust->setRotation(rotation);
        exhaust->setAnchorPoint(CCPoint(0, 1));
        exhaust->setScale(bone->worldScaleX);
        exhaust->setPosition(CCPoint(bone->worldX, bone->worldY));
        // With tag 9000 the engines get 9000 and 9001; a negative tag gives both -1, which
        // removeExhaust never looks for.
        skeleton->addChild(exhaust, -1, tag < 0 ? -1 : (boneName == std::string("Engine") ? tag : tag + 1));
    }
}

void KVCombatShip::addEngineEffects(spine::SkeletonAnimation* skeleton, bool damaged) {
    addExhaust(skeleton, damaged ? kRedExhaust : kBlueExhaust, 1, 90, kExhaustTag);
}

void KVCombatShip::showEngineDamaged(engine::CCNode*, void* side) {
    // The callback's data pointer carries the side number itself, not an address, so it must not
    // be dereferenced.
    spine::SkeletonAnimation* skeleton = reinterpret_cast<intptr_t>(side) == kEnemySide ? enemySkeleton : ourSkeleton;
    if (skeleton == nullptr) {
        return;
    }
    // The old exhaust goes first, because the new one takes the same tags and a lookup by tag
    // could then find the wrong child.
    removeExhaust(skeleton);
    addExhaust(skeleton, kRedExhaust, 1, 90, kExhaustTag);
}

void KVCombatShip::removeExhaust(spine::SkeletonAnimation* skeleton) {
    if (skeleton == nullptr) {
        return;
    }
    skeleton->removeChildByTag(kExhaustTag, true);
    skeleton->removeChildByTag(kSecondExhaustTag, true);
}

void KVCombatShip::showEngineDead(engine::CCNode*, void* side) {
    const bool enemy = reinterpret_cast<intptr_t>(side) == kEnemySide;
    spine::SkeletonAnimation* skeleton = enemy ? enemySkeleton : ourSkeleton;
    if (skeleton != nullptr) {
        // Adds to whatever exhaust is already burning and passes tag -1, so a later removeExhaust
        // leaves these systems in place.
        addExhaust(skeleton, kDyingExhaust, 2, enemy ? -90 : 90, -1);
    }
}

// ---- Shared services

engine::CCParticleSystem* KVCombatShip::obtainParticleEffect(const char* file, float scale) {
    // The dictionary maps each effect file to an array of its systems. The retain keeps it past
    // the current frame, since create returns an autoreleased object.
    if (particlePool == nullptr) {
        particlePool = engine::CCDictionary::create();
        particlePool->retain();
    }
    auto* pool = dynamic_cast<engine::CCArray*>(particlePool->objectForKey(file));
    engine::CCParticleSystem* system = nullptr;
    if (pool == nullptr) {
        pool = engine::CCArray::create();
        particlePool->setObject(pool, file);
    }
    for (unsigned int i = 0; i < pool->count() && system == nullptr; ++i) {
        auto* pooled = static_cast<engine::CCParticleSystem*>(pool->objectAtIndex(i));
        // No parent means the system has finished and removed itself, or was removed with its
        // exhaust. The array still holds a reference, so it can run again.
        if (pooled->getParent() == nullptr) {
            system = pooled;
            system->resetEmitter();
            // Removal with cleanup unschedules a node's update, so a reused system would stand
            // still without this.
            system->scheduleUpdate();
        }
    }
    if (system == nullptr) {
        system = engine::CCParticleSystemQuad::create(file);
        pool->addObject(system);
    }
    // Auto-removal is what returns a finished system to the pool. Position, rotation and anchor
    // are not reset here and carry over from the last use, so callers set what they need.
    system->setAutoRemoveOnFinish(true);
    system->setPositionType(engine::kCCPositionTypeRelative);
    system->setScale(scale);
    return system;
}

void KVCombatShip::playParticleEffect(float scale, float rotation, const char* file, const CCPoint& position,
                                      int zOrder) {
    engine::CCParticleSystem* system = obtainParticleEffect(file, scale);
    system->setPosition(position);
    system->setRotation(rotation);
    addChildWithZ(system, zOrder);
}

CCPoint KVCombatShip::boneScreenPoint(spine::SkeletonAnimation* skeleton, spine::spBone* bone) {
    // A missing bone falls back to the skeleton's own position, a missing skeleton to (0, 0).
    if (skeleton == nullptr || bone == nullptr) {
        return skeleton != nullptr ? skeleton->getPosition() : CCPoint(0, 0);
    }
    const CCPoint at = skeleton->getPosition();
    // Bone coordinates do not include the node's scale, so it is applied here. For a mirrored ship
    // at x 100 with scale -0.5, a bone at worldX 40 lands at 80.
    return CCPoint(at.x + bone->worldX * skeleton->getScaleX(), at.y + bone->worldY * skeleton->getScaleY());
}

CCPoint KVCombatShip::randomHitPoint(KVMapShipSprite* ship) {
    // Drawn before the skeleton check, so the shared generator advances equally whether or not the
    // ship has a skeleton.
    const int which = randomFrom1(4);
    spine::SkeletonAnimation* skeleton = shipSkeletonOf(ship);
    if (skeleton == nullptr) {
        return shipPoint(ship);
    }
    return boneScreenPoint(skeleton, skeleton->findBone(rowFormat("Hit%d", which).c_str()));
}
