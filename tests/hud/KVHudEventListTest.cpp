// The HUD event list: numbering, the history bound, the stack with a pinned
// rumor, trimming, compact rows, new events sliding in, the look of a row by
// its kind, the hover of a row with what the event did, and the HUD date
// hover.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/hud/KVHudEventList.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/path/KVEArray.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/map/StubRegionMap.h"
#include "ui/hovers/KVHoverDate.h"
#include "ui/hovers/KVHoverEvent.h"
#include "ui/hovers/KVHoverLateBindGenericArray.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

using engine::CCNode;

// Builds an entry with a fixed first argument of 40, so tests vary only title, kind and text. The
// default kind 5 has no icon of its own in the look table below and gets the plain one.
KVEShipsLogModel* logEntry(const std::string& title, int kind = 5, const std::string& text = "") {
    return KVEShipsLogModel::createEntry(40, title, kind, text);
}

// The stub map with a game row of the test's: it keeps the row retained.
class DatedRegionMap : public StubRegionMap {
public:
    // Balances the retain made by the test that sets the row; a row stored here without a retain
    // would be released once too often.
    ~DatedRegionMap() override {
        if (gameRow != nullptr) gameRow->release();
    }
    // Only the date hover test gives a row, so in the other tests the list and hovers work with a
    // map whose game data is null.
    KVXGameDataModel* getGameData() override { return gameRow; }
    KVXGameDataModel* gameRow = nullptr;  // retained; null until a test gives one
};

// Each test gets a fresh list on a fresh map. The list writes its history, pending events and
// serial to the map, which is why the checks read some results from the map and others from the
// list's shown rows.
class EventListTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1280, 720, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        map = std::make_unique<DatedRegionMap>();
        // The list takes the map as a raw pointer, so the map has to be made first and outlive it.
        // The scene holds the list from addChild on, and the member is only a borrowed pointer.
        list = KVHudEventList::create(1, map.get());
        ASSERT_NE(list, nullptr);
        scene->addChild(list, 22, -1);
        frame();
    }
    void TearDown() override {
        // The list goes with the stage before its map is destroyed; the other order would leave it
        // pointing at a dead map while it is torn down.
        closeStage();
        map.reset();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Titles count from "Event 0" on every call, so a second call in one test would repeat them.
    // The highest number is the newest event.
    void addEvents(int count) {
        for (int i = 0; i < count; ++i) {
            list->addEvent(logEntry("Event " + std::to_string(i)), false);
        }
    }
    // Reads the titles in the order of the shown rows, newest first. A row without a title label
    // gives an empty string instead of being skipped, so positions in the result still match row
    // indexes.
    std::vector<std::string> shownTitles() {
        std::vector<std::string> titles;
        for (unsigned int i = 0; i < list->getShownRows()->count(); ++i) {
            auto* row = static_cast<CCNode*>(list->getShownRows()->objectAtIndex(i));
            auto* title = dynamic_cast<engine::CCLabelBMFont*>(row->getChildByTag(3));
            titles.push_back(title != nullptr ? title->getString() : "");
        }
        return titles;
    }
    // Index 0 is the oldest entry kept. The index is not checked here, so a caller has to know the
    // history is long enough.
    KVEShipsLogModel* historyAt(unsigned int i) {
        return static_cast<KVEShipsLogModel*>(map->getEventHistory()->objectAtIndex(i));
    }

    std::unique_ptr<DatedRegionMap> map;
    KVHudEventList* list = nullptr;
};

}  // namespace

// Seven events are one more than fit beside a pinned row. "Event 0" leaves the shown rows and the
// pending events, which drop to 6, but stays in the history. The cell count is 7 again because the
// pinned row is counted with the six events.
TEST_F(EventListTest, SevenEventsAndAPinnedRumorShowTheSixNewest) {
    addEvents(7);
    KVEShipsLogModel* rumor = logEntry("Rumor: Spice glut", 18);
    rumor->setRefScope(3);
    rumor->setRefType(2);
    list->pinEvent(rumor);
    ASSERT_NE(list->getPinnedRow(), nullptr);
    EXPECT_FLOAT_EQ(list->getPinnedRow()->getPositionY(), 106);
    EXPECT_EQ(shownTitles(),
              (std::vector<std::string>{"Event 6", "Event 5", "Event 4", "Event 3", "Event 2", "Event 1"}));
    EXPECT_EQ(map->getPendingEvents()->count(), 6u);
    // The dropped event stays the oldest entry of the history.
    EXPECT_EQ(historyAt(0)->getLogEntry(), "Event 0");
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 7u);
    // Each shown row carries its event's hover; the pinned row an item list.
    KVEArray* hovers = list->getHoverLayer()->getHovers();
    // One hover for the pinned row comes first, then six for the events, so the loop below starts
    // at index 1.
    ASSERT_EQ(hovers->count(), 7u);
    EXPECT_NE(dynamic_cast<KVHoverLateBindGenericArray*>(hovers->objectAtIndex(0)), nullptr);
    for (unsigned int i = 1; i < hovers->count(); ++i) {
        EXPECT_NE(dynamic_cast<KVHoverEvent*>(hovers->objectAtIndex(i)), nullptr) << i;
    }
}

// The list's backing stands behind its rows only: a game just continued has
// no event yet, and an empty panel at the window's edge showed nothing.
TEST_F(EventListTest, TheBackingShowsOnlyBehindRows) {
    // The rows cross the compact flag with no event and one event, then pin a rumor with no event
    // at all, which shows that a pinned row alone is enough to bring up the backing.
    struct Case {
        const char* name;
        bool compact;
        int events;
        bool pinned;
        bool shown;
    };
    const Case cases[] = {
        {"no event", false, 0, false, false},          {"no event, compact", true, 0, false, false},
        {"one event", false, 1, false, true},          {"one event, compact", true, 1, false, true},
        {"a pinned rumor alone", true, 0, true, true},
    };
    for (const Case& c : cases) {
        // One list serves the whole table, so events and pinned row are both taken away before
        // each case; they are cleared by separate calls.
        list->clear();
        list->clearPinned();
        list->setCompact(c.compact);
        addEvents(c.events);
        if (c.pinned) list->pinEvent(logEntry("Rumor: Pirates", 18));
        list->refresh();
        frame();
        ASSERT_NE(list->getBackground(), nullptr);
        EXPECT_EQ(list->getBackground()->isVisible(), c.shown) << c.name;
    }
    // The last case left the backing visible behind a pinned rumor, so this checks that it is
    // hidden again, not merely that it starts hidden.
    list->clear();
    list->clearPinned();
    list->refresh();
    EXPECT_FALSE(list->getBackground()->isVisible()) << "cleared";
}

// The backing is as tall as the rows it stands behind: its top a little
// over the highest row's, whatever their number, not an empty panel over a
// few rows.
TEST_F(EventListTest, TheBackingEndsJustOverTheHighestRow) {
    // One and three rows leave the list partly filled and seven events fill it, so a backing of
    // one fixed height could not pass all three rounds.
    for (const int events : {1, 3, 7}) {
        SCOPED_TRACE(events);
        list->clear();
        list->clearPinned();
        addEvents(events);
        list->refresh();
        // A second of stage time lets rows that are still moving settle before they are measured.
        advance(1.0f);
        ASSERT_NE(list->getBackground(), nullptr);
        // The highest top is taken over all rows instead of from the first or last one, so the
        // check does not depend on how row order maps to height.
        float highest = 0;
        for (unsigned int i = 0; i < list->getShownRows()->count(); ++i) {
            auto* row = static_cast<engine::CCNode*>(list->getShownRows()->objectAtIndex(i));
            highest = std::max(highest, row->boundingBox().getMaxY());
        }
        const float top = list->getBackground()->boundingBox().getMaxY();
        // The two bounds leave a margin of 0 to 30 points: with the highest row ending at 158, the
        // backing may end anywhere from 158 to 188.
        EXPECT_GE(top, highest);
        EXPECT_LE(top, highest + 30) << "an empty panel over the rows";
    }
}

// With 51 events the first one falls out, so index 0 holds "Event 1" and index 49 holds "Event
// 50". That last entry has id 50, which shows that ids start at 0 and are not renumbered when the
// history drops its oldest.
TEST_F(EventListTest, HistoryKeepsTheLastFiftyAndIdsWrapAfterAThousand) {
    addEvents(51);
    list->refresh();
    ASSERT_EQ(map->getEventHistory()->count(), 50u);
    EXPECT_EQ(historyAt(0)->getLogEntry(), "Event 1");
    EXPECT_EQ(historyAt(49)->getId(), 50);

    // A serial past a thousand starts over: the event added at 1001 gets id 0 and leaves the
    // serial at 1 for the next one. Ids are therefore unique only within about a thousand events,
    // far more than the fifty kept.
    map->setEventSerial(1001);
    KVEShipsLogModel* wrapped = logEntry("Wrapped");
    list->addEvent(wrapped, true);
    EXPECT_EQ(wrapped->getId(), 0);
    EXPECT_EQ(map->getEventSerial(), 1);
}

// A compact row stands 60 points in from the window's right edge, at x 1220, and is 53 wide. It
// holds no label at all, so shownTitles would return empty strings here.
TEST_F(EventListTest, CompactRowsAreIconsOnlyAtTheRightEdge) {
    list->setCompact(true);
    addEvents(2);
    list->refresh();
    ASSERT_EQ(list->getShownRows()->count(), 2u);
    auto* row = static_cast<CCNode*>(list->getShownRows()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(row->getPositionX(), 1280 - 60);
    EXPECT_FLOAT_EQ(row->getContentSize().width, 53);
    EXPECT_TRUE(labelTextsUnder(row).empty());
}

// Rows are 52 apart and the pinned one stands at 106, so the first event above it is at 158.
TEST_F(EventListTest, NewEventsSlideInAboveThePinnedRow) {
    list->setAnimateNew(true);
    list->pinEvent(logEntry("Rumor: Pirates", 18));
    addEvents(1);
    list->refresh();
    auto* first = static_cast<CCNode*>(list->getShownRows()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(first->getPositionY(), 106 + 52);

    // Both events arrive before one refresh and so come in as a batch of two. The row already
    // shown moves up by 2 x 52 = 104, from 158 to 262, to make room below it.
    list->addEvent(logEntry("Second"), false);
    list->addEvent(logEntry("Third"), false);
    list->refresh();
    advance(0.5f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 106 + 52 + 104) << "moved up by two rows";
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Third", "Second", "Event 0"}));
    // Inside the batch the heights follow arrival: "Second" takes 158 and "Third" 210, although
    // "Third" comes first among the shown rows. A row's height therefore cannot be worked out from
    // its index alone.
    auto* second = static_cast<CCNode*>(list->getShownRows()->objectAtIndex(1));
    auto* third = static_cast<CCNode*>(list->getShownRows()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(second->getPositionY(), 106 + 52);
    EXPECT_FLOAT_EQ(third->getPositionY(), 106 + 104);
    // The three events are pending; the pinned rumor is not counted among them.
    EXPECT_EQ(map->getPendingEvents()->count(), 3u);
}

// Every entry kind 0 to 45 without a picture and with one, and every skill
// 0 to 20 of a passed and a failed test, as the rows looked before their
// icons were tables.
TEST_F(EventListTest, EveryKindAndSkillHasItsRowLook) {
    const std::string plain = "icon_event_travel_good.png";
    std::map<int, std::string> icons = {
        {1, "icon_event_travel_warning.png"},  {6, "icon_event_travel_warning.png"},
        {10, "icon_event_travel_warning.png"}, {32, "icon_event_travel_warning.png"},
        {2, "icon_event_mission_fail.png"},    {3, "icon_event_mission_success.png"},
        {4, "icon_event_mission_success.png"}, {9, "icon_event_levelup.png"},
        {16, "icon_event_trait.png"},          {17, "icon_event_trait_bad.png"},
        {18, "icon_event_travel_rumor.png"},   {33, "icon_event_conflict_tradeban.png"},
        {34, "icon_event_refuel.png"},         {35, "icon_event_trait_mutate.png"},
        {38, "icon_event_skill_repair.png"},   {39, "icon_event_rtg.png"},
    };
    // Only these kinds may show the entry's own picture. Kind 18 is in both tables: with a picture
    // it shows that, without one its rumor icon. Kind 1 ignores a picture and keeps its warning
    // icon.
    const std::set<int> takePicture = {8, 18, 23, 26, 36, 37};
    for (int kind = 0; kind <= 45; ++kind) {
        for (const std::string picture : {"", "icon_mission_cargo.png"}) {
            KVEShipsLogModel* entry = logEntry("T", kind);
            entry->setIconName(picture);
            const KVHudEventList::RowStyle style = KVHudEventList::rowStyle(entry);
            const auto icon = icons.find(kind);
            // The order of choice is the entry's picture if the kind takes one, then the kind's
            // own icon, then the plain one.
            const std::string expected = !picture.empty() && takePicture.count(kind) != 0 ? picture
                                         : icon != icons.end()                            ? icon->second
                                                                                          : plain;
            EXPECT_EQ(style.icon, expected) << "kind " << kind << " picture '" << picture << "'";
            EXPECT_EQ(style.titleFont, kind == 18 ? "fonts/font_kvx_yellow.fnt" : "fonts/kvx_body_small_white.fnt")
                << "kind " << kind;
            EXPECT_EQ(style.textFont,
                      kind == 24 || kind == 27 ? "fonts/font_body_red.fnt" : "fonts/kvx_body_small_blue.fnt")
                << "kind " << kind;
        }
    }
    const std::map<int, std::string> skills = {{5, "tactics"}, {7, "pilot"},        {8, "shipops"},
                                               {10, "repair"}, {11, "electronics"}, {12, "navigation"},
                                               {13, "doctor"}, {14, "command"},     {16, "intimidate"}};
    // Only nine of the 21 skills have an icon. For the others a failed test falls back to the same
    // plain icon as a passed one, with no "_fail" suffix.
    for (int skill = 0; skill <= 20; ++skill) {
        const auto name = skills.find(skill);
        // The first pair spells out its type because the loop deduces the list's element type from
        // it; the bare braces after it give nothing to deduce from.
        for (const auto& [kind, suffix] :
             {std::pair<int, std::string>{22, ""}, {25, ""}, {24, "_fail"}, {27, "_fail"}}) {
            KVEShipsLogModel* entry = logEntry("T", kind);
            entry->setSkillId(skill);
            EXPECT_EQ(KVHudEventList::rowStyle(entry).icon,
                      name != skills.end() ? "icon_event_skill_" + name->second + suffix + ".png" : plain)
                << "kind " << kind << " skill " << skill;
        }
    }
}

// Picked combinations that show which input decides what. Kind 24 with skill 6 has no skill icon
// but keeps the red text, so the font follows the kind alone; kind 77, outside the range tested
// above, falls back to the plain look instead of failing.
TEST_F(EventListTest, RowLooksFollowTheKindSkillAndEffects) {
    struct Case {
        int kind, skill;
        std::string icon;
        std::string textFont;
    } cases[] = {
        {24, 7, "icon_event_skill_pilot_fail.png", "fonts/font_body_red.fnt"},
        {24, 6, "icon_event_travel_good.png", "fonts/font_body_red.fnt"},
        {22, 12, "icon_event_skill_navigation.png", "fonts/kvx_body_small_blue.fnt"},
        {2, 0, "icon_event_mission_fail.png", "fonts/kvx_body_small_blue.fnt"},
        {23, 0, "icon_event_travel_good.png", "fonts/kvx_body_small_blue.fnt"},
        {18, 0, "icon_event_travel_rumor.png", "fonts/kvx_body_small_blue.fnt"},
        {77, 0, "icon_event_travel_good.png", "fonts/kvx_body_small_blue.fnt"},
    };
    for (const Case& c : cases) {
        KVEShipsLogModel* entry = logEntry("T", c.kind);
        entry->setSkillId(c.skill);
        const KVHudEventList::RowStyle style = KVHudEventList::rowStyle(entry);
        EXPECT_EQ(style.icon, c.icon) << c.kind << "/" << c.skill;
        EXPECT_EQ(style.textFont, c.textFont) << c.kind << "/" << c.skill;
    }

    // The badge's file name is put together from letters for the effects an entry has: hits,
    // component damage and fuel together give "HSF", and an entry without effects leaves the bare
    // stem.
    KVEShipsLogModel* hit = logEntry("Ambush");
    hit->setCrewHits(2);
    hit->setComponentDamage(-1);
    hit->setFuelCost(5);
    EXPECT_EQ(KVHudEventList::badgeName(hit), "icon_event_HSF.png");
    KVEShipsLogModel* calm = logEntry("Calm");
    EXPECT_EQ(KVHudEventList::badgeName(calm), "icon_event_.png");
    CCNode* row = list->buildEventRow(calm, false);
    // Either no badge node or a hidden one passes, since both look the same to the player.
    CCNode* badge = row->getChildByTag(5);
    EXPECT_TRUE(badge == nullptr || !badge->isVisible()) << "no effects, no badge";

    // A title of 100 characters is cut to its first 80, with no dots added to mark the cut.
    KVEShipsLogModel* wordy = logEntry(std::string(100, 'w'));
    CCNode* long_row = list->buildEventRow(wordy, false);
    auto* title = dynamic_cast<engine::CCLabelBMFont*>(long_row->getChildByTag(3));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::string(title->getString()), std::string(80, 'w'));
}

// The ship carries one crew member under key 4, so an entry naming member 4 can be resolved to
// "Ivo Marsh", while members 9 and 0 find nobody.
TEST_F(EventListTest, EventHoverListsWhatTheEventDid) {
    KVMapShipSprite* ship = KVMapShipSprite::create();
    engine::CCDictionary* crew = engine::CCDictionary::create();
    KVEGameCharacterModel* pilot = KVEGameCharacterModel::create();
    pilot->setGameCharacterId(4);
    pilot->setDisplayName("Ivo Marsh");
    crew->setObjectForIntKey(pilot, 4);
    ship->setCrew(crew);
    map->setShipSprite(ship);
    // Component damage is signed: -4 reads as damage suffered and 4 as a repair. Saving talents of
    // -1 leave the line out, 0 writes "No Saving Talents" and higher values write the number, so
    // an entry that was not a skill test has to hold -1, not 0.
    struct Case {
        int crewHits, hitDamage, morale, moraleLoss, component, fuel, xp, member, saving;
        std::vector<std::string> rows;
    } cases[] = {
        {2, 8, 0, 0, -4, 0, 0, 0, -1, {"Crew takes 2 hits for up to 8 damage each", "Ship suffers 4 component damage"}},
        {0,
         0,
         3,
         5,
         4,
         6,
         2,
         0,
         -1,
         {"Crew takes 3 hits for up to 5 Morale loss each", "Repaired 4 component damage", "6 additional fuel cost",
          "2 crew gained Experience"}},
        {0, 0, 0, 0, 0, 0, 0, 4, 0, {"Ivo Marsh", "No Saving Talents in reserve for this Skill at time of test"}},
        {0, 0, 0, 0, 0, 0, 0, 9, 1, {"1 Saving Talents in reserve for this Skill at time of test"}},
        {0, 0, 0, 0, 0, 0, 0, 0, 3, {"3 Saving Talents in reserve for this Skill at time of test"}},
    };
    for (const Case& c : cases) {
        KVEShipsLogModel* entry = logEntry("Skirmish", 5, "Raiders off the bow");
        entry->setCrewHits(c.crewHits);
        entry->setHitDamage(c.hitDamage);
        entry->setMoraleHits(c.morale);
        entry->setMoraleLoss(c.moraleLoss);
        entry->setComponentDamage(c.component);
        entry->setFuelCost(c.fuel);
        entry->setXpCrew(c.xp);
        entry->setCharacterId(c.member);
        entry->setSavingTalents(c.saving);
        entry->setId(17);
        KVHoverEvent* hover = KVHoverEvent::create(entry, map.get());
        ASSERT_NE(hover, nullptr);
        // The hover's group id is the entry's id, which ties it to the event it describes.
        EXPECT_EQ(hover->getGroupId(), 17);
        scene->addChild(hover, 1, -1);
        hover->setVisible(true);
        for (const std::string& text : c.rows) {
            EXPECT_TRUE(showsLabelText(hover, text)) << text;
        }
        EXPECT_TRUE(showsLabelText(hover, "Skirmish"));
        EXPECT_TRUE(showsLabelText(hover, "Raiders off the bow"));
        // The two extra labels are the title and the text. The count also catches rows that should
        // be absent: member 9 is not aboard, so that case has to show 1 + 2 = 3 labels with no
        // name row or blank line.
        EXPECT_EQ(labelTextsUnder(hover).size(), c.rows.size() + 2) << "no other rows";
        EXPECT_GE(hover->getChildByTag(1)->getContentSize().width, 340);
    }
}

// The HUD's date hover reads the turn as a solar date with the day of the
// week, counts the career's turns, and follows the game on every show.
TEST_F(EventListTest, DateHoverReadsTheTurnAsADate) {
    // This is the only test that fills the map's game row. The extra retain matches the release in
    // DatedRegionMap's destructor.
    KVXGameDataModel* data = KVXGameDataModel::create();
    data->retain();  // the map releases its game data when it goes
    map->gameRow = data;
    KVHoverDate* hover = KVHoverDate::create(0, map.get());
    ASSERT_NE(hover, nullptr);
    scene->addChild(hover, 1, -1);
    // The career count runs 35 behind the stored turn: 47 reads as turn 12, 525 as 490 and 1043 as
    // 1008.
    const struct {
        int turn;
        const char* date;
        const char* count;
    } cases[] = {
        {47, "210.04AE, Day 5", "Turn 12"},
        {525, "211.00AE, Day 3", "Turn 490"},
        {1043, "212.00AE, Day 2", "Turn 1008"},
    };
    CCNode* box = nullptr;
    for (const auto& c : cases) {
        // The turn changes while the hover is hidden, so the new texts can appear only if showing
        // it reads the game data again.
        data->setTurn(c.turn);
        hover->setVisible(true);
        EXPECT_TRUE(showsLabelText(hover, c.date)) << c.turn;
        EXPECT_TRUE(showsLabelText(hover, c.count)) << c.turn;
        // The first child is remembered on the first show and compared on the later ones. Hiding
        // at the end of each round makes the next setVisible a real show.
        if (box == nullptr) box = childrenOf<CCNode>(hover).at(0);
        EXPECT_EQ(childrenOf<CCNode>(hover).at(0), box) << "built once, relabelled after";
        hover->setVisible(false);
    }
}
