// The captain's record book over a seeded save: the log's entries newest
// first with their dates and icons, the score list's rows and sentences
// against a table (each row names its own counter), the award cards and
// their unlocks, the award filter, and the tabs that replace one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/status/KVStatusAwardList.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusRecordTexts.h"
#include "game/status/KVStatusScoreList.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEUnlock2Model.h"
#include "tests/status/StatusStage.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVEGridView.h"

namespace {

std::string bookLabel(engine::CCNode* parent, int tag) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(parent->getChildByTag(tag));
    return label != nullptr ? label->getString() : "<none>";
}

bool showsFrame(engine::CCNode* parent, int tag, const char* frame) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(parent->getChildByTag(tag));
    engine::CCSpriteFrame* expected = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    return sprite != nullptr && expected != nullptr && sprite->isFrameDisplayed(expected);
}

class RecordBookTest : public StatusStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        changeSave("DELETE FROM CaptainsLog; DELETE FROM GameScore; DELETE FROM CharacterAward;");
    }
    void logEntry(int turn, int type, const std::string& text) {
        changeSave("INSERT INTO CaptainsLog (gameTurn, logEntry, entryTypeId, regionId) VALUES (" +
                   std::to_string(turn) + ", '" + text + "', " + std::to_string(type) + ", 1)");
    }
    void score(int type, int value) {
        changeSave("INSERT INTO GameScore (scoreType, scoreValue) VALUES (" + std::to_string(type) + ", " +
                   std::to_string(value) + ")");
    }
    void award(int type, int turn) {
        changeSave("INSERT INTO CharacterAward (award_type_id, turnCreated) VALUES (" + std::to_string(type) + ", " +
                   std::to_string(turn) + ")");
    }
    template <class Screen>
    engine::extension::CCTableViewCell* cellOf(Screen* screen, unsigned int index) {
        return screen->tableCellAtIndex(screen->getTableView(), index);
    }
};

TEST_F(RecordBookTest, LogShowsEntriesNewestFirstWithDateAndIcon) {
    logEntry(520, 3, "Officer hurt");
    logEntry(1039, 17, "Something else");
    logEntry(0, 11, "Before the calendar");
    logEntry(700, -1, "Odd kind");
    KVStatusCaptainsLog* log = KVStatusCaptainsLog::create(nullptr, map.get());
    ASSERT_NE(log, nullptr);
    pushSettled(log);
    struct Row {
        const char* text;
        const char* date;
        const char* icon;
    };
    const Row rows[] = {
        {"Something else", "211.51AE", "icon_prop_checkmark.png"},
        {"Odd kind", "211.18AE", "icon_prop_checkmark.png"},
        {"Officer hurt", "211.00AE", "icon_prop_officer_danger.png"},
        {"Before the calendar", "", "icon_prop_officer_danger.png"},
    };
    ASSERT_EQ(log->getEntryCount(), 4);
    EXPECT_EQ(log->getChildByTag(kKVCaptainsLogEmptyTag), nullptr);
    for (unsigned int i = 0; i < 4; ++i) {
        engine::extension::CCTableViewCell* cell = cellOf(log, i);
        EXPECT_EQ(bookLabel(cell, kKVCaptainsLogTextTag), rows[i].text) << i;
        EXPECT_EQ(bookLabel(cell, kKVCaptainsLogDateTag), rows[i].date) << i;
        EXPECT_TRUE(showsFrame(cell, kKVCaptainsLogIconTag, rows[i].icon)) << i << " " << rows[i].icon;
    }
}

TEST_F(RecordBookTest, EmptyLogSaysSo) {
    KVStatusCaptainsLog* log = KVStatusCaptainsLog::create(nullptr, map.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->getEntryCount(), 0);
    EXPECT_EQ(bookLabel(log, kKVCaptainsLogEmptyTag), "No log entries yet, Captain. Get busy!");
}

TEST_F(RecordBookTest, LogIconsFollowTheEntryKind) {
    const std::vector<std::pair<int, const char*>> icons = {
        {1, "icon_prop_morale.png"},          {3, "icon_prop_officer_danger.png"},
        {11, "icon_prop_officer_danger.png"}, {14, "icon_prop_mission_prisoner.png"},
        {16, "icon_prop_rumor.png"},          {0, "icon_prop_checkmark.png"},
        {17, "icon_prop_checkmark.png"},      {-1, "icon_prop_checkmark.png"},
    };
    for (const auto& entry : icons) {
        EXPECT_STREQ(KVStatusRecordTexts::captainsLogIcon(entry.first), entry.second) << entry.first;
    }
}

// Each row's sentence is the one of the counter the row names: the rows of
// the Conflicts, Trading and Xeno sections read counters 49 to 56 and 61 to
// 67, never their neighbours.
TEST_F(RecordBookTest, ScoreRowsReadTheCounterTheyName) {
    score(1, 12);
    score(49, 7);
    score(50, 3);
    score(55, 1234);
    score(56, 1234567);
    score(61, 5);
    score(67, 9);
    score(47, 99);
    score(100, 99);
    KVStatusScoreList* scores = KVStatusScoreList::create(nullptr, map.get());
    ASSERT_NE(scores, nullptr);
    pushSettled(scores);
    ASSERT_EQ(scores->getRowCount(), 71);
    struct Expected {
        int scoreType;
        std::string sentence;
    };
    const Expected expected[] = {
        {1, "In my galactic travels, I have visited 12 new planets."},
        {49, "I have sold 7 Scientific Intel containing xeno secrets to my Contacts."},
        {50, "On my orders, our exploring expedition has clashed with enemy forces in 3 ground combats."},
        {55, "Our highest profit trade in the illegal Black Market was $1,234."},
        {56, "Our highest profit trade in the legal Exchange was $1.2m."},
        {61, "We changed the course of Trade Ban Conflicts by 5 score as a merchant and a trader."},
        {67,
         "Acting out of the will of the Death Court, we struck blows in Duel of Assassins and  caused 9 score as "
         "a bounty hunter and assassin."},
        {25, "As a merchant and a trader, I have made 0 profitable trades."},
    };
    engine::CCArray* rows = scores->getRows();
    std::vector<int> shownTypes;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        const int id = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i))->getItemId();
        if (id != -1) shownTypes.push_back(id);
    }
    for (const Expected& entry : expected) {
        unsigned int index = 0;
        while (index < rows->count() &&
               static_cast<KVEGenericTableItem*>(rows->objectAtIndex(index))->getItemId() != entry.scoreType) {
            ++index;
        }
        ASSERT_LT(index, rows->count()) << entry.scoreType;
        engine::extension::CCTableViewCell* cell = cellOf(scores, index);
        EXPECT_EQ(bookLabel(cell, kKVScoreRowSentenceTag), entry.sentence) << entry.scoreType;
        EXPECT_TRUE(cell->getChildByTag(kKVScoreRowSentenceTag)->isVisible());
        EXPECT_FALSE(cell->getChildByTag(kKVScoreRowTitleTag)->isVisible());
    }
    for (int hidden : {46, 47, 48, 57, 58, 59, 60, 100}) {
        EXPECT_EQ(std::count(shownTypes.begin(), shownTypes.end(), hidden), 0) << hidden;
        EXPECT_EQ(KVStatusRecordTexts::scoreSentence(hidden, 1), "ERROR") << hidden;
    }
    EXPECT_EQ(shownTypes.size(), 60u);
}

// A counter of exactly one reads in the singular, in the record and in the
// memoir alike; other counts keep the plural.
TEST(RecordTexts, ACountOfOneReadsInTheSingular) {
    const struct {
        int scoreType;
        int value;
        const char* record;
        const char* memoir;
    } cases[] = {
        {2, 1, "I have made 1 Hyperwarp Jump as my ship criss-crossed the Quadrants.",
         "I made 1 Hyperwarp Jump as my ship criss-crossed the Quadrants."},
        {2, 2, "I have made 2 Hyperwarp Jumps as my ship criss-crossed the Quadrants.",
         "I made 2 Hyperwarp Jumps as my ship criss-crossed the Quadrants."},
        {10, 1, "Across the Syndicates, Great Houses and the Independents, I have met 1 Contact.",
         "Across the Syndicates, Great Houses and the Independents, I knew 1 Contact."},
        {10, 0, "Across the Syndicates, Great Houses and the Independents, I have met 0 Contacts.",
         "Across the Syndicates, Great Houses and the Independents, I knew 0 Contacts."},
        {5, 1, "During my tenure as a Kelvari, 1 crew member has died under my command.",
         "Before my death, 1 crew member died under my command."},
        {17, 1, "I have tasted the bitter pill of defeat in naval combat 1 time.", ""},
        {38, 1, "Faced with the indomitable strength of the xeno, 1 crew combat team has died under xeno onslaught.",
         "Faced with the indomitable strength of the xeno, 1 crew combat team died under xeno onslaught."},
        {16, 1, "1 of the naval battles I have engaged in has ended in a draw.", ""},
        {28, 1, "I have sold 1 Intel containing espionage intelligence to my Contacts.",
         "I sold 1 Intel containing espionage intelligence to my Contacts."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVStatusRecordTexts::scoreSentence(c.scoreType, c.value), c.record) << c.scoreType;
        EXPECT_EQ(KVStatusRecordTexts::memoirSentence(c.scoreType, c.value), c.memoir) << c.scoreType;
    }
}

// No counter of one is followed by a plural in any sentence.
TEST(RecordTexts, NoSentenceCountsOneWithAPlural) {
    const char* const plurals[] = {
        "planets", "Jumps",  "Officers",  "members",    "crew have", "Ships",     "Missions", "Contacts", "expeditions",
        "Patrols", "runs",   "Blockades", "encounters", "battles",   "times",     "combats",  "units",    "trades",
        "houses",  "relics", "stashes",   "Traits",     "teams",     "crew from", "crew died"};
    for (int type = 1; type <= 67; ++type) {
        for (const std::string& sentence :
             {KVStatusRecordTexts::scoreSentence(type, 1), KVStatusRecordTexts::memoirSentence(type, 1)}) {
            const std::size_t one = sentence.find("1 ");
            if (one == std::string::npos || type == 55 || type == 56) continue;
            // The three words after the count.
            std::size_t end = one + 1;
            for (int word = 0; word < 3 && end != std::string::npos; ++word) end = sentence.find(' ', end + 1);
            const std::string after = sentence.substr(one + 2, end == std::string::npos ? end : end - one - 2);
            for (const char* plural : plurals) {
                EXPECT_EQ(after.find(plural), std::string::npos) << type << ": " << sentence;
            }
        }
    }
}

TEST_F(RecordBookTest, ScoreHeadersShowTitleAndIconBesideIt) {
    KVStatusScoreList* scores = KVStatusScoreList::create(nullptr, map.get());
    ASSERT_NE(scores, nullptr);
    // A score row first, then a header in the same (recycled) cell.
    engine::extension::CCTableViewCell* cell = cellOf(scores, 1);
    EXPECT_FALSE(cell->getChildByTag(kKVScoreRowIconTag)->isVisible());
    const unsigned int conflicts = 1 + 7 + 1 + 8 + 1 + 6 + 1 + 3 + 1 + 4;
    scores->getTableView()->reloadData();
    cell = cellOf(scores, conflicts);
    EXPECT_EQ(bookLabel(cell, kKVScoreRowTitleTag), "Conflicts");
    EXPECT_TRUE(cell->getChildByTag(kKVScoreRowTitleTag)->isVisible());
    EXPECT_FALSE(cell->getChildByTag(kKVScoreRowSentenceTag)->isVisible());
    EXPECT_TRUE(showsFrame(cell, kKVScoreRowIconTag, "icon_prop_compare_toss.png"));
    engine::CCNode* icon = cell->getChildByTag(kKVScoreRowIconTag);
    engine::CCNode* title = cell->getChildByTag(kKVScoreRowTitleTag);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getPositionX(), title->getPositionX() - title->getContentSize().width / 2 - 10);
}

TEST_F(RecordBookTest, AwardCardsShowAchievementsAndTheirUnlocks) {
    award(1, 520);
    award(2, 600);
    KVEUnlock2Model* earned = KVEUnlock2Model::create();
    earned->setLockId(0);  // the unlock of award 4, from an earlier career
    earned->setUnlockTypeId(1);
    map->getCoreDb()->insertUnlock2(earned);
    KVStatusAwardList* awards = KVStatusAwardList::create(nullptr, map.get());
    ASSERT_NE(awards, nullptr);
    pushSettled(awards);
    ASSERT_EQ(awards->getAwardCount(), 79);
    auto card = [awards](int type) { return awards->itemForIndex(awards->getGridView(), type - 1, nullptr); };

    engine::CCNode* first = card(1);
    EXPECT_EQ(bookLabel(first, kKVAwardCardDateTag), "Achieved on 211.00AE");
    EXPECT_TRUE(first->getChildByTag(kKVAwardCardDateTag)->isVisible());
    EXPECT_TRUE(first->getChildByTag(kKVAwardCardAchievedTag)->isVisible());
    EXPECT_EQ(bookLabel(first, kKVAwardCardTextTag), "Successfully visited 10 new Planets");
    EXPECT_TRUE(first->getChildByTag(kKVAwardCardCrownTag)->isVisible());
    EXPECT_TRUE(showsFrame(first, kKVAwardCardCrownTag, "lock_crown.png")) << "its unlock is not earned";

    engine::CCNode* second = card(2);  // achieved, grants no unlock
    EXPECT_FALSE(second->getChildByTag(kKVAwardCardCrownTag)->isVisible());
    EXPECT_TRUE(showsFrame(second, kKVAwardCardUnlockPictureTag, "unlock_none.png"));
    EXPECT_EQ(bookLabel(second, kKVAwardCardUnlockNameTag), "");
    EXPECT_EQ(bookLabel(second, kKVAwardCardRewardTag), "");
    EXPECT_EQ(bookLabel(second, kKVAwardCardStateTag), "") << "no unlock, so nothing to achieve";
    EXPECT_FALSE(second->getChildByTag(kKVAwardCardStateMarkTag)->isVisible());

    engine::CCNode* fourth = card(4);  // not achieved; its unlock earned before
    EXPECT_FALSE(fourth->getChildByTag(kKVAwardCardAchievedTag)->isVisible());
    EXPECT_FALSE(fourth->getChildByTag(kKVAwardCardDateTag)->isVisible());
    EXPECT_TRUE(showsFrame(fourth, kKVAwardCardCrownTag, "unlock_crown.png"));
    EXPECT_EQ(static_cast<engine::CCSprite*>(fourth->getChildByTag(kKVAwardCardUnlockPictureTag))->getOpacity(), 255);
    EXPECT_EQ(static_cast<engine::CCSprite*>(first->getChildByTag(kKVAwardCardUnlockPictureTag))->getOpacity(), 156);

    // A recycled card shows the same as a fresh one.
    engine::CCNode* recycled = awards->itemForIndex(awards->getGridView(), 1, card(4));
    for (int tag : {kKVAwardCardNameTag, kKVAwardCardUnlockNameTag, kKVAwardCardRewardTag, kKVAwardCardTextTag}) {
        EXPECT_EQ(bookLabel(recycled, tag), bookLabel(card(2), tag)) << tag;
    }
    EXPECT_FALSE(recycled->getChildByTag(kKVAwardCardCrownTag)->isVisible());
}

TEST_F(RecordBookTest, AwardFilterShowsTheAchievedOnly) {
    award(1, 520);
    award(30, 900);
    KVStatusAwardList* awards = KVStatusAwardList::create(nullptr, map.get());
    ASSERT_NE(awards, nullptr);
    engine::CCNode* achieved = engine::CCNode::create();
    achieved->setUserObject(engine::CCInteger::create(kKVAwardFilterAchieved));
    awards->onFilterChosen(achieved);
    EXPECT_EQ(awards->getFilter(), kKVAwardFilterAchieved);
    EXPECT_EQ(awards->getAwardCount(), 2);
    EXPECT_TRUE(awards->getFilterButton()->getNormalImage()->getChildByTag(1)->isVisible());
    awards->onFilterChosen(engine::CCNode::create());
    EXPECT_EQ(awards->getAwardCount(), 2) << "a sender without a filter only hides the dropdown";
    engine::CCNode* all = engine::CCNode::create();
    all->setUserObject(engine::CCInteger::create(kKVAwardFilterAll));
    awards->onFilterChosen(all);
    EXPECT_EQ(awards->getAwardCount(), 79);
    EXPECT_FALSE(awards->getFilterButton()->getNormalImage()->getChildByTag(1)->isVisible());
}

TEST_F(RecordBookTest, TabsReplaceTheBookPageAndHandOnTheDelegate) {
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    KVStatusRecordBook* log = KVStatusRecordBook::createTab(KVStatusRecordBook::Tab::Log, map.get(), nullptr);
    ASSERT_NE(log, nullptr);
    pushSettled(log);
    EXPECT_FALSE(log->switchTo(KVStatusRecordBook::Tab::Log)) << "the own tab does nothing";
    ASSERT_TRUE(log->switchTo(KVStatusRecordBook::Tab::Scores));
    advance(0.6f);
    KVStatusScoreList* scores = runningScreen<KVStatusScoreList>();
    ASSERT_NE(scores, nullptr);
    ASSERT_TRUE(scores->switchTo(KVStatusRecordBook::Tab::Awards));
    advance(0.6f);
    ASSERT_NE(runningScreen<KVStatusAwardList>(), nullptr);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getSceneStackCount(), 2u) << "tabs replace, never stack";
    backKey();
    advance(0.6f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
}

}  // namespace
