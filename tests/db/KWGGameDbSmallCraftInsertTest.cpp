// Storing a new small craft: the columns a new craft is given, and nothing
// of a fight, which the craft has not seen yet.
#include <string>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "models/KVEGameSmallCraftModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class KWGGameDbSmallCraftInsertTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }
};

TEST_F(KWGGameDbSmallCraftInsertTest, ANewCraftKeepsItsPlaceTypePilotAndStateAndNoFightSlot) {
    // A single model serves both inserts, and its fields are set to non-default values so that a
    // column left out of the insert would show in the row read back.
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setShipCompartmentId(488);
    craft->setSmallCraftTypeId(1);
    craft->setCraftLaunched(1);
    craft->setCraftDamage(7);
    craft->setActionPoints(2);
    craft->setGameShipId(4);
    craft->setGameCharacterId(12);
    craft->setCombatRange(3);
    craft->setCraftMaintenance(15);
    craft->setCraftZoneId(61);
    craft->setCraftSlot(5);  // fight state: not stored
    craft->setCraftSide(1);
    craft->setCombatTalentId(9);
    const int first = static_cast<int>(game.insertGameSmallCraft(craft));
    EXPECT_GT(first, 0);
    // Changing the compartment and inserting again must add a second row with the next id, not
    // overwrite the first.
    craft->setShipCompartmentId(489);
    EXPECT_EQ(game.insertGameSmallCraft(craft), first + 1);
    // The checks below use a separate connection, so the rows have to be committed before the game
    // is closed.
    game.commitTransaction();
    game.close();

    auto db = openKeyed(savePath(1), KVEDbKeys::save());
    auto text = [&](const std::string& sql) {
        CppSQLite3Query rows = db->query(sql.c_str());
        // No row gives an empty string and a NULL gives "?", so neither can pass for the expected
        // text.
        return rows.atEnd() ? std::string() : std::string(rows.getStringAt(0, "?"));
    };
    EXPECT_EQ(db->queryInt("SELECT count(*) FROM GameSmallCraft;", -1), 2);
    // In SQL, joining text with NULL gives NULL, so one missing column would spoil the whole
    // string. The three fight columns are therefore tested with IS NULL, each giving 1, which
    // makes the final 111.
    const std::string row =
        "SELECT shipCompartmentId || '|' || smallCraftTypeId || '|' || craftLaunched || '|' || craftDamage || '|' || "
        "actionPoints || '|' || gameShipId || '|' || gameCharacterId || '|' || combatRange || '|' || "
        "craftMaintenance || '|' || craftZoneId || '|' || "
        "(craftSlot IS NULL) || (craftSide IS NULL) || (combatTalentId IS NULL) FROM GameSmallCraft WHERE _id = " +
        std::to_string(first) + ";";
    EXPECT_EQ(text(row), "488|1|1|7|2|4|12|3|15|61|111");
}

}  // namespace
