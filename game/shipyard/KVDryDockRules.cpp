/*
 * Keeps two parallel lists, loaded ship sprites and their resale values, in which one row number
 * addresses both; loadShips fills them and has to run before a row is used. Questions are answered
 * from the sprites' loaded rows together with fresh counts from the save, and takeCommand and sell
 * test a row before they write. Neither of these two touches the lists, so after a change the rows
 * stand as they were until loadShips runs again.
 */
#include "game/shipyard/KVDryDockRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCGeometry.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEArmorModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"

using engine::CCString;

namespace {

constexpr int kDryDockDamageLimit = 60;
constexpr int kDryDockPrisonerItem = 3;
constexpr int kDryDockPassengerItem = 2;

// The last (or, with highest, the largest) locker group among compartments.
int dryDockLockerGroup(engine::CCArray* lockers, bool highest) {
    // Stays 0 when there is no list or it is empty. Ids 2, 5, 3 give 3 for the last and 5 for the
    // largest.
    int group = 0;
    for (unsigned int i = 0; lockers != nullptr && i < lockers->count(); ++i) {
        const int id = static_cast<KVEShipDeckCompartmentModel*>(lockers->objectAtIndex(i))->getShipWeaponId();
        group = highest ? std::max(group, id) : id;
    }
    return group;
}

}  // namespace

KVDryDockRules::KVDryDockRules(KVRegionMap* regionMap, KVZoneDelegate* zone) : m_map(regionMap), m_zone(zone) {}

KVDryDockRules::~KVDryDockRules() {
    if (m_sprites != nullptr) m_sprites->release();
}

int KVDryDockRules::resaleValue(int shipCost, int installValue) {
    // Each part is cut to a whole number before the two are compared: a hull of 1001 gives 600.6,
    // so 600, and components worth 1500 give 900, which wins.
    const int hullPart = static_cast<int>(0.6 * static_cast<double>(shipCost));
    const int componentPart = static_cast<int>(0.6 * static_cast<double>(installValue));
    return std::max(0, std::max(hullPart, componentPart));
}

// Reads the ship afresh from the databases, for the first listing and for a later refresh alike.
// The sprite is returned without a retain; the caller's array is what keeps it.
KVMapShipSprite* KVDryDockRules::buildSprite(int shipId) {
    KWGGameDb* db = m_map->getGameDb();
    KWGDataDb* dataDb = m_map->getDataDb();
    KVMapShipSprite* sprite = KVMapShipSprite::create();
    KVEGameShipModel* row = db->readGameShip(shipId);
    sprite->setShip(row);
    sprite->setShipType(dataDb->readShipType(row->getShipTypeId()));
    KVEShipComponentModel* summary = db->readShipComponentSummary(shipId, kDryDockDamageLimit);
    sprite->setComponentSummary(summary);
    sprite->setEngine(dataDb->readShipEngine(summary->getShipEngineId()));
    sprite->setCompartments(db->readShipDeckCompartments(shipId));
    sprite->refreshHook();
    sprite->applyShipLimits();
    sprite->resetShipEffects();
    sprite->setCargoTotal(db->sumShipCargo(shipId));
    return sprite;
}

void KVDryDockRules::loadShips() {
    KWGGameDb* db = m_map->getGameDb();
    const int activeId = m_map->getShipSprite()->getShip()->getId();
    engine::CCArray* rows =
        m_zone != nullptr ? db->readGameShips(m_zone->getZone()->getId()) : db->readGameShipsPlayer();
    engine::CCArray* sprites = engine::CCArray::create();
    m_resale.clear();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        const int shipId = static_cast<KVEGameShipModel*>(rows->objectAtIndex(i))->getId();
        // Away from a zone the ship being flown is dropped here. A zone's list goes by zone id,
        // and takeCommand sets a launched ship's zone to -1.
        if (m_zone == nullptr && shipId == activeId) continue;
        KVMapShipSprite* sprite = buildSprite(shipId);
        sprites->addObject(sprite);
        m_resale.push_back(
            resaleValue(sprite->getShipType()->getShipCost(), sprite->getComponentSummary()->getInstallValue()));
    }
    // The new array is held before the old one goes. Releasing the old one also drops its hold on
    // the sprites, so a pointer got from spriteAt must not be kept across a reload.
    sprites->retain();
    if (m_sprites != nullptr) m_sprites->release();
    m_sprites = sprites;
}

void KVDryDockRules::refreshShip(int row) {
    if (row < 0 || row >= count()) return;
    // The ship id is taken from the old sprite, so the row keeps its ship and its place; sprite
    // and resale value are replaced as a pair.
    KVMapShipSprite* sprite = buildSprite(spriteAt(row)->getShip()->getId());
    m_sprites->replaceObjectAtIndex(static_cast<unsigned int>(row), sprite);
    m_resale[static_cast<size_t>(row)] =
        resaleValue(sprite->getShipType()->getShipCost(), sprite->getComponentSummary()->getInstallValue());
}

KVMapShipSprite* KVDryDockRules::spriteAt(int row) const {
    if (m_sprites == nullptr || row < 0 || row >= count()) return nullptr;
    return static_cast<KVMapShipSprite*>(m_sprites->objectAtIndex(static_cast<unsigned int>(row)));
}

int KVDryDockRules::resaleAt(int row) const {
    return row >= 0 && row < count() ? m_resale[static_cast<size_t>(row)] : 0;
}

// Goes by the zone id in the sprite's loaded row, not by a new read, so a ship moved in the save
// counts only after refreshShip or loadShips.
bool KVDryDockRules::isDockedHere(KVMapShipSprite* ship) const {
    return m_zone != nullptr && ship != nullptr && ship->getShip()->getMapZoneId() == m_zone->getZone()->getId();
}

// The ship must not be null; takeCommand tests that beforehand. Capacity is measured against the
// people aboard the active ship, since they are the ones to move over.
KVDryDockRules::Readiness KVDryDockRules::readiness(KVMapShipSprite* ship) const {
    Readiness verdict;
    const int turn = m_map->getGameData()->getTurn();
    // Work still going on is reported alone, without the capacity checks: ready turn 12 at turn 9
    // leaves 3 turns. At turn 12 itself the checks below run.
    if (turn < ship->getShip()->getReadyTurn()) {
        verdict.turnsLeft = ship->getShip()->getReadyTurn() - turn;
        return verdict;
    }
    KWGGameDb* db = m_map->getGameDb();
    const int activeId = m_map->getShipSprite()->getShip()->getId();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    // Each check adds its text instead of returning, so several shortages can show at once; an
    // exact fit passes.
    if (db->countGameCharacterCrewByShip(activeId) > ship->crewCapacity()) {
        verdict.reasons += "Ship lacks bunk space for our crew.";
    }
    if (db->countGameCharacterOfficersByShip(activeId) > ship->officerCapacity()) {
        verdict.reasons += "Ship lacks officer cabins for our officers. ";
    }
    if (db->countGameMissionItemsByType(kDryDockPrisonerItem) > summary->getHoldsPrisoner()) {
        verdict.reasons += "Ship lacks prison cells for our current 'guests'.";
    }
    if (db->countGameMissionItemsByType(kDryDockPassengerItem) > summary->getHoldsGuest()) {
        verdict.reasons += "Ship lacks passenger cabins for our current guests.";
    }
    return verdict;
}

std::string KVDryDockRules::distanceText(bool sameQuadrant, int jumpCount, int au) {
    if (sameQuadrant) {
        return CCString::createWithFormat("This ship is stored in dry dock in this quadrant, %d AU away.", au)
            ->getCString();
    }
    // The count includes the quadrant the route starts from, so 2 reads as 1 jump and 4 as 3
    // jumps. A count below 2 falls through to the last text.
    if (jumpCount == 2) {
        return "This ship is stored in dry dock 1 jump away.";
    }
    if (jumpCount > 2) {
        return CCString::createWithFormat("This ship is stored in dry dock %d jumps away.", jumpCount - 1)
            ->getCString();
    }
    // Another quadrant that no charted gate route reaches.
    return "This ship is stored in dry dock in another quadrant that no known gate route reaches.";
}

std::string KVDryDockRules::distanceText(KVMapShipSprite* ship, bool& jumps) const {
    KWGGameDb* db = m_map->getGameDb();
    KVEMapZoneModel* zone = db->readMapZone(ship->getShip()->getMapZoneId());
    const int here = m_map->getCurrentQuadrant()->getId();
    const bool sameQuadrant = zone->getQuadId() == here;
    const int jumpCount = sameQuadrant ? 1 : db->readMapRouteDistance(zone->getQuadId(), here);
    KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
    KVEGameShipModel* active = m_map->getShipSprite()->getShip();
    // Measured in tiles from the dock's planet to the active ship, and worded only when both are
    // in one quadrant. The cast below drops the fraction, so 7.6 reads as 7 AU.
    const float distance = engine::pointDistance(
        engine::CCPoint(static_cast<float>(planet->getTileX()), static_cast<float>(planet->getTileY())),
        engine::CCPoint(static_cast<float>(active->getTileX()), static_cast<float>(active->getTileY())));
    jumps = !sameQuadrant && jumpCount >= 2;
    return distanceText(sameQuadrant, jumpCount, static_cast<int>(distance));
}

// Here too the count includes the starting quadrant: 1 is a route within it, 3 gives a "2 jump"
// waypoint, and 0 or less means no route.
std::string KVDryDockRules::waypointText(int routeQuadrants) {
    if (routeQuadrants == 1) {
        return "Waypoint set to local system with dry docked ship.";
    }
    if (routeQuadrants >= 2) {
        return CCString::createWithFormat("%d jump waypoint set to dry docked ship.", routeQuadrants - 1)->getCString();
    }
    return "No known gate route leads to the dry docked ship.";
}

std::string KVDryDockRules::setWaypoint(int row) {
    KVMapShipSprite* ship = spriteAt(row);
    if (ship == nullptr) return "";
    KWGGameDb* db = m_map->getGameDb();
    KVEMapZoneModel* zone = db->readMapZone(ship->getShip()->getMapZoneId());
    KVEMapQuadrantModel* quadrant = db->readMapQuadrant(zone->getQuadId());
    KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
    const int route = m_map->planRoute(quadrant->getId(), planet->getWorldId(), 0);
    if (route >= 1) {
        m_map->navigateToWaypoint(false);
    }
    return waypointText(route);
}

bool KVDryDockRules::takeCommand(int row) {
    KVMapShipSprite* ship = spriteAt(row);
    // Passing isDockedHere also proves m_zone non-null for the rest of the method, which puts the
    // old ship into that zone.
    if (ship == nullptr || !isDockedHere(ship) || !readiness(ship).ready()) {
        return false;
    }
    KWGGameDb* db = m_map->getGameDb();
    KVMapShipSprite* player = m_map->getShipSprite();
    KVEGameShipModel* oldShip = player->getShip();
    KVEGameShipModel* newShip = ship->getShip();
    const int oldId = oldShip->getId();
    const int newId = newShip->getId();
    // The old group is taken from the last locker and the new one, further down, from the largest
    // id; a ship with several lockers can answer differently to the two.
    const int oldGroup = dryDockLockerGroup(db->readShipCompartmentsByType(oldId, KVCompartmentWeaponsLocker), false);
    db->updateShipActive(newId);
    newShip->setActive(1);
    // The ships trade places: the launched one leaves with zone -1, and the old one gets this zone
    // and so belongs to its dock list at the next load.
    db->updateShipMapZone(newId, -1);
    db->updateShipMapZone(oldId, m_zone->getZone()->getId());
    db->updateAllShipCrew(oldId, newId);
    newShip->setTileX(oldShip->getTileX());
    newShip->setTileY(oldShip->getTileY());
    // The new ship takes over the old one's tile and facing but keeps its own fuel.
    db->updateShipPosition(newId, oldShip->getTileX(), oldShip->getTileY(), oldShip->getFacingDir(),
                           newShip->getFuel());
    KVECoreDataModel* core = m_map->getCoreData();
    if (core != nullptr && m_map->getCoreDb() != nullptr) {
        core->setShipName(newShip->getDisplayName());
        m_map->getCoreDb()->updateCoreData(core);
    }
    m_map->readyPlayerSprite(true);
    m_zone->showStarportBackdrop(true);
    const int newGroup = dryDockLockerGroup(db->readShipCompartmentsByType(newId, KVCompartmentWeaponsLocker), true);
    // Comes after readyPlayerSprite, because the exchange edits the crew held by the map's ship
    // sprite at that moment.
    exchangeLockerGear(oldGroup, newGroup);
    return true;
}

// Swaps gear that belongs to the old locker group for the same kind from the new one; an item
// outside the old group stays with its owner. An old weapon of type 2 becomes the new group's type
// 2 weapon, or id 0 if that group has none.
void KVDryDockRules::exchangeLockerGear(int oldGroup, int newGroup) {
    KWGDataDb* dataDb = m_map->getDataDb();
    std::set<int> oldWeapons;
    std::set<int> oldArmors;
    std::map<int, int> newWeaponByKind;
    std::map<int, int> newArmorByKind;
    for (engine::CCArray* list :
         {dataDb->readWeaponsByGroupExceptType6(oldGroup), dataDb->readWeaponsByGroupType6(oldGroup)}) {
        for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
            oldWeapons.insert(static_cast<KVEWeaponModel*>(list->objectAtIndex(i))->getId());
        }
    }
    for (engine::CCArray* list :
         {dataDb->readWeaponsByGroupExceptType6(newGroup), dataDb->readWeaponsByGroupType6(newGroup)}) {
        for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
            auto* weapon = static_cast<KVEWeaponModel*>(list->objectAtIndex(i));
            // One id per type: a later row replaces an earlier one, and the second list is walked
            // last.
            newWeaponByKind[weapon->getWeaponType()] = weapon->getId();
        }
    }
    engine::CCArray* armors = dataDb->readArmorsByGroup(oldGroup);
    for (unsigned int i = 0; armors != nullptr && i < armors->count(); ++i) {
        oldArmors.insert(static_cast<KVEArmorModel*>(armors->objectAtIndex(i))->getId());
    }
    armors = dataDb->readArmorsByGroup(newGroup);
    for (unsigned int i = 0; armors != nullptr && i < armors->count(); ++i) {
        auto* armor = static_cast<KVEArmorModel*>(armors->objectAtIndex(i));
        newArmorByKind[armor->getArmorType()] = armor->getId();
    }
    // Tests before indexing, since operator[] on a missing kind would insert it.
    auto kindOf = [](std::map<int, int>& byKind, int kind) { return byKind.count(kind) != 0 ? byKind[kind] : 0; };
    engine::CCDictionary* crew = m_map->getShipSprite()->getCrew();
    for (engine::CCDictElement* element = crew != nullptr ? crew->firstElement() : nullptr; element != nullptr;
         element = element->nextElement()) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        bool changed = false;
        if (oldWeapons.count(member->getWeapon1Id()) != 0) {
            member->setWeapon1Id(kindOf(newWeaponByKind, dataDb->readWeapon(member->getWeapon1Id())->getWeaponType()));
            changed = true;
        }
        if (oldWeapons.count(member->getWeapon2Id()) != 0) {
            member->setWeapon2Id(kindOf(newWeaponByKind, dataDb->readWeapon(member->getWeapon2Id())->getWeaponType()));
            changed = true;
        }
        if (oldArmors.count(member->getArmorId()) != 0) {
            member->setArmorId(kindOf(newArmorByKind, dataDb->readArmor(member->getArmorId())->getArmorType()));
            changed = true;
        }
        if (changed) {
            m_map->getGameDb()->updateCharacterGear(member);
            member->loadDataModels(*dataDb);
        }
    }
}

bool KVDryDockRules::sell(int row) {
    KVMapShipSprite* ship = spriteAt(row);
    if (ship == nullptr || ship->getShip()->getActive() != 0 || !isDockedHere(ship)) {
        return false;
    }
    KVXGameDataModel* data = m_map->getGameData();
    // Money of 500 and a resale value of 900 make 1400; the floor keeps a negative sum out of the
    // save.
    data->setMoney(std::max(0, data->getMoney() + resaleAt(row)));
    m_map->getGameDb()->updateGameDataPosition(data);
    m_map->getGameDb()->deleteGameShip(ship->getShip()->getId());
    // Comes after both writes, so that payment and removal belong to the same commit.
    m_map->commitGame();
    return true;
}
