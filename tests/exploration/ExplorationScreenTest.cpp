// The exploration screen over a launched captain's save: the hand dealt and
// stored with the zone, the same hand after the game is quit and continued,
// a fresh one once it expired; Mission Success kept or replaced by the
// waiting step; a draw and what it writes; the slot a talent emptied;
// what proceeding opens; the stash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "tests/exploration/ExplorationStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/map/ShipCrewSize.h"

namespace {

// Matches the part anywhere inside a label below the node, so a test can name a telling phrase
// without repeating the whole message.
bool showsTextContaining(engine::CCNode* node, const std::string& part) {
    for (const std::string& text : labelTextsUnder(node)) {
        if (text.find(part) != std::string::npos) return true;
    }
    return false;
}

class ExplorationScreen : public ExplorationStage {
protected:
    // The enabled state is read from the item inside the menu, not from the menu itself. A missing
    // menu item counts as not enabled.
    static bool enabled(engine::CCMenu* button) {
        auto* item = findDescendant<engine::CCMenuItemSprite>(button);
        return item != nullptr && item->isEnabled();
    }
    // Shrinks the crew to this many members in the running ship.
    void keepCrew(unsigned int count) { keepShipCrew(map->getShipSprite(), count); }
};

// The two screens open with different seeds, 21 and 99, so equal hands point to the stored row and
// not to a repeated deal.
TEST_F(ExplorationScreen, TheDealtHandIsStoredAndShownAgainAfterQuittingUntilItExpires) {
    KVZoneExplore* first = openExploration(21);
    ASSERT_NE(first, nullptr);
    const std::vector<int> codes = handCodes(first);
    EXPECT_EQ(storedHands(), 1) << "the deal is stored and committed";
    EXPECT_EQ(storedCodes(), codes);
    // A label of three blanks counts as odds not yet written. The same check follows for the
    // restored hand, which takes another path than a new deal.
    EXPECT_NE(std::string(first->getRiskOddsLabel()->getString()), "   ") << "the deal writes the odds";
    const int turn = map->getGameData()->getTurn();
    const int expires = committed("SELECT turnExpires FROM GameExplorerPending WHERE pendingType = 1;");
    // A hand lasts from 400 to 699 turns after its deal. Dealt on turn 10, it expires somewhere
    // from turn 410 to 709.
    EXPECT_GE(expires, turn + 400);
    EXPECT_LT(expires, turn + 700);

    // Quit to the menu and continue: the save is opened afresh.
    director->popScene();
    advance(0.5f);
    // The commit comes before the controller is opened again, so that the reopened game finds the
    // hand in its save.
    map->commitGame();
    openController();
    // The hub still holds rows read through the former controller, so they are read again before a
    // new screen uses them.
    holdZone();
    KVZoneExplore* again = openExploration(99);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(handCodes(again), codes) << "the same five cards in the same slots";
    EXPECT_NE(std::string(again->getRewardOddsLabel()->getString()), "   ") << "a restored hand fills the odds too";
    EXPECT_EQ(storedHands(), 1);
}

// Checks both sides of the limit. On turn 50 a hand expiring on 50 is still restored, while one
// expiring on 49 is replaced.
TEST_F(ExplorationScreen, AHandIsRestoredOnItsLastTurnAndDealtAnewAfter) {
    const int turn = map->getGameData()->getTurn();
    const std::vector<int> codes = {1, 21, 8, 11, 14};
    storeHand(codes, turn);
    EXPECT_EQ(handCodes(openExploration(3)), codes) << "expiring this turn: still restored";
    storeHand(codes, turn - 1);
    openExploration(3);
    // The count of one shows that the new deal took the place of the expired row and was not
    // stored beside it. The later expiry below shows that the row is the new one.
    EXPECT_EQ(storedHands(), 1);
    EXPECT_GE(committed("SELECT turnExpires FROM GameExplorerPending WHERE pendingType = 1;"), turn + 400)
        << "an expired hand is replaced by a new deal";
}

// No mission step is stored here, so code 19 has nothing to complete. It sits in slots 2 and 4,
// which are indexes 1 and 3 of the zero-based vectors.
TEST_F(ExplorationScreen, MissionSuccessWithoutAWaitingStepIsReplacedInItsFirstSlotOnly) {
    storeHand({1, 19, 8, 19, 14});
    KVZoneExplore* screen = openExploration(5);
    const std::vector<int> shown = handCodes(screen);
    EXPECT_NE(shown[1], 19) << "slot 2 takes a reward card";
    EXPECT_EQ(shown[3], 19) << "slot 4 keeps its card";
    EXPECT_EQ(storedCodes(), (std::vector<int>{1, 19, 8, 19, 14})) << "the stored row keeps its codes";
}

// Code 14 writes no stash row, fight or record in the results table, so what remains to check is
// the cost that a draw has in itself: time, one expedition and the hand.
TEST_F(ExplorationScreen, ADrawSpendsTimeAndAnExpeditionDeletesTheHandAndLeadsOn) {
    storeHand({14, 14, 14, 14, 14});
    KVZoneExplore* screen = openExploration(9);
    const int turnBefore = map->getGameData()->getTurn();
    const int runsBefore = hub.getZoneState()->getExplorerRuns();
    setRandomSeed(40);
    screen->drawCard(nullptr);
    EXPECT_TRUE(screen->isCardDrawn());
    EXPECT_GE(screen->getDrawnSlot(), 1);
    EXPECT_EQ(storedHands(), 0) << "the drawn hand is deleted and committed";
    const int turn = map->getGameData()->getTurn();
    EXPECT_GE(turn, std::max(turnBefore + 3, 35));
    // With the line above this gives the whole range. From turn 50 the draw ends on 53 to 56; from
    // turn 10 both bounds are 35, so it must end exactly there.
    EXPECT_LE(turn, std::max(turnBefore + 6, 35));
    // Read from the save and not from the hub's model, so this also proves that the used
    // expedition was written and committed.
    EXPECT_EQ(committed("SELECT explorerRuns FROM GameZoneState WHERE mapZoneId = " + std::to_string(zoneId)),
              runsBefore - 1);
    ASSERT_FALSE(screen->getResultLines().empty());
    EXPECT_EQ(screen->getResultLines().back().text.rfind("Our exploration mission took ", 0), 0u);
    settle("the drawn card's reveal");
    EXPECT_TRUE(enabled(screen->getRepeatButton())) << "no fight, no step: Repeat leads on";
    EXPECT_FALSE(enabled(screen->getFightButton()));
}

// The HUD's date follows the turn the draw reached (the date moves every
// ten turns, so the draw starts two turns before a change).
TEST_F(ExplorationScreen, TheHudShowsTheDateTheDrawReached) {
    storeHand({14, 14, 14, 14, 14});
    // A draw takes 3 to 6 turns, so it ends on 1011 to 1014, past the change at 1010 whatever the
    // roll. The turn is set before the screen opens so that its HUD starts with the old date.
    map->getGameData()->setTurn(1008);
    KVZoneExplore* screen = openExploration(9);
    ASSERT_NE(screen, nullptr);
    const std::string before = rowFormat("Date: %s", formatGameDate(1008));
    EXPECT_TRUE(showsLabelText(screen->getHud(), before));
    setRandomSeed(40);
    screen->drawCard(nullptr);
    settle("the drawn card's reveal");
    const std::string after = rowFormat("Date: %s", formatGameDate(map->getGameData()->getTurn()));
    // If both texts were equal, the two checks below would contradict each other, so the case
    // stops here instead.
    ASSERT_NE(after, before);
    EXPECT_TRUE(showsLabelText(screen->getHud(), after)) << after;
    EXPECT_FALSE(showsLabelText(screen->getHud(), before));
}

// Code 0 marks an empty slot. With five of them the draw must leave everything as it was, and the
// drawn slot stays 0, which stands for no slot.
TEST_F(ExplorationScreen, AHandWithNoCardLeftDrawsNothingAndSaysSo) {
    storeHand({0, 0, 0, 0, 0});
    KVZoneExplore* screen = openExploration(9);
    screen->drawCard(nullptr);
    EXPECT_FALSE(screen->isCardDrawn());
    EXPECT_EQ(screen->getDrawnSlot(), 0);
    EXPECT_EQ(storedHands(), 1) << "nothing was drawn, nothing deleted";
    EXPECT_TRUE(showsTextContaining(director->getRunningScene(), "nothing left to draw"));
}

// One seed could miss slot 3 by luck, so the case is repeated with six different seeds.
TEST_F(ExplorationScreen, ASlotATalentEmptiedIsNeverDrawn) {
    // The data's "Exploring: Remove Risk", held by the captain.
    const int captain = map->getShipSprite()->getCaptain()->getId();
    // The fixture removed the crew's talents, so this row is the single one the screen can list. A
    // last use on turn -1000 lies far enough back for the talent to be ready.
    changeSave("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) VALUES (" +
               std::to_string(captain) + ", 610, 1, -1000);");
    for (int seed = 1; seed <= 6; ++seed) {
        storeHand({1, 21, 8, 11, 14});
        // Makes the talent ready again for each round, so that its use in the round before cannot
        // keep it off the list.
        changeSave("UPDATE GameTalent SET talentUsedTurn = -1000;");
        KVZoneExplore* screen = openExploration(seed);
        engine::CCArray* talents = screen->getTalents();
        ASSERT_TRUE(talents != nullptr && talents->count() == 1u) << "the removing talent is listed";
        screen->setSelectedTalent(static_cast<KVETalentModel*>(talents->objectAtIndex(0)));
        // The card is reached through its tags, 3 inside 3. The flipping slot checked below
        // confirms that this node belongs to slot 3.
        engine::CCNode* card = screen->getChildByTag(3)->getChildByTag(3);
        setRandomSeed(seed * 11);
        screen->useTalentOnCard(card);
        EXPECT_EQ(screen->getFlippingSlot(), 3);
        EXPECT_NE(screen->getDrawnSlot(), 3) << "seed " << seed;
        // A drawn slot of 0 would also differ from 3, so this line rules out that nothing was
        // drawn at all.
        EXPECT_GE(screen->getDrawnSlot(), 1);
        director->popScene();
        advance(0.3f);
    }
}

// Proceeding has four outcomes, tried in turn on a new screen each: the fight, the next hand, too
// small a crew, and no expeditions left.
TEST_F(ExplorationScreen, ProceedOpensTheFightTheNextHandOrRefuses) {
    struct ProceedCase {
        const char* name;
        unsigned int crew;
        int runs;
        int combat;
        const char* refusal;  // null: the screen is replaced
    };
    // The first case has too few crew and no expeditions, yet must open its fight, so a waiting
    // combat comes before both refusals. Four and three crew are the two sides of the crew limit,
    // and twenty leaves the expeditions as the sole reason to refuse.
    const ProceedCase cases[] = {
        {"a fight waits", 2, 0, 5, nullptr},
        {"four crew go on", 4, 3, -1, nullptr},
        {"three crew are too few", 3, 3, -1, "We lack the crew to both protect the ship and lead an expedition."},
        {"the surface is scoured", 20, 0, -1,
         "For the time being, we've scoured the surface and can find nothing more."},
    };
    int routers = 0;
    int routedFight = 0;
    KVScreens::install(KVScreenId::CombatRouterInPlace, [&routers, &routedFight](const KVScreenArgs& args) {
        ++routers;
        routedFight = args.id;
        return static_cast<engine::CCNode*>(engine::CCLayer::create());
    });
    for (const ProceedCase& c : cases) {
        storeHand({1, 21, 8, 11, 14});
        KVZoneExplore* screen = openExploration(4);
        // Proceeding may replace the scene and drop its hold on the screen. The extra reference
        // keeps the pointer valid for the checks, and keeps a new screen from getting the same
        // address.
        screen->retain();
        keepCrew(c.crew);
        hub.getZoneState()->setExplorerRuns(c.runs);
        screen->setPendingCombatId(c.combat);
        // The counter runs on through the cases, so each compares with its value just before
        // proceeding.
        const int routersBefore = routers;
        screen->proceed(nullptr);
        advance(0.6f);
        // The screen is the first child of its scene, so this is either the old screen or whatever
        // replaced it.
        engine::CCNode* shown =
            static_cast<engine::CCNode*>(director->getRunningScene()->getChildren()->objectAtIndex(0));
        if (c.combat != -1) {
            EXPECT_EQ(routers, routersBefore + 1) << c.name;
            EXPECT_EQ(routedFight, c.combat) << c.name << ": the router serves the expedition's own fight";
            EXPECT_NE(shown, screen) << c.name;
        } else if (c.refusal == nullptr) {
            // The cast proves that another exploration screen opened, and the next line that it is
            // not the old one.
            EXPECT_NE(dynamic_cast<KVZoneExplore*>(shown), nullptr) << c.name;
            EXPECT_NE(shown, screen) << c.name << ": a new screen for the next hand";
        } else {
            EXPECT_EQ(shown, screen) << c.name;
            EXPECT_FALSE(screen->isProceeding()) << c.name;
            EXPECT_TRUE(showsTextContaining(screen, c.refusal)) << c.name;
        }
        screen->release();
        // The helper can only shrink a crew, so going from two members to four needs the game
        // opened again. The hub's rows follow, as they belong to the former controller.
        openController();
        holdZone();
    }
    KVScreens::uninstall(KVScreenId::CombatRouterInPlace);
}

// A drawn fight cannot be declined, so the back key neither leaves (the hub
// would start the fight at once) nor presses Start Fight: it says so.
TEST_F(ExplorationScreen, TheBackKeyOverADrawnFightStaysAndSaysTheFightCannotBeDeclined) {
    int routers = 0;
    KVScreens::install(KVScreenId::CombatRouterInPlace, [&routers](const KVScreenArgs&) {
        ++routers;
        return static_cast<engine::CCNode*>(engine::CCLayer::create());
    });
    // Code 38 leaves a fight in whichever slot it is drawn, which the check of the combat id
    // confirms before the key is pressed.
    storeHand({38, 38, 38, 38, 38});
    KVZoneExplore* screen = openExploration(9);
    setRandomSeed(40);
    screen->drawCard(nullptr);
    settle("the drawn card's reveal");
    ASSERT_NE(screen->getPendingCombatId(), -1) << "\"Contraband Loot!\" leaves a fight waiting";
    ASSERT_TRUE(enabled(screen->getFightButton()));
    // Should the key close the screen after all, the reference keeps it alive, so the checks fail
    // cleanly instead of reading a freed object.
    screen->retain();
    screen->keyBackClicked();
    advance(0.6f);
    EXPECT_EQ(screen->getParent(), director->getRunningScene()) << "the screen stays";
    EXPECT_EQ(routers, 0) << "no fight is started";
    EXPECT_TRUE(showsTextContaining(screen, "There is no way around this fight"));
    EXPECT_TRUE(enabled(screen->getFightButton())) << "Start Fight still leads on";
    screen->release();
    KVScreens::uninstall(KVScreenId::CombatRouterInPlace);
}

// The screen does not open the stash itself. It sets a flag on the zone delegate, which the hub in
// this fixture records, and the hand stays stored for the next visit.
TEST_F(ExplorationScreen, HiddenLootAsksTheHubForItsStashAndLeaves) {
    KVZoneExplore* screen = openExploration(2);
    ASSERT_NE(screen->getStashButton(), nullptr);
    screen->openStash(nullptr);
    EXPECT_EQ(hub.openStashOnEnter, 1);
    EXPECT_EQ(storedHands(), 1) << "leaving keeps the hand";
}

}  // namespace
