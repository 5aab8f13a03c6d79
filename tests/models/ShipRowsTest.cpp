/*
 * Exercises the ship-related row models, mostly by setting fields on fresh objects and comparing
 * computed numbers and texts with expected ones. Compartments get the most attention: repair time,
 * trade-in value, locks, effect texts and their links to engines and weapons. Small craft, ship
 * weapons and pending combats follow, with limits and hostility rules laid out as case tables.
 * Only the joined-compartment test sends SQL of its own through the fixture's in-memory database.
 * Objects come from create() and are never released by the tests, which leave that to the
 * fixture's pool handling.
 */
#include <string>

#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipConfigurationModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVESmallCraftModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "engine/CCArray.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace modelstest {
namespace {

using ShipRows = RowTest;

// Gives a row with just the two fields that most calculations branch on; the other fields keep
// their fresh values, so a test sets only what it is about.
KVEShipDeckCompartmentModel* compartment(int type, int damage) {
    KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
    row->setComponentType(type);
    row->setComponentDamage(damage);
    return row;
}

// For the type 5 rows the expected values fit repairTime * damage / (8 * rating), rounded down and
// then capped at 350 - 10 * rating. With 120, 50 and rating 1 that is 6000 / 8 = 750, cut to 340.
// The hull row divides by 160 at rating 10, where type 5 would divide by 80. The result is never
// below the running maximum passed in, so a caller can fold it over many rows.
TEST_F(ShipRows, RepairTimeFoldsAndCaps) {
    struct Case {
        int type, repairTime, damage, runningMax, rating, expected;
    } cases[] = {
        {-10, 120, 50, 0, 10, 37},   // hull row: 120 * 50 / 160
        {-10, 120, 50, 40, 10, 40},  // the running maximum wins
        {5, 120, 50, 7, 0, 7},       // no rating: nothing to add
        {5, 120, 50, 0, 1, 340},     // 750 capped at 340
        {5, 1000, 100, 0, 10, 250},  // capped at 350 - 10 * rating
        {5, 100, 3, 0, 2, 18},       // 300 / 16
        {5, 100, 0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        KVEShipDeckCompartmentModel* row = compartment(c.type, c.damage);
        row->setRepairTime(c.repairTime);
        EXPECT_EQ(row->repairTime(c.runningMax, c.rating), c.expected) << c.type << " " << c.damage << " " << c.rating;
    }
}

// The expected values fit installValue * (35 - damage) / 100, cut to a whole number and never
// below zero. Damage 20 on 500 would be exactly 75, but single precision lands just under it and
// truncation gives 74. Switching the calculation to double or to integers may change that case.
TEST_F(ShipRows, TradeInValueInSinglePrecision) {
    struct Case {
        int damage, installValue, expected;
    } cases[] = {{0, 1000, 350}, {20, 500, 74}, {35, 1000, 0}, {80, 1000, 0}, {10, 100, 25}};
    for (const Case& c : cases) {
        KVEShipDeckCompartmentModel* row = compartment(5, c.damage);
        row->setInstallValue(c.installValue);
        EXPECT_EQ(row->tradeInValue(), c.expected) << c.damage;
    }
}

TEST_F(ShipRows, DamageAndRepairStayWithinBounds) {
    KVEShipDeckCompartmentModel* row = compartment(5, 90);
    row->addDamage(30);
    EXPECT_EQ(row->getComponentDamage(), 100);
    row->setComponentDamage(20);
    // The return value is the damage really removed, not the amount asked for: 20 when only 20 was
    // there, and the full 30 when the row had 50.
    EXPECT_EQ(row->repairDamage(30), 20);
    EXPECT_EQ(row->getComponentDamage(), 0);
    row->setComponentDamage(50);
    EXPECT_EQ(row->repairDamage(30), 30);
    EXPECT_EQ(row->getComponentDamage(), 20);
}

TEST_F(ShipRows, InstallPriceAndLocks) {
    KVEShipDeckCompartmentModel* row = compartment(4, 0);
    row->setInstallCost(150);
    row->setInstallValue(900);
    // The price is the sum of both fields, 150 + 900.
    EXPECT_EQ(row->installPrice(), 1050);
    // Types 1, 3 and 9 are locked even with typeLocked at 0. For the other types here the flag
    // decides, and only the value 1 locks: type 7 with a flag of 2 stays open.
    struct Case {
        int type, typeLocked;
        bool locked;
    } cases[] = {{1, 0, true}, {3, 0, true}, {9, 0, true}, {4, 0, false}, {4, 1, true}, {-10, 0, false}, {7, 2, false}};
    for (const Case& c : cases) {
        KVEShipDeckCompartmentModel* slot = compartment(c.type, 0);
        slot->setTypeLocked(c.typeLocked);
        EXPECT_EQ(slot->isLocked(), c.locked) << c.type << " " << c.typeLocked;
    }
}

TEST_F(ShipRows, EffectTextClauses) {
    KVEShipDeckCompartmentModel* cargo = compartment(5, 0);
    cargo->setHoldsCargo(20);
    EXPECT_EQ(cargo->effectText(), "Stores 20 Cargo");

    KVEShipDeckCompartmentModel* bridge = compartment(1, 0);
    bridge->setHoldsOfficer(1);
    EXPECT_EQ(bridge->effectText(), "Ship's Command Center; includes Captain's Quarters");
    // The same officer count reads differently by type: type 1 words it as the Captain's Quarters,
    // while type 5 counts the officers.
    bridge->setComponentType(5);
    EXPECT_EQ(bridge->effectText(), "Quarters for 1 Officer");

    KVEShipDeckCompartmentModel* engineRoom = compartment(3, 0);
    engineRoom->setShipEngineId(2);
    KVEShipEngineModel* engine = KVEShipEngineModel::create();
    engine->setMapFuelCost(2);
    engine->setSafetyRating(4);
    engineRoom->setEngine(engine);
    EXPECT_EQ(engineRoom->effectText(), "Burns 3 Fuel/AU (approx) at 4 Safety Rating");
    // The engine is changed after it was linked, and the row's text follows, so the text is built
    // from the linked object at each call. A combat cost also puts a tilde before the map figure
    // and adds the clause per encounter.
    engine->setCombatFuelCost(5);
    EXPECT_EQ(engineRoom->effectText(), "Burns ~3 Fuel/AU (approx) at 4 Safety Rating; Burns 5 Fuel per Encounter");

    KVEShipDeckCompartmentModel* plating = compartment(6, 0);
    plating->setSubType(42);
    plating->setJumpCost(-2);
    EXPECT_EQ(plating->effectText(), "-2 Jump Cost");
    // Subtype 41 brings in the mass clause and the raised chance to be hit; subtype 42 showed the
    // jump cost alone.
    plating->setSubType(41);
    plating->setMass(-5);
    EXPECT_EQ(plating->effectText(),
              "Reduces Mass to allow for other Components, -2 Jump Cost, +35% to be Hit in Combat (protects other "
              "components)");

    KVEShipDeckCompartmentModel* cells = compartment(6, 0);
    cells->setHoldsPrisoner(2);
    cells->setSkExplorer(2);
    cells->setHoldsGuest(1);
    // With a drive mass set, the jump cost of 4 becomes the fuel figure inside the jump clause
    // instead of a clause of its own. Counts also steer the plural: 2 Prisoners, but 1 Passenger.
    cells->setDriveMass(300);
    cells->setJumpCost(4);
    EXPECT_EQ(cells->effectText(),
              "Detains 2 Prisoners in Interrogation Cells, Houses 1 Passenger, Enables Hyperwarp Jump of a 300 Mass "
              "Ship for 4 Fuel");
    // A row with nothing to tell gives an empty string, with no stray separator.
    EXPECT_EQ(compartment(6, 0)->effectText(), "");
}

// The row carries both an engine and a weapon. On a type 4 slot the weapon clause takes the place
// of the engine clause, while the armor clause is still added after it.
TEST_F(ShipRows, WeaponClauseReplacesEarlierText) {
    KVEShipDeckCompartmentModel* turret = compartment(4, 0);
    turret->setShipWeaponId(3);
    turret->setShipEngineId(1);
    turret->setEngine(KVEShipEngineModel::create());
    turret->setArmorBonus(10);
    KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
    weapon->setLevel(2);
    weapon->setWeaponType(1);
    weapon->setAccuracy(3);
    weapon->setRange(4);
    weapon->setCritChance(5);
    weapon->setEffectChance(10);
    turret->setWeapon(weapon);
    // The type name and the armor percentage are taken from the rule functions, so the test pins
    // the wording and order of the text but not the rule values behind those two parts.
    std::string expected = std::string("Lvl 2 ") + shipWeaponTypeName(1) +
                           "; +3 Accuracy at Optimal Range of 4; Strikes with 5% Critical and 10% Crippling Chance, +" +
                           std::to_string(static_cast<int>(armorReduction(10, 0) * 100)) + "% Armor";
    EXPECT_EQ(turret->effectText(), expected);
    turret->setComponentType(5);  // not a weapon slot: no weapon clause
    // rfind with position 0 is a prefix test: the text must begin with the engine clause, which
    // shows that the weapon branch was skipped although the weapon is still linked.
    EXPECT_EQ(turret->effectText().rfind("Burns", 0), 0u);
}

TEST_F(ShipRows, LinksRetainOnceAndRelease) {
    KVEShipDeckCompartmentModel* row = compartment(4, 0);
    KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
    unsigned before = weapon->retainCount();
    row->setWeapon(weapon);
    // Setting the same object again must leave the count unchanged. A setter that retained on each
    // call would leave one reference too many, and the object would never be freed.
    row->setWeapon(weapon);
    EXPECT_EQ(weapon->retainCount(), before + 1);
    row->setWeapon(nullptr);
    EXPECT_EQ(weapon->retainCount(), before);

    KVEShipTypeModel* hull = KVEShipTypeModel::create();
    KVEShipComponentModel* summary = KVEShipComponentModel::create();
    hull->setComponentSummary(summary);
    hull->setComponentSummary(summary);
    // Reuses the count taken from the weapon, which holds because a fresh summary starts with the
    // same retain count as a fresh weapon.
    EXPECT_EQ(summary->retainCount(), before + 1);
}

TEST_F(ShipRows, CompartmentReadsJoinedComponentWithRepairDefaults) {
    db.execute(
        "CREATE TABLE ShipDeckCompartment (_id INTEGER PRIMARY KEY, gameShipId, tmxObjectId, shipComponentId,"
        " componentDamage, typeLocked)");
    // Built from the row class's own description, so the s.* below delivers the columns under the
    // names that the class knows.
    createTable(KVEShipComponentModel::rowTable());
    db.execute("INSERT INTO ShipDeckCompartment VALUES (4, 1, 12, 7, 30, 1)");
    db.execute(
        "INSERT INTO ShipComponent (_id, componentType, componentName, holdsCargo, gameState) "
        "VALUES (7, 5, 'Cargo Pod', 20, 0)");
    // Both tables have an _id, and the result carries both: 4 from the compartment and 7 from the
    // component. The compartment's own columns are listed first, and the filled row must report 4.
    CppSQLite3Query q = db.query(
        "SELECT c._id, c.gameShipId, c.tmxObjectId, c.shipComponentId, c.componentDamage, c.typeLocked, s.* "
        "FROM ShipDeckCompartment c JOIN ShipComponent s ON s._id = c.shipComponentId");
    KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
    row->fillFromQuery(q);
    EXPECT_EQ(row->getId(), 4);
    EXPECT_EQ(row->getComponentDamage(), 30);
    EXPECT_EQ(row->getComponentName(), "Cargo Pod");
    EXPECT_EQ(row->getHoldsCargo(), 20);
    // The component was inserted with five columns, and the rest are NULL. Repair time and cost
    // then read as 10 and the jump cost as -1, not as zero.
    EXPECT_EQ(row->getRepairTime(), 10);
    EXPECT_EQ(row->getRepairCost(), 10);
    EXPECT_EQ(row->getJumpCost(), -1);
    EXPECT_EQ(row->getMinEcon(), 0);  // availability only from the component lists
}

TEST_F(ShipRows, SmallCraftDamageMaintenanceAndSale) {
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    EXPECT_EQ(craft->getOwnerPlayerId(), -1);
    craft->setMaxHull(40);
    // Damage is capped by the hull points, here 40, so maxHull has to be set before damage is
    // added. Maintenance has the fixed cap of 100.
    craft->addDamage(50);
    EXPECT_EQ(craft->getCraftDamage(), 40);
    craft->repairDamage(50);
    EXPECT_EQ(craft->getCraftDamage(), 0);
    craft->setCraftMaintenance(95);
    craft->addMaintenance(20);
    EXPECT_EQ(craft->getCraftMaintenance(), 100);

    // With a cost of 1000 and an undamaged hull, the price is 300 up to maintenance 3, 100 at 5
    // and nothing from 6 on. It then shrinks with the hull left: 20 damage on 40 points halves 300
    // to 150.
    struct Case {
        int maintenance, maxHull, damage, expected;
    } cases[] = {
        {0, 40, 0, 300},
        {3, 40, 0, 300},
        {5, 40, 0, 100},
        {6, 40, 0, 0},
        {3, 40, 20, 150},
        // Worn out: nothing, never a charge for selling.
        {7, 40, 0, 0},
        {8, 40, 0, 0},
        {100, 40, 20, 0},
        // No hull points: nothing, and no division by zero.
        {3, 0, 0, 0},
        {0, 0, 5, 0},
    };
    craft->setCost(1000);
    for (const Case& c : cases) {
        craft->setCraftMaintenance(c.maintenance);
        craft->setMaxHull(c.maxHull);
        craft->setCraftDamage(c.damage);
        EXPECT_EQ(craft->sellValue(), c.expected) << c.maintenance << " " << c.maxHull << " " << c.damage;
    }
}

TEST_F(ShipRows, PicturePaths) {
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setPngPath("viper");
    EXPECT_EQ(craft->imagePath(), "ships/viper.png");
    // The top view of a small craft has no folder in its path, unlike its side picture and unlike
    // the top view of a ship type.
    EXPECT_EQ(craft->topImagePath(), "viper_top.png");
    KVESmallCraftModel* type = KVESmallCraftModel::create();
    type->setPngPath("viper");
    EXPECT_EQ(type->topImagePath(), "viper_top.png");
    KVEShipTypeModel* hull = KVEShipTypeModel::create();
    // An empty skin name is not replaced by a default; the path is simply built around it.
    EXPECT_EQ(hull->imagePath(), "ships/.png");
    hull->setSkinName("corvette");
    EXPECT_EQ(hull->topImagePath(), "ships/corvette_top.png");
}

TEST_F(ShipRows, ComponentSkillBonus) {
    KVEShipComponentModel* c = KVEShipComponentModel::create();
    c->setSkPilot(1);
    c->setSkShipOps(2);
    c->setSkGunnery(3);
    c->setSkElectronics(4);
    c->setSkNavigation(5);
    c->setSkExplorer(6);
    // Indexed by skill number. The six fields hold different values, so a swapped pair would show
    // up. The explorer value 6 appears at no index, since skillBonus does not report it.
    int expected[18] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 0, 0, 0, 0, 0};
    for (int skill = 0; skill < 18; ++skill) {
        EXPECT_EQ(c->skillBonus(skill), expected[skill]) << skill;
    }
}

TEST_F(ShipRows, WeaponTexts) {
    KVEShipWeaponModel* w = KVEShipWeaponModel::create();
    w->setDamage(4);
    w->setDamageDice(6);
    w->setCritChance(5);
    w->setEffectChance(10);
    // The upper end is the fixed damage plus the dice, 4 + 6 = 10, and the lower end is the fixed
    // damage alone.
    EXPECT_EQ(w->damageText(), "Damage 4 to 10, 5% Critical, 10% Cripple");
    w->setVoidDamage(2);
    w->setRadDamage(1);
    EXPECT_EQ(w->damageText(), "Damage 4 to 10,  +2 Void Dmg,  +1 Radiation Dmg, 5% Critical, 10% Cripple");
    w->setAccuracy(2);
    // Each entry is the best range, then the lowest and highest range shown. The span reaches one
    // step to either side but stays within 1 to 5, so best range 1 gives 1 - 2 and best range 5
    // gives 4 - 5.
    int spans[][3] = {{1, 1, 2}, {2, 1, 3}, {3, 2, 4}, {5, 4, 5}};
    for (auto& s : spans) {
        w->setRange(s[0]);
        EXPECT_EQ(w->rangeText(), "+2 Attack at Range: " + std::to_string(s[1]) + " - " + std::to_string(s[2]) +
                                      " (Best: " + std::to_string(s[0]) + ")");
    }
    w->setAp(3);
    EXPECT_EQ(w->costText(), "3 RP to Fire");
    w->setWeaponName("Flak");
    w->setLevel(2);
    w->setWeaponType(1);
    EXPECT_TRUE(w->isAutocannon());
    EXPECT_EQ(w->displayName(), std::string("Flak (Level 2 ") + shipWeaponTypeName(1) + ")");
    w->setAttackType(6);
    KVECripplingEffects e = w->cripplingEffects();
    EXPECT_EQ(e.firstBase, 17);
    EXPECT_EQ(e.secondBase, 24);
    EXPECT_EQ(e.prime, 132);
    w->setAttackType(1);
    EXPECT_EQ(w->cripplingEffects().prime, 16);
}

TEST_F(ShipRows, PendingCombatRangeAndHostilityClamp) {
    struct Case {
        // The combat range is held within 1 to 6 and hostility within -5 to 5: 5 + 3 stops at 6,
        // and -3 - 4 stops at -5.
        int start, delta, expected;
    } ranges[] = {{5, 3, 6}, {2, -9, 1}, {3, 1, 4}}, hostility[] = {{-3, -4, -5}, {4, 3, 5}, {0, -1, -1}};
    KVEGameCombatPendingModel* combat = KVEGameCombatPendingModel::create();
    for (const Case& c : ranges) {
        combat->setCombatRange(c.start);
        combat->changeRange(c.delta);
        EXPECT_EQ(combat->getCombatRange(), c.expected);
    }
    for (const Case& c : hostility) {
        combat->setHostilityIndex(c.start);
        combat->changeHostility(c.delta);
        EXPECT_EQ(combat->getHostilityIndex(), c.expected);
    }
}

TEST_F(ShipRows, ComputeHostility) {
    // The adjustments are added to the start value and the sum is limited to -5 to 5, with a
    // higher floor of -1 for aiType 5 and 6. In the edict case, 0 + 2 for the edict + 1 for trait
    // 169 + 1 for local standing gives 4. Fields left at zero add nothing, so each case shows just
    // the rules it names.
    struct Case {
        int aiType, start, enemyFaction, enemyRep, enemyRank, enemyPermit, enemyEdict, localFaction, localRep, rumor,
            enemyConflict, localConflict, trait, expected;
    } cases[] = {
        {5, -4, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -1},  // merchants are never worse than wary
        {3, -4, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -4},
        {3, -9, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -5},
        {6, -9, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -1},
        {1, 0, 2, 100, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2},    // reputation adds at most 2
        {1, 0, 2, -100, 0, 0, 0, 2, 0, 0, 0, 0, 0, -4},  // but subtracts without a floor
        {1, 0, 2, 0, 0, 0, 5, 3, 60, 0, 0, 0, 169, 4},   // edict 2, lawful 1, local +1
        {2, 0, 2, 0, 0, 0, 0, 3, 60, 0, 0, 0, 169, 0},   // smugglers ignore local standing and the trait
        {2, 0, 0, 0, 0, 0, 0, 3, 60, 0, 0, 0, 0, 1},     // unless the enemy has no faction
        {4, 0, 2, 0, 5, 0, 0, 3, 60, 0, 0, 0, 0, 2},     // rank 5: +2, rank >= 3 hides local
        {4, 0, 2, 0, 2, 0, 0, 3, 60, 0, 0, 0, 0, 2},     // rank 2: +1 and local +1
        {5, 0, 2, 0, 0, 0, 0, 2, 0, 9, 0, 0, 0, 0},      // rumor 9: +1 then -1 for a merchant
        {3, 0, 2, 0, 0, 0, 0, 2, 0, 8, 0, 0, 0, -1},
        {7, 0, 2, 0, 0, 0, 0, 2, 0, 1, 3, 3, 0, -3},   // spy: rumor, spy war twice
        {8, 0, 2, 0, 0, 0, 0, 2, 0, 0, 5, 4, 169, 1},  // alliance +1, solar war -1, lawful +1
        {4, 3, 2, 0, 0, 0, 0, 2, 0, 6, 0, 1, 0, 3},    // rumor 6 +1, trade ban -1 for officers
        {6, 5, 2, 100, 0, 0, 0, 2, 0, 6, 5, 0, 0, 5},  // capped at 5
    };
    for (const Case& c : cases) {
        KVEGameCombatPendingModel* combat = KVEGameCombatPendingModel::create();
        combat->setAiType(c.aiType);
        combat->setHostilityIndex(c.start);
        KVECharacterRankModel* enemy = KVECharacterRankModel::create();
        enemy->setFactionId(c.enemyFaction);
        enemy->setRep(c.enemyRep);
        enemy->setRank(c.enemyRank);
        enemy->setPermit(c.enemyPermit);
        enemy->setEdict(c.enemyEdict);
        KVECharacterRankModel* local = KVECharacterRankModel::create();
        local->setFactionId(c.localFaction);
        local->setRep(c.localRep);
        KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
        rumor->setRumorType(c.rumor);
        KVEGameConflictModel* enemyConflict = KVEGameConflictModel::create();
        enemyConflict->setConflictType(c.enemyConflict);
        KVEGameConflictModel* localConflict = KVEGameConflictModel::create();
        localConflict->setConflictType(c.localConflict);
        // All five records are passed by reference, so a situation without a rumor or conflict is
        // expressed by a record of type 0, not by a null pointer.
        EXPECT_EQ(combat->computeHostility(*enemy, *local, *rumor, *enemyConflict, *localConflict, c.trait), c.expected)
            << "aiType " << c.aiType << " start " << c.start << " rumor " << c.rumor;
    }
}

TEST_F(ShipRows, FreshRecords) {
    KVEShipConfigurationModel* config = KVEShipConfigurationModel::create();
    EXPECT_EQ(config->getConfigId(), -1);
    EXPECT_EQ(config->getScale1(), 1.0);
    EXPECT_EQ(config->getScale3(), 1.0);
    config->consumeComponent();
    // Using up a component on a fresh configuration gives -1, so code that reads the budget must
    // expect negative values.
    EXPECT_EQ(config->getComponentBudget(), -1);

    KVEZoneShipResultModel* ship = KVEZoneShipResultModel::create();
    EXPECT_EQ(ship->getStatus(), -100);
    EXPECT_FALSE(ship->isEnabled());
    // A fresh result already owns an empty list, which callers may use without a null check. The
    // assertion keeps the count below from going through a null pointer.
    ASSERT_NE(ship->getItems(), nullptr);
    EXPECT_EQ(ship->getItems()->count(), 0u);
    KVEZoneCrewResultModel* crew = KVEZoneCrewResultModel::create();
    EXPECT_EQ(crew->getStatus(), -100);
    EXPECT_EQ(crew->getTitle(), "");
    EXPECT_EQ(crew->getTalent(), nullptr);
    ASSERT_NE(crew->getItems(), nullptr);
}

}  // namespace
}  // namespace modelstest
