// The new-game wizard's Zore atlas: the star atlas of one quadrant of a
// galaxy no captain has played yet, opened by the galaxy preview over its
// map. The same rows, cell, filters, sort and search as the star atlas, read
// from the galaxy's map database and the game data alone: the quadrant is the
// current location, every system counts as visited, and there are no
// rumors, bookmarks, stashes, contacts, missions, reputations or commands.
// Nothing is remembered or written.
#pragma once

#include "ui/lists/KVLayerHalfTableNewGame.h"

namespace engine {
class CCMenu;
}
class KVEMapPlanetModelAlt;
class KVEMapQuadrantModel;
class KVERegionModel;
class KWGDataBaseDb;
class KWGMapDb;

class KVWorldListMapPreview : public KVLayerHalfTableNewGame {
public:
    // Creation: the atlas of the quadrant over the opener's open map and
    // game-data databases (borrowed; they must stay open while it shows);
    // null when the layer cannot be made.
    static KVWorldListMapPreview* create(int quadrantId, KWGMapDb* mapDb, KWGDataBaseDb* dataDb);
    virtual bool init(int quadrantId, KWGMapDb* mapDb, KWGDataBaseDb* dataDb);
    ~KVWorldListMapPreview() override;

    // The list base's hooks; there are no row commands.
    void reloadRows(bool keepOffset, bool autoSelect) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;
    void onRowPinnedTap(int row) override;

    // Queries.
    KWGMapDb* getMapDb() { return m_mapDb; }
    KWGDataBaseDb* getPreviewDataDb() { return m_dataDb; }
    engine::CCArray* getAllRows() { return m_allRows; }
    engine::CCArray* getZones() { return m_zones; }
    bool isJumpFilterActive() const { return m_jumpFilterActive; }
    engine::CCMenu* getRareGoodMarker() { return m_rareGoodMarker; }
    KVEMapQuadrantModel* getQuadrant() { return m_quadrant; }
    KVEMapPlanetModelAlt* rowAt(int index);

protected:
    KVWorldListMapPreview();

private:
    void fillRow(KVEMapPlanetModelAlt* row, engine::CCDictionary* routeLengths, engine::CCDictionary* goodsByType);
    engine::CCArray* goodsOf(int zoneType, engine::CCDictionary* goodsByType);

    KWGMapDb* m_mapDb = nullptr;                 // borrowed from the opener
    KWGDataBaseDb* m_dataDb = nullptr;           // borrowed from the opener
    engine::CCArray* m_allRows = nullptr;        // retained; every system, in reader order
    engine::CCArray* m_zones = nullptr;          // retained; zones of all systems
    bool m_jumpFilterActive = false;             // a jump-range key was tested in the last reload
    engine::CCMenu* m_rareGoodMarker = nullptr;  // panel child; null = no rare good
    KVERegionModel* m_region = nullptr;          // retained; the quadrant's Region row
    KVEMapQuadrantModel* m_quadrant = nullptr;   // retained; the previewed quadrant
};
