// A running game for the rules' tests: a fresh player home over the database
// tests' small catalogue, a galaxy written from SQL, the save database on it,
// and a stand-in region map whose ship, crew and notices the tests inspect.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "tests/support/TemporaryHome.h"

namespace engine {
class CCDictionary;
}
class KVEGameCharacterModel;
class KVEGameShipModel;
class KVEMapQuadrantModel;
class KVERegionModel;
class KVXGameDataModel;

// The save database with its connection open to the tests.
class TestGameDb : public KWGGameDb {
public:
    CppSQLite3DB& sql() { return *m_db; }
    int queryInt(const std::string& sql);
};

// The player's ship: a ship row, a captain and a crew dictionary.
class FakeShipSprite : public KVMapShipSpriteBase {
public:
    FakeShipSprite();
    ~FakeShipSprite() override;

    KVEGameShipModel* getShip() override { return m_ship; }
    KVEShipTypeModel* getShipType() override { return nullptr; }
    KVEShipEngineModel* getEngine() override { return nullptr; }
    KVEShipComponentModel* getComponentSummary() override { return nullptr; }
    KVEShipEffectModel* getEffectTotals() override { return nullptr; }
    engine::CCArray* getCompartments() override { return nullptr; }
    engine::CCArray* getSmallCraft() override { return nullptr; }
    int craftDefense() override { return 0; }
    int totalArmor() override { return 0; }
    int totalDeflection() override { return 0; }
    int getWorkingSpecialCompartments() override { return 0; }
    int getPassengerCount() override { return 0; }
    int getPrisonerCount() override { return 0; }
    engine::CCDictionary* getCrew() override { return m_crew; }
    KVEGameCharacterModel* getCaptain() override { return m_captain; }
    KVEGameCharacterModel* findCrewMember(int characterId) override;
    KVEGameCharacterModel* findCrewByStoryCharacter(int) override { return nullptr; }
    KVEGameCharacterModel* pickRandomWorkingCrew() override { return nullptr; }

private:
    KVEGameShipModel* m_ship;          // retained
    KVEGameCharacterModel* m_captain;  // retained
    engine::CCDictionary* m_crew;      // retained
};

// The region map controller, recording what the rules tell it.
class FakeRegionMap : public KVRegionMapBase {
public:
    FakeRegionMap(KWGGameDb* gameDb, int currentQuadrantId);
    ~FakeRegionMap() override;

    KWGGameDb* getGameDb() override { return m_game; }
    KWGDataDb* getDataDb() override { return dataDb; }
    KVXGameDataModel* getGameData() override { return gameData; }
    KVMapShipSpriteBase* getShipSprite() override { return &ship; }
    KVERegionModel* getCurrentRegion() override { return m_region; }
    KVEMapQuadrantModel* getCurrentQuadrant() override { return m_quadrant; }
    int getLandedZoneId() override { return landedZoneId; }
    void raiseCrewSpirit(int characterId, int amount, bool) override {
        events.push_back({"spirit+", characterId, amount});
    }
    void loseCrewSpirit(int characterId, int amount) override { events.push_back({"spirit-", characterId, amount}); }
    void damageCrewHealth(int characterId, int amount) override { events.push_back({"health-", characterId, amount}); }
    int giveCrewXp(int characterId, int amount) override;
    bool checkCrewTraits(KVEGameCharacterModel*, int, int) override { return false; }
    void rebuildShipJobs() override { ++jobRebuilds; }
    void checkAwards(KVEGameScoreModel*) override { ++awardChecks; }
    void postLogEvent(KVEShipsLogModel* entry, bool) override {
        ++postedEvents;
        lastPosted = entry;
    }
    void refreshMapMarks() override { ++markRefreshes; }
    int planRouteToZone(int) override { return -1; }
    void navigateToWaypoint(bool) override {}

    struct Event {
        std::string kind;
        int characterId;
        int amount;
    };

    FakeShipSprite ship;
    KWGDataDb* dataDb = nullptr;           // the test's catalogue; not owned
    KVXGameDataModel* gameData = nullptr;  // the test's; not owned
    std::vector<Event> events;
    int landedZoneId = 0;
    int jobRebuilds = 0;
    int awardChecks = 0;
    int postedEvents = 0;
    KVEShipsLogModel* lastPosted = nullptr;  // autoreleased; read in the same frame
    int markRefreshes = 0;

private:
    KWGGameDb* m_game;                // the test's save; not owned
    KVERegionModel* m_region;         // retained
    KVEMapQuadrantModel* m_quadrant;  // retained
};

// A fresh home with the sample catalogue, a galaxy and an open save.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a galaxy (the map tables with these rows), then opens save 1
    // over it and the catalogue.
    void openGame(const char* galaxyRows);

private:
    TemporaryHome m_home{"rules"};  // first: the databases below live in it

protected:
    TestGameDb game;
    KWGDataDb data;

private:
    void openGameFiles(const char* galaxyRows);

    std::vector<std::string> m_savedSearchPaths;
};
