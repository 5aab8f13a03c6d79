// "Known Rumors" over a launched captain: the rows of a seeded save and the
// local filter, the sort by age, the distance column, the era row's title
// and pane, the zone pane's wording by rumor type, the sort rules' strict
// order, and a course that cannot be plotted saying so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/status/KVStatusRumorList.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/status/StatusStage.h"
#include "tests/support/StrictOrder.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

class RumorListTest : public StatusStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        KWGGameDb* db = map->getGameDb();
        engine::CCArray* zones = db->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        hereZone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        herePlanet = db->readMapZone(hereZone)->getPlanetId();
        here = std::to_string(map->getCurrentQuadrant()->getRegionId());
        elsewhere = std::to_string(otherRegion());
        const std::string zone = std::to_string(hereZone);
        const std::string planet = std::to_string(herePlanet);
        // Discovery (13) and Shortage (1) at a zone here, a system rumor
        // here, a quadrant rumor here and one in another quadrant.
        changeSave(
            "DELETE FROM RumorZone; DELETE FROM RumorPlanet; DELETE FROM RumorQuadrant; "
            "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, characterIgnored, "
            "altId, altCount, gameContactId) VALUES (" +
            zone + ", 13, 100, 99999, 1, 0, 0, 0, 0), (" + zone +
            ", 1, 100, 99999, 1, 0, 0, 0, 0); "
            "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
            "characterIgnored, gameContactId) VALUES (" +
            planet +
            ", 2, 50, 99999, 1, 0, 0); INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, "
            "characterKnows, characterIgnored, gameContactId) VALUES (" +
            here + ", 3, 100, 99999, 1, 0, 0), (" + elsewhere + ", 4, 20, 99999, 1, 0, 0);");
    }
    int otherRegion() {
        for (int region = 1; region < 64; ++region) {
            KVEMapQuadrantModel* quadrant = map->getGameDb()->readMapQuadrantByRegion(region);
            if (quadrant->getId() != -1 && quadrant->getId() != map->getCurrentQuadrant()->getId()) return region;
        }
        return -1;
    }
    KVStatusRumorList* pushList() {
        KVStatusRumorList* list = KVStatusRumorList::create(4, map.get());
        if (list != nullptr) pushSettled(list);
        return list;
    }
    static std::vector<std::pair<int, int>> kindsAndTypes(KVStatusRumorList* list) {
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < list->getRowCount(); ++i) {
            seen.emplace_back(list->rowAt(i)->getType(), list->rowAt(i)->getValue1());
        }
        return seen;
    }
    static void sortAndFilter(KVStatusRumorList* list, int sortKey, bool local) {
        list->setSortKey(sortKey);
        engine::CCDictionary* active = list->getActiveFilters();
        active->removeAllObjects();
        if (local) active->setObjectForIntKey(engine::CCInteger::create(2), 2);
        list->reloadRows(false, true);
    }

    int hereZone = -1;
    int herePlanet = -1;
    std::string here;
    std::string elsewhere;
};

TEST_F(RumorListTest, RowsOfASeededSaveSortAndFilter) {
    ASSERT_NE(elsewhere, "-1");
    KVStatusRumorList* list = pushList();
    ASSERT_NE(list, nullptr);
    using P = std::pair<int, int>;
    sortAndFilter(list, KVStatusRumorList::kSortType, false);
    EXPECT_EQ(kindsAndTypes(list), (std::vector<P>{{1, 1}, {2, 2}, {3, 3}, {3, 4}, {1, 13}}));
    sortAndFilter(list, KVStatusRumorList::kSortTime, false);
    EXPECT_EQ(kindsAndTypes(list), (std::vector<P>{{3, 4}, {2, 2}, {1, 13}, {3, 3}, {1, 1}}))
        << "oldest first; one turn's rumors by type, highest first";
    sortAndFilter(list, KVStatusRumorList::kSortTime, true);
    EXPECT_EQ(kindsAndTypes(list), (std::vector<P>{{2, 2}, {1, 13}, {3, 3}, {1, 1}}))
        << "the local filter drops the other quadrant's rumor";

    KVEGenericTableItem* zoneRow = list->rowAt(1);
    EXPECT_EQ(zoneRow->getValue4(), 0) << "no jump to the current quadrant";
    EXPECT_EQ(zoneRow->getText(), "At Landing Zone " + map->getGameDb()->readMapZone(hereZone)->getName());
}

TEST(RumorListCells, TheDistanceColumnCountsAuOrJumps) {
    const struct {
        int au;
        int jumps;
        const char* text;
    } cases[] = {{0, 0, ""}, {32, 0, "32 AU"}, {1, 0, "1 AU"}, {0, 1, "1 Jump"}, {0, 3, "3 Jumps"}, {-1, 0, ""}};
    for (const auto& c : cases) {
        KVEGenericTableItem* row = KVEGenericTableItem::create();
        row->setValue4(c.jumps);
        row->setValue5(c.au);
        EXPECT_EQ(KVStatusRumorList::distanceText(*row), c.text) << c.au << " AU, " << c.jumps << " jumps";
    }
}

TEST_F(RumorListTest, TheZonePaneTellsWildernessFromUrbanZones) {
    KVStatusRumorList* list = pushList();
    ASSERT_NE(list, nullptr);
    sortAndFilter(list, KVStatusRumorList::kSortType, false);
    const struct {
        int row;
        const char* start;
    } cases[] = {{4, "Wilderness in "}, {0, "Urban Zone in "}};
    for (const auto& c : cases) {
        list->setSelectedRow(c.row);
        list->runPaneCommand(2);
        bool found = false;
        for (const std::string& text : labelTextsUnder(list)) found = found || text.rfind(c.start, 0) == 0;
        EXPECT_TRUE(found) << c.start;
    }
}

TEST_F(RumorListTest, TheEraRowIsTitledByCenturyAndItsPaneComparesTheContest) {
    EXPECT_EQ(KVStatusRumorList::eraTitle(9, 47319), "3rd Century");
    EXPECT_EQ(KVStatusRumorList::eraTitle(9, 47320), "4th Century");
    KVStatusRumorList* list = pushList();
    ASSERT_NE(list, nullptr);
    const struct {
        const char* states;
        const char* part;
    } cases[] = {{"", "Neither Ve Vuviri nor Vidive"},
                 {"(10003, 5), (10004, 2)", "Ve Vuviri holds a razor-thin"},
                 {"(10003, 2), (10004, 5)", "House Vidive holds a razor-thin"}};
    for (const auto& c : cases) {
        changeSave(std::string("DELETE FROM GameState WHERE stateType IN (10003, 10004);") +
                   (*c.states != 0 ? std::string("INSERT INTO GameState (stateType, stateStatus) VALUES ") + c.states
                                   : std::string()));
        KVEGenericTableItem* era = KVEGenericTableItem::create();
        era->setType(KVStatusRumorList::kRowEra);
        era->setValue1(-12);
        era->setTitle(KVStatusRumorList::eraTitle(12, 1));
        list->getRows()->insertObject(era, 0);
        list->setSelectedRow(0);
        list->runPaneCommand(2);
        bool found = false;
        for (const std::string& text : labelTextsUnder(list)) found = found || text.find(c.part) != std::string::npos;
        EXPECT_TRUE(found) << c.part;
        list->getRows()->removeObjectAtIndex(0);
    }
}

TEST_F(RumorListTest, ACourseThatCannotBePlottedSaysSo) {
    KVStatusRumorList* list = pushList();
    ASSERT_NE(list, nullptr);
    sortAndFilter(list, KVStatusRumorList::kSortType, false);
    list->onRowAction(2);
    EXPECT_EQ(toastOf(list), "Already in effected quadrant");
    // A quadrant no gate leads to: the row's region names none of the map's.
    list->rowAt(2)->setItemId(9999);
    list->onRowAction(2);
    EXPECT_EQ(toastOf(list), "No course to this Rumor's location can be plotted from here.");
}

TEST(RumorListOrder, EverySortKeyOrdersRowsOneWayOnly) {
    const struct {
        int type;
        int start;
        int jumps;
        int au;
        const char* title;
    } rows[] = {{3, 100, 0, 4, "Raid"},
                {3, 100, 0, 4, "Raiders"},
                {1, 50, 1, 0, "Rai"},
                {-12, 0, 0, -1, "Era"},
                {3, 100, 0, 4, "Raid"}};
    std::vector<KVEGenericTableItem*> items;
    int sequence = 0;
    for (const auto& r : rows) {
        KVEGenericTableItem* item = KVEGenericTableItem::create();
        item->setValue1(r.type);
        item->setValue2(r.start);
        item->setValue4(r.jumps);
        item->setValue5(r.au);
        item->setTitle(r.title);
        item->setRefId(sequence++);
        items.push_back(item);
    }
    for (int key : {1, 2, 4, 5}) {
        EXPECT_EQ(strictTotalOrderFault(items,
                                        [key](KVEGenericTableItem* a, KVEGenericTableItem* b) {
                                            return KVStatusRumorList::rowBefore(key, *a, *b);
                                        }),
                  "")
            << "sort key " << key;
    }
}

}  // namespace
