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

#include "db/KVEDbKeys.h"
#include "db/KVGameContext.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCPoolManager.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "tests/support/SmallGalaxySave.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/combat/StandInGame.h"
#include "tests/support/db/OpenKeyed.h"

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
    // ---- Reading and changing the save beside the rules case after case, on
    // one connection kept for the test: the save's schema is read once, not
    // at every statement.

    void keptChange(const std::string& sql) {
        onKeptConnection([&sql](CppSQLite3DB& db) { db.execute(sql.c_str()); });
    }
    int keptValue(const std::string& sql) {
        int value = 0;
        onKeptConnection([&sql, &value](CppSQLite3DB& db) { value = db.queryInt(sql.c_str(), 0); });
        return value;
    }
    void onKeptConnection(const std::function<void(CppSQLite3DB&)>& run) {
        save.commitTransaction();
        if (keptConnection == nullptr) {
            keptConnection = openKeyed(KWGGameDb::gameDbPath(save.getGameId()), KVEDbKeys::save());
        }
        run(*keptConnection);
        save.beginTransaction();
    }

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
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatType(type);
        pending->setCombatState(state);
        pending->setCombatShipId(shipId);
        pending->setCombatRange(5);
        pending->setAiType(aiType);
        pending->setHostilityIndex(hostility);
        const int id = static_cast<int>(save.insertGameCombatPending(pending));
        EXPECT_GE(id, 1);
        return id;
    }

    std::unique_ptr<CppSQLite3DB> keptConnection;  // opened at the first kept change or read
};
