/*
 * Decides whether a story block may be played and carries out its consequences once it has been.
 * The precondition side asks about the special code, the item and the free place in turn and stops
 * at the first failure; code tests go to KVStoryConditions, which calls back into this object for
 * its answers. The effect side removes crew, runs event codes, moves items and writes the log
 * through the region map and its database. A separate zone search widens step by step until a zone
 * fits. The object keeps no state but the map reference, so answers reflect the save at the moment
 * of the call.
 */
#include "game/world/KVMapStoryCallbacks.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/KVStoryConditions.h"
#include "game/world/KVStoryEffects.h"
#include "game/world/KVStoryFlags.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"

namespace {

// Besides answering zoneWild, this type makes the zone picker fall back to faction 0 when the
// asked faction has no such zone in reach.
constexpr int kWildZoneType = 9;
// The three item types must stay consecutive, because applyItems accepts a type by testing the
// range from weapon to gear.
constexpr int kWeaponItem = 1;
constexpr int kArmorItem = 2;
constexpr int kGearItem = 3;
// Guest and prisoner are types of mission items, a separate numbering from the weapon, armor and
// gear types above, so the shared values 2 and 3 don't clash.
constexpr int kGuestItem = 2;
constexpr int kPrisonerItem = 3;
constexpr int kBlockLogType = 10;
// Searches of the zone picker before it gives up on the galaxy.
constexpr int kMaxZoneSearches = 64;

// Copies the crew pointers into a vector, so a caller can loop and return early without the
// dictionary macro. The members still belong to the dictionary; a null crew gives an empty list.
std::vector<KVEGameCharacterModel*> storyCrewMembers(engine::CCDictionary* crew) {
    std::vector<KVEGameCharacterModel*> members;
    if (crew == nullptr) {
        return members;
    }
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
    }
    return members;
}

}  // namespace

// ---- Preconditions

bool KVMapStoryCallbacks::blockRequirementsMet(KVEBlock2Model* block) {
    if (block == nullptr || block->getId() == -1) {
        return false;  // a pending block the game data lacks can never be played
    }
    // Code 0 means the block has no special test, so the code is not looked up at all.
    if (block->getPreCode1() != 0 && !codeTestPasses(block->getPreCode1(), block->getPreCodeArg1())) {
        return false;
    }
    if (!itemsHeld(block)) {
        return false;
    }
    return freePlaceTest(block->getPreHasOfficerSpace());
}

// Adds what lies in store to what crew members carry, so equipped items count as held. A block
// that needs 2 of a weapon passes with one stored and one in a crew member's hands: 1 + 1 >= 2.
bool KVMapStoryCallbacks::itemsHeld(KVEBlock2Model* block) {
    const int item = block->getPreItem1();
    KWGGameDb* gameDb = map.getGameDb();
    int held = 0;
    // An item id of 0 is turned into type 0, which falls to the default case and passes: no item
    // is asked for.
    switch (item != 0 ? block->getPreItem1Type() : 0) {
    case kWeaponItem:
        held = gameDb->countGameWeapon(item) + gameDb->countGameCharacterByWeapon(item);
        break;
    case kArmorItem:
        held = gameDb->countGameArmor(item) + gameDb->countGameCharacterByArmor(item);
        break;
    case kGearItem:
        held = gameDb->countGameGear(item) + gameDb->countGameCharacterByGear(item);
        break;
    default:
        return true;
    }
    return held >= block->getPreItem1Num();
}

int KVMapStoryCallbacks::guestsAboard() {
    return map.getGameDb()->countGameMissionItemsByType(kGuestItem);
}

int KVMapStoryCallbacks::prisonersAboard() {
    return map.getGameDb()->countGameMissionItemsByType(kPrisonerItem);
}

// The size of the value picks the kind of place (1 officers, 2 crew, 3 guests, 4 prisoners) and
// its sign picks the question: positive asks for a free place, negative asks that none be free.
// With 3 officers aboard and room for 4, value 1 passes and -1 fails; with 4 of 4 it is the
// reverse. Zero, an unlisted size or no ship passes.
bool KVMapStoryCallbacks::freePlaceTest(int value) {
    KVMapShipSprite* ship = map.getShipSprite();
    if (value == 0 || ship == nullptr || ship->getShip() == nullptr) {
        return true;
    }
    KWGGameDb* gameDb = map.getGameDb();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    const int shipId = ship->getShip()->getId();
    int aboard = 0;
    int room = 0;
    switch (value < 0 ? -value : value) {
    case 1:
        aboard = gameDb->countGameCharacterOfficersByShip(shipId);
        room = ship->officerCapacity();
        break;
    case 2:
        aboard = gameDb->countGameCharacterCrewByShip(shipId);
        room = ship->crewCapacity();
        break;
    case 3:
        aboard = guestsAboard();
        // Without a component summary the room counts as 0, so a positive value fails and a
        // negative one passes. The prisoner case works the same way.
        room = summary != nullptr ? summary->getHoldsGuest() : 0;
        break;
    case 4:
        aboard = prisonersAboard();
        room = summary != nullptr ? summary->getHoldsPrisoner() : 0;
        break;
    default:
        return true;
    }
    return value > 0 ? aboard < room : aboard >= room;
}

// The map's zone object is used only when its id matches the landed zone id; otherwise the row is
// read afresh. A row that does not exist comes back with id -1 and is turned into null here, so
// callers have one test to make.
KVEMapZoneModel* KVMapStoryCallbacks::landedZone() {
    const int zoneId = map.getLandedZoneId();
    if (zoneId <= 0) {
        return nullptr;
    }
    KVEMapZoneModel* zone = map.getLandedZone();
    if (zone == nullptr || zone->getId() != zoneId) {
        zone = map.getGameDb()->readMapZone(zoneId);
    }
    return zone->getId() != -1 ? zone : nullptr;
}

// Passes this object as the port, so the condition code gets its answers from the methods below.
bool KVMapStoryCallbacks::codeTestPasses(int code, int argument) {
    return KVStoryConditions::passes(code, argument, *this);
}

// ---- What the precondition codes ask of the captain's save

bool KVMapStoryCallbacks::flagSet(int flag) {
    // The flag helper is built for the one call over the current game database, so no flag value
    // is cached between questions.
    return KVStoryFlags(*map.getGameDb()).isSet(flag);
}

int KVMapStoryCallbacks::flagStatus(int flag) {
    return KVStoryFlags(*map.getGameDb()).status(flag);
}

// Strictly greater: a status of 2 is above 1 but not above 2.
bool KVMapStoryCallbacks::flagStatusAbove(int flag, int value) {
    return flagStatus(flag) > value;
}

bool KVMapStoryCallbacks::flagStatusIs(int flag, int value) {
    return flagStatus(flag) == value;
}

void KVMapStoryCallbacks::setFlag(int flag, int value) {
    KVStoryFlags(*map.getGameDb()).set(flag, value);
}

void KVMapStoryCallbacks::removeFlag(int flag) {
    KVStoryFlags(*map.getGameDb()).remove(flag);
}

bool KVMapStoryCallbacks::landed() {
    return landedZone() != nullptr;
}

// Uses the landed zone without a null test, so landed() must hold before this is asked. The same
// goes for zoneFaction, zoneAbove and zoneHasContactOfType.
bool KVMapStoryCallbacks::zoneWild() {
    return landedZone()->getZoneType() == kWildZoneType;
}

int KVMapStoryCallbacks::zoneFaction() {
    return landedZone()->getFactionId();
}

// The rating must exceed the floor: a floor of 3 needs a rating of at least 4.
bool KVMapStoryCallbacks::zoneAbove(KVStoryZoneRating rating, int floor) {
    KVEMapZoneModel* zone = landedZone();
    switch (rating) {
    case KVStoryZoneRating::Econ:
        return zone->getEconRating() > floor;
    case KVStoryZoneRating::Spice:
        return zone->getSpiceRating() > floor;
    case KVStoryZoneRating::Starport:
        return zone->getStarportRating() > floor;
    case KVStoryZoneRating::Military:
        return zone->getMilitaryRating() > floor;
    case KVStoryZoneRating::Gov:
        return zone->getGovRating() > floor;
    case KVStoryZoneRating::Law:
        return zone->getLawType() > floor;
    }
    return false;
}

bool KVMapStoryCallbacks::zoneHasContactOfType(int contactType) {
    return map.getGameDb()->countGameContactsByZoneByType(landedZone()->getId(), contactType) != 0;
}

int KVMapStoryCallbacks::currentRegion() {
    KVEMapQuadrantModel* quadrant = map.getCurrentQuadrant();
    return quadrant != nullptr ? quadrant->getRegionId() : -1;
}

// With no ship or no captain the level is 0, so a test for a minimum level of 1 or more fails
// instead of reading a null captain.
int KVMapStoryCallbacks::captainLevel() {
    KVEGameCharacterModel* captain = map.getShipSprite() != nullptr ? map.getShipSprite()->getCaptain() : nullptr;
    return captain != nullptr ? captain->getLevel() : 0;
}

int KVMapStoryCallbacks::money() {
    return map.getGameData()->getMoney();
}

int KVMapStoryCallbacks::freeHold() {
    return KVStoryEffects(map).freeHold();
}

int KVMapStoryCallbacks::guestRoom() {
    KVEShipComponentModel* summary =
        map.getShipSprite() != nullptr ? map.getShipSprite()->getComponentSummary() : nullptr;
    return summary != nullptr ? summary->getHoldsGuest() : 0;
}

// Looks for either of the two warrant ambush missions with an end turn still ahead. The comparison
// is strict, so a mission that ends on the current turn no longer counts as running.
bool KVMapStoryCallbacks::warrantAmbushRunning() {
    engine::CCArray* missions = map.getGameDb()->readGameMissions();
    const int turn = map.getGameData()->getTurn();
    for (unsigned int i = 0; missions != nullptr && i < missions->count(); ++i) {
        auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i));
        if ((mission->getMissionType() == KVMissionIds::kWarrantAmbush ||
             mission->getMissionType() == KVMissionIds::kSecondWarrantAmbush) &&
            mission->getEndTurn() > turn) {
            return true;
        }
    }
    return false;
}

void KVMapStoryCallbacks::raiseScore(int scoreType, int amount) {
    KVStoryEffects(map).raiseScore(scoreType, amount);
}

void KVMapStoryCallbacks::gainReputation(int factionId, int amount) {
    KVStoryEffects(map).gainReputation(factionId, amount);
}

int KVMapStoryCallbacks::randomBelow(int count) {
    // The leading :: calls the free function; without it the method would call itself without end.
    // randomCoin below needs it for the same reason.
    return ::randomBelow(count);
}

bool KVMapStoryCallbacks::randomCoin() {
    return ::randomCoin();
}

// ---- Effects

void KVMapStoryCallbacks::applyBlockEffects(KVEBlock2Model* block) {
    // The steps run in a fixed order: crew leaving, the two event codes, items, experience, the
    // log line, the map marks. The event codes therefore run after the crew member has gone and
    // before the block's items change hands.
    if (block == nullptr) {
        return;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    if (block->getPostDeleteChar() > 0 && ship != nullptr) {
        if (KVEGameCharacterModel* member = ship->findCrewByStoryCharacter(block->getPostDeleteChar())) {
            // The id is copied first because it is needed after the row is deleted and the member
            // is taken out of the crew. The jobs are rebuilt last, from a crew that no longer
            // holds the member.
            const int id = member->getGameCharacterId();
            map.getGameDb()->deleteGameCharacter(id);
            ship->getCrew()->removeObjectForIntKey(id);
            map.rebuildShipJobs();
        }
    }
    // Both codes are handed on even when they are 0, unlike the precondition code, so runEraEvent
    // receives zeros too.
    map.runEraEvent(block->getPostCode1(), block->getPostCodeArg1());
    map.runEraEvent(block->getPostCode2(), block->getPostCodeArg2());
    applyItems(block->getPostItem1(), block->getPostItem1Type(), block->getPostItem1Num());
    applyItems(block->getPostItem2(), block->getPostItem2Type(), block->getPostItem2Num());
    if (block->getPostGrantExp() > 0) {
        map.giveXpToRandomCrew(6, block->getPostGrantExp());
    }
    if (!block->getPostLogEntry().empty()) {
        KVGalaxyNews(map).writeCaptainsLog(block->getPostLogEntry(), kBlockLogType);
    }
    if (block->getPostKnowContact() != 0) {
        map.refreshMapMarks();
    }
}

// The sign of the count sets the direction. A count of 3 inserts three rows of quantity 1; a count
// of -2 skips the first loop and removes one unit twice. Id 0, count 0 or a type outside weapon to
// gear changes nothing.
void KVMapStoryCallbacks::applyItems(int itemId, int itemType, int count) {
    if (itemId == 0 || count == 0 || itemType < kWeaponItem || itemType > kGearItem) {
        return;
    }
    KWGGameDb* gameDb = map.getGameDb();
    for (int unit = 0; unit < count; ++unit) {
        if (itemType == kWeaponItem) {
            KVEGameWeaponModel* row = KVEGameWeaponModel::create();
            row->setItemId(itemId);
            row->setItemQty(1);
            gameDb->insertGameWeapon(row);
        } else if (itemType == kArmorItem) {
            KVEGameArmorModel* row = KVEGameArmorModel::create();
            row->setItemId(itemId);
            row->setItemQty(1);
            gameDb->insertGameArmor(row);
        } else {
            KVEGameGearModel* row = KVEGameGearModel::create();
            row->setItemId(itemId);
            row->setItemQty(1);
            gameDb->insertGameGear(row);
        }
    }
    for (int unit = 0; unit < -count; ++unit) {
        removeOneItem(itemId, itemType);
    }
}

// Takes a stored item first and turns to the crew's equipment only when none is stored, so nobody
// loses a weapon while a spare exists. If neither has the item, nothing changes.
void KVMapStoryCallbacks::removeOneItem(int itemId, int itemType) {
    KWGGameDb* gameDb = map.getGameDb();
    switch (itemType) {
    case kWeaponItem:
        if (gameDb->countGameWeapon(itemId) > 0) {
            gameDb->deleteGameWeapons(itemId, 1);
            return;
        }
        break;
    case kArmorItem:
        if (gameDb->countGameArmor(itemId) > 0) {
            gameDb->deleteGameArmors(itemId, 1);
            return;
        }
        break;
    default:
        if (gameDb->countGameGear(itemId) > 0) {
            gameDb->deleteGameGears(itemId, 1);
            return;
        }
        break;
    }
    takeItemFromCrew(itemId, itemType);
}

// Empties the first slot that holds the item, checking the first weapon or move slot before the
// second, saves that member and stops. A member with the same weapon in both slots loses one per
// call.
bool KVMapStoryCallbacks::takeItemFromCrew(int itemId, int itemType) {
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship == nullptr) {
        return false;
    }
    for (KVEGameCharacterModel* member : storyCrewMembers(ship->getCrew())) {
        bool taken = true;
        if (itemType == kWeaponItem && member->getWeapon1Id() == itemId) {
            member->setWeapon1Id(0);
        } else if (itemType == kWeaponItem && member->getWeapon2Id() == itemId) {
            member->setWeapon2Id(0);
        } else if (itemType == kArmorItem && member->getArmorId() == itemId) {
            member->setArmorId(0);
        } else if (itemType == kGearItem && member->getMove1Id() == itemId) {
            member->setMove1Id(0);
        } else if (itemType == kGearItem && member->getMove2Id() == itemId) {
            member->setMove2Id(0);
        } else {
            taken = false;
        }
        if (taken) {
            map.getGameDb()->updateCharacterGear(member);
            return true;
        }
    }
    return false;
}

// ---- The zone picker

bool KVMapStoryCallbacks::zoneQualifies(KVEMapZoneModel* zone, int zoneTypeFilter, int contactType) {
    // Zones with a story id are never picked. A positive type filter demands that type, a negative
    // one excludes it and 0 accepts any: 9 wants wild zones, -9 wants the others. Unless
    // contactType is -1, the zone must also be without a contact of that type.
    if (zone == nullptr || zone->getId() == -1 || zone->getZoneStoryId() != 0) {
        return false;
    }
    if (zoneTypeFilter > 0 && zone->getZoneType() != zoneTypeFilter) {
        return false;
    }
    if (zoneTypeFilter < 0 && zone->getZoneType() == -zoneTypeFilter) {
        return false;
    }
    return contactType == -1 || map.getGameDb()->countGameContactsByZoneByType(zone->getId(), contactType) == 0;
}

// Distance 0 first draws among the qualifying zones of the current region; a larger distance
// starts with a random zone within distance + 1. While the zone in hand does not qualify, the loop
// draws again and widens the limit when a draw finds no row. With distance 2 the limits run 3, 4,
// 5 and so on.
KVEMapZoneModel* KVMapStoryCallbacks::pickZoneByFactionDistance(int factionId, int zoneTypeFilter, int distance,
                                                                int contactType) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEMapQuadrantModel* quadrant = map.getCurrentQuadrant();
    if (quadrant == nullptr) {
        return nullptr;
    }
    KVEMapZoneModel* zone = nullptr;
    int limit = distance + 1;
    if (distance == 0) {
        std::vector<KVEMapZoneModel*> candidates;
        engine::CCArray* planets = gameDb->readMapPlanetsByRegion(quadrant->getRegionId());
        for (unsigned int p = 0; planets != nullptr && p < planets->count(); ++p) {
            auto* planet = static_cast<KVEMapPlanetModel*>(planets->objectAtIndex(p));
            engine::CCArray* zones = gameDb->readMapZonesByPlanet(planet->getId());
            for (unsigned int z = 0; zones != nullptr && z < zones->count(); ++z) {
                auto* listed = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(z));
                if (listed->getFactionId() != factionId) {
                    continue;
                }
                // The listed row serves for its faction and id; the tests and the result use the
                // full row read by id.
                KVEMapZoneModel* full = gameDb->readMapZone(listed->getId());
                if (zoneQualifies(full, zoneTypeFilter, contactType)) {
                    candidates.push_back(full);
                }
            }
        }
        // With no local candidate the search below starts at limit 2. With candidates the limit
        // goes unused, because the zone drawn has already qualified and the loop ends at once.
        limit = candidates.empty() ? 2 : 1;
        if (!candidates.empty()) {
            zone = candidates[static_cast<size_t>(::randomBelow(static_cast<int>(candidates.size())))];
        }
    } else {
        zone = gameDb->readMapZoneRandomByFactionDistance(quadrant->getId(), factionId, limit, zoneTypeFilter);
    }
    for (int search = 0; !zoneQualifies(zone, zoneTypeFilter, contactType); ++search) {
        if (search == kMaxZoneSearches) {
            return nullptr;  // no zone of the galaxy qualifies
        }
        zone = gameDb->readMapZoneRandomByFactionDistance(quadrant->getId(), factionId, limit, zoneTypeFilter);
        // A row was found at this limit, so the limit stays. The loop condition judges the zone,
        // and if it fails another random draw is made at the same reach.
        if (zone->getId() != -1) {
            continue;
        }
        // Wild zones may belong to faction 0, so that faction is tried from the starting limit
        // before the search widens. This happens at most once, since the faction is 0 from then
        // on.
        if (zoneTypeFilter == kWildZoneType && factionId != 0) {
            factionId = 0;
            limit = distance + 1;
        } else {
            ++limit;
        }
    }
    return completeZone(zone);
}

// Fills in the planet and quadrant names and the planet's world id on the zone object for the
// caller. Nothing is written back to the database. The quadrant is found through the planet's
// region.
KVEMapZoneModel* KVMapStoryCallbacks::completeZone(KVEMapZoneModel* zone) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());
    zone->setPlanetName(planet->getName());
    zone->setPlanetWorldId(planet->getWorldId());
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrantByRegion(planet->getRegionId());
    zone->setQuadName(quadrant->getName());
    return zone;
}
