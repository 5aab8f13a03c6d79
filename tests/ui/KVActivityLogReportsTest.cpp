// The rows and event entries that the map-game activity's reports become on
// screen: a learned rumor's row, the entry a rumor talent posts and the
// entry of any other talent.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "models/KVETalentModel.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/lists/KVActivityLogReports.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace uitest {
namespace {

// Feeds hand-made rumors and talents to the shared reports object through its KVActivityReports
// interface and checks the fields of what comes back. A rumor takes two stages: rumorItem turns it
// into a table row, and rumorEntry turns that row, with a turn, a character, an icon and a
// subtitle, into a log entry. A talent needs one call, since talentEntry builds the entry straight
// from the talent model.
class KVActivityLogReportsTest : public UiTest {
protected:
    KVActivityReports& reports = KVActivityLogReports::shared();
};

// Nothing learned still answers a row, marked by refId -1 and otherwise as a
// new row; a learned rumor fills the row from its kind, type and turn.
TEST_F(KVActivityLogReportsTest, RumorRowsCarryWhatWasLearned) {
    // The row's disabled field doubles as the rumor's turn: a rumor of turn 120 must give 120, and
    // turn 0 stays 0. An unlearned row holds 1 there instead, even when the rumor carried turn 77.
    struct Case {
        KVActivityReports::Rumor rumor;
        int itemId, refId, disabled;
    } cases[] = {
        {{}, 0, -1, 1},
        {{0, -1, 77, "ignored", "ignored", "ignored"}, 0, -1, 1},
        {{1, 4, 120, "Plague at Prime Port", "Learned a Zone Rumor", "Sick"}, 1, 4, 120},
        {{3, 2, 0, "War in Alpha", "Learned a Quadrant Rumor", "Guns"}, 3, 2, 0},
    };
    for (const Case& c : cases) {
        KVEGenericTableItem* item = reports.rumorItem(c.rumor);
        ASSERT_NE(item, nullptr);
        // The second case has texts but type -1, so its row must come back with all three strings
        // empty.
        const bool learned = c.refId != -1;
        EXPECT_EQ(item->getItemId(), c.itemId) << c.rumor.title;
        EXPECT_EQ(item->getRefId(), c.refId) << c.rumor.title;
        EXPECT_EQ(item->getDisabled(), c.disabled) << c.rumor.title;
        EXPECT_EQ(item->getTitle(), learned ? c.rumor.title : "");
        EXPECT_EQ(item->getText(), learned ? c.rumor.text : "");
        EXPECT_EQ(item->getCornerText(), learned ? c.rumor.cornerText : "");
    }
}

TEST_F(KVActivityLogReportsTest, RumorTalentEntryNamesTheHolderAndTheTalent) {
    KVActivityReports::Rumor rumor{2, 9, 30, "Storm over Prime", "Learned a System Rumor", "Ion storms"};
    // The row carries the rumor's kind and type on: 2 and 9 return below as the entry's scope and
    // type. The entry's turn is the 55 passed here, not the rumor's own 30.
    KVEShipsLogModel* entry = reports.rumorEntry(55, reports.rumorItem(rumor), 7, "talent_scout_normal.png",
                                                 "Learned Rumor by Talent: Scout");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getGameTurn(), 55);
    EXPECT_EQ(entry->getEntryTypeId(), 18);
    EXPECT_EQ(entry->getLogEntry(), "Storm over Prime");
    EXPECT_EQ(entry->getSubtitle(), "Learned Rumor by Talent: Scout");
    EXPECT_EQ(entry->getDetail(), "Ion storms");
    EXPECT_EQ(entry->getRefScope(), 2);
    EXPECT_EQ(entry->getRefType(), 9);
    EXPECT_EQ(entry->getCharacterId(), 7);
    EXPECT_EQ(entry->getIconName(), "talent_scout_normal.png");
}

TEST_F(KVActivityLogReportsTest, TalentEntryKeepsItsDetailLineOnlyWhenGiven) {
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Silver Tongue");
    talent->setPngPath("talent_tongue");
    talent->setActionType(16);
    talent->setGameCharacterId(3);
    for (const std::string detail : {"", "Duchess Vey resides on Prime Port in the Alpha."}) {
        KVEShipsLogModel* entry = reports.talentEntry(12, "Learned of Ayr Duchess", talent, "Envoy", detail, 9);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getEntryTypeId(), 8);
        EXPECT_EQ(entry->getLogEntry(), "Learned of Ayr Duchess");
        EXPECT_EQ(entry->getSubtitle(), "Envoy Talent: Silver Tongue");
        EXPECT_EQ(entry->getDetail(), detail);
        // The talent stores a bare name and the entry adds "_normal.png", whereas rumorEntry takes
        // the finished file name.
        EXPECT_EQ(entry->getIconName(), "talent_tongue_normal.png");
        // The character passed to the call, 9, wins over the 3 set on the talent.
        EXPECT_EQ(entry->getCharacterId(), 9);
    }
}

}  // namespace
}  // namespace uitest
