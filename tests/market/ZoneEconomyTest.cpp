// The zone economy row on a launched captain's save: built once at the first
// exchange visit, kept within 210 turns and built again after, shaped by the
// zone type's supply and demand and the zone's rumors.
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "models/KVERumorZoneModel.h"

namespace {

class ZoneEconomyTest : public MarketFixture {
protected:
    int rowsOfZone() {
        return committed("SELECT COUNT(*) FROM GameZoneEcon WHERE mapZoneId = " +
                         std::to_string(zone.getZone()->getId()));
    }
};

}  // namespace

TEST_F(ZoneEconomyTest, FirstVisitInsertsOneRowAndASecondVisitReusesIt) {
    refreshZoneEconomy(&zone, map->getGameDb(), turn());
    ASSERT_NE(zone.getZoneEcon(), nullptr);
    EXPECT_NE(zone.getZoneEcon()->getId(), -1);
    EXPECT_EQ(rowsOfZone(), 1);
    EXPECT_EQ(
        committed("SELECT created_turn FROM GameZoneEcon WHERE mapZoneId = " + std::to_string(zone.getZone()->getId())),
        turn());
    const int firstId = zone.getZoneEcon()->getId();
    refreshZoneEconomy(&zone, map->getGameDb(), turn());
    EXPECT_EQ(zone.getZoneEcon()->getId(), firstId);
    EXPECT_EQ(rowsOfZone(), 1);
}

TEST_F(ZoneEconomyTest, ARowOlderThan210TurnsIsBuiltAgain) {
    const struct {
        int age;
        bool rebuilt;
    } cases[] = {{210, false}, {211, true}};
    for (const auto& c : cases) {
        refreshZoneEconomy(&zone, map->getGameDb(), turn());
        const int id = zone.getZoneEcon()->getId();
        refreshZoneEconomy(&zone, map->getGameDb(), turn() + c.age);
        EXPECT_EQ(zone.getZoneEcon()->getId() != id, c.rebuilt) << c.age;
        EXPECT_EQ(rowsOfZone(), 1) << c.age;
        map->getGameDb()->deleteGameZoneEconByMapZone(zone.getZone()->getId());
    }
}

TEST_F(ZoneEconomyTest, MiningZoneProducesOresAndWantsFoodUnderAShortage) {
    KVERumorZoneModel* shortage = KVERumorZoneModel::create();
    shortage->setId(77);
    shortage->setRumorType(1);
    zone.setZoneRumor(shortage);
    refreshZoneEconomy(&zone, map->getGameDb(), turn());
    KVEGameZoneEconModel* econ = zone.getZoneEcon();
    // Duranium is mined (6): a shortage's high bias of -5 leaves 1.
    EXPECT_DOUBLE_EQ(commodityValue(*econ, 3), 1.0);
    // Synthetic Food is wanted (-3): the low bias of -7 makes it -10.
    EXPECT_DOUBLE_EQ(commodityValue(*econ, 9), -10.0);
    // Hydrogen Fuel is wanted a little (-2).
    EXPECT_DOUBLE_EQ(commodityValue(*econ, 4), -9.0);
    // Biomass weighs nothing at mining zones, whatever the rumor.
    EXPECT_DOUBLE_EQ(commodityValue(*econ, 1), 0.0);
}

TEST_F(ZoneEconomyTest, AProducedGoodNeverTurnsIntoDemand) {
    KVERumorZoneModel* shortage = KVERumorZoneModel::create();
    shortage->setId(77);
    shortage->setRumorType(1);
    zone.setZoneRumor(shortage);
    zone.getZone()->setZoneType(7);  // Luxury Population: Vudka weighs 5, Luxury Rations 5
    refreshZoneEconomy(&zone, map->getGameDb(), turn());
    EXPECT_DOUBLE_EQ(commodityValue(*zone.getZoneEcon(), 21), 0.0);
}
