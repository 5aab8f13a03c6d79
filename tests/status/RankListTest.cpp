// "Factions and Conflicts" over a launched captain: the rows of a seeded
// save (the hidden faction, one conflict row per faction in a conflict),
// the conflict row's texts, the faction pane (reputation sentence, badges,
// restrictions, one block per conflict), and the sort rules' strict order.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/extensions/CCTableView.h"
#include "game/status/KVStatusRankList.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEGameConflictModel.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
#include "tests/status/StatusStage.h"
#include "ui/base/CCScrollViewHover.h"

#include "tests/support/StrictOrder.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// A row as the test reads it: kind, faction, index into the arrays.
struct RankRowSeen {
    int kind;
    int faction;
    // Filled from getValue1(). On a conflict row it is the place, in insertion order, of the first
    // conflict the faction has a side in; on a faction row the first test overwrites it with -1
    // before comparing.
    int index;
    bool operator==(const RankRowSeen& o) const { return kind == o.kind && faction == o.faction && index == o.index; }
};

// gtest prints a mismatch through this operator, so a failed compare of row lists shows the three
// numbers of each row instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RankRowSeen& r) {
    return out << "{" << r.kind << ", " << r.faction << ", " << r.index << "}";
}

class RankListTest : public StatusStage {
protected:
    // The stage must be open before the save can be changed, and a fatal failure while opening
    // ends SetUp here. Every Rep not named below is 0, so most factions tie. The conflicts get the
    // indices 0 to 3 in the order of the VALUES: 3 against 5, 3 against 4, 3 against 6, 5 against
    // 12. The tests count on that order and on the scores.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        // Faction 3 leads Rep; 12, the hidden faction, would lead it if listed.
        changeSave(
            "DELETE FROM GameConflict; DELETE FROM GameState WHERE stateType = 18; "
            "UPDATE CharacterRank SET rep = 0, rank = 0, permit = 0, edict = 0; "
            "UPDATE CharacterRank SET rep = 30 WHERE factionId = 12; "
            "UPDATE CharacterRank SET rep = 20, rank = 2, permit = 1 WHERE factionId = 3; "
            "UPDATE CharacterRank SET rep = -25 WHERE factionId = 5; "
            "INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, factionScore, "
            "factionScore2, regionId, gameContactId, factionScorePlayer, factionScore2Player, blockId) VALUES "
            "(3, 5, 1, 99999, 1, 3, 7, 1, 0, 0, 0, 0), (3, 4, 1, 99999, 5, 2, 2, 1, 0, 0, 0, 0), "
            "(3, 6, 1, 99999, 2, 10, 1, 1, 0, 0, 0, 0), (5, 12, 1, 99999, 1, 4, 4, 1, 0, 0, 0, 0);");
    }
    // Returns null when the list could not be made, so callers assert on it before use. Tests make
    // their save changes first and push afterwards, so that the list is built from the changed
    // tables.
    KVStatusRankList* pushList() {
        KVStatusRankList* list = KVStatusRankList::create(4, map->getCurrentQuadrant()->getId(), map.get());
        if (list != nullptr) pushSettled(list);
        return list;
    }
    static std::vector<RankRowSeen> rows(KVStatusRankList* list) {
        std::vector<RankRowSeen> seen;
        for (int i = 0; i < list->getRowCount(); ++i) {
            KVEGenericTableItem* row = list->rowAt(i);
            seen.push_back({row->getType(), row->getRefId(), row->getValue1()});
        }
        return seen;
    }
    // The row is selected before the command runs, since the pane is made for the selected row.
    // The texts are gathered from the whole list node, not from the pane alone, so a part to be
    // counted has to be one that other labels do not hold.
    static std::vector<std::string> paneTexts(KVStatusRankList* list, int row) {
        list->setSelectedRow(row);
        list->runPaneCommand(2);
        return labelTextsUnder(list);
    }
    // Counts labels, not occurrences: a label that holds the part twice adds one.
    static int countContaining(const std::vector<std::string>& texts, const std::string& part) {
        int n = 0;
        for (const std::string& text : texts) n += text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(RankListTest, RowsOfASeededSaveListFactionsByRepEachWithOneConflictRow) {
    KVStatusRankList* list = pushList();
    ASSERT_NE(list, nullptr);
    const int f = KVStatusRankList::kRowFaction;
    const int c = KVStatusRankList::kRowConflict;
    std::vector<RankRowSeen> expected = {{f, 3, -1}, {c, 3, 0}};
    // These all stand at 0 Rep and so come in id order, between faction 3 at 20 and faction 5 at
    // -25. Factions 4 and 6 have one conflict each, at index 1 and 2.
    for (int id : {1, 2, 4, 6, 7, 8, 9, 10, 11}) {
        expected.push_back({f, id, -1});
        if (id == 4) expected.push_back({c, 4, 1});
        if (id == 6) expected.push_back({c, 6, 2});
    }
    expected.push_back({f, 5, -1});
    // Index 0, not 3: faction 5 is in the conflict with 3 and in the one with 12, and the row
    // holds the first of them.
    expected.push_back({c, 5, 0});
    std::vector<RankRowSeen> seen = rows(list);
    for (RankRowSeen& row : seen) {
        if (row.kind == f) row.index = -1;  // the read order is not the point here
    }
    EXPECT_EQ(seen, expected) << "faction 12 is hidden; equal Rep falls back on the faction id";

    // The conflict row of faction 3 shows its first two conflicts and counts
    // the third; faction 5's shows the tie of its second.
    const KVStatusRankList::ConflictSummary three = list->conflictSummary(0, 3);
    // Starting from conflict 0, the next one with faction 3 in it is at index 1; the one at index
    // 2 is left over and makes the extra count 1.
    EXPECT_EQ(three.second, 1);
    EXPECT_EQ(three.extra, 1);
    const std::vector<std::string> shown = labelTextsUnder(list->getTableView());
    auto shows = [&](const std::string& text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); };
    EXPECT_TRUE(shows("+1 Additional Conflict"));
    // From the scores 3 to 7 of the conflict between 3 and 5: 7 - 3 = 4, in favour of the second
    // side.
    EXPECT_TRUE(shows(std::string(factionShortName(5)) + " is winning by 4 pts"));
    // Comes from the 4 to 4 between 5 and 12, of type 1. The 2 to 2 between 3 and 4 is of type 5,
    // and a tie there is worded differently.
    EXPECT_TRUE(shows("Two Factions locked in a dead tie"));
    EXPECT_TRUE(shows("20 Rep (" + std::string(reputationTitle(20)) + ")"));
}

TEST_F(RankListTest, TheHiddenFactionIsListedOnceItsStateRowExists) {
    // SetUp deleted the rows of stateType 18, so this is the only one, and it has to be there
    // before the list is made.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (18, 1)");
    KVStatusRankList* list = pushList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getShowHiddenFaction());
    EXPECT_EQ(list->rowAt(0)->getRefId(), 12) << "30 Rep leads";
    // Faction 12 is a side of the conflict with 5, so once listed it gets a conflict row of its
    // own directly below.
    EXPECT_EQ(list->rowAt(1)->getType(), KVStatusRankList::kRowConflict);
}

TEST_F(RankListTest, TheConflictRowsPaneIsItsFactionsWithEveryConflictAndTheBadges) {
    KVStatusRankList* list = pushList();
    ASSERT_NE(list, nullptr);
    // Row 1 is the conflict row of faction 3, and row 0 is that faction's own row.
    const std::vector<std::string> texts = paneTexts(list, 1);
    EXPECT_EQ(list->getSelectedRow(), 0) << "the selection moves to the faction row above";
    EXPECT_EQ(countContaining(texts, KVStatusRankList::reputationSentence(20, 3)), 1);
    // The pane has a block for each of the conflicts 0, 1 and 2, including the one the table row
    // only counts as additional.
    EXPECT_EQ(countContaining(texts, "Has lasted"), 3) << "one block per conflict of the faction";
    EXPECT_EQ(countContaining(texts, "Two Factions each holding a strong position"), 1) << "an alliance's tie";
    EXPECT_EQ(countContaining(texts, "Charter Badges"), 1);
    EXPECT_EQ(countContaining(texts, "(Rank 2)"), 1);
    EXPECT_EQ(countContaining(texts, "(Rank 1) for"), 1) << "the permit";
    EXPECT_EQ(countContaining(texts, "Landing Zone Restrictions"), 0);

    // Faction 5 at -25 Rep: repairs, upgrades, spice hall and doctors refused.
    const int five = list->getRowCount() - 2;
    const std::vector<std::string> refused = paneTexts(list, five);
    EXPECT_EQ(countContaining(refused, "Landing Zone Restrictions"), 1);
    // -25 is under -10 (two services), -15 and -20, but not under -30, which leaves four
    // sentences.
    EXPECT_EQ(countContaining(refused, "as our Reputation is less than"), 4);
    // SetUp leaves rank, permit and edict at 0 for faction 5, so the heading has no badge to stand
    // over.
    EXPECT_EQ(countContaining(refused, "Charter Badges"), 0);
}

// Each landing zone restriction begins one Rep under its threshold, which
// its sentence names: the upgrades and the doctors at -11 (under -10), the
// spice hall at -16 (under -15), the repairs at -21 (under -20), the
// recruits and the fuel at -31 (under -30); they are listed recruits, fuel,
// repairs, upgrades, spice hall, doctors.
TEST_F(RankListTest, EachLandingRestrictionBeginsOneRepUnderItsThreshold) {
    const struct {
        const char* name;
        const char* words;  // a part of its sentence no other shares
        int threshold;
    } restrictions[] = {{"recruits", "new crew members", -30}, {"fuel", "buy fuel", -30},
                        {"repairs", "repair bays", -20},       {"upgrades", "upgrade our ship", -10},
                        {"spice hall", "spice beer", -15},     {"doctors", "clinics", -10}};
    using V = std::vector<std::string>;
    // The order matters: the sentences found are compared with these lists as sequences, so each
    // list must follow the pane's order from top to bottom.
    const V all = {"recruits", "fuel", "repairs", "upgrades", "spice hall", "doctors"};
    // Each threshold is tried at its own value, where nothing new is refused, and one below it,
    // where the refusal begins. The last case checks that nothing changes further down.
    const struct {
        int rep;
        V shown;
    } cases[] = {{-10, {}},
                 {-11, {"upgrades", "doctors"}},
                 {-15, {"upgrades", "doctors"}},
                 {-16, {"upgrades", "spice hall", "doctors"}},
                 {-20, {"upgrades", "spice hall", "doctors"}},
                 {-21, {"repairs", "upgrades", "spice hall", "doctors"}},
                 {-30, {"repairs", "upgrades", "spice hall", "doctors"}},
                 {-31, all},
                 {-32, all}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rep);
        changeSave("UPDATE CharacterRank SET rep = " + std::to_string(c.rep) + " WHERE factionId = 5;");
        KVStatusRankList* list = pushList();
        ASSERT_NE(list, nullptr);
        int row = -1;
        for (int i = 0; i < list->getRowCount(); ++i) {
            // The type has to be checked too, because the conflict row below carries the same
            // faction id. The loop runs on to the end, so without that check the later conflict
            // row would win.
            if (list->rowAt(i)->getType() == KVStatusRankList::kRowFaction && list->rowAt(i)->getRefId() == 5) row = i;
        }
        ASSERT_NE(row, -1);
        const std::vector<std::string> texts = paneTexts(list, row);
        EXPECT_EQ(countContaining(texts, "Landing Zone Restrictions"), c.shown.empty() ? 0 : 1);
        V shown;
        for (const std::string& text : texts) {
            if (text.find("as our Reputation is less than") == std::string::npos) continue;
            const auto* which = std::find_if(std::begin(restrictions), std::end(restrictions), [&text](const auto& r) {
                return text.find(r.words) != std::string::npos;
            });
            // Must come before the uses of which below, as the end of the array may not be read.
            // It fails for a sentence that matches none of the known words.
            ASSERT_NE(which, std::end(restrictions)) << text;
            shown.push_back(which->name);
            EXPECT_NE(text.find(std::string(factionShortName(5)) + " "), std::string::npos) << text;
            // The full stop closes the number, so that -10 is not found inside a longer number
            // such as -100.
            EXPECT_NE(text.find("less than " + std::to_string(which->threshold) + "."), std::string::npos) << text;
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// A faction with many known contacts: the pane makes a contact's card as it
// scrolls into sight, each showing its own contact, and a pane opened for
// another faction shows none of the first one's cards.
TEST_F(RankListTest, APanesContactCardsAreMadeInSightEachWithItsOwnContact) {
    // One known contact is copied as a template before all contacts are set to unknown; in the
    // other order the SELECT would find none. Afterwards only the seeded contacts are known, so no
    // others add cards.
    std::string seed =
        "CREATE TEMP TABLE one AS SELECT * FROM GameContact WHERE characterKnows = 1 LIMIT 1; "
        "UPDATE GameContact SET characterKnows = 0; UPDATE one SET characterKnows = 1;";
    for (int k = 1; k <= 44; ++k) {
        const bool other = k > 40;  // the last four stand with faction 5
        // The id is worked out anew for each k, after the previous insert, so every copy gets an
        // id of its own. Cards 1 to 40 go to faction 3 and 41 to 44 to faction 5.
        seed += "UPDATE one SET _id = (SELECT MAX(_id) + 1 FROM GameContact), factionId = " +
                std::string(other ? "5" : "3") + ", displayName = '" + (other ? "Other " : "Card ") +
                std::to_string(k) + "'; INSERT INTO GameContact SELECT * FROM one;";
    }
    changeSave(seed + "DROP TABLE one;");
    KVStatusRankList* list = pushList();
    ASSERT_NE(list, nullptr);
    auto shows = [&list](const std::string& name) {
        // The space before and the line break after the name keep "Card 4" from matching "Card
        // 40". Asking for exactly one also fails when a card is there twice.
        return countContaining(labelTextsUnder(list), " " + name + "\n") == 1;
    };
    paneTexts(list, 0);
    // Cards are made as a frame runs, so the pane needs one after opening and after each jump
    // before its labels are read.
    frame();
    EXPECT_FALSE(shows("Card 20")) << "a card far below the pane's window is not made";
    EXPECT_FALSE(shows("Card 40"));

    // Asks for the scroll view on each call, because opening another faction's pane may replace
    // it. The assert leaves only this lambda, not the test.
    auto toFoot = [&list] {
        engine::extension::CCScrollView* pane = list->getScrollView();
        ASSERT_NE(pane, nullptr);
        // Without animation the offset is set at once, so the pane jumps to its foot and the cards
        // between never come into sight.
        pane->setContentOffset(pane->maxContainerOffset(), false);
    };
    toFoot();
    frame();
    EXPECT_TRUE(shows("Card 40")) << "the last card, scrolled into sight, shows its own contact";
    EXPECT_TRUE(shows("Card 39"));
    EXPECT_FALSE(shows("Card 20")) << "the cards passed over are not made";

    paneTexts(list, list->getRowCount() - 2);  // faction 5
    toFoot();
    frame();
    const std::vector<std::string> five = labelTextsUnder(list);
    EXPECT_EQ(countContaining(five, "Card "), 0) << "no card of faction 3 stays";
    for (int k = 41; k <= 44; ++k) EXPECT_TRUE(shows("Other " + std::to_string(k))) << k;
}

// The cases stand on both sides of each change of sentence: above 10, from 10 to 1, exactly 0,
// from -1 to -19, and from -20 down.
TEST(RankListSentences, ReputationPicksItsSentenceAtTheEdges) {
    const struct {
        int rep;
        const char* part;
    } cases[] = {{11, "is impressed"}, {10, "hopes that"},   {1, "hopes that"}, {0, "no encounters"},
                 {-1, "watching us"},  {-19, "watching us"}, {-20, "bad blood"}};
    for (const auto& c : cases) {
        EXPECT_NE(KVStatusRankList::reputationSentence(c.rep, 3).find(c.part), std::string::npos) << c.rep;
    }
}

// An order that puts two rows before each other, or neither first, is not a valid total order, and
// sorting with such a comparison can go wrong. The data force ties: factions 2 and 4 share a name,
// 1, 2 and 5 share a Rep, and the types repeat, so each key must fall back on something else.
TEST(RankListOrder, EverySortKeyOrdersFactionsOneWayOnly) {
    // Names of which one starts the other, equal types and equal Rep.
    const struct {
        int faction;
        const char* name;
        int rep;
        int type;
    } factions[] = {{1, "A", 5, 1}, {2, "AB", 5, 1}, {3, "AA", 0, 2}, {4, "AB", -3, 1}, {5, "B", 5, 2}};
    std::vector<KVEGenericTableItem*> items;
    for (const auto& f : factions) {
        // Items from create() are autoreleased by cocos2d convention and the vector holds plain
        // pointers, so they are used within this test without running a frame.
        KVEGenericTableItem* item = KVEGenericTableItem::create();
        item->setType(KVStatusRankList::kRowFaction);
        item->setRefId(f.faction);
        item->setTitle(f.name);
        item->setValue2(f.rep);
        item->setValue3(f.type);
        items.push_back(item);
    }
    for (int key : {1, 2, 5, 6, 8}) {
        // The helper tries the comparison on the items and returns a description of the first
        // fault, or an empty string when there is none.
        EXPECT_EQ(strictTotalOrderFault(items,
                                        [key](KVEGenericTableItem* a, KVEGenericTableItem* b) {
                                            return KVStatusRankList::rowBefore(key, *a, *b);
                                        }),
                  "")
            << "sort key " << key;
    }
}

}  // namespace
