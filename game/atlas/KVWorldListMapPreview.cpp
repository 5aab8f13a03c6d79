/*
 * Shows the atlas from the map and data databases alone, without a running game, so there is no
 * ship position, reputation, rumor or bookmark to draw on. init reads the systems around a
 * quadrant and fillRow completes each one, storing the zones of all systems in one flat array that
 * rows address by first index and count. Each reload narrows a copy of the full list, from which
 * the cells and the detail pane are then drawn. The pane looks up its zones by those same indexes,
 * so the zone array must keep its order.
 */
#include "game/atlas/KVWorldListMapPreview.h"

#include "db/KWGDataBaseDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCTableView.h"
#include "game/atlas/KVAtlasCell.h"
#include "game/atlas/KVAtlasDropdowns.h"
#include "game/atlas/KVAtlasFilterPass.h"
#include "game/atlas/KVAtlasPane.h"
#include "game/atlas/KVAtlasRowOrder.h"
#include "game/atlas/KVAtlasRowText.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "ui/hovers/KVHoverLateBindFactionByModel.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"
#include "ui/lists/KVLayerHalfTableNewGameCell.h"

namespace {

constexpr int kPreviewRowWidth = 560;
constexpr int kPreviewRowHeight = 160;
constexpr int kPreviewWildZone = 9;
constexpr float kPreviewMarkX = 340;
constexpr float kPreviewMarkStep = 40;

}  // namespace

KVWorldListMapPreview::KVWorldListMapPreview() {
    setDefaultFilterKey(KVAtlasFilterLocalQuadrant);
    setSortKey(KVAtlasSortDistance);
}

// Releases the four objects that init retained. The two databases are only borrowed and the marker
// belongs to the panel layer, so none of these is released here.
KVWorldListMapPreview::~KVWorldListMapPreview() {
    CC_SAFE_RELEASE(m_allRows);
    CC_SAFE_RELEASE(m_zones);
    CC_SAFE_RELEASE(m_region);
    CC_SAFE_RELEASE(m_quadrant);
}

KVWorldListMapPreview* KVWorldListMapPreview::create(int quadrantId, KWGMapDb* mapDb, KWGDataBaseDb* dataDb) {
    auto* preview = new KVWorldListMapPreview();
    if (preview->init(quadrantId, mapDb, dataDb)) {
        preview->autorelease();
        return preview;
    }
    // A preview that failed to initialise was never handed to the autorelease pool, so it is
    // deleted directly.
    delete preview;
    return nullptr;
}

bool KVWorldListMapPreview::init(int quadrantId, KWGMapDb* mapDb, KWGDataBaseDb* dataDb) {
    if (!engine::CCLayer::init() || mapDb == nullptr || dataDb == nullptr) {
        return false;
    }
    // The databases are kept as plain pointers, without a reference. goodsOf reads the map
    // database whenever a detail pane meets a zone type new to it, so that database must outlive
    // the preview.
    m_mapDb = mapDb;
    m_dataDb = dataDb;
    m_quadrant = mapDb->readMapQuadrant(quadrantId);
    // The objects read here are used by later reloads and panes, long after init returns, so each
    // one is retained as soon as it is read.
    CC_SAFE_RETAIN(m_quadrant);
    m_region = dataDb->readRegion(m_quadrant->getRegionId());
    CC_SAFE_RETAIN(m_region);
    m_allRows = mapDb->readPlanetsInRange(quadrantId, m_region->getId());
    CC_SAFE_RETAIN(m_allRows);
    m_zones = engine::CCArray::create();
    CC_SAFE_RETAIN(m_zones);
    // Caches for this pass only, keyed by quadrant id and by zone type, so that systems sharing a
    // quadrant or a type cost one read.
    engine::CCDictionary* routeLengths = engine::CCDictionary::create();
    engine::CCDictionary* goodsByType = engine::CCDictionary::create();
    for (unsigned int i = 0; i < m_allRows->count(); ++i) {
        fillRow(static_cast<KVEMapPlanetModelAlt*>(m_allRows->objectAtIndex(i)), routeLengths, goodsByType);
    }

    setRowWidth(kPreviewRowWidth);
    setRowHeight(kPreviewRowHeight);
    initHalfTable(4, rowFormat("Zore Atlas: %s", m_quadrant->getName().c_str()), KVAtlasDropdowns::kEmptyText);
    setSearchPrompt(KVAtlasDropdowns::kSearchHelp);
    addSearchBox();
    KVEMapResourceQuadrantModel* rareGood = mapDb->readMapResourceQuadrant(quadrantId);
    if (rareGood->getId() != -1) {
        // The marker has to exist before the reload at the end of init, which decides whether it
        // is visible. With no rare good it is not created, and the reload skips it.
        m_rareGoodMarker = KVAtlasDropdowns::rareGoodMarker(*this, rareGood->getResourceId());
        getPanelLayer()->addChildWithZ(m_rareGoodMarker, 5);
    }
    setDropdownContents(KVAtlasDropdowns::actionNode(*this, false), KVAtlasDropdowns::filterNode(*this),
                        KVAtlasDropdowns::sortNode(*this));
    reloadRows(false, true);
    return true;
}

// Returns the goods of a zone type, reading them on the first request and from the caller's
// dictionary afterwards. init shares one dictionary over all rows, while each detail pane brings
// its own. The result is the cached array itself, so a caller that wants to reorder it must copy
// it first.
engine::CCArray* KVWorldListMapPreview::goodsOf(int zoneType, engine::CCDictionary* goodsByType) {
    auto* goods = dynamic_cast<engine::CCArray*>(goodsByType->objectForIntKey(zoneType));
    if (goods == nullptr) {
        goods = m_mapDb->readResourcesByResource(zoneType);
        goodsByType->setObjectForIntKey(goods, zoneType);
    }
    return goods;
}

// Meant to run once per row: it adds to the row's zone count and appends the zones to m_zones, so
// a repeat would count and store them twice.
void KVWorldListMapPreview::fillRow(KVEMapPlanetModelAlt* row, engine::CCDictionary* routeLengths,
                                    engine::CCDictionary* goodsByType) {
    const int quadrantId = m_quadrant->getId();
    if (row->getMapQuadId() == quadrantId) {
        // There is no ship to measure from, so all systems of the previewed quadrant share
        // distance 0.
        row->setDistance(0);
        row->setJumpcount(0);
        row->setJumpDistance(0);
    } else {
        // Systems in other quadrants have no tile distance, marked by -1, and are ranked by jumps
        // instead. The count is wrapped in a CCInteger because the dictionary holds objects, not
        // plain numbers.
        row->setDistance(-1);
        auto* known = dynamic_cast<engine::CCInteger*>(routeLengths->objectForIntKey(row->getMapQuadId()));
        if (known == nullptr) {
            known = engine::CCInteger::create(m_mapDb->readJumpCount(quadrantId, row->getMapQuadId()));
            routeLengths->setObjectForIntKey(known, row->getMapQuadId());
        }
        row->setJumpDistance(known->getValue());
    }
    // With no captain to have explored anything or earned any standing, each system counts as
    // known and the faction reputation is neutral.
    row->setIsKnown(true);
    row->setFactionRep(0);
    engine::CCArray* zones = m_mapDb->readPlanetZones(row->getId());
    // A blank rumor serves all the service tests below, so the flags reflect what the zones offer
    // by themselves. Each zone still receives a rumor object of its own.
    const KVERumorZoneModel* none = KVERumorZoneModel::create();
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        zone->setZoneRumor(KVERumorZoneModel::create());
        if (i == 0) {
            // Taken before the zone is appended: if 12 zones are stored already, a system with
            // three zones gets index 12 and owns entries 12 to 14.
            row->setFirstZoneIndex(static_cast<int>(m_zones->count()));
        }
        row->setZoneCount(row->getZoneCount() + 1);
        m_zones->addObject(zone);
        row->setHasRefuel(row->getHasRefuel() || zone->offersRefuel(*none));
        row->setHasRepair(row->getHasRepair() || zone->offersRepair(*none));
        row->setHasUpgrade(row->getHasUpgrade() || zone->offersUpgrade(*none));
        row->setHasDoctor(row->getHasDoctor() || zone->hasDoctor());
        row->setHasSpiceHall(row->getHasSpiceHall() || zone->hasSpiceHall());
        row->setHasWildZone(row->getHasWildZone() || zone->getZoneType() == kPreviewWildZone);
    }
    row->setListText(row->getZoneCount() > 0 ? row->getName()
                                             : rowFormat("Landing Zone in %s", row->getName().c_str()));
    KVAtlasRowText::Sources sources;
    sources.quadrantName = m_quadrant->getName();
    sources.goods = [this, goodsByType](int zoneType) { return goodsOf(zoneType, goodsByType); };
    // Comes last because the text is drawn from the finished row and its stored zones. The null
    // stands for the system rumor, which a preview does not have.
    row->setSearchText(KVAtlasRowText::build(*row, m_zones, nullptr, sources));
}

KVEMapPlanetModelAlt* KVWorldListMapPreview::rowAt(int index) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) {
        return nullptr;
    }
    return static_cast<KVEMapPlanetModelAlt*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// Starts from the full list each time, since narrowing removes rows from the array it gets and a
// filter switched off must bring them back. The flag it returns drives the title and the marker,
// so both are updated after it. The base reload runs once the new count is set and the selection,
// an index into the old list, is cleared.
void KVWorldListMapPreview::reloadRows(bool keepOffset, bool) {
    getHoverLayer()->removeHoverGroup(0);
    engine::CCArray* rows = engine::CCArray::createWithCapacity(m_allRows->count());
    rows->addObjectsFromArray(m_allRows);
    setRows(rows);
    setRowCount(0);
    m_jumpFilterActive = KVAtlasFilterPass::narrow(rows, m_zones, m_quadrant->getId(), nullptr, getActiveFilters(),
                                                   getSearchTerm(), getSortKey());
    if (engine::CCLabelBMFont* title = getTitleLabel()) {
        title->setString(m_jumpFilterActive ? "Multiple Quadrants"
                                            : rowFormat("Zore Atlas: %s", m_quadrant->getName().c_str()).c_str());
    }
    if (m_rareGoodMarker != nullptr) {
        m_rareGoodMarker->setVisible(m_jumpFilterActive);
    }
    setRowCount(static_cast<int>(rows->count()));
    setSelectedRow(-1);
    KVLayerHalfTableNewGame::reloadRows(keepOffset, true);
    getHoverLayer()->setVisible(true);
}

engine::extension::CCTableViewCell* KVWorldListMapPreview::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    KVAtlasCell::Options options;
    options.full = false;
    options.selectedRow = getSelectedRow();
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // Parts are built only for a new cell; a recycled one keeps them and just has its contents
    // replaced. An index outside the current rows leaves the cell as it is.
    if (cell == nullptr) {
        cell = KVLayerHalfTableNewGameCell::create();
        KVAtlasCell::build(cell, *this, options);
    }
    if (KVEMapPlanetModelAlt* row = rowAt(static_cast<int>(index))) {
        KVAtlasCell::fill(cell, *this, row, static_cast<int>(index), m_zones, options);
    }
    return cell;
}

// Builds the pane for one system from top to bottom, in the order the nodes are added: the header,
// then for each zone its box, goods and ratings. A row index outside the current list gives null.
KVELinearLayer* KVWorldListMapPreview::buildDetailPane(int rowIndex) {
    KVEMapPlanetModelAlt* row = rowAt(rowIndex);
    if (row == nullptr) {
        return nullptr;
    }
    getHoverLayer()->removeHoverGroup(0);
    KVAtlasPane pane(*this, static_cast<int>(getDetailContentSize().width));
    pane.addSystemHeader(*row);
    const KVERumorZoneModel* none = KVERumorZoneModel::create();
    engine::CCDictionary* goodsByType = engine::CCDictionary::create();
    for (int i = 0; i < row->getZoneCount(); ++i) {
        const int index = row->getFirstZoneIndex() + i;
        if (index < 0 || index >= static_cast<int>(m_zones->count())) {
            continue;
        }
        auto* zone = static_cast<KVEMapZoneModel*>(m_zones->objectAtIndex(static_cast<unsigned int>(index)));
        // The rank shown in the hover is created fresh from the faction id, as there is no captain
        // whose rank could be read.
        engine::CCNode* box = pane.zoneBox(*zone, KVHoverLateBindFactionByModel::create(
                                                      KVECharacterRankModel::createForFaction(zone->getFactionId())));
        // Wild zones get their own ratings and skip the services and goods below. The explorer
        // mark appears from a rating of 1 upwards.
        if (zone->getZoneType() == kPreviewWildZone) {
            if (zone->getExplorerRating() >= 1) {
                pane.addMark(box, "mapmark_explore.png", kPreviewMarkX, "Explorer",
                             "Seek riches and hidden knowledge on the planet's untamed surface.");
            }
            pane.addNode(box);
            pane.addWildRatings(*zone);
            continue;
        }
        const struct {
            bool offered;
            const char* mark;
            const char* title;
            const char* text;
        } services[] = {
            {zone->offersRefuel(*none), "mapmark_refuel.png", "Refuel",
             "Purchase precious Water-Fuel to keep your Void Reactor operating safely."},
            {zone->offersRepair(*none), "mapmark_repair.png", "Repair",
             "Purchase repairs to your vessel's hull, components and weapons."},
            {zone->hasDoctor(), "mapmark_doctor.png", "Doctor", "Seek healing for your Crew and Officers."},
            {zone->hasSpiceHall(), "mapmark_spice.png", "Spice", "Recover morale for your Crew and Officers."},
        };
        // Marks sit at x 340, 380, 420 and 460. A service that is not offered still draws an empty
        // mark, so each service keeps its column in all boxes. The bound must match the number of
        // entries in the table above.
        for (int s = 0; s < 4; ++s) {
            const float x = kPreviewMarkX + kPreviewMarkStep * static_cast<float>(s);
            if (services[s].offered) {
                pane.addMark(box, services[s].mark, x, services[s].title, services[s].text);
            } else {
                pane.addMark(box, "mapmark_empty.png", x, "", "");
            }
        }
        pane.addNode(box);
        const int law = effectiveTradeLaw(*zone, nullptr, nullptr, nullptr);
        KVAtlasPane::Goods goods;
        // Sorting works on a copy, because the array from goodsOf is the cached one and a second
        // zone of the same type in this pane would receive it again.
        goods.goods = engine::CCArray::create();
        goods.goods->addObjectsFromArray(goodsOf(zone->getZoneType(), goodsByType));
        KVAtlasRowOrder::sortGoodsByName(goods.goods);
        goods.zoneType = zone->getZoneType();
        goods.planetType = row->getType();
        goods.tradeLaw = law;
        goods.permitLevel = 0;
        pane.addGoods(goods);
        pane.addEconomyRatings(*zone, law, effectiveStarportRating(*zone, nullptr),
                               effectiveSpiceRating(*zone, nullptr));
    }
    getHoverLayer()->setVisible(true);
    return pane.layer();
}

// Both row hooks do nothing: the preview has no region map, so there is no route to plan and no
// map to show a row on.
void KVWorldListMapPreview::onRowAction(int) {}

void KVWorldListMapPreview::onRowPinnedTap(int) {}
