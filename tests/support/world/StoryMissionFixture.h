// A launched captain's broker asking for fixed story missions, with the
// rumored quadrant the defender missions need, and readers of the rows a
// story mission stored. Header only: binaries that use it link
// game_missions and game_world.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/MissionSaveFixture.h"

class KVBlockZoneHost;

class StoryMissionFixture : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
            "DELETE FROM GameMissionItem; DELETE FROM GameState; DELETE FROM QuestState;");
        changeSave("INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows) VALUES (" +
                   std::to_string(map->getCurrentQuadrant()->getRegionId()) + ", 7, 0, 99999, 1);");
        KVEMapZoneModel* zone = civilZone();
        own = zone->getFactionId();
        homeZone = zone->getId();
        broker = addBroker(own);
    }
    // The broker's request for the fixed mission, with the contact's pay
    // factor when one is given (0: the steps earn only what the mission
    // adds to them); the mission's _id, 0 when none was offered. The
    // factory is kept in lastMaker for its route.
    int buildStory(int missionId, int seed, float payFactor = -1.0f) {
        setRandomSeed(seed);
        KVMissionFactory* maker = factory(broker, KVMissionRequestFixed, missionId);
        if (payFactor >= 0.0f) maker->getContact()->setMissionPaymentFactor(payFactor);
        keep(maker);
        return maker->generateMission();
    }
    void keep(KVMissionFactory* maker) {
        maker->retain();
        if (lastMaker != nullptr) lastMaker->release();
        lastMaker = maker;
    }
    void TearDown() override {
        if (lastMaker != nullptr) lastMaker->release();
        MissionSaveFixture::TearDown();
    }
    std::vector<int> numbers(const std::string& column, const std::string& table, int missionId) {
        std::vector<int> values;
        for (const std::string& value : texts("SELECT " + column + " FROM " + table +
                                              " WHERE missionId = " + std::to_string(missionId) + " ORDER BY _id;")) {
            values.push_back(std::stoi(value));
        }
        return values;
    }
    // One story id built over seeds 1 to 5: each build is offered with its
    // steps at real zones, and no text a player reads is empty or keeps a
    // placeholder.
    void expectWholeOverSeeds(int missionId) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(missionId) + " seed " + std::to_string(seed));
            const int id = buildStory(missionId, seed);
            ASSERT_GT(id, 0);
            EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id) + " AND mapZoneId <= 0"), 0);
            for (const std::string& text : playerTexts(id)) {
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
            }
        }
    }
    // The mission factory as the game installs it for a story block's
    // mission event (KVBlockMissionRequest::installMissionMaker).
    static int makeBlockMission(KVRegionMapBase* regionMap, KVBlockZoneHost*, int contactId, int requestKind, int id) {
        auto* regionMapOfGame = dynamic_cast<KVRegionMap*>(regionMap);
        return KVMissionFactory::create(nullptr, contactId, requestKind, id, regionMapOfGame)->generateMission();
    }
    int zoneOfStep(int missionId, int index) { return numbers("mapZoneId", "GameMissionStep", missionId).at(index); }
    // A story contact of the id in a civil zone of the faction; its _id.
    int addStoryContact(int storyId, int faction) { return addContact(homeZone, faction, 20, 0, 1, storyId); }

    KVMissionFactory* lastMaker = nullptr;
    int own = 0;
    int homeZone = 0;
    int broker = 0;
};
