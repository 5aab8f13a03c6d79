// The "UNLOCKS" screen, pushed by the main menu: a scrolling grid of the 34
// unlocks earned in play across all captains, each with its name, what earns
// it, its reward, icon and picture and a crown telling earned from not.
// Opening it also keeps the earned record (Unlock2 rows of the core
// database) and the platform achievements in step.
#pragma once

#include "db/KVCoreGameActivity.h"
#include "engine/CCGeometry.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"

namespace engine {
class CCArray;
class CCObject;
class CCScene;
}  // namespace engine

class KVEUnlock2Model;

// Tags of a cell's parts, and of the screen's Back button.
constexpr int kUnlockCellIconTag = 124;
constexpr int kUnlockCellEarnedCrownTag = 125;
constexpr int kUnlockCellLockedCrownTag = 126;
constexpr int kUnlockCellPictureTag = 127;
constexpr int kUnlockCellNameTag = 201;
constexpr int kUnlockCellRequirementTag = 202;
constexpr int kUnlockCellRewardTag = 400;
constexpr int kUnlocksBackTag = 5611;
// The unlocks there are, by index 0 to 33.
constexpr int kUnlockCount = 34;

class KVMenuUnlocks : public KVLayer,
                      public KVEGridViewDataSource,
                      public KVEGridViewDelegate,
                      public KVCoreGameActivity {
public:
    // Creation: the screen, or a scene holding it (what the main menu pushes).
    static KVMenuUnlocks* create();
    static engine::CCScene* scene();
    bool init() override;
    ~KVMenuUnlocks() override;

    // The unlock indices in the order the grid shows them.
    static const int* displayOrder();

    // Grid data source.
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    // Grid delegate: cells are not selectable.
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    // State of the screen.
    virtual bool isShowAll();
    virtual void setShowAll(bool showAll);
    virtual float getCellWidth();
    virtual void setCellWidth(float width);
    virtual float getCellHeight();
    virtual void setCellHeight(float height);
    virtual KVEGridView* getGridView();
    virtual void setGridView(KVEGridView* grid);
    virtual engine::CCPoint getScrollOffset();
    virtual void setScrollOffset(const engine::CCPoint& offset);
    // The display rows (KVEUnlock2Model, retained), one per unlock shown.
    virtual engine::CCArray* getItems();
    virtual void setItems(engine::CCArray* items);
    virtual int getItemCount();
    virtual void setItemCount(int count);
    virtual int getSelectedIndex();
    virtual void setSelectedIndex(int index);

    // Back button and keys.
    void onBack(engine::CCObject* sender);
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVMenuUnlocks();

private:
    // Reads the earned record and brings it and the achievements in step.
    void loadItems();
    void buildScreen();
    void addPanel(const engine::CCSize& size, float columnsWidth);
    engine::CCNode* makeCell();
    void fillCell(engine::CCNode* cell, KVEUnlock2Model* item, int index);

    engine::CCArray* m_items = nullptr;  // retained; null before init
    int m_itemCount = 0;                 // rows in m_items
    KVEGridView* m_gridView = nullptr;   // child of this layer; null before init
    float m_cellWidth = 0;               // points; 0 before init
    float m_cellHeight = 0;              // points; 0 before init
    bool m_showAll = false;              // every unlock is listed
    int m_selectedIndex = -1;            // -1 = none
    engine::CCPoint m_scrollOffset;      // grid offset after the last build
};
