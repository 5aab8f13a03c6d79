// The Zore atlas: the star systems within four gate jumps of a quadrant, one
// row per system with its first two landing zones, their factions, services,
// bookmarks, contacts and missions. The captain narrows the rows with filter
// buttons and a typed search, sorts them five ways, bookmarks zones with
// coloured stars and opens a system's details with its route commands and,
// while landed at a starport that keeps ships in dry dock, the offers to move
// them. Filters, sort and pin are remembered per captain in GameState rows.
// Opened in mode 1 over the region map's HUD, 2 over the galactic map and 4
// over the ship status, orbit, zone hub and roller screens.
#pragma once

#include <map>
#include <string>

#include "ui/lists/KVLayerHalfTable.h"

namespace engine {
class CCMenu;
}
class KVAtlasPane;
class KVEGameContactModel;
class KVEMapPlanetModelAlt;
class KVEMapQuadrantModel;
class KVEMapZoneModel;
class KVERegionModel;
class KVRegionMap;

class KVWorldList : public KVLayerHalfTable {
public:
    // Creation: the atlas of a quadrant in a mode (1, 2 or 4); null when the
    // layer cannot be made. The opener then hands it its overlay delegate.
    static KVWorldList* create(int mode, int quadrantId, KVRegionMap* regionMap);
    virtual bool init(int mode, int quadrantId, KVRegionMap* regionMap);
    ~KVWorldList() override;

    // The list base's hooks: filters, search and sort of the rows; the row
    // cell; the system pane; plotting a route (pane command 1) and showing a
    // row on the map below (a row tap while pinned).
    void reloadRows(bool keepOffset, bool autoSelect) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;
    void onRowPinnedTap(int row) override;
    // Pane commands of the list base; Plot and Navigate Now (4) neither
    // sets out nor closes when no gate route reaches the system.
    void runPaneCommand(int command) override;
    // Keys: the base's, then the atlas shortcut closes the atlas.
    void keyReleased(int keyCode) override;

    // Plans the route to the row's system and says how far it is; a system
    // without a route is said to be unreachable and nothing is planned
    // (false).
    bool plotRoute(int row);
    void showRowOnMap(int row);

    // Taps: a zone's bookmark star (its tag object is the zone's index in
    // zones), a transfer offer (zone index, ship index, route length).
    void onBookmarkTapped(engine::CCObject* sender);
    void onTransferShipTapped(engine::CCObject* sender);

    // What the atlas holds (retained members; null before init).
    engine::CCArray* getAllRows() { return m_allRows; }
    engine::CCArray* getZones() { return m_zones; }
    engine::CCArray* getDockedShips() { return m_dockedShips; }
    bool isJumpFilterActive() const { return m_jumpFilterActive; }
    engine::CCMenu* getRareGoodMarker() { return m_rareGoodMarker; }
    KVERegionModel* getRegion() { return m_region; }
    KVEMapQuadrantModel* getQuadrant() { return m_quadrant; }
    // The row shown at an index of the current rows; null outside them.
    KVEMapPlanetModelAlt* rowAt(int index);

protected:
    KVWorldList();

private:
    // Building, in the order init runs them.
    void readRows(KVRegionMap* regionMap);
    void fillRow(KVEMapPlanetModelAlt* row, std::map<int, int>& routeLengths, engine::CCDictionary* goodsByType);
    void addRareGoodMarker();
    void refreshTitle();

    // The pane's sections (KVWorldListPane.cpp, KVWorldListTransfer.cpp).
    void addZoneSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row, KVEMapZoneModel* zone, int age);
    void addGoodsSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row, KVEMapZoneModel* zone, int age);
    void addMissionsSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row);
    void addContactsSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row);
    // The contact's offer icons on its box, right to left from its right end.
    void addContactOfferIcons(engine::CCNode* box, const KVEGameContactModel& contact, float width);
    void addTransferSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row);
    engine::CCNode* buildRouteButtons();
    int detailWidth();

    void setAllRows(engine::CCArray* rows);
    void setZones(engine::CCArray* zones);
    void setDockedShips(engine::CCArray* ships);
    void setRegion(KVERegionModel* region);
    void setQuadrant(KVEMapQuadrantModel* quadrant);

    engine::CCArray* m_allRows = nullptr;        // retained; every system row, in reader order
    engine::CCArray* m_zones = nullptr;          // retained; zones of all systems, system by system
    engine::CCArray* m_dockedShips = nullptr;    // retained; ships docked at the landed zone
    bool m_jumpFilterActive = false;             // a jump-range key was tested in the last reload
    engine::CCMenu* m_rareGoodMarker = nullptr;  // panel child; null = no rare good
    KVERegionModel* m_region = nullptr;          // retained; the atlas quadrant's Region row
    KVEMapQuadrantModel* m_quadrant = nullptr;   // retained; the atlas quadrant
};
