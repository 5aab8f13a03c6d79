// The story under way in a new game, in this process over the real region
// map scene and the packaged story: a new captain's opening is read through;
// the game's clock is put at the director's first run; the map, shown
// again after a landing, plays the director's block, whose first run sets
// the story under way and picks the pirate queen from the data's era row;
// the next landing plays the queen's first stage, which sends her fleet out
// (its quadrant rumor, its blocks, era 10) and writes its log line. The
// courts: the herald's vignette, made due as the director's pick makes it,
// opens the prince's court on the next landing; the verdict chosen there
// starts the feud and brings the elder heir to court, guarding him brings
// his sister, and her duel starts the first crew fight of the heirs.
#include <gtest/gtest.h>

#include <string>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVCinemaCourtBase.h"
#include "game/story/KVESelectBlockBox.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "ui/base/KVEDialogBox.h"

namespace {

// The director's block comes due at this turn of a new game.
constexpr int kDirectorTurn = 1560;

class StoryEraRun : public LaunchedStageRun {
protected:
    // The heirs' duels open the crew fight's screens.
    StoryEraRun() : LaunchedStageRun("story-era-", {"sheets/crewcombatbatch.plist"}) {
        setAdvancePaintsLastFrameOnly(true);
    }

    // Reads through the story on screen as a player does (every dialog box
    // skipped to its end) until no block player is left and the scene has
    // come to rest; the first line shown is kept as a picture when named.
    // Whether any line was shown.
    bool readThroughStory(const std::string& shot = std::string()) {
        bool shown = false;
        for (int step = 0; step < 120; ++step) {
            advance(0.6f);
            if (auto* box = runningScreen<KVEDialogBox>()) {
                if (!shown && !shot.empty()) keepScreenshot(shot);
                shown = true;
                box->skipAll(nullptr);
                continue;
            }
            if (runningScreen<KVBlockPlayer>() == nullptr && runningScreen<KVESelectBlockBox>() == nullptr &&
                test_support::stageQuiet()) {
                return shown;
            }
        }
        ADD_FAILURE() << "the story on screen never ended";
        return shown;
    }

    // A zone of the captain's quadrant where a block due at any zone plays: not
    // zone 1 (a row's zone -1 also reads as "anywhere but zone 1"), no
    // wilderness, and no block of its own waiting there; -1 when none.
    static int anyZoneStop(KVRegionMapScene* map) {
        KWGGameDb& save = *map->getGameDb();
        engine::CCArray* zones = save.readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getId() != 1 && zone->getZoneType() != 9 &&
                save.readGameBlocksZone(zone->getId(), 0)->count() == 0) {
                return zone->getId();
            }
        }
        return -1;
    }

    // Lands at the zone, reads through what it plays and takes off again,
    // so that the map shows again and plays what is due; told: whether the
    // landing told a story in lines.
    void landAndLeave(KVRegionMapScene* map, int zoneId, bool& told, const std::string& shot = std::string()) {
        ASSERT_GT(zoneId, 0) << "a zone to land at";
        ASSERT_NE(landAt(map, zoneId), nullptr);
        told = readThroughStory(shot);
        director->popScene();
        readThroughStory();
    }

    // Lands at the zone and reads through what it plays until a court opens;
    // the court, or null when the landing ended without one.
    KVCinemaCourtBase* landAtCourt(KVRegionMapScene* map, int zoneId) {
        if (landAt(map, zoneId) == nullptr) return nullptr;
        for (int step = 0; step < 120; ++step) {
            advance(0.6f);
            if (auto* court = runningScreen<KVCinemaCourtBase>()) return court;
            if (auto* box = runningScreen<KVEDialogBox>()) {
                box->skipAll(nullptr);
                continue;
            }
            if (runningScreen<KVBlockPlayer>() == nullptr && runningScreen<KVESelectBlockBox>() == nullptr &&
                test_support::stageQuiet()) {
                break;
            }
        }
        return nullptr;
    }

    // Taps the court member who offers the block, as the player does.
    void visitMember(KVCinemaCourtBase* court, int blockId) {
        for (engine::CCMenu* menu : {court->getLeftMenu(), court->getRightMenu()}) {
            for (unsigned int i = 0; menu->getChildren() != nullptr && i < menu->getChildren()->count(); ++i) {
                auto* item = static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(i));
                if (static_cast<engine::CCInteger*>(item->getUserObject())->getValue() == blockId) {
                    tapNode(item, 1.0f);
                    return;
                }
            }
        }
        ADD_FAILURE() << "nobody at court offers block " << blockId;
    }

    // Reads up to the choice box and takes the choice of that block.
    void choose(int blockId) {
        for (int step = 0; step < 60; ++step) {
            if (auto* box = runningScreen<KVESelectBlockBox>()) {
                for (unsigned int i = 0; i < box->getBlocks()->count(); ++i) {
                    if (static_cast<KVEBlock2Model*>(box->getBlocks()->objectAtIndex(i))->getId() == blockId) {
                        box->chooseBlock(static_cast<int>(i));
                        return;
                    }
                }
                ADD_FAILURE() << "the choices do not offer block " << blockId;
                return;
            }
            if (auto* dialog = runningScreen<KVEDialogBox>()) dialog->skipAll(nullptr);
            advance(0.6f);
        }
        ADD_FAILURE() << "no choice box came up for block " << blockId;
    }

    // Lets the turns pass until what is due comes due.
    static void passTurns(KVRegionMapScene* map, int turns) {
        map->getGameData()->setTurn(map->getGameData()->getTurn() + turns);
        map->commitGame();
    }

    int flag(int type) const {
        return saved("SELECT stateStatus FROM GameState WHERE stateType = " + std::to_string(type) + ";");
    }

    TemporaryHome home{"story-era"};
};

TEST_F(StoryEraRun, TheDirectorsFirstEraSendsThePirateQueenOut) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    ASSERT_EQ(saved("SELECT COUNT(*) FROM GameState WHERE stateType = 26;"), 0) << "the story waits for the director";

    const int stop = anyZoneStop(map);
    map->getGameData()->setTurn(kDirectorTurn);
    map->commitGame();
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told));
    map->commitGame();
    EXPECT_EQ(flag(26), 1) << "the director's block set the story under way";
    EXPECT_EQ(
        saved("SELECT COUNT(*) FROM GameBlock WHERE blockId = 15 AND turn > " + std::to_string(kDirectorTurn) + ";"), 1)
        << "the director comes back";
    EXPECT_EQ(flag(2301), 1) << "the era roll picked the pirate queen's first stage";
    ASSERT_EQ(saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2301;"), 1);

    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "01-first-stage"));
    EXPECT_TRUE(told) << "the stage told its lines";
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2301;"), 0) << "the stage played";
    EXPECT_EQ(flag(23), 10) << "the fleet is out";
    EXPECT_EQ(flag(2306), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM RumorQuadrant WHERE rumorType = 7;"), 1) << "its quadrant is terrorized";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2311;"), 1) << "the fleet will go home";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlock WHERE blockId = 2326;"), 1) << "its raid waits in the quadrant";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%queen has chosen a quadrant%';"), 1)
        << "the stage's log line";
    keepScreenshot("02-fleet-out");
}

TEST_F(StoryEraRun, TheCourtOpensAndItsHeirsFightTheirFirstDuel) {
    KVMissionMakers::install();  // as the game installs them at launch
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);
    // The director's pick of the herald's vignette: a block due at any zone.
    map->getGameDb()->insertGameState(26, 1);
    KVEGameBlockZoneModel* herald = KVEGameBlockZoneModel::create();
    herald->setMapZoneId(-1);
    herald->setBlockId(5260);
    herald->setTurn(0);
    map->getGameDb()->insertGameBlockZone(herald);
    map->commitGame();

    KVCinemaCourtBase* court = landAtCourt(map, stop);
    if (court == nullptr) {
        // The herald's summons makes the court due from this landing on.
        director->popScene();
        readThroughStory();
        court = landAtCourt(map, stop);
    }
    ASSERT_NE(court, nullptr) << "the herald's summons opened the prince's court";
    EXPECT_EQ(court->getMembers()->count(), 2u) << "the prince and Lady Cadence";
    keepScreenshot("03-prince-court");
    visitMember(court, 5201);
    choose(5111);
    readThroughStory();
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameConflict WHERE conflictType = 7;"), 1) << "the verdict starts the feud";
    EXPECT_EQ(flag(5005), 1) << "the elder heir comes to court";
    director->popScene();
    readThroughStory();

    passTurns(map, 261);
    court = landAtCourt(map, stop);
    ASSERT_NE(court, nullptr) << "the court opens again after the verdict";
    EXPECT_EQ(court->getMembers()->count(), 3u);
    visitMember(court, 5373);
    choose(5334);
    readThroughStory();
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameContact WHERE storyContactId = 5003;"), 1) << "the heir is a contact";
    EXPECT_EQ(flag(5006), 1) << "his sister comes to court";
    director->popScene();
    readThroughStory();

    passTurns(map, 201);
    court = landAtCourt(map, stop);
    ASSERT_NE(court, nullptr) << "the court opens once more";
    keepScreenshot("04-full-court");
    visitMember(court, 5407);
    choose(5413);
    readThroughStory();
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending;"), 1) << "the first duel waits to be fought";
    EXPECT_NE(runningScreen<KVCombatCrewSelect>(), nullptr) << "the duel's crew fight opens";
    keepScreenshot("05-first-duel");
}

}  // namespace
