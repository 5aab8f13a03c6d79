// A story block's ship fight in the launched game, with the opponent
// generators installed at launch: the block player leaves a pending fight
// against a freshly generated ship, crewed and captained, and the combat
// router then opens the fight the story asked for: the fight itself when the
// story's ship attacks at once, the encounter when the ship hails first.
#include <string>

#include <gtest/gtest.h>

#include "app/KVOpponentMakers.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVFightScreens.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/story/KVBlockCrewCombat.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockShipCombat.h"
#include "game/world/era/KVEraRequests.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/map/LaunchedGameStage.h"

namespace {

// The story's own fight rows: 2 (a bounty hunter who attacks at once) and
// 27 (the Coalition patrol that hails first).
const char* const kStoryFightBlocks =
    "INSERT INTO Block2 (_id, blockName, eventType, eventId) VALUES"
    " (9701, 'A hunter strikes', 'ShipCombatEvent', 2), (9702, 'A patrol hails', 'ShipCombatEvent', 27);";

// The running game, whose own story requirements let every block play.
class StoryFightMap : public CrewServicesRegionMap {
public:
    bool blockRequirementsMet(KVEBlock2Model*) override { return true; }
};

class StoryShipFightTest : public LaunchedGameStage<StoryFightMap> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr));
        CppSQLite3DB dataFile;
        openKeyed(dataFile, KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
        dataFile.execute(kStoryFightBlocks);
        dataFile.close();
        ASSERT_NO_FATAL_FAILURE(openController());
        map->setShipCombatLog(engine::CCArray::create());
        map->setShipCombatLogStyles(engine::CCArray::create());
        map->setCrewCombatLog(engine::CCArray::create());
        map->setCrewCombatLogStyles(engine::CCArray::create());
        KVOpponentMakers::install();
    }
    void TearDown() override {
        KVEraRequests::installCombatShipMaker(nullptr);
        KVEraRequests::installCombatCrewMaker(nullptr);
        KVBlockCrewCombat::installPartyMaker(nullptr);
        KVBlockShipCombat::installShipMaker(nullptr);
        KVFightScreens::uninstall();
        LaunchedGameStage<StoryFightMap>::TearDown();
    }
    // The first child of the running scene.
    static engine::CCNode* topScreen() {
        engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
        if (running == nullptr || running->getChildren() == nullptr || running->getChildren()->count() == 0)
            return nullptr;
        return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
    }
};

}  // namespace

TEST_F(StoryShipFightTest, TheRouterOpensTheFightTheStoryAskedFor) {
    const struct {
        const char* name;
        int blockId;
        int state;
        bool openFight;  // the fight itself, else the encounter
    } cases[] = {{"attacks at once", 9701, 0, true}, {"hails first", 9702, -1, false}};
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave("DELETE FROM GameCombatPending;");
        KVBlockPlayer* player = KVBlockPlayer::create(map.get(), map.get(), c.blockId, nullptr);
        ASSERT_NE(player, nullptr);
        engine::CCScene* playerScene = engine::CCScene::create();
        playerScene->addChildKeepZ(player);
        director->pushScene(playerScene);
        advance(2.0f);
        ASSERT_EQ(director->getRunningScene(), scene) << "the player closes";

        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND combatState = " +
                            std::to_string(c.state)),
                  1);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCharacter g JOIN GameCombatPending p ON p.combatShipId = "
                            "g.gameShipId WHERE g.crewTypeId = 1"),
                  1)
            << "the generated ship has its captain";

        KVFightScreens::install();
        director->pushScene(KVCombatRouter::createScene(nullptr, map.get()));
        advance(0.6f);
        engine::CCNode* shown = topScreen();
        EXPECT_EQ(dynamic_cast<KVCombatShip*>(shown) != nullptr, c.openFight);
        EXPECT_EQ(dynamic_cast<KVCombatShipPreamble*>(shown) != nullptr, !c.openFight);
        director->popToRootScene();
        frames(2);
    }
}
