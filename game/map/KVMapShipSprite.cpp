/*
 * Holds everything the game knows about one ship on a map: its rows, crew, compartments, effect
 * totals and combat counters, plus its movement costs. Callers load the models through the
 * setters, which own most of them, and the derived figures are worked out from those. For ship
 * combat, computeCombatPools turns crew skills, engine, weapons and effects into strong and
 * standard dice counts kept in fields, and the score methods turn those fields into expected
 * successes. The pools must therefore be computed first, with the same range flag, and again
 * whenever their sources change. Many calculations use the loaded models without a null test, so
 * loading comes before asking.
 */
#include "game/map/KVMapShipSprite.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/RetainedSlot.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCNode.h"
#include "engine/CCPointArray.h"
#include "engine/CCTMXLayer.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVEWeightedRoller.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/ShipCombatOdds.h"
#include "rules/activity/KVERegionMap.h"
#include "models/KVGameTypes.h"

using engine::CCArray;
using engine::CCDictElement;
using engine::CCDictionary;
using engine::CCPoint;

namespace {

// A file name from the game data with "%d" standing for a number. The text
// is never handed to printf: data decides names, not formats.
std::string shipFileWithNumber(const std::string& pattern, int number) {
    // Only the first "%d" is replaced: "a_%d.png" with 7 becomes "a_7.png". A name without it is
    // returned as it is.
    const std::string::size_type at = pattern.find("%d");
    if (at == std::string::npos) {
        return pattern;
    }
    return pattern.substr(0, at) + std::to_string(number) + pattern.substr(at + 2);
}

// Expected successes of a pool (a strong die 4 in 10, a standard 2 in 10)
// raised by a percentage, truncated.
int shipPoolScore(int strong, int standard, int bonusPercent) {
    // With 7 strong and 4 standard dice the expectation is 2.8 + 0.8 = 3.6; a bonus of 25 percent
    // makes 4.5, returned as 4.
    const double expected = 0.4 * strong + 0.2 * standard;
    return static_cast<int>(expected * (1.0 + bonusPercent / 100.0));
}

// Range classes run from 0 to 5, and the per-class weapon counts are sized by this.
constexpr int kShipRangeClasses = 6;

}  // namespace

// The new sprite is handed to the autorelease pool, so a caller that wants to keep it must retain
// it. Null means init failed and nothing is left to free.
KVMapShipSprite* KVMapShipSprite::create() {
    auto* sprite = new KVMapShipSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Releases the members whose setters go through replaceRetained. combatNode, combatPeer and
// combatPointer are stored as bare pointers and must not be released here; a new retained member
// needs a line of its own.
KVMapShipSprite::~KVMapShipSprite() {
    engine::releaseRetained(ship);
    engine::releaseRetained(shipType);
    engine::releaseRetained(shipJobSkills);
    engine::releaseRetained(officerSkills);
    engine::releaseRetained(componentSummary);
    engine::releaseRetained(captain);
    engine::releaseRetained(engine);
    engine::releaseRetained(effectTotals);
    engine::releaseRetained(combatObject);
    engine::releaseRetained(crew);
    engine::releaseRetained(weapons);
    engine::releaseRetained(shipEffects);
    engine::releaseRetained(compartments);
    engine::releaseRetained(smallCraft);
}

bool KVMapShipSprite::init() {
    if (!KVECharacterSprite::init()) {
        return false;
    }
    // addShipEffect appends to this list without testing it, so it has to exist from the start.
    setShipEffects(CCArray::createWithCapacity(3));
    return true;
}

// ---- Walking

float KVMapShipSprite::distanceEstimate(const CCPoint& from, const CCPoint& to) {
    // Each axis is cut to whole units before the root is taken: an offset of (3.9, 4.2) counts as
    // (3, 4) and gives 5.
    const double dx = std::trunc(to.x - from.x);
    const double dy = std::trunc(to.y - from.y);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Action points for a move: the distance rounded up, plus a surcharge for a diagonal step and for
// the terrain entered. Only the target tile's terrain counts, not the one being left.
int KVMapShipSprite::stepCost(const CCPoint& from, const CCPoint& to) {
    const int dx = static_cast<int>(to.x - from.x);
    const int dy = static_cast<int>(to.y - from.y);
    int cost = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
    // A single diagonal step already rounds up from 1.41 to 2, and this makes it 3 against 1 for a
    // straight step. Onto a tile with gid 258 it costs 6.
    if (dx * dx == 1 && dy * dy == 1) {
        cost += 1;
    }
    engine::CCTMXLayer* terrain = getMap() != nullptr ? getMap()->getTerrainLayer() : nullptr;
    // Without a map or terrain layer the gid is 0, which adds nothing.
    const unsigned int gid = terrain != nullptr ? terrain->tileGIDAt(to) : 0;
    if (gid == 258) {
        cost += 3;
    } else if (gid == 259) {
        cost += 2;
    }
    return cost;
}

int KVMapShipSprite::actionPointsLeft() {
    return actionPoints;
}
int KVMapShipSprite::pathWalkEnabled() {
    return -1;
}
bool KVMapShipSprite::hasActionPoints(int points) {
    return actionPoints >= points;
}

// All or nothing: when the points do not cover the cost, the balance stays as it was and the
// caller gets false.
bool KVMapShipSprite::spendActionPoints(int points) {
    if (actionPoints < points) {
        return false;
    }
    actionPoints -= points;
    return true;
}

void KVMapShipSprite::refreshStats() {
    applyShipLimits();
}

// Starts a new allowance from the engine's points plus the reactor bonus; a part not loaded counts
// as 0. Points left over are overwritten, not carried on.
void KVMapShipSprite::resetActionPoints() {
    actionPoints = (engine != nullptr ? engine->getActionPoints() : 0) +
                   (effectTotals != nullptr ? effectTotals->getReactorBonus() : 0);
    acted = false;
}

// Without a map no tile can be entered. The map's test takes a position, so the tile is converted
// first.
bool KVMapShipSprite::mayStepOnto(const CCPoint& tile, int spriteId) {
    KVERegionMap* map = getMap();
    return map != nullptr && map->canSpriteEnter(map->tileToPosition(tile), spriteId);
}

// The animation and the arrival report are guarded separately, so a sprite without a node still
// tells its map which tile it has reached.
void KVMapShipSprite::stand() {
    if (getNode() != nullptr) {
        getNode()->setAnimation(0, "Stand", true);
    }
    if (getMap() != nullptr) {
        getMap()->spriteArrived(CCPoint(static_cast<float>(getTileX()), static_cast<float>(getTileY())), getSpriteId());
    }
}

std::string KVMapShipSprite::className() {
    return "KVMapShipSprite";
}
// Passes on pathWalkEnabled's constant -1, which is nonzero and so counts as true in a plain
// condition.
int KVMapShipSprite::canWalk() {
    return pathWalkEnabled();
}
bool KVMapShipSprite::tryEnterTile(const CCPoint& tile, int spriteId) {
    return mayStepOnto(tile, spriteId);
}

// ---- Fields

KVEGameShipModel* KVMapShipSprite::getShip() {
    return ship;
}
// The sprite shares ownership of what it is given, and the destructor gives it up. The other
// setters built on replaceRetained follow the same rule.
void KVMapShipSprite::setShip(KVEGameShipModel* value) {
    engine::replaceRetained(ship, value);
}
KVEShipTypeModel* KVMapShipSprite::getShipType() {
    return shipType;
}
// Setting the type leaves the ship's hull and fuel limits as they were until applyShipLimits runs.
void KVMapShipSprite::setShipType(KVEShipTypeModel* value) {
    engine::replaceRetained(shipType, value);
}
KVEJobModel* KVMapShipSprite::getShipJobSkills() {
    return shipJobSkills;
}
void KVMapShipSprite::setShipJobSkills(KVEJobModel* value) {
    engine::replaceRetained(shipJobSkills, value);
}
KVEJobModel* KVMapShipSprite::getOfficerSkills() {
    return officerSkills;
}
void KVMapShipSprite::setOfficerSkills(KVEJobModel* value) {
    engine::replaceRetained(officerSkills, value);
}
KVEShipComponentModel* KVMapShipSprite::getComponentSummary() {
    return componentSummary;
}
void KVMapShipSprite::setComponentSummary(KVEShipComponentModel* value) {
    engine::replaceRetained(componentSummary, value);
}
KVEGameCharacterModel* KVMapShipSprite::getCaptain() {
    return captain;
}
void KVMapShipSprite::setCaptain(KVEGameCharacterModel* value) {
    engine::replaceRetained(captain, value);
}
KVEShipEngineModel* KVMapShipSprite::getEngine() {
    return engine;
}
void KVMapShipSprite::setEngine(KVEShipEngineModel* value) {
    engine::replaceRetained(engine, value);
}
KVEShipEffectModel* KVMapShipSprite::getEffectTotals() {
    return effectTotals;
}
// Replaces the running sum only; the list in shipEffects is untouched. resetShipEffects renews
// both together.
void KVMapShipSprite::setEffectTotals(KVEShipEffectModel* value) {
    engine::replaceRetained(effectTotals, value);
}
engine::CCObject* KVMapShipSprite::getCombatObject() {
    return combatObject;
}
void KVMapShipSprite::setCombatObject(engine::CCObject* value) {
    engine::replaceRetained(combatObject, value);
}
engine::CCDictionary* KVMapShipSprite::getCrew() {
    return crew;
}
void KVMapShipSprite::setCrew(engine::CCDictionary* value) {
    engine::replaceRetained(crew, value);
}
engine::CCArray* KVMapShipSprite::getWeapons() {
    return weapons;
}
void KVMapShipSprite::setWeapons(engine::CCArray* value) {
    engine::replaceRetained(weapons, value);
}
engine::CCArray* KVMapShipSprite::getShipEffects() {
    return shipEffects;
}
void KVMapShipSprite::setShipEffects(engine::CCArray* value) {
    engine::replaceRetained(shipEffects, value);
}
engine::CCArray* KVMapShipSprite::getCompartments() {
    return compartments;
}
void KVMapShipSprite::setCompartments(engine::CCArray* value) {
    engine::replaceRetained(compartments, value);
}
engine::CCNode* KVMapShipSprite::getCombatNode() {
    return combatNode;
}
// Not retained: whoever sets the node must keep it alive while it is in use here, or set null
// before it goes.
void KVMapShipSprite::setCombatNode(engine::CCNode* value) {
    combatNode = value;
}
engine::CCObject* KVMapShipSprite::getCombatPeer() {
    return combatPeer;
}
// A bare pointer like combatNode. If two sprites were set as each other's peer, retaining here
// would keep both alive for good.
void KVMapShipSprite::setCombatPeer(engine::CCObject* value) {
    combatPeer = value;
}
bool KVMapShipSprite::isCombatFlag() {
    return combatFlag;
}
void KVMapShipSprite::setCombatFlag(bool value) {
    combatFlag = value;
}
int KVMapShipSprite::getCargoTotal() {
    return cargoTotal;
}
// Leaves cargoChangedAt alone, whereas addCargoUnits updates the total and the time together.
void KVMapShipSprite::setCargoTotal(int value) {
    cargoTotal = value;
}
bool KVMapShipSprite::isForSale() {
    return forSale;
}
void KVMapShipSprite::setForSale(bool value) {
    forSale = value;
}
int KVMapShipSprite::getAverageSpirit() {
    return averageSpirit;
}
void KVMapShipSprite::setAverageSpirit(int value) {
    averageSpirit = value;
}
int KVMapShipSprite::getCrewWithUnspentPoints() {
    return crewWithUnspentPoints;
}
void KVMapShipSprite::setCrewWithUnspentPoints(int value) {
    crewWithUnspentPoints = value;
}
int KVMapShipSprite::getUnpaidCrew() {
    return unpaidCrew;
}
void KVMapShipSprite::setUnpaidCrew(int value) {
    unpaidCrew = value;
}
int KVMapShipSprite::getCrewWounded() {
    return crewWounded;
}
void KVMapShipSprite::setCrewWounded(int value) {
    crewWounded = value;
}
int KVMapShipSprite::getCrewLowSpirit() {
    return crewLowSpirit;
}
void KVMapShipSprite::setCrewLowSpirit(int value) {
    crewLowSpirit = value;
}
int KVMapShipSprite::getCrewUneasy() {
    return crewUneasy;
}
void KVMapShipSprite::setCrewUneasy(int value) {
    crewUneasy = value;
}
int KVMapShipSprite::getDamagedCompartments() {
    return damagedCompartments;
}
void KVMapShipSprite::setDamagedCompartments(int value) {
    damagedCompartments = value;
}
int KVMapShipSprite::getCompartmentsToRepair() {
    return compartmentsToRepair;
}
void KVMapShipSprite::setCompartmentsToRepair(int value) {
    compartmentsToRepair = value;
}
int KVMapShipSprite::getCombatValueA() {
    return combatValueA;
}
void KVMapShipSprite::setCombatValueA(int value) {
    combatValueA = value;
}
int KVMapShipSprite::getCombatValueB() {
    return combatValueB;
}
void KVMapShipSprite::setCombatValueB(int value) {
    combatValueB = value;
}
bool KVMapShipSprite::isCombatFlagB() {
    return combatFlagB;
}
void KVMapShipSprite::setCombatFlagB(bool value) {
    combatFlagB = value;
}
int KVMapShipSprite::getActionPoints() {
    return actionPoints;
}
// Sets the balance outright with no bounds, while spendActionPoints refuses to overdraw it.
void KVMapShipSprite::setActionPoints(int value) {
    actionPoints = value;
}
bool KVMapShipSprite::hasActed() {
    return acted;
}
void KVMapShipSprite::setHasActed(bool value) {
    acted = value;
}
int KVMapShipSprite::getDamageTaken() {
    return damageTaken;
}
void KVMapShipSprite::setDamageTaken(int value) {
    damageTaken = value;
}
int KVMapShipSprite::getCombatValueC() {
    return combatValueC;
}
void KVMapShipSprite::setCombatValueC(int value) {
    combatValueC = value;
}
int KVMapShipSprite::getCriticalHitsTaken() {
    return criticalHitsTaken;
}
void KVMapShipSprite::setCriticalHitsTaken(int value) {
    criticalHitsTaken = value;
}
int KVMapShipSprite::getCombatValueD() {
    return combatValueD;
}
void KVMapShipSprite::setCombatValueD(int value) {
    combatValueD = value;
}
int KVMapShipSprite::getCombatValueE() {
    return combatValueE;
}
void KVMapShipSprite::setCombatValueE(int value) {
    combatValueE = value;
}
engine::CCObject* KVMapShipSprite::getCombatPointer() {
    return combatPointer;
}
// Also held without a retain, so the object's lifetime is the setter's concern.
void KVMapShipSprite::setCombatPointer(engine::CCObject* value) {
    combatPointer = value;
}
int KVMapShipSprite::getCombatValueF() {
    return combatValueF;
}
void KVMapShipSprite::setCombatValueF(int value) {
    combatValueF = value;
}
int KVMapShipSprite::getCombatValueG() {
    return combatValueG;
}
void KVMapShipSprite::setCombatValueG(int value) {
    combatValueG = value;
}
int KVMapShipSprite::getCombatValueH() {
    return combatValueH;
}
void KVMapShipSprite::setCombatValueH(int value) {
    combatValueH = value;
}
int KVMapShipSprite::getWorkingSpecialCompartments() {
    return workingSpecialCompartments;
}
void KVMapShipSprite::setWorkingSpecialCompartments(int value) {
    workingSpecialCompartments = value;
}
int KVMapShipSprite::getCombatValueI() {
    return combatValueI;
}
void KVMapShipSprite::setCombatValueI(int value) {
    combatValueI = value;
}
engine::CCArray* KVMapShipSprite::getSmallCraft() {
    return smallCraft;
}
// Retained, unlike the combat pointers, and released by the destructor.
void KVMapShipSprite::setSmallCraft(engine::CCArray* value) {
    engine::replaceRetained(smallCraft, value);
}
double KVMapShipSprite::getCargoChangedAt() {
    return cargoChangedAt;
}
// The unit is whole minutes, as addCargoUnits stores it, not seconds.
void KVMapShipSprite::setCargoChangedAt(double value) {
    cargoChangedAt = value;
}
int KVMapShipSprite::getDefenseStrong() {
    return defenseStrong;
}
void KVMapShipSprite::setDefenseStrong(int value) {
    defenseStrong = value;
}
int KVMapShipSprite::getDefenseStandard() {
    return defenseStandard;
}
void KVMapShipSprite::setDefenseStandard(int value) {
    defenseStandard = value;
}
int KVMapShipSprite::getAccuracyStrong() {
    return accuracyStrong;
}
void KVMapShipSprite::setAccuracyStrong(int value) {
    accuracyStrong = value;
}
int KVMapShipSprite::getAccuracyStrongWithWeapons() {
    return accuracyStrongWithWeapons;
}
// The figure accuracyScore rolls with; accuracyStrong is the same pool before the weapons' average
// accuracy is added. computeCombatPools overwrites both.
void KVMapShipSprite::setAccuracyStrongWithWeapons(int value) {
    accuracyStrongWithWeapons = value;
}
int KVMapShipSprite::getAccuracyStandard() {
    return accuracyStandard;
}
void KVMapShipSprite::setAccuracyStandard(int value) {
    accuracyStandard = value;
}
int KVMapShipSprite::getRangeChangeStrong() {
    return rangeChangeStrong;
}
void KVMapShipSprite::setRangeChangeStrong(int value) {
    rangeChangeStrong = value;
}
int KVMapShipSprite::getRangeChangeStandard() {
    return rangeChangeStandard;
}
void KVMapShipSprite::setRangeChangeStandard(int value) {
    rangeChangeStandard = value;
}
int KVMapShipSprite::getEscapeStrong() {
    return escapeStrong;
}
void KVMapShipSprite::setEscapeStrong(int value) {
    escapeStrong = value;
}
int KVMapShipSprite::getEscapeStandard() {
    return escapeStandard;
}
void KVMapShipSprite::setEscapeStandard(int value) {
    escapeStandard = value;
}
int KVMapShipSprite::getBoardingStrong() {
    return boardingStrong;
}
void KVMapShipSprite::setBoardingStrong(int value) {
    boardingStrong = value;
}
int KVMapShipSprite::getBoardingStandard() {
    return boardingStandard;
}
void KVMapShipSprite::setBoardingStandard(int value) {
    boardingStandard = value;
}
int KVMapShipSprite::getPreferredRange() {
    return preferredRange;
}
// A value set here lasts until the next computeCombatPools, which chooses the range again from the
// weapons.
void KVMapShipSprite::setPreferredRange(int value) {
    preferredRange = value;
}

int KVMapShipSprite::getPassengerCount() {
    return passengerCount;
}
int KVMapShipSprite::getPrisonerCount() {
    return prisonerCount;
}
void KVMapShipSprite::setPassengerCount(int count) {
    passengerCount = count;
}
void KVMapShipSprite::setPrisonerCount(int count) {
    prisonerCount = count;
}

// Without a ship the id is -1, and the file names built from it then carry -1, as in
// "ship_-1.png".
int KVMapShipSprite::shipTypeId() {
    return ship != nullptr ? ship->getShipTypeId() : -1;
}

// The skeleton name always takes the number 1, while the atlas name takes the ship type's id. Both
// are empty until a ship type is set.
std::string KVMapShipSprite::skeletonFileName() {
    return shipType != nullptr ? shipFileWithNumber(shipType->getSkeletonDataFile(), 1) : "";
}

std::string KVMapShipSprite::atlasFileName() {
    return shipType != nullptr ? shipFileWithNumber(shipType->getAtlasFile(), shipTypeId()) : "";
}

std::string KVMapShipSprite::shipImageName() {
    return "ship_" + std::to_string(shipTypeId()) + ".png";
}

// ---- Ship state

void KVMapShipSprite::applyShipLimits() {
    if (ship == nullptr || shipType == nullptr) {
        return;
    }
    // The maxima are written first because the two clamps below read them back. Current values are
    // only ever lowered: hull 80 under a new maximum of 60 becomes 60, while hull 40 stays 40.
    ship->setHullMax(shipType->getHullPoints());
    ship->setFuelMax(fuelCapacity());
    ship->setHull(std::min(ship->getHull(), ship->getHullMax()));
    ship->setFuel(std::min(ship->getFuel(), ship->getFuelMax()));
}

void KVMapShipSprite::refreshHook() {}

// Has to run before the first addShipEffect, which adds into these totals. Fresh totals and an
// emptied list keep the sum equal to the effects listed.
void KVMapShipSprite::resetShipEffects() {
    setEffectTotals(KVEShipEffectModel::create());
    if (shipEffects != nullptr) {
        shipEffects->removeAllObjects();
    }
}

void KVMapShipSprite::addShipEffect(KVEShipEffectModel* effect) {
    if (effect == nullptr) {
        return;
    }
    // The effect is both listed and added into the totals, so the combat formulas can read one
    // summed model instead of walking the list.
    shipEffects->addObject(effect);
    sumShipEffectModifiers(effectTotals, effect);
}

void KVMapShipSprite::addCargoUnits(int n) {
    cargoTotal += n;
    // Seconds since the epoch divided by 60 and rounded down: 125 seconds would be stored as 2. A
    // negative n takes cargo off and updates the time as well.
    cargoChangedAt = std::floor(static_cast<double>(std::time(nullptr)) / 60.0);
}

// Two limits apply and the tighter one wins: room for 120 in the components with life support for
// 100 gives 100. Both models must be loaded.
int KVMapShipSprite::crewCapacity() {
    return std::min(componentSummary->getHoldsCrew(), shipType->getMaxLifeSupport());
}

int KVMapShipSprite::officerCapacity() {
    return std::min(componentSummary->getHoldsOfficer(), shipType->getMaxOfficer());
}

int KVMapShipSprite::totalArmor() {
    return shipType->getBaseArmor() + componentSummary->getArmorBonus();
}

int KVMapShipSprite::totalDeflection() {
    return shipType->getBaseDeflection() + componentSummary->getDeflectionBonus();
}

// The component summary may be missing here, unlike in the capacity methods above, because
// applyShipLimits calls this after checking only the ship and its type.
int KVMapShipSprite::fuelCapacity() {
    return shipType->getBaseFuel() + (componentSummary != nullptr ? componentSummary->getFuelBonus() : 0);
}

// The summed bonus counts only up to the ship type's cap: a bonus of 30 with a cap of 25 gives 25.
int KVMapShipSprite::craftDefense() {
    return std::min(effectTotals->getCraftDefenseBonus(), shipType->getMaxCraftDefense());
}

KVEShipDeckCompartmentModel* KVMapShipSprite::findType9Compartment() {
    const unsigned int count = compartments != nullptr ? compartments->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // An empty slot ends the search, so compartments behind it are not looked at.
        if (compartment == nullptr) {
            break;
        }
        if (compartment->getComponentType() == 9) {
            return compartment;
        }
    }
    return nullptr;
}

KVEShipDeckCompartmentModel* KVMapShipSprite::pickRandomCompartment() {
    return compartments != nullptr ? static_cast<KVEShipDeckCompartmentModel*>(compartments->randomObject()) : nullptr;
}

// A sprite with no ship row answers false, so true means a ship is loaded and its player id is -1.
bool KVMapShipSprite::hasNoShipPlayer() {
    return ship != nullptr && ship->getShipPlayerId() == -1;
}
void KVMapShipSprite::addDamageTaken(int n) {
    damageTaken += n;
}
void KVMapShipSprite::addCriticalHitTaken(int n) {
    criticalHitsTaken += n;
}

// ---- Crew queries

KVEGameCharacterModel* KVMapShipSprite::findCrewMember(int characterId) {
    // The crew dictionary is keyed by game character id, the key pickRandomWorkingCrew relies on
    // when it looks up its roll.
    return crew != nullptr ? static_cast<KVEGameCharacterModel*>(crew->objectForIntKey(characterId)) : nullptr;
}

KVEGameCharacterModel* KVMapShipSprite::findCrewByStoryCharacter(int storyCharacterId) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getStoryCharacterId() == storyCharacterId) {
            return member;
        }
    }
    return nullptr;
}

// The random picks answer null for an empty crew rather than reading a
// member that is not there.
KVEGameCharacterModel* KVMapShipSprite::pickRandomCrew(bool preferCrew) {
    if (crew == nullptr) {
        return nullptr;
    }
    auto* pick = static_cast<KVEGameCharacterModel*>(crew->randomObject());
    // With no preference the first draw stands. A null pick must also leave here, since the loop
    // below reads its crew type.
    if (!preferCrew || pick == nullptr) {
        return pick;
    }
    // The redraws are limited to the crew's size, 8 for a crew of 8; a crew with nobody of the
    // wanted type would otherwise loop forever.
    const unsigned int draws = crew->count();
    for (unsigned int i = 0; i < draws && pick->getCrewTypeId() != KVCrewTypeCrew; ++i) {
        pick = static_cast<KVEGameCharacterModel*>(crew->randomObject());
    }
    if (pick->getCrewTypeId() == KVCrewTypeCrew) {
        return pick;
    }
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() != KVCrewTypeCrew) {
            return member;
        }
    }
    return pick;
}

// Draws among officers, leaving out character 7, and falls back to the whole crew when none
// qualifies.
KVEGameCharacterModel* KVMapShipSprite::pickRandomWorkingCrew() {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    int added = 0;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() == KVCrewTypeOfficer && member->getCharacterId() != 7) {
            // The weights are all 10, so no candidate is favoured. The game character id is the
            // entry, which lets the roll be looked up in the crew directly.
            roller->setWeight(member->getGameCharacterId(), 10);
            ++added;
        }
    }
    // The roller is asked only when it holds an entry; otherwise pickRandomCrew decides, and that
    // may return null.
    if (added > 0) {
        return findCrewMember(roller->roll());
    }
    return pickRandomCrew(false);
}

// ---- Ship-combat dice pools

int KVMapShipSprite::engineValue(bool longRange) {
    return longRange ? engine->getShipSpeed() : engine->getShipAgile();
}

// Fills every dice pool for one range band. The skill sets, component summary, engine and effect
// totals must all be loaded, and the results stay valid only for the flag given here.
void KVMapShipSprite::computeCombatPools(bool longRange) {
    KVEJobModel* crewJobs = shipJobSkills;
    KVEJobModel* officers = officerSkills;
    KVEShipComponentModel* needs = componentSummary;
    // Crew skill counts only up to what the ship's components can use, and officers add theirs on
    // top: crew 12, components 8 and officers 3 make 11. Tactics and command below have no such
    // cap.
    const int pilot = std::min(crewJobs->getSkPilot(), needs->getSkPilot()) + officers->getSkPilot();
    const int nav = std::min(crewJobs->getSkNavigation(), needs->getSkNavigation()) + officers->getSkNavigation();
    const int elec = std::min(crewJobs->getSkElectronics(), needs->getSkElectronics()) + officers->getSkElectronics();
    const int gun = std::min(crewJobs->getSkGunnery(), needs->getSkGunnery()) + officers->getSkGunnery();
    const int tac = crewJobs->getSkTactics() + officers->getSkTactics();
    const int cmd = crewJobs->getSkCommand() + officers->getSkCommand();

    const int w = engineValue(longRange);
    // Long range pairs engine speed with navigation, short range agility with piloting. This sum
    // is the core of the accuracy, range change and boarding pools.
    const int base = w + (longRange ? nav : pilot);

    int perClass[kShipRangeClasses] = {0, 0, 0, 0, 0, 0};
    int best = 0;
    int accuracySum = 0;
    int counted = 0;
    // The value that remains when no weapon qualifies.
    preferredRange = 5;
    const unsigned int count = compartments != nullptr ? compartments->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        KVEShipWeaponModel* weapon = compartment->getWeapon();
        // Compartments without a weapon id, without a loaded weapon or of component type 10 add
        // nothing to range or accuracy.
        if (compartment->getShipWeaponId() <= 0 || compartment->getComponentType() == 10 || weapon == nullptr) {
            continue;
        }
        // Clamped because it indexes perClass: a range of 7 counts as class 5 and a negative one
        // as 0.
        const int rangeClass = std::max(0, std::min(weapon->getRange(), kShipRangeClasses - 1));
        // The preferred range moves only when a class exceeds the highest count so far, so on a
        // tie the class that got there first stays. With ranges 3, 1, 1 it goes from 3 to 1 at the
        // third weapon. Accuracy is averaged over the weapons that raised the count, here the
        // first and third.
        if (++perClass[rangeClass] > best) {
            best = perClass[rangeClass];
            preferredRange = rangeClass;
            accuracySum += weapon->getAccuracy();
            ++counted;
        }
    }
    const int weaponAccuracy = counted > 0 ? accuracySum / counted : 0;
    // The first weapon that qualifies lifts the best count from 0 to 1, so this is true exactly
    // when there is at least one.
    armed = counted > 0;

    accuracyStrong = base;
    accuracyStrongWithWeapons = base + weaponAccuracy;
    // Tactics helps only when the crew alone meets the components' gunnery need; with gunnery 4
    // against a need of 6 it is left out, officers or not.
    accuracyStandard = gun + (crewJobs->getSkGunnery() < needs->getSkGunnery() ? 0 : tac);
    // The better of piloting and electronics goes to the strong dice and the weaker to the
    // standard ones: 9 and 5 add 9 here and 5 below.
    defenseStrong = w + std::max(pilot, elec);
    defenseStandard = cmd + std::min(pilot, elec);
    rangeChangeStrong = base + effectTotals->getMoveBonus();
    rangeChangeStandard = tac + elec;
    // Escape uses navigation at both ranges, while the engine value still follows the flag.
    escapeStrong = nav + w + effectTotals->getEscapeBonus() + effectTotals->getMoveBonus();
    escapeStandard = cmd + elec;
    boardingStrong = base + effectTotals->getBoardingBonus() + effectTotals->getMoveBonus();
    boardingStandard = cmd + tac;
}

int KVMapShipSprite::accuracyScore(bool longRange, int theirs) {
    // Without a gun of its own the ship cannot hit anything, however well
    // its pilot flies; the dice would tell the captain otherwise.
    if (!armed) {
        // The flag comes from computeCombatPools, so before that has run the result says nothing
        // about the ship's guns.
        return 0;
    }
    // theirs is the opponent's engine value, set against this ship's own for the same range.
    return shipPoolScore(accuracyStrongWithWeapons, accuracyStandard,
                         effectTotals->getRangedAttackBonus() + ratioBonusPercent(engineValue(longRange), theirs));
}

// The engine values go in with the opponent's first, the reverse of the other scores. The last
// argument is 5 at long range and 3 at short.
int KVMapShipSprite::defenseScore(bool longRange, int theirs) {
    return shipPoolScore(defenseStrong, defenseStandard,
                         effectTotals->getDefensiveBonus() +
                             inverseRatioBonusPercent(theirs, engineValue(longRange), longRange ? 5 : 3));
}

// Boarding and move effects are already in the strong pool as dice, so they are not added again as
// a percentage.
int KVMapShipSprite::boardingScore(bool longRange, int theirs) {
    return shipPoolScore(boardingStrong, boardingStandard,
                         effectTotals->getDefensiveBonus() +
                             ratioBonusPercentByRange(engineValue(longRange), theirs, longRange ? 5 : 3));
}

int KVMapShipSprite::rangeChangeScore(bool longRange, int theirs) {
    return shipPoolScore(rangeChangeStrong, rangeChangeStandard,
                         effectTotals->getDefensiveBonus() +
                             ratioBonusPercentByRange(engineValue(longRange), theirs, longRange ? 5 : 3));
}

// Escape and move effects were counted as dice in the pool, which leaves the engine comparison as
// the only percentage here.
int KVMapShipSprite::escapeScore(bool longRange, int theirs) {
    return shipPoolScore(escapeStrong, escapeStandard,
                         ratioBonusPercentByRange(engineValue(longRange), theirs, longRange ? 5 : 3));
}
