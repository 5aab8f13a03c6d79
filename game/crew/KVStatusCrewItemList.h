// What the crew's armor, weapon and gear lists share: the 704-point framed
// window with its table of 658 x 200 rows and close button, the four list
// modes (equip one of a member's slots, buy from a dealer, sell to a
// dealer), the dealer's level limit, the buy and sell questions and what a
// yes does to money, stash and rows, and the codes reported to the owner.
// Each list says what its items are: their names, prices and levels, how a
// stash copy is written and taken, how a row is drawn and what equipping
// does.
#pragma once

#include <string>

#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KVRegionMap;
class KVSubScreenOwner;

// Codes sent to the owner (the second number is always -1).
enum KVStatusEquipListEvent {
    kKVEquipListClosed = 0,
    kKVEquipListPrimaryEquipped = 1,
    kKVEquipListSecondaryEquipped = 2,
    kKVEquipListArmorEquipped = 3,
    kKVEquipListGear1Equipped = 4,
    kKVEquipListGear2Equipped = 5,
    kKVEquipListBought = 6,
    kKVEquipListSold = 7,
    kKVEquipListTooDear = 8,
    kKVEquipListConfirming = 9,
    kKVEquipListOutOfReach = 11,
};
// Dialog ids.
constexpr int kKVEquipListBuyDialog = 3;
constexpr int kKVEquipListSellDialog = 4;

class KVStatusCrewItemList : public KVLayer,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate,
                             public KVMapGameActivity {
public:
    ~KVStatusCrewItemList() override;

    // Queries.
    int getMode() const { return m_mode; }
    int getLevelLimit() const { return m_levelLimit; }
    int getStockGroupId() const { return m_stockGroupId; }
    engine::CCArray* getItems() { return m_items; }
    int getItemCount() const { return m_itemCount; }
    int getSelectedIndex() const { return m_selectedIndex; }
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    engine::extension::CCTableView* getTableView() { return m_table; }
    KVStatusCrewDetailDelegate* getCrewDetailDelegate() { return m_delegate; }
    KVSubScreenOwner* getOwner() { return m_owner; }

    // Settings of the opener.
    void setLevelLimit(int level) { m_levelLimit = level; }
    void setStockGroupId(int group) { m_stockGroupId = group; }
    void setCrewDetailDelegate(KVStatusCrewDetailDelegate* delegate) { m_delegate = delegate; }
    void setOwner(KVSubScreenOwner* owner) { m_owner = owner; }

    // Buy mode: the dealer's stock (each list says how); then the table
    // is reloaded.
    virtual void loadItems() = 0;
    // A tap on a row, as the table delivers it.
    void touchItem(int index);

    // The price a dealer pays: 60 % of the cost in single precision, truncated.
    static int salePrice(int cost);

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;
    void onDialogResult(int dialogId, int result) override;
    void onCloseTapped(engine::CCObject* sender);
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    // What a list says in its own words.
    struct Texts {
        std::string title;
        std::string emptyText;  // shown in an empty list; empty for none
        // "%s" the item's name, "%s" its price.
        const char* buyMessage = "";
    };

    KVStatusCrewItemList() = default;
    // The layer, the game's handles, the mode and an empty item array.
    bool initList(int mode, KVRegionMap* regionMap);
    // Keeps (retains) the member whose slots the list fills.
    void keepCrewMember(KVEGameCharacterModel* member);
    // The frame, table and close button; the empty text when there are no rows.
    void buildLayout(const Texts& texts, int tablePriority, const char* closeImage);
    void setItemCount(int count) { m_itemCount = count; }
    void reloadTable();
    void setSavedOffset(float offset) { m_savedOffset = offset; }
    // Sends a code to the owner.
    void report(int code);
    // Reports closing and leaves the parent.
    void closeList();
    engine::CCObject* itemAt(int index);
    KVRegionMap* regionMap() { return m_regionMap; }

    // The items, as each list stores them.
    virtual std::string itemName(engine::CCObject* item) = 0;
    virtual int itemCost(engine::CCObject* item) = 0;
    virtual int itemLevel(engine::CCObject* item) = 0;
    virtual int itemQuantity(engine::CCObject* item) = 0;
    virtual void setItemQuantity(engine::CCObject* item, int quantity) = 0;
    // One copy into the ship's stash, or the oldest copy out of it.
    virtual void insertStashCopy(int itemId) = 0;
    virtual void deleteStashCopy(int itemId) = 0;
    virtual int itemId(engine::CCObject* item) = 0;
    // Draws the row's card into the cell.
    virtual void fillRow(engine::CCNode* cell, int index) = 0;
    // Modes 1 and 2: puts the item of that row on the member.
    virtual void equipItem(int index) = 0;
    // A sold item's last copy left: the list forgets what it keeps beside the row.
    virtual void rowRemoved(int /*index*/) {}

private:
    void askToBuy(engine::CCObject* item);
    void askToSell(engine::CCObject* item);
    void buy(engine::CCObject* item);
    void sell(engine::CCObject* item);
    void saveMoney(int money);

    int m_mode = kKVEquipListEquip;  // KVStatusEquipListMode
    int m_levelLimit = 0;            // buy mode: highest item level sold to us
    int m_stockGroupId = 0;          // buy mode: the dealer's catalogue group
    int m_rowWidth = 658;
    int m_rowHeight = 200;
    engine::extension::CCTableView* m_table = nullptr;  // child
    float m_savedOffset = 0;                            // the table's offset for key scrolling
    engine::CCArray* m_items = nullptr;                 // retained
    int m_itemCount = 0;
    int m_selectedIndex = -1;  // -1 none
    Texts m_texts;
    KVEGameCharacterModel* m_member = nullptr;         // retained; equip modes
    KVStatusCrewDetailDelegate* m_delegate = nullptr;  // not retained
    KVSubScreenOwner* m_owner = nullptr;               // not retained
    KVRegionMap* m_regionMap = nullptr;                // not retained
};
