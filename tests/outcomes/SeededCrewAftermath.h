// What a won boarding's aftermath orders do, from a seeded generator: each
// case writes a boarding won against a faction with three raiders aboard
// the beaten ship, changes the save as the case asks (a struck component,
// an officer among the raiders, a docked craft, worn components), opens the
// victory, seeds the generator and gives one order: Sabotage, Panic or a
// talent of a result type. It records what the order leaves: the orders
// charged, the save's figures over both ships (SeededCrewAftermathSave),
// the rows it reported and the next number the generator gives, which tells
// whether the order drew as many numbers as before. The crew victory screen
// (CrewAftermathSeededTest) plays the table over a launched captain's game
// to these figures; the crew victory's rules alone (CrewAftermathOutcomeTest)
// play its cases on a small save, to figures of their own.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

constexpr int kSeededCrewAftermathSeed = 7321;

// The order a case gives.
enum SeededCrewOrder { SeededSabotage = 2, SeededPanic = 3, SeededTalent = 0 };

// The talent a case uses: owned by our captain, with these fields.
struct SeededCrewTalent {
    int resultType = 0;
    int talentType = 0;
    int targetEffect = 0;
    int targetDuration = 0;
    int targets = 1;
    int reqCraftType = 0;
};

struct SeededCrewAftermath {
    const char* name;
    int faction;
    SeededCrewOrder order;
    SeededCrewTalent talent;
    const char* saveChange;  // run on the save after the fight's rows; "" none
    // What the order leaves.
    int ordersUsed;
    std::string save;  // SeededCrewAftermathSave
    int nextDraw;
    const char* rows;  // the rows the order reported, "title: text" a line
};

// The beaten ship is the newest ship row; the fight's row the newest pending.
#define KV_AFTERMATH_ENEMY "(SELECT MAX(_id) FROM GameShip)"
#define KV_AFTERMATH_STRUCK                                                                                    \
    "UPDATE GameCombatPending SET compartmentId = (SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId " \
    "= " KV_AFTERMATH_ENEMY ") WHERE _id = (SELECT MAX(_id) FROM GameCombatPending);"
constexpr const char* kAftermathStruckRoom = KV_AFTERMATH_STRUCK;
// A Vandal among the fighters: the first fighter of the fight, marked by
// the trait row's optionId so that the cleanup finds it.
#define KV_AFTERMATH_VANDAL                                                                                        \
    "INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) SELECT gameCharacterId, " \
    "66, 1, 6601 FROM GameCombatCharacter WHERE _id = (SELECT MIN(_id) FROM GameCombatCharacter);"
constexpr const char* kAftermathOfficer = "UPDATE GameCharacter SET crewTypeId = 2 WHERE displayName = 'Raider 2';";
constexpr const char* kAftermathCaptain = "UPDATE GameCharacter SET crewTypeId = 1 WHERE displayName = 'Raider 1';";
constexpr const char* kAftermathWorn =
    "UPDATE ShipDeckCompartment SET componentDamage = 45 + _id % 10 WHERE gameShipId = " KV_AFTERMATH_ENEMY ";";
constexpr const char* kAftermathWrecked =
    "UPDATE ShipDeckCompartment SET componentDamage = 100 WHERE gameShipId = " KV_AFTERMATH_ENEMY ";";
constexpr const char* kAftermathDockedCraft =
    "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, actionPoints, "
    "gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId, craftSlot, craftSide, combatTalentId) "
    "VALUES (0, 1, 0, 0, 2, " KV_AFTERMATH_ENEMY ", 0, 5, 0, 0, 0, 1, 0), (0, 1, 0, 30, 2, " KV_AFTERMATH_ENEMY
    ", 0, 5, 0, 0, 1, 1, 0), (0, 1, 1, 0, 2, " KV_AFTERMATH_ENEMY ", 0, 5, 0, 0, 2, 1, 0);";
constexpr const char* kAftermathStruckRoomVandal = KV_AFTERMATH_STRUCK KV_AFTERMATH_VANDAL;
#undef KV_AFTERMATH_VANDAL
#undef KV_AFTERMATH_STRUCK
#undef KV_AFTERMATH_ENEMY
// What a case leaves that the next must not find: the fight's rows, the
// raiders, the intel records, a Vandal's trait.
constexpr const char* kAftermathCleanup =
    "DELETE FROM GameCombatPending; DELETE FROM GameCombatCharacter; DELETE FROM GameRecord; "
    "DELETE FROM GameCharacterTrait WHERE optionId = 6601; "
    "DELETE FROM Character WHERE _id IN (SELECT gameCharacterId FROM GameCharacter WHERE displayName LIKE 'Raider "
    "%'); DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %';";

// The talent of a case, owned by the member of ownerId.
inline KVETalentModel* seededCrewTalent(const SeededCrewTalent& t, int ownerId) {
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Test Strike");
    talent->setPngPath("talent_pistol_shot");
    talent->setResultType(t.resultType);
    talent->setTalentType(t.talentType);
    talent->setTargetEffect(t.targetEffect);
    talent->setTargetDuration(t.targetDuration);
    talent->setTargets(t.targets);
    talent->setReqCraftType(t.reqCraftType);
    talent->setSkillType("SKILLS_MELEE");
    talent->setGameCharacterId(ownerId);
    talent->setGameTalentId(-1);
    return talent;
}

// The fight every case wins: a boarding of three turns, two of ours, three
// raiders aboard the beaten ship.
inline CrewResult seededAftermathFight(int faction) {
    return {2, CrewResult::BoardedEnemy, 3, faction, 2, 3};
}

inline const std::vector<SeededCrewAftermath>& seededCrewAftermaths() {
    static const std::vector<SeededCrewAftermath> table = {
        {"sabotage of the struck component",
         2,
         SeededSabotage,
         {},
         kAftermathStruckRoom,
         1,
         "damage 55; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 320 854; scores 36",
         28653,
         "Ship Sabotaged!: The boarding team strikes! The Standard Bridge was 0% Damaged and our sabotage leaves it "
         "55% Damaged. \n"},
        {"sabotage without a struck component",
         2,
         SeededSabotage,
         {},
         "",
         1,
         "damage 0; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 382 854; scores 56",
         24,
         ""},
        {"panic",
         2,
         SeededPanic,
         {},
         "",
         1,
         "damage 0; crew 3 326 292; effects 2 274; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 444 854; scores "
         "76",
         28653,
         "Crippling Dread!: Enemy ship and crew are now suffering from Crippling Dread and a bonus debuff: Sensor "
         "Blackout.\n"},
        {"a debuffing talent",
         2,
         SeededTalent,
         {0, 0, 18, 3},
         "",
         1,
         "damage 0; crew 3 326 292; effects 1 54; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 506 854; scores 96",
         24,
         "Test Strike: The enemy is debuffed with -2 Initiative, -15% Accuracy.\n"},
        {"a chain reaction",
         2,
         SeededTalent,
         {1, 0, 0, 0},
         "",
         1,
         "damage 16; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 568 854; scores "
         "116",
         25512,
         "Test Strike: The destructive chain reaction debuffs enemy ship and causes 2% damage to a Standard Pilot "
         "Assist which is left at 2% Damage.\n"},
        {"deft sabotage",
         2,
         SeededTalent,
         {8, 0, 0, 0},
         "",
         1,
         "damage 294; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 630 854; scores "
         "136",
         25512,
         "Test Strike: Deft sabotage triggers a disaster in a nearby component. The Standard Pilot Assist was at 0% "
         "Damage and is left at 42% Damage.\n"},
        {"the extra order",
         2,
         SeededTalent,
         {7},
         "",
         -1,
         "damage 0; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 692 854; scores 156",
         24,
         "Test Strike: Rampaging Saboteur creates opportunities for more mayhem and destruction before the boarding "
         "crew departs. A third boarding Talent may now be activated!\n"},
        {"morale crushed",
         2,
         SeededTalent,
         {18},
         "",
         1,
         "damage 0; crew 3 326 168; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 754 854; scores 176",
         28653,
         "Crew Morale Reduced: Crushed the Morale of 4 Crew for 31 Morale lost.\n"},
        {"morale crushed by the crusher",
         2,
         SeededTalent,
         {18, 423},
         "",
         1,
         "damage 0; crew 2 213 62; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 816 854; scores 196",
         28653,
         "Crew Morale Crushed: Crushed the Morale of 5 Crew for 41 Morale lost. 1 enemy Crew completely "
         "surrendered.\n"},
        {"crew wounded",
         2,
         SeededTalent,
         {19},
         "",
         1,
         "damage 0; crew 3 178 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1103 854; scores "
         "216",
         31342,
         "Enemy Crew Injured: Wounded 4 enemy crew each for 37 damage but without any fatalities.\n"},
        {"weapons sabotaged",
         2,
         SeededTalent,
         {21, 0, 0, 0, 2},
         "",
         1,
         "damage 618; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1165 854; scores "
         "236",
         20012,
         "Sabotaged Ship Weapons: Decimated the enemy ship's offensive capabilities, sabotaging 2 ship weapons (31% to "
         "Standard Autocannon left at 31% Damage, 28% to Standard Autocannon left at 28% Damage).\n"},
        {"the best weapon sabotaged",
         2,
         SeededTalent,
         {21, 0, 0, 0, 1, 1},
         "",
         1,
         "damage 720; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1227 854; scores "
         "256",
         24,
         "Sabotaged Best Ship Weapon: Decimated the enemy ship's offensive capabilities, sabotaging the most powerful "
         "ship weapons (80% to Standard Autocannon left at 80% Damage).\n"},
        {"no weapon to sabotage",
         2,
         SeededTalent,
         {21, 0, 0, 0, 2},
         kAftermathWrecked,
         0,
         "damage 9000; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1289 854; scores "
         "276",
         28653,
         "No Weapons to Target: The enemy ship has no functional weapons to target for sabotage.\n"},
        {"intel stolen",
         2,
         SeededTalent,
         {22},
         "",
         1,
         "damage 0; crew 3 326 292; effects 0 0; craft 0 0; records 1 6 2 0; hold 0; stash 0; ours 1351 854; scores "
         "296",
         28653,
         "Intel Records Stolen: Wren Calder's Test Strike Talent has stolen 6 Intel Records from the enemy.\n"},
        {"a raider sniped",
         2,
         SeededTalent,
         {25},
         "",
         1,
         "damage 0; crew 2 240 222; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1413 854; scores "
         "316",
         28653,
         "Sniped!: In a final parting shot, a Pirate was killed outright.\n"},
        {"an officer assassinated",
         2,
         SeededTalent,
         {25, 363},
         kAftermathOfficer,
         1,
         "damage 0; crew 2 213 185; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1475 854; scores "
         "336",
         28653,
         "Officer Down!: Ambushed from the shadows, a Doctor officer was killed outright.\n"},
        {"the captain struck from the shadows",
         2,
         SeededTalent,
         {25, 363},
         kAftermathCaptain,
         1,
         "damage 0; crew 3 289 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1537 854; scores "
         "356",
         13005,
         "Blooded the Captain!: Ambushed from the shadows and with no protective office core, the Captain suffered 37 "
         "damage!\n"},
        {"worn components finished",
         2,
         SeededTalent,
         {27},
         kAftermathWorn,
         1,
         "damage 4876; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 1599 854; scores "
         "376",
         20012,
         "3 Components Disabled: Drilling devastating Test Strike into an already damaged ship guarantees component "
         "shutdown (21% to Standard Bridge left at 73% Damage, 22% to Standard Void Engine M1000 left at 75% Damage, "
         "22% to Standard Hyperwarp Drive H1000 left at 76% Damage).\n"},
        {"docked craft struck",
         2,
         SeededTalent,
         {31},
         kAftermathDockedCraft,
         1,
         "damage 0; crew 3 326 292; effects 0 0; craft 3 62; records 0 0 0 0; hold 0; stash 0; ours 1661 854; scores "
         "396",
         28653,
         "Test Strike: Wren Calder' Test Strike wreaks devastation on the enemy craft. 16 Damage to Valkyrie "
         "Interdictor, 16 Damage to Valkyrie Interdictor. \n"},
        {"Daruru artifacts harvested",
         50,
         SeededTalent,
         {39},
         "",
         1,
         "damage 0; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 204; stash 0; ours 1954 854; scores "
         "485",
         28653,
         "Macabre Harvest: The work is grisly and grueling, but we have extracted 4 Xeno Artifacts from the corpses of "
         "our enemies, which we have dragged back to our cargo hold.\n"},
        {"scientific intel",
         50,
         SeededTalent,
         {40},
         "",
         1,
         "damage 0; crew 3 326 292; effects 0 0; craft 0 0; records 1 3 50 0; hold 204; stash 0; ours 2047 854; scores "
         "542",
         28653,
         "Scientific Intel Gained: Wren Calder's Test Strike Talent has captured 3 Scientific Intel from the enemy "
         "xeno's dissected corpses.\n"},
        {"a radiation attack",
         2,
         SeededTalent,
         {41},
         "",
         1,
         "damage 70; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 204; stash 0; ours 2109 854; scores "
         "562",
         28653,
         "Void Engine Containment Field Breach: A containment field breach shreds an Engine's ability to power a "
         "ship's systems effectively. Radiation bomb dealt 10% to Standard Void Engine M1000.\n"},
        {"the crew debriefed",
         2,
         SeededTalent,
         {42},
         "",
         1,
         "damage 0; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 204; stash 0; ours 2306 854; scores "
         "582",
         28653,
         "Test Strike: Fully debriefed, 5 crew members gained a total of 135 Experience.\n"},
        // As the struck component's sabotage, with a Vandal aboard: the last
        // case, so that the figures the cases carry over stay the others'.
        {"sabotage with a Vandal among the fighters",
         2,
         SeededSabotage,
         {},
         kAftermathStruckRoomVandal,
         1,
         "damage 260; crew 3 326 292; effects 0 0; craft 0 0; records 0 0 0 0; hold 204; stash 0; ours 2368 854; "
         "scores "
         "602",
         28653,
         "Ship Sabotaged!: The boarding team strikes! The Standard Bridge was 0% Damaged and our sabotage leaves it "
         "65% Damaged. Wren Calder's Vandal Trait added +10% Damage.\n"},
    };
    return table;
}

// The save's figures an order moves, over the beaten ship (her compartments'
// damage weighted by their place, her crew's count, health and morale, her
// effects, her craft's damage and count), the intel records, our hold, the
// stashes, our crew's experience and morale and the score counters.
inline std::string seededCrewAftermathSave(const SaveQuery& committed, int enemyShipId, int ourShipId) {
    const std::string crew = rowFormat(
        "FROM Character c JOIN GameCharacter g ON g.gameCharacterId = c._id WHERE g.gameShipId = %d;", enemyShipId);
    const std::string ours = rowFormat(
        "FROM Character c JOIN GameCharacter g ON g.gameCharacterId = c._id WHERE g.gameShipId = %d;", ourShipId);
    return rowFormat(
        "damage %d; crew %d %d %d; effects %d %d; craft %d %d; records %d %d %d %d; hold %d; stash %d; ours %d %d; "
        "scores %d",
        committed(rowFormat("SELECT COALESCE(SUM(componentDamage * (_id %% 13 + 1)), 0) FROM ShipDeckCompartment "
                            "WHERE gameShipId = %d;",
                            enemyShipId)),
        committed("SELECT COUNT(*) " + crew), committed("SELECT COALESCE(SUM(c.health), 0) " + crew),
        committed("SELECT COALESCE(SUM(c.spirit), 0) " + crew),
        committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d;", enemyShipId)),
        committed(rowFormat("SELECT COALESCE(SUM(effectType * activeTurns), 0) FROM GameShipEffect WHERE gameShipId "
                            "= %d;",
                            enemyShipId)),
        committed(rowFormat("SELECT COUNT(*) FROM GameSmallCraft WHERE gameShipId = %d;", enemyShipId)),
        committed(
            rowFormat("SELECT COALESCE(SUM(craftDamage), 0) FROM GameSmallCraft WHERE gameShipId = %d;", enemyShipId)),
        committed("SELECT COUNT(*) FROM GameRecord;"),
        committed("SELECT COALESCE(SUM(recordCount), 0) FROM GameRecord;"),
        committed("SELECT COALESCE(SUM(factionId), 0) FROM GameRecord;"),
        committed("SELECT COALESCE(SUM(conflictId), 0) FROM GameRecord;"),
        committed(rowFormat("SELECT COALESCE(SUM(cargoCount * cargoTypeId), 0) FROM ShipCargo WHERE gameShipId = %d;",
                            ourShipId)),
        committed("SELECT COALESCE(SUM(cargoCount * cargoTypeId), 0) FROM StashCargo;"),
        committed("SELECT COALESCE(SUM(c.experience), 0) " + ours),
        committed("SELECT COALESCE(SUM(c.spirit), 0) " + ours),
        committed("SELECT COALESCE(SUM(scoreValue * scoreType), 0) FROM GameScore;"));
}

struct SeededCrewAftermathFigures {
    int ordersUsed;
    std::string save;
    int nextDraw;
    std::string rows;
};

inline void expectCrewAftermathFigures(const SeededCrewAftermath& c, const SeededCrewAftermathFigures& got) {
    EXPECT_EQ(got.ordersUsed, c.ordersUsed);
    EXPECT_EQ(got.save, c.save);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the order drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    if (got.ordersUsed != c.ordersUsed || got.save != c.save || got.nextDraw != c.nextDraw || got.rows != c.rows) {
        ADD_FAILURE() << "figures of " << c.name << "|" << got.ordersUsed << "|" << got.save << "|" << got.nextDraw
                      << "|" << escapedLines(got.rows);
    }
}
