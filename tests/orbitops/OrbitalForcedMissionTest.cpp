// The two offers a captain cannot refuse, High-Yield Delivery (card 99) and
// Disaster Relief (card 110): a contact of the world hands the captain the
// card's fixed mission, built for the last station zone of the orbit and
// accepted at once, with the lines that say so and the introduction of a
// contact the captain did not know; with no contact, or when no mission
// comes of it, the crew hear that no offer came and nothing is written.
#include <gtest/gtest.h>

#include <ostream>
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

struct MissionRequest {
    int contactId, requestKind, missionId, presetZoneId;
};
std::vector<MissionRequest> missionRequests;

// Stores an offered mission with one step not yet known, as the factory does.
int storeOfferedMission(KVWorldOrbitOps& screen, int contactId, int requestKind, int missionId, int presetZoneId) {
    missionRequests.push_back({contactId, requestKind, missionId, presetZoneId});
    KVEGameMissionModel* mission = KVEGameMissionModel::create();
    mission->setContactId(contactId);
    mission->setMissionType(missionId);
    mission->setAcceptState(1);
    const int id = static_cast<int>(screen.getGameDb()->insertGameMission(mission));
    KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
    step->setMissionId(id);
    step->setCharacterKnows(-1);
    screen.getGameDb()->insertGameMissionStep(step);
    return id;
}

int buildNoMission(KVWorldOrbitOps&, int contactId, int requestKind, int missionId, int presetZoneId) {
    missionRequests.push_back({contactId, requestKind, missionId, presetZoneId});
    return 0;
}

// A card that forces its mission on the captain, and what its lines say.
struct ForcedOffer {
    const char* name;
    int code;
    int missionId;
    const char* refusal;
    const char* offer;
    const char* forced;
};

void PrintTo(const ForcedOffer& offer, std::ostream* out) {
    *out << offer.name;
}

const ForcedOffer kForcedOffers[] = {
    {"HighYieldDelivery", 99, 630, "The pace of construction has overwhelmed the orbital",
     "We have been offered a high-yield cargo delivery mission by ",
     "We have no choice but to accept the mission 'High-Yield Delivery'."},
    {"DisasterRelief", 110, 631, "The disaster has been too devastating",
     "The orbital station is still reeling from the disaster.",
     "We have no choice but to accept the mission 'Disaster Relief'."},
};

const char* const kIntroduction = "We have been introduced to a new contact, ";

class OrbitalForcedMissionTest : public OrbitOpsStage, public ::testing::WithParamInterface<ForcedOffer> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr));
        missionRequests.clear();
        contactId = saved("SELECT MIN(_id) FROM GameContact;");
        ASSERT_GT(contactId, 0) << "the launched galaxy has contacts";
    }
    void TearDown() override {
        KVOrbitalOfferResults::installMissionMaker(nullptr);
        OrbitOpsStage::TearDown();
    }
    // Draws the card over a hand of it, every orbital zone a station
    // (lastStationZone the last one's id). With knows 0 or 1 the galaxy's
    // one contact lives at the world, known or not; with -1 the galaxy has
    // no contact.
    KVWorldOrbitOps* drawOffer(int knows) {
        const int code = GetParam().code;
        KVWorldOrbitOps* ops = openHand(6, {code, code, code, code, code});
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
        setRandomSeed(code);
        ops->drawCard(nullptr);
        return ops;
    }
    int contactId = -1;
    int lastStationZone = -1;
};

}  // namespace

TEST_P(OrbitalForcedMissionTest, TheContactForcesTheMissionOnTheCaptain) {
    const ForcedOffer& card = GetParam();
    const struct {
        const char* name;
        int knows;
        bool introduced;
    } cases[] = {{"a new contact", 0, true}, {"a known contact", 1, false}};
    KVOrbitalOfferResults::installMissionMaker(&storeOfferedMission);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        missionRequests.clear();
        // One contact in the whole galaxy, so the pick is certain.
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        continueGame();
        KVWorldOrbitOps* ops = drawOffer(c.knows);
        ASSERT_NE(ops, nullptr);
        ASSERT_EQ(missionRequests.size(), 1u);
        EXPECT_EQ(missionRequests[0].contactId, contactId);
        EXPECT_EQ(missionRequests[0].requestKind, 4);
        EXPECT_EQ(missionRequests[0].missionId, card.missionId);
        EXPECT_EQ(missionRequests[0].presetZoneId, lastStationZone) << "the last station zone wins";
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission WHERE acceptState = 0 AND contactId = " +
                            std::to_string(contactId)),
                  1)
            << "accepted at once";
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMissionStep WHERE characterKnows = 1"), 1) << "its steps known";
        EXPECT_TRUE(hasLine(ops, card.offer)) << allLines(ops);
        EXPECT_TRUE(hasLine(ops, card.forced)) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, card.refusal)) << allLines(ops);
        EXPECT_EQ(hasLine(ops, kIntroduction), c.introduced) << allLines(ops);
        EXPECT_EQ(committed("SELECT characterKnows FROM GameContact WHERE _id = " + std::to_string(contactId)), 1);
        closeOps(ops);
    }
}

TEST_P(OrbitalForcedMissionTest, WithNoContactOrNoMissionNoOfferComes) {
    const ForcedOffer& card = GetParam();
    const struct {
        const char* name;
        KVOrbitalOfferResults::MissionMaker maker;
        int knows;  // -1: no contact
        size_t requests;
    } cases[] = {
        {"no mission built", &buildNoMission, 0, 1},
        {"no mission builder", nullptr, 0, 0},
        // Last: it takes the galaxy's contacts away.
        {"no contact anywhere", &storeOfferedMission, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        missionRequests.clear();
        KVOrbitalOfferResults::installMissionMaker(c.maker);
        changeSave("DELETE FROM GameMission;");
        continueGame();
        KVWorldOrbitOps* ops = drawOffer(c.knows);
        ASSERT_NE(ops, nullptr);
        EXPECT_EQ(missionRequests.size(), c.requests);
        EXPECT_TRUE(hasLine(ops, card.refusal)) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, card.offer)) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, "nothing worth reporting")) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, kIntroduction)) << allLines(ops);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission"), 0);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameContact WHERE characterKnows <> 0"), 0) << "nobody is introduced";
        closeOps(ops);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, OrbitalForcedMissionTest, ::testing::ValuesIn(kForcedOffers),
                         [](const ::testing::TestParamInfo<ForcedOffer>& info) {
                             return std::string(info.param.name);
                         });
