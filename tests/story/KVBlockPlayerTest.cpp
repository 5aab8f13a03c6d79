// The story block player and its selection box on the real director,
// headless: a three-line conversation, a choice made with a key, the chosen
// block's flags and event codes reaching the game, and the player closing
// itself; plus the ways a story sequence used to stall or repeat.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StorySaveFixture.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTextureCache.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockQueue.h"
#include "game/story/KVESelectBlockBox.h"
#include "models/KVEBlock2Model.h"
#include "tests/support/HeadlessStage.h"
#include "ui/base/KVEDialogBox.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"
#include "ui/base/SceneFade.h"

namespace {

const int kKeySpace = 32;
const int kKeyA = 65;

// Rows of the game data the scenes play: block 100 opens group 10 after the
// three lines of dialogue 50; the group offers block 101 (block 102 needs a
// flag nobody has); group 20 offers nothing at all.
const char* kStoryRows =
    "INSERT INTO Dialog2 (_id, groupId, useContactFace, useCharacterFace, useCrewFace, useDefaultFace,"
    " stateRequired, stateExcluded, font, charRequiredFlag, pngPath, pngTitle, diagText) VALUES"
    " (1, 50, 0, 0, 0, 1, 0, 0, 0, 0, 'tiles/captain_template.png', 'Dock master', 'The berth is yours.'),"
    " (2, 50, 0, 0, 0, 1, 0, 0, 0, 0, 'tiles/captain_template.png', 'Dock master', 'Mind the customs men.'),"
    " (3, 50, 0, 0, 0, 1, 0, 0, 0, 0, 'tiles/captain_template.png', 'Dock master', 'Choose your cargo.');"
    "INSERT INTO Block2 (_id, blockName, preDialogId, eventType, eventId) VALUES"
    " (100, 'Dock', 50, 'BlockGroupEvent', 10), (200, 'Nothing', 0, 'BlockGroupEvent', 20);"
    "INSERT INTO Block2 (_id, blockName, eventType, postState1, postCode1, postCodeArg1, postCode2) VALUES"
    " (101, 'Take the spice', 'Event', 77, 301, 5, 302);"
    "INSERT INTO Block2 (_id, blockName, preState1, eventType) VALUES (102, 'Bribe', 999, 'Event');"
    "INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2) VALUES (10, 0, 1, 101, 102),"
    " (20, 0, 1, 102, 0);";

class KVBlockPlayerTest : public StorySaveFixture, protected HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1600, 900, true));
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        ASSERT_NO_FATAL_FAILURE(StorySaveFixture::SetUp());
        storyData(kStoryRows);
    }

    void TearDown() override {
        StorySaveFixture::TearDown();
        closeStage();
    }

    // Pushes the player for the block the way the region map does.
    KVBlockPlayer* play(int blockId) {
        KVBlockPlayer* player = KVBlockPlayer::create(&regionMap, &engine, blockId, nullptr);
        if (!player) return nullptr;
        engine::CCScene* playerScene = engine::CCScene::create();
        playerScene->addChildKeepZ(player);
        director->pushScene(playerScene);
        advance(0.1f);
        return player;
    }

    engine::CCNode* runningLayer() {
        engine::CCScene* running = director->getRunningScene();
        if (!running || !running->getChildren() || running->getChildren()->count() == 0) return nullptr;
        return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
    }
};

TEST_F(KVBlockPlayerTest, ADialogueAndAChoicePlayedByKeys) {
    KVBlockPlayer* player = play(100);
    ASSERT_NE(player, nullptr);
    advance(0.5f);
    ASSERT_NE(player->getCurrentDialogBox(), nullptr) << "the pre-dialogue plays before the block";
    EXPECT_TRUE(player->isPaused());
    for (int line = 0; line < 3; ++line) {
        advance(0.6f);
        pressKey(kKeySpace);
    }
    advance(0.5f);
    EXPECT_EQ(player->getCurrentDialogBox(), nullptr);
    advance(1.0f);
    auto* box = dynamic_cast<KVESelectBlockBox*>(runningLayer());
    ASSERT_NE(box, nullptr) << "the group's choice box covers the player";
    ASSERT_EQ(box->getBlocks()->count(), 1u) << "only the eligible member is offered";
    pressKey(kKeyA);
    pressKey(kKeyA);  // the second press lands before the box has gone
    advance(1.5f);

    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 77;"), 1);
    EXPECT_EQ(engine.appliedBlocks, (std::vector<int>{100, 101})) << "the chosen block plays once";
    EXPECT_EQ(engine.postCodes, (std::vector<int>{301, 302}));
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), scene) << "the player closes itself after its queue";
}

TEST_F(KVBlockPlayerTest, AGroupWithNothingToOfferEndsThePlayer) {
    ASSERT_NE(play(200), nullptr);
    advance(2.0f);
    EXPECT_EQ(engine.appliedBlocks, std::vector<int>{200});
    EXPECT_EQ(director->getRunningScene(), scene) << "no empty choice box to be stuck in";
}

// What a box hands back.
class RecordingChoices : public KVESelectBlockBoxDelegate {
public:
    void selectBlockBoxClosed() override {}
    void blockSelected(int blockId) override { chosen.push_back(blockId); }
    std::vector<int> chosen;
};

class KVESelectBlockBoxTest : public KVBlockPlayerTest {
protected:
    KVESelectBlockBox* open(int choices, bool relaunch, const char* eventType = "Event") {
        engine::CCArray* blocks = engine::CCArray::create();
        for (int i = 0; i < choices; ++i) {
            KVEBlock2Model* block = KVEBlock2Model::create();
            block->setId(500 + i);
            block->setBlockName("Choice " + std::to_string(i + 1));
            block->setEventType(eventType);
            blocks->addObject(block);
        }
        KVESelectBlockBox* box = KVESelectBlockBox::create(blocks, 499, relaunch);
        if (!box) return nullptr;
        box->setDelegate(&delegate);
        engine::CCScene* boxScene = engine::CCScene::create();
        boxScene->addChildKeepZ(box);
        director->pushScene(boxScene);
        advance(0.2f);
        return box;
    }

    RecordingChoices delegate;
};

TEST_F(KVESelectBlockBoxTest, EveryShownChoiceHasItsKey) {
    const struct {
        int choices, key, chosen;
    } cases[] = {{4, kKeyA + 3, 503}, {9, kKeyA + 8, 508}, {9, kKeyA + 6, 506}, {3, kKeyA + 3, -1}};
    for (const auto& c : cases) {
        delegate.chosen.clear();
        ASSERT_NE(open(c.choices, false), nullptr);
        pressKey(c.key);
        advance(0.2f);
        const std::vector<int> expected = c.chosen < 0 ? std::vector<int>{} : std::vector<int>{c.chosen};
        EXPECT_EQ(delegate.chosen, expected) << c.choices << " choices, key " << c.key;
        if (c.chosen < 0) director->popScene();
        advance(0.2f);
    }
}

TEST_F(KVESelectBlockBoxTest, ADialogueChoiceBringsTheGroupBackOnlyWithRelaunch) {
    ASSERT_NE(open(2, true, "DialogEvent"), nullptr);
    pressKey(kKeyA + 1);
    advance(0.2f);
    EXPECT_EQ(delegate.chosen, (std::vector<int>{501, 499}));
    delegate.chosen.clear();
    ASSERT_NE(open(2, false, "DialogEvent"), nullptr);
    pressKey(kKeyA);
    advance(0.2f);
    EXPECT_EQ(delegate.chosen, std::vector<int>{500});
}

TEST_F(KVBlockPlayerTest, AFadingPopFromTheSecondLevelPopsOneScene) {
    engine::CCScene* above = engine::CCScene::create();
    director->pushScene(above);
    advance(0.1f);
    ASSERT_EQ(director->getSceneStackCount(), 2u);
    popSceneWithFade(director, 0.17f);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    advance(0.5f);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

TEST(KVBlockQueue, LeavesByPriorityInHeapOrder) {
    KVBlockQueue queue;
    queue.push({-1, -1, -99, kKVBlockQueueClose});
    for (int id : {1, 2, 3, 4}) queue.push({0, id, 0, kKVBlockQueuePlay});
    queue.push({0, 9, -1, kKVBlockQueuePlay});
    std::vector<int> order;
    while (!queue.empty()) order.push_back(queue.pop().blockId);
    // Equal priorities leave in heap order: the hole sinks left on ties and
    // the last entry refills it.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2, 9, -1}));
}

}  // namespace
