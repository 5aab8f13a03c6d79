// What a contact asks of the captain when the era or the quadrant gives it a
// story goal: the brood's fleet commanders and the Coalition's envoy in the
// brood's era, the Coalition's recruiters in its defence era, and anyone
// without a goal where the Vozezeri raid; each is offered its goal's story
// missions as the mission factory builds them, and the Coalition's
// foundation and recruiting end after their last counted offer.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "models/KVEGameStateModel.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

class EraGoalOffersTest : public StoryMissionFixture {
protected:
    void SetUp() override {
        StoryMissionFixture::SetUp();
        // The brood's missions look for the quadrant the brood wakes in.
        changeSave("INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows) VALUES (" +
                   std::to_string(map->getCurrentQuadrant()->getRegionId()) + ", 8, 0, 99999, 1);");
    }
    // A contact of the type (and story id) in the home zone; its _id.
    int addTypedContact(int contactType, int storyId) {
        const int id = addContact(homeZone, own, 20, 0, 1, storyId);
        changeSave("UPDATE GameContact SET contactId = " + std::to_string(contactType) +
                   " WHERE _id = " + std::to_string(id) + ";");
        return id;
    }
    void setEra(int era) {
        changeSave("DELETE FROM GameState WHERE stateType = 23;");
        if (era > 0) {
            changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (23, " + std::to_string(era) + ");");
        }
    }
    // The quadrant on screen is one the Vozezeri raid, or not.
    void setVozezeriQuadrant(bool raided) {
        map->setQuadrantRumor(raided ? map->getGameDb()->readRumorQuadrantByType(7) : nullptr);
    }
    bool hasState(int type) { return map->getGameDb()->readGameState(type)->getId() != -1; }
};

}  // namespace

TEST_F(EraGoalOffersTest, EachTriggerGivesItsGoalAndOffersItsMissions) {
    const std::set<int> brood = {701, 702, 703, 704, 705, 706};
    const std::set<int> defence = {10021, 10022, 10023};
    struct GoalCase {
        const char* what;
        int era;
        int contactType;
        int storyId;
        int storedGoal;  // the goal the contact's row carries, 0 for none
        bool raided;
        int goal;
        std::set<int> missions;  // empty: no story mission
    };
    const GoalCase cases[] = {
        {"the first fleet commander in the brood's era", 4, 79, 9025, 0, false, 9028, brood},
        {"the second fleet commander, over the goal he carried", 4, 79, 9026, 5012, false, 9028, brood},
        {"the Coalition's envoy in the brood's era", 4, 55, 9027, 0, false, 9029, brood},
        {"a fleet commander where the Vozezeri raid", 4, 79, 9025, 0, true, 9028, brood},
        {"a fleet commander once the brood's era is over", 5, 79, 9025, 0, false, 0, {}},
        {"a recruiter's type in the brood's era", 4, 40, 0, 0, false, 0, {}},
        {"a contact of type 40 in the defence era", 11, 40, 0, 0, false, 10020, defence},
        {"a contact of type 55 in the defence era", 11, 55, 0, 0, false, 10020, defence},
        {"a contact of type 56 in the defence era", 11, 56, 0, 0, false, 10020, defence},
        {"a contact of type 76 in the defence era", 11, 76, 0, 0, false, 0, {}},
        {"a recruiter still asking for help against the brood", 11, 40, 0, 9029, false, 9029, brood},
        {"a contact where the Vozezeri raid", 0, 1, 0, 0, true, 2311, {661}},
        {"a recruiter in the defence era where the Vozezeri raid", 11, 40, 0, 0, true, 10020, defence},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.what);
        setEra(c.era);
        setVozezeriQuadrant(c.raided);
        const int contact = addTypedContact(c.contactType, c.storyId);
        if (c.storedGoal != 0) {
            changeSave("UPDATE GameContact SET missionGoalId = " + std::to_string(c.storedGoal) +
                       ", missionGoalType = 4 WHERE _id = " + std::to_string(contact) + ";");
        }
        std::set<int> offered;
        const int seeds = c.missions.empty() ? 1 : 30;
        for (int seed = 1; seed <= seeds; ++seed) {
            // The defence era's counter would end the offers; these stay below it.
            changeSave("DELETE FROM GameState WHERE stateType = 10053;");
            setRandomSeed(seed * 7919);
            KVMissionFactory* maker = factory(contact, KVMissionRequestTrait, 0);
            if (seed == 1) {
                EXPECT_EQ(maker->getContact()->getMissionGoalId(), c.goal);
                EXPECT_EQ(maker->getContact()->getMissionGoalType(), c.goal == 0 ? 0 : 4);
            }
            const int id = maker->generateMission();
            if (maker->getMissionId() == -1) continue;
            ASSERT_GT(id, 0);
            offered.insert(maker->getMissionId());
        }
        EXPECT_EQ(offered, c.missions);
    }
}

// A goal whose offers are counted (the Coalition's foundation, its defence
// era's recruiting) offers its missions until the counter has passed its
// last offer; the next one writes the arc's end and leaves the contact to
// the ordinary board.
TEST_F(EraGoalOffersTest, ACountedGoalEndsAfterItsLastOffer) {
    struct Counted {
        int era;
        int contactType;
        int storedGoal;  // 0: the era gives it
        int counter;
        int offers;
        int endFlag;
        int lowest;
        int highest;
    };
    const Counted goals[] = {{11, 40, 0, 10053, 12, 10054, 10021, 10023}, {0, 1, 6022, 6083, 8, 6085, 6020, 6021}};
    for (const Counted& g : goals) {
        setEra(g.era);
        setVozezeriQuadrant(false);
        const int contact = addTypedContact(g.contactType, 0);
        if (g.storedGoal != 0) {
            changeSave("UPDATE GameContact SET missionGoalId = " + std::to_string(g.storedGoal) +
                       ", missionGoalType = 4 WHERE _id = " + std::to_string(contact) + ";");
        }
        for (int offer = 1; offer <= g.offers + 1; ++offer) {
            SCOPED_TRACE(std::to_string(g.counter) + " offer " + std::to_string(offer));
            setRandomSeed(offer * 104729);
            KVMissionFactory* maker = factory(contact, KVMissionRequestTrait, 0);
            ASSERT_GT(maker->generateMission(), 0);
            EXPECT_EQ(flag(g.counter), offer);
            if (offer <= g.offers) {
                EXPECT_GE(maker->getMissionId(), g.lowest);
                EXPECT_LE(maker->getMissionId(), g.highest);
                EXPECT_FALSE(hasState(g.endFlag));
            } else {
                EXPECT_EQ(maker->getMissionId(), -1) << "the contact's work turns to the ordinary board";
                EXPECT_EQ(flag(g.endFlag), 1);
            }
        }
    }
}
