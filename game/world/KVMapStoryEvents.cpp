/*
 * Carries out the steps of the story in the captain's save: pending blocks, flags, contacts,
 * rumors, missions, fights, reputation and the ship. Most methods are short and pass the work to a
 * helper built for that call over the region map or its database, so the map is the one thing the
 * methods share and nothing is cached here. Direct changes follow one path: read the row, change
 * the object, write it back; a change that is not written back would be lost from the save. Many
 * reads return a row with id -1 when nothing is found, which is why that id is tested rather than
 * null.
 */
#include "game/world/KVMapStoryEvents.h"

#include <algorithm>
#include <map>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCTMXLayer.h"
#include "game/story/KVBlockRules.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/KVStoryEffects.h"
#include "game/world/KVStoryFlags.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEQuestLog2Model.h"
#include "models/KVEQuestStateModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/CCLog.h"
#include "rules/CharacterNames.h"

int KVMapStoryEvents::now() {
    return KVStoryEffects(regionMap).now();
}

// The place decides which kind of pending row is made and how placeId is read. Mind the argument
// order: the region call takes the block first, while the zone, planet and contact calls take the
// place first. All are ints, so a swap would compile.
void KVMapStoryEvents::addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) {
    KVStoryEffects effects(regionMap);
    switch (place) {
    case KVStoryBlockPlace::Region:
        effects.addGameBlock(blockId, placeId, turn);
        break;
    case KVStoryBlockPlace::Zone:
        effects.addZoneBlock(placeId, blockId, turn);
        break;
    case KVStoryBlockPlace::Planet:
        effects.addPlanetBlock(placeId, blockId, turn);
        break;
    case KVStoryBlockPlace::Contact:
        effects.addContactBlock(placeId, blockId, turn);
        break;
    }
}

void KVMapStoryEvents::removeBlock(int blockId) {
    KVStoryEffects(regionMap).removeBlock(blockId);
}

// Goes straight to the database's game-block rows, whereas removeBlock leaves the work to
// KVStoryEffects.
void KVMapStoryEvents::removeRegionBlock(int blockId) {
    regionMap.getGameDb()->deleteGameBlock(blockId);
}

void KVMapStoryEvents::addFlag(int flag, int value) {
    KVStoryFlags(*regionMap.getGameDb()).add(flag, value);
}

void KVMapStoryEvents::startQuestTimer(int type, int turn) {
    KVStoryFlags(*regionMap.getGameDb()).startQuestTimer(type, turn);
}

void KVMapStoryEvents::clearQuestTimer(int type) {
    KVStoryFlags(*regionMap.getGameDb()).clearQuestTimer(type);
}

int KVMapStoryEvents::landedZoneId() {
    return regionMap.getLandedZoneId();
}

int KVMapStoryEvents::zoneByDistance(int factionId, int zoneTypeFilter, int distance, int contactType) {
    return KVStoryEffects(regionMap).zoneByDistance(factionId, zoneTypeFilter, distance, contactType);
}

int KVMapStoryEvents::contactFaction(int gameContactId) {
    return regionMap.getGameDb()->readGameContact(gameContactId)->getFactionId();
}

// Lifts the reputation to the given value and never lowers it. With rep 20, a contact at 5 goes to
// 20 and one at 35 stays at 35 without a write.
void KVMapStoryEvents::raiseContactRepTo(int gameContactId, int rep) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    if (contact->getContactRep() < rep) {
        contact->setContactRep(rep);
        kit.writeContact(contact);
    }
}

void KVMapStoryEvents::routeToZone(int zoneId) {
    KVEraStoryKit kit(regionMap);
    KVEMapZoneModel* zone = kit.zoneById(zoneId);
    // A missing zone is logged and the ship's route is left as it was.
    if (zone == nullptr) {
        engine::CCLog("The story sends the ship to zone %d, which does not exist; it stays.", zoneId);
        return;
    }
    kit.effects.routeToZone(zone->getId(), false);
}

void KVMapStoryEvents::refreshMapMarks() {
    regionMap.refreshMapMarks();
}

int KVMapStoryEvents::zoneFactionOf(int zoneId) {
    return regionMap.getGameDb()->readMapZone(zoneId)->getFactionId();
}

int KVMapStoryEvents::createContact(int contactType, int factionId, int mapZoneId, const std::string& name,
                                    int sexFlag) {
    return regionMap.createContact(contactType, factionId, mapZoneId, name, sexFlag);
}

// Overwrites five fields with the sketch's values, whether or not the caller filled them in, so
// the sketch must carry a meaningful value for each. The zone, type and faction of the contact are
// not touched.
void KVMapStoryEvents::describeContact(int gameContactId, const KVStoryContactSketch& looks) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    contact->setFaceId(looks.faceId);
    contact->setContactRep(looks.contactRep);
    contact->setInfluenceScore(looks.influenceScore);
    contact->setInfluenceScoreMax(looks.influenceScoreMax);
    contact->setCharacterKnows(looks.characterKnows);
    kit.writeContact(contact);
}

void KVMapStoryEvents::makeContactKnown(int gameContactId) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    // An id of -1 marks a contact that was not found; skipping it keeps the empty row from being
    // written.
    if (contact->getId() != -1) {
        contact->setCharacterKnows(1);
        kit.writeContact(contact);
    }
}

bool KVMapStoryEvents::storyContactExists(int storyId) {
    // Contact id 0 stands for no contact, which is also what storyContactId below gives its
    // callers.
    return KVEraStoryKit(regionMap).storyContactId(storyId) != 0;
}

int KVMapStoryEvents::storyContactId(int storyId) {
    return KVEraStoryKit(regionMap).storyContactId(storyId);
}

int KVMapStoryEvents::storyContactFaction(int storyId) {
    return KVEraStoryKit(regionMap).readStoryContact(storyId)->getFactionId();
}

// The amount is added to the present reputation, so a negative amount lowers it. No limit is
// applied here.
void KVMapStoryEvents::changeStoryContactRep(int storyId, int amount) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.readStoryContact(storyId);
    contact->setContactRep(contact->getContactRep() + amount);
    kit.writeContact(contact);
}

void KVMapStoryEvents::giveStoryContactGoal(int storyId, int goalType, int goalId) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.readStoryContact(storyId);
    contact->setMissionGoalType(goalType);
    contact->setMissionGoalId(goalId);
    kit.writeContact(contact);
}

void KVMapStoryEvents::makeStoryContactKnown(int storyId) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.readStoryContact(storyId);
    contact->setCharacterKnows(1);
    kit.writeContact(contact);
}

void KVMapStoryEvents::deleteContact(int gameContactId) {
    regionMap.deleteContact(gameContactId);
}

int KVMapStoryEvents::createStoryContact(const KVStoryContactSketch& sketch) {
    return KVStoryEffects(regionMap).createStoryContact(sketch);
}

int KVMapStoryEvents::storyContactZone(int storyId) {
    return KVEraStoryKit(regionMap).readStoryContact(storyId)->getMapZoneId();
}

// Influence goes through the contact's own addInfluence, while the reputation is a plain sum. One
// write saves both.
void KVMapStoryEvents::favourStoryContact(int storyId, int influence, int rep) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.readStoryContact(storyId);
    contact->addInfluence(influence);
    contact->setContactRep(contact->getContactRep() + rep);
    kit.writeContact(contact);
}

bool KVMapStoryEvents::recruitStoryCrew(int storyCharacterId, int level, int factionId, bool officer, int zoneId) {
    KVEraStoryKit kit(regionMap);
    return kit.recruitAtZone(storyCharacterId, level, factionId, officer, kit.zoneById(zoneId));
}

KVStoryQuadrant KVMapStoryEvents::activeQuadrantOf(int factionId) {
    KVEMapQuadrantModel* row = regionMap.getGameDb()->readMapQuadrantRandomActive(factionId);
    KVStoryQuadrant quadrant;
    // When the faction has no active quadrant, the result is returned as constructed. Callers
    // should test found before they use the region or the name.
    if (row->getId() == -1) {
        return quadrant;
    }
    quadrant.found = true;
    quadrant.regionId = row->getRegionId();
    quadrant.name = row->getName();
    return quadrant;
}

// Replaces the quadrant's rumor; addQuadrantRumor further down inserts a row without removing one.
void KVMapStoryEvents::leaveQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) {
    KVEraStoryKit(regionMap).replaceQuadrantRumor(regionId, rumorType, knows, turnEnding);
}

// Looks the rumor up by region but deletes it by its own row id, and does nothing when the region
// has none.
void KVMapStoryEvents::dropQuadrantRumor(int regionId) {
    KWGGameDb* db = regionMap.getGameDb();
    KVERumorQuadrantModel* rumor = db->readRumorQuadrantByRegion(regionId);
    if (rumor->getId() != -1) {
        db->deleteRumorQuadrant(rumor->getId());
    }
}

void KVMapStoryEvents::writeNews(const std::string& text, int entryType, int regionId) {
    KVGalaxyNews(regionMap).write(text, entryType, regionId);
}

void KVMapStoryEvents::logLine(const std::string& line) {
    // The line is passed as an argument to a "%s" pattern, so a percent sign in the story text is
    // printed and not read as a format.
    engine::CCLog("%s", line.c_str());
}

void KVMapStoryEvents::loseReputation(int factionId, int amount) {
    KVStoryEffects(regionMap).loseReputation(factionId, amount);
}

void KVMapStoryEvents::stashCargo(int mapZoneId, int cargoTypeId, int cargoFactionId, int count) {
    KVStoryEffects(regionMap).stashCargo(mapZoneId, cargoTypeId, cargoFactionId, count);
}

void KVMapStoryEvents::startShipFight(int factionId, int winBlock, int drawBlock, int lossBlock) {
    KVEraRequests(regionMap).shipCombat(factionId, winBlock, drawBlock, lossBlock);
}

void KVMapStoryEvents::dropMission(int missionType) {
    // The request takes a list, so the single type is wrapped in braces. dropOfferedMission does
    // the same with offered missions.
    KVEraRequests(regionMap).dropMissions({missionType});
}

void KVMapStoryEvents::startStoryMission(int missionType, int gameContactId, bool acceptAtOnce) {
    KVEraRequests(regionMap).storyMission(missionType, gameContactId, acceptAtOnce);
}

int KVMapStoryEvents::missionsOfType(int missionType) {
    return regionMap.getGameDb()->countGameMissionsByType(missionType);
}

bool KVMapStoryEvents::hasRegionBlock(int blockId) {
    return KVStoryEffects(regionMap).hasGameBlock(blockId);
}

bool KVMapStoryEvents::hasZoneBlock(int blockId) {
    return KVStoryEffects(regionMap).hasZoneBlock(blockId);
}

int KVMapStoryEvents::captainFaction() {
    return KVEraStoryKit(regionMap).captainFactionId();
}

int KVMapStoryEvents::startCrewFight(int blockCrewCombatId, int missionStepId) {
    return KVEraRequests(regionMap).crewCombat(blockCrewCombatId, missionStepId);
}

void KVMapStoryEvents::giveMoney(int amount) {
    KVEraStoryKit(regionMap).giveMoney(amount);
}

// The clock jumps by the whole sentence and is saved first; the loop then runs the rumor lifecycle
// several times to make up for the skipped turns. Without a giver faction no rank is loaded and no
// reputation changes.
void KVMapStoryEvents::serveSentence(int turns, std::optional<int> giverFaction) {
    KVEraStoryKit kit(regionMap);
    KVXGameDataModel* gameData = regionMap.getGameData();
    gameData->setTurn(gameData->getTurn() + turns);
    kit.db.updateGameDataPosition(gameData);
    KVECharacterRankModel* rank = giverFaction ? regionMap.getCharacterRank(*giverFaction) : nullptr;
    int left = turns;
    // The body runs at least once, even for a sentence of 0 turns.
    do {
        regionMap.runRumorLifecycle();
        // Each pass uses up 150 turns plus a random draw. For 400 turns and draws of 50 and 100,
        // the remainder goes 400, 200, -50, which makes two passes.
        left = left - ::randomFrom1(150) - 150;
        // Forgiveness comes only while reputation is -31 or lower, and then on a coin toss. A rank
        // at -40 can go to -35 and -30, after which it gains no more here.
        if (rank != nullptr && rank->getRep() <= -31 && ::randomCoin()) {
            rank->addReputation(5);
        }
    } while (left > 0);
    // The rank is changed in memory during the loop and written once at the end.
    if (rank != nullptr) {
        kit.writeRank(rank);
    }
}

// Walks the mission steps of status 0 and removes those whose opening block is the given one,
// together with the segment they belong to. The list was read beforehand and the deletes go to the
// database, so the index stays valid.
void KVMapStoryEvents::dropStepsOpeningWith(int blockId) {
    KWGGameDb* db = regionMap.getGameDb();
    engine::CCArray* steps = db->readGameMissionStepsByStatus(0);
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getPreBlockId() == blockId) {
            db->deleteGameMissionSegment(step->getMissionSegmentId());
            db->deleteGameMissionStep(step->getId());
        }
    }
}

void KVMapStoryEvents::startStoryConflict(int factionA, int factionB, int conflictType, int scoreA, int scoreB,
                                          int turnEnding, int startedTurnsAgo) {
    KVFactionConflicts(regionMap).startStoryConflict(factionA, factionB, conflictType, scoreA, scoreB, turnEnding,
                                                     startedTurnsAgo);
}

void KVMapStoryEvents::endConflict(int factionA, int factionB, int conflictType) {
    KVFactionConflicts(regionMap).endConflictNow(factionA, factionB, conflictType);
}

void KVMapStoryEvents::dropOfferedMission(int missionType) {
    KVEraRequests(regionMap).dropOfferedMissions({missionType});
}

void KVMapStoryEvents::applyReputationLoss(int factionId, int loss) {
    // The loss is worked out by the rank object itself and then saved; loseReputation above goes
    // through KVStoryEffects instead.
    KVECharacterRankModel* rank = regionMap.getCharacterRank(factionId);
    rank->applyReputationLoss(loss);
    KVEraStoryKit(regionMap).writeRank(rank);
}

void KVMapStoryEvents::addQuestMark(int type) {
    regionMap.getGameDb()->insertQuestState(type);
}

// Gives the turn of the pending zone row, or no value when there is none, so a caller can tell a
// missing block from one due on turn 0.
std::optional<int> KVMapStoryEvents::zoneBlockTurn(int blockId) {
    const std::optional<KVStoryPendingBlock> row = pendingZoneBlock(blockId);
    if (!row) {
        return std::nullopt;
    }
    return row->turn;
}

int KVMapStoryEvents::storyZone(int storyId) {
    return regionMap.getGameDb()->lookupMapZoneByStoryId(storyId);
}

int KVMapStoryEvents::storyContactRep(int storyId) {
    return KVEraStoryKit(regionMap).readStoryContact(storyId)->getContactRep();
}

void KVMapStoryEvents::changeStoryContactKind(int storyId, int contactType, int factionId) {
    // The values are captured by copy and the change is handed to KVStoryEffects to apply. The
    // contact's type is kept in its contactId field, which is not the id of the contact's row.
    KVStoryEffects(regionMap).changeStoryContact(storyId, [contactType, factionId](KVEGameContactModel* contact) {
        contact->setContactId(contactType);
        contact->setFactionId(factionId);
    });
}

void KVMapStoryEvents::commitGame() {
    regionMap.commitGame();
}

// Stores the enmity as two link rows, one from each side, because a link has a first and a second
// contact. Both contacts must exist, or neither row is written and a half-made link can't arise.
void KVMapStoryEvents::swearEnmity(int gameContactId, int otherContactId) {
    KWGGameDb* db = regionMap.getGameDb();
    if (db->readGameContact(gameContactId)->getId() <= 0 || db->readGameContact(otherContactId)->getId() <= 0) {
        engine::CCLog("An heir's enmity needs both contacts; no links are sworn.");
        return;
    }
    const int ends[2][2] = {{gameContactId, otherContactId}, {otherContactId, gameContactId}};
    for (const auto& end : ends) {
        KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
        link->setGameContactId1(end[0]);
        link->setGameContactId2(end[1]);
        link->setCharacterKnows(1);
        link->setCreatedTurn(now());
        link->setLinkTypeId(1);
        // Scores run from -70 down to -79. The draw is made separately for each direction, so the
        // two sides may hate each other to different degrees.
        link->setLinkScore(-70 - ::randomBelow(10));
        // The old link in this direction goes before the new one is inserted; in the other order
        // the delete, which names only the pair, would reach the new row too.
        db->deleteGameContactLink(end[0], end[1]);
        db->insertGameContactLink(link);
    }
}

void KVMapStoryEvents::scoreConflict(int factionId, int otherFactionId, int conflictType, int points) {
    KWGGameDb* db = regionMap.getGameDb();
    KVEGameConflictModel* conflict = db->readGameConflictBetweenByType(factionId, otherFactionId, conflictType);
    // Adds the points on factionId's behalf to the conflict object in memory; the update after it
    // puts them in the save.
    regionMap.addConflictScore(conflict, factionId, points);
    db->updateGameConflict(conflict);
}

// Looks through steps of status 0 for the given win block and returns the step's id, or 0 when
// there is none. The loop does not stop at a match, so with several the last in the list is
// returned.
int KVMapStoryEvents::unfinishedStepWinning(int blockId) {
    engine::CCArray* steps = regionMap.getGameDb()->readGameMissionStepsByStatus(0);
    int stepId = 0;
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getWinBlockId() == blockId) {
            stepId = step->getId();
        }
    }
    return stepId;
}

int KVMapStoryEvents::planetOfZone(int zoneId) {
    KVEraStoryKit kit(regionMap);
    KVEMapPlanetModel* planet = kit.planetOfZone(kit.zoneById(zoneId));
    // Returns 0 when the zone or its planet can't be found, while regionOfZone answers -1 in the
    // same case.
    return planet != nullptr ? planet->getId() : 0;
}

// Finds the world tile below the ship and returns one of that planet's zones. It gives -1 when
// there is no ship, no world layer or no world on the tile, and the fallback when a planet is
// there but has no zone other than type 9.
int KVMapStoryEvents::zoneUnderShip(int fallback) {
    KVMapShipSprite* ship = regionMap.getShipSprite();
    engine::CCTMXLayer* worlds = regionMap.getWorldLayer();
    if (ship == nullptr || worlds == nullptr) {
        return -1;
    }
    const engine::CCPoint tile(static_cast<float>(ship->getTileX()), static_cast<float>(ship->getTileY()));
    // The bounds test comes first so the layer is not asked for a tile outside the map. A tile id
    // of 0 means an empty tile in a TMX layer, so both cases end as no world.
    const int worldId = regionMap.isTileInsideMap(tile) ? static_cast<int>(worlds->tileGIDAt(tile)) : 0;
    if (worldId == 0) {
        return -1;
    }
    KWGGameDb* gameDb = regionMap.getGameDb();
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrant(regionMap.getGameData()->getRegionId());
    // The tile's id serves as the world id, which together with the region identifies the planet.
    KVEMapPlanetModel* planet = gameDb->readMapPlanet(quadrant->getRegionId(), worldId);
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(planet->getId());
    int zoneId = fallback;
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // Type 9 zones are passed over. The loop keeps going, so of several other zones the last
        // one listed is used.
        if (zone->getZoneType() != 9) {
            zoneId = zone->getId();
        }
    }
    return zoneId;
}

int KVMapStoryEvents::randomFrom1(int count) {
    // The :: picks the free function; the plain name would call this method again. The other
    // random wrappers of the same name follow this rule.
    return ::randomFrom1(count);
}

int KVMapStoryEvents::halfPlusRandomHalf(int value) {
    return ::halfPlusRandomHalf(value);
}

int KVMapStoryEvents::randomContactFace(bool male, int factionId, int contactType) {
    return randomContactFaceId(male, factionId, contactType);
}

void KVMapStoryEvents::makeStoryContactUnknown(int storyId) {
    KVStoryEffects(regionMap).changeStoryContact(storyId,
                                                 [](KVEGameContactModel* contact) { contact->setCharacterKnows(0); });
}

void KVMapStoryEvents::linkContact(int gameContactId, int linkValue) {
    regionMap.linkContacts(regionMap.getGameDb()->readGameContact(gameContactId), linkValue);
}

// Any good standing is wiped out before the loss is taken. With a loss of 10, a reputation of 40
// becomes -10 and one of -20 becomes -30.
void KVMapStoryEvents::dropStandingBelowZero(int factionId, int loss) {
    KVECharacterRankModel* rank = regionMap.getCharacterRank(factionId);
    rank->setRep(std::min(rank->getRep(), 0) - loss);
    KVEraStoryKit(regionMap).writeRank(rank);
}

int KVMapStoryEvents::randomZoneOfFaction(int factionId, int excludedZoneType) {
    // The query takes the excluded type first and the faction second, the reverse of this method's
    // parameters.
    return regionMap.getGameDb()->readMapZoneByNotTypeRandomInFaction(excludedZoneType, factionId)->getId();
}

// Counts stored weapons and those crew members carry, so arming someone does not make a weapon
// vanish from the story's count.
int KVMapStoryEvents::weaponsHeld(int weaponId) {
    KWGGameDb* db = regionMap.getGameDb();
    return db->countGameWeapon(weaponId) + db->countGameCharacterByWeapon(weaponId);
}

void KVMapStoryEvents::leaveZoneRumor(int zoneId, int rumorType, int knows, int turnEnding) {
    // The final false keeps the zone's present rumors; replaceZoneRumor makes the same call with
    // true.
    KVEraStoryKit(regionMap).addZoneRumor(zoneId, rumorType, knows, turnEnding, false);
}

std::string KVMapStoryEvents::zoneName(int zoneId) {
    return regionMap.getGameDb()->readMapZone(zoneId)->getName();
}

void KVMapStoryEvents::dropPendingFights(int lossBlockId) {
    // Limits the removal to fights with this loss block. dropEveryPendingFight calls the same
    // helper without one.
    KVEraStoryKit(regionMap).dropPendingCombats(lossBlockId);
}

bool KVMapStoryEvents::contactExists(int gameContactId) {
    return regionMap.getGameDb()->readGameContact(gameContactId)->getId() != -1;
}

void KVMapStoryEvents::changeContactRep(int gameContactId, int amount) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    contact->setContactRep(contact->getContactRep() + amount);
    kit.writeContact(contact);
}

void KVMapStoryEvents::delayZoneBlock(int blockId, int turns) {
    KVStoryEffects(regionMap).delayZoneBlock(blockId, turns);
}

void KVMapStoryEvents::delayQuestTimer(int type, int turns) {
    KVStoryFlags(*regionMap.getGameDb()).delayQuestTimer(type, turns);
}

void KVMapStoryEvents::retypeStoryContact(int storyId, int contactType) {
    // Changes the type alone and leaves the faction, unlike changeStoryContactKind.
    KVStoryEffects(regionMap).changeStoryContact(
        storyId, [contactType](KVEGameContactModel* contact) { contact->setContactId(contactType); });
}

void KVMapStoryEvents::setStoryContactRep(int storyId, int rep) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.readStoryContact(storyId);
    contact->setContactRep(rep);
    kit.writeContact(contact);
}

void KVMapStoryEvents::punishFaction(int factionId, int loss, bool clearRank) {
    KVEraStoryKit(regionMap).punishFaction(factionId, loss, clearRank);
}

// The mirror of dropStandingBelowZero: bad standing is forgotten before the gain is added. With a
// gain of 10, a reputation of -40 becomes 10 and one of 25 becomes 35.
void KVMapStoryEvents::raiseStandingAboveZero(int factionId, int gain) {
    KVECharacterRankModel* rank = regionMap.getCharacterRank(factionId);
    rank->setRep(std::max(rank->getRep(), 0) + gain);
    KVEraStoryKit(regionMap).writeRank(rank);
}

void KVMapStoryEvents::clearEdict(int factionId) {
    KVECharacterRankModel* rank = regionMap.getCharacterRank(factionId);
    rank->setEdict(0);
    KVEraStoryKit(regionMap).writeRank(rank);
}

namespace {

// The freed prisoners of the name the mission carries already.
int prisonersCarried(KWGGameDb& db, int missionId, const std::string& name) {
    engine::CCArray* items = db.readGameMissionItemsByMission(missionId);
    int prisoners = 0;
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<KVEGameMissionItemModel*>(items->objectAtIndex(i));
        // Type and exact name must both match, so the name is what ties these items to the story.
        // A changed name would make earlier prisoners uncounted.
        if (item->getItemType() == 2 && item->getItemName() == name) {
            ++prisoners;
        }
    }
    return prisoners;
}

}  // namespace

// Sees to it that a mission carries one prisoner for each of its status 0 steps won by the block.
// Say a mission has two such steps and one prisoner: the first step finds 1 >= 1 and is skipped,
// the second finds 1 < 2 and inserts one. Running it again adds nothing, so it may be repeated.
void KVMapStoryEvents::carryFreedPrisoners(int blockId, int factionId, int captorFactionId, const std::string& name,
                                           const std::string& description) {
    KWGGameDb& db = *regionMap.getGameDb();
    std::map<int, int> stepsOfMission;
    engine::CCArray* steps = db.readGameMissionStepsByStatus(0);
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getWinBlockId() != blockId) {
            continue;
        }
        // The map entry starts at 0 on first use, so this is the running number of the matching
        // step within its own mission.
        const int nth = ++stepsOfMission[step->getMissionId()];
        // Counts from the database anew for each step, which includes prisoners inserted earlier
        // in this loop.
        if (prisonersCarried(db, step->getMissionId(), name) >= nth) {
            continue;
        }
        KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
        item->setMissionId(step->getMissionId());
        item->setItemType(2);
        item->setFactionId(factionId);
        item->setAgainstFactionId(captorFactionId);
        // Gives a value from 4 to 7.
        item->setLegal(4 + ::randomBelow(4));
        item->setItemName(name);
        item->setItemDesc(description);
        db.insertGameMissionItem(item);
    }
}

int KVMapStoryEvents::localFactionId() {
    return regionMap.getLocalFactionId();
}

// Returns the zone and turn of the block's pending row, or no value when the row read has id -1.
std::optional<KVStoryPendingBlock> KVMapStoryEvents::pendingZoneBlock(int blockId) {
    KVEGameBlockZoneModel* row = regionMap.getGameDb()->readGameBlockZoneByBlockId(blockId);
    if (row->getId() == -1) {
        return std::nullopt;
    }
    return KVStoryPendingBlock{row->getMapZoneId(), row->getTurn()};
}

// Searches the list of pending region rows and returns the first with this block id, even if
// others follow.
std::optional<KVStoryPendingBlock> KVMapStoryEvents::pendingRegionBlock(int blockId) {
    engine::CCArray* blocks = regionMap.getGameDb()->readGameBlocks();
    for (unsigned int i = 0; i < blocks->count(); ++i) {
        auto* block = static_cast<KVEGameBlockModel*>(blocks->objectAtIndex(i));
        if (block->getBlockId() == blockId) {
            return KVStoryPendingBlock{block->getRegionId(), block->getTurn()};
        }
    }
    return std::nullopt;
}

bool KVMapStoryEvents::questTimerExists(int type) {
    return regionMap.getGameDb()->readQuestState(type)->getId() != -1;
}

void KVMapStoryEvents::writeCaptainsLog(const std::string& text, int entryType) {
    KVGalaxyNews(regionMap).writeCaptainsLog(text, entryType);
}

void KVMapStoryEvents::postponeBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) {
    // The old row must go first. Removal names the block alone, so a row added beforehand would be
    // within its reach.
    removeBlock(blockId);
    addBlock(place, placeId, blockId, turn);
}

// ---- What the crimson pox does

void KVMapStoryEvents::runEvent(int code, int argument) {
    regionMap.runEraEvent(code, argument);
}

// Makes a single draw over the zones and returns 0 if it found none or hit the unwanted type. It
// does not draw again, so 0 can come back although suitable zones exist, and the caller must allow
// for it.
int KVMapStoryEvents::randomZoneNotOfType(int zoneType) {
    KVEMapZoneModel* zone = regionMap.getGameDb()->readMapZoneRandom();
    return zone->getId() <= 0 || zone->getZoneType() == zoneType ? 0 : zone->getId();
}

int KVMapStoryEvents::zoneRumors(int zoneId) {
    return regionMap.getGameDb()->countRumorZoneByZone(zoneId);
}

void KVMapStoryEvents::replaceZoneRumor(int zoneId, int rumorType, int knows, int turnEnding) {
    KVEraStoryKit(regionMap).addZoneRumor(zoneId, rumorType, knows, turnEnding, true);
}

// Finds the old rumor by planet, deletes it by its row id and inserts a new one that starts this
// turn, so the planet does not gather a further row with each call.
void KVMapStoryEvents::replacePlanetRumor(int planetId, int rumorType, int knows, int turnEnding) {
    KWGGameDb* db = regionMap.getGameDb();
    KVERumorPlanetModel* old = db->readRumorPlanet(planetId);
    if (old->getId() != -1) {
        db->deleteRumorPlanet(old->getId());
    }
    KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
    rumor->setMapPlanetId(planetId);
    rumor->setRumorType(rumorType);
    rumor->setCharacterKnows(knows);
    rumor->setTurnStarted(now());
    rumor->setTurnEnding(turnEnding);
    db->insertRumorPlanet(rumor);
}

void KVMapStoryEvents::dropZoneEconomy(int zoneId) {
    regionMap.getGameDb()->deleteGameZoneEconByMapZone(zoneId);
}

void KVMapStoryEvents::dismissZoneDoctor(int zoneId) {
    KWGGameDb* db = regionMap.getGameDb();
    KVEGameZoneStateModel* state = db->readGameZoneState(zoneId);
    // Changes an existing state row only; a zone without one is left without.
    if (state->getId() != -1) {
        state->setZoneDoctor(0);
        db->updateGameZoneState(state);
    }
}

// Picks one crew member and gives up if that one does not fit; no second pick is made. The member
// needs a trait list with at least leastTraits entries: with 2, someone who has a single trait is
// spared. The number must not be negative, since the unsigned cast would make it huge and nobody
// would qualify.
void KVMapStoryEvents::infectRandomCrewMember(int traitId, int leastTraits) {
    KVMapShipSprite* ship = regionMap.getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->pickRandomCrew(false) : nullptr;
    if (member == nullptr || member->getTraits() == nullptr ||
        member->getTraits()->count() < static_cast<unsigned int>(leastTraits)) {
        return;
    }
    KWGGameDb* db = regionMap.getGameDb();
    const int memberId = member->getGameCharacterId();
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->setGameCharacterId(memberId);
    trait->setTraitId(traitId);
    // The trait is stored as not yet known.
    trait->setCharacterKnows(0);
    db->insertGameCharacterTrait(trait);
    // Reloads the list after the insert so the member in memory has the new trait as well. The
    // data models and effects are then rebuilt from it, and this order matters: rebuilding first
    // would work from the old list.
    member->setTraits(db->readGameCharacterTraits(memberId));
    KWGDataDb& dataDb = *regionMap.getDataDb();
    member->loadDataModels(dataDb);
    member->rebuildEffects(dataDb);
    // Trait effects are added after rebuildEffects, on top of what it produced.
    engine::CCArray* effects = db->readTraitEffects(memberId);
    for (unsigned int i = 0; i < effects->count(); ++i) {
        member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
}

void KVMapStoryEvents::testRandomWorkingCrewTraits(int code, int favourable) {
    KVMapShipSprite* ship = regionMap.getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
    // With no ship or no working crew there is nobody to test, and the step passes without effect.
    if (member != nullptr) {
        regionMap.checkCrewTraits(member, code, favourable);
    }
}

// ---- What the underworld goals do

void KVMapStoryEvents::giveContactGoal(int gameContactId, int goalType, int goalId) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    contact->setMissionGoalType(goalType);
    contact->setMissionGoalId(goalId);
    kit.writeContact(contact);
}

void KVMapStoryEvents::setContactStoryId(int gameContactId, int storyId) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    contact->setStoryContactId(storyId);
    kit.writeContact(contact);
}

// Clears the goal, adds influence and sets the contact's new type, then saves the lot with one
// write. Goal type and goal id are zeroed together so that no stale id is left behind.
void KVMapStoryEvents::settleContact(int gameContactId, int influence, int contactType) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.db.readGameContact(gameContactId);
    contact->setMissionGoalType(0);
    contact->setMissionGoalId(0);
    contact->addInfluence(influence);
    contact->setContactId(contactType);
    kit.writeContact(contact);
}

// Lists the ids of factions within the given number of jumps, keeping those below 10. Without a
// current quadrant the search is made from quadrant id 0.
std::vector<int> KVMapStoryEvents::nearbyZoneFactions(int jumps) {
    KVEMapQuadrantModel* quadrant = regionMap.getCurrentQuadrant();
    engine::CCArray* factions =
        regionMap.getGameDb()->readMapFactionsByDistance(quadrant != nullptr ? quadrant->getId() : 0, jumps);
    // Removed from the end, each gap taking the last faction: the order a
    // pick draws from.
    for (int i = static_cast<int>(factions->count()) - 1; i >= 0; --i) {
        // Going backwards makes the removal sound: the faction moved into the gap comes from the
        // end, which was already checked. From 1, 12, 3, 4 the 12 is removed and 4 takes its
        // place, giving 1, 4, 3.
        if (static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId() >= 10) {
            factions->fastRemoveObjectAtIndex(i);
        }
    }
    std::vector<int> ids;
    for (unsigned int i = 0; i < factions->count(); ++i) {
        ids.push_back(static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId());
    }
    return ids;
}

// Wraps the values in an engine array so that its randomObject makes the draw. A value listed
// twice gets two entries and so twice the chance. An empty list gives 0.
int KVMapStoryEvents::randomPick(const std::vector<int>& values) {
    if (values.empty()) {
        return 0;
    }
    engine::CCArray* drawn = engine::CCArray::createWithCapacity(static_cast<unsigned int>(values.size()));
    for (int value : values) {
        drawn->addObject(engine::CCInteger::create(value));
    }
    return static_cast<engine::CCInteger*>(drawn->randomObject())->getValue();
}

bool KVMapStoryEvents::zoneExists(int zoneId) {
    return KVEraStoryKit(regionMap).zoneById(zoneId) != nullptr;
}

// ---- What the vignettes of the 3100s do

int KVMapStoryEvents::questReachedTurn(int preState) {
    return regionMap.getGameDb()->readQuestLog2(preState)->getGameTurn();
}

bool KVMapStoryEvents::storyCrewAboard(int storyCharacterId) {
    KVMapShipSprite* ship = regionMap.getShipSprite();
    // Without a ship the answer is simply no, and the crew is not searched.
    return ship != nullptr && ship->findCrewByStoryCharacter(storyCharacterId) != nullptr;
}

// ---- What the roviru brood does

void KVMapStoryEvents::chooseBranchFlag(int first, int count) {
    KVEraStoryKit(regionMap).chooseBranchFlag(first, count);
}

void KVMapStoryEvents::moveStoryContact(int storyId, int zoneId) {
    KVStoryEffects(regionMap).changeStoryContact(
        storyId, [zoneId](KVEGameContactModel* contact) { contact->setMapZoneId(zoneId); });
}

// Steps down from the wanted level until the data has a row for it. If the rows of a type end at
// 10, asking for 12 tries 12 and 11 and returns 10. Level 1 is returned without being looked up,
// so the loop always ends.
int KVMapStoryEvents::levelHeldUpTo(int level, int levelType) {
    int held = level;
    while (held > 1 && regionMap.getDataDb()->readCharacterLevel(held, levelType)->getId() == -1) {
        --held;
    }
    return held;
}

void KVMapStoryEvents::dropEveryPendingFight() {
    KVEraStoryKit(regionMap).dropPendingCombats();
}

void KVMapStoryEvents::offerMissionGroup(int groupId) {
    KVEraRequests(regionMap).configMission(groupId);
}

// Takes hull and then damages the compartments of one component type, saving every changed row.
// The display is refreshed at the end, also when there is no ship.
void KVMapStoryEvents::maulShip(int hullLoss, int hullFloor, int componentType, int damage) {
    KVMapShipSprite* ship = regionMap.getShipSprite();
    if (ship != nullptr && ship->getShip() != nullptr) {
        KWGGameDb* db = regionMap.getGameDb();
        KVEGameShipModel* row = ship->getShip();
        // The loss stops at 0 and then at the floor. A hull of 30 with a loss of 50 and a floor of
        // 5 gives 0 and ends at 5; with a loss of 10 it ends at 20.
        row->setHull(std::max(std::max(row->getHull() - hullLoss, 0), hullFloor));
        db->updateGameShipCombat(row);
        engine::CCArray* compartments = ship->getCompartments();
        for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            if (compartment->getComponentType() == componentType) {
                // Sets the damage to the given figure rather than adding to it, in each
                // compartment of the type.
                compartment->setComponentDamage(damage);
                db->updateShipDeckCompartment(compartment);
            }
        }
    }
    regionMap.refreshHud();
}

// For each mission of the type, pays the captain for the steps the query returns and then deletes
// the mission. Payment comes first because the steps are looked up by the mission's id. Missions
// without such steps are deleted unpaid.
void KVMapStoryEvents::payOutMissions(int missionType) {
    KVEraStoryKit kit(regionMap);
    engine::CCArray* missions = kit.db.readGameMissions();
    for (unsigned int i = 0; i < missions->count(); ++i) {
        auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i));
        if (mission->getMissionType() != missionType) {
            continue;
        }
        engine::CCArray* steps = kit.db.readGameMissionStepsByMission(mission->getId(), 1);
        for (unsigned int s = 0; s < steps->count(); ++s) {
            kit.giveMoney(static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(s))->getPayment());
        }
        kit.db.deleteGameMission(mission->getId());
    }
}

void KVMapStoryEvents::dropStepOfAction(int actionId) {
    KWGGameDb* db = regionMap.getGameDb();
    KVEGameMissionStepModel* step = db->readGameMissionStepSingle(actionId);
    // Deletes the step alone and leaves its segment in place, unlike dropStepsOpeningWith.
    if (step->getId() != -1) {
        db->deleteGameMissionStep(step->getId());
    }
}

void KVMapStoryEvents::revealStepOfAction(int actionId, int payment) {
    KWGGameDb* db = regionMap.getGameDb();
    KVEGameMissionStepModel* step = db->readGameMissionStepSingle(actionId);
    // The payment replaces the one the step had. If no step carries the action, nothing is
    // written.
    if (step->getId() != -1) {
        step->setCharacterKnows(2);
        step->setPayment(payment);
        db->updateGameMissionStep(step);
    }
}

// Removes the segments of either type from the missions of one type. A caller that wants a single
// segment type can pass it twice.
void KVMapStoryEvents::dropMissionSegments(int missionType, int segmentType, int otherSegmentType) {
    KWGGameDb* db = regionMap.getGameDb();
    engine::CCArray* missions = db->readGameMissions();
    for (unsigned int i = 0; i < missions->count(); ++i) {
        auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i));
        if (mission->getMissionType() != missionType) {
            continue;
        }
        engine::CCArray* segments = db->readGameMissionSegments(mission->getId());
        for (unsigned int s = 0; s < segments->count(); ++s) {
            auto* segment = static_cast<KVEGameMissionSegmentModel*>(segments->objectAtIndex(s));
            if (segment->getSegmentTypeId() == segmentType || segment->getSegmentTypeId() == otherSegmentType) {
                // The segment's steps are deleted before the segment, so no step is left pointing
                // at a segment that is gone.
                db->deleteGameMissionStep(mission->getId(), segment->getId());
                db->deleteGameMissionSegment(segment->getId());
            }
        }
    }
}

// ---- What the vignettes of the 4000s do

void KVMapStoryEvents::damageCompartment(int amount) {
    regionMap.damageCompartment(amount);
}

void KVMapStoryEvents::giveShipCargo(int cargoTypeId, int cargoFactionId, int count, int cost) {
    KVStoryEffects(regionMap).giveShipCargo(cargoTypeId, cargoFactionId, count, cost);
}

int KVMapStoryEvents::regionOfZone(int zoneId) {
    KVEraStoryKit kit(regionMap);
    KVEMapPlanetModel* planet = kit.planetOfZone(kit.zoneById(zoneId));
    return planet != nullptr ? planet->getRegionId() : -1;
}

// Inserts a rumor that starts this turn beside whatever the quadrant already has.
void KVMapStoryEvents::addQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) {
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRegionId(regionId);
    rumor->setRumorType(rumorType);
    rumor->setTurnEnding(turnEnding);
    rumor->setTurnStarted(now());
    rumor->setCharacterKnows(knows);
    regionMap.getGameDb()->insertRumorQuadrant(rumor);
}

// Adds one row with the whole count as its quantity, where the block effects in
// KVMapStoryCallbacks add one row per unit. The row is tied to no crew member: the character id is
// 0. addWeapon does the same.
void KVMapStoryEvents::addGear(int itemId, int count) {
    KVEGameGearModel* gear = KVEGameGearModel::create();
    gear->setItemId(itemId);
    gear->setItemQty(count);
    gear->setGameCharacterId(0);
    gear->setOptionId(0);
    regionMap.getGameDb()->insertGameGear(gear);
}

void KVMapStoryEvents::addWeapon(int itemId, int count) {
    KVEGameWeaponModel* weapon = KVEGameWeaponModel::create();
    weapon->setItemId(itemId);
    weapon->setItemQty(count);
    weapon->setGameCharacterId(0);
    weapon->setOptionId(0);
    regionMap.getGameDb()->insertGameWeapon(weapon);
}

// ---- What the story director does

bool KVMapStoryEvents::turnReached(int turn) {
    // The turn itself counts as reached: with turn 500 the answer is yes from 500 on.
    return now() >= turn;
}

bool KVMapStoryEvents::betweenEras() {
    const int era = KVStoryFlags(*regionMap.getGameDb()).currentEra();
    // Era values 0 and 9 both count as being between eras.
    return era == 0 || era == 9;
}

// Collects the ids of the blocks of an event type whose preconditions hold right now. The ids keep
// the order of the data rows, and an unknown type gives an empty list.
std::vector<int> KVMapStoryEvents::readyStoryRows(const std::string& eventType) {
    std::vector<int> ready;
    engine::CCArray* rows = regionMap.getDataDb()->readBlock2sByEventType(eventType.c_str());
    if (rows == nullptr) {
        return ready;
    }
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* block = static_cast<KVEBlock2Model*>(rows->objectAtIndex(i));
        if (blockPreconditionsMet(block, regionMap.gameContext(), &regionMap, nullptr, nullptr)) {
            ready.push_back(block->getId());
        }
    }
    return ready;
}

// A row holds once its turn is reached and its flags agree. A positive number must be set and a
// negative one must not: needs of 5 and -7 ask for flag 5 set and flag 7 unset. A row without
// needs depends on the turn alone.
bool KVMapStoryEvents::rowHolds(const KVStoryRollRow& row) {
    if (!turnReached(row.fromTurn)) {
        return false;
    }
    return std::all_of(row.needs.begin(), row.needs.end(),
                       [this](int flag) { return flag > 0 ? flagSet(flag) : !flagSet(-flag); });
}

// Enters only rows that hold, each under its id with its weight. With weights 30 and 10 in play,
// the first row is three times as likely as the second.
int KVMapStoryEvents::rollStoryRows(const std::vector<KVStoryRollRow>& rows) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const KVStoryRollRow& row : rows) {
        if (rowHolds(row)) {
            roller->setWeight(row.id, row.weight);
        }
    }
    return roller->roll();
}

int KVMapStoryEvents::rollEra(const std::vector<KVStoryRollRow>& rows) {
    return rollStoryRows(rows);
}

void KVMapStoryEvents::drawBranchFlag(int first, int count) {
    const int branch = ::randomBelow(count);
    // Sets one flag of a run of consecutive numbers. With first 100 and count 3 it is 100, 101 or
    // 102, so the run must be kept free for the branches.
    addFlag(first + branch, 1);
}

// Picks a quadrant joined to the home quadrant and reports its faction and region. When the home
// is unknown or has no connections it returns false and leaves both outputs untouched, so the
// result must be tested first.
bool KVMapStoryEvents::quadrantBeside(int homeRegion, int& factionId, int& regionId) {
    KWGGameDb* gameDb = regionMap.getGameDb();
    KVEMapQuadrantModel* home = gameDb->readMapQuadrantByRegion(homeRegion);
    if (home->getId() == -1) {
        return false;
    }
    engine::CCArray* joined = gameDb->readMapQuadrantsConnectedTo(home->getId());
    if (joined == nullptr || joined->count() == 0) {
        return false;
    }
    KVEMapQuadrantModel* chosen = nullptr;
    for (unsigned int i = 0; i < joined->count(); ++i) {
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(joined->objectAtIndex(i));
        const int faction = quadrant->getFactionId();
        // Factions 1 to 3 take precedence and a later one replaces an earlier one; the second
        // group counts only while nothing is chosen. Factions 7, 2, 8, 3 in order lead to the
        // quadrant of 3, while 6, 8, 5 lead to that of 8.
        if (faction >= 1 && faction <= 3) {
            chosen = quadrant;
        } else if (chosen == nullptr &&
                   (faction == 4 || faction == 5 || faction == 7 || faction == 8 || faction == 9)) {
            chosen = quadrant;
        }
    }
    // No quadrant of either group is joined, so the last one listed is taken; the list is not
    // empty at this point.
    if (chosen == nullptr) {
        chosen = static_cast<KVEMapQuadrantModel*>(joined->lastObject());
    }
    factionId = chosen->getFactionId();
    regionId = chosen->getRegionId();
    return true;
}

void KVMapStoryEvents::setStoryContactFaction(int storyId, int factionId) {
    KVEraStoryKit kit(regionMap);
    KVEGameContactModel* contact = kit.readStoryContact(storyId);
    contact->setFactionId(factionId);
    kit.writeContact(contact);
}

// ---- What the siblings of the vignettes of the 4000s do

bool KVMapStoryEvents::flipBranchFlag(int heads, int tails) {
    // The toss is kept in a variable so the flag set and the value returned agree, and the caller
    // can follow the same branch.
    const bool coin = ::randomCoin();
    addFlagOnce(coin ? heads : tails);
    return coin;
}

// ---- What the era transition does

int KVMapStoryEvents::factionReputation(int factionId) {
    return regionMap.getCharacterRank(factionId)->getRep();
}

void KVMapStoryEvents::dropPendingMission(int missionType) {
    regionMap.getGameDb()->deleteGameMissionPendingByType(missionType);
}

// Reads one rumor of the type and deletes that one; a call does not clear several.
void KVMapStoryEvents::dropQuadrantRumorOfType(int rumorType) {
    KWGGameDb* db = regionMap.getGameDb();
    KVERumorQuadrantModel* rumor = db->readRumorQuadrantByType(rumorType);
    if (rumor->getId() != -1) {
        db->deleteRumorQuadrant(rumor->getId());
    }
}

// The same reading as activeQuadrantOf, but without a faction to narrow it. Here too, found must
// be tested before the other fields are used.
KVStoryQuadrant KVMapStoryEvents::randomActiveQuadrant() {
    KVEMapQuadrantModel* row = regionMap.getGameDb()->readMapQuadrantRandomActive();
    KVStoryQuadrant quadrant;
    if (row->getId() == -1) {
        return quadrant;
    }
    quadrant.found = true;
    quadrant.regionId = row->getRegionId();
    quadrant.name = row->getName();
    return quadrant;
}

std::string KVMapStoryEvents::quadrantName(int regionId) {
    return regionMap.getGameDb()->readMapQuadrantByRegion(regionId)->getName();
}

int KVMapStoryEvents::randomAmountBelow(int count) {
    // Gives 0 up to count - 1, so a caller who wants at least one must add it.
    return ::randomBelow(count);
}
