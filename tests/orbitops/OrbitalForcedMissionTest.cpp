// Disaster Relief (card 110): a contact of the world hands the captain the relief mission, built for the last
// station zone of the orbit and accepted at once, with the lines that say
// so and the introduction of a contact the captain did not know; with no
// contact, or when no mission comes of it, the crew hear that no offer
// came and nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/orbitops/KVOrbitalOfferResults.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

struct ReliefRequest {
    int contactId, requestKind, missionId, presetZoneId;
};
std::vector<ReliefRequest> reliefRequests;

// Stores an offered mission with one step not yet known, as the factory does.
int storeReliefMission(KVWorldOrbitOps& screen, int contactId, int requestKind, int missionId, int presetZoneId) {
    reliefRequests.push_back({contactId, requestKind, missionId, presetZoneId});
    KVEGameMissionModel* mission = KVEGameMissionModel::create();
    mission->setContactId(contactId);
    mission->setMissionType(630);
    mission->setAcceptState(1);
    const int id = static_cast<int>(screen.getGameDb()->insertGameMission(mission));
    KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
    step->setMissionId(id);
    step->setCharacterKnows(-1);
    screen.getGameDb()->insertGameMissionStep(step);
    return id;
}

int buildNoMission(KVWorldOrbitOps&, int contactId, int requestKind, int missionId, int presetZoneId) {
    reliefRequests.push_back({contactId, requestKind, missionId, presetZoneId});
    return 0;
}

const char* const kReliefRefusal = "The disaster has been too devastating";
const char* const kReliefOffer = "The orbital station is still reeling from the disaster.";
const char* const kReliefForced = "We have no choice but to accept the mission 'Disaster Relief'.";
const char* const kReliefIntroduction = "We have been introduced to a new contact, ";

class OrbitalReliefMissionTest : public OrbitOpsStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr));
        reliefRequests.clear();
        contactId = saved("SELECT MIN(_id) FROM GameContact;");
        ASSERT_GT(contactId, 0) << "the launched galaxy has contacts";
    }
    void TearDown() override {
        KVOrbitalOfferResults::installMissionMaker(nullptr);
        OrbitOpsStage::TearDown();
    }
    // Draws the relief card over a hand of it, every orbital zone a station
    // (lastStationZone the last one's id). With knows 0 or 1 the galaxy's
    // one contact lives at the world, known or not; with -1 the galaxy has
    // no contact.
    KVWorldOrbitOps* drawRelief(int knows) {
        KVWorldOrbitOps* ops = openHand(6, {110, 110, 110, 110, 110});
        if (ops == nullptr) return nullptr;
        engine::CCArray* zones = ops->getOrbitalZones();
        if (zones == nullptr || zones->count() == 0) return nullptr;
        for (unsigned i = 0; i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            zone->setZoneType(10);
            lastStationZone = zone->getId();
        }
        const std::string contact = std::to_string(contactId);
        const int zoneId = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        changeSave(knows < 0 ? std::string("DELETE FROM GameContact;")
                             : "DELETE FROM GameContact WHERE _id <> " + contact +
                                   "; UPDATE GameContact SET mapZoneId = " + std::to_string(zoneId) +
                                   ", characterKnows = " + std::to_string(knows) + ";");
        setRandomSeed(110);
        ops->drawCard(nullptr);
        return ops;
    }
    int contactId = -1;
    int lastStationZone = -1;
};

}  // namespace

TEST_F(OrbitalReliefMissionTest, TheContactForcesTheReliefMissionOnTheCaptain) {
    const struct {
        const char* name;
        int knows;
        bool introduced;
    } cases[] = {{"a new contact", 0, true}, {"a known contact", 1, false}};
    KVOrbitalOfferResults::installMissionMaker(&storeReliefMission);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reliefRequests.clear();
        // One contact in the whole galaxy, so the pick is certain.
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        continueGame();
        KVWorldOrbitOps* ops = drawRelief(c.knows);
        ASSERT_NE(ops, nullptr);
        ASSERT_EQ(reliefRequests.size(), 1u);
        EXPECT_EQ(reliefRequests[0].contactId, contactId);
        EXPECT_EQ(reliefRequests[0].requestKind, 4);
        EXPECT_EQ(reliefRequests[0].missionId, 631);
        EXPECT_EQ(reliefRequests[0].presetZoneId, lastStationZone) << "the last station zone wins";
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission WHERE acceptState = 0 AND contactId = " +
                            std::to_string(contactId)),
                  1)
            << "accepted at once";
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMissionStep WHERE characterKnows = 1"), 1) << "its steps known";
        EXPECT_TRUE(hasLine(ops, kReliefOffer)) << allLines(ops);
        EXPECT_TRUE(hasLine(ops, kReliefForced)) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, kReliefRefusal)) << allLines(ops);
        EXPECT_EQ(hasLine(ops, kReliefIntroduction), c.introduced) << allLines(ops);
        EXPECT_EQ(committed("SELECT characterKnows FROM GameContact WHERE _id = " + std::to_string(contactId)), 1);
        closeOps(ops);
    }
}

TEST_F(OrbitalReliefMissionTest, WithNoContactOrNoMissionNoOfferComes) {
    const struct {
        const char* name;
        KVOrbitalOfferResults::MissionMaker maker;
        int knows;  // -1: no contact
        size_t requests;
    } cases[] = {
        {"no mission built", &buildNoMission, 0, 1},
        {"no mission builder", nullptr, 0, 0},
        // Last: it takes the galaxy's contacts away.
        {"no contact anywhere", &storeReliefMission, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reliefRequests.clear();
        KVOrbitalOfferResults::installMissionMaker(c.maker);
        changeSave("DELETE FROM GameMission;");
        continueGame();
        KVWorldOrbitOps* ops = drawRelief(c.knows);
        ASSERT_NE(ops, nullptr);
        EXPECT_EQ(reliefRequests.size(), c.requests);
        EXPECT_TRUE(hasLine(ops, kReliefRefusal)) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, kReliefOffer)) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, kReliefIntroduction)) << allLines(ops);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission"), 0);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameContact WHERE characterKnows <> 0"), 0) << "nobody is introduced";
        closeOps(ops);
    }
}
