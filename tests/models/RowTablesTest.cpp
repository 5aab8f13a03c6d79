/*
 * Checks the column descriptions behind the row models without opening a database. One test walks
 * a list of tables and compares each name, column count, leading _id and one chosen column with
 * the expected values. The other two pin column kinds and the text of an update statement.
 * Everything is reached through a model's static rowTable(), so no row object is created, and the
 * tests can run in any order.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "models/KVEBlock2ModelBase.h"
#include "models/KVEBlockCrewCombatModelBase.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEBlockShipCombatModelBase.h"
#include "models/KVECaptainsLogModelBase.h"
#include "models/KVECharacterModel.h"
#include "models/KVEConfigModelBase.h"
#include "models/KVEContactModelBase.h"
#include "models/KVECoreDataModelBase.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEDialog2ModelBase.h"
#include "models/KVEEffectModelBase.h"
#include "models/KVEGameCharacterModelBase.h"
#include "models/KVEGameConfigModelBase.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameExplorerPendingModelBase.h"
#include "models/KVEGameShipModelBase.h"
#include "models/KVEGameZoneEconModelBase.h"
#include "models/KVELibraryPageModelBase.h"
#include "models/KVEMapGateModelBase.h"
#include "models/KVEMapPlanetModelBase.h"
#include "models/KVEMapZoneModelBase.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorZoneModelBase.h"
#include "models/KVEShipComponentModelBase.h"
#include "models/KVEShipEffectModelBase.h"
#include "models/KVEShipTypeModelBase.h"
#include "models/KVEShipWeaponModelBase.h"
#include "models/KVETalentModelBase.h"
#include "models/KVEWeaponModelBase.h"

namespace modelstest {
namespace {

// Column counts and a few fixed positions of the tables whose descriptions
// are long enough to hide a dropped or swapped line.
struct TableCase {
    const KVERowTable& (*table)();
    const char* name;
    int columns;
    // Counted from zero: in a table of 19 columns, position 18 is the last one.
    int position;        // a column whose place matters to the readers
    const char* column;  // its name
};

// An added column changes the count and, if it sits ahead of the checked column, that column's
// position as well. With one more column before zoneStoryId, the MapZone entry would have to read
// 20 and 19 instead of 19 and 18.
const TableCase kTables[] = {
    {&KVEMapZoneModelBase::rowTable, "MapZone", 19, 18, "zoneStoryId"},
    {&KVEMapGateModelBase::rowTable, "MapGate", 9, 8, "quadrant2_dir"},
    {&KVEMapPlanetModelBase::rowTable, "MapPlanet", 9, 3, "name"},
    {&KVEGameZoneEconModelBase::rowTable, "GameZoneEcon", 65, 61, "created_turn"},
    {&KVERegionModel::rowTable, "Region", 19, 18, "productId"},
    {&KVEBlock2ModelBase::rowTable, "Block2", 56, 22, "eventType"},
    {&KVEBlockGroupModel::rowTable, "BlockGroup", 19, 16, "block14"},
    {&KVEBlockShipCombatModelBase::rowTable, "BlockShipCombat", 13, 12, "captainName"},
    {&KVEBlockCrewCombatModelBase::rowTable, "BlockCrewCombat", 8, 4, "storyId"},
    {&KVEGameExplorerPendingModelBase::rowTable, "GameExplorerPending", 9, 8, "slot5Id"},
    {&KVERumorZoneModelBase::rowTable, "RumorZone", 10, 9, "gameContactId"},
    {&KVECaptainsLogModelBase::rowTable, "CaptainsLog", 5, 2, "logEntry"},
    {&KVEDialog2ModelBase::rowTable, "Dialog2", 13, 9, "charRequiredFlag"},
    {&KVECoreGameModel::rowTable, "Games", 10, 9, "turn"},
    {&KVECoreDataModelBase::rowTable, "CoreData", 7, 6, "shipName"},
    {&KVEGameDataModel::rowTable, "GameData", 17, 10, "goldScale"},
    {&KVEGameConfigModelBase::rowTable, "GameConfig", 10, 3, "hostileIndex"},
    {&KVEConfigModelBase::rowTable, "Config", 8, 2, "groupId"},
    {&KVELibraryPageModelBase::rowTable, "LibraryPage", 11, 10, "name"},
    {&KVEGameShipModelBase::rowTable, "GameShip", 18, 17, "factionId"},
    {&KVEShipEffectModelBase::rowTable, "ShipEffect", 39, 35, "explorer"},
    {&KVEShipTypeModelBase::rowTable, "ShipType", 27, 26, "largeSlots"},
    {&KVEShipComponentModelBase::rowTable, "ShipComponent", 43, 33, "repairCost"},
    {&KVEShipWeaponModelBase::rowTable, "ShipWeapon", 21, 15, "weaponName"},
    {&KVEEffectModelBase::rowTable, "Effect", 40, 36, "moraleCode"},
    {&KVEWeaponModelBase::rowTable, "Weapon", 20, 18, "weaponName"},
    {&KVETalentModelBase::rowTable, "Talent", 33, 32, "talentName"},
    {&KVEGameCharacterModelBase::rowTable, "GameCharacter", 39, 34, "payRate"},
    {&KVECharacterModel::rowTable, "Character", 15, 14, "tileY"},
    {&KVEContactModelBase::rowTable, "Contact", 22, 21, "powerLevel"},
};

TEST(RowTablesTest, TablesHaveTheirColumnsInTableOrder) {
    for (const TableCase& c : kTables) {
        const KVERowTable& table = c.table();
        // A failed count prints only two numbers, so the trace adds which table they belong to.
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(table.name(), c.name);
        EXPECT_EQ(table.columnCount(), c.columns);
        // An assertion, because the next line indexes with this position and must not run past a
        // table that has become too short. Its failure ends the whole test, so tables later in the
        // list are not checked in that run.
        ASSERT_LT(c.position, table.columnCount());
        EXPECT_STREQ(table.column(c.position).name, c.column);
        // Wrapping one side in std::string makes this compare characters; two plain C strings
        // would be compared by address.
        EXPECT_EQ(table.column(0).name, std::string("_id"));
    }
}

TEST(RowTablesTest, ColumnKindsFollowTheSchemaTypes) {
    const KVERowTable& econ = KVEGameZoneEconModelBase::rowTable();
    // Starts at 2, so _id and the column after it are left out of the rule that everything but
    // created_turn is Real.
    for (int i = 2; i < econ.columnCount(); ++i) {
        const bool isTurn = std::strcmp(econ.column(i).name, "created_turn") == 0;
        EXPECT_EQ(econ.column(i).kind, isTurn ? KVERowColumn::Int : KVERowColumn::Real) << econ.column(i).name;
    }
    // Column 9 is charRequiredFlag, the same position that the Dialog2 entry in kTables holds in
    // place.
    EXPECT_EQ(KVEDialog2ModelBase::rowTable().column(9).kind, KVERowColumn::Wide);
    EXPECT_EQ(KVEGameDataModel::rowTable().column(6).kind, KVERowColumn::Text);
}

TEST(RowTablesTest, UpdateSqlSetsTheColumnsThenMatchesTheId) {
    // The argument is the first column to set, and the rest of the table follows. GameConfig has
    // 10 columns, so 7 gives columns 7, 8 and 9, and the id becomes the fourth value to bind.
    EXPECT_EQ(KVEGameConfigModelBase::rowTable().updateByIdSql(7),
              "UPDATE \"GameConfig\" SET \"ext1\" = ?, \"ext2\" = ?, \"ext3\" = ? WHERE \"_id\" = ?");
}

}  // namespace
}  // namespace modelstest
