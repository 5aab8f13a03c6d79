// The mission run as a screen: the orders it offers for a step, the fights
// it queues for the combat router, the battle results it resolves on entry,
// and Try Again Later.
#include <string>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/map/KVMapShipSprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEShipComponentModel.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/RowText.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kScreenMissingBlock = 99999;

class MissionRunScreenTest : public MissionRunStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr)); }

    // The option ids the screen offers, in order.
    static std::vector<int> options(KVZoneMissionRun* run) {
        std::vector<int> ids;
        for (unsigned int i = 0; i < run->getCommands()->count(); ++i) {
            ids.push_back(static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(i))->getType());
        }
        return ids;
    }
    int pendingColumn(const char* column) {
        return committed(rowFormat("SELECT %s FROM GameCombatPending ORDER BY _id DESC LIMIT 1;", column));
    }
    int stepAction(int stepId) {
        return committed(rowFormat("SELECT missionActionId FROM GameMissionStep WHERE _id = %d;", stepId));
    }
};

}  // namespace

TEST_F(MissionRunScreenTest, EachStepOffersItsApproachesAndAlwaysAWayOut) {
    struct OrdersRow {
        int action;
        std::vector<int> offered;
        bool notYet;  // the step says it cannot be attempted yet
    } const rows[] = {
        {1, {1, 30}, false},
        {2, {2, 30}, false},
        {4, {4, 30}, false},
        {7, {7, 30}, false},
        {8, {8, 30}, false},
        {9, {9, 30}, false},                     // a delivery: its approaches come with their kind
        {304, {308, 309, 30}, false},            // a doctor escorted
        {700, {724, 725, 723, 30}, false},       // trail-finding in the underworld
        {701, {728, 727, 726, 729, 30}, false},  // ... at a faction holding
        {702, {720, 721, 722, 30}, false},
        {2027, {2036, 2035, 30}, false},  // a story step
        {6, {6, 30}, false},              // no approach of its own: Decisive Action
    };
    for (const OrdersRow& row : rows) {
        SCOPED_TRACE(row.action);
        const std::vector<int> steps = addMission(12, {{1, row.action, 100}});
        KVZoneMissionRun* run = openRun(steps[0]);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(options(run), row.offered);
        EXPECT_FALSE(run->isApproachResolved());
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

TEST_F(MissionRunScreenTest, AFullCabinLeavesOnlyTryAgainLater) {
    map->getShipSprite()->getComponentSummary()->setHoldsGuest(0);
    const std::vector<int> steps = addMission(12, {{6, 1, 100, 0, "envoy"}});
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(options(run), std::vector<int>{30});
}

TEST_F(MissionRunScreenTest, TryAgainLaterLeavesTheStepAsItWas) {
    const std::vector<int> steps = addMission(12, {{1, 2, 100}});
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    run->resolveApproach(30);
    advance(0.6f);
    EXPECT_NE(topScreen(), run);
    EXPECT_EQ(stepAction(steps[0]), 2);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)), 1);
}

// A battle step queues its fight for the router and closes the screen; a
// story block it names that is missing gives the step's own enemy instead.
TEST_F(MissionRunScreenTest, ABattleStepQueuesItsFightForTheStep) {
    struct BattleRow {
        int action;
        int altId;
        int combatType;
        int range;
        int hostility;
    } const rows[] = {
        {7, 0, 1, 5, -4},
        {7, kScreenMissingBlock, 1, 5, -4},
        {8, kScreenMissingBlock, 2, 0, 0},
    };
    for (const BattleRow& row : rows) {
        SCOPED_TRACE(rowFormat("action %d block %d", row.action, row.altId));
        const std::vector<int> steps = addMission(12, {{1, row.action, 100, 0, "raiders", row.altId}});
        setRandomSeed(9);
        KVZoneMissionRun* run = openRun(steps[0]);
        ASSERT_NE(run, nullptr);
        run->resolveApproach(row.action);
        advance(0.5f);
        EXPECT_NE(topScreen(), run);
        EXPECT_EQ(pendingColumn("combatType"), row.combatType);
        EXPECT_EQ(pendingColumn("missionStepId"), steps[0]);
        EXPECT_EQ(pendingColumn("combatRange"), row.range);
        EXPECT_EQ(pendingColumn("hostilityIndex"), row.hostility);
        EXPECT_GE(pendingColumn("aiType"), 1);
        EXPECT_EQ(stepAction(steps[0]), row.action);
        if (row.combatType == 1) {
            EXPECT_GT(pendingColumn("combatShipId"), 0);
        } else {
            EXPECT_GT(committed("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = "
                                "(SELECT MAX(_id) FROM GameCombatPending);"),
                      0);
        }
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// The combat outcome screens set a step to 13 to 16; entering the run then
// resolves it without a choice.
TEST_F(MissionRunScreenTest, ABattleResultResolvesOnEntry) {
    struct ResultRow {
        int segmentType;
        int action;
        const char* line;
        bool missionKept;
        int actionAfter;  // the step's action after; -1 when it is gone
    } const rows[] = {
        {1, 13, "We have been victorious in a risky ship-on-ship battle!", false, -1},
        {1, 15, "In the merciless twist of the void, we have lost a risky ship-on-ship battle!", false, -1},
        {10, 16, "In the flash of seconds and steel, we have lost a deadly crew combat!", true, 8},
        {8, 14, "We have been victorious in a risky crew combat!", true, 8},
    };
    for (const ResultRow& row : rows) {
        SCOPED_TRACE(row.action);
        const std::vector<int> steps = addMission(12, {{row.segmentType, row.action, 300, 3}});
        setRandomSeed(2);
        KVZoneMissionRun* run = openRun(steps[0]);
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->isApproachResolved());
        const std::string lines = resultTexts(run);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        EXPECT_EQ(lines.find("Our mission has taken"), std::string::npos) << lines;
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)),
                  row.missionKept ? 1 : 0);
        EXPECT_EQ(committed(rowFormat("SELECT IFNULL(MAX(missionActionId), -1) FROM GameMissionStep WHERE _id = %d;",
                                      steps[0])),
                  row.actionAfter);
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

// A row names the test its approach rolls, and the meeting row reads our
// standing with the zone's faction.
TEST_F(MissionRunScreenTest, TheOrdersNameTheirTestsAndOurStanding) {
    struct RowLook {
        int action;
        int zoneRep;
        const char* picture;
        const char* names;  // in the row's text or its test
    } const rows[] = {
        {1, 25, "clist_result_spice_warn.png", "We could go directly to meet our contact"},
        {1, 26, "clist_result_spice_good.png", "(26 Rep)"},
        {2, 0, "clist_skill_command.png", "Command Skill"},
        {3, 0, "clist_skill_negotiation.png", "Captain's Charisma"},
        {4, 0, "clist_skill_intimidate.png", "Captain's Resilience"},
    };
    for (const RowLook& row : rows) {
        SCOPED_TRACE(rowFormat("action %d rep %d", row.action, row.zoneRep));
        map->getCharacterRank(2)->setRep(row.zoneRep);
        const std::vector<int> steps = addMission(12, {{1, row.action, 100}});
        KVZoneMissionRun* run = openRun(steps[0]);
        ASSERT_NE(run, nullptr);
        auto* first = static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(0));
        EXPECT_EQ(first->getImageName(), row.picture);
        EXPECT_NE((first->getText() + first->getCornerText()).find(row.names), std::string::npos)
            << first->getText() << " / " << first->getCornerText();
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

// Over the orders the run shows the credit tray alone, its footer stretched
// from the tray to the screen's right edge.
TEST_F(MissionRunScreenTest, TheHudShowsOnlyTheCreditTrayWithItsFooterStretched) {
    const std::vector<int> steps = addMission(12, {{1, 1, 100}});
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    KVRegionMapHudEverywhere* hud = run->getHudBar();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getLayoutMode(), 1);
    EXPECT_EQ(hud->getHostMode(), 0);
    EXPECT_EQ(hud->getHpBar(), nullptr) << "no status bar";
    EXPECT_EQ(hud->getFuelBar(), nullptr) << "no status bar";
    engine::CCNode* footer = hud->getPanel()->getChildByTag(kKWGTagCreditTrayFooter);
    ASSERT_NE(footer, nullptr);
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    EXPECT_FLOAT_EQ(footer->getContentSize().width, width - 250);
    EXPECT_FLOAT_EQ(footer->getPosition().x, 250);
    EXPECT_FLOAT_EQ(footer->getPosition().y, 0);
    EXPECT_FLOAT_EQ(footer->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(footer->getAnchorPoint().y, 0);
}
