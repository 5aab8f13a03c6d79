/*
 * Sets up a temporary home, opens the data and save databases there and lends them, with a
 * retained game row, to the region map the story code sees. TearDown takes the loans back before
 * it closes the databases, and the home goes last. The recording delegate notes calls without
 * applying any effect.
 */
#include "StorySaveFixture.h"

#include <cstdlib>

#include "db/KWGMapDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "engine/CCFileUtils.h"
#include "models/KVEBlock2Model.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/TemporaryHome.h"

bool RecordingBlockEngine::blockRequirementsMet(KVEBlock2Model*) {
    // Counted before the answer, so refused blocks count as well.
    ++requirementCalls;
    return requirementsMet;
}

void RecordingBlockEngine::applyBlockEffects(KVEBlock2Model* block) {
    appliedBlocks.push_back(block->getId());
    for (int code : {block->getPostCode1(), block->getPostCode2()})
        if (code != 0) postCodes.push_back(code);
}

// Defined here because the unique_ptr member needs the complete TemporaryHome type, which the
// header only declares.
StorySaveFixture::StorySaveFixture() = default;
StorySaveFixture::~StorySaveFixture() = default;

void StorySaveFixture::SetUp() {
    const char* resources = std::getenv("KELVARI_RESOURCES");
    ASSERT_TRUE(resources) << "KELVARI_RESOURCES must name the generated resource folder (CTest sets it)";
    home = std::make_unique<TemporaryHome>("story");
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    savedSearchPaths = files->getSearchPaths();
    files->setSearchPaths({resources});
    // Drops cached lookups made under the former search paths; TearDown does the same after
    // restoring them.
    files->purgeCachedEntries();
    try {
        data.open(false);
        KWGMapDb map;
        map.open(1, 2);
        map.close();
        game.open(1, 1);
        // Most scenes here play a story of their own rows, not the game's.
        if (!keepGameStory) storyData("DELETE FROM Block2; DELETE FROM BlockGroup; DELETE FROM Dialog2;");
    } catch (const CppSQLite3Exception& e) {
        FAIL() << "opening the save: " << e.errorMessage();
    }
    gameRow = KVXGameDataModel::create();
    gameRow->retain();
    gameRow->setMoney(1000);
    gameRow->setTurn(40);
    regionMap.lentGameDb = &game;
    regionMap.lentDataDb = &data;
    regionMap.lentGameData = gameRow;
}

void StorySaveFixture::TearDown() {
    // SetUp may have stopped before the row was created, and TearDown still runs then.
    if (gameRow) gameRow->release();
    gameRow = nullptr;
    regionMap.lentGameDb = nullptr;
    regionMap.lentDataDb = nullptr;
    regionMap.lentGameData = nullptr;
    game.close();
    data.close();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    files->setSearchPaths(savedSearchPaths);
    files->purgeCachedEntries();
    home.reset();
}

void StorySaveFixture::sql(const std::string& statement) {
    game.connection().execute(statement.c_str());
}

int StorySaveFixture::count(const std::string& query) {
    return game.connection().queryInt(query.c_str(), -1);
}

void StorySaveFixture::storyData(const std::string& statement) {
    // Uses a connection of its own that ends with the call, separate from the fixture's open data
    // member.
    CppSQLite3DB db;
    openKeyed(db, KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
    db.execute(statement.c_str());
}
