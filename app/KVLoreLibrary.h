// The lore library, the game's reference book: the game data's LibraryPage
// rows as a list with section headers, and the chosen page's text beside
// it. The region map lays it over its HUD (presentation mode 4) and is told
// through its overlay delegate when the list closes.
#pragma once

#include "ui/lists/KVLayerHalfTable.h"

class KVRegionMap;

class KVLoreLibrary : public KVLayerHalfTable {
public:
    // Creation: null when init fails.
    static KVLoreLibrary* create(int mode, KVRegionMap* regionMap);
    virtual bool init(int mode, KVRegionMap* regionMap);

    // The list base's hooks: rows straight from the catalogue, in its order.
    void reloadRows(bool keepOffset, bool autoSelect) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    // Pages have no commands.
    void onRowAction(int row) override;
    void onRowPinnedTap(int row) override;

protected:
    KVLoreLibrary();

private:
    // Header rows show the strip and the big title; entries are indented.
    void fillCell(engine::extension::CCTableViewCell* cell, unsigned int index, bool fresh);
};
