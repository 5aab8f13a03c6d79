// A story block's crew fight: the pending combat it writes, the enemy party
// it hands to the opponent builder (the faction of the fight's row, else of
// the zone the player runs in, else of the place the ship is), the fight
// counters, and the block's effects applied after it; without a builder the
// block is passed over and changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "engine/CCDirector.h"
#include "game/story/KVBlockCrewCombat.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockZoneHost.h"
#include "rules/GameValues.h"

namespace {

// Fight 900 names no faction; fight 901 is against faction 4.
const char* kCrewFightRows =
    "INSERT INTO BlockCrewCombat (_id, crewTypeId, factionId, challengeLevelBonus, storyId, preBlockId,"
    " winBlockId, lossBlockId) VALUES (900, 2, -1, 50, 7001, 0, 902, 903), (901, 3, 4, 0, 0, 0, 0, 0);"
    "INSERT INTO Block2 (_id, blockName, eventType, eventId, postState1) VALUES"
    " (910, 'Ambush in the alleys', 'CrewCombatEvent', 900, 4321),"
    " (911, 'Hired blades', 'CrewCombatEvent', 901, 4322);";

// One call to the party maker, without the map it was given. The pendingId leads back to the row
// in GameCombatPending, so a test can check the party and the waiting fight against each other.
struct CrewParty {
    int crewTypeId, factionId, level, pendingId, storyId;
};
// Shared by the free function below and the tests, so SetUp empties it, and the table test empties
// it again before each case.
std::vector<CrewParty> crewPartiesMade;

void recordCrewParty(KVRegionMapBase*, int crewTypeId, int factionId, int level, int pendingId, int storyId) {
    crewPartiesMade.push_back({crewTypeId, factionId, level, pendingId, storyId});
}

// Stands in for the zone a block is played from. It answers with the number it was built with, so
// a case can pit the zone's faction against the row's.
class FixedZoneHost : public KVBlockZoneHost {
public:
    explicit FixedZoneHost(int faction) : faction(faction) {}
    int blockZoneFactionId() override { return faction; }
    int faction;
};

class KVBlockCrewCombatTest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        storyData(kCrewFightRows);
        crewPartiesMade.clear();
        // The maker is installed through a static call and would outlast this fixture, so TearDown
        // takes it out again.
        KVBlockCrewCombat::installPartyMaker(&recordCrewParty);
        // 6 is the answer expected when neither the row nor a zone names a faction. Level 3 with
        // the row's bonus of 50 gives a fraction, which brings the truncation into play.
        engine.localFactionId = 6;
        engine.encounterLevel = 3;
    }
    void TearDown() override {
        KVBlockCrewCombat::installPartyMaker(nullptr);
        StoryStage::TearDown();
    }
};

// Fight 900 stores -1, so block 910 takes 8 from the zone, or 6 from the engine when it is played
// without a host. Fight 901 stores 4, and that wins over the zone's 8.
TEST_F(KVBlockCrewCombatTest, TheEnemyPartyTakesTheFactionOfTheRowTheZoneOrThePlace) {
    const struct {
        const char* name;
        int blockId;
        int zoneFaction;  // -2: played from the map
        int faction;
    } cases[] = {
        {"zone", 910, 8, 8},
        {"map", 910, -2, 6},
        {"row over zone", 911, 8, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        crewPartiesMade.clear();
        FixedZoneHost zone(c.zoneFaction);
        ASSERT_NO_FATAL_FAILURE(playBlock(c.blockId, c.zoneFaction == -2 ? nullptr : &zone));
        // Fatal on purpose: the next line reads entry 0, which must exist.
        ASSERT_EQ(crewPartiesMade.size(), 1u);
        EXPECT_EQ(crewPartiesMade[0].factionId, c.faction);
    }
}

TEST_F(KVBlockCrewCombatTest, TheFightIsWaitingWithItsBlocksAndTheBlockAppliesOnce) {
    FixedZoneHost zone(8);
    // Read before the fight, because the test is about the step of one and not about the counter's
    // starting value.
    const int fightsBefore = counter(19);
    ASSERT_NO_FATAL_FAILURE(playBlock(910, &zone));
    ASSERT_EQ(crewPartiesMade.size(), 1u);
    const CrewParty& party = crewPartiesMade[0];
    EXPECT_EQ(party.crewTypeId, 2);
    EXPECT_EQ(party.level, 4) << "1.5 x level 3, truncated";
    EXPECT_EQ(party.storyId, 7001);
    // The row is looked up by the id the maker received, which ties the party to its fight. Its
    // faction is the fight row's own -1 put through normalizeFactionId, not the zone's 8.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameCombatPending WHERE _id = " + std::to_string(party.pendingId) +
                    " AND combatType = 2 AND combatTurn = 1 AND aiType = 2 AND winBlockId = 902 AND lossBlockId = 903"
                    " AND combatFactionId = " +
                    std::to_string(normalizeFactionId(-1)) + ";"),
              1);
    EXPECT_EQ(counter(19), fightsBefore + 1);
    EXPECT_EQ(engine.appliedBlocks, std::vector<int>{910});
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 4321;"), 1);
}

TEST_F(KVBlockCrewCombatTest, WithoutAnOpponentBuilderTheBlockIsPassedOver) {
    // Undoes the installation from SetUp, so the block meets an empty slot.
    KVBlockCrewCombat::installPartyMaker(nullptr);
    FixedZoneHost zone(8);
    ASSERT_NO_FATAL_FAILURE(playBlock(910, &zone));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameCombatPending;"), 0);
    EXPECT_TRUE(engine.appliedBlocks.empty()) << "its effects wait with it";
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 4321;"), 0);
}

// The bonus is a percentage on top of the level, and the fraction is cut off: bonus 20 at level 7
// gives 8.4 and so 8, bonus -50 at level 5 gives 2.5 and so 2. Level 0 stays 0 whatever the bonus.
TEST(KVBlockCrewCombatLevelTest, TheBonusScalesTheEncounterLevelInSinglePrecision) {
    const struct {
        int bonus, level, expected;
    } cases[] = {{50, 3, 4}, {0, 5, 5}, {-50, 5, 2}, {20, 7, 8}, {100, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVBlockCrewCombat::partyLevel(c.bonus, c.level), c.expected) << c.bonus << " " << c.level;
    }
}

}  // namespace
