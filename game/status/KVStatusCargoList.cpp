/*
 * Fills the cargo page's table with KVEShipCargoModel rows, read either from the ship's hold or
 * from the stashes, which are grouped under header rows with negative type ids. A change of tab,
 * filter or sort ends in reloadRows, which reads the database again, filters the rows while
 * working out their price and demand, sorts the hold and reloads the table. newCell builds the
 * parts for both kinds of row, and fillCell shows the ones that fit. Tapping a batch toggles its
 * detail pane, while tapping a header plots a route to the stash.
 */
#include "game/status/KVStatusCargoList.h"

#include <algorithm>
#include <cstring>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kCargoTableShare = 0.7f;
constexpr int kCargoSortPriority = -1024;
constexpr int kCargoFilterZ = 110;
// The first good that carries the banner of the faction it came from.
constexpr int kCargoFirstFactionGood = 18;

const char* const kCargoHeads[4] = {"ui_exchange_header_resource.png", "ui_exchange_header_global.png",
                                    "ui_exchange_header_highdemand.png", "ui_exchange_header_legal.png"};

// Header rows are numbered downwards from -1 by readStashes, so -1 is the first stash in the list
// and -3 the third.
bool cargoIsHeader(const KVEShipCargoModel* row) {
    return row->getCargoTypeId() < 0;
}

// Names compare byte by byte over the shorter name: a name that starts
// another is its equal.
int cargoNameOrder(const char* a, const char* b) {
    const size_t n = std::min(std::strlen(a), std::strlen(b));
    for (size_t i = 0; i < n; ++i) {
        // The cast makes bytes of 128 and up sort after plain letters even where char is signed.
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    }
    return 0;
}

void cargoSetFrame(engine::CCNode* node, const char* name) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCSpriteFrame* frame = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    // A frame name that is not loaded leaves the node with the picture it had.
    if (sprite != nullptr && frame != nullptr) sprite->setDisplayFrame(frame);
}

// Sets a cell's text, shrunk to fit room x height when given.
void cargoSetText(engine::CCNode* cell, int tag, const std::string& text, bool visible = true, float room = 0,
                  float height = 0) {
    auto* made = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag));
    if (made == nullptr) return;
    made->setString(text.c_str());
    made->setVisible(visible);
    // Without a room the label keeps the scale it has.
    if (room <= 0) return;
    const CCSize size = made->getContentSize();
    // Text is shrunk but not enlarged. The content size is that of the unscaled label, so scales
    // from earlier rows do not add up. A text of 100 x 40 in a room of 200 x 24 keeps 1 for its
    // width and then gets 24 / 40 = 0.6 for its height.
    float scale = size.width > room ? room / size.width : 1.0f;
    if (height > 0 && size.height * scale > height) scale = height / size.height;
    made->setScale(scale);
}

}  // namespace

KVStatusCargoList* KVStatusCargoList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusCargoList();
    // The object joins the autorelease pool after init has succeeded; a failed one is deleted
    // here, and the caller gets null.
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVStatusCargoList::~KVStatusCargoList() {
    CC_SAFE_RELEASE(m_resources);
    CC_SAFE_RELEASE(m_stashZones);
    CC_SAFE_RELEASE(m_rows);
}

// The order of steps matters. addColumnHeads yields the first column's width and the centres by
// which the sort buttons and the filter are placed. readResources must have filled the resource
// map before reloadRows works out demand. reloadRows comes last because it touches the buttons,
// the filter mark, the empty label and the table.
bool KVStatusCargoList::init(engine::CCObject*, KVRegionMap* regionMap) {
    if (!initBook(regionMap)) {
        return false;
    }
    m_rows = engine::CCArray::create();
    m_rows->retain();
    m_stashZones = engine::CCArray::create();
    m_stashZones->retain();
    addTableFrames(kCargoTableShare, this, this);
    m_rowWidth = static_cast<int>(m_tableSize.width);
    m_emptyLabel = addEmptyLabel("Captain, the cargo hold is empty again.");
    addTableTitle("CARGO HOLD");
    const std::vector<float> centres = addColumnHeads(kCargoHeads, false);
    // Cells place their labels by these centres, measured from the table's left edge. The first
    // centre is not kept, as the name column starts at a fixed x.
    m_priceColumnX = static_cast<int>(centres[1]);
    m_demandColumnX = static_cast<int>(centres[2]);
    m_legalColumnX = static_cast<int>(centres[3]);
    addSortButtons(centres);
    addFilterMenu(m_tablePosition.x + centres[3] + 60);
    addBookControls();
    readResources();
    m_filter = kFilterAll;
    reloadRows();
    return true;
}

// The buttons carry their column's ascending key as user object; the descending keys are reached
// by toggling in setSortColumn. The starting pictures fit the default sort by ascending price: the
// name button has the highlight frame, which refreshSortImages gives to the column that is not
// sorted.
void KVStatusCargoList::addSortButtons(const std::vector<float>& centres) {
    const float y = m_tablePosition.y + m_tableSize.height + 23;
    auto sortButton = [this, y](const char* frame, int column, float x) {
        engine::CCMenuItemSprite* item =
            menuItemFromFrame(frame, this, menu_selector(KVStatusCargoList::onSortTapped), -1, true);
        item->setUserObject(engine::CCInteger::create(column));
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        // Lower numbers are offered a touch first. The filter's choices take a value two lower, so
        // an open dropdown wins over the buttons beneath it.
        menu->setTouchPriority(kCargoSortPriority);
        menu->setPosition(CCPoint(x, y));
        addChildWithZ(menu, 4);
        return item;
    };
    m_nameSortButton =
        sortButton("btn_table5_sort_highlight_normal", kSortNameUp, m_tablePosition.x + 70 + m_firstColumnWidth - 20);
    m_priceSortButton = sortButton("btn_table5_sort_normal_normal", kSortPriceUp, m_tablePosition.x + centres[1] + 60);
}

void KVStatusCargoList::addFilterMenu(float filterX) {
    const float y = m_tablePosition.y + m_tableSize.height + 23;
    m_filterButton =
        menuItemFromFrame("btn_table5_filter_normal", this, menu_selector(KVStatusCargoList::showFilterMenu), -1, true);
    engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName("btn_table5_filter_on_normal.png");
    mark->setPosition(CCPoint(16, 12));
    mark->setVisible(false);
    // reloadRows looks the mark up by tag 1 to show it while a filter is set.
    m_filterButton->getNormalImage()->addChild(mark, 1, 1);
    engine::CCMenu* menu = engine::CCMenu::create(m_filterButton, nullptr);
    menu->setTouchPriority(kCargoSortPriority);
    menu->setPosition(CCPoint(filterX, y));
    addChildWithZ(menu, kCargoFilterZ);

    m_filterMenu = KWGDropdownWidget::create(getContentSize(), KWGDropdownWidget::kArrowTopCentre);
    m_filterMenu->setTitle("Filter by:");
    m_filterMenu->setBoxSize(260, 180);
    const struct {
        const char* frame;
        int value;
    } items[] = {{"btn_table5_filter_all_normal", kFilterAll},
                 {"btn_table5_filter_illegal_normal", kFilterRestricted},
                 {"btn_table5_filter_permit_normal", kFilterPermit}};
    engine::CCArray* choiceItems = engine::CCArray::create();
    for (const auto& entry : items) {
        engine::CCMenuItemSprite* item =
            menuItemFromFrame(entry.frame, this, menu_selector(KVStatusCargoList::applyFilter), -1, true);
        item->setUserObject(engine::CCInteger::create(entry.value));
        choiceItems->addObject(item);
    }
    engine::CCMenu* choices = engine::CCMenu::createWithArray(choiceItems);
    choices->alignItemsVerticallyWithPadding(8);
    choices->setTouchPriority(kCargoSortPriority - 2);
    engine::CCNode* content = engine::CCNode::create();
    content->setContentSize(CCSize(260, 180));
    choices->setPosition(CCPoint(130, 80));
    content->addChildKeepZ(choices);
    m_filterMenu->setContent(content);
    // 130 is half the box's width, which centres the dropdown on the filter button.
    m_filterMenu->setAnchorPosition(static_cast<int>(filterX - 130), static_cast<int>(y - 138));
    addChildWithZ(m_filterMenu, kCargoFilterZ);
}

// ---- Tabs, filter and sort

void KVStatusCargoList::showHoldTab(engine::CCObject*) {
    m_tab = 1;
    reloadRows();
    if (auto* title = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVCargoBookTitleTag))) {
        title->setString("CARGO HOLD");
    }
}

void KVStatusCargoList::showStashTab(engine::CCObject*) {
    // Both lists live in this one screen: m_tab is 1 for the hold and 2 for the stashes, and
    // switching reads the rows anew.
    m_tab = 2;
    reloadRows();
    if (auto* title = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVCargoBookTitleTag))) {
        title->setString("STASH LOCATIONS");
    }
}

void KVStatusCargoList::showCaches() {
    // Has to run first, because it sets a title of its own that is then replaced.
    showStashTab(nullptr);
    if (auto* title = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVCargoBookTitleTag))) {
        title->setString("CACHE LOCATIONS");
    }
}

void KVStatusCargoList::showFilterMenu(engine::CCObject*) {
    m_filterMenu->show();
}

void KVStatusCargoList::applyFilter(engine::CCObject* sender) {
    // The menu closes whatever the sender is; a sender that carries no number leaves filter and
    // rows as they are.
    m_filterMenu->hide();
    auto* item = dynamic_cast<engine::CCMenuItem*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (value != nullptr) setFilter(value->getValue());
}

void KVStatusCargoList::setFilter(int filter) {
    m_filter = filter;
    reloadRows();
}

void KVStatusCargoList::onSortTapped(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCMenuItem*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (value != nullptr) setSortColumn(value->getValue(), true);
}

// A tap chooses the column and toggles its direction, while a call with fromTap false takes the
// key as given. From kSortPriceUp, a first tap on the name button gives kSortNameUp, a second
// kSortNameDown and a third kSortNameUp again. Going back to the other column starts with
// ascending order.
void KVStatusCargoList::setSortColumn(int column, bool fromTap) {
    if (!fromTap) {
        m_sortKey = column;
    } else if (column == kSortNameUp || column == kSortNameDown) {
        m_sortKey = m_sortKey == kSortNameUp ? kSortNameDown : kSortNameUp;
    } else {
        m_sortKey = m_sortKey == kSortPriceUp ? kSortPriceDown : kSortPriceUp;
    }
    reloadRows();
}

// The sorted column's button gets the normal frame, flipped for descending order, and the other
// one the highlight frame. Normal and selected images are set alike, so pressing a button does not
// bring back an outdated picture.
void KVStatusCargoList::refreshSortImages() {
    const bool byName = m_sortKey == kSortNameUp || m_sortKey == kSortNameDown;
    const bool descending = m_sortKey == kSortNameDown || m_sortKey == kSortPriceDown;
    engine::CCMenuItemSprite* tapped = byName ? m_nameSortButton : m_priceSortButton;
    engine::CCMenuItemSprite* other = byName ? m_priceSortButton : m_nameSortButton;
    const char* shown = descending ? "btn_table5_sort_flipped_normal.png" : "btn_table5_sort_normal_normal.png";
    cargoSetFrame(tapped->getNormalImage(), shown);
    cargoSetFrame(tapped->getSelectedImage(), shown);
    cargoSetFrame(other->getNormalImage(), "btn_table5_sort_highlight_normal.png");
    cargoSetFrame(other->getSelectedImage(), "btn_table5_sort_highlight_normal.png");
}

// ---- Rows

void KVStatusCargoList::readResources() {
    // Read once, in init. The retained array keeps the models alive, while m_resourceById holds
    // bare pointers to them, so the array must not be emptied or replaced without clearing the map
    // too.
    m_resources = getGameDb()->readResourcesByResources(0);
    m_resources->retain();
    for (unsigned int i = 0; i < m_resources->count(); ++i) {
        auto* resource = static_cast<KVEResourcesByResourceModel*>(m_resources->objectAtIndex(i));
        m_resourceById[resource->getId()] = resource;
    }
}

KVEResourcesByResourceModel* KVStatusCargoList::resourceOf(int resourceId) {
    const auto found = m_resourceById.find(resourceId);
    return found != m_resourceById.end() ? found->second : nullptr;
}

// Answers null for an index outside the present rows; the title, tap and cell code test for that
// and do nothing.
KVEShipCargoModel* KVStatusCargoList::rowAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_rows->count())) return nullptr;
    return static_cast<KVEShipCargoModel*>(m_rows->objectAtIndex(static_cast<unsigned int>(index)));
}

std::string KVStatusCargoList::stashTitleAt(int index) {
    KVEShipCargoModel* row = rowAt(index);
    if (row == nullptr || !cargoIsHeader(row)) return "";
    // Undoes the numbering of readStashes: type -3 gives k = 2, the third entry of m_stashZones,
    // and a title that starts with 3. This holds because reloadRows clears and refills rows and
    // zones together.
    const int k = -row->getCargoTypeId() - 1;
    auto* zone = static_cast<KVEMapZoneModel*>(m_stashZones->objectAtIndex(static_cast<unsigned int>(k)));
    return rowFormat("%d. Stash at %s in %s Quadrant", k + 1, zone->getName().c_str(), zone->getQuadName().c_str());
}

// Rebuilds the list for the present tab, filter and sort. The working array holds the rows as
// read, and m_rows those that stay.
void KVStatusCargoList::reloadRows() {
    closeDetailPane();
    // -1 counts as no sort chosen. It is replaced before refreshSortImages and sortHold read the
    // key.
    if (m_sortKey == -1) m_sortKey = kSortPriceUp;
    if (engine::CCNode* mark = m_filterButton->getNormalImage()->getChildByTag(1)) {
        mark->setVisible(m_filter != kFilterAll);
    }
    refreshSortImages();
    m_rows->removeAllObjects();
    m_stashZones->removeAllObjects();
    engine::CCArray* working = engine::CCArray::create();
    if (m_tab == 1) {
        readHold(working);
    } else {
        readStashes(working);
    }
    for (unsigned int i = 0; i < working->count(); ++i) {
        auto* row = static_cast<KVEShipCargoModel*>(working->objectAtIndex(i));
        // Headers bypass keepsBatch, since their negative type id is no good that could be priced.
        // A filter can therefore leave a header without batches below it.
        if (cargoIsHeader(row) || keepsBatch(row)) m_rows->addObject(row);
    }
    // The stash list keeps the order of readStashes, because sorting would pull batches away from
    // their headers. The sort key has no effect there.
    if (m_tab == 1) sortHold();
    m_rowCount = static_cast<int>(m_rows->count());
    m_tableView->reloadData();
    m_scrollOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    refreshEmptyLabel(working->count() > 0);
}

void KVStatusCargoList::readHold(engine::CCArray* working) {
    KVMapShipSprite* ship = mapOf()->getShipSprite();
    working->addObjectsFromArray(getGameDb()->readShipCargos(ship->getShip()->getId()));
}

// Turns the stash records into rows that the hold's code can handle: a header for each zone,
// nearest first, followed by its batches. In these rows the ship id field carries the zone's id,
// and a header's cost field the number of jumps.
void KVStatusCargoList::readStashes(engine::CCArray* working) {
    KWGGameDb* db = getGameDb();
    const int here = mapOf()->getCurrentQuadrant()->getId();
    engine::CCArray* stashes = db->readStashCargos();
    std::vector<KVEStashCargoModel*> batches;
    std::map<int, KVEMapQuadrantModel*> quadrants;
    for (unsigned int i = 0; i < stashes->count(); ++i) {
        auto* stash = static_cast<KVEStashCargoModel*>(stashes->objectAtIndex(i));
        // Stashes without a zone are left out. This also means that -1, the start value of
        // previousZone below, matches no batch, so the first one opens a header.
        if (stash->getMapZoneId() == -1) continue;
        // Getting from a zone over its planet to the quadrant takes three reads, so the result is
        // kept for further batches in the same zone.
        if (quadrants.count(stash->getMapZoneId()) == 0) {
            KVEMapZoneModel* zone = db->readMapZone(stash->getMapZoneId());
            KVEMapPlanetModel* planet = db->readMapPlanetById(zone->getPlanetId());
            quadrants[stash->getMapZoneId()] = db->readMapQuadrantByRegion(planet->getRegionId());
        }
        const int n = db->readMapRouteDistance(quadrants[stash->getMapZoneId()]->getId(), here);
        // A route distance of 4 makes 3 jumps; a distance of 1 or less becomes 0, which fillCell
        // words as the local quadrant.
        stash->setJumpDistance(n >= 2 ? n - 1 : 0);
        batches.push_back(stash);
    }
    // Batches of one zone share a distance, so ordering by distance and then by zone id puts them
    // side by side. The loop below needs that, as it opens a header whenever the zone changes. The
    // stable sort keeps the database's order within a zone.
    std::stable_sort(batches.begin(), batches.end(), [](KVEStashCargoModel* a, KVEStashCargoModel* b) {
        if (a->getJumpDistance() != b->getJumpDistance()) return a->getJumpDistance() < b->getJumpDistance();
        return a->getMapZoneId() < b->getMapZoneId();
    });
    int previousZone = -1;
    for (KVEStashCargoModel* stash : batches) {
        if (stash->getMapZoneId() != previousZone) {
            previousZone = stash->getMapZoneId();
            KVEMapZoneModel* zone = db->readMapZone(previousZone);
            zone->setQuadName(quadrants[previousZone]->getName());
            zone->setQuadId(quadrants[previousZone]->getId());
            KVEShipCargoModel* header = KVEShipCargoModel::create();
            // Counted before the zone is added below, so the first header gets -1 and stands for
            // entry 0.
            header->setCargoTypeId(-static_cast<int>(m_stashZones->count()) - 1);
            header->setGameShipId(previousZone);
            header->setCargoCost(stash->getJumpDistance());
            header->setScreenValue1(-1);
            m_stashZones->addObject(zone);
            working->addObject(header);
        }
        KVEShipCargoModel* batch = KVEShipCargoModel::create();
        // This is the id of the stash record, not of a cargo record aboard the ship.
        batch->setId(stash->getId());
        batch->setGameShipId(stash->getMapZoneId());
        batch->setCargoTypeId(stash->getCargoTypeId());
        batch->setCargoFactionId(stash->getCargoFactionId());
        batch->setCargoCount(stash->getCargoCount());
        batch->setCargoCost(stash->getCargoCost());
        batch->setLegal(stash->getLegal());
        batch->setPermit(stash->getPermit());
        working->addObject(batch);
    }
}

// Besides filtering, this stores a kept row's figures in its screen values: the base price, then
// the two demand zones. It must run before sortHold and fillCell, which read them.
bool KVStatusCargoList::keepsBatch(KVEShipCargoModel* row) {
    // The restricted filter drops a batch with a legality of 80 and keeps one with 3.
    if ((m_filter == kFilterRestricted && row->getLegal() > 5) ||
        (m_filter == kFilterPermit && row->getPermit() == 0)) {
        return false;
    }
    row->setScreenValue1(resourceBasePrice(row->getCargoTypeId()));
    KVEResourcesByResourceModel* resource = resourceOf(row->getCargoTypeId());
    // A good without a resource entry gets no demand zones, and its cell leaves those labels
    // blank.
    const std::pair<int, int> zones = resource != nullptr ? demandZones(*resource) : std::make_pair(0, 0);
    row->setScreenValue2(zones.first);
    row->setScreenValue3(zones.second);
    return true;
}

// Finds the two zone types with the most negative figures, with 0 standing for none. If type 1 has
// -3, type 3 has -5 and the others 0, the answer is {3, 1}; if type 1 had 0 as well, it would be
// {3, 0}.
std::pair<int, int> KVStatusCargoList::demandZones(const KVEResourcesByResourceModel& resource) {
    // Zone type 9 (wilderness) trades in nothing; type 10 trades as orbital.
    const int values[11] = {0,
                            resource.getPopEcon(),
                            resource.getFarmEcon(),
                            resource.getMineEcon(),
                            resource.getRefineEcon(),
                            resource.getIndustEcon(),
                            resource.getOrbitalEcon(),
                            resource.getLuxEcon(),
                            resource.getSmuggEcon(),
                            0,
                            resource.getOrbitalEcon()};
    auto lowest = [&values](int skip) {
        int found = 0;
        // Starting from 0 means that only negative figures count, and the strict comparison gives
        // a tie to the lower type.
        int minimum = 0;
        for (int type = 1; type <= 10; ++type) {
            if (type == 9 || type == skip) continue;
            if (values[type] < minimum) {
                minimum = values[type];
                found = type;
            }
        }
        return found;
    };
    // Passing 0 skips no type, as the loop starts at 1. When nothing is found, the second call
    // repeats the first and the pair is {0, 0}.
    const int first = lowest(0);
    return {first, lowest(first)};
}

void KVStatusCargoList::sortHold() {
    std::vector<KVEShipCargoModel*> rows;
    for (unsigned int i = 0; i < m_rows->count(); ++i) {
        rows.push_back(static_cast<KVEShipCargoModel*>(m_rows->objectAtIndex(i)));
    }
    const int key = m_sortKey;
    // The descending keys compare the other way round instead of reversing the result, so goods of
    // equal price keep their read order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [key](KVEShipCargoModel* a, KVEShipCargoModel* b) {
        switch (key) {
        case kSortNameUp:
            return cargoNameOrder(resourceName(a->getCargoTypeId()), resourceName(b->getCargoTypeId())) < 0;
        case kSortNameDown:
            return cargoNameOrder(resourceName(a->getCargoTypeId()), resourceName(b->getCargoTypeId())) > 0;
        case kSortPriceUp:
            return a->getScreenValue1() < b->getScreenValue1();
        case kSortPriceDown:
            return a->getScreenValue1() > b->getScreenValue1();
        default:
            return false;
        }
    });
    // This drops the references of m_rows while the vector holds bare pointers. The rows survive
    // because the working array in reloadRows still holds them, so a caller must keep them alive
    // in some such way.
    m_rows->removeAllObjects();
    for (KVEShipCargoModel* row : rows) m_rows->addObject(row);
}

// hadRows tells whether there were rows before filtering. The filter message can come up for the
// hold alone, since a stash list that had rows contains a header, and headers pass the filter.
void KVStatusCargoList::refreshEmptyLabel(bool hadRows) {
    if (m_rowCount > 0) {
        m_emptyLabel->setVisible(false);
        return;
    }
    const char* text = hadRows      ? "There are no resources under this filter setting."
                       : m_tab == 1 ? "The cargo hold is empty."
                                    : "Captain, we have no cargo units hidden in wilderness zones at this time.";
    m_emptyLabel->setString(text);
    m_emptyLabel->setVisible(true);
}

// A header plots its route and leaves selection and pane as they are. A batch opens its pane, and
// tapping the selected one again closes it and clears the selection.
void KVStatusCargoList::onRowTapped(int index) {
    KVEShipCargoModel* row = rowAt(index);
    if (row == nullptr) return;
    if (cargoIsHeader(row)) {
        plotRouteToStash(row);
        return;
    }
    if (index == m_selectedRow) {
        closeDetailPane();
        m_selectedRow = -1;
        playSfx1();
    } else {
        m_selectedRow = index;
        playSfx20();
        showDetailPane(index);
    }
    // fillCell sets the highlight from m_selectedRow, so the table is reloaded after the selection
    // has changed.
    reloadKeepingOffset();
}

void KVStatusCargoList::reloadKeepingOffset() {
    // Taken before reloadData, which can move the list. The rows themselves have not changed, so
    // the old offset still fits and is put back without animation.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset, false);
}

// The header's ship id field is the zone to travel to. The count from planRouteToZone includes the
// present quadrant: 1 is a stash in the local quadrant, and 4 is announced as 3 jumps.
void KVStatusCargoList::plotRouteToStash(KVEShipCargoModel* header) {
    KVRegionMap* map = mapOf();
    const int quadrants = map->planRouteToZone(header->getGameShipId());
    map->navigateToWaypoint(false);
    if (quadrants < 1) {
        // No gate route reaches the stash's quadrant: nothing to count.
        showToast("No course to this stash can be plotted from here.");
        return;
    }
    showToast(quadrants == 1 ? std::string("Plotted Route to Stash in local Quadrant.")
                             : rowFormat("Plotted Route to Stash %d Jumps Away", quadrants - 1));
    // The delegate is given the id of the stash's quadrant, found through the header's number as
    // in stashTitleAt.
    if (m_overGalacticMap && m_overlayDelegate != nullptr) {
        const int k = -header->getCargoTypeId() - 1;
        m_overlayDelegate->overlayHook(
            static_cast<KVEMapZoneModel*>(m_stashZones->objectAtIndex(static_cast<unsigned int>(k)))->getQuadId());
    }
}

// ---- The table

engine::extension::CCTableViewCell* KVStatusCargoList::newCell() {
    // Creates the children for headers and batches alike, with tags by which fillCell finds them,
    // because the table reuses a cell for other rows. The column positions are read at this point,
    // so init must have set them before the first cell is made.
    engine::extension::CCTableViewCell* cell = engine::extension::CCTableViewCell::create();
    const float w = static_cast<float>(m_rowWidth);
    const float h = static_cast<float>(m_rowHeight);
    auto sliceRow = [cell, w, h](const char* frame, int tag) {
        engine::extension::CCScale9Sprite* slice =
            KVEInterfaceBuilder::frameWithInsets(frame, engine::CCRect(20, 20, 20, 20));
        if (slice == nullptr) return;
        slice->setAnchorPoint(CCPoint(0, 0));
        slice->setContentSize(CCSize(w, h));
        cell->addChild(slice, 0, tag);
    };
    sliceRow("table_row_split_60.png", kKVCargoRowBackgroundTag);
    sliceRow("table_row_split_60_highlight.png", kKVCargoRowHighlightTag);
    sliceRow("table_row_gold.png", kKVCargoHeaderBackgroundTag);
    auto sprite = [cell](const char* frame, int tag, const CCPoint& anchor, const CCPoint& at, float scale) {
        engine::CCSprite* made = engine::CCSprite::createWithSpriteFrameName(frame);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        made->setScale(scale);
        cell->addChild(made, 1, tag);
    };
    sprite("icon_resource_stash.png", kKVCargoIconTag, CCPoint(0, 0.5f), CCPoint(2, h / 2), 1);
    sprite("small_banner_0.png", kKVCargoBannerTag, CCPoint(0, 0.5f), CCPoint(w - 28, h / 2), 0.23f);
    sprite("icon_exchange_legal.png", kKVCargoLegalIconTag, CCPoint(0.5f, 0.5f), CCPoint(m_legalColumnX - 9, h / 2), 1);
    auto text = [this, cell](int tag, const char* font, const CCPoint& anchor, const CCPoint& at, float width) {
        engine::CCLabelBMFont* made = label("", tag, font, width);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        cell->addChildWithZ(made, 1);
    };
    const float nameWidth = static_cast<float>(std::max(m_firstColumnWidth, 60));
    (void)nameWidth;
    text(kKVCargoNameTag, kKVFontModalTitle, CCPoint(0, 0), CCPoint(62, 28), 0);
    text(kKVCargoStashTitleTag, kKVFontTableTitle, CCPoint(0, 0), CCPoint(70, 32), 0);
    text(kKVCargoUnitsTag, kKVFontYellow, CCPoint(0, 0), CCPoint(72, 4), 0);
    text(kKVCargoAverageTag, kKVFontBodySmallWhite, CCPoint(0.5f, 0), CCPoint(m_priceColumnX, 36), 0);
    text(kKVCargoMaxTag, kKVFontBodySmallBlue, CCPoint(0.5f, 0), CCPoint(m_priceColumnX, 6), 0);
    text(kKVCargoDemand1Tag, kKVFontBodySmallBlue, CCPoint(0.5f, 0), CCPoint(m_demandColumnX, 36), 0);
    text(kKVCargoDemand2Tag, kKVFontBodySmallBlue, CCPoint(0.5f, 0), CCPoint(m_demandColumnX, 6), 0);
    // The legality value stands 100 to the left of its column's centre, beside the icon, and so
    // reaches towards the demand names.
    text(kKVCargoLegalTag, kKVFontBodySmallBlue, CCPoint(0.5f, 0), CCPoint(m_legalColumnX - 100, h / 2 - 10), 0);
    return cell;
}

// A reused cell still shows its former row, so the header branch blanks the labels of a batch and
// the other branch the stash title. A label added to one branch has to be cleared in the other.
void KVStatusCargoList::fillCell(engine::extension::CCTableViewCell* cell, int index) {
    KVEShipCargoModel* row = rowAt(index);
    if (row == nullptr) return;
    const bool header = cargoIsHeader(row);
    const int type = row->getCargoTypeId();
    cell->getChildByTag(kKVCargoRowBackgroundTag)->setVisible(!header);
    cell->getChildByTag(kKVCargoRowHighlightTag)->setVisible(!header && index == m_selectedRow);
    cell->getChildByTag(kKVCargoHeaderBackgroundTag)->setVisible(header);
    // Legality is tested before the permit, so a batch with a legality of 3 shows the illegal icon
    // even if it has a permit.
    const char* legalIcon = header                 ? "btn_waypoint_normal.png"
                            : row->getLegal() < 5  ? "icon_exchange_illegal.png"
                            : row->getPermit() > 0 ? "icon_exchange_permitrestricted.png"
                                                   : "icon_exchange_legal.png";
    cargoSetFrame(cell->getChildByTag(kKVCargoLegalIconTag), legalIcon);
    cargoSetFrame(cell->getChildByTag(kKVCargoIconTag), resourceIcon(type));
    engine::CCNode* banner = cell->getChildByTag(kKVCargoBannerTag);
    cargoSetFrame(banner, factionBannerImage(row->getCargoFactionId()));
    // Headers have negative types, so this hides the banner on them as well.
    banner->setVisible(type >= kCargoFirstFactionGood);
    if (header) {
        // The room runs from the title's left edge at 70 to 40 short of the legality column's
        // centre.
        const float room = static_cast<float>(m_legalColumnX - 40 - 70);
        cargoSetText(cell, kKVCargoStashTitleTag, stashTitleAt(index), true, room, 26);
        cargoSetText(cell, kKVCargoUnitsTag,
                     row->getCargoCost() == 0 ? std::string("Click to plot course in local quadrant")
                                              : rowFormat("Click to plot course %d jumps away", row->getCargoCost()),
                     true, room, 24);
        cargoSetText(cell, kKVCargoNameTag, "", false);
        cargoSetText(cell, kKVCargoAverageTag, "", false);
        cargoSetText(cell, kKVCargoMaxTag, "", false);
        cargoSetText(cell, kKVCargoLegalTag, "", false);
    } else {
        const int average = row->getScreenValue1();
        // The top price is 1.8 times the average with the fraction cut off: 27 gives 48.
        const int top = static_cast<int>(static_cast<float>(average) * 1.8f);
        cargoSetText(cell, kKVCargoStashTitleTag, "", false);
        const float room = static_cast<float>(std::max(m_firstColumnWidth, 60));
        cargoSetText(cell, kKVCargoNameTag, resourceName(type), true, room, 30);
        cargoSetText(cell, kKVCargoUnitsTag,
                     rowFormat(row->getCargoCount() < 2 ? "%d unit" : "%d units", row->getCargoCount()), true, room,
                     24);
        cargoSetText(cell, kKVCargoAverageTag, rowFormat("%s avg", formatMoney(average)));
        cargoSetText(cell, kKVCargoMaxTag, rowFormat("%s max", formatMoney(top)));
        cargoSetText(cell, kKVCargoLegalTag, rowFormat("[%d]", row->getLegal()));
    }
    const int demand1 = header ? 0 : row->getScreenValue2();
    const int demand2 = header ? 0 : row->getScreenValue3();
    // The demand names share their column with the legality value.
    const float demandRoom = static_cast<float>(std::max(2 * (m_legalColumnX - 120 - m_demandColumnX), 60));
    // The name is centred in its column, so its room is twice the distance from there to a point
    // 120 left of the legality column's centre. Centres of 420 and 600 give 120; columns closer
    // together get at least 60. No height is passed, so only the width can shrink the text.
    cargoSetText(cell, kKVCargoDemand1Tag, demand1 != 0 ? zoneTypeName(demand1) : "", true, demandRoom);
    cargoSetText(cell, kKVCargoDemand2Tag, demand2 != 0 ? zoneTypeName(demand2) : "", true, demandRoom);
}
