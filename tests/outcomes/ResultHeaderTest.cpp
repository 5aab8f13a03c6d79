// The ship result screens' header names our standing with the faction of
// the quadrant the fight was fought in, as it stands after the outcome: a
// defeat, a surrender, a victory and a draw each show that faction's own
// reputation, not one figure for every screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "engine/CCLabelBMFont.h"
#include "game/combat/KVEncounterPaneHeader.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapQuadrantModel.h"

namespace {

class ResultHeaderTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr));
        setRandomSeed(7);
        KVEMapQuadrantModel* quadrant = map->getCurrentQuadrant();
        ASSERT_NE(quadrant, nullptr);
        quadrantFaction = quadrant->getFactionId();
        ASSERT_GT(quadrantFaction, 0) << "the stage's quadrant belongs to a faction";
    }
    std::string headerRep(KVLayerCommandList* screen) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(screen->getOrdersPane()->getChildByTag(kKVEncounterRepTag));
        return label != nullptr ? label->getString() : std::string("(no reputation in the header)");
    }
    int quadrantFaction = 0;
};

struct HeaderCase {
    const char* name;
    int state;     // 1 defeat, 2 victory, 3 draw, 4 surrender
    int resType;   // the outcome code
    bool ownShip;  // the enemy flies the quadrant's own banner
    int repBefore;
};

}  // namespace

TEST_F(ResultHeaderTest, EachScreenShowsOurStandingWithTheQuadrantsFaction) {
    const HeaderCase cases[] = {
        {"defeat, looted", 1, KVDefeatLooted, false, -7},
        {"surrender, reported", 4, KVDefeatReported, false, 0},
        {"defeat, disgraced by the quadrant's own", 1, KVDefeatDisgraced, true, 23},
        {"victory", 2, 2, false, 4},
        {"victory over the quadrant's own", 2, 2, true, 15},
        {"draw", 3, 0, false, -12},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        map->getCharacterRank(quadrantFaction)->setRep(c.repBefore);
        changeSave(rowFormat("UPDATE CharacterRank SET rep = %d WHERE factionId = %d;", c.repBefore, quadrantFaction));
        openResult(c.state, c.resType, c.ownShip ? quadrantFaction : kEnemyFaction);
        auto* screen = shown<KVLayerCommandList>();
        ASSERT_NE(screen, nullptr);
        const int rep = map->getCharacterRank(quadrantFaction)->getRep();
        if (c.ownShip && c.state == 1) {
            EXPECT_LT(rep, c.repBefore) << "the disgrace is with the quadrant's faction";
        }
        EXPECT_EQ(headerRep(screen), rowFormat(rep >= 1 ? "+%d Rep" : "%d Rep", rep));
        backToMap();
    }
}
