/*
 * Checks the per-zone and per-planet rows of a save: markets, zone states, known planets and dealt
 * hands. Every test works inside the transaction that SetUp opens, inserting through the models
 * and reading back through the same game object. Updates look rows up by zone or planet, not by
 * row id, and report how many rows they changed. A read without a match gives a model with id -1.
 */
#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEGameZoneStateModel.h"

namespace {

class KWGGameDbZoneTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    // Stores a market with one modifier set and returns its new row id. Nothing stops a second
    // market for the same zone, which the deletion test relies on.
    int64_t insertEcon(int mapZoneId, int createdTurn, double biowaste) {
        KVEGameZoneEconModel* econ = KVEGameZoneEconModel::create();
        econ->setMapZoneId(mapZoneId);
        econ->setCreated_turn(createdTurn);
        econ->setBiowaste(biowaste);
        return game.insertGameZoneEcon(econ);
    }
};

TEST_F(KWGGameDbZoneTest, PurgeKeepsMarketsBuiltWithinTheLast210Turns) {
    insertEcon(1, 289, 1.0);
    insertEcon(2, 290, 1.0);
    insertEcon(3, 500, 1.0);
    const int currentTurn = 500;
    // The limit is 500 - 210 = 290 and is itself kept: the market of turn 289 goes, the one of
    // turn 290 stays, so one row is deleted.
    EXPECT_EQ(game.purgeGameZoneEcon(currentTurn - 210), 1);
    EXPECT_EQ(game.readGameZoneEcon(1)->getId(), -1);
    EXPECT_EQ(game.readGameZoneEcon(2)->getCreated_turn(), 290);
    EXPECT_EQ(game.readGameZoneEcon(3)->getCreated_turn(), 500);
}

TEST_F(KWGGameDbZoneTest, MarketModifiersKeepTheirFullPrecisionAndTheirTurn) {
    const int64_t id = insertEcon(4, 40, 0.1234567);
    KVEGameZoneEconModel* econ = game.readGameZoneEcon(4);
    EXPECT_EQ(econ->getId(), id);
    // Compared exactly, not within a tolerance: a value that passed through shortened decimal text
    // would fail here, as would 1.0 / 3.0 below.
    EXPECT_EQ(econ->getBiowaste(), 0.1234567);

    econ->setBiowaste(1.0 / 3.0);
    econ->setRareRes12(2.0000001);
    // The creation turn is set to 999 but must read back as 40. An update that moved it would also
    // postpone the purge, which goes by this turn.
    econ->setCreated_turn(999);
    EXPECT_EQ(game.updateGameZoneEcon(econ), 1);
    KVEGameZoneEconModel* stored = game.readGameZoneEcon(4);
    EXPECT_EQ(stored->getBiowaste(), 1.0 / 3.0);
    EXPECT_EQ(stored->getRareRes12(), 2.0000001);
    EXPECT_EQ(stored->getCreated_turn(), 40);

    // An update of a zone without a market changes nothing.
    econ->setMapZoneId(77);
    EXPECT_EQ(game.updateGameZoneEcon(econ), 0);
}

TEST_F(KWGGameDbZoneTest, MarketsAreDeletedByIdOrByZone) {
    const int64_t first = insertEcon(5, 10, 1.0);
    insertEcon(5, 11, 1.0);
    insertEcon(6, 12, 1.0);
    // Zone 5 has two markets. Deleting the first by id leaves one, so the delete by zone reports 1
    // and not 2, and zone 6 is untouched.
    EXPECT_EQ(game.deleteGameZoneEcon(static_cast<int>(first)), 1);
    EXPECT_EQ(game.deleteGameZoneEconByMapZone(5), 1);
    EXPECT_EQ(game.readGameZoneEcon(5)->getId(), -1);
    EXPECT_EQ(game.readGameZoneEcon(6)->getCreated_turn(), 12);
}

TEST_F(KWGGameDbZoneTest, ZoneStateIsFoundAndRewrittenByZone) {
    EXPECT_EQ(game.readGameZoneState(3)->getId(), -1);
    KVEGameZoneStateModel* state = KVEGameZoneStateModel::create();
    state->setMapZoneId(3);
    state->setCreatedTurn(100);
    state->setZoneSpice(4);
    state->setZoneRecruits(2);
    state->setZoneDoctor(1);
    state->setExplorerRuns(5);
    const int64_t id = game.insertGameZoneState(state);

    state->setCreatedTurn(201);
    state->setZoneRecruits(0);
    // The test does not copy the returned id into the model; zone 3 is what identifies the row.
    // The unchanged id read back shows that the row was rewritten and not replaced.
    EXPECT_EQ(game.updateGameZoneState(state), 1);
    KVEGameZoneStateModel* stored = game.readGameZoneState(3);
    EXPECT_EQ(stored->getId(), id);
    EXPECT_EQ(stored->getCreatedTurn(), 201);
    EXPECT_EQ(stored->getZoneSpice(), 4);
    EXPECT_EQ(stored->getZoneRecruits(), 0);
    EXPECT_EQ(stored->getExplorerRuns(), 5);
}

TEST_F(KWGGameDbZoneTest, KnownPlanetsAreCountedAndDatedByPlanet) {
    EXPECT_EQ(game.countGameKnownPlanet(2), 0);
    EXPECT_EQ(game.readGameKnownPlanet(2)->getId(), -1);
    KVEGameKnownPlanetModel* known = KVEGameKnownPlanetModel::create();
    known->setPlanetId(2);
    known->setTurnCreated(7);
    game.insertGameKnownPlanet(known);
    // Inserting the same model twice makes two rows, as a planet may be recorded more than once.
    // The update by planet then dates both, hence its result of 2.
    game.insertGameKnownPlanet(known);
    EXPECT_EQ(game.countGameKnownPlanet(2), 2);

    known->setTurnCreated(30);
    EXPECT_EQ(game.updateGameKnownPlanet(known), 2);
    EXPECT_EQ(game.readGameKnownPlanet(2)->getTurnCreated(), 30);
}

TEST_F(KWGGameDbZoneTest, DealtHandsAreStoredAndDeletedByIdOrByZoneAndKind) {
    KVEGameExplorerPendingModel* hand = KVEGameExplorerPendingModel::create();
    hand->setMapZoneId(5);
    hand->setPendingType(2);
    hand->setTurnExpires(40);
    hand->setSlot1Id(11);
    hand->setSlot5Id(15);
    const int64_t first = game.insertGameExplorerPending(hand);
    game.insertGameExplorerPending(hand);
    // Only the kind differs from the two hands before, so this row shows that reads and deletes
    // match zone and kind together.
    hand->setPendingType(1);
    const int64_t exploration = game.insertGameExplorerPending(hand);

    // Two hands match zone 5 and kind 2; the one inserted first is returned.
    KVEGameExplorerPendingModel* stored = game.readGameExplorerPending(5, 2);
    EXPECT_EQ(stored->getId(), first);
    EXPECT_EQ(stored->getTurnExpires(), 40);
    EXPECT_EQ(stored->getSlot1Id(), 11);
    EXPECT_EQ(stored->getSlot5Id(), 15);

    // With two arguments the delete goes by zone and kind and removes both hands; with one it goes
    // by row id. The hand of kind 1 survives the first call, or the second could not report 1.
    EXPECT_EQ(game.deleteGameExplorerPending(5, 2), 2);
    EXPECT_EQ(game.readGameExplorerPending(5, 2)->getId(), -1);
    EXPECT_EQ(game.deleteGameExplorerPending(static_cast<int>(exploration)), 1);
    EXPECT_EQ(game.readGameExplorerPending(5, 1)->getId(), -1);
}

}  // namespace
