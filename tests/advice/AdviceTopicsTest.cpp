// Which advice the officers give for a table of game states (the topic asked
// for, the lessons taught before, the ship's crew and hold), the once-per-
// save rule across consults, the ship status lessons with the status
// screen's scrolling, the ship-combat lessons and the rectangles that follow
// the screen's size.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdviceStage.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVStatusMainDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "rules/path/KVEArray.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The lessons of the general advice; with all of them taught it has only its closing words left.
// The map help's own lesson, 3001, is not among them.
const std::vector<int> kAllGeneralTips = {3000, 3002, 3003, 3008, 3009, 3014, 3020, 3025, 3026};
const std::vector<int> kAllStatusTips = {3007, 3010, 3011, 3012, 3013, 3015};
const char* const kMoneyText = "As Captain, you have to make enough credits to keep your ship running and crew paid.";
// Shown when no lesson is left that fits the ship: either all are taught, or the untaught ones
// need a state the ship is not in.
const char* const kClosingText =
    "Check back with your Officers as the situation changes. The Consult button provides assistance on most screens.";

// The ship's state as the general advice reads it.
struct CrewState {
    // The defaults make a quiet ship: nobody to train, hurt or low in spirit, both cabins taken
    // and an empty hold. A case then changes only the figure it is about.
    int toTrain = 0;
    int wounded = 0;
    int lowSpirit = 0;
    int officers = 2;
    int cabins = 2;
    int cargo = 0;
};

// A status screen that records how the advice scrolls it.
class RecordingStatusScreen : public KVStatusMainDelegate {
public:
    void scrollToOffset(int offset) override { offsets.push_back(offset); }

    std::vector<int> offsets;
};

class AdviceTopicsTest : public AdviceStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1600, 900)); }

    void setCrewState(const CrewState& state) {
        KVMapShipSprite* ship = map->getShipSprite();
        ship->setCrewWithUnspentPoints(state.toTrain);
        ship->setCrewWounded(state.wounded);
        ship->setCrewLowSpirit(state.lowSpirit);
        ship->getOfficerSkills()->setMemberCount(state.officers);
        // The cabin count goes into the component summary and the ship type alike, so both agree:
        // 1 officer and 2 cabins leave 1 free.
        ship->getComponentSummary()->setHoldsOfficer(state.cabins);
        ship->getShipType()->setMaxOfficer(state.cabins);
        ship->setCargoTotal(state.cargo);
    }

    // The highlight page of the queue at index (counting pages only).
    static KVEGenericTableItem* queuedPage(KVBarkBox* box, unsigned int index) {
        // A page leaves the queue when it is shown: after showTopic(1) index 0 is the second page,
        // while for topics that only queue it is the first.
        return static_cast<KVEGenericTableItem*>(box->getPageQueue()->objectAtIndex(index));
    }
};

}  // namespace

// Each row runs one consult on a cleared set of lessons and checks the first text, the lessons
// written to the save and those that must stay untaught. Together the rows pin the order of the
// general advice: 3003, 3000, 3026, 3025, then a lesson the ship's state calls for, then 3014 and
// the closing words.
TEST_F(AdviceTopicsTest, TheTopicAndTheGameStateChooseTheAdvice) {
    struct Case {
        const char* what;
        int topic;
        std::vector<int> taughtBefore;
        CrewState crew;
        const char* shown;       // what the box shows first; "" = stays closed
        std::vector<int> newly;  // lessons this consult teaches
        std::vector<int> still;  // lessons it leaves untaught
    };
    std::vector<int> allButCargoList = {3000, 3002, 3003, 3008, 3009, 3020, 3025, 3026};
    // Each state moves one figure off the quiet ship, so the lesson given can only come from that
    // figure.
    CrewState training, cabinsFree, injured, demoralised;
    training.toTrain = 1;
    cabinsFree.officers = 1;
    injured.wounded = 2;
    demoralised.lowSpirit = 1;
    // The rows for topic 4 teach one more lesson each time, so the next one comes up: with 3003
    // and 3000 taught the consult gives 3026 and leaves 3025. The still lists show that a consult
    // does not use up the lessons behind the one it gives.
    const std::vector<Case> cases = {
        {"map help on a new game (compact)",
         1,
         {},
         {},
         "Whenever you need advice or help with a screen, open the Links menu and then chose to Consult with your "
         "officers.",
         {3001},
         {3003}},
        {"map help taught: money", 1, {3001}, {}, kMoneyText, {3003}, {3000}},
        {"galactic map",
         2,
         {},
         {},
         "The Galaxy Map shows all of the quadrants in the galaxy and the hyperwarp gates that connect them.",
         {3021},
         {3003}},
        {"orbital operations",
         3,
         {},
         {},
         "Use Patrol to join in the defense of local ship traffic in order to gain favor with the local faction.",
         {3022},
         {3003}},
        {"zone hub goes straight to the general advice", 4, {}, {}, kMoneyText, {3003}, {3001}},
        {"salvage goes straight to the general advice", 14, {}, {}, kMoneyText, {3003}, {3001}},
        {"any other topic", 7, {}, {}, kMoneyText, {3003}, {}},
        {"five-card draw",
         10,
         {},
         {},
         "Many types of risky ship or crew operations are played out in a 5 card draw.",
         {3004},
         {3005, 3003}},
        {"five-card talents",
         12,
         {3004},
         {},
         "Many Jobs offer Talents that can help change the odds in a 5 card draw.",
         {3005},
         {3003}},
        {"five-card lessons taught", 8, {3004, 3005}, {}, kMoneyText, {3003}, {}},
        {"alert bar",
         4,
         {3003},
         {},
         "This is your ship's alert bar. It's an information hub for both ship and crew",
         {3000},
         {3026}},
        {"fuel gauge",
         4,
         {3003, 3000},
         {},
         "This is our fuel gauge, letting us know how much Water-Fuel we have in the ship's tanks.",
         {3026},
         {3025}},
        {"cargo trade",
         4,
         {3003, 3000, 3026},
         {},
         "As Captain, you may decide to haul cargo between star systems in profitable trade.",
         {3025},
         {3014}},
        {"crew to train",
         4,
         {3003, 3000, 3026, 3025},
         training,
         "This notification lets you know that you have crew or officers who need to level up.",
         {3002},
         {3020}},
        {"free officer cabins",
         4,
         {3003, 3000, 3026, 3025},
         cabinsFree,
         "This notification lets you know that you have unoccupied officer cabins on your ship.",
         {3020},
         {3002}},
        {"cabins full: injuries",
         4,
         {3003, 3000, 3026, 3025},
         injured,
         "This notification lets you know that there are serious injuries among the crew.",
         {3008},
         {3002, 3020}},
        {"low morale",
         4,
         {3003, 3000, 3026, 3025},
         demoralised,
         "This notification lets you know that some crew members are dangerously low Morale.",
         {3009},
         {3002, 3020, 3008}},
        {"quiet ship: cargo list",
         4,
         {3003, 3000, 3026, 3025},
         {},
         "Here you can access a complete list of all your ship's cargo.",
         {3014},
         {3002, 3020, 3008, 3009}},
        {"quiet ship, cargo list taught: closing words",
         4,
         {3003, 3000, 3026, 3025, 3014},
         {},
         kClosingText,
         {},
         {3002, 3020, 3008, 3009}},
        {"everything taught",
         1,
         {3001, 3000, 3002, 3003, 3008, 3009, 3014, 3020, 3025, 3026},
         training,
         kClosingText,
         {},
         {}},
        {"desertion, whatever was taught",
         13,
         kAllGeneralTips,
         {},
         "A crew member has deserted our ship and disappeared into the spice hall.",
         {},
         {3019}},
        {"crew combat", 17, {}, {}, "", {}, {3003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one save, so rows written by the last one have to go before this case
        // teaches its own.
        for (int id = 3000; id <= 3032; ++id) map->getGameDb()->deleteGameState(id);
        teach(c.taughtBefore);
        setCrewState(c.crew);
        // Each case needs a new box as well: a box remembers the lessons it has seen, even after
        // their rows are deleted.
        KVBarkBox* box = makeBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->showTopic(c.topic), 0);
        EXPECT_EQ(box->getTopic(), c.topic);
        EXPECT_EQ(shownText(box), c.shown);
        EXPECT_EQ(box->isOpen(), std::string(c.shown) != "");
        for (int id : c.newly) EXPECT_TRUE(taught(id)) << id;
        for (int id : c.still) EXPECT_FALSE(taught(id)) << id;
        box->removeFromParent();
    }
}

// Asks for the same topic three times on one box. Each consult teaches its lesson, so the next
// goes one further: 3001, then 3003, then 3000.
TEST_F(AdviceTopicsTest, ConsultsOnTheMapWalkDownTheLessons) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    const char* const firsts[] = {
        "Whenever you need advice or help with a screen, open the Links menu and then chose to Consult with your "
        "officers.",
        kMoneyText,
        "This is your ship's alert bar. It's an information hub for both ship and crew",
    };
    for (const char* first : firsts) {
        box->showTopic(1);
        EXPECT_EQ(shownText(box), first);
        box->keyBackClicked();
        EXPECT_FALSE(box->isOpen());
    }
    EXPECT_EQ(map->closings, 3) << "the map help topic tells the map however it ends";
}

TEST_F(AdviceTopicsTest, TheMapHelpPlaysItsPagesInOrder) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->showTopic(1);
    const std::vector<std::string> rest = queuedTexts(box);
    // The first of the eight texts is already on screen, so seven are left in the queue.
    ASSERT_EQ(rest.size(), 7u);
    EXPECT_EQ(rest[0],
              "This is the event log where we can see the most recent events, such as Skill tests during travel. Tap "
              "and hold for descriptive tooltips.");
    EXPECT_EQ(rest[6], "You can rely on us, Captain.");
    // The compact event log rectangle hugs the right edge.
    EXPECT_EQ(queuedPage(box, 0)->getValue1(), 1600 - 65);
    tapScreen();
    // Its frame rings the 65 points of the log inside the window, drawn
    // smaller so that its pulse swells up to the window's edge.
    EXPECT_EQ(box->getSelectorFrame()->getContentSize().height, 404);
    // The pulse grows the frame to 1.1 times its size, so it is made 65 / 1.1, about 59.1, wide;
    // the tolerance takes up the float rounding.
    EXPECT_NEAR(box->getSelectorFrame()->getContentSize().width * 1.1f, 65, 0.01f);
    tapScreen();
    EXPECT_EQ(shownText(box), "Tap a star system on the map to move your ship. Tap and drag to pan.");
    // The third text is up and five are left: five taps show them and the sixth closes the box.
    for (int i = 0; i < 6; ++i) tapScreen();
    EXPECT_FALSE(box->isOpen());
}

TEST_F(AdviceTopicsTest, TheCargoListLessonSpeaksOfTheHold) {
    const struct {
        int cargo;
        const char* last;
    } cases[] = {
        {0, "Our cargo hold is empty. We should stop at a nearby zone and look for some profitable trade goods."},
        {1, "We should find somewhere profitable to sell off the trade goods in our hold."},
    };
    // With these four taught and a quiet ship, the cargo list is the next lesson.
    teach({3003, 3000, 3026, 3025});
    for (const auto& c : cases) {
        // The first round taught 3014, so its row goes; the new box below starts without a memory
        // of it.
        map->getGameDb()->deleteGameState(3014);
        CrewState state;
        state.cargo = c.cargo;
        setCrewState(state);
        KVBarkBox* box = makeBox();
        ASSERT_NE(box, nullptr);
        // Called directly, this queues the lesson without starting it, so all five texts are still
        // in the queue, the first included.
        box->showGeneralAdvice();
        const std::vector<std::string> texts = queuedTexts(box);
        ASSERT_EQ(texts.size(), 5u) << c.cargo;
        EXPECT_EQ(texts.back(), c.last);
        EXPECT_FALSE(box->isOpen()) << "the lesson builders only queue";
    }
}

// Both consults use one box and one save, so neither the box's memory nor the stored rows hold
// this topic back.
TEST_F(AdviceTopicsTest, DesertionPlaysEveryTimeItIsAskedFor) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    for (int consult = 0; consult < 2; ++consult) {
        box->showTopic(13);
        EXPECT_EQ(shownText(box), "A crew member has deserted our ship and disappeared into the spice hall.");
        EXPECT_EQ(queuedTexts(box).back(), "My officers are loyal and will never desert.");
        box->keyBackClicked();
    }
}

TEST_F(AdviceTopicsTest, TheShipStatusLessonsScrollTheCompactPanel) {
    RecordingStatusScreen status;
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    // Has to come before the consult, as the lesson's rectangle is worked out from it when the
    // topic is built.
    box->setPanelOffset(350);
    box->showShipOperatorsTopic(&status);
    EXPECT_EQ(box->getTopic(), 4);
    EXPECT_EQ(shownText(box), "Our ship and its complex components demands skilled operators.");
    // First the panel goes back to the top, then down by the lesson's own 200.
    EXPECT_EQ(status.offsets, (std::vector<int>{0, 200}));
    // X0 = W / 2, Y0 = H - 350 - 95 and the scroll amount as E.
    const int x0 = 800;
    // This is 455. The frame's middle then comes to y = 455 + 200 - 450 + 230 = 435 and to x =
    // 1435, halfway from the rectangle's left edge at 1270 to the window's edge at 1600.
    const int y0 = 900 - 350 - 95;
    // The rectangle runs past the window's right edge: its frame rings the
    // part inside.
    EXPECT_EQ(xy(box->getSelectorFrame()->getPosition()),
              xy(engine::CCPoint((x0 + 470 + 1600) / 2.0f, y0 + 200 - 450 + 230)));
    EXPECT_TRUE(taught(3007));
    EXPECT_FALSE(taught(3010));

    status.offsets.clear();
    box->showShipOperatorsTopic(&status);
    EXPECT_EQ(shownText(box), "Our ship's architecture, hull and components define the vessel's capabilities.");
    EXPECT_EQ(status.offsets, (std::vector<int>{0, 200}));
}

TEST_F(AdviceTopicsTest, AShipStatusConsultAfterEverythingPromisesMore) {
    // With both lists taught there is no lesson left for the consult to give.
    teach(kAllStatusTips);
    teach(kAllGeneralTips);
    RecordingStatusScreen status;
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->showShipOperatorsTopic(&status);
    EXPECT_EQ(shownText(box),
              "More explanations, suggestions and quips from my officers will be coming in future updates.");
    EXPECT_EQ(status.offsets, (std::vector<int>{0})) << "no lesson, no scroll beyond the top";
    tapScreen();
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(map->closings, 1);
}

// Both sizes keep the cards at 1325 by 424 and the stats at x 50, y 66. The 229 points between the
// card rows, 282 and 511, are also what the stats gain in height, 212 to 441.
TEST_F(AdviceTopicsTest, TheCardTableRectanglesFollowTheScreen) {
    struct Case {
        float width, height;
        int cards[4];
        int stats[4];
    };
    // 1600 x 900 is compact: the cards start 150 in; 1800 x 1024 is the full
    // layout, where the spare height lowers the card row.
    const Case cases[] = {
        {1600, 900, {130, 282, 1325, 424}, {50, 66, 250, 212}},
        {1800, 1024, {230, 511, 1325, 424}, {50, 66, 810, 441}},
    };
    for (const Case& c : cases) {
        // The last size taught this lesson, so its row is deleted to get it again.
        map->getGameDb()->deleteGameState(3004);
        KVBarkBox* box = makeBox();
        ASSERT_NE(box, nullptr);
        // The window stays 1600 by 900; the rectangles follow the box's content size, which must
        // be set before the topic is built.
        box->setContentSize(engine::CCSize(c.width, c.height));
        box->showCardGameTopic(9);
        KVEGenericTableItem* cards = queuedPage(box, 0);
        EXPECT_EQ((std::vector<int>{cards->getValue1(), cards->getValue2(), cards->getValue3(), cards->getValue4()}),
                  (std::vector<int>(c.cards, c.cards + 4)))
            << c.width;
        KVEGenericTableItem* stats = queuedPage(box, 3);
        EXPECT_EQ((std::vector<int>{stats->getValue1(), stats->getValue2(), stats->getValue3(), stats->getValue4()}),
                  (std::vector<int>(c.stats, c.stats + 4)))
            << c.width;
        EXPECT_EQ(queuedTexts(box)[1],
                  "When you spy to steal intel, one of these five cards will be your final result.");
    }
}

// Seven consults on one box go through the six lessons and then come up empty. The code returned
// is 0 for the first three, then 1, 2 and 3, and 0 again when nothing is left.
TEST_F(AdviceTopicsTest, ShipCombatTeachesSixLessonsAndNamesTheirTabs) {
    // The first lesson quotes this figure, so it is set before the consult that builds the text.
    map->getShipSprite()->getEngine()->setActionPoints(7);
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    const struct {
        int code;
        const char* first;
    } consults[] = {
        {0, "Battle between two capital ships is resolved in a series of high-action Turns."},
        {0, "To defeat the enemy ship in battle, we must achieve one of the possible victory conditions."},
        {0, "Changing range is often one of the more expensive operations in terms of Reactor Points."},
        {1, "Capital ship combat is more often decided by the exchange of devastating fire from ship weaponry."},
        {2, "Each Turn we can use a single Talent to change the course of the battle."},
        {3,
         "If our ship has a Launch Bay component, we can purchase craft and hire specialist pilots to fly these "
         "shuttles, bombers and interdictors."},
        {0, nullptr},
    };
    bool first = true;
    for (const auto& consult : consults) {
        EXPECT_EQ(box->showTopic(16), consult.code);
        EXPECT_FALSE(box->isOpen()) << "the combat screen starts the pages";
        // Read before startPages, which would take the first page out of the queue.
        const std::vector<std::string> texts = queuedTexts(box);
        if (consult.first) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0], consult.first);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        if (first) {
            EXPECT_EQ(
                texts[1],
                "On each Turn, we must decide how to spend the 7 Reactor Points (RP) generated by our void engine.");
            first = false;
        }
        box->startPages();
        // An empty queue closes the box at once, which is the seventh consult's case.
        EXPECT_EQ(box->isOpen(), consult.first != nullptr);
        box->keyBackClicked();
    }
}

TEST_F(AdviceTopicsTest, CombatRectanglesOnANarrowScreen) {
    // W = 680 gives D = 0: End Turn lies at W / 2 + 90, the order list at
    // W / 2 - 50 and 100 wide.
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->setContentSize(engine::CCSize(680, 900));
    box->showTopic(16);
    KVEGenericTableItem* endTurn = queuedPage(box, 3);
    EXPECT_EQ(endTurn->getTitle(), "When we've entered all of our orders, click End Turn.");
    // 680 / 2 + 90 = 430; the order list below starts at 340 - 50 = 290.
    EXPECT_EQ(endTurn->getValue1(), 430);
    // The box has already given its first combat lesson; with these two taught as well, the next
    // consult reaches the one that points at the order list. The box still finds them, since it
    // looks in the save for lessons it has not met.
    teach({3032, 3028});
    box->showTopic(16);
    KVEGenericTableItem* tab = queuedPage(box, 1);
    EXPECT_EQ(tab->getValue1(), 290);
    EXPECT_EQ(tab->getValue3(), 100);
    EXPECT_EQ(tab->getValue4(), 210);
}
