// A fight's result rules on a small save instead of a launched captain's
// game: a fresh player home, the packaged catalogues and save 1 of a small
// test galaxy of one world with one zone (see SmallGalaxySave.h), handed to
// the rules as one KVGameContext with a game row of its own (kept in
// memory), and a stand-in running game. For the rules tests that need none
// of a launched captain's ship or standings; a test writes the few crew
// members its rule reads. Header only: the caller links db.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/KVEBaseDb.h"
#include "db/KVEDbKeys.h"
#include "db/KVGameContext.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCPoolManager.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "tests/support/SmallGalaxySave.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/combat/FightRows.h"
#include "tests/support/combat/StandInGame.h"
#include "tests/support/db/DeferredSyncs.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/map/CrewFightRows.h"

class SmallResultSave : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        openSmallGalaxySave(data, save, kSmallResultGalaxy, kOneZoneGalaxy);
        gameRow = KVXGameDataModel::create();
        gameRow->setTurn(1);
    }
    void TearDown() override {
        save.close();
        data.close();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // The save and catalogues as a result screen hands them to its rules.
    KVGameContext context() { return smallSaveContext(data, save, gameRow); }

    // Runs a change on the save beside the rules' connection.
    void changeSave(const std::string& sql) {
        besideTheRules([&sql](CppSQLite3DB& db) { db.execute(sql.c_str()); });
    }
    // A number the save holds as the rules left it (0 when the query gives
    // none), read the same way.
    int savedValue(const std::string& sql) {
        int value = 0;
        besideTheRules([&sql, &value](CppSQLite3DB& db) { value = db.queryInt(sql.c_str(), 0); });
        return value;
    }

    // A member of a ship's crew of a kind (crewTypeId), by the name given,
    // with a character row of its own; answers the member's character id.
    // Character ids start past the crew rows' so that the two never meet.
    int addCrewMember(int shipId, const std::string& name, int crewTypeId = 1) {
        ++lastCharacterId;
        changeSave(
            rowFormat("INSERT INTO Character (_id, characterId, health, spirit, experience, level, status) "
                      "VALUES (%d, 1, 100, 50, 0, 1, 0);"
                      "INSERT INTO GameCharacter (gameCharacterId, gameShipId, crewTypeId, displayName, "
                      "isStarred) VALUES (%d, %d, %d, '%s', 0);",
                      lastCharacterId, lastCharacterId, shipId, crewTypeId, name.c_str()));
        return lastCharacterId;
    }

    // Runs on the save beside the rules' connection, between two of its
    // transactions.
    void besideTheRules(const std::function<void(CppSQLite3DB&)>& run) {
        save.commitTransaction();
        CppSQLite3DB db;
        openKeyed(db, KWGGameDb::gameDbPath(save.getGameId()), KVEDbKeys::save());
        run(db);
        db.close();
        save.beginTransaction();
    }

    static constexpr int kSmallResultGalaxy = 3;
    // The galaxy's zone, on its world in its quadrant.
    static constexpr int kZoneId = 1;
    static constexpr const char* kOneZoneGalaxy = R"sql(
INSERT INTO MapQuadrant VALUES (1, 'Alpha', 1, 1, 1);
INSERT INTO MapPlanet VALUES (1, 1, 1, 'Prime', 1, 3, 1, 4, 1, 0);
INSERT INTO MapZone VALUES (1, 'Prime Port', 1, 1, 5, 4, 2, 1, 1, 2, 3, 3, 0, 1, 0, 2, 1, 1, 0);
)sql";
    TemporaryHome home{"result-rules"};  // first: the databases below live in it
    KWGDataDb data;
    KWGGameDb save;
    KVXGameDataModel* gameRow = nullptr;  // in the test's autorelease pool
    int lastCharacterId = 100;
    StandInGame game;

protected:
    // ---- Ships, fights, the captain's standings and the game's row, for
    // the rules that read them (see SmallSaveGame.h)

    // A ship's row of a faction and a type, named, with its hull; its id.
    int addShipRow(const std::string& name, int faction, int hull, int hullMax, int shipTypeId = 1) {
        KVEGameShipModel* ship = KVEGameShipModel::create();
        ship->setDisplayName(name);
        ship->setFactionId(faction);
        ship->setShipTypeId(shipTypeId);
        ship->setHull(hull);
        ship->setHullMax(hullMax);
        ship->setShipPlayerId(1);
        const int id = save.insertGameShip(ship);
        EXPECT_GE(id, 1) << name;
        return id;
    }
    // A hand of a ship of a kind (crewTypeId), by the name given, whose crew
    // row and character share one id, as a launched captain's members do: a
    // talent names its holder's crew row, a trait and the running game's
    // crew the character. Its id.
    int addShipHand(int shipId, const std::string& name, int crewTypeId) {
        ++lastCharacterId;
        keptChange(
            rowFormat("INSERT INTO Character (_id, characterId, health, spirit, experience, level, status) "
                      "VALUES (%d, 1, 100, 50, 0, 1, 0);"
                      "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, crewTypeId, factionId, "
                      "displayName, skStealth, isStarred) VALUES (%d, %d, %d, %d, 0, '%s', 0, 0);",
                      lastCharacterId, lastCharacterId, lastCharacterId, shipId, crewTypeId, name.c_str()));
        return lastCharacterId;
    }
    // Runs a change on the galaxy's file beside the rules' connection, between
    // two of its transactions.
    void changeGalaxy(const std::string& sql) {
        besideTheRules([&sql, this](CppSQLite3DB&) {
            CppSQLite3DB galaxy;
            openKeyed(galaxy,
                      platform::PlatformPaths::documentsPath() + "map_" + std::to_string(kSmallResultGalaxy) + ".db",
                      KVEDbKeys::map());
            galaxy.execute(sql.c_str());
            galaxy.close();
        });
    }
    // The captain's standing with each of the twelve factions, at a rep,
    // the factions written into the galaxy as the standings are read with
    // them.
    void addStandings(int rep) {
        std::string factions;
        for (int faction = 1; faction <= 12; ++faction) {
            factions += rowFormat("INSERT INTO MapFaction (_id, factionName, factionType) VALUES (%d, '%s', 1);",
                                  faction, factionName(faction));
            KVECharacterRankModel* rank = KVECharacterRankModel::createForFaction(faction);
            rank->setRep(rep);
            EXPECT_GE(save.insertCharacterRank(rank), 1);
        }
        changeGalaxy(factions);
    }
    // The game's row written to the save with its money, turn and the
    // experience scale of a plain game, so that the rules' writes to it land.
    void keepGameRow(int money, int turn) {
        gameRow->setMoney(money);
        gameRow->setTurn(turn);
        gameRow->setXpScale(1.0);
        gameRow->setId(static_cast<int>(save.insertGameData(gameRow)));
        EXPECT_GE(gameRow->getId(), 1);
    }
    // A fight's row of a type (1 ship, 2 crew) in a state against a ship
    // (0 none) captained as aiType, at range 5; its id.
    int addFightRow(int type, int state, int shipId, int aiType, int hostility) {
        const int id =
            static_cast<int>(save.insertGameCombatPending(fightPendingRow(type, state, shipId, aiType, hostility)));
        EXPECT_GE(id, 1);
        return id;
    }

    // ---- Ships and their crews on the small save
    // A ship of a hull type fitted out with her hull's default components,
    // whole, of a faction and named; her id.
    int addFittedShip(int shipTypeId, int factionId, const std::string& name) {
        const int id = save.createShipDatabase(shipTypeId, 0, 0, name.c_str());
        const int hull = save.readShipType(shipTypeId)->getHullPoints();
        keptChange(
            rowFormat("UPDATE GameShip SET factionId = %d, shipPlayerId = 1, hull = %d, hullMax = %d, "
                      "fuel = 40, fuelMax = 40 WHERE _id = %d;",
                      factionId, hull, hull, id));
        return id;
    }
    // Members of a ship's crew by the names given, the first her captain
    // (crew type 1), the rest plain crew (type 3), Deckhands and Crewmen by
    // turns, each trained to 8 in every skill and 5 in every attribute;
    // their character ids. As the game writes a member, its crew row takes
    // its character's id.
    std::vector<int> addShipCrew(int shipId, const std::vector<std::string>& names) {
        std::vector<int> ids;
        for (const std::string& name : names) {
            ids.push_back(addCrewMember(shipId, name, ids.empty() ? 1 : 3));
            keptChange(rowFormat(
                "UPDATE GameCharacter SET _id = gameCharacterId, jobType = %d, skLightFirearms = 8, "
                "skHeavyFirearms = 8, skMelee = 8, skEvasion = 8, skTactics = 8, skStealth = 8, skGunnery = 8, "
                "skPilot = 8, skShipOps = 8, skRepair = 8, skElectronics = 8, skNavigation = 8, skDoctor = 8, "
                "skCommand = 8, skNegotiate = 8, skIntimidate = 8, skExplorer = 8, attQuickness = 5, "
                "attStrength = 5, attFortitude = 5, attWisdom = 5, attCharisma = 5, attResilience = 5 "
                "WHERE gameCharacterId = %d;",
                2 - static_cast<int>(ids.size()) % 2, ids.back()));
        }
        return ids;
    }
    // A crew fight's rows: its pending row in a state (1 lost, 2 won) of so
    // many turns against a faction, fought aboard shipId (0 on the ground),
    // with the first `ours` members of ourShip on our side and `raiders`
    // copies of them, named "Raider 1", "Raider 2" ..., on the other,
    // aboard raidersShip (0 none). The pending row's id.
    int addCrewFight(int state, int shipId, int turns, int faction, int ourShip, int ours, int raiders,
                     int raidersShip) {
        KVEGameCombatPendingModel* pending = fightPendingRow(2, state, shipId, 1, -3);
        pending->setCombatTurn(turns);
        pending->setCombatFactionId(faction);
        const int id = static_cast<int>(save.insertGameCombatPending(pending));
        keptChange(crewfight::ourFightersSql(id, ourShip, ours));
        keptChange(crewfight::enemyFightersSql(id, ourShip, raiders));
        if (raidersShip >= 1) {
            keptChange(
                rowFormat("UPDATE GameCharacter SET gameShipId = %d WHERE displayName LIKE 'Raider %%';", raidersShip));
        }
        return id;
    }
    // The crew fights' rows gone, and their raiders with them.
    void clearCrewFights() {
        keptChange(
            "DELETE FROM GameCombatPending; DELETE FROM GameCombatCharacter; DELETE FROM Character WHERE _id IN "
            "(SELECT gameCharacterId FROM GameCharacter WHERE displayName LIKE 'Raider %'); DELETE FROM "
            "GameCharacter WHERE displayName LIKE 'Raider %';");
    }

    // ---- One kept connection beside the rules'
    // As changeSave and savedValue, through one connection opened once
    // instead of a new one at every query, each of which derives the key
    // and reads the save's schema again.
    void keptChange(const std::string& sql) {
        save.commitTransaction();
        keptConnection().execute(sql.c_str());
        save.beginTransaction();
    }
    int keptValue(const std::string& sql) {
        save.commitTransaction();
        const int value = keptConnection().queryInt(sql.c_str(), 0);
        save.beginTransaction();
        return value;
    }
    // The two as the seeded tables' helpers take them.
    SaveQuery query() {
        return [this](const std::string& sql) { return keptValue(sql); };
    }
    SaveChange change() {
        return [this](const std::string& sql) { keptChange(sql); };
    }
    // The captain's reputation over every faction, and weighted by faction.
    int reputation() { return keptValue("SELECT SUM(rep) FROM CharacterRank;"); }
    int weightedReputation() { return keptValue("SELECT SUM(rep * factionId) FROM CharacterRank;"); }
    CppSQLite3DB& keptConnection() {
        if (kept == nullptr) {
            kept = openKeyed(KWGGameDb::gameDbPath(save.getGameId()), KVEDbKeys::save());
        }
        return *kept;
    }
    std::unique_ptr<CppSQLite3DB> kept;

    // The failures the running test has met so far: a table's case that
    // met more prints its figures once, for the table.
    static int failuresSoFar() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }
};
