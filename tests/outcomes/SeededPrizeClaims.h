// The victory's prize claims from a seeded generator: each case beats a ship
// of a faction at war with a faction whose court sits in the region (or one
// whose court does not), the captain standing high enough with the court's
// side to claim her, seeds the generator and claims her as a tap on the
// "Lawful Prize" row would. It records what the claim leaves in the save,
// the result rows and the next number the generator gives, which tells
// whether the claim drew as many numbers as before. A case may claim with
// a talent that risks reputation, while we hold a high rank with the
// beaten faction (the rank is lost), or by a Warhawk captain (his draws add
// to the conflict's score and his experience). The victory screen
// (VictoryPrizeSeededTest) plays it to these figures over a launched
// captain's game, a case to a game; the claims' rules alone over a small
// save (PrizeClaimSeededOutcomeTest) play its cases to figures of their
// own, before the small galaxy's one court.
#pragma once

#include <string>
#include <vector>

#include "SeededVictoryOrders.h"
#include "SeededVictoryTalents.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/RowText.h"
#include "tests/support/combat/FightRows.h"

constexpr int kSeededPrizeSeed = 2718;
constexpr int kSeededPrizeWarhawk = 178;
constexpr int kSeededPrizeEnemy = 2;     // the beaten ship's faction
constexpr int kSeededLawfulPrize = 361;  // risks no reputation; the fee is 0.75 of the ship's cost

struct SeededPrizeClaim {
    const char* id;  // the case's name in the test's
    const char* name;
    bool courtHere;      // the court's faction has a zone in the region
    bool allied;         // the beaten faction is allied to a third faction
    int talentType;      // the claim's talent, given to the captain
    const char* talent;  // its row's title
    bool warhawk;        // the captain has the Warhawk trait
    int beatenRank;      // our military rank with the beaten faction; 0 leaves the game's
    // What the claim leaves.
    const char* figures;  // "name +n" of each figure that moved
    int nextDraw;
    const char* rows;  // the result rows the claim added, "title: text" a line
};

inline const std::vector<SeededPrizeClaim>& seededPrizeClaims() {
    static const std::vector<SeededPrizeClaim> table = {
        {"InAWar", "a lawful claim in a war", true, false, 361, "Lawful Prize", false, 0,
         "money -277500 turn +16 reputation +22 weighted +66 conflictScores +57 prizes +1 berthed +1 owner -2 "
         "theirCrew -8 scores +1222",
         24061,
         "Prize Ship Claimed: At the nearby Rychart Faction Court on Cadonya, Wren Calder's Lawful Prize Talent "
         "claimed the Vesta Corvette as a prize ship.\n"
         "Conflict Victory: Our actions have added +19 Conflict Score for Syndicate Rychart in their Solar War against "
         "Rezaz and we have gained +22 Rep with Rychart. \n"
         "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
         "action. We lost 0 Reputation.\n"
         "Court Fees Paid: Our claim is judged valid, but the Rychart must be paid. We have tithed $277.5k for the "
         "towing, docking and court fees.\n"},
        {"OnAnAlly", "a claim on a ship whose faction has an ally", true, true, 361, "Lawful Prize", false, 0,
         "money -277500 turn +16 reputation +5 weighted +49 conflictScores +57 prizes +1 berthed +1 owner -2 theirCrew "
         "-8 scores +1222",
         32606,
         "Prize Ship Claimed: At the nearby Rychart Faction Court on Cadonya, Wren Calder's Lawful Prize Talent "
         "claimed the Vesta Corvette as a prize ship.\n"
         "Conflict Victory: Our actions have added +19 Conflict Score for Syndicate Rychart in their Solar War against "
         "Rezaz and we have gained +22 Rep with Rychart. \n"
         "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
         "action. We lost 0 Reputation.\n"
         "Court Fees Paid: Our claim is judged valid, but the Rychart must be paid. We have tithed $277.5k for the "
         "towing, docking and court fees.\n"
         "Reputation Lost: Our actions echo through the Rezaz and Ve Vuviri Alliance, we lost 17 Reputation with Ve "
         "Vuviri.\n"},
        {"WithoutACourt", "a claim without a court in the region", false, false, 361, "Lawful Prize", false, 0, "",
         22388,
         "Faction Court Not Found: There is no Ve Vuviri Faction Court within this quadrant, so Wren Calder's Lawful "
         "Prize Talent did not activate.\n"},
        {"ByLetterOfMarque", "a claim that risks reputation", true, false, 359, "Letter of Marque", false, 13,
         "money -111000 turn +16 reputation -48 weighted -74 conflictScores +57 prizes +1 berthed +1 owner -2 "
         "theirCrew -8 standing -1 scores +1222",
         24061,
         "Prize Ship Claimed: At the nearby Rychart Faction Court on Cadonya, Wren Calder's Letter of Marque Talent "
         "claimed the Vesta Corvette as a prize ship.\n"
         "Conflict Victory: Our actions have added +19 Conflict Score for Syndicate Rychart in their Solar War against "
         "Rezaz and we have gained +22 Rep with Rychart. \n"
         "Reputation Lost: We lost one Military Rank with Rezaz.\n"
         "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
         "action. We lost 70 Reputation.\n"
         "Court Fees Paid: Our claim is judged valid, but the Rychart must be paid. We have tithed $111.0k for the "
         "towing, docking and court fees.\n"},
        {"ByAWarhawk", "a claim by a Warhawk captain", true, false, 361, "Lawful Prize", true, 0,
         "money -277500 turn +16 reputation +27 weighted +81 conflictScores +66 prizes +1 berthed +1 owner -2 "
         "theirCrew -8 crewXp +11 scores +1414",
         18439,
         "Prize Ship Claimed: At the nearby Rychart Faction Court on Cadonya, Wren Calder's Lawful Prize Talent "
         "claimed the Vesta Corvette as a prize ship.\n"
         "Conflict Victory: Our actions have added +22 Conflict Score for Syndicate Rychart in their Solar War against "
         "Rezaz and we have gained +27 Rep with Rychart. Wren Calder's Warhawk Trait has increased our impact to the "
         "Conflict Score by +3 and earned 11 personal XP.\n"
         "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
         "action. We lost 0 Reputation.\n"
         "Court Fees Paid: Our claim is judged valid, but the Rychart must be paid. We have tithed $277.5k for the "
         "towing, docking and court fees.\n"},
    };
    return table;
}

// The figures a claim may move, by name, in the save (the beaten ship's id
// for her berth and crew). The court's zone that berths her is the save's
// pick, not the generator's: only that she is berthed counts.
inline std::vector<TalentFigure> prizeFigures(const SaveQuery& committed, int enemyShipId) {
    return {
        {"money", committed("SELECT money FROM GameData;")},
        {"turn", committed("SELECT turn FROM GameData;")},
        {"reputation", reputationOverAll(committed)},
        {"weighted", reputationByFaction(committed)},
        {"conflictScores", committed("SELECT IFNULL(SUM(factionScore + 3 * factionScore2 + 7 * factionScorePlayer + "
                                     "11 * factionScore2Player), 0) FROM GameConflict;")},
        {"prizes", committed("SELECT IFNULL((SELECT scoreValue FROM GameScore WHERE scoreType = 6), 0);")},
        {"berthed", committed(rowFormat("SELECT mapZoneId > 0 FROM GameShip WHERE _id = %d;", enemyShipId))},
        {"owner", committed(rowFormat("SELECT shipPlayerId FROM GameShip WHERE _id = %d;", enemyShipId))},
        {"theirCrew", committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", enemyShipId))},
        {"standing", committed("SELECT SUM(rank + 3 * permit + 7 * edict) FROM CharacterRank;")},
        {"crewXp", committed("SELECT COALESCE(SUM(experience), 0) FROM Character;")},
        {"scores", committed("SELECT COALESCE(SUM(scoreValue * scoreType), 0) FROM GameScore;")},
    };
}

// The case's claimer: the captain given its talent (the Lawful Prize the
// fixture gives is there already) and, for a Warhawk, the trait, in the
// save and aboard.
inline void givePrizeClaimer(KVEGameCharacterModel* captain, const SaveChange& changeSave, const SeededPrizeClaim& c) {
    if (c.talentType != kSeededLawfulPrize) {
        changeSave(
            rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) "
                      "VALUES (%d, %d, 1, -1000);",
                      captain->getId(), c.talentType));
    }
    if (c.warhawk) {
        changeSave(
            rowFormat("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) "
                      "VALUES (%d, %d, 1, 0);",
                      captain->getId(), kSeededPrizeWarhawk));
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setTraitId(kSeededPrizeWarhawk);
        captain->getTraits()->addObject(trait);
    }
}

// A game ready for the claims: no conflict of the beaten faction, and the
// captain holding the Lawful Prize talent.
inline void readyForPrizeClaims(const SaveChange& changeSave, int captainId) {
    changeSave(
        rowFormat("DELETE FROM GameConflict WHERE factionId = %d OR factionId2 = %d; "
                  "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) "
                  "VALUES (%d, %d, 1, -1000);",
                  kSeededPrizeEnemy, kSeededPrizeEnemy, captainId, kSeededLawfulPrize));
}

// The first faction but the beaten one that has (withCourt) or has not a
// zone other than a court-less one in a region; -1 for none.
inline int prizeCourtFaction(KWGGameDb* gameDb, int region, bool withCourt) {
    for (int faction = 1; faction <= 12; ++faction) {
        KVEMapZoneModel* zone = gameDb->readMapZoneBestByNotTypeRandomInRegion(9, region, faction);
        const bool court = zone != nullptr && zone->getId() != -1;
        if (faction != kSeededPrizeEnemy && court == withCourt) return faction;
    }
    return -1;
}

// A faction but the beaten one with a court zone in the region on screen;
// the third faction is given a zone there when none has one.
inline int prizeCourtHere(KVRegionMap* map, const SaveChange& changeGalaxy) {
    const int region = map->getCurrentRegion()->getId();
    if (const int found = prizeCourtFaction(map->getGameDb(), region, true); found > 0) return found;
    changeGalaxy(
        rowFormat("UPDATE MapZone SET factionId = 3 WHERE _id = (SELECT _id FROM MapZone WHERE "
                  "zoneType != 9 AND planetId IN (SELECT _id FROM MapPlanet WHERE regionId = %d) "
                  "LIMIT 1);",
                  region));
    return prizeCourtFaction(map->getGameDb(), region, true) == 3 ? 3 : -1;
}

// A conflict of the beaten faction against another, running.
inline void addPrizeConflict(const SaveChange& changeSave, int type, int other) {
    changeSave(
        rowFormat("INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, "
                  "factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, "
                  "factionScore2Player, blockId) VALUES (%d, %d, 1, 999, %d, 0, 0, 0, 0, 0, 0, 0);",
                  kSeededPrizeEnemy, other, type));
}

inline void standWithFaction(KVRegionMap* map, int faction, int rank, int edict) {
    KVECharacterRankModel* standing = map->getCharacterRank(faction);
    standing->setRank(rank);
    standing->setEdict(edict);
    map->getGameDb()->updateCharacterRank(standing);
}

// A faction neither the beaten one nor one of two others.
inline int thirdPrizeFaction(int one, int two) {
    for (int faction = 1; faction <= 12; ++faction) {
        if (faction != kSeededPrizeEnemy && faction != one && faction != two) return faction;
    }
    return -1;
}

// A case's world before the victory opens, beside the court of a faction
// in the region: the war with the faction that hears the claim (and the
// alliance), our standings and the claimer. The faction that hears the
// claim; -1 for none.
inline int setUpPrizeCase(KVRegionMap* map, const SaveChange& changeSave, const SeededPrizeClaim& c, int court) {
    const int hearing =
        c.courtHere ? court : prizeCourtFaction(map->getGameDb(), map->getCurrentRegion()->getId(), false);
    if (hearing <= 0) return -1;
    addPrizeConflict(changeSave, 4, hearing);
    if (c.allied) {
        addPrizeConflict(changeSave, 5, thirdPrizeFaction(court, hearing));
    }
    standWithFaction(map, hearing, 5, 0);
    if (c.beatenRank > 0) {
        standWithFaction(map, kSeededPrizeEnemy, c.beatenRank, map->getCharacterRank(kSeededPrizeEnemy)->getEdict());
    }
    givePrizeClaimer(map->getShipSprite()->getCaptain(), changeSave, c);
    return hearing;
}
