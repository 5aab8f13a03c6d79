// The Pinned Smuggler (card 4220): a smuggler begs for help with a navy on
// his trail. The navy is the quadrant's, or, where the quadrant's faction
// holds the orbit itself, one drawn among the region's other worlds'
// factions; the smuggler's states name it, the orbit's faction and the
// world's first zone, and his block plays over the card. A smuggler met
// before makes it a mirage that changes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

constexpr int kSmugglerCard = 4220;
constexpr int kSmugglerBlock = 4220;
const char* const kBegging = "A desperate smuggler has crossed in to our scanners, begging for help.";
const char* const kMirage = "It was a mirage, it was nothing.";

class OrbitalPinnedSmugglerTest : public OrbitOpsStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr)); }

    // Draws the card over a hand of it, the quadrant's faction and the
    // orbit's as given, the region's worlds (none on this stage) of the
    // factions given, one a world.
    KVWorldOrbitOps* drawSmuggler(int quadrantFaction, int orbitFaction, const std::vector<int>& worldFactions = {}) {
        KVWorldOrbitOps* ops = openHand(6, {kSmugglerCard, kSmugglerCard, kSmugglerCard, kSmugglerCard, kSmugglerCard});
        if (ops == nullptr) return nullptr;
        map->getCurrentQuadrant()->setFactionId(quadrantFaction);
        ops->getOrbitZone()->setFactionId(orbitFaction);
        if (!worldFactions.empty()) {
            engine::CCDictionary* worlds = engine::CCDictionary::create();
            for (std::size_t i = 0; i < worldFactions.size(); ++i) {
                KVEMapPlanetModel* world = KVEMapPlanetModel::create();
                world->setId(static_cast<int>(i) + 1);
                world->setFactionId(worldFactions[i]);
                worlds->setObjectForIntKey(world, static_cast<int64_t>(i) + 1);
            }
            map->setRegionPlanets(worlds);
        }
        setRandomSeed(kSmugglerCard);
        ops->drawCard(nullptr);
        return ops;
    }
    int state(int type) {
        return committed("SELECT COALESCE(MAX(stateStatus), -1) FROM GameState WHERE stateType = " +
                         std::to_string(type));
    }
    int states(int first, int last) {
        return committed("SELECT COUNT(*) FROM GameState WHERE stateType BETWEEN " + std::to_string(first) + " AND " +
                         std::to_string(last));
    }
};

}  // namespace

// The navy on his trail: the quadrant's where another faction holds the
// orbit; where the quadrant's holds it, one of the region's other worlds'
// (the seeded draw's; none of no faction or above 9), or the faction before
// it (the ninth before the first) where the region has none.
TEST_F(OrbitalPinnedSmugglerTest, HisStatesNameTheNavyTheOrbitAndTheWorldAndHisBlockPlays) {
    const struct {
        const char* name;
        int quadrantFaction;
        int orbitFaction;
        std::vector<int> worldFactions;
        int hunter;
    } cases[] = {{"the quadrant's navy", 3, 5, {}, 3},
                 {"another world's navy", 5, 5, {2, 0, 6, 5, 11, 7}, 6},
                 {"the navy before the quadrant's", 5, 5, {5, 0, 12}, 4},
                 {"the ninth navy before the first", 1, 1, {1}, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave("DELETE FROM GameState WHERE stateType BETWEEN 4220 AND 4235;");
        continueGame();
        KVWorldOrbitOps* ops = drawSmuggler(c.quadrantFaction, c.orbitFaction, c.worldFactions);
        ASSERT_NE(ops, nullptr);
        engine::CCArray* zones = map->getGameDb()->readMapZonesByPlanet(world->getPlanet()->getId());
        ASSERT_TRUE(zones != nullptr && zones->count() > 0);
        const int firstZone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        EXPECT_EQ(state(kSmugglerCard + c.hunter), 1);
        EXPECT_EQ(states(4220, 4229), 1) << "one navy's state";
        EXPECT_EQ(state(4231), c.hunter);
        EXPECT_EQ(state(4234), c.orbitFaction);
        EXPECT_EQ(state(4235), firstZone);
        EXPECT_EQ(ops->getFollowUpBlockId(), kSmugglerBlock);
        EXPECT_TRUE(hasLine(ops, kBegging)) << allLines(ops);
        EXPECT_TRUE(hasLine(ops, "naval forces of the Trade Blockade Rumor are close on his trail.")) << allLines(ops);
        closeOps(ops);
    }
}

TEST_F(OrbitalPinnedSmugglerTest, ASmugglerMetBeforeIsAMirage) {
    changeSave(
        "DELETE FROM GameState WHERE stateType BETWEEN 4220 AND 4235; "
        "INSERT INTO GameState (stateType, stateStatus) VALUES (4220, 1);");
    continueGame();
    KVWorldOrbitOps* ops = drawSmuggler(3, 5);
    ASSERT_NE(ops, nullptr);
    EXPECT_TRUE(hasLine(ops, kMirage)) << allLines(ops);
    EXPECT_FALSE(hasLine(ops, kBegging)) << allLines(ops);
    EXPECT_EQ(states(4220, 4235), 1) << "nothing more is written";
    EXPECT_EQ(ops->getFollowUpBlockId(), 0);
    closeOps(ops);
}
