// The crew result screens on a launched captain's game, opened by the
// combat router: each defeat and victory against a table of rows after
// (scores, sabotage, dread, the hold, experience and morale, the orders on
// offer), what Depart leaves (nothing of the fight, no raider of a ground
// fight), every crew card with its own fighter's experience, and the
// talent orders that act on the enemy crew and ship.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewOutcomeStage.h"
#include "CrewTalentOffers.h"
#include "SeededCrewAftermath.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "db/KWGDataDb.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"

namespace {

// The strings of the labels under node that begin with prefix, in tree order.
void collectTexts(engine::CCNode* node, const std::string& prefix, std::vector<std::string>& out) {
    // A null node adds nothing, so a caller can pass on a screen's content without testing it
    // first.
    if (node == nullptr) return;
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        const std::string text = label->getString();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix: "Gained +31 XP" is taken for "Gained +", a label with those words further
        // in is not.
        if (text.rfind(prefix, 0) == 0) out.push_back(text);
    }
    // A node without children may have no array at all, hence the null test in the loop's
    // condition. A node's own text goes in before its children's, which gives the cards in the
    // order they were added.
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectTexts(static_cast<engine::CCNode*>(children->objectAtIndex(i)), prefix, out);
    }
}

class CrewOutcomeTest : public CrewOutcomeStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewOutcomeGame(1742, 980, nullptr)); }

    int score(int type) {
        // MAX over no rows is null and COALESCE makes it 0, so a counter not yet written can be
        // compared before and after like one that exists.
        return committed(rowFormat("SELECT COALESCE(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = %d;", type));
    }
    int experienceOf(int characterId) {
        // This is the character's running total. What a fight paid is the difference between a
        // reading before the router is pushed and one after.
        return committed(rowFormat("SELECT experience FROM Character WHERE _id = %d;", characterId));
    }
    std::vector<int> ourFighters(int pendingId) {
        std::vector<int> ids;
        // The slots are asked one at a time so that the ids come back in slot order, which the
        // crew cards are later compared in. The condition on characterPlayerId leaves the raiders
        // out.
        for (int slot = 0; slot < 4; ++slot) {
            const int id =
                committed(rowFormat("SELECT gameCharacterId FROM GameCombatCharacter WHERE "
                                    "gameCombatPendingId = %d AND characterPlayerId = -1 AND slot = %d;",
                                    pendingId, slot));
            // committed answers -99 when the query finds no row, so an empty slot is skipped and
            // two fighters give two ids.
            if (id != -99) ids.push_back(id);
        }
        return ids;
    }
};

// One way of losing a crew fight, with what the save must hold once the defeat screen has opened
// and before Depart is given.
struct CrewDefeatCase {
    const char* name;
    CrewOutcomeStage::Where where;
    int stolen;          // resAltTypeId
    const char* ending;  // of the summary
    int dread;           // effect 55 rows on our ship afterwards
    bool sabotaged;      // the fought-over compartment damaged
    bool holdEmptied;
};

TEST_F(CrewOutcomeTest, EachDefeatLeavesItsRows) {
    const CrewDefeatCase cases[] = {
        {"ground", Ground, 0, "in battle.", 0, false, false},
        {"boarding the enemy", BoardedEnemy, 0, "while boarding an enemy ship.", 0, false, false},
        {"boarded", BoardedOurs, 0, "in defense of our ship against a hostile boarding party.", 1, true, false},
        {"boarded and robbed", BoardedOurs, 1001, "in defense of our ship against a hostile boarding party.", 1, true,
         true},
    };
    for (const CrewDefeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dread and damage are compared as plain figures and not as differences, so what the case
        // before left on the ship has to go first.
        changeSave("DELETE FROM GameShipEffect; UPDATE ShipDeckCompartment SET componentDamage = 0;");
        // The hold must have something in it in each case: a hold bare from the start would pass
        // for a robbed one.
        changeSave(
            rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                      "VALUES (%d, 51, 0, 5, 10);",
                      ourShipId()));
        const int room =
            committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", ourShipId()));
        // The losses of earlier cases stay counted, so this one is measured as a rise of one.
        const int lossesBefore = score(21);
        const int id = addCrewResult(1, c.where, 3, 2, 2, 2);
        setPendingColumn(id, "resAltTypeId", c.stolen);
        // The compartment is named even in the cases that expect no damage, so a defeat on the
        // ground or aboard the enemy that struck it all the same would be noticed.
        setPendingColumn(id, "compartmentId", room);
        pushRouter();
        auto* screen = shown<KVCombatResolutionDefeatCrew>();
        ASSERT_NE(screen, nullptr);
        const std::string summary = screen->summaryText();
        // Only the tail of the summary is compared, cut to the ending's length: for "in battle."
        // that is the last 10 characters. What stands before it is left open.
        EXPECT_EQ(summary.substr(summary.size() - std::string(c.ending).size()), c.ending);
        EXPECT_EQ(score(21), lossesBefore + 1);
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d AND effectType = 55;",
                                      ourShipId())),
                  c.dread);
        const int damage =
            committed(rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", room));
        if (c.sabotaged) {
            // The damage is rolled, so a range is checked. The component started at 0, which makes
            // the whole figure this defeat's own.
            EXPECT_GE(damage, 31);
            EXPECT_LE(damage, 80);
        } else {
            EXPECT_EQ(damage, 0);
        }
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM ShipCargo WHERE gameShipId = %d;", ourShipId())) == 0,
                  c.holdEmptied);
        screen->depart();
        settle("the departure");
        // The answer -99 means that no row is left: Depart has removed the pending fight, and the
        // next check finds its fighters gone too.
        EXPECT_EQ(pendingColumn(id, "_id"), -99);
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d;", id)),
                  0);
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
    }
}

// A game left on the defeat screen after boarders robbed us and continued
// shows what they did as first shown; Depart keeps nothing of it.
TEST_F(CrewOutcomeTest, AContinuedDefeatShowsTheRowsItFirstShowed) {
    // Without cargo there would be nothing to steal, and the screen would have no theft to tell
    // again.
    changeSave(
        rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                  "VALUES (%d, 51, 0, 5, 10);",
                  ourShipId()));
    const int id = addCrewResult(1, BoardedOurs, 3, 2, 2, 2);
    setPendingColumn(id, "resAltTypeId", 1001);
    setPendingColumn(
        id, "compartmentId",
        committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", ourShipId())));
    pushRouter();
    ASSERT_NE(shown<KVCombatResolutionDefeatCrew>(), nullptr);
    const std::string first = rowTexts(shown<KVCombatResolutionDefeatCrew>());
    // More than one line end means at least two rows, so the comparison further down cannot pass
    // on two nearly empty screens.
    ASSERT_GT(std::count(first.begin(), first.end(), '\n'), 1) << first;
    // The screen is left without Depart, so the pending row stays in the save and the second push
    // of the router serves the same fight.
    engine::CCDirector::sharedDirector()->popToRootScene();
    settle("the game to be left");
    pushRouter();
    auto* screen = shown<KVCombatResolutionDefeatCrew>();
    ASSERT_NE(screen, nullptr);
    // The whole text is compared, which also catches a second sabotage told or a row lost on the
    // way.
    EXPECT_EQ(rowTexts(screen), first);
    screen->depart();
    settle("the departure");
    EXPECT_EQ(committed("SELECT COUNT(*) FROM CrewLog;"), 0);
}

TEST_F(CrewOutcomeTest, AGroundFightLeavesNoRaiderBehind) {
    // State 1 opens the defeat and state 2 the victory; both must clear the raiders away.
    for (int state : {1, 2}) {
        const int id = addCrewResult(state, Ground, 2, 2, 2, 2);
        // The raiders are counted over the whole save. Finding exactly two here shows that they
        // were written and that the round before left none, so the 0 after Depart is this
        // departure's doing.
        ASSERT_EQ(raidersLeft(), 2);
        pushRouter();
        // The cast is to the base both result screens share, so one loop can depart from either.
        auto* screen = dynamic_cast<KVCombatResoBase*>(topScreen());
        ASSERT_NE(screen, nullptr) << "state " << state;
        screen->depart();
        settle("the departure");
        EXPECT_EQ(pendingColumn(id, "_id"), -99);
        EXPECT_EQ(raidersLeft(), 0) << "state " << state;
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
    }
}

TEST_F(CrewOutcomeTest, AVictoryPaysEachFighterForTheFightsLength) {
    struct CrewPayCase {
        int turns;
        int xp;
    };
    // The pay falls as the fight drags on, from 35 for one turn to 31 for three and 9 for nine. No
    // turns and ten turns both pay 5, which tests either end of the scale.
    const CrewPayCase cases[] = {{3, 31}, {1, 35}, {9, 9}, {0, 5}, {10, 5}};
    for (const CrewPayCase& c : cases) {
        const int id = addCrewResult(2, Ground, c.turns, 2, 2, 0);
        const std::vector<int> fighters = ourFighters(id);
        ASSERT_EQ(fighters.size(), 2u);
        std::vector<int> before;
        // Experience is paid while the victory screen opens, so the totals have to be read before
        // the router is pushed.
        for (int fighter : fighters) before.push_back(experienceOf(fighter));
        const int wins = score(20);
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        for (size_t i = 0; i < fighters.size(); ++i) {
            EXPECT_EQ(experienceOf(fighters[i]) - before[i], c.xp) << c.turns << " turns";
        }
        EXPECT_EQ(screen->getSurvivorCount(), 2);
        // The screen's total covers both fighters: a fight of three turns pays 31 each and shows
        // 62.
        EXPECT_EQ(screen->getTotalXp(), 2 * c.xp);
        // The win is counted once for the fight, however many fighters were paid.
        EXPECT_EQ(score(20), wins + 1);
        screen->depart();
        settle("the departure");
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
    }
}

TEST_F(CrewOutcomeTest, EveryCrewCardShowsItsOwnFightersExperience) {
    // Against the xeno each fighter's amount is rolled apart; find a seed
    // where the two differ, so a card showing another's amount is caught.
    for (int seed = 1; seed < 40; ++seed) {
        // Seeded before the router is pushed, because the amounts are rolled while the screen
        // opens. Each seed gets a fight of its own.
        setRandomSeed(seed);
        const int id = addCrewResult(2, Ground, 3, 50, 2, 0);
        const std::vector<int> fighters = ourFighters(id);
        ASSERT_EQ(fighters.size(), 2u);
        std::vector<int> before;
        for (int fighter : fighters) before.push_back(experienceOf(fighter));
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        std::vector<int> gained;
        // The amounts are worked out from the save in slot order, so the cards are checked against
        // what was really paid and not against the screen's own figures.
        for (size_t i = 0; i < fighters.size(); ++i) gained.push_back(experienceOf(fighters[i]) - before[i]);
        const bool differ = gained[0] != gained[1];
        if (differ) {
            // The crew report's cards, in the fighters' order.
            screen->onTabTapped(screen->getTabMenu()->getChildByTag(2));
            // Inside this block the name hides the stage's shown<>(), which is why the screen is
            // fetched before it.
            std::vector<std::string> shown;
            collectTexts(screen->getInfoContent(), "Gained +", shown);
            std::vector<std::string> expected;
            for (int xp : gained) expected.push_back(rowFormat("Gained +%d XP", xp));
            EXPECT_EQ(shown, expected);
        }
        // Departing comes before the test for the end of the search, so a seed with two equal
        // amounts leaves no fight behind for the router to serve to the next one.
        screen->depart();
        settle("the departure");
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
        if (differ) return;
    }
    FAIL() << "no seed rolled two different amounts";
}

// A game left on the victory screen and continued shows each card's amount
// again: what was gained is kept with the fight's rows.
TEST_F(CrewOutcomeTest, AContinuedVictoryShowsWhatEachFighterGained) {
    setRandomSeed(3);
    const int id = addCrewResult(2, Ground, 3, 50, 2, 0);
    const std::vector<int> fighters = ourFighters(id);
    ASSERT_EQ(fighters.size(), 2u);
    std::vector<int> before;
    for (int fighter : fighters) before.push_back(experienceOf(fighter));
    pushRouter();
    ASSERT_NE(shown<KVCombatResolutionVictoryCrew>(), nullptr);
    const std::string firstRows = rowTexts(shown<KVCombatResolutionVictoryCrew>());
    // A check on the first opening: without an experience row, two screens that both left it out
    // would compare as equal.
    ASSERT_NE(firstRows.find("Crew Experience: "), std::string::npos) << firstRows;
    std::vector<std::string> expected;
    for (size_t i = 0; i < fighters.size(); ++i) {
        // The expected texts are fixed after the first opening and before the second, so a
        // continued screen that rolled again would show cards that differ from them.
        expected.push_back(rowFormat("Gained +%d XP", experienceOf(fighters[i]) - before[i]));
    }
    engine::CCDirector::sharedDirector()->popToRootScene();
    settle("the game to be left");
    pushRouter();
    auto* screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(rowTexts(screen), firstRows) << "the continued screen tells the same";
    screen->onTabTapped(screen->getTabMenu()->getChildByTag(2));
    std::vector<std::string> cards;
    collectTexts(screen->getInfoContent(), "Gained +", cards);
    EXPECT_EQ(cards, expected);
    for (size_t i = 0; i < fighters.size(); ++i) {
        // "Gained +" is 8 characters long, so substr(8) of "Gained +31 XP" is "31 XP", and stoi
        // stops at the space and gives 31. Had the second opening paid again, the total would have
        // risen past that amount.
        EXPECT_EQ(experienceOf(fighters[i]) - before[i], std::stoi(expected[i].substr(8))) << "paid once";
    }
}

// The boarding's aftermath told before the game was left (the sabotage, the
// dread) is told again by the continued screen.
TEST_F(CrewOutcomeTest, AContinuedBoardingVictoryTellsItsAftermath) {
    const int crewFight = addCrewResult(2, BoardedEnemy, 3, 2, 2, 0);
    // The compartment of the pending row is the one the sabotage strikes, so it has to be one of
    // the enemy ship's and be set before the screen opens.
    setPendingColumn(
        crewFight, "compartmentId",
        committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", enemyShipId)));
    pushRouter();
    auto* screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    screen->sabotageEnemyShip();
    screen->panicEnemyCrew();
    const std::string told = rowTexts(screen);
    const size_t sabotage = told.find("Ship Sabotaged!: ");
    // The position is used to cut the text below, and substr would throw if the row had not been
    // found.
    ASSERT_NE(sabotage, std::string::npos) << told;
    engine::CCDirector::sharedDirector()->popToRootScene();
    settle("the game to be left");
    pushRouter();
    screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    const std::string continued = rowTexts(screen);
    // Everything from the sabotage row to the end must come back word for word and in one piece,
    // the dread included; the rows before it are not compared.
    EXPECT_NE(continued.find(told.substr(sabotage)), std::string::npos) << "first:\n"
                                                                        << told << "\nnow:\n"
                                                                        << continued;
}

struct CrewContinueCase {
    const char* name;
    bool savedAtExit;  // the program's end saved the game; otherwise it was killed
};

// An aftermath order given before the game was left is not offered again by
// the continued screen, and the orders it counts are the same: the other
// order is offered as before, and once given it is the last.
TEST_F(CrewOutcomeTest, AContinuedBoardingVictoryOffersNoOrderTwice) {
    // Both ways of leaving must end alike. After an exit the whole game was saved; after a kill
    // there is only what the order itself had committed.
    const CrewContinueCase cases[] = {{"saved at exit", true}, {"killed after the order", false}};
    for (const CrewContinueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int crewFight = addCrewResult(2, BoardedEnemy, 3, 2, 2, 0);
        const int struck =
            committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", enemyShipId));
        setPendingColumn(crewFight, "compartmentId", struck);
        const std::string damageSql =
            rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", struck);
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        screen->sabotageEnemyShip();
        // Read from the save right after the order and before the game is left, so the case of the
        // killed game has a figure to find again.
        const int damage = saved(damageSql);
        EXPECT_GE(damage, 31) << "the order's effect is saved with it";
        // The controller is closed and another opened, so the old screen pointer is dead and is
        // fetched anew below. The macro is needed because a fatal failure inside a helper ends
        // only the helper.
        ASSERT_NO_FATAL_FAILURE(quitAndContinue(c.savedAtExit));
        pushRouter();
        screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(offeredOrders(screen), (std::vector<std::string>{"Depart", "Panic Enemy Crew"}));
        // One order given before the break still counts, which leaves one of the two.
        EXPECT_EQ(screen->getOrdersUsed(), 1);
        EXPECT_TRUE(screen->isSabotaged());
        EXPECT_FALSE(screen->isCrewPanicked());
        // The same damage as before the break shows that opening the screen again did not strike
        // the component a second time.
        EXPECT_EQ(saved(damageSql), damage);
        screen->panicEnemyCrew();
        // The second order reaches the limit of two, and only Depart stays on offer.
        EXPECT_EQ(offeredOrders(screen), std::vector<std::string>{"Depart"});
        EXPECT_EQ(screen->getOrdersUsed(), 2);
        screen->depart();
        settle("the departure");
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
    }
}

// A won fight and the plain orders given on its screen, with the titles that must still be enabled
// after them, in the order of the rows.
struct CrewOrdersCase {
    const char* name;
    CrewOutcomeStage::Where where;
    std::vector<int> given;            // plain orders chosen in turn (2 sabotage, 3 panic)
    std::vector<std::string> offered;  // titles of the enabled orders afterwards
};

TEST_F(CrewOutcomeTest, BoardingOrdersAreOfferedWhileFewerThanTwoWereGiven) {
    const CrewOrdersCase cases[] = {
        {"defence", BoardedOurs, {}, {"Depart"}},
        {"ground", Ground, {}, {"Depart"}},
        {"boarding", BoardedEnemy, {}, {"Depart", "Sabotage Enemy Ship", "Panic Enemy Crew"}},
        {"after sabotage", BoardedEnemy, {2}, {"Depart", "Panic Enemy Crew"}},
        {"after both", BoardedEnemy, {2, 3}, {"Depart"}},
    };
    for (const CrewOrdersCase& c : cases) {
        SCOPED_TRACE(c.name);
        addCrewResult(2, c.where, 3, 2, 2, 0);
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        // Given one after the other on the same screen, since the count of two runs over the whole
        // fight. Any number but 2 and 3 would give no order.
        for (int order : c.given) {
            if (order == 2) screen->sabotageEnemyShip();
            if (order == 3) screen->panicEnemyCrew();
        }
        EXPECT_EQ(screen->getOrdersUsed(), static_cast<int>(c.given.size()));
        EXPECT_EQ(offeredOrders(screen), c.offered);
        if (!c.given.empty()) {
            // The figure is taken from how many orders were given, which fits this table: the
            // single order is the sabotage and leaves no dread, the pair includes the panic and
            // leaves one row. A case with the panic alone would need another rule.
            EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d AND effectType = "
                                          "55;",
                                          enemyShipId)),
                      c.given.size() > 1 ? 1 : 0);
        }
        screen->depart();
        settle("the departure");
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
    }
}

// The row a finger goes to, and which of the three effects must follow; the other two must stay
// away.
struct CrewTapCase {
    const char* row;  // the title of the row tapped
    bool sabotaged;   // what the tap leaves
    bool panicked;
    bool talentUsed;  // Hull Breach's holder used it this turn
};

// A finger on an order's row, as the command table hands it to the screen:
// Sabotage and Panic give their own orders, and a boarding talent's row its
// talent and neither order.
TEST_F(CrewOutcomeTest, ATappedOrderRowGivesItsOwnOrder) {
    const CrewTapCase cases[] = {
        {"Sabotage Enemy Ship", true, false, false},
        {"Panic Enemy Crew", false, true, false},
        {"Hull Breach", false, false, true},
    };
    addOfferedTalentData();
    const SaveQuery query = [this](const std::string& sql) { return committed(sql); };
    for (const CrewTapCase& c : cases) {
        SCOPED_TRACE(c.row);
        // The talents are handed out before the fight is written and the router pushed, so that
        // the screen finds them when it builds its rows.
        changeSave(offeredTalentsSql(shipCrewIds(query, ourShipId())));
        const int crewFight = addCrewResult(2, BoardedEnemy, 3, 2, 2, 0);
        setPendingColumn(crewFight, "combatRange", 1);
        const int struck =
            committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", enemyShipId));
        setPendingColumn(crewFight, "compartmentId", struck);
        const std::string damageSql =
            rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", struck);
        // Taken before the tap because the component is not repaired between cases: a rise tells
        // of a strike, the figure alone does not.
        const int damageBefore = committed(damageSql);
        pushRouter();
        auto* screen = shown<KVCombatResolutionVictoryCrew>();
        ASSERT_NE(screen, nullptr);
        // The row is found by its title and touched through the table's delegate, so this tests
        // the way from row to order, which the calls made directly on the screen pass by.
        ASSERT_NO_FATAL_FAILURE(tapRow(screen, c.row));
        EXPECT_EQ(screen->getOrdersUsed(), 1);
        EXPECT_EQ(screen->isSabotaged(), c.sabotaged);
        // Checked both ways: the damage must rise for the sabotage row and must not for the other
        // two.
        EXPECT_EQ(committed(damageSql) > damageBefore, c.sabotaged);
        EXPECT_EQ(screen->isCrewPanicked(), c.panicked);
        // The latest use among all holders is compared with the current turn, so it does not
        // matter which of them the screen picked.
        EXPECT_EQ(committed("SELECT MAX(talentUsedTurn) FROM GameTalent WHERE talentType = 99003;") ==
                      committed("SELECT turn FROM GameData;"),
                  c.talentUsed);
        // Depart goes through its row as well, so that row's own way to the screen is tested in
        // each case.
        ASSERT_NO_FATAL_FAILURE(tapRow(screen, "Depart"));
        settle("the departure");
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
        changeSave(kAftermathCleanup);
    }
}

// A won boarding's aftermath lands on the ship fight the boarding broke
// into: the struck component is damaged there, the dread weighs on the
// enemy ship, and Depart brings that fight back with both in force.
TEST_F(CrewOutcomeTest, TheBoardingAftermathActsOnTheShipFightBeneath) {
    const int shipFight = addPending(1, 0, 0, 1, -3);
    const int crewFight = addCrewResult(2, BoardedEnemy, 3, 2, 2, 0);
    // The stage's enemyShipId starts at -1 and is filled in while the crew fight is written, so
    // the ship fight can be given its ship only after that call.
    setPendingColumn(shipFight, "combatShipId", enemyShipId);
    setPendingColumn(shipFight, "combatTurn", 2);  // a boarding counts its turn
    const int struck =
        committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", enemyShipId));
    // With no compartment on the enemy ship the id would not be above 0, and the search at the end
    // would have nothing to find.
    ASSERT_GT(struck, 0);
    setPendingColumn(crewFight, "compartmentId", struck);
    pushRouter();
    auto* screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    screen->sabotageEnemyShip();
    screen->panicEnemyCrew();
    const std::string texts = rowTexts(screen);
    EXPECT_NE(texts.find("Ship Sabotaged!: The boarding team strikes!"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Crippling Dread!: Enemy ship and crew are now suffering from "), std::string::npos) << texts;
    // Kept from before the departure, to be held against what the ship fight reads for the same
    // component.
    const int damage = committed(rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", struck));
    EXPECT_GE(damage, 31);
    screen->depart();
    // The way back to the ship fight takes some time, so the game is advanced until that screen is
    // on top, and the test ends here if it does not come within 10 seconds.
    ASSERT_TRUE(test_support::advanceUntil(
        *this, [this] { return shown<KVCombatShip>() != nullptr; }, 10.0f, "the return to the ship fight"));
    auto* fight = shown<KVCombatShip>();
    EXPECT_EQ(pendingColumn(crewFight, "_id"), -99);
    // The effect's name is read from the game's data and not written out here, so a changed name
    // in the data does not break the test.
    const std::string dread = map->getDataDb()->readShipEffect(55)->getEffectName();
    bool dreaded = false;
    engine::CCArray* effects = fight->getEnemyShip()->getShipEffects();
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        dreaded |= static_cast<KVEShipEffectModel*>(effects->objectAtIndex(i))->getEffectName() == dread;
    }
    EXPECT_TRUE(dreaded);
    bool seen = false;
    engine::CCArray* rooms = fight->getEnemyShip()->getCompartments();
    for (unsigned int i = 0; rooms != nullptr && i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // Id and damage must match on the same compartment: the right room with its old damage, or
        // another room with equal damage, does not count.
        seen |= room->getId() == struck && room->getComponentDamage() == damage;
    }
    EXPECT_TRUE(seen) << "the fight reads the sabotaged component";
}

TEST_F(CrewOutcomeTest, AFallenEnemyIsCountedOnce) {
    // One raider aboard the beaten ship, at 1 health: four wounding picks
    // can kill him only once.
    const int id = addCrewResult(2, BoardedEnemy, 3, 2, 2, 1);
    // At 1 health the first wound is enough to kill, so a later pick of the same raider would meet
    // one already dead.
    changeSave(
        rowFormat("UPDATE Character SET health = 1 WHERE _id IN (SELECT gameCharacterId FROM GameCharacter "
                  "WHERE gameShipId = %d);",
                  enemyShipId));
    // This takes the raider out of the fight's own rows but leaves him in the crew of the ship,
    // where the talent is to find him.
    changeSave(
        rowFormat("DELETE FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND characterPlayerId = 1;", id));
    pushRouter();
    auto* screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    const int captain = map->getShipSprite()->getCaptain()->getGameCharacterId();
    screen->resolveTalentOrder(0, seededCrewTalent({19}, captain));
    const std::string texts = rowTexts(screen);
    // Counting each pick as a death would give a higher number here; the full stop after the 1
    // also keeps 10 or more from matching.
    EXPECT_NE(texts.find("and killing 1."), std::string::npos) << texts;
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", enemyShipId)), 0);
    EXPECT_EQ(screen->getOrdersUsed(), 1);
}

// A kind of talent result that finds nothing to act on, and the title it must refuse with.
struct CrewRefusalCase {
    int resultType;
    const char* title;  // of the refusal row
};

TEST_F(CrewOutcomeTest, ATalentWithNothingToActOnGivesItsOrderBack) {
    const CrewRefusalCase cases[] = {
        {21, "No Weapons to Target"},
        {25, "No Targets in Sight"},
        {31, "No Craft to Target"},
        {27, "No 40% Damaged Components"},
    };
    addCrewResult(2, BoardedEnemy, 3, 2, 2, 0);
    // With no raider aboard and each component at 100 damage, none of the four talents in the
    // table finds a target.
    changeSave(rowFormat("UPDATE ShipDeckCompartment SET componentDamage = 100 WHERE gameShipId = %d;", enemyShipId));
    pushRouter();
    auto* screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    const int captain = map->getShipSprite()->getCaptain()->getGameCharacterId();
    for (const CrewRefusalCase& c : cases) {
        // All four are tried on one screen. A refusal costs no order, so the count is 0 again for
        // the next, and a wrongly kept order would show up at once.
        screen->resolveTalentOrder(0, seededCrewTalent({c.resultType}, captain));
        EXPECT_EQ(screen->getOrdersUsed(), 0) << c.resultType;
        // The colon ends the title in the row's text, so a longer title that begins the same way
        // does not match.
        EXPECT_NE(rowTexts(screen).find(std::string(c.title) + ":"), std::string::npos) << c.resultType;
    }
    // The extra order works once: the second is refused and changes nothing.
    screen->resolveTalentOrder(0, seededCrewTalent({7}, captain));
    // The extra order is granted by taking one off the count of orders used. Orders are offered
    // while fewer than two were given, so starting from -1 there is room for three.
    EXPECT_EQ(screen->getOrdersUsed(), -1);
    EXPECT_TRUE(screen->isSaboteurUsed());
    screen->resolveTalentOrder(0, seededCrewTalent({7}, captain));
    // A second grant would have brought the count down to -2.
    EXPECT_EQ(screen->getOrdersUsed(), -1);
}

}  // namespace

// The extra order a talent granted is still granted after a continue, and
// the talent grants it no second time.
TEST_F(CrewOutcomeTest, AContinuedBoardingVictoryKeepsTheExtraOrderGranted) {
    addCrewResult(2, BoardedEnemy, 3, 2, 2, 0);
    pushRouter();
    auto* screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    // The id is a plain number and not a pointer into the game, so it can still be used for the
    // second try after the controller has been replaced.
    const int captain = map->getShipSprite()->getCaptain()->getGameCharacterId();
    screen->resolveTalentOrder(0, seededCrewTalent({7}, captain));
    ASSERT_EQ(screen->getOrdersUsed(), -1);
    ASSERT_NO_FATAL_FAILURE(quitAndContinue(true));
    pushRouter();
    screen = shown<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getOrdersUsed(), -1);
    // The count alone would not do: unless the screen also remembers that the talent was used, it
    // could grant the order again after each continue.
    EXPECT_TRUE(screen->isSaboteurUsed());
    screen->resolveTalentOrder(0, seededCrewTalent({7}, captain));
    EXPECT_EQ(screen->getOrdersUsed(), -1) << "granted once";
}

// A result screen serves the row of the id it is opened with, read from the
// save, whichever row is newer; an id the save does not hold makes none.
TEST_F(CrewOutcomeTest, AResultScreenTakesTheRowOfItsId) {
    const int won = addCrewResult(2, Ground, 3, 2, 2, 0);
    // The lost fight is written second and lasts 5 turns against the first one's 3, so a screen
    // that took the newest row would show the wrong id and the wrong turns.
    const int lost = addCrewResult(1, Ground, 5, 2, 2, 0);
    // Both screens are made directly and without the router, so the id passed in is all that can
    // choose the row.
    KVCombatResolutionVictoryCrew* victory = KVCombatResolutionVictoryCrew::create(won, map.get());
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->getCombatId(), won);
    EXPECT_EQ(victory->getPending()->getId(), won);
    EXPECT_EQ(victory->getPending()->getCombatTurn(), 3);
    KVCombatResolutionDefeatCrew* defeat = KVCombatResolutionDefeatCrew::create(lost, map.get());
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->getPending()->getId(), lost);
    EXPECT_EQ(defeat->getPending()->getCombatTurn(), 5);
    // Only two fights were written, so an id 100 past the second is not in the save. The answer
    // must be null and not a screen without a fight.
    EXPECT_EQ(KVCombatResolutionVictoryCrew::create(lost + 100, map.get()), nullptr);
    EXPECT_EQ(KVCombatResolutionDefeatCrew::create(-1, map.get()), nullptr);
}

// The talents the victory offers by where the fight was fought, one row for
// each type with how many hold it (CrewTalentOffers.h).
TEST_F(CrewOutcomeTest, TheVictoryOffersItsTalentsByWhereTheFightWasFought) {
    addOfferedTalentData();
    const SaveQuery query = [this](const std::string& sql) { return committed(sql); };
    // Handed out once for all the cases: where the fight was fought and its range change from case
    // to case, the holders do not.
    changeSave(offeredTalentsSql(shipCrewIds(query, ourShipId())));
    for (const CrewTalentOffer& c : crewTalentOffers()) {
        SCOPED_TRACE(c.name);
        const int id = addCrewResult(2, c.where, 3, 2, 2, 2);
        // The range helps decide which talents are offered, so it must be in the row before the
        // screen is opened.
        setPendingColumn(id, "combatRange", c.range);
        pushRouter();
        auto* screen = dynamic_cast<KVCombatResolutionVictoryCrew*>(topScreen());
        ASSERT_NE(screen, nullptr);
        // A talent's row points at its talent.
        std::string offers;
        engine::CCArray* rows = screen->getCommands();
        engine::CCArray* talents = screen->getTalents();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            // As an unsigned number a negative reference becomes a very large one, for instance -1
            // becomes 4294967295 in 32 bits, so the one test against the count turns it away too.
            const auto talent = static_cast<unsigned int>(row->getRefId());
            // The index is tested before it is used to fetch the talent. A row whose title is not
            // its talent's name is left out, so a wrong reference shows as a missing line in the
            // comparison.
            if (row->getItemId() == kCrewVictoryTalentRow && talent < talents->count() &&
                static_cast<KVETalentModel*>(talents->objectAtIndex(talent))->getTalentName() == row->getTitle()) {
                // One line for each row, so a talent type held by two members must give a single
                // line ending in x2 and not two lines.
                offers += rowFormat("%s x%d\n", row->getTitle().c_str(), row->getCount());
            }
        }
        EXPECT_EQ(offers, c.offers);
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the pop to the map");
        // No Depart was given here, so the fight is still in the save and has to be cleared before
        // the next case.
        changeSave(kAftermathCleanup);
    }
}
