// The laboratory raid's scenes and the bounty hunters' scenes: the skip-all
// button ends every remaining step of a lab scene at once, while the space
// key skips one step (into the animation, or past it to the end); the
// collapse tells every outcome the story flags hold; the hunters' scenes
// name the contact who paid for the warrant, and the execution ends the
// career only in the defeat mode that says so.
#include <algorithm>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "game/cinema/KVCinemaDefeat.h"
#include "game/cinema/KVCinemaLab.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"

namespace {

const int kLabSpace = 32;

class KVCinemaLabTest : public CinemaStage {
protected:
    // The base set-up has to succeed first because the next line uses its map. Mode 1 lets the
    // captain survive a defeat, so only a test that sets mode 2 itself can end the career.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CinemaStage::SetUp());
        map->getGameData()->setDefeatMode(1);
    }
    // The cases of one test share a save, so a flag set for one case stays until its row is
    // deleted.
    void clearFlags(std::initializer_list<int> types) {
        for (int type : types) map->getGameDb()->deleteGameState(type);
    }
    // The index counts from zero and the cast is unchecked, so callers compare the queue's count
    // first. Read the lines before advancing the scene, since a line leaves the queue once it is
    // shown.
    static std::string lineText(KVCinemaBase* cinema, unsigned index) {
        return static_cast<KVEDialog2Model*>(cinema->getLineQueue()->objectAtIndex(index))->getDiagText();
    }
};

TEST_F(KVCinemaLabTest, SkipAllEndsEveryRemainingStepAtOnce) {
    for (int eventId : {5419, 5422, 5423}) {
        SCOPED_TRACE(eventId);
        ASSERT_NE(playCinema(eventId), nullptr);
        advance(4);
        // There is one press and then only a short wait, so a scene that merely moved on to its
        // next step would still be above the root and fail the check.
        pressSkipAll();
        advance(0.6f);
        EXPECT_TRUE(backAtRoot()) << "one press of skip all leaves the scene";
    }
}

TEST_F(KVCinemaLabTest, SpaceSkipsOneStep) {
    // Presses are counted in total. 5419 is in its animation after one press and gone after two,
    // while 5423 is still playing after two and needs a third.
    const struct {
        int eventId;
        int presses;  // after the first dialogue
        bool left;
    } cases[] = {{5419, 1, false}, {5419, 2, true}, {5422, 2, true}, {5423, 2, false}, {5423, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.eventId << " x" << c.presses);
        auto* lab = dynamic_cast<KVCinemaLab*>(playCinema(c.eventId));
        ASSERT_NE(lab, nullptr);
        advance(4);
        pressKey(kLabSpace);
        advance(0.2f);
        EXPECT_FALSE(lab->getStageLayer()->isVisible()) << "the animated step plays without the dialogue";
        // The loop starts at 1 because the press above was the first, so a case of 3 presses adds
        // two here.
        for (int i = 1; i < c.presses; ++i) {
            pressKey(kLabSpace);
            advance(0.2f);
        }
        advance(0.6f);
        EXPECT_EQ(backAtRoot(), c.left);
        // Cases that expect the scene to stay must still finish it, or the next case would not
        // start from the root. The limit of three keeps a dead key from looping forever.
        for (int i = 0; i < 3 && !backAtRoot(); ++i) {
            pressKey(kLabSpace);
            advance(0.6f);
        }
        ASSERT_TRUE(backAtRoot());
    }
}

TEST_F(KVCinemaLabTest, TheVatRoomShowsTheCreatureAfterTheShaking) {
    auto* lab = dynamic_cast<KVCinemaLab*>(playCinema(5423));
    ASSERT_NE(lab, nullptr);
    advance(4);
    pressKey(kLabSpace);
    advance(4.2f);
    EXPECT_EQ(lab->getStepIndex(), 2);
    // The cast gives null both when no child has the tag and when that child is not a sprite.
    auto* creature = dynamic_cast<engine::CCSprite*>(lab->getChildByTag(kKVCinemaOverlayPictureTag));
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getOpacity(), 255) << "the cry reveals the creature";
    ASSERT_TRUE(skipThrough());
}

TEST_F(KVCinemaLabTest, TheCollapseTellsEveryOutcomeTheStoryHolds) {
    // The outcomes add up: 2 lines with no flag, 3 more for 5424, 8 more for 5450 and 5451
    // together, and the last 3 of the 16 come with 5434 set as well.
    const struct {
        std::initializer_list<int> flags;
        unsigned lines;
    } cases[] = {{{}, 2}, {{5424}, 5}, {{5450, 5451}, 10}, {{5424, 5450, 5451, 5434}, 16}};
    for (const auto& c : cases) {
        // Without this the third case would still hold 5424 from the second. The flags must be in
        // place before the scene is played, because the lines are already queued when playCinema
        // returns.
        clearFlags({5424, 5450, 5451, 5434});
        for (int type : c.flags) setFlag(type);
        KVCinemaBase* cinema = playCinema(5422);
        ASSERT_NE(cinema, nullptr);
        EXPECT_EQ(cinema->getLineQueue()->count(), c.lines) << c.flags.size();
        ASSERT_TRUE(skipThrough());
    }
}

TEST_F(KVCinemaLabTest, TheLabCaptionNamesTheZoneOfTheLab) {
    const int zoneId = 1;
    const std::string zone = map->getGameDb()->readMapZone(zoneId)->getName();
    ASSERT_FALSE(zone.empty());
    // The flag's status carries the zone id. With the row deleted further down, the caption loses
    // the separator as well as the name.
    setFlag(5448, zoneId);
    auto* lab = dynamic_cast<KVCinemaLab*>(playCinema(5419));
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->titleText(), "Hidden Laboratory - " + zone);
    ASSERT_TRUE(skipThrough());
    clearFlags({5448});
    lab = dynamic_cast<KVCinemaLab*>(playCinema(5419));
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->titleText(), "Hidden Laboratory");
    ASSERT_TRUE(skipThrough());
}

TEST_F(KVCinemaLabTest, TheHuntersNameTheContactWhoPaid) {
    const int contactId = committed("SELECT _id FROM GameContact ORDER BY _id LIMIT 1;");
    setFlag(4102, contactId);
    const std::string payer = map->getGameDb()->readGameContact(contactId)->fullName();
    // An empty name would be found in every line, and the search below would prove nothing.
    ASSERT_FALSE(payer.empty());
    const struct {
        int eventId;
        std::initializer_list<unsigned> naming;  // line numbers from 1
        unsigned lines;
    } cases[] = {{4102, {8, 18, 19, 21}, 21}, {4105, {3}, 4}, {4103, {7}, 17}, {4108, {}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventId);
        KVCinemaBase* cinema = playCinema(c.eventId);
        ASSERT_NE(cinema, nullptr);
        // A fatal check, since the loop below indexes up to this count.
        ASSERT_EQ(cinema->getLineQueue()->count(), c.lines);
        for (unsigned line = 1; line <= c.lines; ++line) {
            const bool names = std::find(c.naming.begin(), c.naming.end(), line) != c.naming.end();
            EXPECT_EQ(lineText(cinema, line - 1).find(payer) != std::string::npos, names) << line;
        }
        ASSERT_TRUE(skipThrough());
    }
}

TEST_F(KVCinemaLabTest, TheExecutionEndsTheCareerOnlyWhenTheDefeatModeSays) {
    for (int defeatMode : {1, 2}) {
        SCOPED_TRACE(defeatMode);
        map->getGameData()->setDefeatMode(defeatMode);
        // Status is reset in memory and in the saved row, so a 5 read after the scene can only
        // come from this round.
        map->getShipSprite()->getCaptain()->setStatus(1);
        map->getGameDb()->updateCharacterStatus(1, 1);
        const int defeats = coreDefeats();
        // The block player's scene stands between the map and the execution.
        director->pushScene(engine::CCScene::create());
        frames(2);
        auto* execution = dynamic_cast<KVCinemaDefeat*>(playCinema(4105));
        ASSERT_NE(execution, nullptr);
        EXPECT_EQ(coreDefeats(), defeats + 1);
        EXPECT_EQ(execution->isCaptainKilled(), defeatMode == 2);
        advance(1);
        tap(windowSize().width / 2, 36);
        advance(0.6f);
        EXPECT_EQ(committed("SELECT status FROM Character WHERE _id = 1;") == 5, defeatMode == 2);
        // Three scenes are stacked while the execution plays: map, block player, execution.
        // Survival pops one and leaves 2, death drops to 1.
        EXPECT_EQ(director->getSceneStackCount(), defeatMode == 2 ? 1u : 2u)
            << "a death returns to the region map, a survival to the block player";
        // After a survival the pushed scene is still there and is removed for the next round. The
        // condition keeps the root scene from being popped.
        while (director->getSceneStackCount() > 1) {
            director->popScene();
            frames(2);
        }
    }
}

}  // namespace
