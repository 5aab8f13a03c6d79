// The HUD alert list: the rows a table of ship states gives (fuel, damage,
// crew condition, staffing, berths, training, wages, small craft), the box
// around them, and a fresh build at every opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/hud/KVHoverLateBindHUD.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipTypeModel.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/map/StubRegionMap.h"

namespace {

// A pilot of 0 means that nobody flies the craft. Damage is held against half of maxHull.
struct CraftState {
    int damage;
    int maxHull;
    int pilot;
};

// A ship state as the alert list reads it. The defaults raise only the
// fuel row: drive as heavy as the ship, fuel for the jump, full posts and
// berths, nobody hurt, nothing to train or pay, no craft.
struct ShipState {
    // The cost of 10 is also written into kFuelOk, so the two must change together.
    int mass = 100, driveMass = 100, jumpCost = 10, fuel = 10;
    // Plain counts; 0 leaves the matching row out.
    int broken = 0, wounded = 0, lowSpirit = 0, toTrain = 0, toPay = 0;
    int pilotNeed = 0, pilotHave = 0, gunneryNeed = 0, gunneryHave = 0;
    // Crew are set against beds and officers against cabins, each pair on its own. Equal numbers
    // mean no empty berth.
    int crew = 4, beds = 4, officers = 2, cabins = 2;
    std::vector<CraftState> craft;
};

// Fills each model the alert rows draw on, since a ship with parts missing gives no rows. The
// objects come from create() and are autoreleased, so the ship is good until the fixture pops the
// pool unless something retains it.
KVMapShipSprite* alertShip(const ShipState& state) {
    KVMapShipSprite* ship = KVMapShipSprite::create();
    ship->setShip(KVEGameShipModel::create());
    ship->getShip()->setFuel(state.fuel);
    ship->setShipType(KVEShipTypeModel::create());
    // The number of beds goes in here and again as the summary's crew berths, so life support and
    // berths set the same limit and neither can hide the other.
    ship->getShipType()->setMaxLifeSupport(state.beds);
    KVEShipComponentModel* summary = KVEShipComponentModel::create();
    summary->setMass(state.mass);
    summary->setDriveMass(state.driveMass);
    summary->setJumpCost(state.jumpCost);
    summary->setHoldsCrew(state.beds);
    summary->setHoldsOfficer(state.cabins);
    summary->setSkPilot(state.pilotNeed);
    summary->setSkGunnery(state.gunneryNeed);
    ship->setComponentSummary(summary);
    // One model carries both the skills on hand and the head count of the crew.
    KVEJobModel* pool = KVEJobModel::create();
    pool->setSkPilot(state.pilotHave);
    pool->setSkGunnery(state.gunneryHave);
    pool->setMemberCount(state.crew);
    ship->setShipJobSkills(pool);
    // Officers are counted in a model of their own, which is what lets a case leave a cabin empty
    // while the beds are full.
    KVEJobModel* officers = KVEJobModel::create();
    officers->setMemberCount(state.officers);
    ship->setOfficerSkills(officers);
    ship->setDamagedCompartments(state.broken);
    ship->setCrewWounded(state.wounded);
    ship->setCrewLowSpirit(state.lowSpirit);
    ship->setCrewWithUnspentPoints(state.toTrain);
    ship->setUnpaidCrew(state.toPay);
    // The array is set even when there are no craft; an empty one gives no craft row, as the quiet
    // ship shows.
    engine::CCArray* crafts = engine::CCArray::create();
    for (const CraftState& each : state.craft) {
        KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
        craft->setCraftDamage(each.damage);
        craft->setMaxHull(each.maxHull);
        craft->setGameCharacterId(each.pilot);
        crafts->addObject(craft);
    }
    ship->setSmallCraft(crafts);
    return ship;
}

const char* const kFuelOk = "We have enough Fuel (10) to make a Hyperwarp Jump.";

// Needs no stage or scene, because the rows are read as plain data. Only the pool has to be
// emptied after each test.
class AlertListRows : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

// Each case changes a few fields of the default ship and lists the full set of rows in order, so a
// row too many fails just as a missing one does.
TEST_F(AlertListRows, EachShipStateGivesItsRows) {
    struct Case {
        const char* what;
        ShipState state;
        std::vector<KVHudAlert> rows;
    };
    std::vector<Case> cases;
    // The default ship still gives one row: the fuel row is there in good times and bad, only its
    // text and icon change.
    cases.push_back({"quiet ship", {}, {{kFuelOk, "ui_hud_warning_hyper_ok.png"}}});
    {
        ShipState s;
        // Fuel 9 is one short of the cost of 10, and a drive mass of 90 is below the ship's 100.
        // The drive row comes first and the good fuel row is gone.
        s.fuel = 9;
        s.driveMass = 90;
        cases.push_back(
            {"short of fuel, weak drive",
             s,
             {{"Our Hyperwarp Drive is too damaged to make a safe Hyperwarp Jump.", "ui_hud_warning_hyper_notok.png"},
              {"We lack the precious Fuel needed (10) to make a safe Hyperwarp Jump.",
               "ui_hud_warning_hyper_notok.png"}}});
    }
    {
        ShipState s;
        // One broken part takes "is" and "needs", and one crew member the singular, while the two
        // wounded take the plural. The rows keep the order parts, health, morale.
        s.broken = 1;
        s.wounded = 2;
        s.lowSpirit = 1;
        cases.push_back(
            {"damage and crew condition",
             s,
             {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
              {"1 of our ship's Components is so damaged (60%) that it is no longer operating and needs repair.",
               "ui_hud_warning_comps.png"},
              {"2 crew members have dangerously low health (50 or less).", "ui_hud_warning_health.png"},
              {"1 crew member has unpredictably low morale (50 or less).", "ui_hud_warning_morale.png"}}});
    }
    {
        ShipState s;
        // Three broken parts switch the sentence to "are" and "need". Training and wages have
        // separate rows but share one icon.
        s.broken = 3;
        s.toTrain = 1;
        s.toPay = 2;
        cases.push_back(
            {"several broken, training and wages",
             s,
             {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
              {"3 of our ship's Components are so damaged (60%) that they are no longer operating and need repair.",
               "ui_hud_warning_comps.png"},
              {"1 crew member is ready to level either a Job Rank or Talent.", "ui_hud_warning_level.png"},
              {"2 crew members are ready to be paid.", "ui_hud_warning_level.png"}}});
    }
    {
        ShipState s;
        // Five needed and three on hand leaves 2 Pilots short. Gunnery has 4 of 4, and meeting the
        // need exactly gives no row.
        s.pilotNeed = 5;
        s.pilotHave = 3;
        s.gunneryNeed = 4;
        s.gunneryHave = 4;
        cases.push_back(
            {"understaffed pilots only",
             s,
             {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
              {"We lack enough skilled Pilots to efficiently steer our ship. We are understaffed by 2 Pilots.",
               "ui_hud_warning_pilot.png"}}});
    }
    {
        ShipState s;
        // 4 less 3 gives "1 Pilot" in the singular, and 6 less 4 gives "2 Gunnery", a word that
        // takes no plural ending.
        s.pilotNeed = 4;
        s.pilotHave = 3;
        s.gunneryNeed = 6;
        s.gunneryHave = 4;
        cases.push_back(
            {"one pilot and two gunnery short",
             s,
             {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
              {"We lack enough skilled Pilots to efficiently steer our ship. We are understaffed by 1 Pilot.",
               "ui_hud_warning_pilot.png"},
              {"We lack enough skilled Gunners to man our ship's weaponry. We are understaffed by 2 Gunnery.",
               "ui_hud_warning_gunnery.png"}}});
    }
    const char* const recruit = "ui_hud_warning_recruitcrew.png";
    {
        ShipState s;
        // Three crew in four beds leave one empty. Both cabins are taken, so the sentence speaks
        // of beds only and of "a new recruit".
        s.crew = 3;
        cases.push_back(
            {"one empty bed",
             s,
             {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
              {"There is 1 empty bed on board our ship which we should fill with a new recruit.", recruit}}});
    }
    {
        ShipState s;
        // One of two cabins and two of four beds are free. They share one sentence, cabins first,
        // and each number picks its own singular or plural.
        s.crew = 2;
        s.officers = 1;
        cases.push_back({"one cabin and two beds",
                         s,
                         {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
                          {"There is 1 empty cabin and 2 empty beds on board our ship which we should fill with new "
                           "recruits.",
                           recruit}}});
    }
    {
        ShipState s;
        // Six crew in four beds would give -2 empty beds. That must neither appear in the text nor
        // lessen the two empty cabins.
        s.crew = 6;
        s.officers = 0;
        cases.push_back(
            {"two cabins, crew over capacity",
             s,
             {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
              {"There are 2 empty cabins on board our ship which we should fill with new recruits.", recruit}}});
    }
    {
        ShipState s;
        // Half of 100 is 50 and 51 is over it, so the craft is damaged; with pilot 0 it is
        // unmanned too. The same craft is counted on both sides of the sentence.
        s.craft = {{51, 100, 0}};
        cases.push_back({"one craft damaged and unmanned",
                         s,
                         {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
                          {"There is 1 craft without a pilot and 1 damaged Craft docked in a hangar on our ship",
                           "ui_hud_warning_craft.png"}}});
    }
    {
        ShipState s;
        // Damage equal to the bound still passes: 50 is not over 100 / 2 = 50, and 101 / 2 also
        // comes to 50 in whole numbers.
        s.craft = {{50, 100, 7}, {50, 101, 8}};
        cases.push_back({"two sound craft (the bound is half the hull, rounded down)",
                         s,
                         {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
                          {"The 2 craft docked in hangars on our ship are manned and have more than 50% of their Hull "
                           "remaining.",
                           "ui_hud_warning_craft_ok.png"}}});
    }
    {
        ShipState s;
        // The first two craft are whole but have no pilot; the third has one, but its damage of 60
        // is over 50. That makes 2 unmanned and 1 damaged.
        s.craft = {{0, 100, 0}, {0, 100, 0}, {60, 100, 3}};
        cases.push_back({"two unmanned and one damaged",
                         s,
                         {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
                          {"There are 2 craft without pilots and 1 damaged Craft docked in hangars on our ship",
                           "ui_hud_warning_craft.png"}}});
    }
    {
        ShipState s;
        // Damage of 10 is well under the bound of 50 and there is a pilot, so the good row
        // appears, with the singular wording for one craft.
        s.craft = {{10, 100, 4}};
        cases.push_back({"one sound craft",
                         s,
                         {{kFuelOk, "ui_hud_warning_hyper_ok.png"},
                          {"The 1 craft docked in a hangar on our ship is manned and has more than 50% of its Hull "
                           "remaining.",
                           "ui_hud_warning_craft_ok.png"}}});
    }
    for (const Case& c : cases) {
        const std::vector<KVHudAlert> rows = KVHoverLateBindHUD::alertsOf(alertShip(c.state));
        // Must be a fatal check, because the loop below uses one index for both lists. A wrong
        // count ends the test at this case, and the cases after it do not run.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].sentence, c.rows[i].sentence) << c.what;
            EXPECT_EQ(rows[i].icon, c.rows[i].icon) << c.what;
        }
    }
}

// No ship at all and a sprite without its models both give an empty list, not even the fuel row.
// That sets them apart from a quiet ship, which gives one row.
TEST_F(AlertListRows, AShipNotLoadedGivesNoRows) {
    EXPECT_TRUE(KVHoverLateBindHUD::alertsOf(nullptr).empty());
    KVMapShipSprite* bare = KVMapShipSprite::create();
    EXPECT_TRUE(KVHoverLateBindHUD::alertsOf(bare).empty());
}

// ---- The list as the HUD bar opens it

namespace {

class AlertRegionMap : public StubRegionMap {};

// Builds the list on a real stage. No game is opened: the map only hands over the ship sprite that
// a test sets on it.
class AlertListBox : public ::testing::Test, protected HeadlessStage {
protected:
    // The size is part of the test, as the expected box width and position below are worked out
    // for a window of 2048 by 1024.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(2048, 1024, true));
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
    }
    // The stage goes before the pool is popped. The map is a member, so it outlives both steps and
    // the list's pointer to it stays good.
    void TearDown() override {
        closeStage();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    AlertRegionMap map;
};

}  // namespace

TEST_F(AlertListBox, OpeningBuildsTheBoxAndEveryOpeningReadsTheShipAgain) {
    ShipState state;
    state.wounded = 2;
    map.setShipSprite(alertShip(state));
    KVHoverLateBindHUD* list = KVHoverLateBindHUD::create(&map);
    ASSERT_NE(list, nullptr);
    scene->addChild(list, 105, -1);
    // Creating the list builds no content and leaves it hidden; the first setVisible(true) fills
    // it.
    EXPECT_FALSE(list->isShown());
    EXPECT_EQ(list->getChildrenCount(), 0u);

    list->setVisible(true);
    EXPECT_TRUE(list->isShown());
    // Fatal, because the next line takes the first child.
    ASSERT_EQ(list->getChildrenCount(), 1u);
    engine::CCNode* box = childrenOf<engine::CCNode>(list).at(0);
    // A 2048-wide window: rows 580 wide in a box 660 wide.
    EXPECT_FLOAT_EQ(box->getContentSize().width, 660);
    // Only a lower bound, while the width is exact.
    EXPECT_GE(box->getContentSize().height, 132);
    EXPECT_TRUE(showsLabelText(list, "ALERT LIST"));
    EXPECT_TRUE(showsLabelText(list, "2 crew members have dangerously low health (50 or less)."));
    // With the anchor at the top, the upper edge stays 100 below the window's top, at 924, and a
    // taller box grows downwards.
    EXPECT_FLOAT_EQ(list->getPositionY(), 1024 - 100);
    EXPECT_FLOAT_EQ(list->getAnchorPoint().y, 1);

    list->setVisible(false);
    EXPECT_FALSE(list->isShown());
    // The ship changes while the list is hidden, with no change stamp touched. Opening it again
    // must be enough to drop the old row.
    map.getShipSprite()->setCrewWounded(0);
    list->setVisible(true);
    EXPECT_FALSE(showsLabelText(list, "2 crew members have dangerously low health (50 or less)."));
    EXPECT_TRUE(showsLabelText(list, kFuelOk));
}

// Creation still succeeds without a map. It is the opening that does nothing, so the list stays
// hidden and has no children.
TEST_F(AlertListBox, WithoutARegionMapNothingIsBuilt) {
    KVHoverLateBindHUD* list = KVHoverLateBindHUD::create(nullptr);
    ASSERT_NE(list, nullptr);
    list->setVisible(true);
    EXPECT_FALSE(list->isShown());
    EXPECT_EQ(list->getChildrenCount(), 0u);
}
