// The "CREDITS" screen laid over the main menu: a scrolling three-column
// grid of the people thanked, read from the game-data Backer table, with
// section headings in a larger font. The texts are data; the screen only
// lays them out.
#pragma once

#include <vector>

#include "db/KVDataActivity.h"
#include "engine/CCGeometry.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
class CCObject;
}  // namespace engine

class KVEBackerModel;
class KVEOptionsDelegate;

// Tags of a cell's two labels (only one shows) and of the Back button.
constexpr int kCreditsHeadingTag = 200;
constexpr int kCreditsNameTag = 201;
constexpr int kCreditsTitleTag = 5610;
constexpr int kCreditsBackTag = 5611;

class KVMenuCredits : public KVLayer, public KVEGridViewDataSource, public KVEGridViewDelegate, public KVDataActivity {
public:
    // Creation; the opener then sets its close listener and adds it.
    static KVMenuCredits* create();
    bool init() override;
    ~KVMenuCredits() override;

    // The opener's delegate, not retained.
    virtual KVEOptionsDelegate* getCloseListener();
    virtual void setCloseListener(KVEOptionsDelegate* listener);

    // Grid data source.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    // Grid delegate: touches change nothing on screen.
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    // State of the screen.
    virtual float getCellWidth();
    virtual void setCellWidth(float width);
    virtual float getCellHeight();
    virtual void setCellHeight(float height);
    virtual KVEGridView* getGridView();
    virtual void setGridView(KVEGridView* grid);
    virtual engine::CCPoint getScrollOffset();
    virtual void setScrollOffset(const engine::CCPoint& offset);
    virtual int getItemCount();
    virtual void setItemCount(int count);
    virtual int getSelectedIndex();
    virtual void setSelectedIndex(int index);
    // The Backer rows (KVEBackerModel, retained), in table order.
    virtual engine::CCArray* getItems();
    virtual void setItems(engine::CCArray* items);
    // The grid's places: every heading opens a row of its own, so the names
    // of its section start on the next one. The place of a row of the
    // table (-1 when it has none), and how many places the grid shows.
    int placeOfItem(int index) const;
    int getPlaceCount() const { return static_cast<int>(m_places.size()); }

    // Back button (a fresh main menu) and keys (back to the opener).
    void onBack(engine::CCObject* sender);
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVMenuCredits();

private:
    void buildScreen();
    engine::CCNode* makeCell();
    void fillCell(engine::CCNode* cell, KVEBackerModel* backer);
    void layOutPlaces();

    KVEOptionsDelegate* m_closeListener = nullptr;  // not retained; null = none
    engine::CCArray* m_items = nullptr;             // retained; null before init
    int m_itemCount = 0;                            // rows in m_items
    KVEGridView* m_gridView = nullptr;              // child of this layer; null before init
    float m_cellWidth = 0;                          // points; 0 before init
    float m_cellHeight = 0;                         // points; 0 before init
    engine::CCPoint m_scrollOffset;                 // grid offset after the build
    int m_selectedIndex = -1;                       // -1 = none; 0 once rows exist
    std::vector<int> m_places;                      // row of each grid place; -1 = an empty place
};
