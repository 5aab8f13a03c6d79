/*
 * Checks the rules that turn zone ratings, rumors, factions and contact levels into prices, caps
 * and limits. Most rules are plain functions pinned at their boundaries with numbers worked by
 * hand. Trade law, starport, spice and fuel also have forms that take model rows; the later tests
 * fill those rows, run both forms on the same values and expect equal answers, with a few fixed
 * results so that both can't drift together. The last tests check that a goods id reaches its own
 * column in the zone's economy row and no other. Random seed and armor caps are shared state, so
 * tests set them before use.
 */
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/ContactServices.h"
#include "models/GameRandom.h"
#include "rules/GameValues.h"
#include "models/KVEWeightedRoller.h"

#include "FramePool.h"

namespace {

TEST(GameValues, TradeLawUnderRumors) {
    // The arguments are the zone's law, then the quadrant, system and zone rumor types, with 0 for
    // no rumor.
    EXPECT_EQ(effectiveTradeLaw(4, 0, 0, 3), 9);  // embargo
    // The same zone rumor gives 9 from law 4 but 10 from law 6, so the result depends on the
    // stored law too.
    EXPECT_EQ(effectiveTradeLaw(6, 0, 0, 3), 10);
    EXPECT_EQ(effectiveTradeLaw(10, 0, 7, 0), 9);
    // The quadrant step lifts 10 to 11 before the system step looks for 10.
    EXPECT_EQ(effectiveTradeLaw(10, 2, 7, 0), 10);
    EXPECT_EQ(effectiveTradeLaw(5, 0, 0, 7), 1);
    EXPECT_EQ(effectiveTradeLaw(8, 0, 0, 20), 3);
    EXPECT_EQ(effectiveTradeLaw(10, 0, 0, 16), 9);
    EXPECT_EQ(effectiveTradeLaw(9, 0, 0, 18), 5);
    EXPECT_EQ(effectiveTradeLaw(4, 4, 2, 0), 1);  // clamped up to 1
    // The lower limit of 1 holds without any rumor as well.
    EXPECT_EQ(effectiveTradeLaw(0, 0, 0, 0), 1);
}

TEST(GameValues, StarportAndSpiceUnderRumors) {
    EXPECT_EQ(effectiveStarportRating(2, 9), 6);
    // Rumor 9 lifts a rating of 2 to 6 but must not pull an 8 down.
    EXPECT_EQ(effectiveStarportRating(8, 9), 8);
    EXPECT_EQ(effectiveStarportRating(2, 0), 2);
    // Rumor 19 turns 3 into 5; the same step of 2 would take 9 to 11, so the result is held at 10.
    EXPECT_EQ(effectiveSpiceRating(9, 19), 10);
    EXPECT_EQ(effectiveSpiceRating(3, 19), 5);
    EXPECT_EQ(effectiveSpiceRating(3, 18), 7);
    EXPECT_EQ(effectiveSpiceRating(3, 1), 3);
}

TEST(GameValues, FuelPrice) {
    KVEFuelPriceFactors dear;
    dear.hostileIndex = 1.3;
    dear.starportRating = 2;                // 20
    dear.econRating = 7;                    // -1
    dear.worldDanger = 8;                   // +2
    dear.worldAtmosphere = 5;               // -1
    dear.militaryRating = 6;                // -2
    dear.lawType = 5;                       // -1
    dear.quadrantRumor = true;              // +2
    dear.systemRumor = true;                // +2
    dear.zoneType = 8;                      // +5, and +3 for no zone rumor
    dear.factionId = 5;                     // -2 of 29
    // The parts add up as 20 - 1 + 2 - 1 - 2 - 1 + 2 + 2 + 5 + 3 = 29, and the faction cut leaves
    // 27. The hostile index multiplies last: 35.1, cut to 35. Applying the index before the cut
    // could give another price.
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
    // The faction cut is a share of the running total and at least 1. Here the share of 6 comes to
    // 0, so 1 is taken off. The hostile index, left at its default, does not change the 5.
    EXPECT_EQ(fuelPricePerUnit(cheap), 5);  // 6 - max(1, 0)
}

TEST(GameValues, ArmorAndShieldReduction) {
    // In percent: the caps on the armor curve and on total armor, then the same pair for shields.
    setArmorShieldCaps(30, 75, 25, 60);
    EXPECT_EQ(armorTotalCap(), 75);
    // The armor curve is x / (1 + |x|) with x = 0.06 per point, so rating 10 gives 0.6 / 1.6 =
    // 0.375.
    EXPECT_FLOAT_EQ(armorReduction(10, 0), 0.30f);   // curve 0.375 capped
    // The curve is capped before the bonus is added: 0.30 + 0.60 = 0.90, which the total cap
    // brings down to 0.75.
    EXPECT_FLOAT_EQ(armorReduction(10, 60), 0.75f);  // total cap
    // A negative rating pulls the reduction below the bonus alone.
    EXPECT_FLOAT_EQ(armorReduction(-10, 20), 0.2f - 0.6f / 1.6f);
    // Shields use half the slope, 0.03 per point: about 0.231, just under the curve cap of 0.25.
    // With a bonus of 50 the sum is about 0.731, so the total cap of 0.60 applies.
    EXPECT_FLOAT_EQ(shieldReduction(10, 0), 0.3f / 1.3f);
    EXPECT_FLOAT_EQ(shieldReduction(10, 50), 0.60f);
    // The caps persist between calls, so the values set above must not stay behind for later
    // tests.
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
    // The factor changes in a step between 8 and 9, so both sides of it are pinned.
    EXPECT_DOUBLE_EQ(rareGoodsPriceFactor(9), 1.0);
    EXPECT_EQ(factionRepCap(1, 92), 100);
    EXPECT_EQ(factionRepCap(10, 92), 0);
    EXPECT_EQ(factionRepCap(12, 82), 30);
    EXPECT_EQ(factionRepCap(13, 82), 0);
    // The second argument can decide the cap alone: faction 13 gets 0 with 82 but 30 with 5. The
    // contact caps below behave alike, with 0 for 82 and 30 for 1.
    EXPECT_EQ(factionRepCap(13, 5), 30);
    EXPECT_EQ(contactRepCap(3, 82), 60);
    EXPECT_EQ(contactRepCap(0, 82), 0);
    EXPECT_EQ(contactRepCap(0, 1), 30);
}

TEST(GameValues, ContactServiceTables) {
    // Levels count from 1, so the count is also the highest level: 21 still has a price below.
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
    // Level 6 has a requirement though only four levels are offered. Loops over a service must
    // stop at the level count, not at the first zero.
    EXPECT_EQ(contactServiceRepRequired(21, 6), 275);
    EXPECT_EQ(contactServiceRepRequired(21, 9), 0);
    // Level 0 and the level past the end answer 0 instead of reading outside the table; level 9 of
    // the same service is still filled.
    EXPECT_EQ(contactServicePrice(2, 0), 0);
    EXPECT_EQ(contactServicePrice(2, 10), 0);
    // An unlisted service reports one level, not zero, so a loop over its levels runs once and
    // finds zeros.
    EXPECT_EQ(contactServiceLevelCount(99), 1);
    EXPECT_EQ(contactServiceInfluenceRequired(99, 1), 0);
}

TEST(GameValues, SmallTables) {
    // Unlisted faction ids fold into 0, while 12 passes through unchanged.
    EXPECT_EQ(normalizeFactionId(13), 0);
    EXPECT_EQ(normalizeFactionId(12), 12);
    EXPECT_TRUE(isXenoFaction(51));
    EXPECT_FALSE(isXenoFactionAlt(13));
    EXPECT_EQ(specialistGearCrewLimit(4), 0);
    EXPECT_EQ(specialistGearCrewLimit(5), 1);
    EXPECT_EQ(specialistGearCrewLimit(31), 4);
    EXPECT_EQ(specialistGearCrewLimit(38), 6);
    EXPECT_EQ(crewFightXp(9), 9);
    // A zero input still earns 5, so the result is not simply the argument, as the 9 above might
    // suggest.
    EXPECT_EQ(crewFightXp(0), 5);
    EXPECT_EQ(talentRetrainCost(7, 10), 9300);
    EXPECT_EQ(talentRetrainCost(9, 8), 2500);
    // The job type is remapped by faction: 50 turns 7 into 5 and keeps 5, 51 turns 5 into 2013,
    // and faction 12 leaves its type alone.
    EXPECT_EQ(xenoJobType(7, 50), 5);
    EXPECT_EQ(xenoJobType(5, 50), 5);
    EXPECT_EQ(xenoJobType(5, 51), 2013);
    EXPECT_EQ(xenoJobType(1, 12), 1);
    EXPECT_EQ(craftTalentValue(447, 2), 6);
    // -1 marks a rank without a value, here one beyond the talent's ranks.
    EXPECT_EQ(craftTalentValue(447, 4), -1);
    EXPECT_EQ(craftTalentValue(476, 3), 2);
    EXPECT_EQ(craftTalentValue(471, 9), 8);
    EXPECT_EQ(craftTalentValue(999, 1), -1);
    // Rank 0 gives 1 even for an unlisted talent, and a negative rank gives 0, so the rank is
    // looked at as well as the talent.
    EXPECT_EQ(craftTalentValue(999, 0), 1);
    EXPECT_EQ(craftTalentValue(458, -1), 0);
    EXPECT_EQ(twiceMin(7, 3), 6);
}

TEST(GameValues, BoundedHalfPlusRandomHalf) {
    setRandomSeed(11);
    for (int i = 0; i < 200; ++i) {
        // Unbounded, 9 gives 4 plus 1 to 4, so 5 to 8. Each of the 200 rolls is over the bound,
        // and the limit is tested every time.
        EXPECT_LE(boundedHalfPlusRandomHalf(9, 4), 4);
    }
    EXPECT_EQ(boundedHalfPlusRandomHalf(0, 5), 1);
    // The bound does not cut this result: an input of 2 still gives 2 under a bound of 1.
    EXPECT_EQ(boundedHalfPlusRandomHalf(2, 1), 2);
}

class FactionContacts : public FrameTest {};

TEST_F(FactionContacts, OnlyTheFactionsOwnTypeIsWeighted) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    // A weight set beforehand shows that the call clears the roller before adding its own type;
    // weightOf answers -1 for a type with no weight.
    roller->setWeight(63, 5);
    setFactionContactType(roller, 3, 0, false);
    EXPECT_EQ(roller->weightOf(44), 20);
    EXPECT_EQ(roller->weightOf(63), -1);
    setFactionContactType(roller, 3, 0, true);
    // The roller is reused, so the 20 from the first call must be gone too. With the flag set,
    // type 44 is not weighted for this faction.
    EXPECT_EQ(roller->weightOf(44), -1);
    setFactionContactType(roller, 9, 0, false);
    EXPECT_EQ(roller->weightOf(31), 20);
}

// The row forms read the rows and answer the plain forms; these tables walk
// every rumor type each rule names (and some it does not) through both.
class ZoneRowValues : public FrameTest {
protected:
    // Builds a rumor row of the wanted class. The id matters as well as the type: the fuel price
    // counts a quadrant or system rumor only when its id is above 0.
    template <class Rumor>
    static Rumor* rumor(int id, int type) {
        Rumor* r = Rumor::create();
        r->setId(id);
        r->setRumorType(type);
        return r;
    }
};

TEST_F(ZoneRowValues, TradeLawMatchesThePlainForm) {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    // 0 and 11 lie just outside the range of 1 to 10, so both clamps are run. With the rumor loops
    // this makes 12 x 4 x 7 x 22 = 7392 combinations.
    for (int law = 0; law <= 11; ++law) {
        zone->setLawType(law);
        // Null rumors are no rumors.
        EXPECT_EQ(effectiveTradeLaw(*zone, nullptr, nullptr, nullptr), effectiveTradeLaw(law, 0, 0, 0));
        for (int q : {0, 2, 4, 5}) {
            for (int p : {0, 1, 2, 3, 6, 7, 8}) {
                for (int z = 0; z <= 21; ++z) {
                    auto* qr = rumor<KVERumorQuadrantModel>(1, q);
                    auto* pr = rumor<KVERumorPlanetModel>(2, p);
                    auto* zr = rumor<KVERumorZoneModel>(3, z);
                    EXPECT_EQ(effectiveTradeLaw(*zone, qr, pr, zr), effectiveTradeLaw(law, q, p, z))
                        << law << " " << q << " " << p << " " << z;
                }
            }
        }
    }
    // Each rumor is read from its own argument.
    zone->setLawType(10);
    // Fixed answers guard against both forms being wrong alike. System rumor 7 alone takes 10 to
    // 9; with quadrant rumor 2 the law is 11 by then, so the system step passes it by and the
    // clamp gives 10.
    EXPECT_EQ(effectiveTradeLaw(*zone, nullptr, rumor<KVERumorPlanetModel>(1, 7), nullptr), 9);
    EXPECT_EQ(effectiveTradeLaw(*zone, rumor<KVERumorQuadrantModel>(1, 2), rumor<KVERumorPlanetModel>(1, 7), nullptr),
              10);
    zone->setLawType(4);
    EXPECT_EQ(effectiveTradeLaw(*zone, nullptr, nullptr, rumor<KVERumorZoneModel>(1, 3)), 9);
}

TEST_F(ZoneRowValues, StarportAndSpiceMatchThePlainForms) {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    for (int rating = 0; rating <= 10; ++rating) {
        zone->setStarportRating(rating);
        // The two ratings meet only at 5; at every other step, reading the wrong column changes
        // the answer.
        zone->setSpiceRating(10 - rating);  // distinct from the starport rating
        // Without a rumor the stored rating comes back as it is, 0 included; unlike trade law, it
        // is not raised to 1.
        EXPECT_EQ(effectiveStarportRating(*zone, nullptr), rating);
        EXPECT_EQ(effectiveSpiceRating(*zone, nullptr), 10 - rating);
        for (int type = 0; type <= 21; ++type) {
            auto* zr = rumor<KVERumorZoneModel>(1, type);
            EXPECT_EQ(effectiveStarportRating(*zone, zr), effectiveStarportRating(rating, type));
            EXPECT_EQ(effectiveSpiceRating(*zone, zr), effectiveSpiceRating(10 - rating, type));
        }
    }
    zone->setSpiceRating(9);
    EXPECT_EQ(effectiveSpiceRating(*zone, rumor<KVERumorZoneModel>(1, 19)), 10);
}

struct FuelRowCase {
    // The cases are filled by position and nearly all fields are ints, so reordering these fields
    // would shift values without a compile error.
    double hostileIndex;
    int starport, econ, military, law, zoneType, faction, zoneDanger;
    int worldDanger, atmosphere;
    int quadrantRumorId, systemRumorId;  // -1: no row passed
    int zoneRumorType;                   // -1: no row passed
};

TEST_F(ZoneRowValues, FuelPriceMatchesThePlainForm) {
    // The zone's own danger rating differs from the world's danger in every
    // case: the price reads the world's.
    const FuelRowCase cases[] = {
        {1.3, 2, 7, 6, 5, 8, 5, 0, 8, 5, 4, 9, -1},
        {1.0, 10, 9, 9, 4, 10, 5, 9, 0, 0, -1, -1, 2},
        {1.0, 10, 9, 9, 4, 10, 5, 9, 0, 0, -1, -1, 20},
        {2.5, 6, 3, 2, 7, 2, 1, 8, 7, 6, 0, 0, 9},     // id 0: not a stored rumor
        {0.75, 3, 1, 1, 1, 7, 12, 1, 2, 7, -1, 3, 8},  // id -1: nothing was read
        {1.1, 4, 5, 5, 6, 6, 3, 2, 9, 1, 7, -1, 0},
        {1.0, 0, 0, 0, 0, 0, 0, 7, 0, 0, -1, -1, -1},
    };
    KVXGameDataModel* game = KVXGameDataModel::create();
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    KVEMapPlanetModel* world = KVEMapPlanetModel::create();
    for (const FuelRowCase& c : cases) {
        // The three models are reused for all cases, so each field that a case varies must be set
        // again here.
        game->setHostileIndex(c.hostileIndex);
        zone->setStarportRating(c.starport);
        zone->setEconRating(c.econ);
        zone->setMilitaryRating(c.military);
        zone->setLawType(c.law);
        zone->setZoneType(c.zoneType);
        zone->setFactionId(c.faction);
        zone->setDangerRating(c.zoneDanger);
        world->setDanger(c.worldDanger);
        world->setAtmosphere(c.atmosphere);
        // The rumor types are fixed because the price asks only whether a quadrant or system rumor
        // exists. A row with id 0 must count as none, just like a null pointer.
        auto* qr = c.quadrantRumorId == -1 ? nullptr : rumor<KVERumorQuadrantModel>(c.quadrantRumorId, 2);
        auto* pr = c.systemRumorId == -1 ? nullptr : rumor<KVERumorPlanetModel>(c.systemRumorId, 1);
        auto* zr = c.zoneRumorType == -1 ? nullptr : rumor<KVERumorZoneModel>(5, c.zoneRumorType);

        KVEFuelPriceFactors plain;
        plain.hostileIndex = c.hostileIndex;
        plain.starportRating = c.starport;
        plain.econRating = c.econ;
        plain.militaryRating = c.military;
        plain.lawType = c.law;
        plain.zoneType = c.zoneType;
        plain.factionId = c.faction;
        plain.worldDanger = c.worldDanger;
        plain.worldAtmosphere = c.atmosphere;
        // The same test covers both ways of having no rumor: -1 for no row and 0 for an unstored
        // one are not above 0.
        plain.quadrantRumor = c.quadrantRumorId > 0;
        plain.systemRumor = c.systemRumorId > 0;
        // A missing zone rumor equals type 0, which the price treats as "no zone rumor" with its
        // own surcharge.
        plain.zoneRumorType = c.zoneRumorType == -1 ? 0 : c.zoneRumorType;
        EXPECT_EQ(fuelPricePerUnit(*game, *zone, *world, qr, pr, zr), fuelPricePerUnit(plain))
            << c.starport << " " << c.zoneRumorType;
    }
    // The first case priced by hand: trunc(1.3 x 27).
    const FuelRowCase& dear = cases[0];
    // The models still hold the last case's values, so every input is set again before the fixed
    // check.
    game->setHostileIndex(dear.hostileIndex);
    zone->setStarportRating(2);
    zone->setEconRating(7);
    zone->setMilitaryRating(6);
    zone->setLawType(5);
    zone->setZoneType(8);
    zone->setFactionId(5);
    zone->setDangerRating(0);
    world->setDanger(8);
    world->setAtmosphere(5);
    EXPECT_EQ(fuelPricePerUnit(*game, *zone, *world, rumor<KVERumorQuadrantModel>(4, 2),
                               rumor<KVERumorPlanetModel>(9, 1), nullptr),
              35);
}

// Reads each goods column through its own accessor, in resource-id order.
struct CommodityColumn {
    int resourceId;
    // A pointer to the named getter reads the column without going through the id lookup, so a
    // wrong mapping can't hide itself.
    double (KVEGameZoneEconModelBase::*get)() const;
};

TEST_F(ZoneRowValues, CommodityAccessorsAddressTheirColumn) {
    const CommodityColumn columns[] = {
        {1, &KVEGameZoneEconModelBase::getBiowaste},   {2, &KVEGameZoneEconModelBase::getScrap},
        {11, &KVEGameZoneEconModelBase::getOreScare},  {21, &KVEGameZoneEconModelBase::getVudka},
        {33, &KVEGameZoneEconModelBase::getWaterFuel}, {50, &KVEGameZoneEconModelBase::getSpiceExtractors},
        {51, &KVEGameZoneEconModelBase::getRareRes1},  {59, &KVEGameZoneEconModelBase::getRareRes9},
        {60, &KVEGameZoneEconModelBase::getRareRes10}, {61, &KVEGameZoneEconModelBase::getRareRes11},
    };
    for (const CommodityColumn& c : columns) {
        // A new row for each column keeps all other goods at zero for the check below.
        KVEGameZoneEconModel* econ = KVEGameZoneEconModel::create();
        EXPECT_EQ(setCommodityValue(*econ, c.resourceId, 2.5), 2.5);
        EXPECT_EQ((econ->*c.get)(), 2.5) << c.resourceId;
        EXPECT_EQ(commodityValue(*econ, c.resourceId), 2.5);
        // Adding returns the new total, 2.5 - 4.0 = -1.5. Nothing stops it at zero. The values are
        // exact in binary, so plain equality works.
        EXPECT_EQ(addCommodityValue(*econ, c.resourceId, -4.0), -1.5);
        EXPECT_EQ((econ->*c.get)(), -1.5);
        // No other resource id moved.
        for (int other = 1; other <= 61; ++other) {
            if (other != c.resourceId) {
                EXPECT_EQ(commodityValue(*econ, other), 0.0) << other;
            }
        }
        // These fields have no goods id, so the loop over ids can't notice a stray write to them.
        EXPECT_EQ(econ->getRareRes12(), 0.0);
        EXPECT_EQ(econ->getCreated_turn(), 0);
    }
}

TEST_F(ZoneRowValues, CommodityIdsOutsideTheGoodsChangeNothing) {
    KVEGameZoneEconModel* econ = KVEGameZoneEconModel::create();
    // Nonzero markers, so that overwriting with zero would show as well.
    econ->setRareRes12(7.0);
    econ->setCreated_turn(300);
    econ->setMapZoneId(12);
    for (int id : {0, -1, 62, 63, 65}) {
        EXPECT_EQ(commodityValue(*econ, id), 0.0) << id;
        // The return value is 0 + 1.25 although nothing is stored, and setting likewise returns
        // the 3.0 it was given. Callers can't learn from the result whether an id was valid.
        EXPECT_EQ(addCommodityValue(*econ, id, 1.25), 1.25);
        EXPECT_EQ(setCommodityValue(*econ, id, 3.0), 3.0);
    }
    EXPECT_EQ(econ->getRareRes12(), 7.0);  // the twelfth rare resource has no id
    EXPECT_EQ(econ->getCreated_turn(), 300);
    EXPECT_EQ(econ->getMapZoneId(), 12);
    // A bad id must not land in some other goods column either, so all 61 are read back.
    for (int id = 1; id <= 61; ++id) {
        EXPECT_EQ(commodityValue(*econ, id), 0.0) << id;
    }
}

}  // namespace
