/*
 * Lists the player's missions and narrative objectives as table rows and lets the player plot a
 * course to one or abandon it. Data flows in two stages: loadRows reads the database into
 * m_rowSource, then reloadRows filters and sorts that set into the shown rows, so a change of
 * filter or sort need not touch the database. Rows are generic items whose numbered value fields
 * carry the deadline, place, distance and payment, written by the add methods and read back
 * through the small row helpers. Row taps and dialogs work by index into the shown rows, so the
 * selection is cleared at each reload. Abandoning changes the database first and then runs the
 * whole load again.
 */
#include "game/status/KVStatusMissionList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVQuestLocation.h"
#include "game/status/KVStatusMissionStepList.h"
#include "game/status/KVStatusQuestStepList.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEQuestLog2Model.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kMissionsRowWidth = 335;
constexpr int kMissionsRowHeight = 105;
constexpr int kMissionsShortcut = 6002;
constexpr int kMissionsPinState = 37;
constexpr int kMissionsSortState = 40;
constexpr int kMissionsFilterStates[] = {43, 63, 73};
// The touch dispatcher asks lower numbers first, so the buttons in the dropdowns get a touch ahead
// of listeners with higher numbers.
constexpr int kMissionsMenuPriority = -1002;
constexpr int kMissionsPanePriority = -512;
// Missions of this type and above belong to the story.
constexpr int kMissionsFirstStoryType = 900;
// Up to this type a mission is a contact's; its abandonment costs Rep.
constexpr int kMissionsLastGenericType = 1000;
constexpr int kMissionsAbandonedScore = 24;
constexpr int kMissionsTitleLength = 28;
// The cell's parts.
constexpr int kMissionsIconTag = 124;
constexpr int kMissionsPropTag = 125;
constexpr int kMissionsTitleTag = 201;
constexpr int kMissionsDistanceTag = 203;
constexpr int kMissionsDeadlineTag = 1000;

const char* const kMissionsEmptyText =
    "No active Missions match the current filter. Meet with a Contact to take Missions.";

// What a row carries, by the item's fields.
int rowKind(const KVEGenericTableItem& row) {
    return row.getType();
}
// A game turn, not a duration; the cell subtracts the current turn from it. For a quest, -1 stands
// for an unknown expiry.
int rowDeadline(const KVEGenericTableItem& row) {
    return row.getValue1();
}
int rowType(const KVEGenericTableItem& row) {
    return row.getValue2();
}
// The zone is -1 when the row has no place on the map; check for that before reading the zone from
// the database.
int rowZone(const KVEGenericTableItem& row) {
    return row.getValue3();
}
int rowQuadrant(const KVEGenericTableItem& row) {
    return row.getValue4();
}
// The sign carries the unit: below zero is a tile distance within the quadrant, zero is local,
// above zero is a number of jumps. Sorting and distanceText both rely on this.
int rowDistance(const KVEGenericTableItem& row) {
    return row.getValue5();
}
// The sum of the payments of the mission's steps; it stays 0 for quests, which hides the total in
// the distance line.
int rowPayment(const KVEGenericTableItem& row) {
    return row.getValue6();
}
bool rowLocal(const KVEGenericTableItem& row) {
    return row.getValue7() == 1;
}
bool rowActive(const KVEGenericTableItem& row) {
    return row.getCount() == 1;
}

// Writes each value field a helper reads, so a row that is never given a place keeps -1 for zone
// and quadrant and is handled as having no destination.
KVEGenericTableItem* newRow(int kind, int id, int ref, int deadline, int type, const std::string& title) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setType(kind);
    row->setItemId(id);
    row->setRefId(ref);
    row->setValue1(deadline);
    row->setValue2(type);
    row->setValue3(-1);
    row->setValue4(-1);
    row->setValue5(0);
    row->setValue6(0);
    row->setValue7(0);
    // The count field serves as the active flag. Kind 1 starts active; other kinds start inactive,
    // and addMissionRows switches a mission on when one of its steps qualifies.
    row->setCount(kind == 1 ? 1 : 0);
    row->setTitle(title);
    return row;
}

// Titles compare byte by byte as signed values over the shorter title.
int missionsTitleOrder(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // With signed bytes, values of 128 and up turn negative and sort ahead of ASCII: 0xC3
        // becomes -61 and comes before 'A', which is 65.
        const signed char x = static_cast<signed char>(a[i]);
        const signed char y = static_cast<signed char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Tile distances (negative) come first, nearer first; then local and jumps.
bool missionsNearer(const KVEGenericTableItem& a, const KVEGenericTableItem& b) {
    const int da = rowDistance(a);
    const int db = rowDistance(b);
    const int groupA = da < 0 ? 0 : 1;
    const int groupB = db < 0 ? 0 : 1;
    if (groupA != groupB) return groupA < groupB;
    // Magnitudes are compared because tile distances are stored negative: -3 must come before -7.
    // Together with the grouping above, the values -7, 2, 0, -3 sort as -3, -7, 0, 2.
    if (std::abs(da) != std::abs(db)) return std::abs(da) < std::abs(db);
    // At equal distance the better paid mission comes first.
    return rowPayment(a) > rowPayment(b);
}

bool missionsBefore(int key, const KVEGenericTableItem& a, const KVEGenericTableItem& b) {
    switch (key) {
    case KVStatusMissionList::kSortType:
        if (rowKind(a) != rowKind(b)) return rowKind(a) < rowKind(b);
        // Descending, so within one kind the high story types stand above the ordinary missions.
        return rowType(a) > rowType(b);
    case KVStatusMissionList::kSortName:
        return missionsTitleOrder(a.getTitle(), b.getTitle()) < 0;
    case KVStatusMissionList::kSortDeadline:
        // Earliest turn first, which also puts quests with the unknown expiry of -1 at the top.
        if (rowDeadline(a) != rowDeadline(b)) return rowDeadline(a) < rowDeadline(b);
        return rowType(a) > rowType(b);
    case KVStatusMissionList::kSortDistance:
        return missionsNearer(a, b);
    default:
        // With an unknown key no row precedes another, and the stable sort in reloadRows then
        // leaves the load order as it is.
        return false;
    }
}

void missionsSetText(engine::CCNode* cell, int tag, const std::string& text) {
    // A missing tag, or a node that is not a bitmap font label, is passed over without effect.
    if (auto* made = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) made->setString(text.c_str());
}

}  // namespace

KVStatusMissionList::KVStatusMissionList() {
    setPinStateType(kMissionsPinState);
    setSortStateType(kMissionsSortState);
    setFilterStateType1(kMissionsFilterStates[0]);
    setFilterStateType2(kMissionsFilterStates[1]);
    setFilterStateType3(kMissionsFilterStates[2]);
    setClearsOwnPaneWhenEmpty(true);
    // reloadRows reads the sort key, and init already reaches it through loadRows, so a key has to
    // be in place before init runs.
    setSortKey(kSortType);
}

KVStatusMissionList::~KVStatusMissionList() {
    // Balances the retain in setRowSource. The macro accepts null, which matters when init fails
    // before any rows were loaded.
    CC_SAFE_RELEASE(m_rowSource);
}

KVStatusMissionList* KVStatusMissionList::create(int mode, KVRegionMap* regionMap,
                                                 KVMapOverlayDelegate* overlayDelegate) {
    auto* list = new KVStatusMissionList();
    if (list->init(mode, regionMap, overlayDelegate)) {
        // Only a list that passed init enters the autorelease pool; a failed one is deleted
        // directly. The caller must add or retain the result for it to outlive the pool.
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

bool KVStatusMissionList::init(int mode, KVRegionMap* regionMap, KVMapOverlayDelegate* overlayDelegate) {
    // The map and its ship sprite are checked here once because later code, such as
    // tileDistanceToWorld during the first load, uses them without a check.
    if (!engine::CCLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    adoptGameState(regionMap);
    setOverlayDelegate(overlayDelegate);
    setRowWidth(kMissionsRowWidth);
    setRowHeight(kMissionsRowHeight);
    initHalfTable(mode, "Missions", kMissionsEmptyText);

    // Shared by the filter and sort menus. Aligning lays the items out around the menu's origin,
    // so the positions given to these menus further down are the centres of their rows.
    auto menuOf = [](engine::CCArray* items, float width, float height) {
        engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
        menu->alignItemsHorizontallyWithPadding(6);
        menu->setTouchPriority(kMissionsMenuPriority);
        menu->setContentSize(CCSize(width, height));
        return menu;
    };
    // Take Action: plot a course (1), abandon (3).
    engine::CCArray* actions = engine::CCArray::create();
    for (const auto& action : {std::make_pair("btn_table9_waypoint", 1), std::make_pair("btn_cancelmission", 3)}) {
        engine::CCMenuItemSprite* item =
            menuItem(action.first, this, menu_selector(KVLayerHalfTableBase::onActionItem));
        // Both buttons call the same handler, so this number is what tells one command from the
        // other.
        item->setUserObject(engine::CCInteger::create(action.second));
        actions->addObject(item);
    }
    engine::CCMenu* actionMenu = engine::CCMenu::createWithArray(actions);
    actionMenu->alignItemsVerticallyWithPadding(6);
    actionMenu->setTouchPriority(kMissionsMenuPriority);
    // Allows 40 for each of the two buttons plus 10 to spare, 90 in all, and the menu sits at half
    // of that. Another button needs a larger figure here.
    const float actionHeight = 40.0f * 2 + 10;
    actionMenu->setPosition(CCPoint(65, actionHeight / 2));
    engine::CCNode* actionNode = engine::CCNode::create();
    actionNode->setContentSize(CCSize(130, actionHeight));
    actionNode->addChildKeepZ(actionMenu);

    // Filters: all, local, story on top; active, pending below.
    auto filterRow = [this, &menuOf](std::initializer_list<std::pair<const char*, int>> keys, float y) {
        engine::CCArray* items = engine::CCArray::create();
        for (const auto& key : keys) {
            engine::CCMenuItemSprite* item =
                menuItemFromFrame(key.first, this, menu_selector(KVLayerHalfTableBase::onFilterItem), -1, true);
            // Ties the button to its filter key; reloadRows looks the same keys up among the
            // active filters.
            addFilterItem(item, key.second);
            items->addObject(item);
        }
        engine::CCMenu* menu = menuOf(items, 180, 50);
        menu->setPosition(CCPoint(90, y));
        return menu;
    };
    engine::CCNode* filterNode = engine::CCNode::create();
    // The two rows are 50 high and centred at 83 and 28, so they cover 58 to 108 and 3 to 53 of
    // these 120 units without overlapping.
    filterNode->setContentSize(CCSize(180, 120));
    filterNode->addChildKeepZ(filterRow({{"btn_table5_filter_all_normal", kFilterAll},
                                         {"btn_table9_filter_local_normal", kFilterLocal},
                                         {"btn_filter_story_normal", kFilterStory}},
                                        83));
    filterNode->addChildKeepZ(filterRow(
        {{"btn_filter_mission_active_normal", kFilterActive}, {"btn_filter_mission_pending_normal", kFilterPending}},
        28));

    engine::CCArray* sorts = engine::CCArray::create();
    for (const auto& sort : {std::make_pair("btn_table9_sort_type_normal", int(kSortType)),
                             std::make_pair("btn_table9_sort_name_az_normal", int(kSortName)),
                             std::make_pair("btn_table9_sort_distance_normal", int(kSortDistance)),
                             std::make_pair("btn_table9_sort_time_normal", int(kSortDeadline))}) {
        engine::CCMenuItemSprite* item =
            menuItemFromFrame(sort.first, this, menu_selector(KVLayerHalfTableBase::onSortItem), -1, true);
        item->setUserObject(engine::CCInteger::create(sort.second));
        sorts->addObject(item);
    }
    engine::CCMenu* sortMenu = menuOf(sorts, 218, 60);
    sortMenu->setPosition(CCPoint(109, 30));
    engine::CCNode* sortNode = engine::CCNode::create();
    sortNode->setContentSize(CCSize(218, 60));
    sortNode->addChildKeepZ(sortMenu);

    setDropdownContents(actionNode, filterNode, sortNode);
    // There is no scroll position worth keeping on the first load, hence false.
    loadRows(false);
    return true;
}

// ---- Rows

void KVStatusMissionList::setRowSource(engine::CCArray* rows) {
    // Retaining before releasing keeps the array alive if the one passed in is the one already
    // held.
    CC_SAFE_RETAIN(rows);
    CC_SAFE_RELEASE(m_rowSource);
    m_rowSource = rows;
}

// The index counts the filtered and sorted rows, not m_rowSource. A selection of -1 or a stale
// index gives null, which callers test for. The pointer is borrowed and must not be used after a
// reload, which may free the row.
KVEGenericTableItem* KVStatusMissionList::rowAt(int index) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) return nullptr;
    return static_cast<KVEGenericTableItem*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

void KVStatusMissionList::loadRows(bool keepOffset) {
    KWGGameDb* db = getGameDb();
    // The new array has to be installed first, since both add methods append to m_rowSource.
    // reloadRows comes last because it reads the complete set.
    setRowSource(engine::CCArray::create());
    addMissionRows(db->readGameMissions(), db->readGameMissionStepsAll());
    addQuestRows();
    reloadRows(keepOffset, true);
}

// Straight-line distance from the ship in tiles, rounded down. A ship at (10, 10) and a world at
// (13, 15) give the root of 34, about 5.83, so 5. The result only means something for a world in
// the ship's own quadrant, so callers use it when the route has no jumps.
int KVStatusMissionList::tileDistanceToWorld(int regionId, int worldId) {
    KVERegionMapWorldModel* world = getGameDb()->readRegionMapWorld(regionId, worldId);
    KVMapShipSprite* ship = static_cast<KVRegionMap*>(getRegionMap())->getShipSprite();
    const float dx = static_cast<float>(world->getTileX() - ship->getTileX());
    const float dy = static_cast<float>(world->getTileY() - ship->getTileY());
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// Builds one row per mission by scanning the whole step list for its steps. The first matching
// step supplies the place, the local flag and the title mark; payments are summed over all of the
// mission's steps, and the distance follows the steps the character knows of, one leg after
// another.
void KVStatusMissionList::addMissionRows(engine::CCArray* missions, engine::CCArray* steps) {
    KWGGameDb* db = getGameDb();
    const int here = static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId();
    for (unsigned int m = 0; m < missions->count(); ++m) {
        auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(m));
        KVEGenericTableItem* row = newRow(kRowMission, mission->getId(), mission->getFactionId(), mission->getEndTurn(),
                                          mission->getMissionType(), mission->getMissionTitle());
        // One icon at most, with guest ahead of prisoner ahead of package. An empty name makes
        // tableCellAtIndex hide the icon.
        const char* prop = mission->getRequiresGuest() >= 1      ? "icon_prop_mission_passenger.png"
                           : mission->getRequiresPrisoner() >= 1 ? "icon_prop_mission_prisoner.png"
                           : mission->getRequiresPackage() > 0   ? "icon_prop_mission_package.png"
                                                                 : "";
        row->setExtraText1(prop);
        int from = here;
        int distance = 0;
        int payment = 0;
        bool first = true;
        int regionId = -1;
        int worldId = -1;
        for (unsigned int i = 0; i < steps->count(); ++i) {
            auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
            if (step->getMissionId() != mission->getId()) continue;
            payment += step->getPayment();
            if (first) {
                first = false;
                // The zone leads to its planet, which gives the region and world needed for a tile
                // distance. These stay those of the first step for the rest of the loop.
                KVEMapZoneModel* zone = db->readMapZone(step->getMapZoneId());
                KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
                regionId = planet->getRegionId();
                worldId = planet->getWorldId();
                row->setValue3(step->getMapZoneId());
                row->setValue4(step->getQuadId());
                row->setValue7(step->getQuadId() == here ? 1 : 0);
                // A negative value on the first step marks the title with "* ". The mark becomes
                // part of the row's title, so it also counts in the sort by name and in the length
                // limit.
                if (step->getCharacterKnows() < 0) row->setTitle(rowFormat("* %s", mission->getMissionTitle().c_str()));
            }
            // One step with the value 2 is enough to make the mission active. Steps with -2 add to
            // the distance below but leave the row pending.
            if (step->getCharacterKnows() == 2) row->setCount(1);
            if (step->getCharacterKnows() == 2 || step->getCharacterKnows() == -2) {
                // A route distance counts the starting quadrant, so 1 means the same quadrant and
                // 4 means 3 jumps. The max treats anything below 1 as the same quadrant.
                const int leg = std::max(db->readMapRouteDistance(from, step->getQuadId()), 1) - 1;
                from = step->getQuadId();
                // Once jumps have been counted, a leg inside one quadrant adds 0 and must not turn
                // the sum back into a tile distance.
                if (leg > 0 || distance > 0) {
                    // The max discards an earlier negative tile distance: after a local first step
                    // of -12, a leg of 3 jumps gives 3, not -9. Legs of 3 and then 2 give 5.
                    distance = std::max(distance, 0) + leg;
                } else {
                    distance = -tileDistanceToWorld(regionId, worldId);
                }
            }
        }
        // A mission whose steps cannot be read (a step without a place) is
        // kept in the save: it is only left out of the list.
        if (first) continue;
        row->setValue5(distance);
        row->setValue6(payment);
        m_rowSource->addObject(row);
    }
}

void KVStatusMissionList::addQuestRows() {
    KWGGameDb* db = getGameDb();
    const int here = static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId();
    engine::CCArray* entries = db->readQuestLog2s();
    for (unsigned int i = 0; i < entries->count(); ++i) {
        auto* entry = static_cast<KVEQuestLog2Model*>(entries->objectAtIndex(i));
        const KVQuestLocation place = KVQuestLocation::find(*db, *entry);
        if (!place.listed()) continue;
        // For a quest the item id is the entry's pre-state, which the step list and
        // deleteQuestState later receive, and the ref id is a story id rather than a faction.
        KVEGenericTableItem* row = newRow(kRowQuest, entry->getPreState(), entry->getStoryId(), entry->getGameTurn(),
                                          entry->getStoryTypeId(), entry->getTitle());
        if (place.kind == 0) {
            // Zone and quadrant remain -1 here, so no course can be plotted; the -1 as distance
            // sorts the row among the nearest ones.
            row->setValue5(-1);
        } else {
            row->setValue3(place.zone != nullptr ? place.zone->getId() : -1);
            row->setValue4(place.quadrantId);
            row->setValue7(place.quadrantId == here ? 1 : 0);
            int distance = std::max(db->readMapRouteDistance(here, place.quadrantId), 1) - 1;
            // A tile distance needs a zone. A quest known only by its quadrant keeps 0 when that
            // is the current one and reads "Local".
            if (distance == 0 && place.zone != nullptr) distance = -tileDistanceToWorld(place.regionId, place.worldId);
            row->setValue5(distance);
        }
        m_rowSource->addObject(row);
    }
}

// Derives the shown rows from m_rowSource without changing it. The second argument is ignored, and
// the base class is always passed true in its place.
void KVStatusMissionList::reloadRows(bool keepOffset, bool) {
    getHoverLayer()->removeHoverGroup(0);
    std::vector<KVEGenericTableItem*> rows;
    for (unsigned int i = 0; i < m_rowSource->count(); ++i) {
        rows.push_back(static_cast<KVEGenericTableItem*>(m_rowSource->objectAtIndex(i)));
    }
    engine::CCDictionary* active = getActiveFilters();
    auto on = [active](int key) { return active != nullptr && active->objectForIntKey(key) != nullptr; };
    const bool anyFilter = active != nullptr && active->count() > 0;
    const bool byStatus = on(kFilterActive) || on(kFilterPending);
    auto keeps = [&](const KVEGenericTableItem& row) {
        // With no filter on, only active rows show. Switching on Local alone therefore also brings
        // in pending local missions that the default view leaves out.
        if (!anyFilter) return rowActive(row);
        if (on(kFilterLocal) && !rowLocal(row)) return false;
        // Quests pass the story filter whatever their type; only missions are measured against the
        // story threshold.
        if (on(kFilterStory) && rowKind(row) == kRowMission && rowType(row) < kMissionsFirstStoryType) return false;
        // Local and story narrow the list together, while active and pending widen each other:
        // with both on, a row of either status stays.
        if (byStatus) return (on(kFilterActive) && rowActive(row)) || (on(kFilterPending) && !rowActive(row));
        return true;
    };
    // This drops pointers from the local vector only; the rows themselves stay owned by
    // m_rowSource for the next filter change.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](KVEGenericTableItem* row) { return !keeps(*row); }),
               rows.end());
    const int key = getSortKey();
    // Being stable, the sort keeps rows that compare equal in load order, missions ahead of
    // quests.
    std::stable_sort(rows.begin(), rows.end(),
                     [key](KVEGenericTableItem* a, KVEGenericTableItem* b) { return missionsBefore(key, *a, *b); });
    engine::CCArray* shown = engine::CCArray::createWithCapacity(static_cast<unsigned int>(rows.size()));
    for (KVEGenericTableItem* row : rows) shown->addObject(row);
    setRows(shown);
    setRowCount(static_cast<int>(rows.size()));
    // Indices now refer to a different arrangement, so an old selection could point at another
    // mission.
    setSelectedRow(-1);
    KVLayerHalfTable::reloadRows(keepOffset, true);
}

// Turns the signed distance into words: -12 gives "12 AU", 0 gives "Local", 1 gives "1 Jump" and 3
// gives "3 Jumps", followed by the total when there is a payment.
std::string KVStatusMissionList::distanceText(const KVEGenericTableItem& row) {
    const int d = rowDistance(row);
    std::string text = d < 0    ? rowFormat("%d AU", -d)
                       : d == 0 ? std::string("Local")
                       : d == 1 ? std::string("1 Jump")
                                : rowFormat("%d Jumps", d);
    if (rowPayment(row) > 0) text = rowFormat("%s; Total %s", text.c_str(), formatMoney(rowPayment(row)));
    return text;
}

std::string KVStatusMissionList::shownTitle(const std::string& title) {
    // The limit applies before the dots are added: a title of 28 bytes is shown whole, one of 29
    // becomes its first 28 plus "...".
    return title.size() > kMissionsTitleLength ? title.substr(0, kMissionsTitleLength) + "..." : title;
}

// ---- Cells

engine::extension::CCTableViewCell* KVStatusMissionList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                          unsigned int index) {
    const float w = kMissionsRowWidth;
    const float h = kMissionsRowHeight;
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // Parts are built once per cell and then reused for other rows. Whatever depends on the row
    // must therefore be set below on each call, or a recycled cell would show the previous row's
    // content.
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
        cell->addChildKeepZ(simpleRow(w, h, true));
        cell->addChildKeepZ(simpleRowSelected(w, h, false));
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_contact_story.png");
        icon->setPosition(CCPoint(w - 24, h / 2));
        cell->addChild(icon, 1, kMissionsIconTag);
        engine::CCSprite* prop = engine::CCSprite::createWithSpriteFrameName("icon_prop_mission_package.png");
        prop->setAnchorPoint(CCPoint(0, 0));
        prop->setScale(0.5f);
        prop->setPosition(CCPoint(10, 4));
        cell->addChild(prop, 1, kMissionsPropTag);
        engine::CCLabelBMFont* title = label("", kMissionsTitleTag, kKVFontBodySmallBlue, w - 60);
        title->setAnchorPoint(CCPoint(0, 1));
        title->setPosition(CCPoint(6, h - 15));
        cell->addChildWithZ(title, 1);
        engine::CCNode* deadline = labelPair("Deadline:", "", kMissionsDeadlineTag, 0, w - 60);
        deadline->setAnchorPoint(CCPoint(0, 1));
        // Its words just under the title.
        deadline->setPosition(CCPoint(-4, h - 25.5f - deadline->getContentSize().height));
        cell->addChild(deadline, 1, kMissionsDeadlineTag);
        engine::CCLabelBMFont* distance = label("", kMissionsDistanceTag, kKVFontTableTitle, 0);
        distance->setAnchorPoint(CCPoint(1, 0));
        distance->setPosition(CCPoint(w - 50, 6));
        cell->addChildWithZ(distance, 1);
    }
    KVEGenericTableItem* row = rowAt(static_cast<int>(index));
    if (row == nullptr) return cell;
    const bool selected = static_cast<int>(index) == getSelectedRow();
    // The two backgrounds are both present in the cell, and exactly one is made visible according
    // to the selection.
    if (engine::CCNode* plain = cell->getChildByTag(9986)) plain->setVisible(!selected);
    if (engine::CCNode* chosen = cell->getChildByTag(9987)) chosen->setVisible(selected);
    // The kind is tested before the ref id is used as a faction, because a quest keeps a story id
    // in that field.
    const bool quest = rowKind(*row) == kRowQuest;
    const std::string icon = quest || rowType(*row) >= kMissionsFirstStoryType
                                 ? std::string("icon_contact_story.png")
                                 : rowFormat("small_%s", factionBannerImage(row->getRefId()));
    setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(kMissionsIconTag)), icon.c_str(), true);
    engine::CCNode* prop = cell->getChildByTag(kMissionsPropTag);
    // Set both ways on each call, since a reused cell may come from a row with a different cargo.
    // The image is changed only when visible, so an empty name is never looked up.
    prop->setVisible(!quest && !row->getExtraText1().empty());
    if (prop->isVisible()) {
        setSpriteImage(static_cast<engine::CCSprite*>(prop), row->getExtraText1().c_str(), true);
    }
    missionsSetText(cell, kMissionsTitleTag, shownTitle(row->getTitle()));
    // Turns left: a deadline of 120 on turn 100 gives 20. Zero still counts as in time; from -1 on
    // a mission is overdue.
    const int d = rowDeadline(*row) - getGameData()->getTurn();
    std::string caption;
    std::string value;
    if (!quest) {
        caption = d >= 0 ? "Deadline:" : "Overdue";
        value = d >= 0 ? formatDuration(d, true) : "";
    } else {
        caption = "Objective:";
        // The unknown expiry is tested first, because subtracting the turn from -1 gives a
        // negative number that would read "Expires Soon".
        value = rowDeadline(*row) == -1 ? "Expiration Unknown" : d >= 0 ? formatDuration(d, true) : "Expires Soon";
    }
    updateLabelPair(cell->getChildByTag(kMissionsDeadlineTag), caption, value);
    missionsSetText(cell, kMissionsDistanceTag, distanceText(*row));
    // The distance line keeps below the deadline line and clear of the icon.
    if (auto* distance = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kMissionsDistanceTag))) {
        // The content size does not include the scale, so a reused cell's former scale does not
        // build up. The width limit is 335 - 70 = 265: a text 530 wide and 60 high first gets 0.5,
        // and as 30 is still above 26, it ends at 26 / 60, about 0.43.
        const CCSize size = distance->getContentSize();
        float scale = size.width > w - 70 ? (w - 70) / size.width : 1.0f;
        if (size.height * scale > 26) scale = 26 / size.height;
        distance->setScale(scale);
    }
    return cell;
}

// ---- The pane

void KVStatusMissionList::dropPaneLists() {
    // The parent owns these lists and removal may free them, so both pointers are cleared right
    // after.
    if (m_stepList != nullptr) m_stepList->removeFromParentAndCleanup(true);
    if (m_questStepList != nullptr) m_questStepList->removeFromParentAndCleanup(true);
    m_stepList = nullptr;
    m_questStepList = nullptr;
}

// Builds the pane for a row through a step list of the matching kind. That list is added as a
// child of this layer, which keeps it alive while its content is shown, and the previous one is
// dropped first so that at most one exists. Null means there is nothing to show.
KVELinearLayer* KVStatusMissionList::buildDetailPane(int index) {
    KVEGenericTableItem* row = rowAt(index);
    if (row == nullptr) return nullptr;
    dropPaneLists();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    const float width = getDetailContentSize().width - 30;
    if (rowKind(*row) == kRowQuest) {
        m_questStepList = KVStatusQuestStepList::create(row->getItemId(), map);
        if (m_questStepList == nullptr) return nullptr;
        m_questStepList->setOverlayDelegate(getOverlayDelegate());
        m_questStepList->setMode(getMode());
        addChildWithZ(m_questStepList, -1);
        return m_questStepList->buildContent(width);
    }
    m_stepList = KVStatusMissionStepList::create(row->getItemId(), map);
    if (m_stepList == nullptr) return nullptr;
    m_stepList->setOverlayDelegate(getOverlayDelegate());
    m_stepList->setMode(getMode());
    addChildWithZ(m_stepList, kKVMissionStepListZ);
    return m_stepList->buildContent(width);
}

void KVStatusMissionList::onRowAction(int index) {
    KVEGenericTableItem* row = rowAt(index);
    if (row == nullptr) return;
    playSfx1();
    KWGGameDb* db = getGameDb();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The stored quadrant is the fallback. When the row has a zone, the quadrant is looked up
    // afresh from the planet's region and the world is known too; without one, the world id stays
    // 0.
    int quadrantId = rowQuadrant(*row);
    int worldId = 0;
    if (rowZone(*row) != -1) {
        KVEMapPlanetModel* planet = db->readMapPlanetById(db->readMapZone(rowZone(*row))->getPlanetId());
        quadrantId = db->readMapQuadrantByRegion(planet->getRegionId())->getId();
        worldId = planet->getWorldId();
    }
    // The result counts the starting quadrant: 1 is a route within it, and 4 is announced below as
    // 3 jumps away. A row without a quadrant is not planned at all and gets -1.
    const int n = quadrantId == -1 ? -1 : map->planRoute(quadrantId, worldId, 0);
    map->navigateToWaypoint(false);
    const bool quest = rowKind(*row) == kRowQuest;
    if (!quest && !rowActive(*row)) return;  // an offer plots silently
    if (n < 1) {
        // No place, or no gate route there: say so rather than count.
        showToast(quest ? "No course to this personal objective can be plotted."
                        : "No course to this mission step can be plotted.");
        return;
    }
    if (quest) {
        showToast(n == 1 ? std::string("Plotted route within quadrant to personal objective")
                         : rowFormat("Plotted route to personal objective %d jumps away", n - 1));
    } else {
        showToast(n == 1 ? std::string("Plotted route within quadrant to next mission step.")
                         : rowFormat("Plotted route to mission step %d jumps away", n - 1));
    }
    // Mode 1 passes the map a tile position, the ship's destination, while other modes pass a
    // quadrant id.
    if (getMode() == 1) {
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        sendRouteToMap(CCPoint(ship->getDestTileX(), ship->getDestTileY()), true);
    } else {
        sendSelectionToMap(quadrantId);
    }
}

void KVStatusMissionList::onRowPinnedTap(int index) {
    KVEGenericTableItem* row = rowAt(index);
    // Rows without a zone have no world to point at, so the tap does nothing.
    if (row == nullptr || rowZone(*row) == -1) return;
    KWGGameDb* db = getGameDb();
    KVEMapPlanetModel* planet = db->readMapPlanetById(db->readMapZone(rowZone(*row))->getPlanetId());
    KVEMapQuadrantModel* quadrant = db->readMapQuadrantByRegion(planet->getRegionId());
    if (getMode() != 1) {
        sendSelectionToMap(quadrant->getId());
    } else if (quadrant->getId() == static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId()) {
        KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
        sendRouteToMap(CCPoint(world->getTileX(), world->getTileY()), true);
    }
}

// ---- Abandoning

KVStatusMissionList::Warning KVStatusMissionList::abandonWarning(const KVEGenericTableItem& row) {
    // Decides both the wording and whether abandoning is allowed at all; onDialogResult asks it
    // again before acting. Quests come first because their type field holds a story type id, which
    // must not be compared with mission types.
    if (rowKind(row) == kRowQuest) {
        return {true, "Dismiss Narrative Objective?",
                "I must be sure I am not interested in this narrative objective. Dismissing this narrative objective "
                "will permanently remove the reminder from my missions list and may make it difficult to track down "
                "later."};
    }
    const int type = rowType(row);
    // The bound is inclusive and overlaps the story range: a type of 950 has the story icon yet
    // still costs Rep. The checks after this one are reached only by types above 1000.
    if (type <= kMissionsLastGenericType) {
        return {true, "Abandon Mission?",
                rowFormat("I must be sure I want to permanently abandon this Mission. It will be a black mark on our "
                          "record and we will lose 5-10 Rep with the Contact and 3-6 Rep with %s.",
                          factionName(row.getRefId()))};
    }
    if (type == KVMissionIds::kArbiterNeutrality) {
        return {false, "Promise to an Arbiter",
                "I gave my word to the Arbiter that I would see this through. A promise made to an Arbiter cannot "
                "be taken back."};
    }
    if (type == KVMissionIds::kArbiterEscort) {
        return {false, "Promise to an Arbiter",
                "Breaking the arrangement with the Arbiter now would be unwise. The Arbiter is to be brought before "
                "the prince's court, and that is where I shall take them."};
    }
    return {true, "Abandon Personal Objective?", "I must be sure I want to permanently abandon this Mission."};
}

void KVStatusMissionList::onRowCommand3(int index) {
    KVEGenericTableItem* row = rowAt(index);
    if (row == nullptr) return;
    playSfx24();
    const Warning warning = abandonWarning(*row);
    if (warning.canAbandon) {
        showDialog(kKVMissionAbandonDialog, "btn_yes", "btn_no", "", warning.title, warning.message, "", this);
    } else {
        // A refusal uses the same dialog id but offers just the cancel button.
        showDialog(kKVMissionAbandonDialog, "", "", "btn_cancel", warning.title, warning.message, "", this);
    }
}

void KVStatusMissionList::onDialogResult(int dialogId, int result) {
    // The dialog result names no row, so the selected one is taken. If the selection is gone,
    // rowAt returns null and nothing is abandoned.
    KVEGenericTableItem* row = rowAt(getSelectedRow());
    if (dialogId != kKVMissionAbandonDialog || result != 1 || row == nullptr) return;
    // Permission and refusal share one dialog id, so the rule is tested again here rather than
    // relying on which buttons were offered.
    if (!abandonWarning(*row).canAbandon) return;
    abandonRow(row);
}

void KVStatusMissionList::abandonRow(KVEGenericTableItem* row) {
    KWGGameDb* db = getGameDb();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    if (rowKind(*row) == kRowQuest) {
        db->deleteQuestState(row->getItemId());
    } else {
        // Read before the delete, because the type, contact and faction are needed afterwards to
        // work out the penalties.
        KVEGameMissionModel* mission = db->readGameMission(row->getItemId());
        db->deleteGameMission(mission->getId());
        if (mission->getMissionType() <= kMissionsLastGenericType) {
            KVEGameContactModel* contact = db->readGameContact(mission->getContactId());
            // An id of -1 means no contact was found. That loss is then skipped, but the faction
            // loss below still applies.
            if (contact->getId() != -1) {
                // With 0 to 5 from randomBelow, the loss is 5 to 10; the faction loss below is 3
                // to 6 in the same way. abandonWarning quotes both ranges in its text, so change
                // them together.
                const int contactLoss = 5 + randomBelow(6);
                contact->setContactRep(contact->getContactRep() - contactLoss);
                db->updateGameContact(contact);
            }
            const int factionLoss = 3 + randomBelow(4);
            KVECharacterRankModel* rank = map->getCharacterRank(mission->getFactionId());
            rank->applyReputationLoss(factionLoss);
            db->updateCharacterRank(rank);
        }
        // Counted for missions of any type, story ones included, but not for dismissed quests. The
        // new value is stored before the awards are checked against it.
        KVEGameScoreModel* score = db->readGameScore(kMissionsAbandonedScore);
        score->setScoreValue(score->getScoreValue() + 1);
        db->updateGameScore(score);
        map->checkAwards(score);
    }
    if (KVMapOverlayDelegate* host = getOverlayDelegate()) host->overlayChanged();
    setSelectedRow(-1);
    dropPaneLists();
    // Reads the database again so the deleted entry disappears, while keeping the scroll position.
    // The row passed in may be freed here and must not be used afterwards.
    loadRows(true);
}

// ---- Keys

void KVStatusMissionList::keyReleased(int keyCode) {
    KVLayerHalfTable::keyReleased(keyCode);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The shortcut for this list also closes it, except during editing, when the same key may be
    // meant as input.
    if (map != nullptr && map->shortcutOption(keyCode) == kMissionsShortcut && !isEditing()) {
        close();
    }
}
