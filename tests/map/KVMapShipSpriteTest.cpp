// The player's ship as the region map loads it from a launched captain's
// save: its rows, crew, compartments, craft and counters match the save;
// the skeleton caches share data by atlas path; and the sprite's queries
// hold on empty lists and on file names from the game data.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/StubRegionMap.h"

namespace {

// The region map of the test: it opens the game as the scene does.
class LoadingRegionMap : public StubRegionMap {
public:
    // The save and the game data must be open before the sprite is built, so SetUp calls this
    // ahead of readyPlayerSprite.
    void openLikeTheScene() {
        init();
        openDataDb();
        openGame();
        loadGameData();
    }
};

// gtest builds a new fixture for each test, so each one launches its own captain and may change
// the save freely. The temporary home is a member and therefore exists before SetUp launches
// anything.
class MapShipSpriteLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameId = launchFirstTemplateCaptain("Wren Calder");
        // A failed ASSERT here skips the test body but TearDown still runs, which is fine with map
        // still null.
        ASSERT_GT(gameId, 0);
        map = std::make_unique<LoadingRegionMap>();
        map->openLikeTheScene();
        map->readyPlayerSprite(false);
        ship = map->getShipSprite();
        ASSERT_NE(ship, nullptr);
    }
    void TearDown() override {
        map.reset();
        // No frame loop runs in these tests, so the autorelease pool is emptied by hand, after the
        // map has let go of its own objects.
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // A keyed connection of its own to the captain's save.
    int saved(const std::string& sql) {
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        // No COUNT query can give -99, so it cannot be mistaken for a real 0 in a failed
        // comparison.
        return db.queryInt(sql.c_str(), -99);
    }
    // The query must end in "gameShipId =", as the ship's id and the semicolon are appended: for
    // ship 5 it ends in "gameShipId = 5;".
    std::string ofShip(const std::string& sql) { return sql + " " + std::to_string(ship->getShip()->getId()) + ";"; }

    TemporaryHome home{"map"};
    int gameId = -1;
    std::unique_ptr<LoadingRegionMap> map;
    // Borrowed from the map, not retained: it is only good until the map loads another sprite or
    // is reset.
    KVMapShipSprite* ship = nullptr;
};

}  // namespace

TEST_F(MapShipSpriteLoadTest, TheSpriteHoldsTheShipOfTheSave) {
    EXPECT_EQ(ship->getShip()->getId(), saved("SELECT _id FROM GameShip WHERE active = 1 LIMIT 1;"));
    EXPECT_EQ(ship->getSpriteId(), ship->getShip()->getId());
    EXPECT_EQ(ship->getShipType()->getId(), ship->getShip()->getShipTypeId());
    EXPECT_EQ(ship->getShip()->getHullMax(), ship->getShipType()->getHullPoints());
    // The tank's limit is the type's base plus the components' bonus, while the hull limit above
    // comes from the type alone.
    EXPECT_EQ(ship->getShip()->getFuelMax(),
              ship->getShipType()->getBaseFuel() + ship->getComponentSummary()->getFuelBonus());
    EXPECT_LE(ship->getShip()->getFuel(), ship->getShip()->getFuelMax());
    EXPECT_EQ(ship->getEngine()->getId(), ship->getComponentSummary()->getShipEngineId());
}

TEST_F(MapShipSpriteLoadTest, CrewCompartmentsAndCraftAreTheSaves) {
    const int crew = saved(ofShip("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId ="));
    // Without this check an empty crew would let the count comparisons pass as 0 against 0.
    ASSERT_GT(crew, 0);
    EXPECT_EQ(static_cast<int>(ship->getCrew()->count()), crew);
    ASSERT_NE(ship->getCaptain(), nullptr);
    EXPECT_EQ(ship->getCaptain()->getCrewTypeId(), 1);
    EXPECT_EQ(ship->findCrewMember(1), ship->getCaptain());
    // Crew type 3 and all other types split the crew between the two skill summaries, and the
    // captain, type 1, counts as an officer. With 10 aboard and 7 of type 3, the counts are 7 and
    // 3.
    EXPECT_EQ(ship->getShipJobSkills()->getMemberCount(),
              saved(ofShip("SELECT COUNT(*) FROM GameCharacter WHERE crewTypeId = 3 AND gameShipId =")));
    EXPECT_EQ(ship->getOfficerSkills()->getMemberCount(),
              saved(ofShip("SELECT COUNT(*) FROM GameCharacter WHERE crewTypeId <> 3 AND gameShipId =")));
    // Compartment rows without a component are left out of the sprite's list, so the query must
    // leave them out too.
    EXPECT_EQ(static_cast<int>(ship->getCompartments()->count()),
              saved(ofShip("SELECT COUNT(*) FROM ShipDeckCompartment WHERE shipComponentId > 0 AND gameShipId =")));
    EXPECT_EQ(static_cast<int>(ship->getSmallCraft()->count()),
              saved(ofShip("SELECT COUNT(*) FROM GameSmallCraft WHERE gameShipId =")));
}

TEST_F(MapShipSpriteLoadTest, CountersMatchTheSave) {
    // SUM over no rows is NULL in SQL; IFNULL makes an empty hold compare as 0.
    EXPECT_EQ(ship->getCargoTotal(),
              saved(ofShip("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId =")));
    // Damage counts from 61 up: a compartment at exactly 60 still works, which is why the loop
    // below tests for at most 60.
    EXPECT_EQ(
        ship->getDamagedCompartments(),
        saved(ofShip("SELECT COUNT(*) FROM ShipDeckCompartment WHERE shipComponentId > 0 AND componentDamage > 60 "
                     "AND gameShipId =")));
    EXPECT_EQ(ship->getCompartmentsToRepair(), ship->getDamagedCompartments());
    int special = 0;
    for (unsigned int i = 0; i < ship->getCompartments()->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(ship->getCompartments()->objectAtIndex(i));
        special += compartment->getComponentType() == 7 && compartment->getComponentDamage() <= 60 ? 1 : 0;
    }
    EXPECT_EQ(ship->getWorkingSpecialCompartments(), special);
    // A launched game starts on turn 35: loading heals everyone to full, and
    // writes it, so no one counts as wounded or low in spirit.
    EXPECT_EQ(ship->getCrewWounded(), 0);
    EXPECT_EQ(ship->getCrewLowSpirit(), 0);
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        EXPECT_EQ(member->getHealth(), member->getMaxHealth());
        // Health is kept in the Character table, whose key is what getGameCharacterId returns.
        // Reading it through a separate connection shows that the healing reached the save and not
        // just the model in memory.
        EXPECT_EQ(
            saved("SELECT health FROM Character WHERE _id = " + std::to_string(member->getGameCharacterId()) + ";"),
            member->getMaxHealth());
    }
    EXPECT_EQ(ship->getUnpaidCrew(), 0);
}

TEST_F(MapShipSpriteLoadTest, LoadingAgainReplacesTheSprite) {
    KVMapShipSprite* first = ship;
    // Retaining the old sprite keeps it alive through the reload. It also keeps its address from
    // being reused, which could make the new sprite look like the old one.
    first->retain();
    map->readyPlayerSprite(false);
    EXPECT_NE(map->getShipSprite(), first);
    // Equal counts show that a second load does not add the crew twice.
    EXPECT_EQ(map->getShipSprite()->getCrew()->count(), first->getCrew()->count());
    first->release();
}

// ---- Sprite queries that need no save

namespace {

// The sprite gets an empty ship, type and component summary, but no crew or compartment list, so a
// test can meet both the unset list and the empty one.
class MapShipSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        sprite = KVMapShipSprite::create();
        // create() hands out an autoreleased object; the fixture holds its own reference and gives
        // it up in TearDown before the pool is popped.
        sprite->retain();
        sprite->setShip(KVEGameShipModel::create());
        sprite->setShipType(KVEShipTypeModel::create());
        sprite->setComponentSummary(KVEShipComponentModel::create());
    }
    void TearDown() override {
        sprite->release();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    KVMapShipSprite* sprite = nullptr;
};

}  // namespace

// A name from the game data is a name: only its "%d" is filled in, and any
// other % sequence stays as written instead of being read as a format.
TEST_F(MapShipSpriteTest, FileNamesFromTheGameDataAreNotFormats) {
    sprite->getShip()->setShipTypeId(4);
    sprite->getShipType()->setSkeletonDataFile("sprites/%s%n_hull_%d.json");
    sprite->getShipType()->setAtlasFile("sprites/%x_hull_%d.txt");
    // The two names are not filled from the same number: for ship type 4 the skeleton's "%d"
    // becomes 1 and the atlas's becomes 4.
    EXPECT_EQ(sprite->skeletonFileName(), "sprites/%s%n_hull_1.json");
    EXPECT_EQ(sprite->atlasFileName(), "sprites/%x_hull_4.txt");
    sprite->getShipType()->setSkeletonDataFile("sprites/plain.json");
    EXPECT_EQ(sprite->skeletonFileName(), "sprites/plain.json");
    EXPECT_EQ(sprite->shipImageName(), "ship_4.png");
}

// Each pick is tried before its list is set or while the list is empty. Reducing a random number
// modulo a count of zero would be undefined, so the empty case has to be answered first.
TEST_F(MapShipSpriteTest, EmptyListsGiveNoPick) {
    EXPECT_EQ(sprite->pickRandomCompartment(), nullptr);
    sprite->setCompartments(engine::CCArray::create());
    EXPECT_EQ(sprite->pickRandomCompartment(), nullptr);
    EXPECT_EQ(sprite->pickRandomCrew(false), nullptr);
    sprite->setCrew(engine::CCDictionary::create());
    EXPECT_EQ(sprite->pickRandomCrew(true), nullptr);
    EXPECT_EQ(sprite->pickRandomWorkingCrew(), nullptr);
    EXPECT_EQ(sprite->findType9Compartment(), nullptr);
}

TEST_F(MapShipSpriteTest, PreferringCrewFallsBackToTheCaptain) {
    engine::CCDictionary* crew = engine::CCDictionary::create();
    for (int id : {1, 2, 3}) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setGameCharacterId(id);
        // Member 1 is the captain and the others are officers of type 2, so nobody is of crew type
        // 3 and the preferring pick has to settle for the captain.
        member->setCrewTypeId(id == 1 ? 1 : 2);
        member->setCharacterId(id == 3 ? 7 : 1);
        crew->setObjectForIntKey(member, id);
    }
    sprite->setCrew(crew);
    // The picks are random, so one round proves little: an even choice between two members would
    // give the expected one ten times running only once in 1024.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sprite->pickRandomCrew(true), sprite->findCrewMember(1));
        // The only officer outside character type 7 is member 2.
        EXPECT_EQ(sprite->pickRandomWorkingCrew(), sprite->findCrewMember(2));
    }
}

TEST_F(MapShipSpriteTest, LimitsLowerFuelButNeverRaiseIt) {
    sprite->getShipType()->setHullPoints(50);
    sprite->getShipType()->setBaseFuel(20);
    sprite->getComponentSummary()->setFuelBonus(10);
    // The hull starts above its limit of 50 and is cut to it, while 30 units of fuel just fit the
    // limit of 20 + 10.
    sprite->getShip()->setHull(80);
    sprite->getShip()->setFuel(30);
    sprite->applyShipLimits();
    EXPECT_EQ(sprite->getShip()->getHull(), 50);
    EXPECT_EQ(sprite->getShip()->getFuel(), 30);
    sprite->getComponentSummary()->setFuelBonus(0);
    sprite->applyShipLimits();
    EXPECT_EQ(sprite->getShip()->getFuelMax(), 20);
    EXPECT_EQ(sprite->getShip()->getFuel(), 20);
    // The limit goes back up to 30, but the fuel cut to 20 stays there: applying limits never
    // refills the tank.
    sprite->getComponentSummary()->setFuelBonus(10);
    sprite->applyShipLimits();
    EXPECT_EQ(sprite->getShip()->getFuel(), 20);
}

// A refused spend takes nothing, so 3 points are left after asking for 4. Spending exactly what is
// left is allowed.
TEST_F(MapShipSpriteTest, ActionPointsAreSpentOnlyWhenThereAreEnough) {
    sprite->setActionPoints(3);
    EXPECT_FALSE(sprite->spendActionPoints(4));
    EXPECT_EQ(sprite->actionPointsLeft(), 3);
    EXPECT_TRUE(sprite->spendActionPoints(3));
    EXPECT_EQ(sprite->actionPointsLeft(), 0);
}

TEST_F(MapShipSpriteTest, CargoChangesAreStamped) {
    sprite->setCargoTotal(10);
    sprite->addCargoUnits(-4);
    EXPECT_EQ(sprite->getCargoTotal(), 6);
    // The stamp depends on the clock, so the test asks only that it is set.
    EXPECT_GT(sprite->getCargoChangedAt(), 0);
}

// ---- Skeleton caches

namespace {

// The region name "hull" ties the two texts together: the skeleton's attachment looks it up in the
// atlas, so it must be renamed in both. No tiny.png is written to the folder, so the tests load
// the atlas text without its image.
const char* const kTinyAtlas = "page 8 8 tiny.png\nregion 0 0 4 4 0 0 0 4 4 hull\n";
const char* const kTinySkeleton =
    R"({"skeleton": {"name": "tiny"}, "bones": [{"name": "root"}], "slots": [{"name": "Hull", "bone": "root",
        "attachment": "hull"}], "skins": [{"name": "default", "attachments": [{"slot": "Hull", "key": "hull",
        "region": "hull"}]}]})";

class SkeletonCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = engine::CCFileUtils::sharedFileUtils()->getSearchPaths();
        // The search paths belong to a shared object that outlives the test, so TearDown must
        // restore them. With the temporary folder as the only path, the "none" files are sure to
        // be missing.
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({folder.path()});
        folder.write("sprites/tiny.txt", kTinyAtlas);
        folder.write("sprites/tiny_a.json", kTinySkeleton);
        folder.write("sprites/tiny_b.json", kTinySkeleton);
        map.init();
    }
    void TearDown() override {
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths(saved);
    }
    TempFolder folder{"map-skeletons"};
    std::vector<std::string> saved;
    StubRegionMap map;
};

}  // namespace

// The skeletons have different file names but one atlas path, and still share their data. So the
// atlas path alone is the cache key, and a second skeleton file with other contents on the same
// atlas would show the first one's data. Each call still makes its own node, so two sprites can
// animate apart.
TEST_F(SkeletonCacheTest, OneAtlasPathSharesOneSkeletonData) {
    spine::SkeletonAnimation* first = map.loadSkeleton("sprites/tiny_a.json", "sprites/tiny.txt");
    spine::SkeletonAnimation* second = map.loadSkeleton("sprites/tiny_b.json", "sprites/tiny.txt");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    EXPECT_EQ(map.loadAtlas("sprites/tiny.txt"), map.loadAtlas("sprites/tiny.txt"));
}

TEST_F(SkeletonCacheTest, MissingFilesGiveNoNode) {
    EXPECT_EQ(map.loadSkeleton("sprites/none.json", "sprites/none.txt"), nullptr);
    // Here the atlas loads and only the skeleton file is missing, a later point of failure than in
    // the line above.
    EXPECT_EQ(map.loadSkeleton("sprites/none.json", "sprites/tiny.txt"), nullptr);
    EXPECT_EQ(map.loadAtlas("sprites/none.txt"), nullptr);
}
