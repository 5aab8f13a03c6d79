#include "GameTestSupport.h"

#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "tests/support/SmallGalaxySave.h"

namespace {

const int kGalaxyId = 5;

}  // namespace

int TestGameDb::queryInt(const std::string& sql) {
    CppSQLite3Query row = m_db->query(sql.c_str());
    // -1 also stands for "no row", so a query whose real answer may be -1 can't be told from an
    // empty one.
    return row.atEnd() ? -1 : row.getIntAt(0, -1);
}

FakeShipSprite::FakeShipSprite()
    : m_ship(KVEGameShipModel::create()),
      m_captain(KVEGameCharacterModel::create()),
      m_crew(engine::CCDictionary::create()) {
    m_ship->retain();
    m_captain->retain();
    m_crew->retain();
    m_ship->setId(1);
    m_ship->setDestTileX(7);
    m_ship->setDestTileY(8);
    m_captain->setGameCharacterId(1);
    m_captain->setCrewTypeId(1);
    m_captain->setFaceId(2);
}

FakeShipSprite::~FakeShipSprite() {
    m_crew->release();
    m_captain->release();
    m_ship->release();
}

KVEGameCharacterModel* FakeShipSprite::findCrewMember(int characterId) {
    // The cast is unchecked, so only character models may be put in the crew dictionary.
    return static_cast<KVEGameCharacterModel*>(m_crew->objectForIntKey(characterId));
}

FakeRegionMap::FakeRegionMap(KWGGameDb* gameDb, int currentQuadrantId)
    : m_game(gameDb), m_region(KVERegionModel::create()), m_quadrant(KVEMapQuadrantModel::create()) {
    m_region->retain();
    m_quadrant->retain();
    // Region and quadrant get the same id, so a test can't tell from the id which one a rule read.
    m_region->setId(currentQuadrantId);
    m_quadrant->setId(currentQuadrantId);
}

FakeRegionMap::~FakeRegionMap() {
    m_quadrant->release();
    m_region->release();
}

int FakeRegionMap::giveCrewXp(int characterId, int amount) {
    events.push_back({"xp", characterId, amount});
    // Reports the full amount as given; the character itself is left unchanged.
    return amount;
}

void GameTest::SetUp() {
    engine::CCPoolManager::sharedPoolManager()->push();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    m_savedSearchPaths = files->getSearchPaths();
    files->setSearchPaths({KELVARI_SAMPLE_DATA_DIR});
    // Paths found under the old search paths may be cached, so they are dropped after each switch.
    files->purgeCachedEntries();
}

void GameTest::TearDown() {
    game.close();
    data.close();
    engine::CCPoolManager::sharedPoolManager()->pop();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    files->setSearchPaths(m_savedSearchPaths);
    files->purgeCachedEntries();
}

void GameTest::openGame(const char* galaxyRows) {
    try {
        openGameFiles(galaxyRows);
    } catch (const CppSQLite3Exception& e) {
        // FAIL returns from openGame only, so the calling test goes on unless it checks for a
        // fatal failure.
        FAIL() << "opening the game: " << e.errorMessage();
    }
}

void GameTest::openGameFiles(const char* galaxyRows) {
    openSmallGalaxySave(data, game, kGalaxyId, galaxyRows);
}
