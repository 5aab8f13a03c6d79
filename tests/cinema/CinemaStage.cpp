/*
 * Drives a cinematic on the director's scene stack while its game stays open in map. SetUp leaves
 * an empty scene running, playCinema pushes the cinematic over it, and the tap and skip loops
 * advance time until that empty scene runs again. The story helpers then compare or prepare what
 * the save holds, partly through connections of their own.
 */
#include "CinemaStage.h"

#include "db/storage/CppSQLite3Query.h"
#include "engine/CCDirector.h"
#include "engine/CCArray.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "tests/support/FigureMaker.h"
#include "tests/support/launch/LaunchedCaptain.h"

namespace {

// The tables a cinematic's effects reach (story rows, standings, scores and logs).
const char* const kCinemaStoryTables[] = {
    "SELECT stateType, stateStatus FROM GameState ORDER BY stateType, stateStatus",
    "SELECT contactId, factionId, faceId, displayName, influenceScore, mapZoneId, contactRep, characterKnows, "
    "storyContactId FROM GameContact ORDER BY _id",
    "SELECT gameContactId, traitId, characterKnows FROM GameContactTrait ORDER BY _id",
    "SELECT mapZoneId, blockId, turn FROM GameBlockZone ORDER BY mapZoneId, blockId",
    "SELECT mapPlanetId, blockId, turn FROM GameBlockPlanet ORDER BY mapPlanetId, blockId",
    "SELECT gameContactId, blockId, turn FROM GameBlockContact ORDER BY gameContactId, blockId",
    "SELECT stateType FROM QuestState ORDER BY stateType",
    "SELECT status FROM Character WHERE _id = 1",
    "SELECT factionId, rep FROM CharacterRank ORDER BY factionId",
    "SELECT scoreType, scoreValue FROM GameScore ORDER BY scoreType",
    "SELECT gameTurn, entryTypeId, regionId, logEntry FROM CaptainsLog ORDER BY _id",
    "SELECT gameTurn, entryTypeId, regionId, logEntry FROM SystemLog ORDER BY _id",
};

}  // namespace

void CinemaStage::SetUp() {
    figuremaker::install();
    // A fatal assertion returns only from the function it stands in, so each nested setup is
    // wrapped to stop SetUp as well.
    ASSERT_NO_FATAL_FAILURE(openStage(stageSize().width, stageSize().height, true));
    // The checks look at the moments reached: the scenes play on unpainted.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<WorldRegionMap>::SetUp());
}

void CinemaStage::TearDown() {
    // The stage closes before the game does, as its cinematics were made with a raw pointer to
    // map.
    closeStage();
    figuremaker::uninstall();
    LaunchedGameFixture<WorldRegionMap>::TearDown();
}

KVCinemaBase* CinemaStage::playCinema(int eventId) {
    KVCinemaBase* cinema = KVCinemaCatalog::make(eventId, 1, map.get());
    if (cinema == nullptr) return nullptr;
    // The screen under a scene that left turns touches back on as it shows
    // again; the empty scene under these tests does not.
    director->getTouchDispatcher()->setDispatchEvents(true);
    engine::CCScene* holder = engine::CCScene::create();
    holder->addChildKeepZ(cinema);
    director->pushScene(holder);
    // The pushed scene has to be the running one before control returns; otherwise backAtRoot
    // could still be true and end a tap loop before its first tap.
    frames(2);
    return cinema;
}

bool CinemaStage::backAtRoot() {
    // Compares the scene pointer itself, so it is also true before any cinematic has been pushed.
    return director->getRunningScene() == scene;
}

bool CinemaStage::tapThrough(int maxTaps) {
    // The wait comes before the tap, and the root is checked again before each round, so no tap
    // follows once a check finds the cinematic gone. On the 1600x900 stage the tap lands at (800,
    // 600).
    for (int i = 0; i < maxTaps && !backAtRoot(); ++i) {
        advance(0.4f);
        tap(windowSize().width / 2, windowSize().height / 2 + 150);
    }
    // Gives the last tap time to take effect before the final answer.
    advance(0.5f);
    return backAtRoot();
}

bool CinemaStage::pressSkipAll() {
    engine::CCScene* running = director->getRunningScene();
    // Relies on the cinematic being the first child of its scene, as playCinema adds it; a scene
    // with no children gives null and ends in false.
    auto* cinema =
        running != nullptr && running->getChildrenCount() > 0
            ? dynamic_cast<KVCinemaBase*>(static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0)))
            : nullptr;
    engine::CCNode* stage = cinema != nullptr ? cinema->getStageLayer() : nullptr;
    engine::CCNode* skip = stage != nullptr ? stage->getChildByTag(kKVCinemaSkipMenuTag) : nullptr;
    if (skip == nullptr || !stage->isVisible()) return false;
    // Adding the stage's own position makes the tap follow a stage that has been moved.
    tap(stage->getPosition().x + skip->getPosition().x, stage->getPosition().y + skip->getPosition().y);
    return true;
}

bool CinemaStage::skipThrough(int maxPresses) {
    // maxPresses counts rounds, not taps: each round taps at the bottom and then at the top right,
    // at (1444, 858) on a 1600x900 stage.
    for (int i = 0; i < maxPresses && !backAtRoot(); ++i) {
        advance(0.4f);
        // Where the opening's pictures have their own skip button, the
        // cinematic's may be hidden.
        if (!pressSkipAll()) tap(windowSize().width / 2, 36);
        tap(windowSize().width - 156, windowSize().height - 42);
    }
    advance(0.5f);
    return backAtRoot();
}

void CinemaStage::reopenGame() {
    // The old controller is destroyed first; assigning the new one directly would build it while
    // the old one still existed.
    map.reset();
    map = std::make_unique<WorldRegionMap>();
    map->openLikeTheScene();
}

std::string CinemaStage::storyRows() {
    // The dump reads through a second connection, which cannot see the controller's writes until
    // they are committed.
    map->commitGame();
    CppSQLite3DB db;
    openLaunchedSave(db, gameId);
    std::string dump;
    for (const char* sql : kCinemaStoryTables) {
        // Each query heads its own rows, and its ORDER BY fixes their order, so two dumps can be
        // compared as plain text.
        dump += std::string(sql) + ":\n";
        for (CppSQLite3Query rows = db.query(sql); !rows.atEnd(); rows.next()) {
            for (int i = 0; i < rows.columnCount(); ++i) dump += std::string(rows.getStringAt(i, "NULL")) + "|";
            dump += "\n";
        }
    }
    return dump;
}

int CinemaStage::coreDefeats() {
    KVXCoreDb reader;
    reader.open();
    const int used = reader.readActiveGame()->getRUsed();
    reader.close();
    return used;
}

void CinemaStage::setFlag(int stateType, int stateStatus) {
    // Deleting first makes a repeated call replace the flag's status instead of adding to it.
    map->getGameDb()->deleteGameState(stateType);
    map->getGameDb()->insertGameState(stateType, stateStatus);
}

int CinemaStage::landInTheRegion() {
    const int region = map->getGameData()->getRegionId();
    const int faction = map->getGameDb()->readMapQuadrantByRegion(region)->getFactionId();
    // The pick is random within the region, so callers should use the returned id rather than
    // expect a particular zone.
    const int zone = map->getGameDb()->readMapZoneBestByNotTypeRandomInRegion(9, region, faction)->getId();
    map->setLandedZoneId(zone);
    return zone;
}
