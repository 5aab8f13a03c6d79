/*
 * Covers what particular row classes do beyond plain storage: unusual starting values, a planet's
 * displayed name, retained objects, economy weights, card building and a row filled from two
 * joined tables. Most tests build rows with create() and check them in memory. The tests that need
 * SQL create their tables from the model's own rowTable(), so the schema and the reader share one
 * column list.
 */
#include <string>

#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterAwardModel.h"
#include "models/KVEContactModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConfigModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEQuestLog2Model.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEUnlock2Model.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVEGameDataModel.h"
#include "models/RowReaders.h"

namespace modelstest {
namespace {

class RowClassesTest : public RowTest {};

struct InitialCase {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so each row is created
    // when the loop reaches its case. Flags are cast to int so that one type serves all cases.
    int (*value)();
    int expected;
};

// These starting values differ between similar classes and cannot be merged into one default: a
// quadrant's or gate's tileX starts at -1, but a planet's at 0. Among the card's extra values,
// number 11 starts at 1 and number 10 at 0.
TEST_F(RowClassesTest, FieldsThatStartAtTheirOwnValues) {
    const InitialCase cases[] = {
        {"quadrant tileX", [] { return KVEMapQuadrantModel::create()->getTileX(); }, -1},
        {"quadrant tileY", [] { return KVEMapQuadrantModel::create()->getTileY(); }, -1},
        {"gate tileX", [] { return KVEMapGateModel::create()->getTileX(); }, -1},
        {"planet tileX", [] { return KVEMapPlanetModel::create()->getTileX(); }, 0},
        {"quest log turn", [] { return KVEQuestLog2Model::create()->getGameTurn(); }, -1},
        {"job member", [] { return KVEJobModel::create()->getGameCharacterId(); }, -1},
        {"weapon quantity", [] { return KVEWeaponModel::create()->getQuantity(); }, 1},
        {"armor quantity", [] { return KVEArmorModel::create()->getQuantity(); }, 1},
        {"gear quantity", [] { return KVEGearModel::create()->getQuantity(); }, 1},
        {"card slot", [] { return KVEExplorerResultModel::create()->getHandSlot(); }, -1},
        {"card extra 11", [] { return KVEExplorerResultModel::create()->getExtraValue11(); }, 1},
        {"card extra 10", [] { return KVEExplorerResultModel::create()->getExtraValue10(); }, 0},
        {"member slot", [] { return KVEGameCharacterModel::create()->getSlot(); }, -1},
        {"member optimal slot", [] { return KVEGameCharacterModel::create()->getOptimalSlot(); }, -1},
        {"contact available", [] { return int(KVEContactModel::create()->getIsUnlocked()); }, 1},
        {"contact chosen", [] { return int(KVEContactModel::create()->getIsSelected()); }, 0},
        {"unlock shown", [] { return int(KVEUnlock2Model::create()->getUnlocked()); }, 0},
        {"award unlock state", [] { return KVECharacterAwardModel::create()->getUnlockState(); }, -1},
        {"award unlocked", [] { return int(KVECharacterAwardModel::create()->getIsUnlocked()); }, 0},
    };
    for (const InitialCase& c : cases) {
        EXPECT_EQ(c.value(), c.expected) << c.what;
    }
}

// The display rule needs an exact match, so another case or a trailing space leaves the name as it
// is. The list class must follow the same rule as the planet class, or one world would show two
// names.
TEST_F(RowClassesTest, PlanetShowsItsDisplayedNameButStoresItsOwn) {
    struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Kelvar", "Kelvar Prime"},
        {"kelvar", "kelvar"},
        {"Kelvar ", "Kelvar "},
        {"Tessaly", "Tessaly"},
    };
    for (const auto& c : cases) {
        KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
        planet->setName(c.stored);
        EXPECT_EQ(planet->getName(), c.shown);
        KVEMapPlanetModelAlt* listed = KVEMapPlanetModelAlt::create();
        listed->setName(c.stored);
        EXPECT_EQ(listed->getName(), c.shown);
    }

    // Writes store the stored name.
    const KVERowTable& table = KVEMapPlanetModel::rowTable();
    createTable(table);
    KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
    planet->setName("Kelvar");
    // The 1 skips column 0, the _id. The last argument of bindColumns below must be the same
    // number, or the values would land in the wrong placeholders.
    CppSQLite3Statement insert = db.prepare(table.insertSql(1).c_str());
    planet->bindColumns(insert, 1, 1);
    insert.execute();
    // Binding the displayed name instead would write the longer text into the save, and this count
    // would be 0.
    EXPECT_EQ(db.queryInt("SELECT count(*) FROM MapPlanet WHERE name = 'Kelvar'", 0), 1);
}

// Setting the same object twice must add only one hold. Emptying the pool then removes the pool's
// hold and destroys the row, which gives up its own, so the count falls from 3 to 1.
TEST_F(RowClassesTest, WorldListObjectIsRetainedUntilTheRowGoes) {
    KVEMapPlanetModelAlt* listed = KVEMapPlanetModelAlt::create();
    KVEMapPlanetModel* other = KVEMapPlanetModel::create();
    other->retain();
    listed->setListObject(other);
    listed->setListObject(other);
    EXPECT_EQ(other->retainCount(), 3u);  // created, ours, the row's
    engine::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(other->retainCount(), 1u);
    other->release();
}

// Zone types 1 to 8 pick the eight weights in the order they are set here. Type 10 shares the
// orbital weight, 6.0, with type 6, while 0, 9 and 11 have no weight and give 0.0.
TEST_F(RowClassesTest, EconomyWeightFollowsTheZoneType) {
    KVEResourcesByResourceModel* good = KVEResourcesByResourceModel::create();
    good->setPopEcon(1);
    good->setFarmEcon(2);
    good->setMineEcon(3);
    good->setRefineEcon(4);
    good->setIndustEcon(5);
    good->setOrbitalEcon(6);
    good->setLuxEcon(7);
    good->setSmuggEcon(8);
    const double expected[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 0.0, 6.0, 0.0};
    for (int zoneType = 0; zoneType <= 11; ++zoneType) {
        // The odd starting value shows that a type without a weight really writes 0.0 and does not
        // just leave the old value standing.
        good->setEconWeight(-7.0);
        good->setEconWeightForZoneType(zoneType);
        EXPECT_EQ(good->getEconWeight(), expected[zoneType]) << zoneType;
    }
}

// The arguments are all different, so two swapped in createCard would fail here. The card also
// keeps the initial 1 in extra value 11, which is not an argument, and is put in the pool once.
TEST_F(RowClassesTest, CardHoldsTheNineCatalogueValues) {
    KVEExplorerResultModel* card = KVEExplorerResultModel::createCard(
        12, "Old Cache", "cards/cache.png", "Supplies", "Stealth helps", 3, -2, "Dust everywhere", "icons/risk.png");
    EXPECT_EQ(card->getCardCode(), 12);
    EXPECT_EQ(card->getCardTitle(), "Old Cache");
    EXPECT_EQ(card->getCardPicture(), "cards/cache.png");
    EXPECT_EQ(card->getCardSummary(), "Supplies");
    EXPECT_EQ(card->getModifierNote(), "Stealth helps");
    EXPECT_EQ(card->getHandSlot(), 3);
    EXPECT_EQ(card->getGradeValue(), -2);
    EXPECT_EQ(card->getFlavourText(), "Dust everywhere");
    EXPECT_EQ(card->getNoteIcon(), "icons/risk.png");
    EXPECT_EQ(card->getExtraValue11(), 1);
    EXPECT_EQ(card->autoreleaseCount(), 1u);
}

// One object is filled from the columns of both tables. Columns left out of the inserts are NULL
// and read as -1, as xpScale does from GameData and combatScale from GameConfig.
TEST_F(RowClassesTest, JoinedGameDataCarriesTheConfiguration) {
    createTable(KVEGameDataModel::rowTable());
    createTable(KVEGameConfigModel::rowTable());
    db.execute("INSERT INTO GameData (_id, turn, gameTitle, goldScale) VALUES (1, 42, 'Drift', 1.25)");
    db.execute("INSERT INTO GameConfig (_id, defeatMode, hostileIndex, ext3) VALUES (1, 2, 0.5, 9)");
    CppSQLite3Query cursor =
        db.query("SELECT * FROM GameData JOIN GameConfig ON GameData._id = GameConfig._id LIMIT 1");
    KVXGameDataModel* game = readRow<KVXGameDataModel>(cursor);
    EXPECT_EQ(game->getId(), 1);
    EXPECT_EQ(game->getTurn(), 42);
    EXPECT_EQ(game->getGameTitle(), "Drift");
    EXPECT_EQ(game->getGoldScale(), 1.25);
    EXPECT_EQ(game->getXpScale(), -1.0);
    EXPECT_EQ(game->getDefeatMode(), 2);
    EXPECT_EQ(game->getHostileIndex(), 0.5);
    EXPECT_EQ(game->getExt3(), 9);
    EXPECT_EQ(game->getBaseDeathChance(), -1);
    EXPECT_EQ(game->getCombatScale(), -1.0);

    // No GameData row has id 5, so the cursor is empty. The id becomes -1 and the other fields
    // keep their initial 0, not the -1 that a NULL cell would give.
    CppSQLite3Query none = db.query("SELECT * FROM GameData JOIN GameConfig ON GameData._id = 5");
    KVXGameDataModel* missing = readRow<KVXGameDataModel>(none);
    EXPECT_EQ(missing->getId(), -1);
    EXPECT_EQ(missing->getHostileIndex(), 0.0);
    EXPECT_EQ(missing->getTurn(), 0);

    // init also clears a row that was already filled, including the fields that came from the
    // configuration table.
    game->init();
    EXPECT_EQ(game->getDefeatMode(), 0);
    EXPECT_EQ(game->getTurn(), 0);
}

// The two texts are fields without a column: the table does not find the name and answers -1. A
// value set here therefore lives only in the object and is not part of what the table reads or
// writes.
TEST_F(RowClassesTest, CaptainEntryKeepsTwoUnreadTexts) {
    KVECoreGameModel* entry = KVECoreGameModel::create();
    EXPECT_EQ(KVECoreGameModel::rowTable().columnCount(), 10);
    EXPECT_EQ(KVECoreGameModel::rowTable().columnIndex("extraTextA"), -1);
    entry->setExtraTextA("note");
    EXPECT_EQ(entry->getExtraTextA(), "note");
    EXPECT_EQ(entry->getExtraTextB(), "");
}

}  // namespace
}  // namespace modelstest
