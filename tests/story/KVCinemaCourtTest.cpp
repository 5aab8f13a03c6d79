// The two noble courts on the real director, headless: which members a
// court shows for the story flags set, which block each member resolves to
// through its block groups, how the members share the two menus, and that a
// tap hands the member's block back and leaves the court.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/story/KVCinemaCourt2.h"
#include "game/story/KVCinemaCourt2020.h"
#include "models/KVEBlock2Model.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The prince's court: the head plays group 50, the sister group 51, the
// uncle a nested group whose member is itself a group (the first of its
// members is forbidden), the envoy a choice group (never shown). The
// regent's court: four simple members, the uncle's a group whose member is
// a group (a plain group does not look inside it).
const char* kCourtTestRows =
    "INSERT INTO Block2 (_id, blockName, preState1, eventType, eventId) VALUES"
    " (5035, 'The prince', 0, 'BlockGroupEvent', 50), (5032, 'The sister', 0, 'BlockGroupEvent', 51),"
    " (5034, 'The uncle', 0, 'BlockGroupEventNested', 52), (5033, 'The envoy', 0, 'BlockGroupEvent', 54),"
    " (5100, 'Audience with the prince', 0, 'Event', 0), (5101, 'Walk with the sister', 0, 'Event', 0),"
    " (5110, 'The uncle''s errands', 0, 'BlockGroupEvent', 53), (5111, 'A forbidden errand', 999, 'Event', 0),"
    " (5112, 'Deliver the letter', 0, 'Event', 0), (5120, 'The envoy''s offer', 0, 'Event', 0),"
    " (10103, 'The regent', 0, 'BlockGroupEvent', 60), (10105, 'The sister', 0, 'BlockGroupEvent', 61),"
    " (10104, 'The uncle', 0, 'BlockGroupEvent', 62), (10106, 'The envoy', 0, 'BlockGroupEvent', 63),"
    " (10200, 'Kneel before the regent', 0, 'Event', 0), (10201, 'Ask after the prince', 0, 'Event', 0),"
    " (10110, 'The uncle''s plans', 0, 'BlockGroupEvent', 53), (10202, 'Hear the envoy', 0, 'Event', 0);"
    "INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2) VALUES"
    " (50, 0, 0, 5100, 0), (51, 0, 0, 5101, 0), (52, 0, 0, 5110, 0), (53, 0, 0, 5111, 5112),"
    " (54, 0, 1, 5120, 0), (60, 0, 0, 10200, 0), (61, 0, 0, 10201, 0), (62, 0, 0, 10110, 0),"
    " (63, 0, 0, 10202, 0);";

class RecordingCourtChoices : public KVESelectBlockBoxDelegate {
public:
    void selectBlockBoxClosed() override {}
    void blockSelected(int blockId) override { chosen.push_back(blockId); }
    std::vector<int> chosen;
};

class KVCinemaCourtTest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        storyData(kCourtTestRows);
        regionMap.ship.addMember("Ilse Varro", 1)->setFactionId(3);
    }

    void setFlags(const std::vector<int>& stateTypes) {
        for (int type : stateTypes) game.insertGameState(type, 0);
    }

    static std::vector<int> memberBlocks(KVCinemaCourtBase* court) {
        std::vector<int> blocks;
        for (unsigned int i = 0; i < court->getMembers()->count(); ++i)
            blocks.push_back(static_cast<KVEGenericTableItem*>(court->getMembers()->objectAtIndex(i))->getItemId());
        return blocks;
    }

    static std::vector<int> menuBlocks(engine::CCMenu* menu) {
        std::vector<int> blocks;
        for (unsigned int i = 0; menu->getChildren() && i < menu->getChildren()->count(); ++i) {
            auto* item = static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(i));
            blocks.push_back(static_cast<engine::CCInteger*>(item->getUserObject())->getValue());
        }
        return blocks;
    }

    RecordingCourtChoices choices;
};

TEST_F(KVCinemaCourtTest, MembersFollowTheFlagsAndTheirBlocks) {
    const struct {
        std::vector<int> flags;
        std::vector<int> members, left, right;
    } cases[] = {
        {{}, {5100}, {5100}, {}},
        // The envoy's group is a choice: never a court member.
        {{5005, 5004, 5006}, {5101, 5112, 5100}, {5101, 5100}, {5112}},
        {{5004}, {5112, 5100}, {5112}, {5100}},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM GameState;");
        setFlags(c.flags);
        KVCinemaCourt2* court = KVCinemaCourt2::create(2, &regionMap, &engine);
        ASSERT_NE(court, nullptr);
        EXPECT_EQ(memberBlocks(court), c.members);
        EXPECT_EQ(menuBlocks(court->getLeftMenu()), c.left);
        EXPECT_EQ(menuBlocks(court->getRightMenu()), c.right);
        EXPECT_EQ(court->getTitle(), "Prince's Court");
        EXPECT_EQ(court->getBannerFaction(), 3) << "the captain's faction flies over the court";
        discard(court);
    }
}

TEST_F(KVCinemaCourtTest, FourMembersShareTheMenusAndShrink) {
    setFlags({10101, 10100, 10102});
    KVCinemaCourt2020* court = KVCinemaCourt2020::create(2020, &regionMap, &engine);
    ASSERT_NE(court, nullptr);
    // A plain group hands out its member block even when that is a group.
    EXPECT_EQ(memberBlocks(court), (std::vector<int>{10201, 10110, 10202, 10200}));
    EXPECT_EQ(menuBlocks(court->getLeftMenu()), (std::vector<int>{10201, 10202}));
    EXPECT_EQ(menuBlocks(court->getRightMenu()), (std::vector<int>{10110, 10200}));
    auto* first = static_cast<engine::CCNode*>(court->getLeftMenu()->getChildren()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(first->getScale(), (1600 / 5) / 400.0f);
    discard(court);
}

// A member whose block name wraps to two lines keeps its portrait in the
// row: every member's button is as tall as the others, its longer panel
// hanging below the name instead of lifting the portrait.
TEST_F(KVCinemaCourtTest, AWrappedSubtitleKeepsThePortraitsInOneRow) {
    storyData(
        "UPDATE Block2 SET blockName = 'Ask after the prince, his long absence from the court and the talk of his "
        "return before the season of storms' WHERE _id = 10201;");
    setFlags({10101, 10100, 10102});
    KVCinemaCourt2020* court = KVCinemaCourt2020::create(2020, &regionMap, &engine);
    ASSERT_NE(court, nullptr);
    std::vector<float> heights;
    for (engine::CCMenu* menu : {court->getLeftMenu(), court->getRightMenu()}) {
        for (unsigned int i = 0; i < menu->getChildren()->count(); ++i) {
            auto* item = static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(i));
            heights.push_back(item->getContentSize().height);
            EXPECT_FLOAT_EQ(item->getPositionY(), 0) << "items share the menu's row";
        }
    }
    ASSERT_EQ(heights.size(), 4u);
    for (float height : heights) EXPECT_FLOAT_EQ(height, heights.front());
    discard(court);
}

TEST_F(KVCinemaCourtTest, AMemberTapHandsTheBlockBackAndLeaves) {
    KVCinemaCourt2* court = KVCinemaCourt2::create(2, &regionMap, &engine);
    ASSERT_NE(court, nullptr);
    court->setBlockDelegate(&choices);
    pushLayer(court);
    advance(0.2f);
    auto* head = static_cast<engine::CCMenuItemSprite*>(court->getLeftMenu()->getChildren()->objectAtIndex(0));
    court->onMemberTapped(head);
    court->onMemberTapped(head);
    advance(0.5f);
    EXPECT_EQ(choices.chosen, std::vector<int>{5100}) << "once, however often it is tapped";
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

TEST_F(KVCinemaCourtTest, TheBackKeyLeavesWithoutAChoice) {
    KVCinemaCourt2* court = KVCinemaCourt2::create(2, &regionMap, &engine);
    ASSERT_NE(court, nullptr);
    court->setBlockDelegate(&choices);
    pushLayer(court);
    advance(0.2f);
    backKey();
    backKey();
    advance(0.5f);
    EXPECT_TRUE(choices.chosen.empty());
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

// The courts over the game's own story rows: who stands at each court for
// the flags the story sets, by the name their portrait is drawn for, and the
// block each one offers (its name is the member's subtitle).
class GameCourtTest : public KVCinemaCourtTest {
protected:
    GameCourtTest() { keepGameStory = true; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        regionMap.ship.addMember("Ilse Varro", 1)->setFactionId(3);
    }

    struct Member {
        std::string name;
        std::string offer;
        int block;
        bool operator==(const Member& other) const {
            return name == other.name && offer == other.offer && block == other.block;
        }
        friend std::ostream& operator<<(std::ostream& out, const Member& m) {
            return out << m.name << " / " << m.offer << " / " << m.block;
        }
    };
    static std::vector<Member> members(KVCinemaCourtBase* court) {
        std::vector<Member> out;
        for (unsigned int i = 0; i < court->getMembers()->count(); ++i) {
            auto* item = static_cast<KVEGenericTableItem*>(court->getMembers()->objectAtIndex(i));
            out.push_back({item->getTitle(), item->getText(), item->getItemId()});
        }
        return out;
    }
};

TEST_F(GameCourtTest, ThePrincesCourtShowsWhomTheStoryBroughtThere) {
    const Member prince{"Prince Aurel Vael", "A Seat at Court", 5201};
    const Member cadence{"Lady Cadence Vael", "Lady Cadence's Request", 5262};
    const Member ysander{"Lord Ysander Varrance", "The Heir's Proving", 5373};
    const Member cassia{"Lady Cassia Varrance", "The Duel at Dawn", 5407};
    const struct {
        std::vector<int> flags;
        std::vector<Member> members;
    } cases[] = {
        {{}, {prince}},
        {{5004}, {cadence, prince}},
        {{5004, 5005, 5006}, {ysander, cadence, cassia, prince}},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM GameState;");
        setFlags(c.flags);
        KVCinemaCourt2* court = KVCinemaCourt2::create(2, &regionMap, &engine);
        ASSERT_NE(court, nullptr);
        EXPECT_EQ(members(court), c.members);
        EXPECT_EQ(menuBlocks(court->getLeftMenu()).size() + menuBlocks(court->getRightMenu()).size(), c.members.size());
        discard(court);
    }
}

TEST_F(GameCourtTest, TheRegentsCourtShowsItsMembers) {
    setFlags({10100, 10101, 10102});
    KVCinemaCourt2020* court = KVCinemaCourt2020::create(2020, &regionMap, &engine);
    ASSERT_NE(court, nullptr);
    EXPECT_EQ(members(court), (std::vector<Member>{{"Lord Ysander Varrance", "The Heir's Proving", 5373},
                                                   {"Lady Cadence Vael", "Duelling Grounds", 5212},
                                                   {"Lady Cassia Varrance", "The Duel at Dawn", 5407},
                                                   {"Regent Aurel Vael", "Before the Regent", 5268}}));
    discard(court);
}

TEST_F(GameCourtTest, ACourtMemberHandsBackTheDuelsOfTheHeirs) {
    setFlags({5006});
    KVCinemaCourt2* court = KVCinemaCourt2::create(2, &regionMap, &engine);
    ASSERT_NE(court, nullptr);
    court->setBlockDelegate(&choices);
    pushLayer(court);
    advance(0.2f);
    auto* cassia = static_cast<engine::CCMenuItemSprite*>(court->getLeftMenu()->getChildren()->objectAtIndex(0));
    court->onMemberTapped(cassia);
    advance(0.5f);
    EXPECT_EQ(choices.chosen, std::vector<int>{5407});
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

}  // namespace
