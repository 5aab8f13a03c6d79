// A fight's result rules on a small save instead of a launched captain's
// game: a fresh player home, the packaged catalogues and save 1 of a small
// test galaxy of one world with one zone (see SmallGalaxySave.h), handed to
// the rules as one KVGameContext with a game row of its own (kept in
// memory), and a stand-in running game. For the rules tests that need none
// of a launched captain's ship or standings; a test writes the few crew
// members its rule reads. Header only: the caller links db.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "db/KVEDbKeys.h"
#include "db/KVGameContext.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCPoolManager.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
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

    // Runs a change on the save beside the rules' connection, between two of
    // its transactions.
    void changeSave(const std::string& sql) {
        save.commitTransaction();
        CppSQLite3DB db;
        openKeyed(db, KWGGameDb::gameDbPath(save.getGameId()), KVEDbKeys::save());
        db.execute(sql.c_str());
        db.close();
        save.beginTransaction();
    }

    // A member of a ship's crew, by the name given; answers the member's
    // character id (one past the last member's).
    int addCrewMember(int shipId, const std::string& name) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setGameCharacterId(++lastCharacterId);
        member->setGameShipId(shipId);
        member->setDisplayName(name);
        EXPECT_GE(save.insertGameCharacter(member), 1) << name;
        return lastCharacterId;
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
    int lastCharacterId = 0;
    StandInGame game;
};
