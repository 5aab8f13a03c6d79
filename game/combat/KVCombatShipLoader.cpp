/*
 * Builds a ship's sprite out of the save rows and the data rows they point to, then readies both
 * sides of a fight. An enemy goes through loadEnemy, which hangs her weapons and adds her
 * officers' skills on the way; our ship arrives already loaded and gets only her weapons here. The
 * compartments are the shared state: attachWeapons puts weapon objects on them and gatherWeapons
 * later lists those same objects, so the two must run in that order. The crew dictionary must
 * likewise be set before character types, officer skills or the captain are worked out.
 */
#include "game/combat/KVCombatShipLoader.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipWeaponModel.h"

namespace {

// The intact compartments: damaged 60 or more, a component does not count.
constexpr int kIntactDamageLimit = 60;
// Members of this type get the extra captain data in loadCaptain.
constexpr int kCaptainCrewType = 1;
// The one type that addOfficerSkills leaves out; every other type, the captain's included, counts
// as an officer.
constexpr int kPlainCrewType = 3;
// Small-craft bays carry their craft's weapons, not the ship's.
constexpr int kCraftBayComponent = 10;

// Every member's own character type, which sets its health and morale
// limits: without it a member's most health and morale read 0.
void giveCharacterTypes(KVMapShipSprite* ship, KWGDataDb* dataDb) {
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        member->setCharacterType(dataDb->readCharacterType(member->getCharacterId()));
    }
}

}  // namespace

KVMapShipSprite* KVCombatShipLoader::loadFight(KWGGameDb* gameDb, KWGDataDb* dataDb, KVEGameCombatPendingModel* row,
                                               KVMapShipSprite* ours) {
    // Comes back with her weapons already attached, so only ours still need it below.
    KVMapShipSprite* enemy = loadEnemy(gameDb, dataDb, row->getCombatShipId());
    attachWeapons(ours, dataDb);
    // Turn 0 marks the first showing. On a later turn the stored health and spirit stand, so
    // loading a fight under way does not heal the enemy.
    if (row->getCombatTurn() == 0) {
        healCrew(enemy, gameDb, dataDb);
        // The crew's morale as the heal left it: the fight's first panel and
        // its first end check read the average, not the spirit stored before.
        enemy->setAverageSpirit(gameDb->averageCrewSpirit(enemy->getShip()->getId()));
    }
    // Gathering waits until both ships have their weapons attached, since a compartment without
    // one adds nothing to the list.
    gatherWeapons(ours);
    gatherWeapons(enemy);
    return enemy;
}

// On a first showing of the fight every enemy crew member starts whole.
void KVCombatShipLoader::healCrew(KVMapShipSprite* ship, KWGGameDb* gameDb, KWGDataDb* dataDb) {
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        member->loadDataModels(*dataDb);
        member->setHealth(member->getMaxHealth());
        member->setSpirit(member->getMaxSpirit());
        // The save must hold the healed values before loadFight asks it for the crew's average
        // spirit, which is read from there and not from these objects.
        gameDb->updateCharacterHealthSpirit(member);
    }
}

// The order grid and the enemy's plan list the same weapon objects the
// compartments hold, so an order placed on one is seen by the other.
void KVCombatShipLoader::gatherWeapons(KVMapShipSprite* ship) {
    // A new list on each call, so gathering again replaces the old entries and does not double
    // them. A ship with no compartments gets an empty list, not null.
    engine::CCArray* weapons = engine::CCArray::create();
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (KVEShipWeaponModel* weapon = compartment->getWeapon()) {
            // The damage is copied at this moment: a compartment at 40 gives its weapon 40, and a
            // later change to the compartment needs another gather to reach the weapon.
            weapon->setComponentDamage(compartment->getComponentDamage());
            weapons->addObject(weapon);
        }
    }
    ship->setWeapons(weapons);
}

// The steps feed each other: the ship row gives the type id, the component summary gives the
// engine id, and the compartments must be set before attachWeapons walks them.
KVMapShipSprite* KVCombatShipLoader::loadEnemy(KWGGameDb* gameDb, KWGDataDb* dataDb, int shipId) {
    KVMapShipSprite* ship = KVMapShipSprite::create();
    ship->setShip(gameDb->readGameShip(shipId));
    ship->setShipType(dataDb->readShipType(ship->getShip()->getShipTypeId()));
    ship->setComponentSummary(gameDb->readShipComponentSummary(shipId, kIntactDamageLimit));
    ship->setOfficerSkills(KVEJobModel::create());
    ship->setShipJobSkills(gameDb->readShipJobSkillBonus(shipId));
    ship->setEngine(dataDb->readShipEngine(ship->getComponentSummary()->getShipEngineId()));
    ship->setCompartments(gameDb->readShipDeckCompartments(shipId));
    ship->setSpriteId(shipId);
    ship->refreshHook();
    ship->applyShipLimits();
    ship->resetShipEffects();
    ship->resetActionPoints();
    ship->setCargoTotal(gameDb->sumShipCargo(shipId));
    // The average as stored in the save; loadFight replaces it when it heals the crew.
    ship->setAverageSpirit(gameDb->averageCrewSpirit(shipId));
    ship->setCrew(gameDb->readGameCharactersByShipDict(shipId));
    giveCharacterTypes(ship, dataDb);
    ship->setSmallCraft(gameDb->readGameSmallCrafts(shipId));
    attachWeapons(ship, dataDb);
    // Comes after the crew and the job skill bonus are set, because it reads the first and adds to
    // the second.
    loadCaptain(ship, gameDb, dataDb);
    return ship;
}

void KVCombatShipLoader::attachWeapons(KVMapShipSprite* ship, KWGDataDb* dataDb) {
    engine::CCArray* compartments = ship->getCompartments();
    const unsigned int count = compartments != nullptr ? compartments->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // Weapon id 0 means an unarmed compartment. A bay of type 10 is passed over even with a
        // weapon id, so gatherWeapons finds nothing hung on it from here.
        if (compartment->getShipWeaponId() != 0 && compartment->getComponentType() != kCraftBayComponent) {
            compartment->setWeapon(dataDb->readShipWeapon(compartment->getShipWeaponId()));
        }
    }
}

// Adds the skills of all officers first, then fills in the captain. Without a member of the
// captain's type the ship's captain is left unset.
void KVCombatShipLoader::loadCaptain(KVMapShipSprite* ship, KWGGameDb* gameDb, KWGDataDb* dataDb) {
    addOfficerSkills(ship);
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() != kCaptainCrewType) {
            continue;
        }
        member->setJobBonus(gameDb->readGameJobSkillBonus(member->getId()));
        member->setJobTitle(dataDb->readJobConfigName(member->getJobType(), true));
        member->loadDataModels(*dataDb);
        member->setTalentCount(gameDb->countGameTalents(member->getId()));
        member->setJobLevelTotal(gameDb->sumGameJobLevels(member->getId()));
        // The loop does not stop here, so if several members have the captain's type, the last one
        // visited is kept.
        ship->setCaptain(member);
    }
}

// The bonus is read anew before the officers are added, which keeps repeated calls from piling up.
// With a stored pilot bonus of 4 and officers of 3 and 2 the result is 9 each time; adding onto
// the old total would give 14 on the second call.
void KVCombatShipLoader::readJobSkills(KVMapShipSprite* ship, KWGGameDb* gameDb) {
    ship->setShipJobSkills(gameDb->readShipJobSkillBonus(ship->getShip()->getId()));
    addOfficerSkills(ship);
}

// Officers lend their own skills to the ship's stations.
void KVCombatShipLoader::addOfficerSkills(KVMapShipSprite* ship) {
    // The sums are written into the ship's own bonus object, so each call needs a freshly read
    // one.
    KVEJobModel* skills = ship->getShipJobSkills();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() == kPlainCrewType) {
            continue;
        }
        skills->setSkPilot(skills->getSkPilot() + member->getSkPilot());
        skills->setSkShipOps(skills->getSkShipOps() + member->getSkShipOps());
        skills->setSkNavigation(skills->getSkNavigation() + member->getSkNavigation());
        skills->setSkElectronics(skills->getSkElectronics() + member->getSkElectronics());
        skills->setSkGunnery(skills->getSkGunnery() + member->getSkGunnery());
    }
}
