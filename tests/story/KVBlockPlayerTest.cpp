// The story block player and its selection box on the real director,
// headless: a three-line conversation, a choice made with a key, the chosen
// block's flags and event codes reaching the game, and the player closing
// itself; plus the ways a story sequence used to stall or repeat.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/CCTextureCache.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVCinemaCourt2.h"
#include "game/story/KVCinemaFactory.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "game/story/KVBlockQueue.h"
#include "game/story/KVESelectBlockBox.h"
#include "models/KVEBlock2Model.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "ui/base/KVEDialogBox.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"
#include "ui/base/SceneFade.h"

namespace {

// These match the ASCII codes of space, carriage return, 'A' and '1'. The tests count on the
// letters and digits being consecutive: kKeyA + 3 is D and kKeyOne + 3 is 4.
const int kKeySpace = 32;
const int kKeyEnter = 13;
const int kKeyA = 65;
const int kKeyOne = 49;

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
    " (20, 0, 1, 102, 0);"
    // Block 110 asks which cargo to take (group 11); its choice 111 says
    // in its log entry what it did.
    "INSERT INTO Block2 (_id, blockName, eventType, eventId) VALUES (110, 'Cargo', 'BlockGroupEvent', 11);"
    "INSERT INTO Block2 (_id, blockName, eventType, postState1, postLogEntry) VALUES"
    " (111, 'Take the spice', 'Event', 78, 'You load the spice and sign for it.');"
    "INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, descText) VALUES"
    " (11, 0, 1, 111, 'Which cargo do we take?');";

// Whether the box lies on the tiled grid backdrop, behind everything and over
// the whole window.
bool standsOnTheGrid(engine::CCNode* box, const engine::CCSize& window) {
    // This asks the cache without loading anything, so it gives null when no one has loaded the
    // picture yet. The null test below then makes the answer false, where two null textures might
    // otherwise pass for a match.
    engine::CCTexture2D* grid = engine::CCTextureCache::sharedTextureCache()->textureForKey("tiles/scene_bg_grid.png");
    for (engine::CCSprite* sprite : childrenOf<engine::CCSprite>(box)) {
        // The rectangle is in the box's own coordinates, so comparing it with the window works for
        // a box whose origin lies in the window's lower left corner.
        const engine::CCRect at = sprite->boundingBox();
        // A negative z order draws the sprite before the box's own content. The edges are compared
        // with inequalities because a tiled backdrop may reach past the window.
        if (grid != nullptr && sprite->getTexture() == grid && sprite->getZOrder() < 0 && sprite->isVisible() &&
            at.getMinX() <= 0 && at.getMinY() <= 0 && at.getMaxX() >= window.width && at.getMaxY() >= window.height) {
            return true;
        }
    }
    return false;
}

class KVBlockPlayerTest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        storyData(kStoryRows);
    }

    // Pushes the player for the block the way the region map does.
    KVBlockPlayer* play(int blockId) {
        // The last argument is the zone host; null plays the block as from the map.
        KVBlockPlayer* player = KVBlockPlayer::create(&regionMap, &engine, blockId, nullptr);
        if (!player) return nullptr;
        pushLayer(player);
        // A pushed scene becomes the running one with the next frame, so some time must pass
        // before a test looks at it. The tests use the returned pointer only while the player is
        // still on the scene stack.
        advance(0.1f);
        return player;
    }
};

TEST_F(KVBlockPlayerTest, ADialogueAndAChoicePlayedByKeys) {
    KVBlockPlayer* player = play(100);
    ASSERT_NE(player, nullptr);
    advance(0.5f);
    ASSERT_NE(player->getCurrentDialogBox(), nullptr) << "the pre-dialogue plays before the block";
    EXPECT_TRUE(player->isPaused());
    // Dialogue 50 has three lines and each takes one key press. The pause before each press gives
    // the line time to come up, so that the key meets a line ready to be turned.
    for (int line = 0; line < 3; ++line) {
        advance(0.6f);
        pressKey(kKeySpace);
    }
    advance(0.5f);
    EXPECT_EQ(player->getCurrentDialogBox(), nullptr);
    advance(1.0f);
    // The cast gives null if the player, or some other layer, is still on top, so this also checks
    // that the box has come up.
    auto* box = dynamic_cast<KVESelectBlockBox*>(runningLayer());
    ASSERT_NE(box, nullptr) << "the group's choice box covers the player";
    // Group 10 lists blocks 101 and 102, but 102 has preState1 999 and no row sets that flag.
    ASSERT_EQ(box->getBlocks()->count(), 1u) << "only the eligible member is offered";
    EXPECT_TRUE(standsOnTheGrid(box, windowSize())) << "the box covers the player with its own backdrop";
    pressKey(kKeyA);
    pressKey(kKeyA);  // the second press lands before the box has gone
    advance(1.5f);

    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 77;"), 1);
    // Block 100 is applied too, although all it does is open the group, and it comes before the
    // choice. A second 101 here would mean that the doubled key press got through.
    EXPECT_EQ(engine.appliedBlocks, (std::vector<int>{100, 101})) << "the chosen block plays once";
    EXPECT_EQ(engine.postCodes, (std::vector<int>{301, 302}));
    advance(1.0f);
    EXPECT_EQ(director->getRunningScene(), scene) << "the player closes itself after its queue";
}

// The choice box asks its question on the plate under its caption; the
// choice made, a narrator's card tells what it did, and Space, Enter and
// Escape each turn that card over and let the player close.
TEST_F(KVBlockPlayerTest, AChoiceAsksItsQuestionAndTellsWhatItDid) {
    // One save serves all three passes. Each must end with the base scene on top again, because
    // the next one pushes its player from there.
    const struct {
        const char* name;
        int key;  // 0: the back key (Escape)
    } cases[] = {{"space", kKeySpace}, {"enter", kKeyEnter}, {"escape", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KVBlockPlayer* player = play(110);
        ASSERT_NE(player, nullptr);
        advance(1.0f);
        auto* box = dynamic_cast<KVESelectBlockBox*>(runningLayer());
        ASSERT_NE(box, nullptr);
        // Found by tag, since the box holds other labels that a search by type could hit first.
        auto* prompt = dynamic_cast<engine::CCLabelBMFont*>(box->getChildByTag(KVESelectBlockBox::kPromptTag));
        ASSERT_NE(prompt, nullptr) << "the plate under the caption holds the question";
        EXPECT_EQ(std::string(prompt->getString()), "Which cargo do we take?");
        pressKey(kKeyA);
        advance(1.0f);
        ASSERT_NE(player->getCurrentDialogBox(), nullptr) << "a card tells what the choice did";
        // The card shows the log entry between angle brackets, so the expected text is not the
        // plain postLogEntry of block 111.
        EXPECT_TRUE(showsLabelText(player->getCurrentDialogBox(), "< You load the spice and sign for it. >"));
        EXPECT_NE(director->getRunningScene(), scene) << "the player waits for the card to be read";
        // Escape arrives through the back key handler and not as a key code, which is why the
        // table has 0 for it.
        if (c.key == 0) {
            backKey();
        } else {
            pressKey(c.key);
        }
        advance(1.5f);
        EXPECT_EQ(director->getRunningScene(), scene) << "the card turned over and the player closed";
    }
}

// Group 20 has just block 102, which is not eligible, so the list of choices is empty. Block 200
// still counts as applied; what must not happen is that a box with nothing to pick stays up.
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
    // Keeps the ids in the order they arrive, because a relaunching group reports two and their
    // order matters.
    void blockSelected(int blockId) override { chosen.push_back(blockId); }
    std::vector<int> chosen;
};

// Opens the box directly, without a player, so that what it hands back can be read from the
// delegate with no block being played.
class KVESelectBlockBoxTest : public KVBlockPlayerTest {
protected:
    // The choices get ids from 500 upwards and the group's own block is 499. An id handed back
    // therefore tells which choice was hit, or that the group itself was asked for again.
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
        // The delegate is a member of the fixture, so it outlives the box. It is set before the
        // scene runs, ahead of any key that could choose.
        box->setDelegate(&delegate);
        engine::CCScene* boxScene = engine::CCScene::create();
        boxScene->addChildKeepZ(box);
        director->pushScene(boxScene);
        advance(0.2f);
        return box;
    }

    RecordingChoices delegate;
};

// A letter counts from A, so with four choices D gives 500 + 3 = 503. Digits stop at the eighth
// badge: key 8 gives 507, but key 9 gives nothing even with nine choices, and the ninth is reached
// by its letter I. A -1 stands for a key that must choose nothing.
TEST_F(KVESelectBlockBoxTest, EveryShownChoiceHasItsKey) {
    const struct {
        int choices, key, chosen;
    } cases[] = {{4, kKeyA + 3, 503},
                 {9, kKeyA + 8, 508},
                 {9, kKeyA + 6, 506},
                 {3, kKeyA + 3, -1},
                 // The number on a choice's badge chooses it too.
                 {4, kKeyOne + 3, 503},
                 {9, kKeyOne + 7, 507},
                 {3, kKeyOne + 3, -1},
                 {9, kKeyOne + 8, -1}};
    for (const auto& c : cases) {
        delegate.chosen.clear();
        ASSERT_NE(open(c.choices, false), nullptr);
        pressKey(c.key);
        advance(0.2f);
        const std::vector<int> expected = c.chosen < 0 ? std::vector<int>{} : std::vector<int>{c.chosen};
        EXPECT_EQ(delegate.chosen, expected) << c.choices << " choices, key " << c.key;
        // A key that chose nothing leaves the box open, so the test must take its scene off the
        // stack. After a real choice the box goes by itself, and a pop here would remove one scene
        // too many.
        if (c.chosen < 0) director->popScene();
        advance(0.2f);
    }
}

TEST_F(KVESelectBlockBoxTest, EveryChoiceShowsItsNumberAndTheNumbersRepeatAfterEight) {
    KVESelectBlockBox* box = open(9, false);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(standsOnTheGrid(box, windowSize()));
    std::vector<engine::CCMenuItemSprite*> items;
    for (engine::CCMenu* menu : childrenOf<engine::CCMenu>(box)) {
        for (auto* item : childrenOf<engine::CCMenuItemSprite>(menu)) items.push_back(item);
    }
    // Checked before the loop, which would pass without testing anything if no items had been
    // found.
    ASSERT_EQ(items.size(), 9u);
    for (engine::CCMenuItemSprite* item : items) {
        // The tag is the choice's index from 0: tags 0 to 7 give badges 1 to 8, and tag 8, the
        // ninth choice, starts again at badge 1.
        const std::string icon = "btn_priority" + std::to_string(item->getTag() % 8 + 1) + "_normal.png";
        // Both looks of the button need the badge, or the number would vanish while the choice is
        // highlighted.
        for (engine::CCNode* image : {item->getNormalImage(), item->getSelectedImage()}) {
            bool shown = false;
            for (engine::CCNode* child : childrenOf<engine::CCNode>(image))
                shown = shown || spriteShowsFrame(child, icon);
            EXPECT_TRUE(shown) << "choice " << item->getTag() << " lacks " << icon;
        }
    }
}

// With relaunch the box reports the choice first and the group's block 499 after it, so the
// dialogue is asked for before the group returns. The other order would bring the choices back
// ahead of the answer. Without relaunch the choice is all that is reported.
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
    // The count drops at once, before the fade has run. The later checks make sure that the end of
    // the fade does not pop again, which would take away the base scene as well.
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    advance(0.5f);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

// Blocks whose events the player hands to other screens or to the game.
const char* kEventRows =
    "INSERT INTO Block2 (_id, blockName, eventType, eventId, postState1) VALUES"
    " (301, 'Ambush', 'ShipCombatEvent', 1, 601), (302, 'Brawl', 'CrewCombatEvent', 1, 602),"
    " (303, 'Errand', 'MissionEvent', 650, 603), (304, 'Contract', 'MissionConfigEvent', 3, 604),"
    " (305, 'No scene', 'CinemaEvent', 4101, 605), (306, 'Uprising', 'CinemaEvent', 4000, 606),"
    " (307, 'Chatter', 'WalkiEvent', 0, 607), (308, 'Unknown', 'NoSuchEvent', 0, 608),"
    " (320, 'A new hand', 'RecruitEvent', 7, 620), (321, 'A new friend', 'ContactEvent', 8, 621),"
    " (330, 'Nothing to see', 'CinemaEvent', 0, 630), (340, 'To court', 'CinemaEvent', 2, 640),"
    " (5035, 'The prince', 'BlockGroupEvent', 50, 0), (5100, 'Audience', 'Event', 0, 650);"
    "INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1) VALUES (50, 0, 0, 5100);";

// Each row's postState1 is its id plus 300, so one formula finds the flag that must stay unset.
// Nothing is installed here for fights, missions or numbered cinematics, and the player has to
// skip such a block without applying it, since the story would otherwise move on from an event
// that never took place.
TEST_F(KVBlockPlayerTest, EventsTheGameCannotPlayYetPassWithoutEffects) {
    storyData(kEventRows);
    for (int blockId = 301; blockId <= 308; ++blockId) {
        // The list keeps growing over the whole test, so it is emptied for each block.
        engine.appliedBlocks.clear();
        ASSERT_NE(play(blockId), nullptr);
        advance(1.0f);
        EXPECT_TRUE(engine.appliedBlocks.empty()) << blockId;
        EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = " + std::to_string(blockId + 300) + ";"), 0)
            << blockId;
        EXPECT_EQ(director->getRunningScene(), scene) << "block " << blockId << " lets the player close";
        EXPECT_EQ(director->getSceneStackCount(), 1u);
    }
}

// The two events go to different receivers: the recruit to the region map and the contact to the
// engine. Each gets the block's eventId paired with the landed zone, 7 with 12 and 8 with 12.
TEST_F(KVBlockPlayerTest, RecruitsAndStoryContactsJoinInTheLandedZone) {
    storyData(kEventRows);
    regionMap.landedZoneId = 12;
    ASSERT_NE(play(320), nullptr);
    advance(1.0f);
    ASSERT_NE(play(321), nullptr);
    advance(1.0f);
    EXPECT_EQ(regionMap.recruits, (std::vector<std::pair<int, int>>{{7, 12}}));
    EXPECT_EQ(engine.storyContacts, (std::vector<std::pair<int, int>>{{8, 12}}));
    EXPECT_EQ(engine.appliedBlocks, (std::vector<int>{320, 321}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType IN (620, 621);"), 2);
}

TEST_F(KVBlockPlayerTest, TheEmptyCinematicCoversThePlayerUntilItEnds) {
    storyData(kEventRows);
    regionMap.ship.addMember("Ilse Varro", 1);
    ASSERT_NE(play(330), nullptr);
    advance(1.5f);
    auto* cinema = dynamic_cast<KVCinemaBase*>(runningLayer());
    ASSERT_NE(cinema, nullptr) << "the player waits under the cinematic";
    // Checked while the cinematic is still on top. The effects must not wait for its end, so a
    // scene can already rely on the flags its own block has set.
    EXPECT_EQ(engine.appliedBlocks, std::vector<int>{330}) << "the block's effects come first";
    EXPECT_EQ(count("SELECT COUNT(*) FROM GameState WHERE stateType = 630;"), 1);
    // Calls the tap handler directly, so the test does not depend on where the screen would have
    // to be touched.
    cinema->onTapAdvance(nullptr);
    advance(1.5f);
    EXPECT_EQ(director->getRunningScene(), scene) << "the player goes on and closes";
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

// A stand-in for the game's catalogue of numbered cinematics: it knows 4000
// and makes the bare cinematic for it, recording what it was asked.
std::vector<int> gMadeCinemas;
// Knows a single id, so event 4101 of block 305 can serve as the unknown one later in the test.
bool standInKnows(int eventId) {
    return eventId == 4000;
}
KVCinemaBase* standInMaker(int eventId, int blockId, KVRegionMapBase* regionMap) {
    gMadeCinemas.push_back(eventId);
    return KVCinemaBase::create(blockId, regionMap);
}

TEST_F(KVBlockPlayerTest, ANumberedCinematicComesFromTheInstalledFactoryAfterTheEffects) {
    storyData(kEventRows);
    regionMap.ship.addMember("Ilse Varro", 1);
    gMadeCinemas.clear();
    // The maker and the test for known ids go in together and stay for the whole process, so the
    // end of the test clears both. The test of events that pass without effects needs block 306 to
    // be unknown again.
    KVCinemaFactory::install(standInMaker, standInKnows);
    ASSERT_NE(play(306), nullptr);
    advance(1.5f);
    auto* cinema = dynamic_cast<KVCinemaBase*>(runningLayer());
    ASSERT_NE(cinema, nullptr) << "the player waits under the cinematic";
    // One entry, so the player asked the factory for the scene once and passed the eventId 4000,
    // not the block's id 306.
    EXPECT_EQ(gMadeCinemas, std::vector<int>{4000});
    EXPECT_NE(cinema->getBlockDelegate(), nullptr) << "the scene can hand blocks back to the player";
    EXPECT_EQ(engine.appliedBlocks, std::vector<int>{306}) << "the block's effects come first";
    cinema->onTapAdvance(nullptr);
    advance(1.5f);
    EXPECT_EQ(director->getRunningScene(), scene);

    // An id the factory does not know still passes without effects.
    engine.appliedBlocks.clear();
    // With the factory still installed, block 305 must be turned down by the id test alone, and
    // before its effects are applied.
    ASSERT_NE(play(305), nullptr);
    advance(1.0f);
    EXPECT_TRUE(engine.appliedBlocks.empty());
    KVCinemaFactory::install(nullptr, nullptr);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

// A block's scene that nothing shows (no opener, or one that fails) is
// passed over after its effects: the player is not left waiting under a
// scene that never came, and closes.
TEST_F(KVBlockPlayerTest, ABlockSceneNothingShowsIsPassedOver) {
    storyData(kEventRows);
    regionMap.ship.addMember("Ilse Varro", 1);
    // Taking the scene leaves the player without it, and the comparison then gives false, which
    // reports the failure. This is the harder case: a scene was there and has been handed over,
    // but nothing came up to wait for.
    const KVBlockPlayer::SceneOpener failing = [](KVBlockPlayer* player) {
        return player->takeReadyScene() == nullptr;  // takes the scene and shows nothing
    };
    // The first opener is empty and cannot be called, the second runs and fails. Both must end
    // alike for the plain cinematic of block 330 and the court scene of block 340.
    for (const KVBlockPlayer::SceneOpener& opener : {KVBlockPlayer::SceneOpener(), failing}) {
        for (int blockId : {330, 340}) {
            KVBlockPlayer::installSceneOpener(opener);
            engine.appliedBlocks.clear();
            ASSERT_NE(play(blockId), nullptr);
            advance(2.0f);
            EXPECT_EQ(engine.appliedBlocks, std::vector<int>{blockId});
            EXPECT_EQ(director->getRunningScene(), scene) << "block " << blockId << " lets the player close";
            EXPECT_EQ(director->getSceneStackCount(), 1u) << blockId;
        }
    }
}

TEST_F(KVBlockPlayerTest, ACourtMemberTappedIsPlayedNext) {
    storyData(kEventRows);
    ASSERT_NE(play(340), nullptr);
    advance(1.5f);
    auto* court = dynamic_cast<KVCinemaCourt2*>(runningLayer());
    ASSERT_NE(court, nullptr);
    // A single member stands on the left, so index 0 below is the one the test means to tap.
    ASSERT_EQ(court->getLeftMenu()->getChildren()->count(), 1u);
    court->onMemberTapped(static_cast<engine::CCObject*>(court->getLeftMenu()->getChildren()->objectAtIndex(0)));
    advance(1.5f);
    // The tap leads to 5100, the only member of group 50. Block 5035, which opens that group, is
    // not among the applied blocks.
    EXPECT_EQ(engine.appliedBlocks, (std::vector<int>{340, 5100}));
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

// The third number of an entry is its priority, and the highest leaves first. The four entries at
// 0 lie in the heap as 1, 3, 2, close, 4, 9 before the first pop. Taking 1 lifts 3 and then 4,
// taking 3 lifts 4 again, and 2 follows, hence 1, 3, 4, 2. A queue that kept equal entries in
// order of arrival would give 1, 2, 3, 4 and fail here.
TEST(KVBlockQueue, LeavesByPriorityInHeapOrder) {
    KVBlockQueue queue;
    // The closing entry goes in first with priority -99 and still has to leave last. This is how
    // the player can work through its blocks, late ones included, before it closes.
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
