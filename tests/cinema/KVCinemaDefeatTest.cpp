// The defeats at the bounty hunters' hands and the location-title pattern
// they share: the defeat is counted against the captain's core row whatever
// the outcome; with the defeat mode that ends careers the captain is dead
// before the first line, and leaving by the last tap or by skip all commits
// the death and returns to the region map's level; otherwise the scene
// only pops. A quick tap-through leaves exactly once.
#include <string>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/cinema/KVCinemaDefeat.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"

namespace {

class KVCinemaDefeatTest : public CinemaStage {
protected:
    int captainStatus() { return committed("SELECT status FROM Character WHERE _id = 1;"); }
    std::string lastLine(KVCinemaBase* cinema) {
        auto* lines = cinema->getLineQueue();
        return static_cast<KVEDialog2Model*>(lines->lastObject())->getDiagText();
    }
};

TEST_F(KVCinemaDefeatTest, TheDefeatModeDecidesWhetherTheCaptainDies) {
    const struct {
        int eventId;
        bool skip;
        int defeatMode;
    } cases[] = {{4106, false, 2}, {4107, true, 2}, {4109, false, 1}, {4106, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventId);
        map->getGameData()->setDefeatMode(c.defeatMode);
        map->getShipSprite()->getCaptain()->setStatus(1);
        map->getGameDb()->updateCharacterStatus(1, 1);
        const int defeats = coreDefeats();
        auto* defeat = dynamic_cast<KVCinemaDefeat*>(playCinema(c.eventId));
        ASSERT_NE(defeat, nullptr);
        const bool dies = c.defeatMode == 2;
        EXPECT_EQ(defeat->isCaptainKilled(), dies);
        EXPECT_EQ(coreDefeats(), defeats + 1) << "counted before the first line";
        EXPECT_NE(lastLine(defeat).find(dies ? "career has come to an end" : "escaped"), std::string::npos);
        ASSERT_TRUE(c.skip ? skipThrough() : tapThrough());
        EXPECT_EQ(captainStatus() == 5, dies) << "the death is committed when the scene leaves";
    }
}

TEST_F(KVCinemaDefeatTest, TheDeathReturnsStraightToTheRegionMapLevel) {
    map->getGameData()->setDefeatMode(2);
    // A block player's scene stands between the map and the defeat.
    director->pushScene(engine::CCScene::create());
    frames(2);
    ASSERT_NE(playCinema(4109), nullptr);
    EXPECT_EQ(director->getSceneStackCount(), 3u);
    advance(1);
    ASSERT_TRUE(skipThrough());
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

TEST_F(KVCinemaDefeatTest, AQuickTapThroughLeavesOnlyTheScene) {
    map->getGameData()->setDefeatMode(1);
    ASSERT_NE(playCinema(4109), nullptr);
    // Every line before the title's own line comes due.
    for (int i = 0; i < 6; ++i) {
        advance(0.3f);
        tap(windowSize().width / 2, windowSize().height / 2 + 150);
    }
    advance(5);
    EXPECT_TRUE(backAtRoot()) << "the line the title scheduled does not pop the screen below";
    EXPECT_TRUE(director->getRunningScene() != nullptr);
}

}  // namespace
