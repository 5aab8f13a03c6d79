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
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kWildZoneType = 9;
constexpr int kWeaponItem = 1;
constexpr int kArmorItem = 2;
constexpr int kGearItem = 3;
constexpr int kGuestItem = 2;
constexpr int kPrisonerItem = 3;
constexpr int kBlockLogType = 10;
// Searches of the zone picker before it gives up on the galaxy.
constexpr int kMaxZoneSearches = 64;

bool isMajorFaction(int factionId) {
    return factionId >= 1 && factionId <= 9;
}

// ---- The precondition codes that are data

// A code that asks for a landed zone: civil or any, of a faction (0 any,
// -1 the code's argument, -2 any of the nine great factions), every rating
// named above its floor (-1 none).
struct StoryZoneTest {
    int code;
    bool civil;
    int factionId;
    int econAbove;
    int spiceAbove;
    int starportAbove;
    int militaryAbove;
    int govAbove;
};
constexpr int kFactionOfArgument = -1;
constexpr int kAnyFaction = 0;
constexpr int kMajorFactions = -2;
constexpr int kNoFloor = -1;
const StoryZoneTest kStoryZoneTests[] = {
    {13, true, kFactionOfArgument, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
    {14, true, kFactionOfArgument, kNoFloor, kNoFloor, 5, kNoFloor, kNoFloor},
    {107, true, 7, 5, 5, kNoFloor, kNoFloor, kNoFloor},
    {204, true, 1, 5, kNoFloor, 2, kNoFloor, kNoFloor},
    {320, true, 2, kNoFloor, kNoFloor, 2, 5, kNoFloor},
    {2027, true, 4, kNoFloor, kNoFloor, kNoFloor, kNoFloor, 5},
    {2201, true, kAnyFaction, kNoFloor, 6, kNoFloor, kNoFloor, kNoFloor},
    {3101, false, 3, kNoFloor, 5, kNoFloor, kNoFloor, 4},
    {3102, false, 1, kNoFloor, kNoFloor, 5, 5, kNoFloor},  // a stronghold of the faction
    {3103, false, 3, kNoFloor, kNoFloor, 5, 5, kNoFloor},  // a stronghold of the faction
    {3151, false, 2, kNoFloor, kNoFloor, kNoFloor, 5, kNoFloor},
    {3200, false, 2, kNoFloor, 3, kNoFloor, 3, kNoFloor},
    {4001, false, kMajorFactions, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
    {4002, false, kMajorFactions, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
    {4032, true, kMajorFactions, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
};

bool aboveFloor(int rating, int floor) {
    return floor == kNoFloor || rating > floor;
}

bool factionMeets(int wanted, int factionId, int argument) {
    switch (wanted) {
    case kAnyFaction:
        return true;
    case kMajorFactions:
        return isMajorFaction(factionId);
    case kFactionOfArgument:
        return factionId == argument;
    default:
        return factionId == wanted;
    }
}

bool zoneMeets(const StoryZoneTest& test, KVEMapZoneModel* zone, int argument) {
    if (zone == nullptr || (test.civil && zone->getZoneType() == kWildZoneType)) {
        return false;
    }
    return factionMeets(test.factionId, zone->getFactionId(), argument) &&
           aboveFloor(zone->getEconRating(), test.econAbove) && aboveFloor(zone->getSpiceRating(), test.spiceAbove) &&
           aboveFloor(zone->getStarportRating(), test.starportAbove) &&
           aboveFloor(zone->getMilitaryRating(), test.militaryAbove) && aboveFloor(zone->getGovRating(), test.govAbove);
}

// A code that opens a contact arc in a civil zone of one of its factions,
// before the arcs close (flag 10002).
struct StoryArcZone {
    int code;
    std::vector<int> factions;
};
const StoryArcZone kStoryArcZones[] = {{163, {4, 3, 1}}, {165, {5, 7, 9}}, {166, {1, 2, 3}}};
constexpr int kArcsClosedFlag = 10002;

// A code that compares a story flag's status (-1 while the flag is absent)
// with a number.
enum class StoryFlagCompare { Above, Equal, NotEqual };
struct StoryFlagStatus {
    int code;
    int flag;
    StoryFlagCompare compare;
    int value;
};
const StoryFlagStatus kStoryFlagStatuses[] = {
    {8016, 8020, StoryFlagCompare::Above, 99},    {8017, 8020, StoryFlagCompare::Above, 49},
    {8018, 8020, StoryFlagCompare::Above, 24},    {9020, 9012, StoryFlagCompare::Above, 99},
    {9021, 9012, StoryFlagCompare::Above, 74},    {9022, 9012, StoryFlagCompare::Above, 49},
    {9023, 9012, StoryFlagCompare::Above, 24},    {9024, 9012, StoryFlagCompare::Equal, 99},
    {9043, 9012, StoryFlagCompare::NotEqual, 99}, {10016, kCurrentEraFlag, StoryFlagCompare::Equal, 12},
};

bool statusMeets(const StoryFlagStatus& test, int status) {
    switch (test.compare) {
    case StoryFlagCompare::Above:
        return status > test.value;
    case StoryFlagCompare::Equal:
        return status == test.value;
    default:
        return status != test.value;
    }
}

// A code that passes while every flag of its first list is set, none of
// its second, and (when it names any) not all of its third.
struct StoryFlagsState {
    int code;
    std::vector<int> set;
    std::vector<int> clear;
    std::vector<int> notAllSet;
};
const StoryFlagsState kStoryFlagsStates[] = {
    {2043, {}, {10005}, {}},      {2049, {}, {2049}, {}},           {5018, {}, {}, {5004, 5005, 5006}},
    {5117, {}, {5168, 5170}, {}}, {5336, {5303, 5100}, {5302}, {}}, {6009, {}, {16, 17, 24}, {}},
    {6010, {}, {25}, {}},
};

bool flagsMeet(const StoryFlagsState& test, KVStoryFlags& flags) {
    auto isSet = [&flags](int flag) { return flags.isSet(flag); };
    return std::all_of(test.set.begin(), test.set.end(), isSet) &&
           std::none_of(test.clear.begin(), test.clear.end(), isSet) &&
           (test.notAllSet.empty() || !std::all_of(test.notAllSet.begin(), test.notAllSet.end(), isSet));
}

template <class Row, size_t N>
const Row* storyRowOf(const Row (&table)[N], int code) {
    const Row* row = std::find_if(table, table + N, [code](const Row& r) { return r.code == code; });
    return row != table + N ? row : nullptr;
}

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
    if (block->getPreCode1() != 0 && !codeTestPasses(block->getPreCode1(), block->getPreCodeArg1())) {
        return false;
    }
    if (!itemsHeld(block)) {
        return false;
    }
    return freePlaceTest(block->getPreHasOfficerSpace());
}

bool KVMapStoryCallbacks::itemsHeld(KVEBlock2Model* block) {
    const int item = block->getPreItem1();
    KWGGameDb* gameDb = map.getGameDb();
    int held = 0;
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

bool KVMapStoryCallbacks::landedInFactionRange() {
    KVEMapZoneModel* zone = landedZone();
    return zone != nullptr && isMajorFaction(zone->getFactionId());
}

bool KVMapStoryCallbacks::notLandedOrCivilFactionZone() {
    KVEMapZoneModel* zone = landedZone();
    return zone == nullptr || (zone->getZoneType() != kWildZoneType && zone->getFactionId() != 0);
}

bool KVMapStoryCallbacks::codeTestPasses(int code, int argument) {
    KWGGameDb* gameDb = map.getGameDb();
    KVStoryFlags flags(*gameDb);
    KVEMapZoneModel* zone = landedZone();
    const bool landed = zone != nullptr;
    const bool civil = landed && zone->getZoneType() != kWildZoneType;
    KVEShipComponentModel* summary =
        map.getShipSprite() != nullptr ? map.getShipSprite()->getComponentSummary() : nullptr;
    const int guestRoom = summary != nullptr ? summary->getHoldsGuest() : 0;
    if (const StoryZoneTest* test = storyRowOf(kStoryZoneTests, code)) {
        return zoneMeets(*test, zone, argument);
    }
    if (const StoryArcZone* arc = storyRowOf(kStoryArcZones, code)) {
        return civil && !flags.isSet(kArcsClosedFlag) &&
               std::find(arc->factions.begin(), arc->factions.end(), zone->getFactionId()) != arc->factions.end();
    }
    if (const StoryFlagStatus* status = storyRowOf(kStoryFlagStatuses, code)) {
        return statusMeets(*status, flags.status(status->flag));
    }
    if (const StoryFlagsState* state = storyRowOf(kStoryFlagsStates, code)) {
        return flagsMeet(*state, flags);
    }
    switch (code) {
    case 10:
        return guestsAboard() < guestRoom;
    case 11:
        return guestsAboard() >= guestRoom;
    case 12:
        return notLandedOrCivilFactionZone();
    case 30:
        return !randomCoin();
    case 109:
        KVStoryEffects(map).raiseScore(121, 1);
        return true;
    case 2044:
        if (flags.isSet(10058)) {
            if (!flags.isSet(2050) && !flags.isSet(10025) && randomBelow(100) < 25) {
                flags.set(10025, 1);
            }
            flags.set(10058, 1);
        }
        return true;
    case 4010: {
        if (!landedInFactionRange() || zone->getLawType() <= 6) {
            return false;
        }
        const int freeHold = KVStoryEffects(map).freeHold();
        return freeHold > 25 && map.getGameData()->getMoney() > 4000;
    }
    case 4011:
        return landed && map.getGameData()->getMoney() > 8000;
    case 4043:
        return civil && zone->getLawType() > 4 && isMajorFaction(zone->getFactionId()) &&
               gameDb->countGameContactsByZoneByType(zone->getId(), 5) == 0;
    case 5206: {
        engine::CCArray* missions = gameDb->readGameMissions();
        const int turn = map.getGameData()->getTurn();
        for (unsigned int i = 0; missions != nullptr && i < missions->count(); ++i) {
            auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i));
            if ((mission->getMissionType() == KVMissionIds::kWarrantAmbush ||
                 mission->getMissionType() == KVMissionIds::kSecondWarrantAmbush) &&
                mission->getEndTurn() > turn) {
                return false;
            }
        }
        return true;
    }
    case 6003: {
        std::vector<int> candidates;
        const int pairs[][2] = {{6036, 6009}, {6041, 6014}, {6043, 6016}};
        for (const auto& pair : pairs) {
            if (!flags.isSet(pair[1])) {
                candidates.push_back(pair[0]);
            }
        }
        if (!candidates.empty()) {
            flags.set(candidates[static_cast<size_t>(randomBelow(static_cast<int>(candidates.size())))], 1);
        }
        return true;
    }
    case 6004:
    case 6005:
    case 6006:
    case 6007:
        return coalitionVoteCode(code);
    case 8008:
        if (!notLandedOrCivilFactionZone()) {
            return false;
        }
        if (landed) {
            flags.set(guestsAboard() < guestRoom ? 8009 : 8010, 1);
            flags.set(8011, zone->getFactionId());
        }
        return true;
    case 9025: {
        KVEMapQuadrantModel* quadrant = map.getCurrentQuadrant();
        const int regionId = quadrant != nullptr ? quadrant->getRegionId() : -1;
        return flags.status(9011) != regionId && notLandedOrCivilFactionZone();
    }
    case 10013:
    case 10014:
        return comparePowerStruggle(code == 10013, code == 10013 ? 10008 : 10011, code == 10013 ? 10009 : 10012);
    default:
        return true;
    }
}

bool KVMapStoryCallbacks::coalitionVoteCode(int code) {
    KVStoryFlags flags(*map.getGameDb());
    if (!flags.isSet(code)) {
        return true;
    }
    const bool major = KVStoryIds::isMajorCoalitionVote(code);
    flags.set(flags.status(code) + (major ? 6052 : 6043), 1);
    KVStoryEffects effects(map);
    effects.gainReputation(kCoalitionFactionId, major ? 20 : 5);
    if (flags.isSet(6018) && flags.status(6018) > 2) {
        flags.set(6025, 1);
        effects.raiseScore(125, 1);
    }
    return true;
}

bool KVMapStoryCallbacks::comparePowerStruggle(bool militaryTest, int first, int second) {
    KVEMapZoneModel* zone = landedZone();
    if (zone == nullptr || zone->getZoneType() == kWildZoneType || !isMajorFaction(zone->getFactionId())) {
        return false;
    }
    if (militaryTest && zone->getMilitaryRating() <= 7) {
        return false;
    }
    KVStoryFlags flags(*map.getGameDb());
    const int veVuviri = flags.status(10003);
    const int vidive = flags.status(10004);
    if (veVuviri == vidive) {
        return false;
    }
    flags.remove(first);
    flags.remove(second);
    flags.set(vidive < veVuviri ? first : second, 1);
    return true;
}

// ---- Effects

void KVMapStoryCallbacks::applyBlockEffects(KVEBlock2Model* block) {
    if (block == nullptr) {
        return;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    if (block->getPostDeleteChar() > 0 && ship != nullptr) {
        if (KVEGameCharacterModel* member = ship->findCrewByStoryCharacter(block->getPostDeleteChar())) {
            const int id = member->getGameCharacterId();
            map.getGameDb()->deleteGameCharacter(id);
            ship->getCrew()->removeObjectForIntKey(id);
            map.rebuildShipJobs();
        }
    }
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
                KVEMapZoneModel* full = gameDb->readMapZone(listed->getId());
                if (zoneQualifies(full, zoneTypeFilter, contactType)) {
                    candidates.push_back(full);
                }
            }
        }
        limit = candidates.empty() ? 2 : 1;
        if (!candidates.empty()) {
            zone = candidates[static_cast<size_t>(randomBelow(static_cast<int>(candidates.size())))];
        }
    } else {
        zone = gameDb->readMapZoneRandomByFactionDistance(quadrant->getId(), factionId, limit, zoneTypeFilter);
    }
    for (int search = 0; !zoneQualifies(zone, zoneTypeFilter, contactType); ++search) {
        if (search == kMaxZoneSearches) {
            return nullptr;  // no zone of the galaxy qualifies
        }
        zone = gameDb->readMapZoneRandomByFactionDistance(quadrant->getId(), factionId, limit, zoneTypeFilter);
        if (zone->getId() != -1) {
            continue;
        }
        if (zoneTypeFilter == kWildZoneType && factionId != 0) {
            factionId = 0;
            limit = distance + 1;
        } else {
            ++limit;
        }
    }
    return completeZone(zone);
}

KVEMapZoneModel* KVMapStoryCallbacks::completeZone(KVEMapZoneModel* zone) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());
    zone->setPlanetName(planet->getName());
    zone->setPlanetWorldId(planet->getWorldId());
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrantByRegion(planet->getRegionId());
    zone->setQuadName(quadrant->getName());
    return zone;
}
