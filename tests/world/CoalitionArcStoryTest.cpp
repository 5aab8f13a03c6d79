// The Coalition eras of the packaged game data played through the world's
// own block tests and effects: the vault scene of the evidence plays at the
// bunker's vault, the way the crew came there.
#include <string>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class CoalitionArcStoryTest : public WorldSaveFixture {
protected:
    KVEBlock2Model* block(int id) {
        KVEBlock2Model* row = map->getDataDb()->readBlock2(id);
        EXPECT_EQ(row->getId(), id) << "block " << id << " is in the game data";
        return row;
    }
    // Applies a block as the block player does once its lines are read.
    void apply(int id) { applyBlockPostEffects(block(id), map->gameContext(), map.get(), nullptr, nullptr); }
    bool flagSet(int type) { return count("GameState WHERE stateType = " + std::to_string(type)) > 0; }
};

// The vault scene ends as battle is joined in the bunker: it plays before
// the vault step of either mission, not at the envoy's first meeting. The
// prisoner who gave the bunker up under interrogation (mission 2023's win
// block) is not there, so the scene plays the crew opening the vault alone.
TEST_F(CoalitionArcStoryTest, TheVaultScenePlaysAtTheVaultTheWayTheCrewCame) {
    EXPECT_FALSE(block(2022)->getEventType() == "CinemaEvent" && block(2022)->getEventId() == 2022)
        << "the envoy's first meeting shows no vault";
    for (int vaultStep : {2139, 2142}) {
        EXPECT_EQ(block(vaultStep)->getEventType(), "CinemaEvent") << vaultStep;
        EXPECT_EQ(block(vaultStep)->getEventId(), 2022) << "block " << vaultStep << " plays the vault scene";
    }
    ASSERT_FALSE(flagSet(2109));
    apply(2109);
    EXPECT_TRUE(flagSet(2109)) << "the prisoner stays with his interrogators";
}

}  // namespace
