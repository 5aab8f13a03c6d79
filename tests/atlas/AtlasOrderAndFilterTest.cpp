// The atlas rows' orders and filters on handmade rows: names in a strict
// byte order (a name that begins another goes first), distances before
// route lengths with unreachable systems last, ties kept in their order;
// and a table of filter sets against a small galaxy of systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/atlas/KVAtlasFilterPass.h"
#include "game/atlas/KVAtlasRowOrder.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"

namespace {

class AtlasOrderAndFilterTest : public ::testing::Test {
protected:
    // Popping the pool lets go of the autoreleased rows and arrays a test made with create(). It
    // runs after the test body, so a local FilterGalaxy has already given back its own two
    // references by then.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

KVEMapPlanetModelAlt* orderRow(const char* name, int distance, int route) {
    KVEMapPlanetModelAlt* row = KVEMapPlanetModelAlt::create();
    row->setListText(name);
    row->setDistance(distance);
    row->setJumpDistance(route);
    return row;
}

// Reads the names in array order. The cast is unchecked, so the array may hold nothing but atlas
// rows.
std::vector<std::string> namesOf(engine::CCArray* rows) {
    std::vector<std::string> names;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        names.push_back(static_cast<KVEMapPlanetModelAlt*>(rows->objectAtIndex(i))->getListText());
    }
    return names;
}

}  // namespace

TEST_F(AtlasOrderAndFilterTest, NamesSortInAStrictByteOrder) {
    EXPECT_TRUE(KVAtlasRowOrder::compareNames("Kesh", "Keshar"));
    EXPECT_FALSE(KVAtlasRowOrder::compareNames("Keshar", "Kesh"));
    // Equal names compare false whichever comes first, which a sort needs from a strict order.
    EXPECT_FALSE(KVAtlasRowOrder::compareNames("Kesh", "Kesh"));
    // Capital K is byte 75 and small k is byte 107, so case counts and the capital goes first.
    EXPECT_TRUE(KVAtlasRowOrder::compareNames("Kesh", "kesh"));
    EXPECT_TRUE(KVAtlasRowOrder::compareNames("", "A"));
    engine::CCArray* rows = engine::CCArray::create();
    // Distance and route are the same for all five rows, so the names alone decide. The repeated
    // Vela has to come out twice.
    for (const char* name : {"Keshar", "Vela", "Kesh", "Ke", "Vela"}) {
        rows->addObject(orderRow(name, -1, 2));
    }
    KVAtlasRowOrder::sortRows(rows, KVAtlasSortName);
    EXPECT_EQ(namesOf(rows), (std::vector<std::string>{"Ke", "Kesh", "Keshar", "Vela", "Vela"}));
}

TEST_F(AtlasOrderAndFilterTest, DistanceSortPutsTheLocalSystemsFirstAndUnreachableOnesLast) {
    engine::CCArray* rows = engine::CCArray::create();
    // Rows with a distance of 0 or more go first by that distance: here at 0, near at 3. Rows at
    // -1 follow by route: 2, 2, then 4, and a route of -1 goes last instead of counting as the
    // smallest. The two routes of 2 keep the order in which they were added.
    rows->addObject(orderRow("far", -1, 4));
    rows->addObject(orderRow("unreachable", -1, -1));
    rows->addObject(orderRow("near", 3, 0));
    rows->addObject(orderRow("next", -1, 2));
    rows->addObject(orderRow("here", 0, 0));
    rows->addObject(orderRow("next too", -1, 2));
    KVAtlasRowOrder::sortRows(rows, KVAtlasSortDistance);
    EXPECT_EQ(namesOf(rows), (std::vector<std::string>{"here", "near", "next", "next too", "far", "unreachable"}));
    KVAtlasRowOrder::sortRows(rows, 3);
    EXPECT_EQ(namesOf(rows).front(), "here") << "an unknown mode leaves the order";
}

namespace {

// A small galaxy: rows of quadrant 7 (the atlas's), 8 (one jump) and 9
// (three jumps), each with one or two zones.
struct FilterSystem {
    const char* name;
    int quadrant;
    int jumps;
    bool visited;
    bool refuel;
    int contacts;
    std::vector<std::pair<int, int>> zones;  // faction, bookmark star
};

class FilterGalaxy {
public:
    FilterGalaxy() : zones(engine::CCArray::create()), rows(engine::CCArray::create()) {
        // The galaxy holds its own references until the destructor gives them back, so the arrays
        // don't depend on the pool alone.
        zones->retain();
        rows->retain();
        const FilterSystem systems[] = {
            {"Kesh", 7, 0, true, true, 0, {{1, 1}, {2, 0}}},
            {"Vela", 7, 0, false, false, 2, {{0, 2}}},
            {"Tor", 8, 2, true, false, 0, {{3, 0}, {3, 0}, {1, 1}}},
            {"Ash", 9, 4, false, true, 0, {{1, 4}}},
        };
        for (const FilterSystem& system : systems) {
            KVEMapPlanetModelAlt* row = KVEMapPlanetModelAlt::create();
            row->setListText(system.name);
            row->setMapQuadId(system.quadrant);
            row->setJumpcount(system.jumps);
            row->setIsKnown(system.visited);
            row->setHasRefuel(system.refuel);
            row->setContactTotal(system.contacts);
            // The zones of all systems share one array, so the start is read before this system's
            // zones are added: Kesh starts at 0, Vela at 2, Tor at 3 and Ash at 6.
            row->setFirstZoneIndex(static_cast<int>(zones->count()));
            row->setZoneCount(static_cast<int>(system.zones.size()));
            for (const auto& [faction, star] : system.zones) {
                KVEMapZoneModel* zone = KVEMapZoneModel::create();
                zone->setFactionId(faction);
                zone->setBookmarkTypeId(star);
                zones->addObject(zone);
            }
            rows->addObject(row);
        }
    }
    ~FilterGalaxy() {
        zones->release();
        rows->release();
    }
    // Filters a copy of the list with a fresh pass, so each call starts from all four systems. The
    // copy shares its row models with the galaxy, so what the pass writes into a row stays there
    // after the call. Sorting by name gives the expected lists one fixed order.
    std::vector<std::string> kept(const std::vector<int>& keys, bool* jumpActive = nullptr) {
        engine::CCArray* copy = engine::CCArray::create();
        copy->addObjectsFromArray(rows);
        KVAtlasFilterPass pass(zones, 7, [](int key, const KVEMapPlanetModelAlt&) {
            return key == KVAtlasFilterLocalQuadrant ? std::string("Zirin") : std::string("Elsewhere");
        });
        pass.apply(copy, keys);
        if (jumpActive != nullptr) {
            *jumpActive = pass.isJumpFilterActive();
        }
        KVAtlasRowOrder::sortRows(copy, KVAtlasSortName);
        return namesOf(copy);
    }
    engine::CCArray* zones;
    engine::CCArray* rows;
};

}  // namespace

TEST_F(AtlasOrderAndFilterTest, FilterSetsKeepTheRowsTheyDescribe) {
    FilterGalaxy galaxy;
    struct Case {
        std::vector<int> keys;
        std::vector<std::string> kept;
        bool jumpActive;
    };
    // Star keys widen each other, as faction keys do: 10 and 11 keep Kesh and Vela, 33 and 31 keep
    // three systems. A star key and a faction key narrow: 10 with 31 drops Ash, which has the
    // faction but another star. Key 46 takes Tor at jump count 2 and drops Ash at 4, which 48
    // still takes. With 13 and 46 no row is left, yet the jump flag is set, since it follows the
    // keys and not the result.
    const Case cases[] = {
        {{}, {"Ash", "Kesh", "Tor", "Vela"}, false},
        {{2}, {"Kesh", "Vela"}, false},
        {{46}, {"Kesh", "Tor", "Vela"}, true},
        {{48}, {"Ash", "Kesh", "Tor", "Vela"}, true},
        {{2, 3}, {"Kesh"}, false},
        {{4, 8}, {}, false},
        {{5}, {"Vela"}, false},
        {{10, 11}, {"Kesh", "Vela"}, false},
        {{13}, {"Ash"}, false},
        {{10}, {"Kesh"}, false},
        // Tor's third zone is gold but only two zones are looked at.
        {{10, 31}, {"Kesh"}, false},
        {{14}, {"Kesh", "Tor"}, false},
        {{30}, {"Vela"}, false},
        {{33, 31}, {"Ash", "Kesh", "Tor"}, false},
        {{13, 46}, {}, true},
        {{9, 44}, {"Ash", "Kesh", "Tor", "Vela"}, false},
    };
    for (const Case& c : cases) {
        bool jumpActive = false;
        EXPECT_EQ(galaxy.kept(c.keys, &jumpActive), c.kept) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(jumpActive, c.jumpActive) << ::testing::PrintToString(c.keys);
    }
}

TEST_F(AtlasOrderAndFilterTest, ARangeFilterNamesTheQuadrantOfTheRowsItKeeps) {
    FilterGalaxy galaxy;
    // Only the side effect matters here, so the returned names are dropped. The galaxy's own list
    // keeps its four rows in the order they were added: Kesh, Vela and Tor passed key 46 and were
    // named by the callback, while Ash was filtered out and its quadrant name stays empty.
    galaxy.kept({46});
    std::vector<std::string> quadrants;
    for (unsigned int i = 0; i < galaxy.rows->count(); ++i) {
        quadrants.push_back(static_cast<KVEMapPlanetModelAlt*>(galaxy.rows->objectAtIndex(i))->getQuadName());
    }
    EXPECT_EQ(quadrants, (std::vector<std::string>{"Elsewhere", "Elsewhere", "Elsewhere", ""}));
}
