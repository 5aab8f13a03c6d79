// The cargo runs (types 7 to 14) built into a stored mission row of a
// launched captain's broker: segments, steps, where each step lies, who is
// paid when, the package item and the filled texts.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/templates/KVMissionTemplateTable.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/MissionSaveFixture.h"

namespace {

enum CargoPlace { kOwn, kRival, kHome };

struct CargoCase {
    int type;
    const char* title;  // empty: the Breakout title
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    std::vector<CargoPlace> places;
    int legalMin;  // 0: no item stored
};

const CargoCase kCargoCases[] = {
    {7, "Smuggling Run", "2,3", "101,107", "-2,-1", {kOwn, kRival}, 0},
    {8, "One-Way Shipper", "3", "104", "-2", {kOwn}, 6},
    {9, "Return Shipping", "2,3", "100,104", "-2,-1", {kOwn, kHome}, 0},
    {10, "", "2,3", "103,104", "-2,-1", {kRival, kOwn}, 0},
    {11, "Clandestine Switch", "2,3", "101,105", "-2,-1", {kOwn, kOwn}, 0},
    {12, "Opposed Transport", "3", "107", "-2", {kRival}, 2},
    {13, "Bold Transport", "3", "106", "-2", {kRival}, 4},
    {14, "Polarizing Delivery", "2,3", "100,106", "-2,-1", {kOwn, kRival}, 0},
};

class CargoRunTest : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
            "DELETE FROM GameMissionItem;");
        own = civilZone()->getFactionId();
        broker = addBroker(own);
        rival = otherFaction();
        ASSERT_GT(rival, 0);
    }
    int otherFaction() {
        for (int faction = 1; faction <= 9; ++faction) {
            if (faction != own) return faction;
        }
        return 0;
    }
    // Builds the run of the type as the template dispatch does, on a mission
    // row stored the way a generic request stores it; its _id.
    int buildRun(int type, int seed) {
        setRandomSeed(seed);
        KVMissionFactory* maker = factory(broker, 0, 0);
        maker->setForFactionId(own);
        maker->setAgainstFactionId(rival);
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setContactId(broker);
        mission->setMapZoneStartId(maker->getContact()->getMapZoneId());
        mission->setAcceptState(KVMissionOffered);
        mission->setFactionId(own);
        mission->setId(static_cast<int>(map->getGameDb()->insertGameMission(mission)));
        maker->setMission(mission);
        KVMissionTemplateTable::Builder builder = KVMissionTemplateTable::builderFor(type);
        EXPECT_NE(builder, nullptr) << type;
        if (builder != nullptr) builder(*maker, type);
        maker->settleHeldPayment();
        map->getGameDb()->updateGameMission(mission);
        return mission->getId();
    }
    std::string joined(const std::string& column, const std::string& table, int missionId) {
        std::string all;
        for (const std::string& value : texts("SELECT " + column + " FROM " + table +
                                              " WHERE missionId = " + std::to_string(missionId) + " ORDER BY _id;")) {
            all += (all.empty() ? "" : ",") + value;
        }
        return all;
    }
    std::vector<std::string> missionTexts(int missionId) {
        const std::string id = std::to_string(missionId);
        std::vector<std::string> all = texts("SELECT missionTitle FROM GameMission WHERE _id = " + id + ";");
        for (const std::string& sql : {"SELECT missionDesc FROM GameMission WHERE _id = " + id + ";",
                                       "SELECT stepTitle FROM GameMissionStep WHERE missionId = " + id + ";",
                                       "SELECT itemDesc FROM GameMissionItem WHERE missionId = " + id + ";"}) {
            for (const std::string& text : texts(sql)) all.push_back(text);
        }
        return all;
    }
    int placeFaction(CargoPlace place) { return place == kRival ? rival : own; }

    int own = 0;
    int broker = 0;
    int rival = 0;
};

TEST_F(CargoRunTest, EachRunBuildsItsSegmentsStepsPlacesAndPackage) {
    for (const CargoCase& c : kCargoCases) {
        SCOPED_TRACE(c.type);
        const int id = buildRun(c.type, 7);
        const std::string m = std::to_string(id);
        EXPECT_EQ(number("SELECT missionType FROM GameMission WHERE _id = " + m + ";"), c.type);
        EXPECT_EQ(number("SELECT requiresPackage FROM GameMission WHERE _id = " + m + ";"), 1);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);

        const std::vector<std::string> packages =
            texts("SELECT segmentDesc FROM GameMissionSegment WHERE missionId = " + m + ";");
        ASSERT_FALSE(packages.empty());
        const std::string title = texts("SELECT missionTitle FROM GameMission WHERE _id = " + m + ";").at(0);
        EXPECT_EQ(title, *c.title != '\0' ? std::string(c.title) : packages[0] + " Breakout");

        // Each step where its faction's zone lies; home is the start zone.
        const std::vector<std::string> zones =
            texts("SELECT mapZoneId FROM GameMissionStep WHERE missionId = " + m + " ORDER BY _id;");
        ASSERT_EQ(zones.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            const int zoneId = std::stoi(zones[i]);
            if (c.places[i] == kHome) {
                EXPECT_EQ(zoneId, number("SELECT mapZoneStartId FROM GameMission WHERE _id = " + m + ";"));
            } else {
                EXPECT_EQ(map->getGameDb()->readMapZone(zoneId)->getFactionId(), placeFaction(c.places[i])) << i;
            }
        }
        // A pick-up's pay is held for the delivery: the whole reward is paid there.
        const std::vector<std::string> pay =
            texts("SELECT payment FROM GameMissionStep WHERE missionId = " + m + " ORDER BY _id;");
        if (pay.size() == 2) {
            EXPECT_EQ(pay[0], "0");
        }
        EXPECT_GT(std::stoi(pay.back()), 0);

        const std::string items = "GameMissionItem WHERE missionId = " + m;
        if (c.legalMin == 0) {
            EXPECT_EQ(count(items), 0);
        } else {
            ASSERT_EQ(count(items), 1);
            EXPECT_EQ(number("SELECT itemType FROM " + items + ";"), KVMissionItemPackage);
            const int legal = number("SELECT legal FROM " + items + ";");
            EXPECT_GE(legal, c.legalMin);
            EXPECT_LE(legal, c.legalMin + 2);
            EXPECT_EQ(texts("SELECT itemName FROM " + items + ";").at(0), packages[0]);
            EXPECT_EQ(number("SELECT factionId FROM " + items + ";"), own);
            EXPECT_EQ(number("SELECT againstFactionId FROM " + items + ";"), rival);
        }
    }
}

TEST_F(CargoRunTest, ThePackageComesFromTheCovertOrTheOpenSet) {
    const std::set<std::string> covert = {"Lockbox", "Data Cube", "Smuggler's Case"};
    const std::set<std::string> open = {"Sealed Crate", "Data Cube", "Transport Case"};
    for (const CargoCase& c : kCargoCases) {
        const bool isCovert = c.type == 7 || c.type == 10 || c.type == 11 || c.type == 12;
        std::set<std::string> seen;
        for (int seed = 1; seed <= 12; ++seed) {
            const int id = buildRun(c.type, seed);
            seen.insert(
                texts("SELECT segmentDesc FROM GameMissionSegment WHERE missionId = " + std::to_string(id) + ";")
                    .at(0));
        }
        EXPECT_EQ(seen, isCovert ? covert : open) << c.type;
    }
}

TEST_F(CargoRunTest, EveryRunOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const CargoCase& c : kCargoCases) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(c.type) + " seed " + std::to_string(seed));
            const int id = buildRun(c.type, seed);
            EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id) + " AND mapZoneId > 0"),
                      static_cast<int>(c.places.size()));
            for (const std::string& text : missionTexts(id)) {
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
