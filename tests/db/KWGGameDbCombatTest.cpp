#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "engine/CCArray.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"

namespace {

class KWGGameDbCombatTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    int pend(int combatType, int combatState) {
        KVEGameCombatPendingModel* fight = KVEGameCombatPendingModel::create();
        fight->setCombatType(combatType);
        fight->setCombatState(combatState);
        fight->setCombatShipId(21);
        fight->setMissionStepId(22);
        fight->setCompartmentId(23);
        fight->setCombatRange(5);
        fight->setCombatFactionId(3);
        fight->setHostilityIndex(-2);
        fight->setAiType(4);
        fight->setWinBlockId(31);
        fight->setLossBlockId(32);
        fight->setDrawBlockId(33);
        fight->setPreBlockId(34);
        fight->setCombatVisualId(35);
        return static_cast<int>(game.insertGameCombatPending(fight));
    }
    void enlist(int pendingId, int gameCharacterId, int side, int slot) {
        KVEGameCombatCharacterModel* fighter = KVEGameCombatCharacterModel::create();
        fighter->setGameCombatPendingId(pendingId);
        fighter->setCombatType(2);
        fighter->setGameCharacterId(gameCharacterId);
        fighter->setSlot(slot);
        fighter->setCharacterPlayerId(side);
        fighter->setFromCombatShipId(-1);
        fighter->setInitScore(-1);
        game.insertGameCombatCharacter(fighter);
    }
    // What the router does: the newest fight, or none (id -1).
    KVEGameCombatPendingModel* serve() {
        const int newest = game.readGameCombatPendingMaxId();
        return newest < 1 ? nullptr : game.readGameCombatPending(newest);
    }
};

TEST_F(KWGGameDbCombatTest, NoFightPending) {
    EXPECT_EQ(game.countGameCombatPending(), 0);
    EXPECT_EQ(game.readGameCombatPendingMaxId(), 0);
    KVEGameCombatPendingModel* none = game.readGameCombatPending(0);
    EXPECT_EQ(none->getId(), -1);
    EXPECT_EQ(none->getCombatType(), 0);
    EXPECT_EQ(none->getResAltTypeId2(), 0);
    EXPECT_EQ(game.readGameCombatPendings()->count(), 0u);
}

TEST_F(KWGGameDbCombatTest, FightsAreServedNewestFirstLikeAStack) {
    const int shipFight = pend(1, 0);
    const int boarding = pend(2, 0);
    EXPECT_GT(boarding, shipFight);
    EXPECT_EQ(game.countGameCombatPending(), 2);
    ASSERT_NE(serve(), nullptr);
    EXPECT_EQ(serve()->getId(), boarding);
    EXPECT_EQ(serve()->getCombatType(), 2);

    EXPECT_EQ(game.deleteGameCombatPending(boarding), 1);
    EXPECT_EQ(serve()->getId(), shipFight);
    const int mutiny = pend(3, 0);
    EXPECT_EQ(serve()->getId(), mutiny);
    game.deleteGameCombatPending(mutiny);
    game.deleteGameCombatPending(shipFight);
    EXPECT_EQ(serve(), nullptr);
}

TEST_F(KWGGameDbCombatTest, EveryColumnIsStoredAndUpdateKeepsTheFightsSetup) {
    const int id = pend(1, -1);
    KVEGameCombatPendingModel* fight = game.readGameCombatPending(id);
    EXPECT_EQ(fight->getCombatState(), -1);
    EXPECT_EQ(fight->getPreBlockId(), 34);
    EXPECT_EQ(fight->getCombatVisualId(), 35);

    fight->setCombatTurn(3);
    fight->setCombatState(2);
    fight->setCombatRange(1);
    fight->setHostilityIndex(5);
    fight->setResTypeId(7);
    fight->setResAltTypeId(8);
    fight->setResAltTypeId2(9);
    // Columns the update does not write.
    fight->setCombatType(3);
    fight->setCombatShipId(99);
    fight->setMissionStepId(99);
    fight->setCompartmentId(99);
    fight->setCombatFactionId(99);
    fight->setAiType(99);
    fight->setWinBlockId(99);
    fight->setCombatVisualId(99);
    EXPECT_EQ(game.updateGameCombatPending(fight), 1);

    KVEGameCombatPendingModel* stored = game.readGameCombatPending(id);
    EXPECT_EQ(stored->getCombatTurn(), 3);
    EXPECT_EQ(stored->getCombatState(), 2);
    EXPECT_EQ(stored->getCombatRange(), 1);
    EXPECT_EQ(stored->getHostilityIndex(), 5);
    EXPECT_EQ(stored->getResTypeId(), 7);
    EXPECT_EQ(stored->getResAltTypeId(), 8);
    EXPECT_EQ(stored->getResAltTypeId2(), 9);
    EXPECT_EQ(stored->getCombatType(), 1);
    EXPECT_EQ(stored->getCombatShipId(), 21);
    EXPECT_EQ(stored->getMissionStepId(), 22);
    EXPECT_EQ(stored->getCompartmentId(), 23);
    EXPECT_EQ(stored->getCombatFactionId(), 3);
    EXPECT_EQ(stored->getAiType(), 4);
    EXPECT_EQ(stored->getWinBlockId(), 31);
    EXPECT_EQ(stored->getCombatVisualId(), 35);
    EXPECT_EQ(game.callCount("updateGameCombatPending"), 1);
}

TEST_F(KWGGameDbCombatTest, ClearingAllFightsDeletesEachReadRow) {
    pend(1, 0);
    pend(2, 0);
    engine::CCArray* all = game.readGameCombatPendings();
    ASSERT_EQ(all->count(), 2u);
    for (unsigned i = 0; i < all->count(); ++i) {
        game.deleteGameCombatPending(static_cast<KVEGameCombatPendingModel*>(all->objectAtIndex(i))->getId());
    }
    EXPECT_EQ(game.countGameCombatPending(), 0);
}

TEST_F(KWGGameDbCombatTest, FightersAreCountedBySideAndLeaveTheirFights) {
    const int crewFight = pend(2, 0);
    const int other = pend(2, 0);
    enlist(crewFight, 101, 1, 0);
    enlist(crewFight, 102, 1, 1);
    // Only opponents chosen: the crew selection opens first.
    EXPECT_EQ(game.countGameCombatCharacter(crewFight, -1), 0);
    enlist(crewFight, 7, -1, 0);
    enlist(other, 7, -1, 2);
    enlist(other, 103, 1, 0);
    EXPECT_EQ(game.countGameCombatCharacter(crewFight, -1), 1);
    EXPECT_EQ(game.countGameCombatCharacter(crewFight, 1), 2);

    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setGameCharacterId(7);
    member->setSlot(3);
    member->setInitScore(14);
    EXPECT_EQ(game.updateGameCombatCharacterSlot(member), 2);  // in both fights
    member->setGameCharacterId(8);
    EXPECT_EQ(game.updateGameCombatCharacterSlot(member), 0);

    EXPECT_EQ(game.deleteGameCombatCharacterAll(crewFight), 3);
    EXPECT_EQ(game.countGameCombatCharacter(other, 1), 1);
    EXPECT_EQ(game.countGameCombatCharacter(other, -1), 1);
    EXPECT_EQ(game.deleteGameCombatCharacter(7), 1);
    EXPECT_EQ(game.countGameCombatCharacter(other, -1), 0);
}

}  // namespace
