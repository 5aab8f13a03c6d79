// Recruiting in the spice hall: the jobs and levels a zone offers by its
// ratings, rumors and the captain's standing; signing a recruit on (into
// the save and aboard, a turn spent, the hall's pool lower); the refusal
// when no bunk is free; and the review popup's dismissal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneRecruitOffers.h"
#include "game/zoneservices/KVZoneRecruitReview.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/zoneservices/SpiceHallScreenFixture.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/base/KVLayer.h"

namespace {

// Keeps the order of the offers, so the comparisons below also fix the order in which the jobs are
// listed.
std::vector<int> recruitJobs(const KVZoneRecruitOffers::Inputs& in) {
    std::vector<int> jobs;
    for (const KVRecruitOffer& offer : KVZoneRecruitOffers::offers(in)) jobs.push_back(offer.jobId);
    return jobs;
}

// The pointer leads into the caller's vector and is valid only as long as that vector lives
// unchanged. Null means the job is not offered.
const KVRecruitOffer* recruitOffer(const std::vector<KVRecruitOffer>& offers, int job) {
    for (const KVRecruitOffer& offer : offers) {
        if (offer.jobId == job) return &offer;
    }
    return nullptr;
}

}  // namespace

TEST(RecruitOffersTest, TheJobsOfferedFollowTheZonesRatingsAndRumors) {
    using In = KVZoneRecruitOffers::Inputs;
    struct Case {
        const char* name;
        In in;
        std::vector<int> jobs;
    };
    // Sets the ratings and the rumor alone; standing, permit and era keep their defaults, since
    // the table is about which jobs appear and not about levels.
    auto zone = [](int starport, int military, int spice, int econ, int rumor) {
        In in;
        in.starportRating = starport;
        in.militaryRating = military;
        in.spiceRating = spice;
        in.econRating = econ;
        in.zoneRumor = rumor;
        in.zoneType = 1;
        return in;
    };
    // The first row sits just below the thresholds, and later rows raise a rating or add a rumor.
    // Military 4 brings job 5, military 5 adds job 4 and military 6 adds job 6. The list order
    // does not follow the ratings: job 4 is listed before job 5. Rumors bring in jobs the ratings
    // would not, as with job 5 for the mercenaries at military 0.
    const std::vector<Case> cases = {
        {"a quiet backwater offers nobody", zone(0, 3, 4, 3, 0), {}},
        {"military 4", zone(0, 4, 4, 3, 0), {5}},
        {"military 5", zone(0, 5, 4, 3, 0), {4, 5}},
        {"military 6", zone(0, 6, 4, 3, 0), {4, 5, 6}},
        {"military 7", zone(0, 7, 4, 3, 0), {4, 21, 5, 6, 8}},
        {"military 9", zone(0, 9, 4, 3, 0), {4, 21, 5, 6, 8, 25}},
        {"starport 9 and military 7", zone(9, 7, 4, 3, 0), {1, 24, 4, 21, 2, 5, 6, 8, 35, 36}},
        {"starport 8 and military 7: no bombers", zone(8, 7, 4, 3, 0), {1, 24, 4, 21, 2, 5, 6, 8}},
        {"a spice rating of 5", zone(0, 0, 5, 3, 0), {16}},
        {"mercenaries", zone(0, 0, 4, 3, 8), {39, 9, 5, 6, 8}},
        {"a recruitment drive", zone(0, 0, 4, 3, 21), {11, 30, 23, 5, 6, 8, 9, 36, 17}},
        {"a starport boom", zone(0, 0, 4, 3, 9), {23, 33}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recruitJobs(c.in), c.jobs) << c.name;
    }
}

TEST(RecruitOffersTest, LevelsFollowRumorsStandingAndEras) {
    using In = KVZoneRecruitOffers::Inputs;
    // Compare rows to see a rule at work. Rep 2500 gives levels 1 and 2 at starport 7, the same as
    // no standing, but 4 and 5 at starport 8. In the festival and graduation rows, permit 4 adds 3
    // and permit 3 adds 2.
    struct Case {
        const char* name;
        int rumor, starport, rep, rank, permit, era;
        int standard, military, permitBonus;
    } cases[] = {
        {"no standing", 0, 5, 0, 1, 0, 0, 1, 2, 0},
        {"rank 12 at a small starport", 0, 7, 0, 12, 0, 0, 2, 5, 0},
        {"Rep counts only at a large starport", 0, 7, 2500, 1, 0, 0, 1, 2, 0},
        {"Rep 2500 at starport 8", 0, 8, 2500, 1, 0, 0, 4, 5, 0},
        {"a festival with permit 4", 18, 5, 0, 1, 4, 0, 2, 4, 3},
        {"graduation with permit 3 and two eras", 19, 5, 0, 3, 3, 2, 5, 7, 2},
        {"rank 6 in a recruitment drive", 21, 5, 600, 6, 0, 1, 5, 8, 0},
    };
    for (const Case& c : cases) {
        In in;
        in.zoneRumor = c.rumor;
        in.starportRating = c.starport;
        in.rep = c.rep;
        in.rank = c.rank;
        in.permit = c.permit;
        in.eraBonus = c.era;
        const KVZoneRecruitOffers::Levels levels = KVZoneRecruitOffers::levels(in);
        EXPECT_EQ(levels.standard, c.standard) << c.name;
        EXPECT_EQ(levels.military, c.military) << c.name;
        EXPECT_EQ(levels.permit, c.permitBonus) << c.name;
    }
}

TEST(RecruitOffersTest, OffersShowOneLevelAndHandOverAnother) {
    KVZoneRecruitOffers::Inputs in;
    in.zoneRumor = 5;  // a closed starport brings in engineers of more levels
    in.starportRating = 8;
    in.militaryRating = 7;
    in.zoneType = 2;
    in.planetType = 3;
    in.rank = 5;
    const std::vector<KVRecruitOffer> offers = KVZoneRecruitOffers::offers(in);
    const KVRecruitOffer* engineer = recruitOffer(offers, 2);
    ASSERT_NE(engineer, nullptr);
    EXPECT_EQ(engineer->shownLevel, 1);
    // The recruit signed on is better than the one advertised: level 1 is shown and level 3 is
    // handed over.
    EXPECT_EQ(engineer->givenLevel, 3);
    const KVRecruitOffer* soldier = recruitOffer(offers, 5);
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->shownLevel, 4);
    // The text agrees with the table of jobs above, where a military rating of 4 is the first to
    // offer job 5.
    EXPECT_EQ(soldier->availability, "Available when Military > 3");
}

TEST(RecruitReviewTest, SkillLinesShowTheJobAndTheSum) {
    // The third argument is the job's own skill, and the sum with the second stands in brackets: 2
    // and 3 give "3 (5)", 4 and 0 give "0 (4)". With nothing to add the brackets are left out, and
    // with no skill at all the line is empty. The spaces are part of the text.
    EXPECT_EQ(KVZoneRecruitReview::skillLine(1, 0, 0), "");
    EXPECT_EQ(KVZoneRecruitReview::skillLine(1, 0, 3), " 3 Pilot");
    EXPECT_EQ(KVZoneRecruitReview::skillLine(1, 2, 3), " 3 (5) Pilot ");
    EXPECT_EQ(KVZoneRecruitReview::skillLine(0, 4, 0), " 0 (4) Ship Ops");
}

class RecruitScreenTest : public SpiceHallScreenTest {
protected:
    // Sends one of the ship's crew away, leaving a bunk free.
    void freeABunk() {
        // The crew member leaves the test's list, the save and the ship, so that all three agree.
        // Removal from the ship's dictionary comes last, because it gives up a reference and the
        // id is still read from the member up to then.
        KVEGameCharacterModel* leaving = hands.back();
        hands.pop_back();
        map->getGameDb()->deleteGameCharacter(leaving->getGameCharacterId());
        ship()->getCrew()->removeObjectForIntKey(leaving->getGameCharacterId());
    }
    // What the row's recruit button sends.
    static engine::CCMenuItemSprite* recruitSender(KVZoneRecruit* screen, int index) {
        // The tap handler takes the row from the sender's user object, so an item without target
        // or callback is enough to stand for the button of any row.
        engine::CCMenuItemSprite* item = screen->menuItem("btn_recruit", nullptr, nullptr);
        item->setUserObject(engine::CCInteger::create(index));
        return item;
    }
    int crewInSave() {
        // Reads committed rows of this ship alone, so a recruit who is aboard but not yet saved
        // does not count.
        return committed("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = " +
                         std::to_string(ship()->getShip()->getId()) + ";");
    }
};

TEST_F(RecruitScreenTest, ARecruitJoinsTheShipAndTheSave) {
    // Must come before the screen is used: the launched ship has no free bunk, and recruiting
    // would be refused.
    freeABunk();
    auto* screen = KVZoneRecruit::create(zone.get(), map.get());
    addSettled(screen);
    ASSERT_GE(screen->getRowCount(), 1);
    EXPECT_EQ(screen->getFreeBunks(), 1);
    // The counts are taken before the tap, so the test does not depend on how many crew the ship
    // starts with.
    const int before = crewInSave();
    const unsigned int aboard = ship()->getCrew()->count();
    KVEGenericTableItem* offer = screen->offerAt(0);
    const int onBoard = offer->getCount();
    screen->onRecruitTapped(recruitSender(screen, 0));
    EXPECT_EQ(screen->getLastRefusal(), "");
    const int recruit = screen->getReviewCrewId();
    ASSERT_GT(recruit, 0);
    EXPECT_NE(ship()->findCrewMember(recruit), nullptr) << "the recruit is aboard";
    EXPECT_EQ(ship()->getCrew()->count(), aboard + 1);
    EXPECT_EQ(crewInSave(), before + 1) << "the recruit is in the save";
    // An offer's item id is the job type, and the recruit must have the job of the row that was
    // tapped.
    EXPECT_EQ(ship()->findCrewMember(recruit)->getJobType(), offer->getItemId());
    EXPECT_EQ(offer->getCount(), onBoard + 1);
    // The hall starts with 5 recruits, so signing one on leaves 4.
    EXPECT_EQ(zone->getZoneState()->getZoneRecruits(), 4);
    EXPECT_EQ(map->getGameData()->getTurn(), kSpiceHallTurn + 1);
    // The single free bunk is now taken, which also switches off further recruiting on the same
    // screen.
    EXPECT_EQ(screen->getFreeBunks(), 0);
    EXPECT_FALSE(screen->canRecruit());
}

TEST_F(RecruitScreenTest, AFullShipSignsNobodyOn) {
    auto* screen = KVZoneRecruit::create(zone.get(), map.get());
    addSettled(screen);
    ASSERT_GE(screen->getRowCount(), 1);
    ASSERT_EQ(screen->getFreeBunks(), 0) << "the launched ship sails full";
    auto* toast = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
    ASSERT_NE(toast, nullptr) << "the hall says at once why its buttons are dimmed";
    EXPECT_STREQ(toast->getString(), "All bunks in our crew barracks are full.");
    const int before = crewInSave();
    // The row's own button, as a tap reaches it: it answers with the reason.
    engine::extension::CCTableViewCell* row = screen->tableCellAtIndex(screen->getTableView(), 0);
    // The button is dimmed but still active, so a tap is answered with the reason instead of being
    // ignored.
    auto* button = findDescendant<engine::CCMenuItemSprite>(row);
    ASSERT_NE(button, nullptr);
    button->activate();
    EXPECT_EQ(screen->getLastRefusal(), "All bunks in our crew barracks are full.");
    EXPECT_EQ(crewInSave(), before);
    // A refusal costs nothing: the pool is still 5 and no turn is spent.
    EXPECT_EQ(zone->getZoneState()->getZoneRecruits(), 5);
    EXPECT_EQ(map->getGameData()->getTurn(), kSpiceHallTurn);
}

TEST_F(RecruitScreenTest, AnEmptyHallSignsNobodyOn) {
    // With a bunk free, the empty hall is the remaining reason to refuse, and its own message can
    // be checked.
    freeABunk();
    // The third stock is the number of recruits. It is set to 0 before the screen is created.
    zone->setStocks(2, 2, 0);
    auto* screen = KVZoneRecruit::create(zone.get(), map.get());
    addSettled(screen);
    const int before = crewInSave();
    screen->onRecruitTapped(recruitSender(screen, 0));
    EXPECT_EQ(screen->getLastRefusal(), "There are no recruits left in the spice hall.");
    EXPECT_EQ(crewInSave(), before);
}

TEST_F(RecruitScreenTest, DismissingAReviewedRecruitSendsThemAwayButKeepsThePoolLower) {
    freeABunk();
    auto* screen = KVZoneRecruit::create(zone.get(), map.get());
    addSettled(screen);
    // Review is off until toggled, and the choice is kept in the save as a row of state type 141.
    screen->toggleReviewEachRecruit(nullptr);
    EXPECT_TRUE(screen->isReviewEachRecruit());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 141;"), 1);
    const int before = crewInSave();
    screen->onRecruitTapped(recruitSender(screen, 0));
    const int recruit = screen->getReviewCrewId();
    ASSERT_GT(recruit, 0);
    // Result 2 of the review dialog is the dismissal. The recruit has already been saved and taken
    // aboard by then, so both have to be undone.
    screen->onDialogResult(KVZoneRecruit::kReviewDialog, 2);
    EXPECT_EQ(ship()->findCrewMember(recruit), nullptr);
    EXPECT_EQ(crewInSave(), before);
    // The place in the pool is not given back, so dismissing recruits cannot be used to draw new
    // ones without end.
    EXPECT_EQ(zone->getZoneState()->getZoneRecruits(), 4);
    // -1 means that nobody is under review, so a later dialog result has no crew id left to act
    // on.
    EXPECT_EQ(screen->getReviewCrewId(), -1);
    EXPECT_EQ(screen->getFreeBunks(), 1);
}
