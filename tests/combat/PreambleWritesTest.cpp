// What the preamble's orders write to the save, on their rules alone over a
// launched captain's game, with no stage and no screen: the jump's damage,
// fuel and draws, an extortion's cargo, a bribe's and a tribute's credits.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/combat/FightRows.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVPreambleOrders.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

constexpr int kJumpSeed = 31;
constexpr int kHyperwarp = 9;

class PreambleWritesTest : public LaunchedGameFixture<> {
protected:
    KVEGameCombatPendingModel* newRow(int hostility) {
        const int shipId = addEnemyTwin(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, 2, true);
        enemyShipId = shipId;
        const int id = addFightPending(map.get(), KVCombatTypeShip, 0, shipId, 4, hostility);
        return map->getGameDb()->readGameCombatPending(id);
    }
    KVEShipDeckCompartmentModel* ourHyperwarp() {
        engine::CCArray* rooms = map->getShipSprite()->getCompartments();
        for (unsigned int i = 0; rooms != nullptr && i < rooms->count(); ++i) {
            auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
            if (room->getComponentType() == kHyperwarp) {
                return room;
            }
        }
        return nullptr;
    }
    int cargoOf(int shipId) {
        return committed(rowFormat("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", shipId));
    }

    int enemyShipId = -1;
};

}  // namespace

// The jump draws the compartment's damage first and, only when we outpace
// them, the range after it: the generator stands where the second draw
// left it, or where the first did.
TEST_F(PreambleWritesTest, AJumpDamagesTheDriveBurnsFuelAndDrawsTheRangeOnlyWhenWeOutpaceThem) {
    KVEShipDeckCompartmentModel* drive = ourHyperwarp();
    ASSERT_NE(drive, nullptr);
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    setRandomSeed(kJumpSeed);
    const int damageDrawn = randomFrom1(10);
    const int rangeDrawn = randomFrom1(10);
    const int afterBoth = randomBelow(1000000);
    setRandomSeed(kJumpSeed);
    randomFrom1(10);
    const int afterOne = randomBelow(1000000);
    for (const bool outpaced : {true, false}) {
        SCOPED_TRACE(outpaced ? "outpaced" : "not outpaced");
        ship->setFuel(100);
        const int damageBefore = drive->getComponentDamage();
        setRandomSeed(kJumpSeed);
        const int range = KVPreambleOrders::hyperwarpIn(map->getGameDb(), map->getShipSprite()->getCompartments(), ship,
                                                        40, outpaced);
        EXPECT_EQ(randomBelow(1000000), outpaced ? afterBoth : afterOne);
        EXPECT_EQ(range, outpaced && rangeDrawn <= 6 ? 3 : 4);
        EXPECT_EQ(drive->getComponentDamage(), std::min(100, damageBefore + damageDrawn + 5));
        EXPECT_EQ(
            committed(rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", drive->getId())),
            drive->getComponentDamage());
        EXPECT_EQ(committed(rowFormat("SELECT fuel FROM GameShip WHERE _id = %d;", ship->getId())), 90);
    }
}

// An extortion moves what our hold can take, never more, and calms the
// captain; the rest stays in the merchant's hold.
TEST_F(PreambleWritesTest, AnExtortionMovesWhatOurHoldCanTake) {
    const struct {
        int offered;
        int room;
        int taken;
    } cases[] = {{12, 50, 12}, {30, 8, 8}, {5, 0, 0}};
    const int ourShipId = map->getShipSprite()->getShip()->getId();
    for (const auto& c : cases) {
        SCOPED_TRACE(rowFormat("%d offered, room for %d", c.offered, c.room));
        KVEGameCombatPendingModel* row = newRow(2);
        changeSave(
            rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                      "VALUES (%d, 1, 1, %d, 200);",
                      enemyShipId, c.offered));
        const int oursBefore = cargoOf(ourShipId);
        const KVPreambleExtortion extortion =
            KVPreambleOrders::extortCargo(map->getGameDb(), row, enemyShipId, ourShipId, oursBefore + c.room);
        EXPECT_EQ(extortion.room, c.room);
        EXPECT_EQ(extortion.taken, c.taken);
        EXPECT_EQ(cargoOf(ourShipId), oursBefore + c.taken);
        EXPECT_EQ(cargoOf(enemyShipId), c.offered - c.taken);
        EXPECT_EQ(extortion.list.empty(), c.taken == 0) << extortion.list;
        EXPECT_EQ(committed(rowFormat("SELECT hostilityIndex FROM GameCombatPending WHERE _id = %d;", row->getId())),
                  0);
    }
}

// A bribe takes its price but never leaves us below nothing; a tribute pays;
// each moves the captain's hostility and is stored with it.
TEST_F(PreambleWritesTest, BribesAndTributesMoveCreditsAndHostility) {
    const struct {
        bool bribe;
        int money;
        int amount;
        int moneyAfter;
        int hostilityAfter;
    } cases[] = {{true, 1000, 300, 700, -2}, {true, 200, 300, 0, -2}, {false, 1000, 300, 1300, -4}};
    KVXGameDataModel* game = map->getGameData();
    for (const auto& c : cases) {
        SCOPED_TRACE(rowFormat("%s of %d with %d", c.bribe ? "bribe" : "tribute", c.amount, c.money));
        KVEGameCombatPendingModel* row = newRow(-3);
        game->setMoney(c.money);
        if (c.bribe) {
            KVPreambleOrders::payBribe(map->getGameDb(), row, game, c.amount);
        } else {
            KVPreambleOrders::takeTribute(map->getGameDb(), row, game, c.amount);
        }
        EXPECT_EQ(committed("SELECT money FROM GameData;"), c.moneyAfter);
        EXPECT_EQ(committed(rowFormat("SELECT hostilityIndex FROM GameCombatPending WHERE _id = %d;", row->getId())),
                  c.hostilityAfter);
    }
}
