/*
 * Turns the current era and the known rumor records of the game database into generic table items,
 * sorts them and hands them to the half-table base, which shows them through the cells built here.
 * The items' numbered fields are the contract between building, sorting, drawing, the row commands
 * and the pane: value 1 holds the rumor type, value 2 the start turn, value 3 the region, value 4
 * the jumps and value 5 the AU. The sort key and the active filters are read only while reloading,
 * so a change of either shows after the next reloadRows. The row commands take an index into the
 * rows of the last reload, look the place up again in the database and then steer the map.
 */
#include "game/status/KVStatusRumorList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusListParts.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/panels/KWGCardParts.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kRumorsRowWidth = 335;
constexpr int kRumorsRowHeight = 112;
// The option that keyReleased compares with the map's answer for a released key; a match closes
// the list.
constexpr int kRumorsShortcut = 6005;
// The constructor hands these three state types to the base, one each for the pin, the sort and
// the filter.
constexpr int kRumorsPinState = 35;
constexpr int kRumorsSortState = 38;
constexpr int kRumorsFilterState = 71;
constexpr int kRumorsMenuPriority = -1002;
// The era row of the 3rd Century turns into the 4th on this turn.
constexpr int kRumorsFourthCenturyTurn = 47320;
// The one era whose title depends on the turn: turn 47319 still reads "3rd Century", turn 47320
// reads "4th Century". The pane's text for this era compares with the same turn, so the two places
// must change together.
constexpr int kRumorsCenturyEra = 9;
// The cell's parts.
constexpr int kRumorsIconTag = 124;
// The row's icon keeps to the row's left margin, clear of the title at x 64.
constexpr float kRumorsIconSide = 56;
// The three label tags and the icon's tag must differ within a cell, because a recycled cell's
// parts are found again by tag alone.
constexpr int kRumorsTitleTag = 201;
constexpr int kRumorsSubtitleTag = 202;
constexpr int kRumorsDistanceTag = 203;

// What a row carries, by the item's fields.
int rumorKind(const KVEGenericTableItem& row) {
    // One of the RowKind values. It decides which table the item id refers to: a zone, a planet or
    // a region.
    return row.getType();
}
// Type numbers are counted separately for each kind, so a type means something only together with
// rumorKind. The era row keeps its era here as a negative number.
int rumorType(const KVEGenericTableItem& row) {
    return row.getValue1();
}
int rumorStart(const KVEGenericTableItem& row) {
    return row.getValue2();
}
// 0 for a place that is no gate jump away, and for the era row.
int rumorJumps(const KVEGenericTableItem& row) {
    return row.getValue4();
}
// Above 0 only for a zone or system reached without a jump; the era row holds -1, which puts it
// before a rumor with 0 under the distance sort.
int rumorAu(const KVEGenericTableItem& row) {
    return row.getValue5();
}
// The place in read order, the last tie-breaker.
int rumorSequence(const KVEGenericTableItem& row) {
    return row.getRefId();
}

}  // namespace

KVStatusRumorList::KVStatusRumorList() {
    setPinStateType(kRumorsPinState);
    setSortStateType(kRumorsSortState);
    setFilterStateType1(kRumorsFilterState);
    setSortKey(kSortType);
}

// The caller gets an autoreleased list and must retain it or add it to a parent to keep it. When
// init fails nobody else holds the list yet, so it is deleted here.
KVStatusRumorList* KVStatusRumorList::create(int mode, KVRegionMap* regionMap) {
    auto* list = new KVStatusRumorList();
    if (list->init(mode, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

bool KVStatusRumorList::init(int mode, KVRegionMap* regionMap) {
    // The ship is required up front because measureDistance and onRowAction use it without a test
    // of their own.
    if (!engine::CCLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) return false;
    // Has to come before the first reloadRows below, which takes the database, the game data and
    // the region map from the base.
    adoptGameState(regionMap);
    setRowHeight(kRumorsRowHeight);
    setRowWidth(kRumorsRowWidth);
    initHalfTable(mode, "Known Rumors", "No known Rumors match the current filter. Perhaps ask around.");
    engine::CCNode* actions = KVStatusListParts::actionNode(*this, true);
    // Only the local key is looked up when rows are built; the "all" filter works simply by the
    // local one being absent.
    engine::CCNode* filters = KVStatusListParts::holder(
        KVStatusListParts::filterRow(
            *this, {{"btn_table9_filter_all_normal", kFilterAll}, {"btn_table9_filter_local_normal", kFilterLocal}}, 6,
            kRumorsMenuPriority),
        120, 60);
    engine::CCNode* sorts =
        KVStatusListParts::holder(KVStatusListParts::sortRow(*this, {{"btn_table9_sort_type_normal", kSortType},
                                                                     {"btn_table9_sort_distance_normal", kSortDistance},
                                                                     {"btn_table9_sort_name_az_normal", kSortName},
                                                                     {"btn_table9_sort_time_normal", kSortTime}}),
                                  218, 60);
    setDropdownContents(actions, filters, sorts);
    // The first fill comes last, once the row size, the empty-list text and the dropdowns are in
    // place.
    reloadRows(false, true);
    return true;
}

// ---- Rows

KVEGenericTableItem* KVStatusRumorList::rowAt(int index) {
    // Null for an index outside the rows, including the -1 that stands for no selection. The item
    // belongs to the row array, which the next reload replaces, so callers should not keep the
    // pointer across a reload.
    engine::CCArray* rows = getRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) return nullptr;
    return static_cast<KVEGenericTableItem*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

std::string KVStatusRumorList::eraTitle(int era, int turn) {
    if (era == kRumorsCenturyEra) return turn < kRumorsFourthCenturyTurn ? "3rd Century" : "4th Century";
    return eraName(era);
}

// The autoSelect argument is ignored: the base is passed true whatever the caller gave.
void KVStatusRumorList::reloadRows(bool keepOffset, bool) {
    getHoverLayer()->removeHoverGroup(0);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = getGameDb();
    engine::CCArray* rows = engine::CCArray::create();
    const int era = map->getCurrentEra();
    // In eras 0, 4 and 10 the list starts without a galaxy-wide row.
    if (era != 0 && era != 4 && era != 10) {
        KVEGenericTableItem* row = KVEGenericTableItem::create();
        row->setType(kRowEra);
        row->setItemId(-1);
        // Negating the era puts this row first under the type sort: era 9 becomes -9, below the
        // positive rumor types. The pane turns the sign back.
        row->setValue1(-era);
        row->setValue2(0);
        row->setValue4(0);
        // With 0 jumps and -1 AU the row also leads the distance sort, ahead of a rumor in the
        // local quadrant with 0 and 0. Under the name sort it has no special place and goes by its
        // title.
        row->setValue5(-1);
        row->setTitle(eraTitle(era, getGameData()->getTurn()));
        row->setText("Galaxy Wide");
        rows->addObject(row);
    }
    // The order of these three reads is the order in which tied rows appear: zones, then systems,
    // then quadrants.
    addRumorRows(rows, kRowZone, db->readRumorZonesKnown());
    addRumorRows(rows, kRowSystem, db->readRumorPlanetsKnown());
    addRumorRows(rows, kRowQuadrant, db->readRumorQuadrantsKnown());
    std::vector<KVEGenericTableItem*> sorted;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        // std::sort does not keep the order of equal elements, so each row gets its read position
        // as a unique last tie-breaker. It must be set before sorting.
        row->setRefId(static_cast<int>(i));
        sorted.push_back(row);
    }
    const int key = getSortKey();
    // With an unknown key the rows stay in the order they were read.
    if (key == kSortType || key == kSortName || key == kSortTime || key == kSortDistance) {
        std::sort(sorted.begin(), sorted.end(),
                  [key](KVEGenericTableItem* a, KVEGenericTableItem* b) { return rowBefore(key, *a, *b); });
    }
    engine::CCArray* shown = engine::CCArray::createWithCapacity(rows->count());
    for (KVEGenericTableItem* row : sorted) shown->addObject(row);
    // The rows, their count and the selection are set before the base reloads, so that it works on
    // matching values. The selection is dropped because after a new sort or filter the old index
    // may point at another rumor.
    setRows(shown);
    setRowCount(static_cast<int>(shown->count()));
    setSelectedRow(-1);
    KVLayerHalfTable::reloadRows(keepOffset, true);
}

// The kind alone decides which model the array's objects are cast to, so it must match the query
// that filled the array. A null array adds no rows.
void KVStatusRumorList::addRumorRows(engine::CCArray* rows, int kind, engine::CCArray* rumors) {
    engine::CCDictionary* active = getActiveFilters();
    // Without a dictionary of active filters nothing is filtered.
    const bool local = active != nullptr && active->objectForIntKey(kFilterLocal) != nullptr;
    const int here = static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getRegionId();
    for (unsigned int i = 0; rumors != nullptr && i < rumors->count(); ++i) {
        KVEGenericTableItem* row = KVEGenericTableItem::create();
        row->setType(kind);
        int regionId = -1;
        int worldId = 0;
        if (kind == kRowZone) {
            auto* rumor = static_cast<KVERumorZoneModel*>(rumors->objectAtIndex(i));
            // The item id is the zone's here, the planet's for a system and the region's for a
            // quadrant; onRowAction, onRowPinnedTap and the pane all rely on this difference.
            row->setItemId(rumor->getMapZoneId());
            row->setValue1(rumor->getRumorType());
            row->setValue2(rumor->getTurnStarted());
            row->setTitle(zoneRumorName(rumor->getRumorType()));
            row->setText(rowFormat("At Landing Zone %s", rumor->getName().c_str()));
            regionId = rumor->getRegionId();
            worldId = rumor->getWorldId();
        } else if (kind == kRowSystem) {
            auto* rumor = static_cast<KVERumorPlanetModel*>(rumors->objectAtIndex(i));
            row->setItemId(rumor->getMapPlanetId());
            row->setValue1(rumor->getRumorType());
            row->setValue2(rumor->getTurnStarted());
            row->setTitle(systemRumorName(rumor->getRumorType()));
            row->setText(rowFormat("At System %s", rumor->getName().c_str()));
            // The bare system name is kept beside the finished subtitle because the pane builds
            // its title and story from it.
            row->setExtraText1(rumor->getName());
            regionId = rumor->getRegionId();
            worldId = rumor->getWorldId();
        } else {
            auto* rumor = static_cast<KVERumorQuadrantModel*>(rumors->objectAtIndex(i));
            row->setItemId(rumor->getRegionId());
            row->setValue1(rumor->getRumorType());
            row->setValue2(rumor->getTurnStarted());
            row->setTitle(quadrantRumorName(rumor->getRumorType()));
            row->setText(rowFormat("In Quadrant %s", rumor->getName().c_str()));
            regionId = rumor->getRegionId();
        }
        // Rows dropped by the filter leave before measureDistance, which spares their database
        // reads.
        if (local && regionId != here) continue;
        row->setValue3(regionId);
        // A quadrant rumor has no world to measure to; the -1 makes measureDistance stop after the
        // jumps.
        measureDistance(row, regionId, kind == kRowQuadrant ? -1 : worldId);
        rows->addObject(row);
    }
}

// Fills in either jumps or AU, never both above 0: jumps between quadrants, AU only inside the
// ship's own reach without a jump.
void KVStatusRumorList::measureDistance(KVEGenericTableItem* row, int regionId, int worldId) {
    KWGGameDb* db = getGameDb();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(regionId);
    const int q = db->readMapRouteDistance(map->getCurrentQuadrant()->getId(), quadrant->getId());
    // The distance counts the starting quadrant too, so 2 gives 1 jump and 4 gives 3. Anything
    // below 2 counts as no jump.
    const int jumps = q >= 2 ? q - 1 : 0;
    row->setValue4(jumps);
    row->setValue5(0);
    if (jumps != 0 || worldId < 0) return;
    KVERegionMapWorldModel* world = db->readRegionMapWorld(regionId, worldId);
    KVMapShipSprite* ship = map->getShipSprite();
    const float dx = static_cast<float>(world->getTileX() - ship->getTileX());
    const float dy = static_cast<float>(world->getTileY() - ship->getTileY());
    // The straight line in map tiles, cut to a whole number: 3 across and 4 up give 5, while 1 and
    // 1 give 1.41 and so 1. On the world's own tile it is 0, which distanceText leaves blank.
    row->setValue5(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
}

bool KVStatusRumorList::rowBefore(int key, const KVEGenericTableItem& a, const KVEGenericTableItem& b) {
    switch (key) {
    case kSortType:
        // Kinds are not compared, so a zone rumor and a system rumor of the same type number tie
        // and fall back on the read order.
        if (rumorType(a) != rumorType(b)) return rumorType(a) < rumorType(b);
        break;
    case kSortName:
        if (const int order = KVStatusListParts::nameOrder(a.getTitle(), b.getTitle())) return order < 0;
        break;
    case kSortTime:
        if (rumorStart(a) != rumorStart(b)) return rumorStart(a) < rumorStart(b);
        // Here and under the distance sort equal rows put the higher type first, the reverse of
        // the type sort: of two rumors begun on the same turn, type 12 comes before type 4.
        if (rumorType(a) != rumorType(b)) return rumorType(a) > rumorType(b);
        break;
    case kSortDistance:
        // Jumps weigh before AU: a system 9 AU away (0 jumps, 9) comes before one in the next
        // quadrant (1 jump, 0).
        if (rumorJumps(a) != rumorJumps(b)) return rumorJumps(a) < rumorJumps(b);
        if (rumorAu(a) != rumorAu(b)) return rumorAu(a) < rumorAu(b);
        if (rumorType(a) != rumorType(b)) return rumorType(a) > rumorType(b);
        break;
    default:
        break;
    }
    // Read positions are unique, so two different rows never compare equal and a row is never
    // before itself, as std::sort requires.
    return rumorSequence(a) < rumorSequence(b);
}

std::string KVStatusRumorList::distanceText(const KVEGenericTableItem& row) {
    // AU is tested first, and a row with AU has no jumps: 5 AU reads "5 AU", 1 jump "1 Jump", 3
    // jumps "3 Jumps". The era row and a place with neither stay blank.
    if (rumorAu(row) >= 1) return rowFormat("%d AU", rumorAu(row));
    const int jumps = rumorJumps(row);
    return jumps <= 0 ? std::string() : jumps == 1 ? std::string("1 Jump") : rowFormat("%d Jumps", jumps);
}

const char* KVStatusRumorList::rowIcon(const KVEGenericTableItem& row) {
    // The kind has to be tested with the type, since 7 and 8 name other rumors among zones and
    // systems.
    const bool eraMade = rumorKind(row) == kRowQuadrant && rumorType(row) >= 7 && rumorType(row) <= 8;
    return rumorKind(row) == kRowEra || eraMade ? "icon_era.png" : "icon_rumor.png";
}

// ---- Cells

engine::extension::CCTableViewCell* KVStatusRumorList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    const float w = kRumorsRowWidth;
    const float h = kRumorsRowHeight;
    // A recycled cell still shows its former row. The parts are therefore built once for a new
    // cell, and everything that depends on the row is set again further down for new and recycled
    // cells alike.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
        cell->addChildKeepZ(rowBackground(w, h));
        cell->addChildKeepZ(rowHighlight(w, h, false));
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_rumor.png");
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        icon->setPosition(CCPoint(5, h / 2));
        cell->addChild(icon, 1, kRumorsIconTag);
        engine::CCLabelBMFont* title = label("", kRumorsTitleTag, kKVFontModalTitle, w - 70);
        title->setAnchorPoint(CCPoint(0, 0));
        title->setPosition(CCPoint(64, 52));
        cell->addChildWithZ(title, 1);
        engine::CCLabelBMFont* subtitle = label("", kRumorsSubtitleTag, kKVFontBodySmallBlue, 0);
        subtitle->setAnchorPoint(CCPoint(0, 1));
        subtitle->setPosition(CCPoint(70, 48));
        cell->addChildWithZ(subtitle, 1);
        engine::CCLabelBMFont* distance = label("", kRumorsDistanceTag, kKVFontTableTitle, w - 70);
        distance->setAnchorPoint(CCPoint(1, 0));
        distance->setPosition(CCPoint(w - 10, 4));
        cell->addChildWithZ(distance, 1);
    }
    KVEGenericTableItem* row = rowAt(static_cast<int>(index));
    if (row == nullptr) return cell;
    const bool selected = static_cast<int>(index) == getSelectedRow();
    // Tag 9986 shows on an unselected row and 9987 on the selected one. Both are switched each
    // time, because the cell may last have served a row in the other state.
    if (engine::CCNode* plain = cell->getChildByTag(9986)) plain->setVisible(!selected);
    if (engine::CCNode* chosen = cell->getChildByTag(9987)) chosen->setVisible(selected);
    auto* icon = static_cast<engine::CCSprite*>(cell->getChildByTag(kRumorsIconTag));
    setSpriteImage(icon, rowIcon(*row), true);
    // Fitted after the image is set, since the new frame may differ in size from the one before.
    KWGCardParts::fitIcon(icon, kRumorsIconSide);
    KVStatusListParts::setLabelText(cell, kRumorsTitleTag, row->getTitle());
    KVStatusListParts::setLabelText(cell, kRumorsSubtitleTag, row->getText());
    // One line under the title, clear of the distance below it.
    fitLabelToWidth(static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kRumorsSubtitleTag)), w - 80);
    KVStatusListParts::setLabelText(cell, kRumorsDistanceTag, distanceText(*row));
    return cell;
}

// ---- Courses

void KVStatusRumorList::onRowAction(int index) {
    // Plans the route, tells the result in a toast and then moves the map under the list as the
    // mode asks. The era row has no place and is left out.
    KVEGenericTableItem* row = rowAt(index);
    if (row == nullptr || rumorKind(*row) == kRowEra) return;
    KWGGameDb* db = getGameDb();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    const int kind = rumorKind(*row);
    KVEMapPlanetModel* planet = nullptr;
    // A zone leads to its planet and the planet to its region; a quadrant rumor keeps planet null
    // and its item id already is the region.
    if (kind == kRowZone) planet = db->readMapPlanetById(db->readMapZone(row->getItemId())->getPlanetId());
    if (kind == kRowSystem) planet = db->readMapPlanetById(row->getItemId());
    const int regionId = planet != nullptr ? planet->getRegionId() : row->getItemId();
    KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(regionId);
    // The result counts the current quadrant: 1 means the place is in this quadrant, 4 means 3
    // jumps. Every message below takes one off for that reason.
    const int q = map->planRoute(quadrant->getId(), planet != nullptr ? planet->getWorldId() : 0, 0);
    map->navigateToWaypoint(false);
    if (q < 1) {
        // No gate route reaches the rumor's quadrant: nothing to count.
        showToast("No course to this Rumor's location can be plotted from here.");
        return;
    }
    if (kind == kRowQuadrant) {
        showToast(q < 2 ? std::string("Already in effected quadrant")
                        : rowFormat("Plotted route to quadrant %d jumps away", q - 1));
        if (getMode() == 2) sendSelectionToMap(quadrant->getId());
        return;
    }
    const char* what = kind == kRowSystem ? "system" : "zone";
    showToast(q == 1 ? rowFormat("Plotted route within quadrant to affected %s%s", what, kind == kRowZone ? "." : "")
                     : rowFormat("Plotted route to affected %s %d jumps away", what, q - 1));
    // Outside the map mode only the quadrant can be chosen, so the planet's position is not
    // needed.
    if (getMode() != 1) {
        sendSelectionToMap(quadrant->getId());
    } else if (kind == kRowZone) {
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        // Reads the ship's destination tile, so it must stay after planRoute and
        // navigateToWaypoint.
        sendRouteToMap(CCPoint(ship->getDestTileX(), ship->getDestTileY()), true);
    } else if (q == 1) {
        // A system's tile is sent only when it lies in the current quadrant, as tile positions
        // belong to one region's map.
        KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
        sendRouteToMap(CCPoint(world->getTileX(), world->getTileY()), true);
    }
}

// Only shows the place: unlike onRowAction it plans no route and raises no toast.
void KVStatusRumorList::onRowPinnedTap(int index) {
    KVEGenericTableItem* row = rowAt(index);
    if (row == nullptr || rumorKind(*row) == kRowEra) return;
    KWGGameDb* db = getGameDb();
    const int kind = rumorKind(*row);
    if (kind == kRowQuadrant) {
        if (getMode() == 2) sendSelectionToMap(db->readMapQuadrantByRegion(row->getItemId())->getId());
        return;
    }
    KVEMapPlanetModel* planet = kind == kRowZone
                                    ? db->readMapPlanetById(db->readMapZone(row->getItemId())->getPlanetId())
                                    : db->readMapPlanetById(row->getItemId());
    KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(planet->getRegionId());
    if (getMode() != 1) {
        sendSelectionToMap(quadrant->getId());
    } else if (quadrant->getId() == static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId()) {
        // In map mode a place in another quadrant is passed over, because its tile is not on the
        // map below.
        KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
        sendRouteToMap(CCPoint(world->getTileX(), world->getTileY()), true);
    }
}

// ---- Keys

void KVStatusRumorList::keyReleased(int keyCode) {
    // The base handles the key first. Closing stays the last step, so nothing here uses the list
    // afterwards.
    KVLayerHalfTable::keyReleased(keyCode);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    if (map != nullptr && map->shortcutOption(keyCode) == kRumorsShortcut) close();
}
