// Invariants of the ship catalogue in the packaged game-data database: the
// hulls, components, effects and craft that the rules read by number exist
// with the meaning the rules give them, every id a ship row gives of another
// row resolves, prices and weights are positive, and every hull that the game
// can hand out comes with default compartments that fit it. The checks run on
// the built "data.mp3", so a row file that breaks one fails here and not in
// the middle of a fight.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "PackagedGameData.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"

namespace {

namespace fs = std::filesystem;

// A query that lists the rows breaking one rule; the rule holds when it lists none.
struct Rule {
    const char* what;
    const char* sql;
};

// Works on a private copy of the packaged file, as the game does, so no query
// can touch the build's output.
class ShipCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_data = std::make_unique<PackagedGameData>("ship_catalogue"); }
    static void TearDownTestSuite() { s_data.reset(); }
    void SetUp() override { ASSERT_TRUE(s_data->isOpen()) << s_data->error(); }

    // The first column of every row, joined by ", "; "" when there is none.
    static std::string list(const std::string& sql) {
        CppSQLite3Query rows = s_data->db().query(sql.c_str());
        std::string joined;
        for (; !rows.atEnd(); rows.next()) {
            joined += (joined.empty() ? "" : ", ") + std::string(rows.getStringAt(0, "NULL"));
        }
        return joined;
    }
    static int count(const std::string& sql) { return s_data->db().queryInt(sql.c_str(), -1); }
    template <size_t N>
    static void expectNoRows(const Rule (&rules)[N]) {
        for (const Rule& rule : rules) {
            EXPECT_EQ(list(rule.sql), "") << rule.what;
        }
    }

    static std::unique_ptr<PackagedGameData> s_data;
};

std::unique_ptr<PackagedGameData> ShipCatalogueTest::s_data;

// The opponent fit-out's upgrade table: a default component, then every
// component that may replace it (both captain marks of the marked rows).
const char* const kUpgradeTable =
    "1: 300 301 302; 2: 9 39 481; 3: 10 356; 4: 107 109 110 111 151; 5: 288 289 390 391 12; 7: 354; "
    "8: 14 429; 9: 39 481; 11: 127 128 130; 12: 288 289 390 391; 13: 451; 15: 6 13; "
    "18: 27 260 261 386 387; 19: 28 263 264 265; 20: 496 497; 21: 230 232 234; "
    "22: 267 268 269 265 263; 23: 273 274 275; 24: 309; 25: 321 322 323; 27: 260 262 394 391 261; "
    "28: 264 265 394 391 388; 29: 251 253 255 256; 30: 63 64 65 378 623; 32: 521 522; "
    "33: 294 295 296; 35: 285 286 287; 37: 303 304 305; 38: 129 131; 39: 481; 40: 270 271 272; "
    "41: 306 307 308; 43: 310; 44: 42 45; 47: 48 357; 50: 358 359; 53: 51 360; 54: 362 363; "
    "63: 64 65 378 623; 65: 378 623; 70: 230 232 234; 74: 4 107 110 111 151; 90: 147 149 151; "
    "91: 210 212 420 422 424; 92: 168 169 170 171 172; 94: 421 423 425 170 152; "
    "95: 231 233 683 684 685; 96: 98 430; 99: 100 431; 101: 102 432; 103: 104 433; 105: 276 277 278; "
    "106: 367; 147: 149 151; 193: 194 470 471 530 531; 209: 210 211 212 213 214; 252: 389 390 391; "
    "254: 580 581; 257: 279 280 281; 258: 282 283 284; 259: 379 440; 260: 262 394 391 261; "
    "263: 264 265 394 391 388; 285: 286 287; 291: 292 293 288 289; 301: 302 478; "
    "311: 312 492 369 349 350 491; 316: 317 434; 318: 380; 330: 402; 331: 403 517; 332: 404; "
    "333: 405 514; 334: 406 504; 335: 345 407 417 452; 336: 408 516; 337: 412 507; 338: 410 505; "
    "339: 411 506; 340: 409 507; 341: 413 508; 342: 414 509; 343: 415; 344: 416 511; "
    "345: 407 417 452 512; 346: 418 515; 347: 419 513; 348: 349 350; 349: 350; 351: 352 353; "
    "371: 493 93 270 271 370; 375: 374 373; 376: 377 435; 381: 481; 382: 383 384 385; "
    "383: 384 385 394; 403: 517; 405: 514; 406: 504; 407: 417 452 512; 408: 516; 409: 507; 410: 505; "
    "411: 506; 412: 507; 413: 508; 414: 509; 416: 511; 417: 452 512; 418: 515; 419: 513; 426: 427; "
    "447: 448 449 450; 472: 500; 473: 474 475 476 477; 478: 537 579; 494: 498 499; 535: 536 570 571; "
    "558: 559 560 561 562; ";

std::vector<std::pair<int, std::vector<int>>> upgradeRows() {
    std::vector<std::pair<int, std::vector<int>>> rows;
    std::istringstream all(kUpgradeTable);
    std::string row;
    while (std::getline(all, row, ';')) {
        std::istringstream fields(row);
        int key = 0;
        char colon = 0;
        if (!(fields >> key >> colon)) {
            continue;
        }
        std::vector<int> candidates;
        for (int id = 0; fields >> id;) {
            candidates.push_back(id);
        }
        rows.emplace_back(key, candidates);
    }
    return rows;
}

std::string idList(const std::vector<int>& ids) {
    std::string joined;
    for (int id : ids) {
        joined += (joined.empty() ? "" : ", ") + std::to_string(id);
    }
    return joined;
}

TEST_F(ShipCatalogueTest, HullsTheRulesNameExistWithCompartments) {
    // Starting hulls, the fixed story encounters and every hull an opponent rolls.
    const std::vector<int> named = {3, 6, 7, 8, 9, 14, 15, 18, 21, 42, 54, 55, 66, 67, 75, 76, 77};
    for (int id : named) {
        EXPECT_GT(count("SELECT COUNT(*) FROM ShipDataCompartment WHERE shipId = " + std::to_string(id)), 0) << id;
    }
    EXPECT_EQ(list("SELECT DISTINCT shipTypeId FROM ShipTypeAiRoller WHERE shipTypeId NOT IN "
                   "(SELECT shipId FROM ShipDataCompartment)"),
              "");
    EXPECT_EQ(list("SELECT _id FROM ShipType WHERE startingShip >= 1 AND _id NOT IN "
                   "(SELECT shipId FROM ShipDataCompartment)"),
              "");
    // Every captain type draws some hull at any challenge level.
    for (int ai : {1, 2, 3, 4, 5, 6, 7, 8, 50, 51}) {
        EXPECT_GT(count("SELECT COUNT(*) FROM ShipTypeAiRoller WHERE minChallengeLevel = 0 AND factionId = 0 "
                        "AND rollerWeight > 0 AND aiTypeId = " +
                        std::to_string(ai)),
                  0)
            << ai;
    }
}

TEST_F(ShipCatalogueTest, UpgradesShareTheSlotOfTheirDefault) {
    for (const auto& [key, candidates] : upgradeRows()) {
        const std::string all = idList(candidates) + ", " + std::to_string(key);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ShipComponent WHERE _id IN (" + all + ")"),
                  count("SELECT COUNT(DISTINCT value) FROM json_each('[" + all + "]')"))
            << "missing component in the row of " << key;
        // A compartment keeps its size and type whichever candidate it rolls.
        EXPECT_EQ(list("SELECT c._id FROM ShipComponent c, ShipComponent d WHERE d._id = " + std::to_string(key) +
                       " AND c._id IN (" + all +
                       ") AND (c.componentSize != d.componentSize OR "
                       "c.componentType != d.componentType)"),
                  "")
            << key;
    }
    // The new-game Hyperwarp Upgrade swaps each starting drive for a better one of the same reach.
    const std::pair<int, int> hyperwarp[] = {{8, 324}, {96, 325}, {99, 326}, {101, 327}, {103, 328}, {316, 329}};
    for (const auto& [from, to] : hyperwarp) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM ShipComponent a, ShipComponent b WHERE a._id = " + std::to_string(from) +
                        " AND b._id = " + std::to_string(to) +
                        " AND a.componentType = 9 AND b.componentType = 9 "
                        "AND a.driveMass = b.driveMass AND b.jumpCost < a.jumpCost"),
                  1)
            << from << " -> " << to;
    }
}

TEST_F(ShipCatalogueTest, CripplingAndDreadEffectsExist) {
    // The crippling table of every weapon attack type, and the boarding dread.
    const Rule rules[] = {
        {"crippling effects",
         "SELECT value FROM json_each('[16, 17, 18, 23, 24, 25, 26, 27, 129, 130, 131, 132]') "
         "WHERE value NOT IN (SELECT _id FROM ShipEffect WHERE effectType IN (1, 2))"},
        {"dread", "SELECT 55 WHERE NOT EXISTS (SELECT 1 FROM ShipEffect WHERE _id = 55 AND effectType = 1)"},
        {"named and drawn", "SELECT _id FROM ShipEffect WHERE effectName = '' OR pngPath = ''"},
        {"attack types",
         "SELECT _id FROM ShipWeapon WHERE _id != 1 AND (attackType NOT BETWEEN 1 AND 7 OR "
         "weaponType NOT BETWEEN 1 AND 10 OR range NOT BETWEEN 1 AND 5 OR ap < 1 OR level < 1)"},
    };
    expectNoRows(rules);
}

TEST_F(ShipCatalogueTest, ForeignIdsResolve) {
    const Rule links[] = {
        {"weapon of a weapon component",
         "SELECT _id FROM ShipComponent WHERE componentType = 4 AND shipWeaponId "
         "NOT IN (SELECT _id FROM ShipWeapon)"},
        {"weapon group of a locker",
         "SELECT _id FROM ShipComponent WHERE componentType = 10 AND shipWeaponId NOT IN "
         "(SELECT groupId FROM Weapon)"},
        {"no weapon elsewhere",
         "SELECT _id FROM ShipComponent WHERE componentType NOT IN (4, 10) AND "
         "shipWeaponId != 0"},
        {"component effect",
         "SELECT _id FROM ShipComponent WHERE shipEffectId != 0 AND shipEffectId NOT IN "
         "(SELECT _id FROM ShipEffect)"},
        {"engine",
         "SELECT _id FROM ShipComponent WHERE (componentType = 3) != (shipEngineId IN "
         "(SELECT _id FROM ShipEngine))"},
        {"drive", "SELECT _id FROM ShipComponent WHERE (componentType = 9) != (driveMass > 0)"},
        {"compartment hull", "SELECT _id FROM ShipDataCompartment WHERE shipId NOT IN (SELECT _id FROM ShipType)"},
        {"compartment component",
         "SELECT _id FROM ShipDataCompartment WHERE defaultComponent NOT IN "
         "(SELECT _id FROM ShipComponent)"},
        {"compartment craft",
         "SELECT _id FROM ShipDataCompartment WHERE defaultCraft != 0 AND defaultCraft NOT IN "
         "(SELECT _id FROM SmallCraft)"},
        {"craft weapon", "SELECT _id FROM SmallCraft WHERE shipWeaponId NOT IN (SELECT _id FROM ShipWeapon)"},
        {"rolled hull", "SELECT _id FROM ShipTypeAiRoller WHERE shipTypeId NOT IN (SELECT _id FROM ShipType)"},
    };
    expectNoRows(links);
}

TEST_F(ShipCatalogueTest, PricesAndWeightsArePositive) {
    const Rule rules[] = {
        {"hull",
         "SELECT _id FROM ShipType WHERE shipCost <= 0 OR startShipCost <= 0 OR hullPoints <= 0 "
         "OR baseMass <= 0 OR baseFuel <= 0 OR shipTypeName = '' OR skinName = ''"},
        {"component",
         "SELECT _id FROM ShipComponent WHERE installValue <= 0 OR installCost <= 0 OR installTime <= 0 "
         "OR repairTime <= 0 OR repairCost <= 0 OR mass = 0 OR componentLevel < 1 OR "
         "componentSize NOT BETWEEN 1 AND 3 OR componentType NOT BETWEEN 1 AND 27 OR "
         "subType NOT BETWEEN 1 AND 60 OR subType = 7 OR componentName = '' OR componentPng = '' "
         "OR unlockId = -1 OR factionId > 12"},
        {"engine",
         "SELECT _id FROM ShipEngine WHERE designMass <= 0 OR actionPoints <= 0 OR shipSpeed <= 0 "
         "OR mapFuelCost <= 0 OR safetyRating <= 0"},
        {"craft",
         "SELECT _id FROM SmallCraft WHERE cost <= 0 OR maxHull <= 0 OR repairCost <= 0 OR maintCost <= 0 "
         "OR craftTypeId NOT BETWEEN 1 AND 3 OR level < 1 OR craftName = '' OR pngPath = ''"},
        {"roller", "SELECT _id FROM ShipTypeAiRoller WHERE rollerWeight <= 0 OR minChallengeLevel < 0"},
        // Upgrades cost more than the stock part they replace.
        {"upgrade prices",
         "SELECT a._id FROM ShipComponent a, ShipComponent b WHERE a.subType = b.subType AND "
         "a.componentType = b.componentType AND a.componentSize = b.componentSize AND "
         "a.componentLevel > b.componentLevel AND a.driveMass = b.driveMass AND "
         "a.installValue <= b.installValue AND a.componentType != 3"},
    };
    expectNoRows(rules);
}

TEST_F(ShipCatalogueTest, DefaultCompartmentsFitTheirHull) {
    const Rule rules[] = {
        {"slot matches its component",
         "SELECT d._id FROM ShipDataCompartment d JOIN ShipComponent c ON "
         "c._id = d.defaultComponent WHERE d.size != c.componentSize OR "
         "d.componentType != c.componentType"},
        {"one bridge, engine and drive",
         "SELECT _id FROM ShipType t WHERE _id IN (SELECT shipId FROM "
         "ShipDataCompartment) AND (SELECT COUNT(*) FROM ShipDataCompartment "
         "WHERE shipId = t._id AND componentType = 1) * 100 + (SELECT COUNT(*) FROM "
         "ShipDataCompartment WHERE shipId = t._id AND componentType = 3) * 10 + "
         "(SELECT COUNT(*) FROM ShipDataCompartment WHERE shipId = t._id AND "
         "componentType = 9) != 111"},
        {"slot counts",
         "SELECT _id FROM ShipType t WHERE smallSlots != (SELECT COUNT(*) FROM ShipDataCompartment "
         "WHERE shipId = t._id AND size = 1) OR mediumSlots != (SELECT COUNT(*) FROM "
         "ShipDataCompartment WHERE shipId = t._id AND size = 2) OR largeSlots != (SELECT COUNT(*) "
         "FROM ShipDataCompartment WHERE shipId = t._id AND size = 3)"},
        {"deck objects",
         "SELECT shipId FROM ShipDataCompartment GROUP BY shipId HAVING COUNT(DISTINCT tmxId) "
         "!= COUNT(*)"},
        {"craft comes with a bay",
         "SELECT d._id FROM ShipDataCompartment d JOIN ShipComponent c ON "
         "c._id = d.defaultComponent WHERE (c.holdsCraft > 0) != (d.defaultCraft != 0)"},
        // Sums over the stock fit-out stay within the hull's limits.
        {"mass, berths and bays",
         "SELECT t._id FROM ShipType t JOIN ShipDataCompartment d ON d.shipId = t._id JOIN "
         "ShipComponent c ON c._id = d.defaultComponent GROUP BY t._id HAVING "
         "SUM(c.mass) > t.baseMass OR SUM(c.holdsCrew) > t.maxLifeSupport OR "
         "SUM(c.holdsOfficer) > t.maxOfficer OR SUM(c.holdsCraft) > t.maxCraft "
         "OR SUM(c.holdsOfficer) < 1"},
        // The starport swaps engines and drives only for ones built for the hull's mass.
        {"engine built for the hull",
         "SELECT t._id FROM ShipType t JOIN ShipDataCompartment d ON d.shipId = t._id "
         "JOIN ShipComponent c ON c._id = d.defaultComponent JOIN ShipEngine e ON "
         "e._id = c.shipEngineId WHERE e.designMass != t.baseMass"},
        {"drive reaches the hull",
         "SELECT t._id FROM ShipType t JOIN ShipDataCompartment d ON d.shipId = t._id "
         "JOIN ShipComponent c ON c._id = d.defaultComponent WHERE c.componentType = 9 AND "
         "(c.driveMass < t.baseMass OR (t.startingShip >= 1 AND c.driveMass != t.baseMass))"},
    };
    expectNoRows(rules);
}

// A ship fight ends for the side whose working components rate below 6 in
// piloting or ship operations, so every hull starts a fight able to fight on
// its stock fit-out, and the opponents' upgraded bridges keep the standard
// bridge's ratings (engines and their upgrades share theirs).
TEST_F(ShipCatalogueTest, AStockHullFliesAFightOnItsComponents) {
    const Rule rules[] = {
        {"a hull below the helm's ratings",
         "SELECT d.shipId FROM ShipDataCompartment d JOIN ShipComponent c ON c._id = d.defaultComponent "
         "GROUP BY d.shipId HAVING SUM(c.skPilot) < 6 OR SUM(c.skShipOps) < 6"},
        {"a bridge below the standard bridge",
         "SELECT b._id FROM ShipComponent b, ShipComponent s WHERE s._id = 1 AND b.componentType = 1 AND "
         "(b.skPilot < s.skPilot OR b.skShipOps < s.skShipOps)"},
        {"an engine off its family's ratings",
         "SELECT e._id FROM ShipComponent e, ShipComponent s WHERE s._id = 330 AND e.componentType = 3 AND "
         "(e.skPilot != s.skPilot OR e.skShipOps != s.skShipOps)"},
    };
    expectNoRows(rules);
}

TEST_F(ShipCatalogueTest, EveryShipBudgetAffordsAStartingShip) {
    // The new-game wizard's ship budgets run from 160000 to 595000.
    EXPECT_GT(count("SELECT COUNT(*) FROM ShipType WHERE startingShip = 1"), 1);
    EXPECT_LE(count("SELECT MIN(startShipCost) FROM ShipType WHERE startingShip = 1"), 160000);
    EXPECT_LE(count("SELECT MAX(startShipCost) FROM ShipType WHERE startingShip = 1"), 595000);
}

TEST_F(ShipCatalogueTest, EveryCaptainFindsCraftForItsHangars) {
    // Ordinary ships pick from the faction-free craft; xeno ships only from their own.
    for (int type : {1, 2, 3}) {
        EXPECT_GT(count("SELECT COUNT(*) FROM SmallCraft WHERE gameState = 0 AND factionId = 0 AND level = 1 AND "
                        "craftTypeId = " +
                        std::to_string(type)),
                  0)
            << type;
    }
    for (int faction : {50, 51}) {
        EXPECT_EQ(count("SELECT COUNT(DISTINCT craftTypeId) FROM SmallCraft WHERE craftTypeId IN (2, 3) AND "
                        "factionId = " +
                        std::to_string(faction)),
                  2)
            << faction;
    }
}

}  // namespace
