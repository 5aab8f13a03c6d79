/*
 * Runs the small craft calls of the save database against a real save file: lookups by ship,
 * compartment and pilot, the reset after a fight, the two kinds of update, and deletion. Each test
 * first puts raw rows in the file with storeCraft, then calls the shared game object and checks
 * both the returned row counts and what a fresh read gives. A lookup that finds nothing is
 * recognised by a model whose id is -1. Ships 7 and 8 often hold craft in the same compartment
 * with the same pilot, so a query that forgot its ship filter would show up in the counts.
 */
#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "models/KVEGameSmallCraftEffectModel.h"
#include "models/KVEGameSmallCraftModel.h"

namespace {

// Craft type 1 of the sample catalogue: 78 hull, 32000 credits, a craft
// of kind 1 armed with ship weapon 79.
const int kCraftType = 1;
const int kShip = 7;
const int kPilot = 30;

class KWGGameDbSmallCraftTest : public KWGGameDbFixture {
protected:
    // The galaxy has to be in place before open attaches map 1. The transaction is left open on
    // purpose, because storeCraft begins by committing one.
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    // Craft rows as the shipyard stores them, with a fight state set.
    void storeCraft(int id, int ship, int compartment, int type, int pilot) {
        // The row is written by path and key, outside the game's own connection. Ending the game's
        // transaction first releases its hold on the file, and the new one begun afterwards can
        // see the inserted row.
        game.commitTransaction();
        runSql(savePath(1), KVEDbKeys::save(),
               "INSERT INTO GameSmallCraft (_id, shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, "
               "actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId, craftSlot, "
               "craftSide, combatTalentId) VALUES (" +
                   std::to_string(id) + ", " + std::to_string(compartment) + ", " + std::to_string(type) +
                   ", 1, 12, 4, " + std::to_string(ship) + ", " + std::to_string(pilot) + ", 3, 20, 0, 2, 1, 9);");
        game.beginTransaction();
    }
};

TEST_F(KWGGameDbSmallCraftTest, CraftAreReadWithTheirCatalogueType) {
    storeCraft(1, kShip, 101, kCraftType, kPilot);
    storeCraft(2, kShip, 102, kCraftType, 0);
    storeCraft(3, kShip + 1, 101, kCraftType, kPilot);
    // This craft separates the two ways of reading: the list leaves it out, giving 2, while the
    // plain count further down still includes it, giving 3.
    storeCraft(4, kShip, 103, 999999, 0);  // a type missing from the catalogue

    engine::CCArray* crafts = game.readGameSmallCrafts(kShip);
    ASSERT_EQ(crafts->count(), 2u);
    auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(0));
    EXPECT_EQ(craft->getId(), 1);
    EXPECT_EQ(craft->getShipCompartmentId(), 101);
    EXPECT_EQ(craft->getCraftDamage(), 12);
    EXPECT_EQ(craft->getMaxHull(), 78);
    EXPECT_EQ(craft->getCost(), 32000);
    EXPECT_EQ(craft->getShipWeaponId(), 79);
    EXPECT_EQ(game.countGameSmallCraft(kShip), 3);

    // Compartment 102 finds craft 2, but compartment 103 gives -1 although its row exists, since
    // its type has no catalogue entry.
    EXPECT_EQ(game.readGameSmallCraft(kShip, 102)->getId(), 2);
    EXPECT_EQ(game.readGameSmallCraft(kShip, 103)->getId(), -1);
    EXPECT_EQ(game.readGameSmallCraftByPilot(kShip, kPilot)->getId(), 1);
    EXPECT_EQ(game.readGameSmallCraftByPilot(kShip + 1, kPilot)->getId(), 3);
    EXPECT_EQ(game.readGameSmallCraftTypeByPilot(kShip, kPilot), 1);

    // A character who flies nothing.
    EXPECT_EQ(game.readGameSmallCraftByPilot(kShip, 77)->getId(), -1);
    // The type lookup returns a bare number, so its answer for no craft is 0, not the -1 of the
    // model lookups.
    EXPECT_EQ(game.readGameSmallCraftTypeByPilot(kShip, 77), 0);
    EXPECT_EQ(game.countGameSmallCraftByPilot(kShip, kPilot), 1);
    EXPECT_EQ(game.countGameSmallCraftLaunchedByPilot(kShip, kPilot), 1);
}

TEST_F(KWGGameDbSmallCraftTest, ResetAfterAFightKeepsDamageMaintenanceAndCrew) {
    storeCraft(1, kShip, 101, kCraftType, kPilot);
    storeCraft(2, kShip, 102, kCraftType, 0);
    storeCraft(3, kShip + 1, 101, kCraftType, kPilot);
    // Both craft of ship 7 are reset, with or without a pilot, hence 2. Craft 3 has the same pilot
    // on ship 8 and must stay launched.
    EXPECT_EQ(game.resetGameSmallCraftCombat(kShip), 2);
    KVEGameSmallCraftModel* craft = game.readGameSmallCraft(kShip, 101);
    EXPECT_EQ(craft->getCraftLaunched(), 0);
    EXPECT_EQ(craft->getActionPoints(), 0);
    EXPECT_EQ(craft->getCombatRange(), 0);
    EXPECT_EQ(craft->getCraftSlot(), 0);
    EXPECT_EQ(craft->getCraftSide(), 0);
    EXPECT_EQ(craft->getCombatTalentId(), 0);
    EXPECT_EQ(craft->getCraftDamage(), 12);
    EXPECT_EQ(craft->getCraftMaintenance(), 20);
    EXPECT_EQ(craft->getGameCharacterId(), kPilot);
    EXPECT_EQ(craft->getShipCompartmentId(), 101);
    EXPECT_EQ(game.countGameSmallCraftLaunchedByPilot(kShip, kPilot), 0);
    EXPECT_EQ(game.countGameSmallCraftLaunchedByPilot(kShip + 1, kPilot), 1);
}

TEST_F(KWGGameDbSmallCraftTest, CombatWriteLeavesWhereTheCraftBelongs) {
    storeCraft(1, kShip, 101, kCraftType, kPilot);
    KVEGameSmallCraftModel* craft = game.readGameSmallCraft(kShip, 101);
    craft->setCraftLaunched(0);
    craft->setCraftDamage(40);
    craft->setActionPoints(1);
    craft->setCombatRange(5);
    craft->setCraftMaintenance(25);
    craft->setCraftSlot(3);
    craft->setCraftSide(-1);
    craft->setCombatTalentId(0);
    // Pilot, ship and compartment are changed in the model as well, to values the combat write has
    // to ignore. Finding the row under the old ship and compartment below shows that it did.
    craft->setGameCharacterId(55);
    craft->setGameShipId(99);
    craft->setShipCompartmentId(999);
    EXPECT_EQ(game.updateGameSmallCraftCombat(craft), 1);
    KVEGameSmallCraftModel* fought = game.readGameSmallCraft(kShip, 101);
    EXPECT_EQ(fought->getCraftDamage(), 40);
    EXPECT_EQ(fought->getCombatRange(), 5);
    EXPECT_EQ(fought->getCraftMaintenance(), 25);
    EXPECT_EQ(fought->getCraftSide(), -1);
    EXPECT_EQ(fought->getGameCharacterId(), kPilot);

    // The assignment screen writes the whole row.
    EXPECT_EQ(game.updateGameSmallCraft(craft), 1);
    // The whole-row write takes the pending 99, 999 and 55 from the same model, so the old place
    // is now empty and craft 1 is found at its new one.
    EXPECT_EQ(game.readGameSmallCraft(kShip, 101)->getId(), -1);
    KVEGameSmallCraftModel* moved = game.readGameSmallCraft(99, 999);
    EXPECT_EQ(moved->getId(), 1);
    EXPECT_EQ(moved->getGameCharacterId(), 55);
}

TEST_F(KWGGameDbSmallCraftTest, ADeadPilotLeavesEveryCraftAndALostCraftTakesItsEffects) {
    storeCraft(1, kShip, 101, kCraftType, kPilot);
    storeCraft(2, kShip + 1, 101, kCraftType, kPilot);
    // Removing a pilot goes by character alone: one craft on ship 7 and one on ship 8 make 2.
    EXPECT_EQ(game.updateGameSmallCraftRemovePilot(kPilot), 2);
    EXPECT_EQ(game.countGameSmallCraftByPilot(kShip, kPilot), 0);

    KVEGameSmallCraftEffectModel* effect = KVEGameSmallCraftEffectModel::create();
    effect->setGameSmallCraftId(1);
    effect->setEffectType(16);
    effect->setActiveTurns(3);
    game.insertGameSmallCraftEffect(effect);
    effect->setGameSmallCraftId(42);  // a craft already gone
    game.insertGameSmallCraftEffect(effect);
    EXPECT_EQ(game.deleteGameSmallCraft(1), 1);
    EXPECT_EQ(game.readSmallCraftEffects(1)->count(), 0u);
    // The result counts craft rows, so it is 0 for the absent craft 42, yet its leftover effect
    // must be gone afterwards.
    EXPECT_EQ(game.deleteGameSmallCraft(42), 0);
    EXPECT_EQ(game.readSmallCraftEffects(42)->count(), 0u);
    EXPECT_EQ(game.countGameSmallCraft(kShip), 0);
}

}  // namespace
