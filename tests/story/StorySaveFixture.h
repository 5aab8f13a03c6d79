// A fresh save for the story tests: a temporary home over the generated
// resources, the packaged galaxy 1 and a new save database on it, with a
// block engine delegate that records what the story engine hands back.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/map/QuietCrewOperations.h"
#include "tests/support/map/StubShipSprite.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "rules/activity/KVRegionMapBase.h"

class TemporaryHome;

// What the running game would test and apply, recorded.
class RecordingBlockEngine : public KVXBlockEngineDelegate {
public:
    bool blockRequirementsMet(KVEBlock2Model* block) override;
    void applyBlockEffects(KVEBlock2Model* block) override;
    void checkAwards(KVEGameScoreModel*) override { ++awardChecks; }
    int createStoryContact(int groupId, int mapZoneId) override {
        storyContacts.push_back({groupId, mapZoneId});
        return 1;
    }

    int getLocalFactionId() override { return localFactionId; }
    int getEncounterLevel() override { return encounterLevel; }

    bool requirementsMet = true;  // the game's veto
    int localFactionId = -1;      // where the ship is
    int encounterLevel = 0;
    int requirementCalls = 0;
    int awardChecks = 0;
    std::vector<int> appliedBlocks;                  // block ids in order of their effects
    std::vector<int> postCodes;                      // postCode1 then postCode2 of each applied block, zeros left out
    std::vector<std::pair<int, int>> storyContacts;  // group and zone of each story contact made
};

// A running game with nothing behind it but the open databases and the
// game row: what the story screens borrow from the region map.
class StoryRegionMap : public QuietCrewOperations<KVRegionMapBase> {
public:
    KVMapShipSpriteBase* getShipSprite() override { return &ship; }
    KVERegionModel* getCurrentRegion() override { return nullptr; }
    KVEMapQuadrantModel* getCurrentQuadrant() override { return nullptr; }
    int getLandedZoneId() override { return landedZoneId; }
    // Recruits are recorded, not made: the templates are the recruiting rules' own tests.
    int recruitFromTemplate(int groupId, int mapZoneId) override {
        recruits.push_back({groupId, mapZoneId});
        return 1;
    }

    // The fixture's save, catalogue and game row while it lends them, else the map's own.
    KWGGameDb* getGameDb() override { return lentGameDb != nullptr ? lentGameDb : KVRegionMapBase::getGameDb(); }
    KWGDataDb* getDataDb() override { return lentDataDb != nullptr ? lentDataDb : KVRegionMapBase::getDataDb(); }
    KVXGameDataModel* getGameData() override { return lentGameData; }

    StubShipSprite ship;  // empty until a test signs a crew on
    KWGGameDb* lentGameDb = nullptr;
    KWGDataDb* lentDataDb = nullptr;
    KVXGameDataModel* lentGameData = nullptr;  // the fixture's; not retained
    int landedZoneId = -1;
    std::vector<std::pair<int, int>> recruits;  // group and zone of each recruit
};

// The save database with its connection open to the tests.
class StoryGameDb : public KWGGameDb {
public:
    CppSQLite3DB& connection() { return *m_db; }
};

class StorySaveFixture : public ::testing::Test {
protected:
    StorySaveFixture();
    ~StorySaveFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the save; the first column of the first row of a query.
    void sql(const std::string& statement);
    int count(const std::string& query);
    // Runs SQL on the game-data working copy: the story rows a test plays.
    static void storyData(const std::string& statement);

    // Whether the game's own story rows stay in the data (set before SetUp);
    // otherwise a test plays a story of its own rows.
    bool keepGameStory = false;
    std::unique_ptr<TemporaryHome> home;
    std::vector<std::string> savedSearchPaths;
    StoryGameDb game;
    KWGDataDb data;
    RecordingBlockEngine engine;
    StoryRegionMap regionMap;             // lends game, data and the game row
    KVXGameDataModel* gameRow = nullptr;  // retained; money 1000, turn 40
};
