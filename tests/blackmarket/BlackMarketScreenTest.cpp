// The black-market access screen over a launched captain's save: the hand
// dealt and stored with the zone, the same hand on a second visit, a fresh
// one once it expired; each card code's outcome for a seeded draw (access
// won, costs reported to the sponsoring contact, time spent, the hand
// deleted); what Repeat and a won access do next; talents only on risk
// cards.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/blackmarket/KVBlackMarketSponsor.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/blackmarket/BlackMarketStage.h"
#include "tests/support/NodeSearch.h"

namespace {

// Plays the access screen from the deal to what follows a draw, and reads the results from the
// screen, the save, the sponsoring contact and the hub. Most tests open a market at a service
// level with a seed, overwrite cards so that the outcome is known, draw, and then let the reveal
// run or finish it at once before they look at the buttons. Amounts that are rolled are checked as
// ranges. The save, sponsor and hub come from the stage and are shared by all screens opened
// within one test.
class BlackMarketScreen : public BlackMarketStage {
protected:
    void SetUp() override {
        // The stage has to build the save first; there is no talent table to clear before that.
        BlackMarketStage::SetUp();
        // No ready talent of the crew changes an outcome.
        changeSave("DELETE FROM GameTalent;");
    }
    std::vector<int> handCodes(KVZoneMarketOps* screen) {
        std::vector<int> codes;
        for (unsigned int i = 0; i < screen->getHand()->count(); ++i) {
            codes.push_back(static_cast<KVEExplorerResultModel*>(screen->getHand()->objectAtIndex(i))->getCardCode());
        }
        return codes;
    }
    // The button is a menu around its item, and the item holds the enabled state. A menu without
    // an item counts as disabled.
    static bool enabled(engine::CCMenu* button) {
        auto* item = findDescendant<engine::CCMenuItemSprite>(button);
        return item != nullptr && item->isEnabled();
    }
    KVEExplorerResultModel* drawn(KVZoneMarketOps* screen) {
        // Positions count from 1 and the hand from 0, so position 3 is index 2. This is only
        // meaningful once a card has been drawn.
        return static_cast<KVEExplorerResultModel*>(
            screen->getHand()->objectAtIndex(static_cast<unsigned int>(screen->getDrawnPosition() - 1)));
    }
};

TEST_F(BlackMarketScreen, TheDealtHandIsStoredAndShownAgainUntilItExpires) {
    KVZoneMarketOps* first = openMarket(2, 21);
    ASSERT_NE(first, nullptr);
    const std::vector<int> codes = handCodes(first);
    EXPECT_EQ(storedHands(), 1);
    // Service level 2 stands for black-market level 2 and a risk reduction of 5; the two levels
    // are different scales that happen to agree here.
    EXPECT_EQ(first->getBlackMarketLevel(), 2);
    EXPECT_EQ(first->getContactRiskReduction(), 5);
    EXPECT_NE(std::string(first->getRiskOddsLabel()->getString()), "   ") << "the deal writes the odds";
    KVEGameExplorerPendingModel* hand = map->getGameDb()->readGameExplorerPending(zoneId, 2);
    const int turn = map->getGameData()->getTurn();
    // The lifetime is rolled: a hand dealt on turn 100 expires on one of the turns 500 to 699.
    EXPECT_GE(hand->getTurnExpires(), turn + 400);
    EXPECT_LT(hand->getTurnExpires(), turn + 600);

    // A different seed on purpose: a new deal would most likely differ, so equal codes show that
    // the stored hand was read.
    KVZoneMarketOps* again = openMarket(2, 99);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(handCodes(again), codes) << "the same five cards in the same positions";
    EXPECT_EQ(storedHands(), 1);

    // Moving the expiry back to turn 1 makes the hand stale without advancing the game's clock.
    changeSave("UPDATE GameExplorerPending SET turnExpires = 1;");
    openMarket(2, 5);
    EXPECT_EQ(storedHands(), 1);
    // With the count still at 1, a late expiry shows that the stale hand was replaced and not kept
    // beside the new one.
    EXPECT_GE(map->getGameDb()->readGameExplorerPending(zoneId, 2)->getTurnExpires(), turn + 400)
        << "an expired hand is dealt anew";
}

struct OutcomeCase {
    int code;
    int serviceLevel;
    int access;                        // -1 refused
    int factionRepMin, factionRepMax;  // the loss reported (type 2, as a positive amount)
    int personalMin, personalMax;      // type 4
    // Unlike the two reputation ranges, this one keeps its sign: code 10 expects a loss and has -4
    // to -2, code 26 a gain and has 3 to 6.
    int influenceMin, influenceMax;    // type 3
    bool combat;
};

// GoogleTest finds this by its name and parameter and prints the code when a case fails, in place
// of the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << "code " << c.code;
}

// The access column is the higher of the card's house and the contact's level: code 1 gives 1 at
// service level 1, but 3 at service level 4, whose black-market level is 3. A row with only zeros
// after its -1 is a refusal that costs no standing.
const OutcomeCase kBlackMarketOutcomes[] = {
    {1, 1, 1, 0, 0, 0, 0, 0, 0, false},   {1, 4, 3, 0, 0, 0, 0, 0, 0, false},  // a grade-1 house at a level-3 contact
    {3, 1, 3, 0, 0, 0, 0, 0, 0, false},   {4, 1, 4, 0, 0, 0, 0, 0, 0, false},     {5, 1, 1, 0, 0, 0, 0, 1, 3, false},
    {24, 1, 2, 0, 0, 0, 0, 2, 4, false},  {25, 5, 4, 0, 0, 0, 0, 2, 4, false},    {26, 1, 4, 0, 0, 0, 0, 3, 6, false},
    {9, 1, -1, 2, 4, 2, 2, 0, 0, false},  {10, 1, -1, 0, 0, 2, 2, -4, -2, false}, {16, 1, -1, 0, 0, 1, 1, 0, 0, false},
    {17, 1, -1, 0, 0, 1, 1, 0, 0, false}, {18, 1, -1, 0, 0, 0, 0, 0, 0, false},   {19, 1, -1, 4, 8, 2, 2, 0, 0, true},
    {20, 1, -1, 3, 4, 3, 4, 0, 0, false}, {21, 1, -1, 0, 0, 0, 0, 0, 0, false},  // nothing illegal aboard: no loss
    {22, 1, -1, 2, 4, 2, 4, 0, 0, false}, {23, 1, -1, 2, 6, 2, 6, 0, 0, false},
};

class BlackMarketOutcome : public BlackMarketScreen, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(BlackMarketOutcome, ADrawnCardResolvesAndReportsToTheContact) {
    const OutcomeCase& c = GetParam();
    KVZoneMarketOps* screen = openMarket(c.serviceLevel, 31);
    ASSERT_NE(screen, nullptr);
    // Every position gets the same code, so it does not matter which one the seed picks.
    fillHand(screen, c.code);
    const int turnBefore = map->getGameData()->getTurn();
    setRandomSeed(100 + c.code);
    screen->drawCard(nullptr);

    EXPECT_EQ(screen->getAccessLevel(), c.access);
    // A refusal is -1 on the screen but reports no access to the contact, where the value stays 0.
    EXPECT_EQ(sponsor.valueOf(KVBlackMarketSponsor::kAccessLevelAction), c.access > 0 ? c.access : 0);
    // Losses reach the contact as negative amounts. Turning the sign lets a report of -3 be
    // checked as 3 against the table's positive range.
    const int rep = -sponsor.valueOf(KVBlackMarketSponsor::kFactionRepAction);
    EXPECT_GE(rep, c.factionRepMin);
    EXPECT_LE(rep, c.factionRepMax);
    const int personal = -sponsor.valueOf(KVBlackMarketSponsor::kPersonalRepAction);
    EXPECT_GE(personal, c.personalMin);
    EXPECT_LE(personal, c.personalMax);
    const int influence = sponsor.valueOf(KVBlackMarketSponsor::kInfluenceAction);
    EXPECT_GE(influence, c.influenceMin);
    EXPECT_LE(influence, c.influenceMax);
    EXPECT_EQ(screen->getPendingCombatId() != -1, c.combat);
    if (c.combat) {
        // The fight's enemy party is enrolled at once.
        EXPECT_GT(committed("SELECT COUNT(*) FROM GameCombatCharacter WHERE characterPlayerId = 1 AND "
                            "gameCombatPendingId = " +
                            std::to_string(screen->getPendingCombatId()) + ";"),
                  0);
    }

    // A new card carries 1 here; the draw has raised it to the turns actually spent.
    const int spent = drawn(screen)->getExtraValue11();
    EXPECT_GE(spent, 3) << "a draw costs at least 3 turns";
    // The clock never stands below 35 after a draw: 10 + 4 gives 35, while 40 + 4 gives 44.
    EXPECT_EQ(map->getGameData()->getTurn(), std::max(35, turnBefore + spent));
    EXPECT_EQ(storedHands(), 0) << "the drawn hand is deleted and committed";
    EXPECT_EQ(committed("SELECT turn FROM GameData LIMIT 1;"), map->getGameData()->getTurn());
    EXPECT_FALSE(screen->getResultLines().empty());
    // Ends the reveal at once. The buttons are set by it, so they are checked only afterwards.
    screen->finishDraw();
    EXPECT_EQ(enabled(screen->getFightButton()), c.combat) << "Start Fight, else Repeat";
    // Exactly one of the two buttons is enabled, whatever the card.
    EXPECT_NE(enabled(screen->getRepeatButton()), c.combat);
}

INSTANTIATE_TEST_SUITE_P(BlackMarketCodes, BlackMarketOutcome, ::testing::ValuesIn(kBlackMarketOutcomes),
                         [](const auto& info) {
                             // Test names must be unique within the suite. Code 1 is listed at
                             // levels 1 and 4, so the code alone would clash.
                             return "Code" + std::to_string(info.param.code) + "Level" +
                                    std::to_string(info.param.serviceLevel);
                         });

TEST_F(BlackMarketScreen, ConfiscationTakesTheIllegalCargoAndCostsRep) {
    KVMapShipSprite* ship = map->getShipSprite();
    // A strict law makes it likely that some good falls below it. The effective value is then read
    // from the hub, since that is the one goods are compared with.
    hub.tradeLaw = 10;
    const int law = hub.effectiveTradeLaw();
    // A good whose legality is below the zone's law, and one that is not.
    int illegal = -1;
    int legal = -1;
    for (int resource = 1; resource <= 61 && (illegal == -1 || legal == -1); ++resource) {
        const int value = map->getGameDb()->readResourcesByResource(resource)->getLegal();
        // Legality equal to the law still counts as legal; only a lower value is illegal. The
        // first good of each kind is kept and the search stops when both are found.
        if (value < law && illegal == -1) illegal = resource;
        if (value >= law && legal == -1) legal = resource;
    }
    ASSERT_NE(illegal, -1);
    ASSERT_NE(legal, -1);
    for (int resource : {illegal, legal}) {
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(ship->getShip()->getId());
        cargo->setCargoTypeId(resource);
        cargo->setCargoFactionId(1);
        cargo->setCargoCount(4);
        map->getGameDb()->addShipCargo(cargo);
    }
    // Two goods of 4 units each were written straight to the save, so the ship's own count has to
    // be raised by the same 8.
    ship->addCargoUnits(8);
    const int unitsBefore = committed("SELECT SUM(cargoCount) FROM ShipCargo;");
    KVZoneMarketOps* screen = openMarket(1, 3);
    fillHand(screen, 21);
    setRandomSeed(8);
    screen->drawCard(nullptr);
    // Compared with the sum before the draw, because the ship may already carry cargo. Only the 4
    // illegal units go.
    EXPECT_EQ(committed("SELECT SUM(cargoCount) FROM ShipCargo;"), unitsBefore - 4);
    // The cargo row itself disappears and is not left with a count of 0.
    EXPECT_EQ(committed(std::string("SELECT COUNT(*) FROM ShipCargo WHERE cargoTypeId = ") + std::to_string(illegal)),
              0);
    EXPECT_GE(-sponsor.valueOf(KVBlackMarketSponsor::kFactionRepAction), 2);
    EXPECT_GE(-sponsor.valueOf(KVBlackMarketSponsor::kPersonalRepAction), 2);
}

TEST_F(BlackMarketScreen, RepeatDealsANewHandAndAWonAccessLeavesForTheMarket) {
    KVZoneMarketOps* refused = openMarket(1, 4);
    fillHand(refused, 17);
    refused->drawCard(nullptr);
    // Long enough for the reveal to run out by itself, which is what enables Repeat.
    advance(6.0f);
    EXPECT_TRUE(enabled(refused->getRepeatButton()));
    // One method serves all the buttons and goes by the draw's outcome: here a refusal leads to a
    // new screen, further down a won access leads to the market, and a fight to the hub.
    refused->proceed(nullptr);
    advance(1.0f);
    EXPECT_EQ(storedHands(), 1) << "the next screen deals a new hand";
    auto* next = dynamic_cast<KVZoneMarketOps*>(director->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, refused);
    // The new screen must report to the same contact object, or later results would be lost to it.
    EXPECT_EQ(next->getContactDetails(), &sponsor);

    fillHand(next, 2);
    next->drawCard(nullptr);
    advance(6.0f);
    // Read after the draw and before proceed, so the increase belongs to leaving for the market.
    // COALESCE turns the empty table's NULL into 0, which makes the first access count as 1.
    const int accessed = committed("SELECT COALESCE(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 27;");
    next->proceed(nullptr);
    advance(1.0f);
    EXPECT_EQ(committed("SELECT MAX(scoreValue) FROM GameScore WHERE scoreType = 27;"), accessed + 1);
    EXPECT_EQ(sponsor.valueOf(KVBlackMarketSponsor::kAccessLevelAction), 2);
}

// Start Fight hands the hub the fight this draw wrote, by its row, even
// with a newer fight waiting: the hub must not find the newest again.
TEST_F(BlackMarketScreen, StartFightHandsTheHubTheDrawsOwnFight) {
    KVZoneMarketOps* screen = openMarket(1, 4);
    fillHand(screen, 19);
    // The same seed the outcome table uses for this code, 100 + 19.
    setRandomSeed(119);
    screen->drawCard(nullptr);
    advance(6.0f);
    // The id is noted before a newer fight is added.
    const int fight = screen->getPendingCombatId();
    ASSERT_GT(fight, 0);
    changeSave("INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 0);");
    // Makes sure that the added row really is the newest; otherwise taking the newest fight would
    // pass as well.
    ASSERT_GT(committed("SELECT MAX(_id) FROM GameCombatPending;"), fight);
    ASSERT_TRUE(enabled(screen->getFightButton()));
    screen->proceed(nullptr);
    advance(1.0f);
    EXPECT_EQ(hub.heldCombats, std::vector<int>{fight});
}

TEST_F(BlackMarketScreen, TalentsChangeOnlyRiskCards) {
    KVZoneMarketOps* screen = openMarket(1, 9);
    // Position 1 gets a reward card and position 2 a risk card, so one talent can be tried on
    // both.
    screen->replaceCard(1, 6);
    screen->replaceCard(2, 17);
    KVETalentModel* talent = KVETalentModel::create();
    talent->setResultType(13);
    screen->setSelectedTalent(talent);
    // The card nodes are tagged with their positions, counted from 1.
    engine::CCNode* reward = screen->getChildByTag(1);
    ASSERT_NE(reward, nullptr);
    screen->useTalentOnCard(reward);
    EXPECT_FALSE(screen->isCardDrawn()) << "a reward card is left alone";

    setRandomSeed(12);
    // The talent is not selected again: being turned away by the reward card has not used it up.
    screen->useTalentOnCard(screen->getChildByTag(2));
    EXPECT_TRUE(screen->isCardDrawn()) << "a talent on a risk card draws at once";
    // Index 1 is position 2. This talent swaps the risk card for one of the codes 1 to 5, which
    // are all rewards.
    EXPECT_GE(static_cast<KVEExplorerResultModel*>(screen->getHand()->objectAtIndex(1))->getCardCode(), 1);
    EXPECT_LE(static_cast<KVEExplorerResultModel*>(screen->getHand()->objectAtIndex(1))->getCardCode(), 5);
}

TEST_F(BlackMarketScreen, ARemovedCardIsNeverDrawn) {
    // A single draw could miss position 3 by chance, so several seeds are tried.
    for (int seed = 1; seed <= 3; ++seed) {
        KVZoneMarketOps* screen = openMarket(1, seed);
        fillHand(screen, 17);
        KVETalentModel* talent = KVETalentModel::create();
        // This kind of talent takes the card out, leaving the other four positions to draw from.
        talent->setResultType(12);
        screen->setSelectedTalent(talent);
        setRandomSeed(seed);
        screen->useTalentOnCard(screen->getChildByTag(3));
        EXPECT_NE(screen->getDrawnPosition(), 3) << seed;
        EXPECT_TRUE(screen->isCardDrawn());
        // Each pass opens its own screen. The old one is popped, and the frames let the change
        // take effect before the next opens.
        director->popScene();
        advance(0.5f);
    }
}

TEST_F(BlackMarketScreen, AStoredHandWithNoCardLeftDrawsWithoutSearchingForever) {
    KVZoneMarketOps* screen = openMarket(1, 2);
    // Code 0 is the empty card, so no position holds anything that could be drawn.
    fillHand(screen, 0);
    screen->drawCard(nullptr);
    EXPECT_TRUE(screen->isCardDrawn());
    // The draw still ends as a refusal, and the useless hand is deleted so that the next visit can
    // deal anew.
    EXPECT_EQ(screen->getAccessLevel(), -1);
    EXPECT_EQ(storedHands(), 0);
}

}  // namespace
