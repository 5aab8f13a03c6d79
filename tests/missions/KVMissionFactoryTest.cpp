// The mission factory on a launched captain's save: one mission for each
// request kind, stored offered with its rows; the same rows after the game
// is quit and continued; fixed ids without a definition and empty builds are
// never offered; the story contacts are made once; stored-type groups count
// as one type.
#include <string>

#include <gtest/gtest.h>

#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/MissionSaveFixture.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class MissionFactoryTest : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
            "DELETE FROM GameMissionItem; DELETE FROM GameState;");
        zone = civilZone();
        ASSERT_NE(zone, nullptr);
        zone->retain();
        broker = addBroker(zone->getFactionId());
        rival = rivalFaction();
        ASSERT_GT(rival, 0);
    }
    // A faction of the galaxy that is not the broker's (nor 10, 11 or 12).
    int rivalFaction() {
        engine::CCArray* factions = map->getGameDb()->readMapFactionsByDistance(map->getCurrentQuadrant()->getId(), 99);
        for (unsigned i = 0; i < factions->count(); ++i) {
            const int faction = static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId();
            if (faction >= 1 && faction <= 9 && faction != zone->getFactionId()) return faction;
        }
        return 0;
    }
    // What the request of the kind is about, set up in the save; its id.
    int setUpKind(int kind) {
        const std::string quadrantRegion = std::to_string(map->getCurrentQuadrant()->getRegionId());
        switch (kind) {
        case KVMissionRequestTrait:
            changeSave("INSERT INTO GameContactTrait (gameContactId, traitId, characterKnows) VALUES (" +
                       std::to_string(broker) + ", " + std::to_string(rival) + ", 1);");
            return rival;
        case KVMissionRequestConflict:
            changeSave(
                "INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType) "
                "VALUES (" +
                std::to_string(zone->getFactionId()) + ", " + std::to_string(rival) + ", 0, 99999, 1);");
            return saved("SELECT MAX(_id) FROM GameConflict;");
        case KVMissionRequestLink: {
            const int other = addContact(zone->getId(), rival, 20, 0);
            changeSave(
                "INSERT INTO GameContactLink (gameContactId1, gameContactId2, linkTypeId, characterKnows, "
                "createdTurn, linkScore) VALUES (" +
                std::to_string(broker) + ", " + std::to_string(other) + ", 1, 1, 0, -30);");
            return other;
        }
        case KVMissionRequestFixed:
            return 999;
        case KVMissionRequestQuadrantRumor:
            changeSave(
                "INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows) "
                "VALUES (" +
                quadrantRegion + ", 3, 0, 99999, 1);");
            return saved("SELECT MAX(_id) FROM RumorQuadrant;");
        case KVMissionRequestPlanetRumor:
            changeSave(
                "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
                "characterIgnored, gameContactId) VALUES (" +
                std::to_string(zone->getPlanetId()) + ", 3, 0, 1505, 1, 0, 0);");
            return zone->getPlanetId();
        default:
            return 3161;
        }
    }
    void TearDown() override {
        if (zone != nullptr) zone->release();
        MissionSaveFixture::TearDown();
    }
    // Runs a change on the game data the running game reads (its working copy).
    static void changeData(const std::string& sql) {
        CppSQLite3DB data;
        openKeyed(data, KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
        data.execute(sql.c_str());
    }
    int one(const std::string& sql, int missionId) {
        std::string text = sql;
        const std::string mark = "$M";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), std::to_string(missionId));
        }
        return number(text);
    }

    KVEMapZoneModel* zone = nullptr;
    int broker = 0;
    int rival = 0;
};

struct KindCase {
    const char* name;
    int kind;
    const char* check;  // one number of the stored rows; $M is the mission's _id
    int expected;
};

}  // namespace

TEST_F(MissionFactoryTest, EachRequestKindStoresItsMission) {
    const KindCase cases[] = {
        // A trait of faction 1 to 9 sets the faction worked against.
        {"trait", 1,
         "SELECT againstFactionId = (SELECT traitId FROM GameContactTrait) FROM GameMissionStep WHERE missionId = "
         "$M ORDER BY _id LIMIT 1",
         1},
        // A conflict: the mission names it, and works against the other side.
        {"conflict", 2,
         "SELECT (SELECT gameConflictId FROM GameMission WHERE _id = $M) = (SELECT MAX(_id) FROM GameConflict) AND "
         "(SELECT againstFactionId FROM GameMissionStep WHERE missionId = $M ORDER BY _id LIMIT 1) = "
         "(SELECT factionId2 FROM GameConflict)",
         1},
        // A hostile link: every step is against the linked contact.
        {"link", 3,
         "SELECT COUNT(*) FROM GameMissionStep WHERE missionId = $M AND againstContactId <> "
         "(SELECT MAX(_id) FROM GameContact)",
         0},
        // A fixed id without a definition has nothing to offer.
        {"fixed", 4, "SELECT COUNT(*) FROM GameMission", 0},
        {"quadrant rumor", 5,
         "SELECT acceptState * 10 + (SELECT COUNT(*) FROM GameMissionStep WHERE missionId = $M AND characterKnows "
         "= -2) FROM GameMission WHERE _id = $M",
         11},
        // A planet rumor ends the mission when the rumor ends.
        {"planet rumor", 6, "SELECT endTurn FROM GameMission WHERE _id = $M", 1505},
        // The collector's contract: two segments, the package on board.
        {"config", 7,
         "SELECT missionType * 1000 + requiresPackage * 100 + (SELECT COUNT(*) FROM GameMissionSegment WHERE "
         "missionId = $M) * 10 + (SELECT COUNT(*) FROM GameMissionItem WHERE missionId = $M) FROM GameMission "
         "WHERE _id = $M",
         3161121},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionStep; DELETE FROM GameContactTrait; "
            "DELETE FROM GameConflict; DELETE FROM GameContactLink;");
        setRandomSeed(4321);
        const int id = setUpKind(c.kind);
        const int missionId = generate(broker, c.kind, id);
        if (c.kind != 4) {
            ASSERT_GT(missionId, 0);
            EXPECT_EQ(one("SELECT contactId FROM GameMission WHERE _id = $M", missionId), broker);
            EXPECT_EQ(one("SELECT acceptState FROM GameMission WHERE _id = $M", missionId), KVMissionOffered);
            EXPECT_EQ(one("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = $M AND (characterKnows > 0 OR "
                          "mapZoneId < 1)",
                          missionId),
                      0);
        }
        EXPECT_EQ(one(c.check, missionId), c.expected);
    }
}

TEST_F(MissionFactoryTest, TheConfigMissionReadsAsItsRowsSay) {
    setRandomSeed(77);
    const int missionId = generate(-1, KVMissionRequestConfig, 3161);
    ASSERT_GT(missionId, 0);
    const std::vector<std::string> steps = texts(
        "SELECT missionActionId || ':' || characterKnows || ':' || stepTitle "
        "FROM GameMissionStep WHERE missionId = " +
        std::to_string(missionId) + " ORDER BY _id;");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].rfind("2:-2:The seller of the piece waits in the spice hall on ", 0), 0u) << steps[0];
    EXPECT_EQ(steps[1].rfind("3:-1:We bring the collector's Piece to the vault on ", 0), 0u) << steps[1];
    for (const std::string& step : steps) {
        EXPECT_EQ(step.find("on ."), std::string::npos) << "the planet is named: " << step;
        EXPECT_EQ(step.find('%'), std::string::npos) << step;
    }
    EXPECT_EQ(texts("SELECT itemName FROM GameMissionItem;"), std::vector<std::string>{"Collector's Piece"});
    EXPECT_EQ(texts("SELECT missionTitle FROM GameMission;"), std::vector<std::string>{"The Collector's Contract"});
}

TEST_F(MissionFactoryTest, AMissionReadsTheSameAfterTheGameIsContinued) {
    setRandomSeed(99);
    const int missionId = generate(broker, KVMissionRequestTrait, 0);
    ASSERT_GT(missionId, 0);
    const std::string before = missionRows(missionId);
    ASSERT_NE(before.find('\n'), std::string::npos);
    map.reset();
    continueGame();
    EXPECT_EQ(missionRows(missionId), before);
    KVEGameMissionModel* mission = map->getGameDb()->readGameMission(missionId);
    EXPECT_EQ(mission->getContactId(), broker);
    EXPECT_EQ(mission->getAcceptState(), KVMissionOffered);
}

TEST_F(MissionFactoryTest, AutoAcceptStoresTheMissionAccepted) {
    KVMissionFactory* maker = factory(broker, KVMissionRequestTrait, 0);
    maker->setAutoAccept(true);
    const int missionId = maker->generateMission();
    ASSERT_GT(missionId, 0);
    EXPECT_EQ(one("SELECT acceptState FROM GameMission WHERE _id = $M", missionId), KVMissionAccepted);
    EXPECT_EQ(one("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = $M AND characterKnows < 0", missionId), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = $M AND characterKnows = 2", missionId), 1);
}

// Ids that build no step (unknown ids, and types whose build adds nothing)
// leave nothing in the save for the requester to offer.
TEST_F(MissionFactoryTest, ABuildWithoutStepsIsNeverOffered) {
    for (int id : {999, 582, 585, 5999}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(generate(broker, KVMissionRequestFixed, id), 0);
        EXPECT_EQ(count("GameMission"), 0);
        EXPECT_EQ(count("GameMissionSegment"), 0);
    }
}

// A MissionConfig group whose cargo instruction finds a good is offered;
// one whose instruction finds none (no good passes a permit limit of -1)
// would send us to deliver nothing, and is not.
TEST_F(MissionFactoryTest, ACargoInstructionWithoutAGoodIsNeverOffered) {
    auto group = [](int groupId, int permitLimit) {
        const std::string g = std::to_string(groupId);
        return "INSERT INTO MissionConfig (_id, groupId, option1, option2, option3, option4, option5, option6, "
               "pngPath, name, name2, desc, desc2) VALUES "
               "(" +
               g + "0, " + g +
               ", 1, 0, 0, 0, 0, 0, '', 'A Haul', 'Goods to carry.', '', ''), "
               "(" +
               g + "1, " + g +
               ", 4, 8, 10, 0, 0, 0, '', 'Haul', '', '', ''), "
               "(" +
               g + "2, " + g + ", 12, " + std::to_string(permitLimit) +
               ", 10, 0, 0, 0, '', '', '', '', ''), "
               "(" +
               g + "3, " + g + ", 5, 9, 1, 0, 0, 0, '', 'Deliver the goods.', '', '', '');";
    };
    changeData(group(9971, 99) + group(9972, -1));
    const int carried = generate(broker, KVMissionRequestConfig, 9971);
    ASSERT_GT(carried, 0) << "a group with a good to carry is offered";
    EXPECT_GT(one("SELECT altId FROM GameMissionStep WHERE missionId = $M", carried), 0);
    EXPECT_EQ(generate(broker, KVMissionRequestConfig, 9972), 0);
    EXPECT_EQ(count("GameMission"), 1);
}

// A mission whose last step is a share step keeps the share: the factory
// pays what it still holds back to that step when the build ends.
TEST_F(MissionFactoryTest, AShareStillHeldWhenTheBuildEndsIsPaidToTheLastStep) {
    changeData(
        "INSERT INTO MissionConfig (_id, groupId, option1, option2, option3, option4, option5, option6, pngPath, "
        "name, name2, desc, desc2) VALUES "
        "(99730, 9973, 1, 0, 0, 0, 0, 0, '', 'A Watch', 'Watch and report.', '', ''), "
        "(99731, 9973, 4, 1, 0, 0, 0, 0, '', 'Watch', '', '', ''), "
        "(99732, 9973, 5, 705, 1, 1, 0, 0, '', 'Keep watch over the lanes.', '', '', '');");
    const int id = generate(broker, KVMissionRequestConfig, 9973);
    ASSERT_GT(id, 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = $M", id), 1);
    EXPECT_GT(one("SELECT payment FROM GameMissionStep WHERE missionId = $M", id), 0)
        << "the share held back is paid, not lost";
}

// The Dadirer Order and the United Coalition (factions 10 and 12) are never the
// side a mission is against, even where every world of the region flies
// their flags.
TEST_F(MissionFactoryTest, FactionsTenAndTwelveAreNeverRolledAgainst) {
    int flag = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getRegionPlanets(), element) {
        auto* planet = static_cast<KVEMapPlanetModel*>(element->getObject());
        planet->setFactionId(flag++ % 2 == 0 ? 10 : 12);
    }
    ASSERT_GE(flag, 2) << "the region has two worlds";
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        setRandomSeed(seed);
        KVMissionFactory* maker = factory(broker, KVMissionRequestFixed, 999);
        maker->generateMission();
        EXPECT_NE(maker->getAgainstFactionId(), 10);
        EXPECT_NE(maker->getAgainstFactionId(), 12);
    }
}

TEST_F(MissionFactoryTest, StoryContactsAreMadeOnce) {
    changeSave("DELETE FROM GameContact WHERE storyContactId BETWEEN 1 AND 9;");
    KVMissionFactory* maker = factory(broker, KVMissionRequestTrait, 0);  // makes the nine
    const int third = map->getGameDb()->lookupGameContactByStoryId(3);
    EXPECT_NE(third, 0);
    EXPECT_EQ(maker->createStoryContacts(3), third);
    factory(broker, KVMissionRequestTrait, 0);
    for (int story = 1; story <= 9; ++story) {
        SCOPED_TRACE(story);
        EXPECT_EQ(count("GameContact WHERE storyContactId = " + std::to_string(story)), 1);
    }
    EXPECT_EQ(count("GameContact WHERE storyContactId = 3 AND factionId = 3 AND contactId = 33"), 1);
}

TEST_F(MissionFactoryTest, BuiltInContactsAreNamedAndHaveTheirFaction) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (8011, 6);");
    const struct {
        int id;
        const char* role;
        int faction;
    } cases[] = {{-9003, "Xenologist", 0}, {-8010, "Ex-Mercenary", 6}, {-6100, "Prince", 9}, {-5000, "Heiress", 11},
                 {-4046, "Pirate", 0},     {-4034, "Smuggler", 0},     {-1, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        KVEGameContactModel* contact = factory(c.id, KVMissionRequestFixed, 999)->getContact();
        EXPECT_EQ(contact->getId(), c.id);
        EXPECT_EQ(contact->getMapZoneId(), -1);
        EXPECT_EQ(contact->getFactionId(), c.faction);
        EXPECT_EQ(contact->getDisplayName().rfind(c.role, 0), 0u);
        EXPECT_EQ(contact->getDisplayName().empty(), c.id == -1);
    }
}

TEST_F(MissionFactoryTest, ARequestKindOfMinusFourIsFixedButMinusSevenIsNotAConfig) {
    EXPECT_EQ(factory(broker, -4, 630)->getMissionId(), 630);
    KVMissionFactory* minusSeven = factory(broker, -7, 3161);
    EXPECT_EQ(minusSeven->getConfigId(), -1);
    EXPECT_EQ(minusSeven->getMissionId(), -1);
}

// Counting, finding and deleting by type treat a stored-type group as one.
TEST_F(MissionFactoryTest, StoredTypeGroupsCountAsOneType) {
    changeSave(
        "INSERT INTO GameMission (contactId, missionType, acceptState) VALUES (1, 100, 0), (1, 620, 1), "
        "(1, 585, 1), (1, 1300, 0);");
    KWGGameDb* db = map->getGameDb();
    EXPECT_EQ(db->countGameMissionsByType(103), 1);
    EXPECT_EQ(db->countGameMissionsByType(100), 1);
    EXPECT_EQ(db->countGameMissionsByType(582), 1);
    EXPECT_EQ(db->countGameMissionsByType(1300), 1);
    EXPECT_EQ(db->countGameMissionsByType(101), 0);
    EXPECT_GT(db->deleteGameMissionPendingByType(625), 0);
    EXPECT_EQ(db->countGameMissionsByType(620), 0);
    EXPECT_GT(db->deleteGameMissionByType(103), 0);
    EXPECT_EQ(count("GameMission"), 2);
}

// An offer's pay takes the rank bonus of the captain's rank when it is made,
// and the offer keeps that rank for the caption that names the bonus.
TEST_F(MissionFactoryTest, AnOfferKeepsTheRankItsBonusWasTakenFrom) {
    changeSave("UPDATE GameContact SET contactId = 2 WHERE _id = " + std::to_string(broker) + ";");
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    for (int rank : {0, 3}) {
        map->getCharacterRank(zone->getFactionId())->setRank(rank);
        setRandomSeed(4100);
        const int id = generate(broker, KVMissionRequestTrait, 0);
        ASSERT_GT(id, 0) << rank;
        EXPECT_EQ(one("SELECT offerRank FROM GameMission WHERE _id = $M", id), rank);
    }
}
