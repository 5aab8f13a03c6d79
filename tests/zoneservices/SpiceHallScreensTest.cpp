// The spice hall's screens over a launched captain's game: the frame's
// layout, the clinic's and the hall's pre-checked rows and payments, the
// wages screen's order and its refusal when the purse is short, the news,
// and closing through the host.
#include <gtest/gtest.h>

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVESystemLogModel.h"
#include "rules/GameFormat.h"
#include "tests/zoneservices/SpiceHallScreenFixture.h"
#include "ui/base/KVLayer.h"

namespace {

// Gives the text of the toast now on the screen. The cast yields null both when no child carries
// the tag and when that child is not a label, so a missing toast reads as an empty string and
// fails the comparison instead of crashing the test.
std::string spiceHallToast(engine::CCNode* screen) {
    auto* toast = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
    return toast != nullptr ? toast->getString() : "";
}

// A table cell that reports the row index.
engine::extension::CCTableViewCell* spiceHallCell(unsigned int index) {
    engine::extension::CCTableViewCell* cell = engine::extension::CCTableViewCell::create();
    cell->setIdx(index);
    return cell;
}

}  // namespace

// The expected numbers agree with a frame centred in the window. Its width matches the window's
// less 120, held between 860 and 1600, and its height the window's less 180, held between 560 and
// 850: 1024x768 gives 904x588, while 2048x1536 reaches both upper limits. The table position is in
// window coordinates, 33 right of and 76 above the frame's corner, so at 1024 it is (1024 - 904) /
// 2 + 33 = 93. A change to one margin therefore moves several columns of this table.
TEST(SpiceHallFrameTest, TheFrameFollowsTheWindow) {
    struct Case {
        float width, height;
        float frameW, frameH, tableW, tableH, tableX, tableY, detailW, detailH;
    } cases[] = {
        {960, 640, 860, 560, 474, 346, 83, 116, 280, 436},
        {1024, 768, 904, 588, 500, 374, 93, 166, 297, 464},
        {2048, 1536, 1600, 850, 918, 636, 257, 419, 576, 726},
        {1742, 980, 1600, 800, 918, 586, 104, 166, 576, 676},
    };
    for (const Case& c : cases) {
        const KVSpiceHallFrame f = KVZoneSpiceHallBase::standardFrame(engine::CCSize(c.width, c.height));
        EXPECT_EQ(f.frameSize.width, c.frameW) << c.width;
        EXPECT_EQ(f.frameSize.height, c.frameH) << c.height;
        EXPECT_EQ(f.tableSize.width, c.tableW) << c.width;
        EXPECT_EQ(f.tableSize.height, c.tableH) << c.height;
        EXPECT_EQ(f.tablePosition.x, c.tableX) << c.width;
        EXPECT_EQ(f.tablePosition.y, c.tableY) << c.height;
        EXPECT_EQ(f.detailSize.width, c.detailW) << c.width;
        EXPECT_EQ(f.detailSize.height, c.detailH) << c.height;
    }
    // A phone's window is smaller than the least frame: the frame fits it.
    const KVSpiceHallFrame phone = KVZoneSpiceHallBase::standardFrame(engine::CCSize(849, 414));
    // 849 by 414 lies under the 860 by 560 that the smallest case above still gets, so the minimum
    // has to give way here. The height check adds the frame's position, which catches a frame that
    // is short enough but pushed over the top edge.
    EXPECT_LE(phone.frameSize.width, 849);
    EXPECT_LE(phone.framePosition.y + phone.frameSize.height, 414);
}

// Only three hands are hurt, by 10, 30 and 20 points, and the rest keep the full health set by the
// fixture, so exactly three rows appear. Two supplies go to the worst two, hands[1] and hands[2].
// The cost comes to 5 a point: 30 points make 150, and 30 + 20 points make 250.
TEST_F(SpiceHallScreenTest, TheClinicChecksTheMostInjuredTheSuppliesAllow) {
    ASSERT_GE(hands.size(), 3u);
    const int missing[] = {10, 30, 20};
    for (int i = 0; i < 3; ++i) hands[i]->setHealth(hands[i]->getMaxHealth() - missing[i]);
    auto* screen = KVZoneSpiceHallDoctorCrew::create(zone.get(), map.get());
    addSettled(screen);
    ASSERT_EQ(screen->getRowCount(), 3);
    EXPECT_TRUE(hands[1]->getServiceSelected());
    EXPECT_TRUE(hands[2]->getServiceSelected());
    EXPECT_FALSE(hands[0]->getServiceSelected());
    EXPECT_EQ(hands[1]->getServiceCost(), 150);
    EXPECT_EQ(screen->getTotalCost(), 250);
    EXPECT_TRUE(screen->getPayButton()->isEnabled());
    // A third patient is more than the two supplies.
    const unsigned int third = screen->getRows()->indexOfObject(hands[0]);
    // Touching a row flips its selection, so this adds the third patient and the same touch
    // further down removes him again. The row index is looked up because the rows need not stand
    // in the order of hands.
    screen->tableCellTouched(screen->getTableView(), spiceHallCell(third));
    EXPECT_FALSE(screen->getPayButton()->isEnabled());
    // The handler is called directly, past the disabled button, so heal itself has to refuse the
    // selection and leave everyone's health as it was.
    screen->heal(nullptr);
    EXPECT_EQ(spiceHallToast(screen), "Too many crew are selected for the available supplies.");
    EXPECT_EQ(hands[1]->getHealth(), hands[1]->getMaxHealth() - 30);
    // Back to two: the pair is healed, paid for and the time spent.
    screen->tableCellTouched(screen->getTableView(), spiceHallCell(third));
    screen->heal(nullptr);
    EXPECT_EQ(hands[1]->getHealth(), hands[1]->getMaxHealth());
    EXPECT_EQ(hands[2]->getHealth(), hands[2]->getMaxHealth());
    EXPECT_EQ(money(), 100000 - 250);
    EXPECT_EQ(map->getGameData()->getTurn(), kSpiceHallTurn + 10);
    // The healed pair drop out of the list and hands[0], still 10 points short, remains. The next
    // check reads the money from the save, since the game data in memory alone would not show that
    // the payment was stored.
    EXPECT_EQ(screen->getRowCount(), 1);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 100000 - 250);
}

// The fixture starts everyone at full health, so no setup is needed to get an empty list, a zero
// cost and a Pay button that cannot be pressed.
TEST_F(SpiceHallScreenTest, AHealthyCrewLeavesTheClinicWithNothingToPay) {
    auto* screen = KVZoneSpiceHallDoctorCrew::create(zone.get(), map.get());
    addSettled(screen);
    EXPECT_EQ(screen->getRowCount(), 0);
    EXPECT_FALSE(screen->getPayButton()->isEnabled());
    EXPECT_STREQ(screen->getCostLabel()->getString(), "$0");
    EXPECT_STREQ(screen->getNoteLabel()->getString(),
                 "If no one goes to the medical clinic, it will not take any time.");
}

TEST_F(SpiceHallScreenTest, SpiceLeaveListsWhatEachMemberWouldGet) {
    auto* screen = KVZoneSpiceHallSpiceCrew::create(zone.get(), map.get());
    addSettled(screen);
    struct Case {
        int spirit;
        int price;
        const char* kind;
    } cases[] = {{50, 35, "Spice + Entertain"}, {70, 10, "Spice"}, {60, 10, "Spice"}, {85, 0, "Leave"}};
    // perDiem reads the spirit at the time of the call, so one screen serves all four cases, and
    // it hands back the kind of leave through its second argument. The prices step down from 35 at
    // 50 to 10 at 60 and 70, then to nothing at 85.
    for (const Case& c : cases) {
        hands[0]->setSpirit(c.spirit);
        std::string kind;
        EXPECT_EQ(screen->perDiem(hands[0], kind), c.price) << c.spirit;
        EXPECT_EQ(kind, c.kind) << c.spirit;
    }
}

// Three hands are below the full spirit of 100 and so are listed, but only the lowest two, at 40
// and 60, are checked.
TEST_F(SpiceHallScreenTest, SpiceLeaveSendsTheLowestMoraleTheHallCanServe) {
    ASSERT_GE(hands.size(), 3u);
    hands[0]->setSpirit(70);
    hands[1]->setSpirit(40);
    hands[2]->setSpirit(60);
    auto* screen = KVZoneSpiceHallSpiceCrew::create(zone.get(), map.get());
    addSettled(screen);
    ASSERT_EQ(screen->getRowCount(), 3);
    EXPECT_TRUE(hands[1]->getServiceSelected());
    EXPECT_TRUE(hands[2]->getServiceSelected());
    EXPECT_FALSE(hands[0]->getServiceSelected());
    const int crewAboard = static_cast<int>(ship()->getCrew()->count());
    // The total is 2 for each person aboard, captain included, plus 35 for the hand at 40 and 10
    // for the hand at 60. With ten aboard that would be 20 + 45 = 65.
    EXPECT_EQ(screen->getTotalCost(), 2 * crewAboard + 35 + 10);
    // The total is kept before the leave is taken, because the screen's own figure may change once
    // the crew have been served.
    const int total = screen->getTotalCost();
    screen->sendOnLeave(nullptr);
    EXPECT_GT(hands[1]->getSpirit(), 40);
    EXPECT_GT(hands[2]->getSpirit(), 60);
    EXPECT_EQ(hands[0]->getSpirit(), 70);
    EXPECT_EQ(money(), 100000 - total);
    EXPECT_EQ(map->getGameData()->getTurn(), kSpiceHallTurn + 4);
    EXPECT_EQ(zone->getZoneState()->getZoneSpice(), 0);
}

TEST_F(SpiceHallScreenTest, WagesListLevelsDueFirstAndTheCaptainOnlyWithOne) {
    ASSERT_GE(hands.size(), 3u);
    // Wages 60 turns behind put every hand on the list. The captain's pay turn stays at the
    // current turn and he has no level due, so the row count below equals the number of hands
    // without him.
    for (KVEGameCharacterModel* hand : hands) hand->setPayTurn(kSpiceHallTurn - 60);
    // The second and third hands have a level due; the captain has none.
    hands[1]->setExperience(1000000);
    hands[2]->setExperience(1000000);
    auto* screen = KVZoneSpiceHallPayCrew::create(zone.get(), map.get());
    addSettled(screen);
    ASSERT_EQ(screen->getRowCount(), static_cast<int>(hands.size()));
    EXPECT_EQ(screen->getRows()->objectAtIndex(0), hands[0]);
    EXPECT_EQ(screen->getRows()->objectAtIndex(1), hands[2]);
    EXPECT_EQ(screen->getRows()->objectAtIndex(2), hands[1]);
}

// Two hands at a pay rate of 20, each 60 turns behind, are owed 30 apiece, 60 in all. The purse is
// tried at 59, one short, and then at 61, which leaves 1.
TEST_F(SpiceHallScreenTest, WagesTheCaptainCannotPayAreRefused) {
    ASSERT_GE(hands.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        hands[i]->setPayTurn(kSpiceHallTurn - 60);
        hands[i]->setPayRate(20);
    }
    auto* screen = KVZoneSpiceHallPayCrew::create(zone.get(), map.get());
    addSettled(screen);
    ASSERT_EQ(screen->selectedWages(), 60);
    setMoney(59);
    screen->payWages(nullptr);
    EXPECT_EQ(spiceHallToast(screen), "Cannot afford to pay these wages.");
    EXPECT_EQ(money(), 59);
    // A refusal must change nothing: the purse, the pay turn and the game's turn all stay as they
    // were.
    EXPECT_EQ(hands[0]->getPayTurn(), kSpiceHallTurn - 60);
    EXPECT_EQ(map->getGameData()->getTurn(), kSpiceHallTurn);
    setMoney(61);
    screen->payWages(nullptr);
    EXPECT_EQ(money(), 1);
    // The hands are paid up to the turn on which the wages were handed over, not to the later turn
    // reached once the payment has used up its one turn.
    EXPECT_EQ(hands[0]->getPayTurn(), kSpiceHallTurn);
    EXPECT_EQ(map->getGameData()->getTurn(), kSpiceHallTurn + 1);
    EXPECT_EQ(screen->getRowCount(), 0);
}

// The lines are read straight after create, so these screens never join the stage. The first one
// is built over the launched game's own log, only to show that it can be created.
TEST_F(SpiceHallScreenTest, TheNewsShowsTheRegionsNewestTenFirst) {
    auto* quiet = KVZoneSpiceHall::create(zone.get(), map.get());
    ASSERT_NE(quiet, nullptr);
    changeSave("DELETE FROM SystemLog;");
    auto* empty = KVZoneSpiceHall::create(zone.get(), map.get());
    ASSERT_EQ(empty->getLines().size(), 2u);
    EXPECT_EQ(empty->getLines()[1], "Keep an ear open in the hall, and you are sure to hear something.");
    const int region = map->getCurrentQuadrant()->getRegionId();
    for (int i = 1; i <= 12; ++i) {
        KVESystemLogModel* entry = KVESystemLogModel::create();
        entry->setGameTurn(i * 100);
        entry->setLogEntry("Report " + std::to_string(i));
        entry->setRegionId(i % 2 == 0 ? region : -1);
        map->getGameDb()->insertSystemLog(entry);
    }
    auto* screen = KVZoneSpiceHall::create(zone.get(), map.get());
    ASSERT_EQ(screen->getLines().size(), 11u);
    EXPECT_EQ(screen->getLines()[1], std::string(formatGameDate(1200)) + " - Report 12");
    EXPECT_EQ(screen->getLines()[10], std::string(formatGameDate(300)) + " - Report 3");
}

// Both ways out must reach the zone delegate, which counts them. The same screen is closed twice,
// so the count has to go from 1 to 2.
TEST_F(SpiceHallScreenTest, BackClosesThroughTheHostAndTheCloseButtonToo) {
    auto* screen = KVZoneSpiceHallSpiceCrew::create(zone.get(), map.get());
    addSettled(screen);
    screen->keyBackClicked();
    EXPECT_EQ(zone->closedCount, 1);
    screen->onCloseButton(nullptr);
    EXPECT_EQ(zone->closedCount, 2);
}
