// What the fighters' skeleton events draw in a crew fight: muzzle flashes
// at the weapon's fire point, the sound of a blade, blood splashes at the
// blood bone, and a grenade's flight and explosion; and the attack
// animation that fires those events.
#include <string>

#include "engine/CCActionEase.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionInterval.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"

using engine::CCPoint;

namespace {

// Shared by flashes, blood, grenades and explosions within effectsLayer. At equal order the later
// child is drawn on top, so an explosion covers its grenade.
constexpr int kEffectsZ = 16;

// One row ties a skeleton event to the flash it draws. The event text has to equal the name in the
// skeleton data exactly, or the shot shows nothing.
struct MuzzleFlash {
    const char* event;
    const char* prefix;
    int first;
    int last;
    float frameDelay;
    float scale;
    // Only a fallback: playAttackSound prefers the talent's sound, then the weapon's.
    int sound;
    bool rifle;  // fires from the rifle's point, else the pistol's
};

// onFigureEvent passes a row's position to showMuzzleFlash, which reads the same table, so rows
// may be added or moved freely.
const MuzzleFlash kMuzzleFlashes[] = {
    {"Pistol Fire", "sprite_pistol2", 0, 6, 0.06f, 1.2f, 45, false},
    {"Plasma Fire", "sprite_plasma2", 1, 6, 0.06f, 1.4f, 45, false},
    {"MG Fire", "sprite_mgfire2", 2, 14, 0.06f, 1.2f, 44, true},
    {"Sniper Fire", "sprite_sniperfire2", 1, 4, 0.1f, 1.2f, 43, true},
    {"Snubber Fire", "sprite_snubber2", 1, 6, 0.06f, 1.2f, 46, true},
};

// No first frame is kept, since throwGrenade starts every explosion at frame 1.
struct Explosion {
    int talentType;
    const char* prefix;
    int last;
    float frameDelay;
};

const Explosion kExplosions[] = {
    {95, "sprite_grenade_frag0", 7, 0.12f},
    {277, "sprite_grenade_eshock0", 7, 0.11f},
    {314, "sprite_grenade_bp0", 16, 0.08f},
    {348, "sprite_grenade_smoke0", 12, 0.09f},
};
// Stands outside the table as the default for a missing talent or an unlisted type, so its type 0
// is never compared.
const Explosion kPlasmaExplosion = {0, "sprite_grenade_plasma0", 14, 0.09f};

// Turns a bone's place in the skeleton into the fighter node's space. The stretch widens x only,
// and a negative x scale mirrors the bone: with the skeleton at x 50, worldX 40, scale -1 and
// stretch 1.25, the result is 50 - 50 = 0.
CCPoint bonePoint(spine::SkeletonAnimation* skeleton, const spine::spBone* bone, float stretchX) {
    return CCPoint(skeleton->getPosition().x + stretchX * bone->worldX * skeleton->getScaleX(),
                   skeleton->getPosition().y + bone->worldY * skeleton->getScaleY());
}

}  // namespace

// ---- Listening

void KVCombatCrew::listenToFigure(KVCombatCharacterSprite* fighter) {
    spine::SkeletonAnimation* skeleton = fighter->getFigure();
    if (skeleton == nullptr) {
        return;
    }
    // The listener holds plain pointers to this object and to the fighter, so it must not fire
    // once either is gone.
    skeleton->setEventListener([this, fighter](int, spine::spEvent* event) {
        if (event != nullptr && event->data != nullptr) {
            onFigureEvent(fighter, event->data->name);
        }
    });
}

// Muzzle flashes are looked up first, then the three other events; an unknown name is ignored.
void KVCombatCrew::onFigureEvent(KVCombatCharacterSprite* fighter, const std::string& name) {
    for (const MuzzleFlash& flash : kMuzzleFlashes) {
        if (name == flash.event) {
            // The distance from the table's start is the row number, so "Sniper Fire" gives 3.
            showMuzzleFlash(fighter, static_cast<int>(&flash - kMuzzleFlashes));
            return;
        }
    }
    if (name == "Blade Chop") {
        playAttackSound(39, 0.1f);
    } else if (name == "Grenade Bang") {
        throwGrenade(fighter);
    } else if (name == "Bleed") {
        showBloodSplash(fighter);
    }
}

// A fighter's figure point of a bone, in the screen's space; the sprite
// node carries the skeleton at its origin.
CCPoint KVCombatCrew::figureBonePoint(KVCombatCharacterSprite* fighter, const char* boneName, float stretchX,
                                      float* rotation) {
    spine::SkeletonAnimation* skeleton = fighter->getFigure();
    const spine::spBone* bone = skeleton != nullptr ? skeleton->findBone(boneName) : nullptr;
    // Written before the early return, so the caller gets a defined angle of 0 even when the bone
    // is missing.
    if (rotation != nullptr) {
        *rotation = bone != nullptr ? bone->rotation : 0;
    }
    if (bone == nullptr) {
        // Without a skeleton or bone the effect still appears, at the figure's own position.
        return fighter->getPosition();
    }
    const CCPoint local = bonePoint(skeleton, bone, stretchX);
    // The position marks the middle of the node's width while the skeleton counts from its left
    // edge, hence the half width: position 300, width 100 and local x 70 give 320. The height
    // needs no such shift.
    return CCPoint(fighter->getPosition().x - fighter->getContentSize().width / 2 + local.x,
                   fighter->getPosition().y + local.y);
}

// ---- Sounds

void KVCombatCrew::playAttackSound(int fallback, float delay) {
    if (fast()) {
        return;
    }
    // A sound number of 0 means none is set. With fallback 45, a talent at 0 and a weapon at 50,
    // the weapon's 50 is played.
    int sound = fallback;
    if (attackTalent != nullptr && attackTalent->getSfx() != 0) {
        sound = attackTalent->getSfx();
    } else if (attackWeapon != nullptr && attackWeapon->getSound() != 0) {
        sound = attackWeapon->getSound();
    }
    // The delayed callback takes no argument, so the number waits in this field until
    // playLastAttackSound reads it.
    lastAttackSound = sound;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(delay),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatCrew::playLastAttackSound))));
}

void KVCombatCrew::playLastAttackSound() {
    playEffect(lastAttackSound, false);
}

// ---- The handlers

void KVCombatCrew::showMuzzleFlash(KVCombatCharacterSprite* fighter, int kind) {
    // The kind is used as an index unchecked and must be a row of kMuzzleFlashes.
    const MuzzleFlash& flash = kMuzzleFlashes[kind];
    float rotation = 0;
    const CCPoint at = figureBonePoint(fighter, flash.rifle ? "Firepoint Rifle" : "Firepoint Pistol", 1, &rotation);
    engine::CCSprite* sprite = makeFrameAnimation(flash.prefix, flash.first, flash.last, 1, flash.frameDelay, 0, 0.05f);
    sprite->setPosition(at);
    sprite->setScale(flash.scale);
    // The direction follows currentFighter, not the fighter passed in; with no current fighter the
    // flash is drawn as the enemy's.
    const bool ours = currentFighter != nullptr && currentFighter->getSide() == kCrewSideOurs;
    // Pins the flash's rear edge to the fire point, so it spreads away from the weapon: to the
    // right for ours, to the left otherwise.
    sprite->setAnchorPoint(ours ? CCPoint(0, 0.5f) : CCPoint(1, 0.5f));
    sprite->setFlipX(ours);
    sprite->setRotation(rotation);
    effectsLayer->addChildWithZ(sprite, kEffectsZ);
    playAttackSound(flash.sound, 0.1f);
}

void KVCombatCrew::showBloodSplash(KVCombatCharacterSprite* fighter) {
    // Both tests are needed: a figure of these kinds on our side bleeds from the torso bone with
    // the ordinary frames.
    const bool xeno = fighter->getSide() == kCrewSideEnemy &&
                      (fighter->getMember()->getCharacterId() == 3 || fighter->getMember()->getCharacterId() == 6);
    float rotation = 0;
    const CCPoint at = figureBonePoint(fighter, xeno ? "xeno bleed bone" : "Torso_mesh_bone3", 1.25f, &rotation);
    const std::string prefix = xeno ? "sprite_xblood" : "sprite_blood";
    const int r = randomFrom1(3);
    // Last frame of each blood variant, indexed by r - 1, so it must keep one entry per possible
    // roll. A roll of 2 plays "sprite_blood5" up to frame 6.
    const int lasts[] = {13, 6, 7};
    const std::string frames = prefix + std::to_string(r + 3);
    engine::CCSprite* sprite = makeFrameAnimation(frames.c_str(), 1, lasts[r - 1], 1, 0.06f, 0, 0.05f);
    sprite->setPosition(at);
    // Mirrored by the side of currentFighter, not by the side of the figure that bleeds.
    sprite->setFlipX(currentFighter != nullptr && currentFighter->getSide() == kCrewSideEnemy);
    sprite->setRotation(rotation);
    effectsLayer->addChildWithZ(sprite, kEffectsZ);
    lastBloodPrefix = frames;
}

// Relies on attackPoint from playAttackAnimation, whose animation fires the event that leads here.
// Flight, spin and explosion are all started at once and kept in step only by their durations, so
// a change to one time means changing the others.
void KVCombatCrew::throwGrenade(KVCombatCharacterSprite* fighter) {
    float rotation = 0;
    const CCPoint start = figureBonePoint(fighter, "Weapon - Grenade", 1, &rotation);
    engine::CCSprite* grenade = engine::CCSprite::createWithSpriteFrameName("sprite_weapon_grenade.png");
    grenade->setPosition(start);
    grenade->setRotation(rotation);
    grenade->setScale(0.44f);
    const bool ours = currentFighter != nullptr && currentFighter->getSide() == kCrewSideOurs;
    // Lands 0.6 of a cell past the target's centre, seen from the thrower: for a target at x 500
    // and cells 100 wide, 560 for ours and 440 for the enemy.
    const CCPoint landing(attackPoint.x + (ours ? 0.6f : -0.6f) * cellSize.width, attackPoint.y);
    // Carries x only, while the sequence below carries y; being relative moves, they add up to an
    // arc.
    grenade->runAction(engine::CCEaseIn::create(engine::CCMoveBy::create(0.8f, CCPoint(landing.x - start.x, 0)), 1));
    // Rises 40, hangs briefly, then drops, ending 20 below the landing height (40 - 60). The steps
    // last 0.2 + 0.1 + 0.5 + 0.1 = 0.9 s, and the sprite then removes itself as the explosion's
    // 0.9 s delay runs out.
    grenade->runAction(engine::CCSequence::create(
        engine::CCEaseIn::create(engine::CCMoveBy::create(0.2f, CCPoint(0, 40)), 1), engine::CCDelayTime::create(0.1f),
        engine::CCEaseOut::create(engine::CCMoveBy::create(0.5f, CCPoint(0, landing.y - start.y - 60)), 1),
        engine::CCDelayTime::create(0.1f), engine::CCRemoveSelf::create(true), nullptr));
    grenade->runAction(engine::CCRotateBy::create(0.8f, 270));
    effectsLayer->addChildWithZ(grenade, kEffectsZ);
    KVETalentModel* talent = currentFighter != nullptr ? currentFighter->getSelectedTalent() : nullptr;
    const Explosion* blast = &kPlasmaExplosion;
    for (const Explosion& candidate : kExplosions) {
        if (talent != nullptr && talent->getTalentType() == candidate.talentType) {
            blast = &candidate;
        }
    }
    engine::CCSprite* explosion = makeFrameAnimation(blast->prefix, 1, blast->last, 1, blast->frameDelay, 0.9f, 0.05f);
    explosion->setPosition(CCPoint(landing.x, landing.y - 50));
    explosion->setAnchorPoint(CCPoint(0.5f, 0));
    // The explosion joins the layer while the grenade is still flying, so it starts transparent;
    // nothing here makes it visible again, which is left to the frame animation's own actions.
    explosion->setOpacity(0);
    explosion->setScale(2);
    effectsLayer->addChildWithZ(explosion, kEffectsZ);
    lastExplosionPrefix = blast->prefix;
    if (!fast()) {
        // Sounds at 0.8 s, when the sideways flight ends, just before the grenade disappears.
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(0.8f),
            engine::CCCallFunc::create(this, callfunc_selector(KVCombatCrew::playGrenadeSound))));
    }
}

void KVCombatCrew::playGrenadeSound() {
    // Fixed number: unlike playAttackSound, neither talent nor weapon can replace it.
    playEffect(42, false);
}

// The attacker's animation that fires the events above, remembered with
// its talent, weapon and the target's point.
void KVCombatCrew::playAttackAnimation(KVCombatCharacterSprite* attacker, KVETalentModel* talent,
                                       KVCombatCharacterSprite* target) {
    // These three fields are stored before the skeleton check and read later by the event
    // handlers, so talent and weapon must stay alive until the animation has fired its events.
    attackTalent = talent;
    attackWeapon = weaponFor(attacker, talent);
    // A talent without a target aims at the attacker's own place.
    attackPoint = target != nullptr ? target->getPosition() : attacker->getPosition();
    spine::SkeletonAnimation* skeleton = attacker->getFigure();
    if (skeleton == nullptr) {
        return;
    }
    KVEGameCharacterModel* member = attacker->getMember();
    skeleton->setAnimation(0, member->attackAnimationName(attackWeapon).c_str(), false);
    // Queued on the same track with delay 0, so the looping stand takes over when the attack has
    // played out; without it the figure would stay in the attack's last pose.
    skeleton->addAnimation(0, member->standAnimationName().c_str(), true, 0);
}
