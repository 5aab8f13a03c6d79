// The draw screen: the outcome a hostility and captain kind call for, and
// the rows of the save each kind of parting leaves, against tables.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVECharacterRankModel.h"

namespace {

// Handed to openResult as the pending row's state; the cases here then expect the router to put
// the draw screen on top.
constexpr int kDrawState = 3;

// One row of the rule table: the three inputs of outcomeFor, in its argument order, and the
// outcome expected for them.
struct OutcomeCase {
    int hostility;
    int aiType;
    bool ownFactionShip;
    KVDrawKind outcome;
};

// The helpers are public because the case table's lambdas reach them through a ShipDrawTest
// reference, and C++ refuses protected access through a base-class reference even inside a TEST_F
// body.
class ShipDrawTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        // A fatal failure inside a called function only ends that function, so the wrapper is what
        // stops SetUp here. The seed is set after the opening, so random numbers used by the
        // opening don't shift the cases.
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr));
        setRandomSeed(13);
    }

public:
    using ShipOutcomeStage::map;

    // Null when another kind of screen is on top. reports() then answers false, so an EXPECT_FALSE
    // on it means something only once draw() is known to be non-null.
    KVCombatResolutionDraw* draw() { return shown<KVCombatResolutionDraw>(); }
    bool reports(const std::string& title) { return rowTitled(draw(), title) != nullptr; }
    int rep(int faction) {
        return committed(rowFormat("SELECT rep FROM CharacterRank WHERE factionId = %d;", faction));
    }
    // A score type without a row reads as 0, so a "before + 1" check also holds for the first draw
    // ever counted.
    int score(int type) {
        return committed(rowFormat("SELECT IFNULL((SELECT scoreValue FROM GameScore WHERE scoreType = %d), 0);", type));
    }
    // A parting with a faction's ship: its captain's kind, hostility, end
    // reason and the combat turns fought.
    void openDraw(int faction, int aiType, int hostility, int endReason, int turns) {
        openResult(kDrawState, 0, faction, aiType, [&](int enemyShip) {
            // Runs after openResult has written its own resAltTypeId of 1 and before the router is
            // pushed, so these values are the ones the screen opens on. The row is found by its
            // enemy ship because the pending id has not been returned yet.
            changeSave(
                rowFormat("UPDATE GameCombatPending SET hostilityIndex = %d, resAltTypeId = %d, "
                          "combatTurn = %d WHERE combatShipId = %d;",
                          hostility, endReason, turns, enemyShip));
        });
    }
};

struct DrawCase {
    const char* name;
    int faction;
    int aiType;
    int hostility;
    int endReason;
    int turns;
    std::function<void(ShipDrawTest&, int repBefore, int drawsBefore)> check;
};

}  // namespace

TEST(DrawOutcomeRules, HostilityAndCaptainKindChooseTheOutcome) {
    // Neighbouring rows pin the borders: at hostility -3 kind 5 is Hostile but kind 4 Wary, and
    // hostility 5 with kind 6 is Friendly where 6 gives None. For kind 4 at hostility 1, the
    // own-faction flag alone turns Neutral into Friendly; kind 5 stays Neutral even with it.
    const OutcomeCase cases[] = {
        {-5, 3, false, KVDrawKind::Hostile}, {-3, 5, false, KVDrawKind::Hostile}, {-3, 4, false, KVDrawKind::Wary},
        {-2, 2, false, KVDrawKind::Wary},    {-1, 7, false, KVDrawKind::Wary},    {-1, 6, false, KVDrawKind::Neutral},
        {0, 4, false, KVDrawKind::Wary},     {0, 5, false, KVDrawKind::Neutral},  {1, 4, true, KVDrawKind::Friendly},
        {1, 4, false, KVDrawKind::Neutral},  {1, 5, true, KVDrawKind::Neutral},   {3, 2, false, KVDrawKind::Neutral},
        {5, 6, false, KVDrawKind::Friendly}, {6, 6, false, KVDrawKind::None},
    };
    for (const OutcomeCase& c : cases) {
        EXPECT_EQ(KVDrawOutcome::outcomeFor(c.hostility, c.aiType, c.ownFactionShip), c.outcome)
            << "hostility " << c.hostility << ", captain kind " << c.aiType;
    }
}

TEST_F(ShipDrawTest, EachPartingLeavesItsRows) {
    // The cases share one game and its save, so reputation and scores carry over from one to the
    // next; most checks therefore compare with values read just before the parting.
    const std::vector<DrawCase> cases = {
        {"a hostile pirate costs nothing", kEnemyFaction, 3, -5, 9, 2,
         [](ShipDrawTest& t, int repBefore, int drawsBefore) {
             EXPECT_EQ(t.rep(kEnemyFaction), repBefore);
             EXPECT_FALSE(t.reports("Reputation Lost"));
             EXPECT_FALSE(t.reports("Crew Experience"));
             EXPECT_EQ(t.score(16), drawsBefore + 1);
             EXPECT_EQ(t.draw()->partingSentence(),
                       "Both our ship and the Rezaz Syndicate Pirate gave orders to depart.");
         }},
        {"a hostile officer costs reputation", kEnemyFaction, 4, -4, 8, 10,
         [](ShipDrawTest& t, int repBefore, int) {
             EXPECT_LT(t.rep(kEnemyFaction), repBefore);
             EXPECT_TRUE(t.reports("Reputation Lost"));
             EXPECT_TRUE(t.reports("Crew Experience"));
         }},
        {"a friendly acknowledgment earns reputation", kEnemyFaction, 4, 3, 12, 0,
         [](ShipDrawTest& t, int repBefore, int) {
             EXPECT_GT(t.rep(kEnemyFaction), repBefore);
             EXPECT_TRUE(t.reports("Reputation Gained"));
         }},
        {"a xeno draw counts twice and teaches the crew", 50, 50, -5, 8, 4,
         [](ShipDrawTest& t, int, int drawsBefore) {
             EXPECT_EQ(t.score(16), drawsBefore + 1);
             // An absolute count, unlike the line above: it holds only while no earlier case in
             // the table raises score 41.
             EXPECT_EQ(t.score(41), 1);
             EXPECT_TRUE(t.reports("Crew Experience"));
         }},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before openDraw, because the checks expect the outcome in the save as soon as the
        // screen shows, before Continue is chosen.
        const int repBefore = rep(kEnemyFaction);
        const int drawsBefore = score(16);
        openDraw(c.faction, c.aiType, c.hostility, c.endReason, c.turns);
        ASSERT_NE(draw(), nullptr);
        c.check(*this, repBefore, drawsBefore);
        ASSERT_TRUE(choose(draw(), "Continue"));
        settle("the draw to be left");
        // Zero means both the pending row and the enemy ship are gone, since leftOfCombat adds the
        // two counts.
        EXPECT_EQ(leftOfCombat(), 0);
        backToMap();
    }
}

// The draw's reputation and its rumor step are stored with the row's mark:
// a game left on the draw screen and continued does not run them again.
TEST_F(ShipDrawTest, AQuitAndContinuedDrawDoesNotRepeatItsOutcome) {
    const int rumorsBefore = map->rumorLifecycles;
    openDraw(kEnemyFaction, 4, -4, 9, 3);
    ASSERT_NE(draw(), nullptr);
    EXPECT_EQ(map->rumorLifecycles - rumorsBefore, 1) << "the rumors move on once as the parting shows";
    // Taken after the first showing, so these already include the draw's effects and any second
    // run would show as a difference.
    const int repAfter = rep(kEnemyFaction);
    const int drawsAfter = score(16);
    const std::string first = screenRowTexts(draw());
    // Continue was not chosen, so the fight is still pending and the router pushed afresh serves
    // it again.
    reopenRouter();
    ASSERT_NE(draw(), nullptr);
    EXPECT_EQ(rep(kEnemyFaction), repAfter);
    EXPECT_EQ(score(16), drawsAfter);
    EXPECT_EQ(map->rumorLifecycles - rumorsBefore, 1) << "and not again when it is shown again";
    EXPECT_EQ(screenRowTexts(draw()), first) << "the continued screen tells the same";
}

// A draw block held at opening that may no longer play when its moment
// comes leaves no screen without orders: the panes and tabs come back.
TEST_F(ShipDrawTest, ABlockThatCannotPlayLeavesTheOrdersShown) {
    map->blocksMayPlay = true;
    // Built by hand instead of through openResult, because the block has to change between the
    // screen's creation and its appearance.
    enemyShipId = addEnemyShip(kEnemyFaction, true);
    const int pendingId = addPending(1, kDrawState, enemyShipId, 4, 0);
    changeSave(rowFormat("UPDATE GameCombatPending SET resAltTypeId = 9, drawBlockId = 3 WHERE _id = %d;", pendingId));
    KVCombatResolutionDraw* screen = KVCombatResolutionDraw::create(pendingId, map.get(), 0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isPreBlockReady());
    // The orders start hidden while a block is held ready, which gives the visibility checks at
    // the end something to prove.
    ASSERT_FALSE(screen->getOrdersPane()->isVisible());
    // The block is gone by the time it would play.
    screen->getPending()->setDrawBlockId(999999);
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(screen);
    engine::CCDirector::sharedDirector()->pushScene(scene);
    settle("the screen to appear");
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(screen->getOrdersPane()->isVisible());
    EXPECT_TRUE(screen->getTabMenu()->isVisible());
}
