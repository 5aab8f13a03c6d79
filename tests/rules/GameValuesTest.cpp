#include "rules/ContactServices.h"
#include "rules/GameRandom.h"
#include "rules/GameValues.h"
#include "rules/KVEWeightedRoller.h"
#include "rules/ReputationLoss.h"

#include "FramePool.h"

namespace {

TEST(GameValues, TradeLawUnderRumors) {
    EXPECT_EQ(effectiveTradeLaw(4, 0, 0, 3), 9);   // embargo
    EXPECT_EQ(effectiveTradeLaw(6, 0, 0, 3), 10);
    EXPECT_EQ(effectiveTradeLaw(10, 0, 7, 0), 9);
    // The quadrant step lifts 10 to 11 before the system step looks for 10.
    EXPECT_EQ(effectiveTradeLaw(10, 2, 7, 0), 10);
    EXPECT_EQ(effectiveTradeLaw(5, 0, 0, 7), 1);
    EXPECT_EQ(effectiveTradeLaw(8, 0, 0, 20), 3);
    EXPECT_EQ(effectiveTradeLaw(10, 0, 0, 16), 9);
    EXPECT_EQ(effectiveTradeLaw(9, 0, 0, 18), 5);
    EXPECT_EQ(effectiveTradeLaw(4, 4, 2, 0), 1);   // clamped up to 1
    EXPECT_EQ(effectiveTradeLaw(0, 0, 0, 0), 1);
}

TEST(GameValues, StarportAndSpiceUnderRumors) {
    EXPECT_EQ(effectiveStarportRating(2, 9), 6);
    EXPECT_EQ(effectiveStarportRating(8, 9), 8);
    EXPECT_EQ(effectiveStarportRating(2, 0), 2);
    EXPECT_EQ(effectiveSpiceRating(9, 19), 10);
    EXPECT_EQ(effectiveSpiceRating(3, 19), 5);
    EXPECT_EQ(effectiveSpiceRating(3, 18), 7);
    EXPECT_EQ(effectiveSpiceRating(3, 1), 3);
}

TEST(GameValues, FuelPrice) {
    KVEFuelPriceFactors dear;
    dear.hostileIndex = 1.3;
    dear.starportRating = 2;   // 20
    dear.econRating = 7;       // -1
    dear.worldDanger = 8;      // +2
    dear.worldAtmosphere = 5;  // -1
    dear.militaryRating = 6;   // -2
    dear.lawType = 5;          // -1
    dear.quadrantRumor = true; // +2
    dear.systemRumor = true;   // +2
    dear.zoneType = 8;         // +5, and +3 for no zone rumor
    dear.factionId = 5;        // -2 of 29
    EXPECT_EQ(fuelPricePerUnit(dear), 35);  // trunc(1.3 x 27)

    KVEFuelPriceFactors cheap;
    cheap.starportRating = 10;
    cheap.econRating = 9;
    cheap.militaryRating = 9;
    cheap.lawType = 4;
    cheap.zoneRumorType = 2;
    cheap.zoneType = 10;
    cheap.factionId = 5;
    EXPECT_EQ(fuelPricePerUnit(cheap), 3);  // -4 raised to the floor of 3
    cheap.zoneRumorType = 20;
    EXPECT_EQ(fuelPricePerUnit(cheap), 5);  // 6 - max(1, 0)
}

TEST(GameValues, ArmorAndShieldReduction) {
    setArmorShieldCaps(30, 75, 25, 60);
    EXPECT_EQ(armorTotalCap(), 75);
    EXPECT_FLOAT_EQ(armorReduction(10, 0), 0.30f);   // curve 0.375 capped
    EXPECT_FLOAT_EQ(armorReduction(10, 60), 0.75f);  // total cap
    // A negative rating pulls the reduction below the bonus alone.
    EXPECT_FLOAT_EQ(armorReduction(-10, 20), 0.2f - 0.6f / 1.6f);
    EXPECT_FLOAT_EQ(shieldReduction(10, 0), 0.3f / 1.3f);
    EXPECT_FLOAT_EQ(shieldReduction(10, 50), 0.60f);
    setArmorShieldCaps(0, 0, 0, 0);
}

TEST(GameValues, ContactPrices) {
    EXPECT_EQ(introductionPrice(110, 0, 60), 7200);
    EXPECT_EQ(introductionPrice(30, 50, 10), 5400);
    EXPECT_EQ(introductionPrice(0, 0, 30), 10000);
    EXPECT_EQ(introductionPrice(80, 20, 50), 6300);
    EXPECT_EQ(rareGoodsRestockTurns(2), 1380);
    EXPECT_EQ(rareGoodsRestockTurns(1), 1560);
    EXPECT_DOUBLE_EQ(rareGoodsPriceFactor(8), 0.80);
    EXPECT_DOUBLE_EQ(rareGoodsPriceFactor(9), 1.0);
    EXPECT_EQ(factionRepCap(1, 92), 100);
    EXPECT_EQ(factionRepCap(10, 92), 0);
    EXPECT_EQ(factionRepCap(12, 82), 30);
    EXPECT_EQ(factionRepCap(13, 82), 0);
    EXPECT_EQ(factionRepCap(13, 5), 30);
    EXPECT_EQ(contactRepCap(3, 82), 60);
    EXPECT_EQ(contactRepCap(0, 82), 0);
    EXPECT_EQ(contactRepCap(0, 1), 30);
}

TEST(GameValues, ContactServiceTables) {
    EXPECT_EQ(contactServiceLevelCount(3), 21);
    EXPECT_EQ(contactServicePrice(3, 11), 11000);
    EXPECT_EQ(contactServicePrice(3, 12), 13000);
    EXPECT_EQ(contactServicePrice(3, 21), 50000);
    EXPECT_EQ(contactServiceRepRequired(2, 9), 135);
    EXPECT_EQ(contactServiceInfluenceRequired(3, 21), 90);
    EXPECT_EQ(contactServicePrice(25, 1), 3000);
    EXPECT_EQ(contactServiceRepRequired(25, 8), 90);
    EXPECT_EQ(contactServiceRepCost(28, 5), 4);
    EXPECT_EQ(contactServicePrice(44, 4), 9200);
    EXPECT_EQ(contactServiceInfluenceRequired(22, 3), 45);
    EXPECT_EQ(contactServiceRepRequired(23, 3), 60);
    // The equipment tables run past the levels offered.
    EXPECT_EQ(contactServiceLevelCount(21), 4);
    EXPECT_EQ(contactServiceRepRequired(21, 6), 275);
    EXPECT_EQ(contactServiceRepRequired(21, 9), 0);
    EXPECT_EQ(contactServicePrice(2, 0), 0);
    EXPECT_EQ(contactServicePrice(2, 10), 0);
    EXPECT_EQ(contactServiceLevelCount(99), 1);
    EXPECT_EQ(contactServiceInfluenceRequired(99, 1), 0);
}

TEST(GameValues, SmallTables) {
    EXPECT_EQ(normalizeFactionId(13), 0);
    EXPECT_EQ(normalizeFactionId(12), 12);
    EXPECT_TRUE(isXenoFaction(51));
    EXPECT_FALSE(isXenoFactionAlt(13));
    EXPECT_EQ(specialistGearCrewLimit(4), 0);
    EXPECT_EQ(specialistGearCrewLimit(5), 1);
    EXPECT_EQ(specialistGearCrewLimit(31), 4);
    EXPECT_EQ(specialistGearCrewLimit(38), 6);
    EXPECT_EQ(crewFightXp(9), 9);
    EXPECT_EQ(crewFightXp(0), 5);
    EXPECT_EQ(talentRetrainCost(7, 10), 9300);
    EXPECT_EQ(talentRetrainCost(9, 8), 2500);
    EXPECT_EQ(xenoJobType(7, 50), 5);
    EXPECT_EQ(xenoJobType(5, 50), 5);
    EXPECT_EQ(xenoJobType(5, 51), 2013);
    EXPECT_EQ(xenoJobType(1, 12), 1);
    EXPECT_EQ(craftTalentValue(447, 2), 6);
    EXPECT_EQ(craftTalentValue(447, 4), -1);
    EXPECT_EQ(craftTalentValue(476, 3), 2);
    EXPECT_EQ(craftTalentValue(471, 9), 8);
    EXPECT_EQ(craftTalentValue(999, 1), -1);
    EXPECT_EQ(craftTalentValue(999, 0), 1);
    EXPECT_EQ(craftTalentValue(458, -1), 0);
    EXPECT_EQ(twiceMin(7, 3), 6);
}

TEST(GameValues, BoundedHalfPlusRandomHalf) {
    setRandomSeed(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(boundedHalfPlusRandomHalf(9, 4), 4);
    }
    EXPECT_EQ(boundedHalfPlusRandomHalf(0, 5), 1);
    EXPECT_EQ(boundedHalfPlusRandomHalf(2, 1), 2);
}

class FactionContacts : public FrameTest {};

TEST_F(FactionContacts, OnlyTheFactionsOwnTypeIsWeighted) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(63, 5);
    setFactionContactType(roller, 3, 0, false);
    EXPECT_EQ(roller->weightOf(44), 20);
    EXPECT_EQ(roller->weightOf(63), -1);
    setFactionContactType(roller, 3, 0, true);
    EXPECT_EQ(roller->weightOf(44), -1);
    setFactionContactType(roller, 9, 0, false);
    EXPECT_EQ(roller->weightOf(31), 20);
}

TEST(ReputationLoss, HeavyLossCostsARank) {
    KVERankStanding row{4, 50, 14, 2, 3};
    KVERankStanding change = applyReputationLoss(row, 5);
    EXPECT_EQ(row.rep, 45);
    EXPECT_EQ(row.rank, 13);
    EXPECT_EQ(change.factionId, 4);
    EXPECT_EQ(change.rep, -5);
    EXPECT_EQ(change.rank, -1);
    EXPECT_EQ(change.permit, 0);
}

TEST(ReputationLoss, SmallLossWhileRepStaysPositiveCostsNothing) {
    KVERankStanding row{1, 10, 14, 4, 6};
    KVERankStanding change = applyReputationLoss(row, 1);
    EXPECT_EQ(row.rep, 9);
    EXPECT_EQ(row.rank, 14);
    EXPECT_EQ(row.permit, 4);
    EXPECT_EQ(row.edict, 6);
    EXPECT_EQ(change.rank + change.permit + change.edict, 0);
}

TEST(ReputationLoss, WellRegardedCaptainsNeedBiggerLosses) {
    KVERankStanding row{2, 200, 13, 0, 0};
    applyReputationLoss(row, 3);
    EXPECT_EQ(row.rank, 13);
    applyReputationLoss(row, 4);
    EXPECT_EQ(row.rank, 12);
}

TEST(ReputationLoss, NegativeReputation) {
    KVERankStanding row{2, 5, 0, 2, 1};
    KVERankStanding change = applyReputationLoss(row, 20);  // R = -15, no rank left
    EXPECT_EQ(row.permit, 1);
    EXPECT_EQ(change.permit, -1);
    KVERankStanding shallow{2, 5, 0, 2, 1};
    applyReputationLoss(shallow, 8);  // R = -3: permits hold, the edict goes
    EXPECT_EQ(shallow.permit, 2);
    EXPECT_EQ(shallow.edict, 0);
    KVERankStanding empty{2, 0, 0, 0, 0};
    KVERankStanding none = applyReputationLoss(empty, 50);
    EXPECT_EQ(empty.rank, 0);
    EXPECT_EQ(none.rank + none.permit + none.edict, 0);
}

}  // namespace
