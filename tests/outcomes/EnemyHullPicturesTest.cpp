// The encounter's preamble, the fight and the victory screen draw the
// opponent's own hull: against a Blockade Runner, a Battlecruiser and a
// Daruru Hive Ship (none of them our hull) the picture beside the enemy's
// names is that hull's "ships/<skinName>.png", not an empty box, and the
// fight flies the enemy's skeleton in that hull's skin. Each screen leaves a
// screenshot at the desktop and phone sizes in the build's screenshots
// folder ("hulls/").
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVEncounterPaneHeader.h"
#include "models/GameRandom.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkin.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"

namespace {

// Hull types other than any a new captain flies.
constexpr int kOtherHulls[] = {12, 48, 74};

class EnemyHullPictures : public ShipOutcomeStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(size.width, size.height, size.name));
    }

    // Opens a screen against each other hull, checks what it draws of the
    // enemy and keeps a screenshot named "<screen>_ship_<id>".
    void checkEachHull(const std::string& screen, const std::function<engine::CCNode*(int hull)>& open,
                       const std::function<void(engine::CCNode* shown, int hull)>& check) {
        ASSERT_NE(map->getShipSprite()->getShip()->getShipTypeId(), kOtherHulls[0]);
        for (int hull : kOtherHulls) {
            SCOPED_TRACE(screen + " against hull type " + std::to_string(hull));
            ASSERT_NE(hull, map->getShipSprite()->getShip()->getShipTypeId());
            setRandomSeed(21);
            engine::CCNode* shown = open(hull);
            ASSERT_NE(shown, nullptr);
            check(shown, hull);
            const layoutcheck::DesignSize& design = GetParam();
            const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/hulls/" + screen + "_ship_" +
                                     std::to_string(hull) + "_" + design.name + ".png";
            EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height),
                                             [this] { frames(1); }))
                << shot;
            backToMap();
            changeSave("DELETE FROM GameCombatPending;");
        }
    }
    static void expectHullPicture(engine::CCNode* shown, int hull) {
        const std::string file = rowFormat("ships/ship_%d.png", hull);
        EXPECT_TRUE(spriteShowsFile(descendantWithTag(shown, kKVEncounterEnemyShipTag), file)) << file;
    }
    void makeEnemyHull(int enemyShip, int hull) {
        changeSave(rowFormat("UPDATE GameShip SET shipTypeId = %d WHERE _id = %d;", hull, enemyShip));
    }
};

TEST_P(EnemyHullPictures, ThePreambleDrawsTheOpponentsOwnHull) {
    checkEachHull(
        "preamble",
        [this](int hull) -> engine::CCNode* {
            const int enemy = addEnemyShip(kEnemyFaction, true);
            makeEnemyHull(enemy, hull);
            addPending(1, -1, enemy, 1, -1);
            pushRouter();
            return shown<KVCombatShipPreamble>();
        },
        expectHullPicture);
}

TEST_P(EnemyHullPictures, TheFightFliesTheOpponentInItsHullsSkin) {
    checkEachHull(
        "fight",
        [this](int hull) -> engine::CCNode* {
            const int enemy = addEnemyShip(kEnemyFaction, true);
            makeEnemyHull(enemy, hull);
            addPending(1, 0, enemy, 1, -1);
            pushRouter();
            advance(1.0f);
            return shown<KVCombatShip>();
        },
        [](engine::CCNode* shown, int hull) {
            auto* fight = static_cast<KVCombatShip*>(shown);
            spine::SkeletonAnimation* theirs = fight->shipSkeletonOf(fight->getEnemyShip());
            ASSERT_NE(theirs, nullptr);
            const spine::spSkin* skin = theirs->getSkeleton()->getSkin();
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->getName(), rowFormat("ship_%d", hull));
        });
}

TEST_P(EnemyHullPictures, TheVictoryScreenDrawsTheBeatenHull) {
    checkEachHull(
        "victory",
        [this](int hull) -> engine::CCNode* {
            openResult(2, 2, kEnemyFaction, 5, [this, hull](int enemy) { makeEnemyHull(enemy, hull); });
            return shown<KVCombatResolutionVictory>();
        },
        expectHullPicture);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnemyHullPictures,
                         ::testing::Values(layoutcheck::designSizes()[0], layoutcheck::designSizes()[1]),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
