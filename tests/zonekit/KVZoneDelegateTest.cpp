/*
 * Pins down how a zone delegate owns its rumor rows and what it answers when no zone stands behind
 * it. A row handed to a setter is retained, released once when another row or null takes its
 * place, and released when the delegate dies; the tests read this from retain counts. The rumor
 * types come from the held rows and are 0 without a saved one, and the service calls fall back to
 * neutral answers.
 */
#include "game/zonekit/KVZoneDelegate.h"

#include <gtest/gtest.h>

#include "engine/CCPoolManager.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

namespace {

class ZoneDelegateRows : public ::testing::Test {
protected:
    // Rows made by create() belong to the autorelease pool. No engine loop runs here to drain it,
    // so each test does so at its end.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(ZoneDelegateRows, SettingTheHeldRowKeepsItsCountAndReplacingReleasesTheOldOnce) {
    KVERumorZoneModel* first = KVERumorZoneModel::create();
    KVERumorZoneModel* second = KVERumorZoneModel::create();
    // The counts are compared with this starting value, so the pool's own reference does not
    // matter.
    const unsigned before = first->retainCount();
    {
        RecordingZoneDelegate delegate;
        delegate.setZoneRumor(first);
        EXPECT_EQ(before + 1, first->retainCount());
        delegate.setZoneRumor(first);
        EXPECT_EQ(before + 1, first->retainCount());
        delegate.setZoneRumor(second);
        EXPECT_EQ(before, first->retainCount());
        EXPECT_EQ(before + 1, second->retainCount());
    }
    // The delegate lets its rows go when it dies.
    EXPECT_EQ(before, second->retainCount());
}

TEST_F(ZoneDelegateRows, SettingNullReleasesTheRow) {
    KVERumorQuadrantModel* row = KVERumorQuadrantModel::create();
    const unsigned before = row->retainCount();
    RecordingZoneDelegate delegate;
    delegate.setQuadrantRumor(row);
    delegate.setQuadrantRumor(nullptr);
    EXPECT_EQ(before, row->retainCount());
    EXPECT_EQ(nullptr, delegate.getQuadrantRumor());
}

TEST_F(ZoneDelegateRows, RumorTypesReadOnlyRowsOfTheSave) {
    RecordingZoneDelegate delegate;
    EXPECT_EQ(0, delegate.zoneRumorType());
    EXPECT_EQ(0, delegate.planetRumorType());
    EXPECT_EQ(0, delegate.quadrantRumorType());

    KVERumorZoneModel* unsaved = KVERumorZoneModel::create();
    // An id of -1 marks a row that is not in the save, so its type 9 is ignored and 0 is returned.
    // The planet row below has id 4, and its type 2 comes through.
    unsaved->setId(-1);
    unsaved->setRumorType(9);
    delegate.setZoneRumor(unsaved);
    EXPECT_EQ(0, delegate.zoneRumorType());

    KVERumorPlanetModel* planet = KVERumorPlanetModel::create();
    planet->setId(4);
    planet->setRumorType(2);
    delegate.setPlanetRumor(planet);
    EXPECT_EQ(2, delegate.planetRumorType());
}

TEST_F(ZoneDelegateRows, AnImplementerWithoutAZoneOffersNothing) {
    RecordingZoneDelegate delegate;
    EXPECT_EQ(KVServiceStatusNotOffered, delegate.refuelStatus());
    EXPECT_EQ(KVServiceStatusNotOffered, delegate.exchangeStatus());
    EXPECT_EQ(0, delegate.contactDiscountPercent(37));
    EXPECT_EQ("", delegate.contactDiscountSource(37));
    // The evaluation gives null and not an empty record, so callers have to check before reading
    // it.
    EXPECT_EQ(nullptr, delegate.evaluateRefuel(-1));
    EXPECT_FALSE(delegate.startPendingCombat());
}

}  // namespace
