// A contact's mission offers on a launched captain's game: the offers of a
// seeded contact as their rows read them (payment, route, first leg, stale
// offers withdrawn), the sorts as strict orders, accepting an offer (and
// the game quit and continued), refusals that write nothing, the waypoint's
// toasts, the requests to the mission factory up to the contact's limit and
// the contact's limits by Effective Rep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactOfferSeeds.h"
#include "ContactStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCTouchDispatcher.h"
#include "game/map/KVMapShipSprite.h"
#include "ui/lists/KVEGridView.h"
#include "models/KVEGameCharacterModel.h"
#include "game/contacts/KVContactMissionTopics.h"
#include "game/contacts/KVContactOfferRows.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

namespace {

// The fixture opens a fresh game for a test and keeps the contact screen in details, because the
// offers are a child laid over that screen and the tests check both. A test seeds its rows first
// and calls openOffers afterwards, so that the screen finds them when it reads the save.
class ContactMissionOffersTest : public ContactStage {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The contact's screen with its offers laid over it.
    KVZoneContactMissionOffer* openOffers(int contactId) {
        // The pointer is kept even when the offers fail to appear, so a test can look at the
        // contact screen behind them. Faction Rep is zeroed before the service panel opens, so the
        // limits the offers show do not depend on what the launched game holds.
        details = openContact(contactId);
        if (details == nullptr) return nullptr;
        details->getFactionRank()->setRep(0);
        details->showServicePanel(KVContactServiceMissions);
        advance(0.3f);
        // The cast gives null both when no child carries the tag and when the child is of another
        // class, so callers assert the result before using it.
        return dynamic_cast<KVZoneContactMissionOffer*>(details->getChildByTag(kKVMissionOfferTag));
    }
    std::vector<std::string> titles(KVZoneContactMissionOffer* offers) {
        std::vector<std::string> out;
        // Row 0 is no offer, so reading starts at 1 and ends at the first row without one. Six
        // offers therefore make seven rows but six titles.
        for (int row = 1; offers->offerAt(row) != nullptr; ++row)
            out.push_back(offers->offerAt(row)->getMissionTitle());
        return out;
    }
    int offerState(int missionId) {
        // Reads the saved row and not the screen's model: 1 is an offer still open, 0 an accepted
        // mission.
        return committed("SELECT acceptState FROM GameMission WHERE _id = " + std::to_string(missionId) + ";");
    }

    // A crew member stands in for the story officer a mission asks for.
    void officerAboard(bool aboard) {
        // Changes the first crew member the ship's dictionary lists, on the model the map holds.
        // Without crew it returns quietly. Passing false sets the story id to 0.
        engine::CCDictionary* crew = map->getShipSprite()->getCrew();
        engine::CCArray* keys = crew != nullptr ? crew->allKeys() : nullptr;
        if (keys == nullptr || keys->count() == 0) return;
        auto* member = static_cast<KVEGameCharacterModel*>(
            crew->objectForIntKey(static_cast<engine::CCInteger*>(keys->objectAtIndex(0))->getValue()));
        member->setStoryCharacterId(aboard ? 202 : 0);
    }

    // Holds a reference to this fixture and uses its map when a seeding method is called, so it
    // can be built before SetUp has opened the game.
    ContactOfferSeeds seeds{*this};
    KVZoneContactDetails* details = nullptr;
};

// While the offers are open the service grid below must not take touches, or a tap could reach
// both layers. The wait after the back key lets the overlay leave before its tag is looked up
// again, and the contact screen itself must still be in the scene.
TEST_F(ContactMissionOffersTest, TheBackKeyClosesTheOffersAndHandsTheContactItsControlsBack) {
    const int contactId = seedContact({74, 5, 40});
    KVZoneContactMissionOffer* offers = openOffers(contactId);
    ASSERT_NE(offers, nullptr);
    EXPECT_FALSE(details->getServiceGrid()->isTouchEnabled());
    offers->keyBackClicked();
    advance(0.3f);
    EXPECT_EQ(details->getChildByTag(kKVMissionOfferTag), nullptr);
    EXPECT_TRUE(details->getServiceGrid()->isTouchEnabled());
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getRunningScene()->getChildren()->containsObject(details));
}

// ---- Offers of a seeded contact

struct OfferRowCase {
    // Used as offer title, so a failing comparison of titles shows which case is out of place.
    const char* name;
    int steps[3];       // 0: the ship's own world, -1: another world of the quadrant, n: n jumps away; 99 none
    // When both values are shown the distance comes before the payment, and the test passes its
    // arguments in that order.
    const char* route;  // %s the payment; %d the AU distance when shown
    const char* firstLeg;
};

// OwnWorld has to stay first: asking for the ship's own world may move the ship, and the distances
// of the later rows are measured from where it then stands. In the last row the quadrants lie 1
// and 2 jumps from the ship, and the expected total is 2, not their sum of 3.
const OfferRowCase kOfferRows[] = {
    {"OwnWorld", {0, 99, 99}, "Local Mission for %s", ""},
    {"SameQuadrant", {-1, 99, 99}, "Total of %d AU for %s", "%d AU to 1st Step"},
    {"OneJump", {1, 99, 99}, "Total of 1 Jump for %s", "One-Way Mission"},
    {"LocalThenTwoLegs", {-1, 1, 2}, "Total of 2 Jumps for %s", "%d AU to 1st Step"},
};

TEST_F(ContactMissionOffersTest, TheRowsOfASeededContactSayTheirPaymentAndRoute) {
    const int contactId = seedContact({74, 5, 40});
    int expectedDistance = 0;
    for (const OfferRowCase& row : kOfferRows) {
        SeededOffer offer;
        offer.title = row.name;
        for (int step : row.steps) {
            // 99 fills unused places of the fixed array, so it adds neither a step nor a payment.
            if (step == 99) continue;
            const int zone = step <= 0 ? seeds.zoneInQuadrant(step == 0) : seeds.zoneAtJumps(step);
            ASSERT_GT(zone, 0) << row.name;
            // Measured just for an offer whose first step is another world of the quadrant, since
            // that is the leg the AU text speaks of. Later local steps would not change it.
            if (step == -1 && offer.stepZones.empty()) expectedDistance = seeds.distanceTo(zone);
            offer.stepZones.push_back(zone);
        }
        seeds.seedOffer(contactId, offer);
    }
    // One past 40 percent of its time, one exactly at it, an old story offer.
    SeededOffer stale;
    // Created 41 turns ago with 59 to go, so 41 of 100 turns are gone and the offer is past the 40
    // percent mark. Its title is missing from the expected list below.
    stale.title = "Stale";
    stale.createdTurnsAgo = 41;
    stale.endInTurns = 59;
    stale.stepZones = {zoneId};
    seeds.seedOffer(contactId, stale);
    SeededOffer atForty = stale;
    // 40 of 100 turns gone is exactly the mark, and the offer is still listed: the comparison has
    // to be strict.
    atForty.title = "AtForty";
    atForty.createdTurnsAgo = 40;
    atForty.endInTurns = 60;
    seeds.seedOffer(contactId, atForty);
    // Has the same 41 of 100 turns as the stale offer, but mission type 1000 keeps it in the list.
    SeededOffer story = stale;
    story.title = "Story";
    story.missionType = 1000;
    seeds.seedOffer(contactId, story);

    KVZoneContactMissionOffer* offers = openOffers(contactId);
    ASSERT_NE(offers, nullptr);
    // Key 0 leaves the offers in the order they were seeded, which the expected titles rely on.
    offers->setSortKey(0);
    offers->reloadRows(false, false);
    EXPECT_EQ(titles(offers), (std::vector<std::string>{"OwnWorld", "SameQuadrant", "OneJump", "LocalThenTwoLegs",
                                                        "AtForty", "Story"}));
    // Six offers remain of the seven seeded, and row 0 brings the count back to seven.
    EXPECT_EQ(offers->getRows()->count(), 7u);
    EXPECT_EQ(offers->getRowCount(), 7);
    // Covers the four table offers; AtForty and Story come after them and have no route text to
    // compare. Row i + 1 skips row 0.
    for (int i = 0; i < 4; ++i) {
        const OfferRowCase& row = kOfferRows[i];
        KVEGameMissionModel* offer = offers->offerAt(i + 1);
        ASSERT_NE(offer, nullptr);
        int steps = 0;
        for (int step : row.steps) steps += step != 99 ? 1 : 0;
        // Seeded steps pay 1000 by default, so the three steps of LocalThenTwoLegs must read as
        // the money text for 3000.
        const std::string pay = formatMoney(1000 * steps);
        // A format with AU takes the distance and then the payment, the others the payment alone.
        // Handing the distance to a format with just %s would make it read an integer as text.
        const std::string route = std::string(row.route).find("AU") != std::string::npos
                                      ? rowFormat(row.route, expectedDistance, pay.c_str())
                                      : rowFormat(row.route, pay.c_str());
        EXPECT_EQ(KVContactOfferRows::routeLine(*offer), route) << row.name;
        EXPECT_EQ(KVContactOfferRows::firstLegLine(*offer), rowFormat(row.firstLeg, expectedDistance)) << row.name;
    }
}

// The first title has exactly 28 characters and stays whole. The second has 29, so its last letter
// gives way to three dots, which come on top of the 28.
TEST_F(ContactMissionOffersTest, TheRowTitleIsCutAfterTwentyEightCharacters) {
    EXPECT_EQ(KVContactOfferRows::shortTitle("abcdefghijklmnopqrstuvwxyzAB"), "abcdefghijklmnopqrstuvwxyzAB");
    EXPECT_EQ(KVContactOfferRows::shortTitle("abcdefghijklmnopqrstuvwxyzABC"), "abcdefghijklmnopqrstuvwxyzAB...");
}

// ---- Sorts

struct OfferSortCase {
    // The titles expected from row 1 on once this sort has been applied.
    int sort;
    std::vector<std::string> order;
};

TEST_F(ContactMissionOffersTest, EachSortIsAStrictOrderThatKeepsTiesInTheirOrder) {
    const int contactId = seedContact({74, 5, 40});
    const int far = seeds.zoneAtJumps(2);
    const int near = seeds.zoneAtJumps(1);
    // The ship is put at zoneId before the local zone is looked up, so that zone is a different
    // world and Zeal, seeded at zoneId, is the mission at the ship's own world.
    seeds.moveShipTo(zoneId);
    const int local = seeds.zoneInQuadrant(false);
    ASSERT_GT(far, 0);
    ASSERT_GT(near, 0);
    ASSERT_GT(local, 0);
    // Read in this order; a title that is a prefix of another comes after it
    // here, so only a strict title order puts it first.
    const struct {
        const char* title;
        int zone;
        int payment;
        int endIn;
    } seeded[] = {{"Cargo Run", far, 500, 300},
                  {"Cargo", near, 900, 300},
                  {"Arms Deal", local, 700, 100},
                  {"Zeal", zoneId, 900, 200}};
    for (const auto& row : seeded) {
        SeededOffer offer;
        offer.title = row.title;
        offer.stepZones = {row.zone};
        offer.paymentPerStep = row.payment;
        offer.endInTurns = row.endIn;
        seeds.seedOffer(contactId, offer);
    }
    KVZoneContactMissionOffer* offers = openOffers(contactId);
    ASSERT_NE(offers, nullptr);
    // The order of these cases matters. Cargo Run and Cargo both end in 300 turns and were seeded
    // in that order, yet the deadline case expects Cargo first, which is how the title case before
    // it leaves them. For payment, Cargo and Zeal tie at 900 and keep their seeded order.
    const OfferSortCase cases[] = {
        {KVOfferSortPayment, {"Cargo", "Zeal", "Arms Deal", "Cargo Run"}},
        {KVOfferSortTitle, {"Arms Deal", "Cargo", "Cargo Run", "Zeal"}},
        {KVOfferSortDeadline, {"Arms Deal", "Zeal", "Cargo", "Cargo Run"}},
        // An AU distance before the local mission and the jump counts.
        {KVOfferSortDistance, {"Arms Deal", "Zeal", "Cargo", "Cargo Run"}},
    };
    // The same open screen is sorted again and again, so a sort starts from the rows as the one
    // before left them.
    for (const OfferSortCase& c : cases) {
        offers->setSortKey(c.sort);
        offers->reloadRows(false, false);
        EXPECT_EQ(titles(offers), c.order) << "sort " << c.sort;
    }
}

// ---- Accepting

TEST_F(ContactMissionOffersTest, AnAcceptedOfferStaysAcceptedWithItsStepsKnownAfterTheGameIsContinued) {
    const int contactId = seedContact({74, 5, 40});
    SeededOffer seeded;
    // Two steps, one a jump away and one in zoneId, so the checks after continuing can tell that
    // acceptance reached both step rows and not just the first.
    seeded.stepZones = {seeds.zoneAtJumps(1), zoneId};
    const int missionId = seeds.seedOffer(contactId, seeded);
    // The save may hold no score row of this type yet; coalesce turns that into 0, so the later
    // check for one more works either way.
    const int scoreBefore = committed("SELECT coalesce(max(scoreValue), 0) FROM GameScore WHERE scoreType = 7;");
    KVZoneContactMissionOffer* offers = openOffers(contactId);
    ASSERT_NE(offers, nullptr);
    ASSERT_EQ(details->getOfferedMissionCount(), 1);
    offers->setSelectedRow(1);
    // Command 6 accepts the selected row without plotting a route. An empty toast means nothing
    // was refused.
    offers->runPaneCommand(6);
    EXPECT_EQ(offers->lastToast(), "");
    EXPECT_EQ(offers->getCommittedMissions(), 1);
    EXPECT_EQ(offers->offerAt(1), nullptr) << "the accepted mission leaves the list";
    EXPECT_EQ(details->getOfferedMissionCount(), 0);

    // Quit to the menu and continue the game.
    engine::CCDirector::sharedDirector()->popToRootScene();
    // Lets the director carry out the scene change before the map is replaced.
    frames(2);
    // Both pointers lead into the scenes just left, so they are cleared before anything can use
    // them again.
    hub = nullptr;
    details = nullptr;
    // A new map opened from the save stands for the continued game. What holds from here on was
    // read from stored rows and not from models left in memory.
    map = std::make_unique<ContactStageMap>();
    map->openLikeTheScene();
    const std::string mission = std::to_string(missionId);
    EXPECT_EQ(offerState(missionId), 0);
    // Seeded steps carry characterKnows -1. Acceptance must have made it positive on both.
    EXPECT_EQ(
        committed("SELECT count(*) FROM GameMissionStep WHERE missionId = " + mission + " AND characterKnows > 0;"), 2);
    EXPECT_EQ(map->getGameDb()->countGameMissions(contactId), 1);
    EXPECT_EQ(map->getGameDb()->readGameMissionStepsByStatus(1)->count(), 2u);
    EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 7;"), scoreBefore + 1);
}

struct RefusalCase {
    const char* name;
    // Row 0 stands for no selection, since offers begin at row 1.
    int row;        // the row accepted
    int committed;  // accepted missions of the contact already
    SeededOffer offer;
    const char* toast;  // %d: the number it names
    int number;
};

TEST_F(ContactMissionOffersTest, ARefusedOfferWritesNothing) {
    // The zone 0 is a placeholder: the loop puts zoneId in its place before seeding. The other
    // offers are copies of this one that differ in what they ask for.
    SeededOffer plain;
    plain.stepZones = {0};
    SeededOffer rank = plain;
    rank.requiresRank = 3;
    SeededOffer edict = plain;
    edict.requiresEdict = 2;
    SeededOffer guest = plain;
    guest.requiresGuest = 1;
    SeededOffer officer = plain;
    officer.missionType = 1200;
    officer.requiresRank = 3;
    const RefusalCase cases[] = {
        {"NothingSelected", 0, 0, plain, "You must select a mission to accept.", 0},
        {"AtTheLimit", 1, 1, plain, "You have committed to %d Mission. Complete it before asking for more.", 1},
        {"Rank", 1, 0, rank, "To qualify for this mission, you must have the military rank of at least", 0},
        {"Edict", 1, 0, edict, "To qualify for this mission, you must carry at least the", 0},
        // The story officer is aboard; the rank is lacking, and the quest
        // state the acceptance would clear stays.
        {"OfficerMissionLackingRank", 1, 0, officer,
         "To qualify for this mission, you must have the military rank of at least", 0},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int contactId = seedContact({74, 5, 40});
        SeededOffer offer = c.offer;
        offer.stepZones = {zoneId};
        const int missionId = seeds.seedOffer(contactId, offer);
        // Accepted missions are made by seeding an offer and changing its row in the save. One of
        // them fills the limit of 1 that applies at the Rep these tests use.
        for (int i = 0; i < c.committed; ++i) {
            SeededOffer taken = offer;
            taken.title = "Taken";
            const int takenId = seeds.seedOffer(contactId, taken);
            changeSave(
                "UPDATE GameMission SET acceptState = 0, missionType = 5 WHERE _id = " + std::to_string(takenId) + ";");
        }
        // Deleting first leaves exactly one row of state 201 whatever earlier cases did, so the
        // count of 1 below proves that the refusal did not clear it.
        changeSave("DELETE FROM QuestState WHERE stateType = 201; INSERT INTO QuestState (stateType) VALUES (201);");
        KVZoneContactMissionOffer* offers = openOffers(contactId);
        ASSERT_NE(offers, nullptr);
        // Needs the contact screen that openOffers stored. Rank 0 falls short of the required 3,
        // and edict 0 of the required 2.
        map->getCharacterRank(details->getContact()->getFactionId())->setRank(0);
        map->getCharacterRank(details->getContact()->getFactionId())->setEdict(0);
        if (c.offer.missionType == 1200) officerAboard(true);
        offers->setSelectedRow(c.row);
        EXPECT_FALSE(offers->acceptOffer(c.row, false));
        const std::string expected = c.number != 0 ? rowFormat(c.toast, c.number) : std::string(c.toast);
        // Compares just the beginning, because the rank and edict messages go on with the name of
        // what is lacking.
        EXPECT_EQ(offers->lastToast().substr(0, expected.size()), expected);
        EXPECT_EQ(offerState(missionId), 1);
        EXPECT_EQ(committed("SELECT count(*) FROM QuestState WHERE stateType = 201;"), 1);
        // The next case seeds its own contact and opens its own screen, so this one is closed and
        // the officer's story id taken off again.
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        hub = nullptr;
        officerAboard(false);
    }
}

// The map gives a prepared route answer instead of plotting. The answer is one more than the
// jumps: 1 means the same quadrant, 3 means 2 jumps, and -1 means no route. The mission is
// accepted in all three cases, even without a route.
TEST_F(ContactMissionOffersTest, AcceptAndWaypointSaysWhatRouteWasPlotted) {
    const struct {
        int planned;
        std::string toast;
    } cases[] = {
        {1, "Accepted mission and plotted route within quadrant."},
        {3, "Accepted mission and plotted 2 jump route."},
        {-1, "Accepted mission, but no route to its first step could be plotted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planned);
        const int contactId = seedContact({74, 5, 40});
        SeededOffer offer;
        offer.stepZones = {zoneId};
        const int missionId = seeds.seedOffer(contactId, offer);
        KVZoneContactMissionOffer* offers = openOffers(contactId);
        ASSERT_NE(offers, nullptr);
        map->routeAnswer = c.planned;
        offers->setSelectedRow(1);
        offers->runPaneCommand(1);
        EXPECT_EQ(offers->lastToast(), c.toast);
        EXPECT_EQ(offerState(missionId), 0);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        hub = nullptr;
    }
}

// ---- New offers

TEST_F(ContactMissionOffersTest, RequestsMakeOffersUntilMoreAreListedThanTheLimit) {
    // A contact without traits: its trait card asks about no trait.
    const int contactId = seedContact({74, 5, 40});
    changeSave("UPDATE GameData SET turn = 400;");
    // The turn is set in the save and in the loaded model, so that code reading either one works
    // with 400.
    map->getGameData()->setTurn(400);
    KVZoneContactMissionOffer* offers = openOffers(contactId);
    ASSERT_NE(offers, nullptr);
    ASSERT_EQ(offers->getMissionLimit(), 1);
    ASSERT_EQ(offers->getTrait(), nullptr);
    const std::string offered =
        "SELECT count(*) FROM GameMission WHERE acceptState = 1 AND contactId = " + std::to_string(contactId) + ";";
    int listed = 0;
    // A request may come to nothing, so up to four are made to get two offers. Row 0 is subtracted
    // from the row count, and the listed offers must match the committed ones after each request.
    for (int request = 0; request < 4 && listed < 2; ++request) {
        offers->requestTraitMission(nullptr);
        listed = offers->getRowCount() - 1;
        EXPECT_EQ(committed(offered), listed);
    }
    ASSERT_EQ(listed, 2) << "the factory made no offer to list";
    // Two listed offers exceed the limit of 1, so this request is turned down and the committed
    // count stays at 2.
    offers->requestTraitMission(nullptr);
    EXPECT_EQ(offers->lastToast(), "I've already given you 2 options. Complete some before asking for more.");
    EXPECT_EQ(committed(offered), 2);
}

// A request the factory makes nothing of is not met with the promise of a
// mission, and the screen takes touches again.
TEST_F(ContactMissionOffersTest, ARequestThatMakesNothingPromisesNoMission) {
    const int contactId = seedContact({74, 5, 40});
    KVZoneContactMissionOffer* offers = openOffers(contactId);
    ASSERT_NE(offers, nullptr);
    // Compared with itself later, so the test need not know how many rows an empty list has.
    const int rowsBefore = offers->getRowCount();
    offers->requestMission(KVMissionRequestFixed, 999);  // an id that builds no step
    EXPECT_EQ(offers->getRowCount(), rowsBefore);
    EXPECT_EQ(committed("SELECT count(*) FROM GameMission WHERE contactId = " + std::to_string(contactId) + ";"), 0);
    EXPECT_NE(offers->lastToast(), "Let's discuss the mission, Captain");
    EXPECT_FALSE(offers->lastToast().empty());
    // Dispatching is global to the director; left off after a failed request, it would block
    // touches on the whole screen.
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
}

// The values sit at the edges of the steps: 19 gives 1 and 20 gives 2, 249 gives 4 and 250 gives
// 5. At 250 there is no further threshold, so the text changes its form.
TEST(ContactMissionLimits, EffectiveRepSetsTheLimitAndTheNextThreshold) {
    const struct {
        int effectiveRep;
        int limit;
        std::string text;
    } cases[] = {
        {19, 1, "0/1 (Achieving 20 Effective Rep will allow for more concurrent Missions)"},
        {20, 2, "0/2 (Achieving 50 Effective Rep will allow for more concurrent Missions)"},
        {99, 3, "0/3 (Achieving 100 Effective Rep will allow for more concurrent Missions)"},
        {249, 4, "0/4 (Achieving 250 Effective Rep will allow for more concurrent Missions)"},
        {250, 5, "0/5 (Max Concurrent Missions per Contact)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVContactMissionTopics::missionLimit(c.effectiveRep), c.limit) << c.effectiveRep;
        EXPECT_EQ(KVContactMissionTopics::currentMissionsText(0, c.effectiveRep), c.text);
    }
    // A number of offers equal to the limit still allows a request; one more does not. That is why
    // a contact with limit 1 can list two.
    EXPECT_FALSE(KVContactMissionTopics::tooManyOffers(1, 1));
    EXPECT_TRUE(KVContactMissionTopics::tooManyOffers(2, 1));
}

// The goal card the talk shows: the era's goal for the contact's type or
// story id, then the Vozezeri's where the quadrant is raided.
TEST(ContactMissionGoals, TheEraAndTheQuadrantGiveTheContactItsGoal) {
    // Rows differ in pairs to show one rule at a time. In era 3, type 19 gets 8015, but not with
    // story id 6100. A stored 5012 survives for type 65 but is replaced by 9028 for story id 9025
    // in era 4. Rumor type 7 turns the 0 of era 11, type 76 into 2311, yet leaves 6022 alone in
    // era 5.
    const struct {
        int era, contactType, storyId, storedGoal, rumorType, goal;
    } cases[] = {
        {3, 55, 0, 0, 0, 8026},       {3, 19, 0, 0, 0, 8015},    {3, 19, 6100, 0, 0, 0},    {3, 65, 0, 5012, 0, 5012},
        {4, 79, 9025, 5012, 0, 9028}, {4, 79, 9026, 0, 0, 9028}, {4, 55, 9027, 0, 0, 9029}, {4, 40, 0, 0, 0, 0},
        {10, 76, 0, 0, 0, 2312},      {11, 56, 0, 0, 0, 10020},  {11, 76, 0, 0, 0, 0},      {11, 40, 0, 8026, 0, 8026},
        {11, 76, 0, 0, 7, 2311},      {10, 40, 0, 0, 7, 2312},   {5, 1, 0, 6022, 7, 6022},  {5, 79, 9025, 0, 0, 0},
    };
    for (const auto& c : cases) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setContactId(c.contactType);
        contact->setStoryContactId(c.storyId);
        // A contact without a stored goal keeps its fresh values, so the goal type must then come
        // from the call under test.
        if (c.storedGoal != 0) {
            contact->setMissionGoalId(c.storedGoal);
            contact->setMissionGoalType(4);
        }
        KVContactMissionTopics::giveEraGoal(contact, c.era, c.rumorType);
        const std::string which = "era " + std::to_string(c.era) + ", type " + std::to_string(c.contactType) +
                                  ", story " + std::to_string(c.storyId) + ", rumor " + std::to_string(c.rumorType);
        EXPECT_EQ(contact->getMissionGoalId(), c.goal) << which;
        // Goal and type go together: type 4 with any goal, 0 without one.
        EXPECT_EQ(contact->getMissionGoalType(), c.goal == 0 ? 0 : 4) << which;
    }
}

}  // namespace
