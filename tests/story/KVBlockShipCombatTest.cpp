// A story block's ship fight: the opponent it asks the generator for (the
// fight row's AI type, its faction, the encounter level raised by the row's
// bonus, the story's names), the pending combat written against that ship
// (open fight or encounter, hailed or hostile), the ship-fight counters with
// the xeno counter for xeno ships, and the block's effects applied after it;
// without a generator, or when it builds nothing, the block is passed over
// and changes nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "db/KWGDataDb.h"
#include "engine/CCDirector.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockShipCombat.h"
#include "models/KVEBlock2Model.h"

namespace {

// Fight 960 opens at once against a named captain of faction 13 (the
// Coalition's old number); 27 is the patrol that hails first; 961 is a xeno
// ship whose encounter comes first.
const char* kShipFightRows =
    "INSERT OR REPLACE INTO BlockShipCombat (_id, shipAiType, factionId, challengeLevelBonus, preBlockId,"
    " winBlockId, lossBlockId, drawBlockId, storyId, immediateCombat, captainGender, shipName, captainName) VALUES"
    " (960, 3, 13, 3, 964, 965, 966, 967, 7100, 1, 1, 'Tithe of Thorns', 'Queen Isvara'),"
    " (27, 4, 12, 0, 0, 0, 0, 0, 2147, 0, 0, 'UCF Steadfast', 'Commander Pike'),"
    " (961, 50, 50, -1, 0, 968, 0, 0, 0, 0, 0, '', '');"
    "INSERT INTO Block2 (_id, blockName, eventType, eventId, postState1) VALUES"
    " (970, 'The Queen''s fleet', 'ShipCombatEvent', 960, 4501),"
    " (971, 'Coalition patrols', 'ShipCombatEvent', 27, 4502),"
    " (972, 'Something in the dark', 'ShipCombatEvent', 961, 4503);";

std::vector<KVBlockShipCombat::Opponent> shipsMade;
int nextShipId = 500;

int recordShip(KVRegionMapBase*, const KVBlockShipCombat::Opponent& opponent) {
    shipsMade.push_back(opponent);
    return nextShipId;
}

int buildNoShip(KVRegionMapBase*, const KVBlockShipCombat::Opponent& opponent) {
    shipsMade.push_back(opponent);
    return 0;
}

class KVBlockShipCombatTest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        storyData(kShipFightRows);
        shipsMade.clear();
        KVBlockShipCombat::installShipMaker(&recordShip);
        engine.encounterLevel = 4;
    }
    void TearDown() override {
        KVBlockShipCombat::installShipMaker(nullptr);
        StoryStage::TearDown();
    }

    int pendingWith(const std::string& columns) {
        return count("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND " + columns + ";");
    }
};

TEST_F(KVBlockShipCombatTest, TheFightIsWrittenAgainstTheOpponentOfItsRow) {
    const struct {
        const char* name;
        int blockId;
        // What the generator is asked for.
        int aiType, faction, level;
        const char *shipName, *captainName;
        int storyId;
        // The pending row beyond the generator's answers.
        const char* pending;
        int xenoFights;
    } cases[] = {
        {"open fight", 970, 3, 0, 7, "Tithe of Thorns", "Queen Isvara", 7100,
         "combatState = 0 AND hostilityIndex = -100 AND preBlockId = 964 AND winBlockId = 965 AND lossBlockId = 966"
         " AND drawBlockId = 967",
         0},
        {"hailing patrol", 971, 4, 12, 4, "UCF Steadfast", "Commander Pike", 2147,
         "combatState = -1 AND hostilityIndex = 0 AND winBlockId = 0 AND drawBlockId = 0", 0},
        {"xeno ship", 972, 50, 50, 3, "", "", 0, "combatState = -1 AND hostilityIndex = -100 AND winBlockId = 968", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shipsMade.clear();
        engine.appliedBlocks.clear();
        ++nextShipId;
        const int fights = counter(15);
        const int xenoFights = counter(34);
        const int awardChecks = engine.awardChecks;
        ASSERT_NO_FATAL_FAILURE(playBlock(c.blockId));

        ASSERT_EQ(shipsMade.size(), 1u);
        const KVBlockShipCombat::Opponent& ship = shipsMade[0];
        EXPECT_EQ(ship.aiType, c.aiType);
        EXPECT_EQ(ship.factionId, c.faction);
        EXPECT_EQ(ship.level, c.level) << "encounter level 4 and the row's bonus";
        EXPECT_EQ(ship.shipName, c.shipName);
        EXPECT_EQ(ship.captainName, c.captainName);
        EXPECT_EQ(ship.storyId, c.storyId);

        EXPECT_EQ(
            pendingWith("combatShipId = " + std::to_string(nextShipId) + " AND combatRange = 5 AND combatTurn = 0" +
                        " AND resTypeId = 0 AND aiType = " + std::to_string(c.aiType) +
                        " AND combatFactionId = " + std::to_string(c.faction) + " AND " + c.pending),
            1);
        EXPECT_EQ(counter(15), fights + 1);
        EXPECT_EQ(counter(34), xenoFights + c.xenoFights);
        EXPECT_EQ(engine.awardChecks, awardChecks + 1 + c.xenoFights) << "each raised counter is checked for awards";
        EXPECT_EQ(engine.appliedBlocks, std::vector<int>{c.blockId}) << "the effects follow the fight, once";
        // Blocks 970 to 972 set states 4501 to 4503.
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = " + std::to_string(c.blockId + 3531) + ";"),
                  1);
    }
}

// Without the generator, or when it builds no ship, nothing is written and
// the block's effects wait with it; a zone keeps such a block due.
TEST_F(KVBlockShipCombatTest, AFightWithNoShipIsPassedOver) {
    const struct {
        const char* name;
        KVBlockShipCombat::ShipMaker maker;
        bool playable;
    } cases[] = {{"no generator", nullptr, false}, {"no ship built", &buildNoShip, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KVBlockShipCombat::installShipMaker(c.maker);
        EXPECT_EQ(KVBlockPlayer::canPlayEvent(regionMap.getDataDb()->readBlock2(970)), c.playable);
        const int fights = counter(15);
        ASSERT_NO_FATAL_FAILURE(playBlock(970));
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameCombatPending;"), 0);
        EXPECT_EQ(counter(15), fights);
        EXPECT_TRUE(engine.appliedBlocks.empty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 4501;"), 0);
    }
}

TEST(KVBlockShipCombatHostilityTest, OnlyThePatrolHailsBeforeItFires) {
    const struct { int row, hostility; } cases[] = {{27, 0}, {1, -100}, {26, -100}, {28, -100}, {0, -100}};
    for (const auto& c : cases) EXPECT_EQ(KVBlockShipCombat::hostilityFor(c.row), c.hostility) << c.row;
}

}  // namespace
