/*
 * Builds the atlas rows once from the game database, then filters and sorts a fresh copy of them
 * on each reload. init reads the quadrant, its region and the systems; fillRow completes each
 * system with distance, services, counts and search text. The zones of all systems share one flat
 * array, and a row finds its own by first index and count, so that array must keep its order while
 * the rows are in use. reloadRows narrows the copy, and tableCellAtIndex draws from the result.
 */
#include "game/atlas/KVWorldList.h"

#include <cmath>
#include <memory>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/ccMacros.h"
#include "game/atlas/KVAtlasCell.h"
#include "game/atlas/KVAtlasDropdowns.h"
#include "game/atlas/KVAtlasFilterPass.h"
#include "game/atlas/KVAtlasRowText.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "engine/extensions/CCTableView.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVLayerHalfTableCell.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kAtlasRowWidth = 560;
constexpr int kAtlasRowHeight = 160;
constexpr int kAtlasShortcut = 6006;
constexpr int kAtlasWildZone = 9;
constexpr int kAtlasPinState = 44;
constexpr int kAtlasSortState = 45;
constexpr int kAtlasFilterStates[] = {46, 66, 76};

}  // namespace

// The state types, default filter and sort key are in place before init runs, because init ends
// with a first reload that already reads the active filters and the sort key.
KVWorldList::KVWorldList() {
    setPinStateType(kAtlasPinState);
    setSortStateType(kAtlasSortState);
    setFilterStateType1(kAtlasFilterStates[0]);
    setFilterStateType2(kAtlasFilterStates[1]);
    setFilterStateType3(kAtlasFilterStates[2]);
    setDefaultFilterKey(KVAtlasFilterLocalQuadrant);
    setSortKey(KVAtlasSortDistance);
}

// Gives back the references taken by the five setters below. The rare good marker is not among
// them: it was never retained here and belongs to the panel layer as its child.
KVWorldList::~KVWorldList() {
    CC_SAFE_RELEASE(m_quadrant);
    CC_SAFE_RELEASE(m_region);
    CC_SAFE_RELEASE(m_allRows);
    CC_SAFE_RELEASE(m_zones);
    CC_SAFE_RELEASE(m_dockedShips);
}

KVWorldList* KVWorldList::create(int mode, int quadrantId, KVRegionMap* regionMap) {
    // Owned here until built: rows that cannot be read raise out of init.
    std::unique_ptr<KVWorldList> atlas(new KVWorldList());
    if (!atlas->init(mode, quadrantId, regionMap)) {
        return nullptr;
    }
    // The autorelease pool takes over the creation reference before the unique_ptr lets go, so
    // exactly one owner remains at each point. The caller has to retain the atlas or add it to a
    // parent to keep it past the pool's next drain.
    atlas->autorelease();
    return atlas.release();
}

bool KVWorldList::init(int mode, int quadrantId, KVRegionMap* regionMap) {
    if (!engine::CCLayer::init() || regionMap == nullptr) {
        return false;
    }
    adoptGameState(regionMap);

    KWGGameDb* db = regionMap->getGameDb();
    // The quadrant comes first: its region id selects the region, both ids select the rows, and
    // the title and the rare good lookup read it again further down.
    setQuadrant(db->readMapQuadrant(quadrantId));
    setRegion(db->readRegion(m_quadrant->getRegionId()));
    readRows(regionMap);

    setRowWidth(kAtlasRowWidth);
    setRowHeight(kAtlasRowHeight);
    initHalfTable(mode, rowFormat("Zore Atlas: %s", m_quadrant->getName().c_str()), KVAtlasDropdowns::kEmptyText);
    setSearchPrompt(KVAtlasDropdowns::kSearchHelp);
    addSearchBox();
    addRareGoodMarker();
    setDropdownContents(KVAtlasDropdowns::actionNode(*this, true), KVAtlasDropdowns::filterNode(*this),
                        KVAtlasDropdowns::sortNode(*this));
    // The first reload comes last because it needs the filled rows and sets the visibility of the
    // marker, which must exist by then.
    reloadRows(false, true);
    return true;
}

// Rows ------------------------------------------------------------------------

void KVWorldList::readRows(KVRegionMap* regionMap) {
    KWGGameDb* db = regionMap->getGameDb();
    setAllRows(db->readMapPlanetsByRegionAlt(m_quadrant->getId(), m_region->getId()));
    setZones(engine::CCArray::create());
    setDockedShips(engine::CCArray::create());
    // Both caches live for this one pass over the rows. Systems often share a quadrant and zones
    // often share a type, so each route length and each goods list is read from the database once
    // instead of once per row.
    std::map<int, int> routeLengths;
    engine::CCDictionary* goodsByType = engine::CCDictionary::create();
    for (unsigned int i = 0; i < m_allRows->count(); ++i) {
        fillRow(static_cast<KVEMapPlanetModelAlt*>(m_allRows->objectAtIndex(i)), routeLengths, goodsByType);
    }
}

// Must run once per row, in row order: the zone count, contact total and mission total are added
// to what the row already holds, and its zones are appended to m_zones. A second run would double
// the counts and store the zones twice.
void KVWorldList::fillRow(KVEMapPlanetModelAlt* row, std::map<int, int>& routeLengths,
                          engine::CCDictionary* goodsByType) {
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    const int currentQuadrantId = map->getCurrentQuadrant()->getId();
    // Local means the quadrant the ship is in, not the one the atlas was opened for. An atlas of a
    // distant quadrant therefore gives its own systems a jump distance and no tile distance.
    if (row->getMapQuadId() == currentQuadrantId) {
        KVMapShipSprite* ship = map->getShipSprite();
        const float dx = static_cast<float>(row->getTileX() - ship->getTileX());
        const float dy = static_cast<float>(row->getTileY() - ship->getTileY());
        // Straight-line distance in tiles, truncated: offsets of 3 and 5 give the root of 34,
        // about 5.83, stored as 5.
        row->setDistance(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
        row->setJumpDistance(0);
        row->setJumpcount(0);
    } else {
        // Tile positions are compared only within one quadrant, so a system elsewhere gets -1 here
        // and is measured by its route length instead.
        row->setDistance(-1);
        auto known = routeLengths.find(row->getMapQuadId());
        if (known == routeLengths.end()) {
            known = routeLengths
                        .emplace(row->getMapQuadId(), db->readMapRouteDistance(currentQuadrantId, row->getMapQuadId()))
                        .first;
        }
        row->setJumpDistance(known->second);
    }
    KVERumorPlanetModel* systemRumor = db->readRumorPlanet(row->getId());
    row->setFactionRep(map->getCharacterRank(row->getFactionId())->getRep());
    row->setIsKnown(db->countGameKnownPlanet(row->getId()) > 0);

    engine::CCArray* zones = db->readMapZonesByPlanet(row->getId());
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        KVERumorZoneModel* rumor = db->readRumorZone(zone->getId());
        zone->setZoneRumor(rumor);
        // The index is taken before the zone is appended, so it equals the position the first zone
        // is about to get. With 7 zones already stored, a system with two zones gets first index 7
        // and count 2 and owns entries 7 and 8. A system without zones never sets the index here,
        // so the count has to be checked first.
        if (i == 0) {
            row->setFirstZoneIndex(static_cast<int>(m_zones->count()));
        }
        row->setZoneCount(row->getZoneCount() + 1);
        m_zones->addObject(zone);
        KVEGameZoneBookmarkModel* bookmark = db->readGameZoneBookmark(zone->getId());
        // An id of -1 means the captain has no bookmark on this zone; that is kept as type 0.
        zone->setBookmarkTypeId(bookmark->getId() != -1 ? bookmark->getBookmarkTypeId() : 0);
        // One zone offering a service is enough to flag the whole system, and a later zone without
        // it cannot clear the flag. The zone's rumor is passed along because it can bear on what
        // is offered.
        row->setHasRefuel(row->getHasRefuel() || zone->offersRefuel(*rumor));
        row->setHasRepair(row->getHasRepair() || zone->offersRepair(*rumor));
        row->setHasUpgrade(row->getHasUpgrade() || zone->offersUpgrade(*rumor));
        row->setHasDoctor(row->getHasDoctor() || zone->hasDoctor());
        row->setHasSpiceHall(row->getHasSpiceHall() || zone->hasSpiceHall());
        if (zone->getZoneType() == kAtlasWildZone) {
            row->setHasWildZone(true);
            zone->setStashCargoCount(db->countStashCargo(zone->getId()));
        }
        zone->setKnownContactCount(db->countGameContactsKnownByZone(zone->getId()));
        zone->setKnownMissionStepCount(db->countGameMissionStepsByZone(zone->getId()));
        row->setContactTotal(row->getContactTotal() + zone->getKnownContactCount());
        row->setMissionStepTotal(row->getMissionStepTotal() + zone->getKnownMissionStepCount());
    }
    // Has to wait until the loop is done, since only then is the zone count final.
    row->setListText(row->getZoneCount() > 0 ? row->getName()
                                             : rowFormat("Landing Zone in %s", row->getName().c_str()));

    KVAtlasRowText::Sources sources;
    sources.quadrantName = m_quadrant->getName();
    sources.quadrantRumor = map->getQuadrantRumor();
    sources.goods = [db, goodsByType](int zoneType) {
        auto* goods = dynamic_cast<engine::CCArray*>(goodsByType->objectForIntKey(zoneType));
        if (goods == nullptr) {
            goods = db->readResourcesByResources(zoneType);
            goodsByType->setObjectForIntKey(goods, zoneType);
        }
        return goods;
    };
    // The search text is built last, from the finished row and from its zones, which must already
    // be in m_zones.
    row->setSearchText(KVAtlasRowText::build(*row, m_zones, systemRumor, sources));
}

KVEMapPlanetModelAlt* KVWorldList::rowAt(int index) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) {
        return nullptr;
    }
    return static_cast<KVEMapPlanetModelAlt*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// Works on a copy because narrowing removes rows from the array it is given; m_allRows stays
// complete, so loosening a filter brings rows back. The row count stays at 0 until narrowing has
// finished, then takes the new size. The autoSelect argument is ignored and the base is passed
// true.
void KVWorldList::reloadRows(bool keepOffset, bool autoSelect) {
    (void)autoSelect;
    getHoverLayer()->removeHoverGroup(0);
    engine::CCArray* rows = engine::CCArray::createWithCapacity(m_allRows->count());
    rows->addObjectsFromArray(m_allRows);
    setRows(rows);
    setRowCount(0);
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    const int landed = map->getLandedZoneId();
    // Read again on each reload, so the list follows the zone the captain is landed at now.
    // Without a landed zone it is an empty array, not null.
    setDockedShips(landed != 0 ? map->getGameDb()->readGameShips(landed) : engine::CCArray::create());

    KWGGameDb* db = map->getGameDb();
    const std::string atlasName = m_quadrant->getName();
    m_jumpFilterActive = KVAtlasFilterPass::narrow(
        rows, m_zones, m_quadrant->getId(),
        [db, atlasName](int key, const KVEMapPlanetModelAlt& row) {
            // For the local quadrant key the name is the atlas's own, already at hand; other keys
            // look up the quadrant of the row.
            return key == KVAtlasFilterLocalQuadrant ? atlasName : db->readMapQuadrant(row.getMapQuadId())->getName();
        },
        getActiveFilters(), getSearchTerm(), getSortKey());
    refreshTitle();

    setRowCount(static_cast<int>(rows->count()));
    // An old selection is an index into the previous list and could point at a different system in
    // the new one.
    setSelectedRow(-1);
    KVLayerHalfTable::reloadRows(keepOffset, true);
    getHoverLayer()->setVisible(true);
}

void KVWorldList::refreshTitle() {
    engine::CCLabelBMFont* title = getTitleLabel();
    if (title != nullptr) {
        // The formatted string is a temporary that lives until the end of this statement, so its
        // character pointer is valid only for this call.
        title->setString(m_jumpFilterActive ? "Multiple Quadrants"
                                            : rowFormat("Zore Atlas: %s", m_quadrant->getName().c_str()).c_str());
    }
    if (m_rareGoodMarker != nullptr) {
        m_rareGoodMarker->setVisible(m_jumpFilterActive);
    }
}

// Panel parts ------------------------------------------------------------------

void KVWorldList::addRareGoodMarker() {
    KVEMapResourceQuadrantModel* rareGood = getGameDb()->readMapResourceQuadrant(m_quadrant->getId());
    // An id of -1 means the quadrant has no rare good. The marker then stays null, which
    // refreshTitle checks for.
    if (rareGood->getId() == -1) {
        return;
    }
    m_rareGoodMarker = KVAtlasDropdowns::rareGoodMarker(*this, rareGood->getResourceId());
    getPanelLayer()->addChildWithZ(m_rareGoodMarker, 5);
}

engine::extension::CCTableViewCell* KVWorldList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                  unsigned int index) {
    KVAtlasCell::Options options;
    options.jumpFilterActive = m_jumpFilterActive;
    options.selectedRow = getSelectedRow();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    options.rank = [map](int factionId) { return map->getCharacterRank(factionId); };
    options.starTarget = this;
    options.starSelector = menu_selector(KVWorldList::onBookmarkTapped);
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // Cells are recycled as the table scrolls: the parts are built once for a new cell, while fill
    // runs on each request because a reused cell still shows another row.
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
        KVAtlasCell::build(cell, *this, options);
    }
    if (KVEMapPlanetModelAlt* row = rowAt(static_cast<int>(index))) {
        KVAtlasCell::fill(cell, *this, row, static_cast<int>(index), m_zones, options);
    }
    return cell;
}

// Keys ---------------------------------------------------------------------------

void KVWorldList::keyReleased(int keyCode) {
    // Letters typed into the search box must not act as shortcuts, so they do not even reach the
    // base. The second test below is different: the base has had the key by then, and only closing
    // the atlas is held back.
    if (isSearchEditing()) {
        return;
    }
    KVLayerHalfTable::keyReleased(keyCode);
    if (isEditing()) {
        return;
    }
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    if (map != nullptr && map->shortcutOption(keyCode) == kAtlasShortcut) {
        close();
    }
}

// Members -------------------------------------------------------------------------

void KVWorldList::setAllRows(engine::CCArray* rows) {
    // Retaining before releasing matters when the same object is set again: released first, it
    // could be destroyed while about to be stored. The other four setters keep the same order.
    CC_SAFE_RETAIN(rows);
    CC_SAFE_RELEASE(m_allRows);
    m_allRows = rows;
}

void KVWorldList::setZones(engine::CCArray* zones) {
    CC_SAFE_RETAIN(zones);
    CC_SAFE_RELEASE(m_zones);
    m_zones = zones;
}

void KVWorldList::setDockedShips(engine::CCArray* ships) {
    CC_SAFE_RETAIN(ships);
    CC_SAFE_RELEASE(m_dockedShips);
    m_dockedShips = ships;
}

void KVWorldList::setRegion(KVERegionModel* region) {
    CC_SAFE_RETAIN(region);
    CC_SAFE_RELEASE(m_region);
    m_region = region;
}

void KVWorldList::setQuadrant(KVEMapQuadrantModel* quadrant) {
    CC_SAFE_RETAIN(quadrant);
    CC_SAFE_RELEASE(m_quadrant);
    m_quadrant = quadrant;
}
