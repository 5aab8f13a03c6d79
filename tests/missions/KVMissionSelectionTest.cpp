// Choosing what a generic request becomes: the tier of the game's turn, the
// types each tier and request can roll, the story contact whose roll is
// fixed, and the story goals that pick a fixed mission instead.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/templates/KVMissionTypeRoll.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/world/MissionSaveFixture.h"

namespace {

class MissionSelectionTest : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        changeSave("DELETE FROM GameMission; DELETE FROM GameState;");
        zone = civilZone()->getId();
        broker = addBroker(civilZone()->getFactionId());
    }
    // The types a request of the kind rolls over a few seeds at the tier.
    std::set<int> rolledTypes(int contactId, int kind, int tier) {
        std::set<int> types;
        for (int seed = 1; seed <= 40; ++seed) {
            setRandomSeed(seed);
            KVMissionFactory* maker = factory(contactId, kind, 0);
            maker->setTier(tier);
            types.insert(KVMissionTypeRoll(*maker).roll());
        }
        return types;
    }
    static bool within(const std::set<int>& types, const std::set<int>& allowed) {
        for (int type : types) {
            if (allowed.count(type) == 0) return false;
        }
        return true;
    }

    int zone = 0;
    int broker = 0;
};

}  // namespace

TEST_F(MissionSelectionTest, TheTierFollowsTheTurn) {
    // The first turn past the early game, by the game's experience scale.
    const int laterTurn = static_cast<int>(200 * map->getGameData()->getXpScale()) + 1;
    const struct {
        int turn, tier;
        std::set<int> ranges;
    } cases[] = {
        {0, 1, {0, 2}},
        {laterTurn, 2, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        setTurn(c.turn);
        for (int seed = 1; seed <= 10; ++seed) {
            setRandomSeed(seed);
            KVMissionFactory* maker = factory(broker, KVMissionRequestTrait, 0);
            maker->calculateTier();
            EXPECT_EQ(maker->getTier(), c.tier);
            EXPECT_EQ(c.ranges.count(maker->getRange()), 1u) << maker->getRange();
        }
    }
}

TEST_F(MissionSelectionTest, EachTierAndRequestRollsItsOwnTypes) {
    // Tier 1 ignores the profile; a planet rumor in tier 2 can only be
    // salvage, or the fallback when no salvage weighs; a broker's tier-2
    // offers come from its cargo, passenger, stockpile and diplomacy work.
    EXPECT_TRUE(within(rolledTypes(broker, KVMissionRequestTrait, 1), {8, 9, 620, 20, 21}));
    EXPECT_TRUE(within(rolledTypes(broker, KVMissionRequestPlanetRumor, 2), {440, 441, 442, 443, 444, 445, 446, 9}));
    const std::set<int> tierTwo = rolledTypes(broker, KVMissionRequestTrait, 2);
    EXPECT_GT(tierTwo.size(), 3u);
    EXPECT_EQ(tierTwo.count(508), 0u) << "no diplomatic summit without its story state";
    EXPECT_EQ(tierTwo.count(102), 0u);
    EXPECT_TRUE(within(rolledTypes(broker, KVMissionRequestTrait, 7), {9})) << "a tier outside 1 to 4";
}

TEST_F(MissionSelectionTest, TheXenoHuntersContactRollsOnlyItsFourTypes) {
    const int hunter = addContact(zone, 2, 20, 0, 1, 9037);
    EXPECT_TRUE(within(rolledTypes(hunter, KVMissionRequestTrait, 3), {340, 341, 706, 714}));
}

TEST_F(MissionSelectionTest, StoryGoalEightyFifteenStartsThePlagueOnce) {
    changeSave(
        "UPDATE GameContact SET missionGoalId = 8015, missionGoalType = 4 WHERE _id = " + std::to_string(broker) + ";");
    KVMissionFactory* first = factory(broker, KVMissionRequestTrait, 0);
    EXPECT_EQ(first->getRequestKind(), KVMissionRequestFixed);
    first->generateMission();
    EXPECT_EQ(first->getMissionId(), 650);
    EXPECT_EQ(flag(8015), 1);
    for (int seed = 1; seed <= 5; ++seed) {
        setRandomSeed(seed);
        KVMissionFactory* later = factory(broker, KVMissionRequestTrait, 0);
        later->generateMission();
        const std::set<int> plague = {643, 644, 645, 646, 647, 648, 649, 651};
        EXPECT_EQ(plague.count(later->getMissionId()), 1u) << later->getMissionId();
    }
    EXPECT_EQ(count("GameState WHERE stateType = 8015"), 1);
}

TEST_F(MissionSelectionTest, TheFourthEraGivesItsContactsTheirGoal) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (23, 4);");
    const int envoy = addContact(zone, 2, 20, 0, 1, 9025);
    changeSave("UPDATE GameContact SET missionGoalId = 5012, missionGoalType = 4 WHERE _id = " + std::to_string(envoy) +
               ";");
    KVEGameContactModel* contact = factory(envoy, KVMissionRequestTrait, 0)->getContact();
    EXPECT_EQ(contact->getMissionGoalId(), 9028);
    EXPECT_EQ(contact->getMissionGoalType(), 4);
    EXPECT_EQ(contactField(envoy, "missionGoalId"), 5012) << "the goal is the factory's, not the save's";
}
