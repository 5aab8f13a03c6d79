// KVEGameCharacterModel: what a crew member looks like and is called in
// its role line, and which skeletal animations crew combat plays for it.
// Kept apart from the rules of the member, which live in
// KVEGameCharacterModel.cpp.
#include <initializer_list>
#include <string>

#include "db/KWGDataDb.h"
#include "engine/CCFileUtils.h"
#include "engine/CCGeometry.h"
#include "engine/CCSprite.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "models/GameRandom.h"

namespace {

// Kinds with looks of their own; every other kind is a person.
const int kXenoKind = 3;
// Shares the xeno's attack names, but plays "Miss" where the xeno plays "Roar", both when buffed
// and when missed.
const int kVatGrownKind = 4;
const int kMachineKind = 5;
// The one women's outfit drawn with a layer over the chest.
const int kOverchestOutfit = 106;
const int kSlugXenoKind = 6;
// Has no fixed label in roleDescription, so it gets a person's job line, yet its animation names
// are its own rather than a person's.
const int kOwnAnimationsKind = 7;

// Clear filler for a layer with nothing to show. Because of it a portrait has all five child
// layers whatever the member wears, so buildPortrait can refresh one by swapping pictures, without
// adding or removing children.
const char* const kEmptyLayer = "characters/crew_outfit_overchest_empty.png";
const int kWholeOutfit = 9036;  // an outfit number used whole, hiding a man's face

bool isOneOf(int value, std::initializer_list<int> values) {
    for (int v : values) {
        if (v == value) return true;
    }
    return false;
}

// Resolves the name to a full path before testing it, so the test looks at the place the engine's
// own file lookup gives.
bool fileFound(const std::string& file) {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    return files->isFileExist(files->fullPathForFilename(file.c_str()));
}

std::string outfitPicture(int outfit) {
    return rowFormat("characters/crew_outfit_%d.png", outfit);
}

// Enemy crews wear outfit numbers the package may have no picture for; such
// a portrait would be a head without a body, so it wears the first outfit
// of the same cut instead (as the skeleton figures do).
int outfitWithPicture(int outfit) {
    // The whole outfit is returned unchecked, because faceHidden depends on that number as well.
    if (outfit == kWholeOutfit || fileFound(outfitPicture(outfit))) {
        return outfit;
    }
    // Numbers above 100 are the women's cut. With no picture for 140 the result is 101, and for 40
    // it is 1. If the first outfit has no picture either, the number stays as it was and
    // buildPortrait falls back to the clear filler.
    const int first = outfit > 100 ? 101 : 1;
    return fileFound(outfitPicture(first)) ? first : outfit;
}

// The eyewear a woman wears in its "_alt" cut, which fits her face.
bool altEyewear(int eyewear, int faceId) {
    if (eyewear >= 3 && eyewear <= 7) {
        return isOneOf(faceId, {101, 103, 104, 106, 107, 115, 117, 124, 125, 130, 131, 133, 137, 149, 150, 151});
    }
    if (eyewear == 1 || eyewear == 2) {
        return isOneOf(faceId, {106, 117, 120, 124, 125, 130, 131, 133, 137, 140, 149, 150, 151});
    }
    return false;
}

// A missing weapon counts as kind 0, so callers can switch on the result without a null check of
// their own.
int weaponKind(const KVEWeaponModel* weapon) {
    return weapon != nullptr ? weapon->getWeaponType() : 0;
}

// A weapon object with an id of 0 or less does not count as held, even when its type is off-hand.
bool isRealOffHand(const KVEWeaponModel* weapon) {
    return weapon != nullptr && weapon->getId() > 0 && weapon->getWeaponType() == KVWeaponOffHand;
}

// Generic 1H or 2H reaction of a person by the main weapon's kind.
std::string genericReaction(const char* action, const KVEWeaponModel* weapon1) {
    // The three long guns take the two-handed set. Any other kind, and no weapon at all, takes the
    // one-handed one: "Hit" with a sniper gives "Hit Generic 2H", unarmed "Hit Generic 1H".
    const bool twoHanded = isOneOf(weaponKind(weapon1), {KVWeaponRifle, KVWeaponSniper, KVWeaponSnubGun});
    return std::string(action) + (twoHanded ? " Generic 2H" : " Generic 1H");
}

}  // namespace

// ---- Portrait

bool KVEGameCharacterModel::isMale() const {
    // Faces up to 100 are men's and from 101 women's. This choice also picks the file names of the
    // face, hat and eyewear layers, so a new face must be numbered on the right side of the limit.
    return getFaceId() < 101;
}

// Works out file names and the hidden-face flag without creating sprites. The hat is settled
// before the eyewear, since some hats clear or limit what is worn on the eyes.
KVEPortraitLayers KVEGameCharacterModel::portraitLayers() const {
    const bool male = isMale();
    const int face = getFaceId();
    // The accessory id packs two numbers of two digits each above its last three digits. For
    // 5014000 the hat is 5014 % 100 = 14 and the eyewear is 5.
    const int hat = (getSkinAccessoryId() / 1000) % 100;
    int eyewear = (getSkinAccessoryId() / 1000000) % 100;
    // Only the last three digits name the outfit, so 2106 becomes 106. The whole outfit has to be
    // tested first, or 9036 would be cut down to 36.
    const int outfit = getCrewSkinId() == kWholeOutfit ? kWholeOutfit : getCrewSkinId() % 1000;

    KVEPortraitLayers layers;
    const std::string plainFace =
        male ? rowFormat("characters/crew_face%d.png", face) : rowFormat("characters/crew_fem_face_%d.png", face);
    const std::string hatFile = male ? rowFormat("characters/crew_face%d_hat.png", face)
                                     : rowFormat("characters/crew_fem_face_%d_hat.png", face);
    // Not every face has a picture cut to fit under a hat; the plain face stands in for those.
    const std::string faceUnderHat = fileFound(hatFile) ? hatFile : plainFace;
    if (hat == 0) {
        layers.face = plainFace;
    } else if (hat <= 15 && isOneOf(hat, {3, 8, 11, 15})) {
        // These hats hide the whole head.
        layers.face = kEmptyLayer;
        // With the head replaced by the filler, eyewear would float over nothing.
        eyewear = 0;
    } else if (hat == 7) {
        layers.face = plainFace;
        // This hat keeps the plain face and lets only eyewear 1 and 2 through.
        if (eyewear > 2) eyewear = 0;
    } else {
        layers.face = faceUnderHat;
        // Eyewear 5 with hat 14 is dropped here, while eyewear 2 stays; other hats in this branch
        // leave eyewear alone.
        if (hat == 14 && eyewear > 2) eyewear = 0;
    }

    const int shownOutfit = outfitWithPicture(outfit);
    layers.outfit = outfitPicture(shownOutfit);
    if (male && (shownOutfit == 9 || shownOutfit == 10)) {
        layers.overChest = rowFormat("characters/crew_outfit_overchest_%d.png", outfit);
    } else if (!male && shownOutfit == kOverchestOutfit) {
        layers.overChest = "characters/crew_outfit_overchest_106.png";
    } else {
        layers.overChest = kEmptyLayer;
    }

    layers.hat = kEmptyLayer;
    layers.hatBehind = kEmptyLayer;
    if (hat >= 1) {
        layers.hat = male ? rowFormat("characters/crew_acc_%d_hat.png", hat)
                          : rowFormat("characters/crew_fem_acc_%d_hat.png", hat);
        // Only these hats have a second picture, which buildPortrait puts at a lower z-order than
        // the face.
        if (hat < 15 && isOneOf(hat, {10, 12, 14})) {
            layers.hatBehind = male ? rowFormat("characters/crew_acc_%d_hat_under.png", hat)
                                    : rowFormat("characters/crew_fem_acc_%d_hat_under.png", hat);
        }
    }

    layers.eyewear = kEmptyLayer;
    if (eyewear >= 1) {
        const char* suffix = !male && altEyewear(eyewear, face) ? "_alt" : "";
        layers.eyewear = male ? rowFormat("characters/crew_male_acc_%d_eyewear%s.png", eyewear, suffix)
                              : rowFormat("characters/crew_fem_acc_%d_eyewear%s.png", eyewear, suffix);
    }
    // A woman in the whole outfit keeps her face visible. The face layer is still filled in,
    // because the flag only switches its visibility.
    layers.faceHidden = male && outfit == kWholeOutfit;
    return layers;
}

// Builds a new portrait when existing is null and returns it. Otherwise it refreshes existing in
// place and returns null, which then does not mean failure. A refresh changes pictures, rectangles
// and face visibility but not mirroring or offsets, so pass the mode the portrait was built with.
engine::CCSprite* KVEGameCharacterModel::buildPortrait(int mode, engine::CCSprite* existing) {
    const KVEPortraitLayers layers = portraitLayers();
    const bool mirrored = mode == 0 || mode == 2;
    const bool closeUp = mode == 2;
    auto layer = [mirrored, closeUp](const std::string& file, bool shifted) {
        engine::CCSprite* sprite = engine::CCSprite::create(file.c_str());
        // A picture the package lacks leaves its layer empty: the clear
        // filler, not a sprite without a picture, which draws white.
        if (sprite == nullptr) sprite = engine::CCSprite::create(kEmptyLayer);
        if (sprite == nullptr) sprite = engine::CCSprite::create();
        sprite->setAnchorPoint(engine::CCPoint(0, 0));
        sprite->setFlipX(mirrored);
        if (closeUp && shifted) sprite->setPosition(-60, 0);
        return sprite;
    };
    engine::CCSprite* outfit = layer(layers.outfit, false);
    // The close-up crops the outfit with this rectangle, and the other layers move 60 to the left
    // to go with it.
    if (closeUp) outfit->setTextureRect(engine::CCRect(10, 0, 330, 410));
    // Tags 100 to 104, in the order the portrait's children carry them.
    struct Child {
        engine::CCSprite* sprite;
        int zOrder;
    };
    // The order here fixes the tags: face 100, over-chest 101, eyewear 102, hat 103, hat behind
    // 104. A refresh finds children by these tags, so both branches depend on it.
    const Child children[] = {
        {layer(layers.face, true), 1}, {layer(layers.overChest, true), 1}, {layer(layers.eyewear, true), 1},
        {layer(layers.hat, true), 1},  {layer(layers.hatBehind, true), 0},
    };
    const int kFirstTag = 100;

    if (existing == nullptr) {
        for (int i = 0; i < 5; ++i) outfit->addChild(children[i].sprite, children[i].zOrder, kFirstTag + i);
        children[0].sprite->setVisible(!layers.faceHidden);
        return outfit;
    }
    for (int i = 0; i < 5; ++i) {
        auto* child = static_cast<engine::CCSprite*>(existing->getChildByTag(kFirstTag + i));
        if (child == nullptr) continue;
        child->setTexture(children[i].sprite->getTexture());
        // The rectangle goes along with the texture; otherwise a picture of another size would be
        // shown through the old one's rectangle.
        child->setTextureRect(children[i].sprite->getTextureRect());
        if (i == 0) child->setVisible(!layers.faceHidden);
    }
    existing->setTexture(outfit->getTexture());
    existing->setTextureRect(outfit->getTextureRect());
    return nullptr;
}

// ---- Role line

std::string KVEGameCharacterModel::roleDescription(KWGDataDb& dataDb) const {
    // The four kinds named here get a fixed label, without a job lookup or a level.
    switch (getCharacterId()) {
    case kVatGrownKind:
        return "Vat-grown abomination";
    case kMachineKind:
        return "Autonomous Machine";
    case kXenoKind:
        return "Skarn Xeno";
    case kSlugXenoKind:
        return "Murk Xeno";
    default:
        break;
    }
    const std::string job = dataDb.readJobConfigName(getJobType(), true);
    // A member without a level counts as level 0 and so reads as junior crew or plain officer.
    const int level = m_currentLevel != nullptr ? m_currentLevel->getLevel() : 0;
    std::string line;
    if (getCrewTypeId() == KVCrewTypeCaptain) {
        line = rowFormat("Captain: %s", job.c_str());
    } else if (getCrewTypeId() == KVCrewTypeOfficer) {
        // Level 10 is still "Officer" and 11 is "Sr. Officer"; for crew, 6 is "Jr. Crew" and 7 is
        // "Crew". A captain's title ignores level.
        line = rowFormat(level < 11 ? "Officer: %s" : "Sr. Officer: %s", job.c_str());
    } else {
        line = rowFormat(level < 7 ? "Jr. Crew: %s" : "Crew: %s", job.c_str());
    }
    // Job 0 means none. Further jobs are appended after the title, as in "Crew: A, B".
    for (int further : {getJob2Type(), getJob3Type()}) {
        if (further != 0) line += rowFormat(", %s", dataDb.readJobConfigName(further, true).c_str());
    }
    return line;
}

// ---- Animations

std::string KVEGameCharacterModel::standAnimationName() const {
    if (isOneOf(getCharacterId(), {kXenoKind, kVatGrownKind, kMachineKind, kSlugXenoKind, kOwnAnimationsKind})) {
        return "Stand";
    }
    switch (weaponKind(m_weapon1)) {
    case KVWeaponRifle:
        // Rifles have a stance per weapon picture, so the name is built from the weapon's own
        // path, while the other kinds share one stance each.
        return rowFormat("Stand %s", m_weapon1->getPngPath().c_str());
    case KVWeaponPistol:
        return "Stand weapon_pistol";
    case KVWeaponSniper:
        return "Stand weapon_sniper";
    case KVWeaponSnubGun:
        return "Stand weapon_snubber";
    default:
        return "Stand weapon_blade_sabre";
    }
}

// Several branches pick at random, so two calls for the same member and weapon can give different
// names. Keep the result if one attack needs it more than once.
std::string KVEGameCharacterModel::attackAnimationName(const KVEWeaponModel* weapon) const {
    switch (getCharacterId()) {
    case kXenoKind:
    case kVatGrownKind:
        return randomBelow(2) == 0 ? "Attack1" : "Attack2";
    case kMachineKind:
        return "Attack1";
    case kSlugXenoKind: {
        // Jobs 2005 to 2014 become 0 to 9. Job 2008 gives 3 and always the spike, 2006 gives 1 and
        // either attack, 2014 gives 9 and the kiss. A job outside that range gets an empty name.
        const int j = getJobType() - 2005;
        if (isOneOf(j, {3, 4, 6, 7, 8})) return "Attack Spike";
        if (isOneOf(j, {0, 1, 2, 5})) return randomCoin() ? "Attack Spike" : "Attack Kiss";
        return j == 9 ? "Attack Kiss" : "";
    }
    case kOwnAnimationsKind: {
        const int kind = weaponKind(weapon);
        if (kind == KVWeaponBlade || kind == KVWeaponOffHand)
            return randomBelow(2) == 0 ? "Attack Sword" : "Attack Sword2";
        return kind == KVWeaponPistol ? "Attack Pistol" : "";
    }
    default:
        break;
    }
    switch (weaponKind(weapon)) {
    case KVWeaponBlade:
        // A real off-hand weapon fixes the choice to "Attack Blade 3"; without one, a coin
        // decides.
        if (isRealOffHand(m_weapon2)) return "Attack Blade 3";
        return randomCoin() ? "Attack Blade 1" : "Attack Blade 3";
    case KVWeaponRifle:
        return rowFormat("Attack %s", m_weapon1 != nullptr ? m_weapon1->getPngPath().c_str() : "");
    case KVWeaponPistol:
        return isRealOffHand(m_weapon2) ? "Attack Pistol2" : "Attack Pistol";
    case KVWeaponSniper:
        return "Attack Sniper";
    case KVWeaponSnubGun:
        return "Attack Snubber";
    case KVWeaponOffHand:
        return "Attack Blade 3";
    case KVWeaponGrenade: {
        // The throw depends on the main weapon in hand, not on the grenade. Anything but a blade
        // or pistol, including no weapon, uses the "weapon_lmg" throw.
        const int held = weaponKind(m_weapon1);
        if (held == KVWeaponBlade) return "Attack Grenade weapon_sabre";
        return held == KVWeaponPistol ? "Attack Grenade weapon_pistol" : "Attack Grenade weapon_lmg";
    }
    default:
        return "Attack Pistol";
    }
}

std::string KVEGameCharacterModel::buffAnimationName() const {
    switch (getCharacterId()) {
    case kXenoKind:
    case kSlugXenoKind:
    case kMachineKind:
        return "Roar";
    case kVatGrownKind:
        return "Miss";
    case kOwnAnimationsKind:
        return "Buff";
    default:
        return genericReaction("Buff", m_weapon1);
    }
}

std::string KVEGameCharacterModel::hitAnimationName() const {
    switch (getCharacterId()) {
    case kSlugXenoKind:
        return "Hit Slug";
    case kXenoKind:
    case kVatGrownKind:
    case kMachineKind:
    case kOwnAnimationsKind:
        return "Hit";
    default:
        return genericReaction("Hit", m_weapon1);
    }
}

std::string KVEGameCharacterModel::missAnimationName() const {
    switch (getCharacterId()) {
    case kXenoKind:
    case kSlugXenoKind:
    case kMachineKind:
        return "Roar";
    case kVatGrownKind:
    case kOwnAnimationsKind:
        return "Miss";
    default:
        return genericReaction("Miss", m_weapon1);
    }
}

// One name serves every kind and weapon, unlike the other animations.
std::string KVEGameCharacterModel::deathAnimationName() const {
    return "Death Stance2";
}
