// The framed list of crew armor. From the equipment panel it puts a piece
// of armor on one crew member (equip mode): the ship's stash first, then
// what the weapons locker holds. From a dealer contact it lists the dealer's
// stock (buy mode) or the stash (sell mode), prices each item, asks, and
// moves money and items. It reports to its owner by codes (see below).
#pragma once

#include <vector>

#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEArmorModel;
class KVEGameCharacterModel;
class KVRegionMap;
class KVSubScreenOwner;

// Codes sent to the owner.
constexpr int kKVArmorListClosed = 0;
constexpr int kKVArmorListEquipped = 3;
constexpr int kKVArmorListBought = 6;
constexpr int kKVArmorListSold = 7;
constexpr int kKVArmorListTooDear = 8;
constexpr int kKVArmorListConfirming = 9;
constexpr int kKVArmorListOutOfReach = 11;
// Dialog ids.
constexpr int kKVArmorListBuyDialog = 3;
constexpr int kKVArmorListSellDialog = 4;

class KVStatusCrewArmorList : public KVLayer,
                              public engine::extension::CCTableViewDataSource,
                              public engine::extension::CCTableViewDelegate,
                              public KVMapGameActivity {
public:
    // member may be null outside equip mode; null when init fails.
    static KVStatusCrewArmorList* create(KVEGameCharacterModel* member, int mode, int dealerGroupId,
                                         KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, int mode, int dealerGroupId, KVRegionMap* regionMap);
    ~KVStatusCrewArmorList() override;

    int getReachLevel() const { return m_reachLevel; }
    void setReachLevel(int level) { m_reachLevel = level; }
    int getDealerGroupId() const { return m_dealerGroupId; }
    KVStatusCrewDetailDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVStatusCrewDetailDelegate* delegate) { m_delegate = delegate; }
    KVSubScreenOwner* getOwner() { return m_owner; }
    void setOwner(KVSubScreenOwner* owner) { m_owner = owner; }
    engine::CCArray* getItems() { return m_items; }
    int getItemCount() const { return m_itemCount; }
    int getSelectedIndex() const { return m_selectedIndex; }
    int getMode() const { return m_mode; }
    engine::extension::CCTableView* getTableView() { return m_table; }
    // Whether the item came from the ship's stash (rather than the locker).
    bool isFromStash(int index) const;

    // Buy mode: the dealer's stock; other modes: the extra rows appended.
    void loadItems();
    // A tap on a row, as the table delivers it.
    void touchItem(int index);

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;
    void onDialogResult(int dialogId, int result) override;
    void onCloseTapped(engine::CCObject* sender);
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // The price a dealer pays: 60 % of the cost, truncated.
    static int salePrice(int cost);

protected:
    KVStatusCrewArmorList() = default;

private:
    void readStash();
    void readLocker();
    void addItem(KVEArmorModel* armor, bool fromStash, bool atFront);
    KVEArmorModel* itemAt(int index);
    void equip(KVEArmorModel* armor, bool fromStash);
    void report(int code);
    void buy(KVEArmorModel* armor);
    void sell(KVEArmorModel* armor);
    void saveMoney(int money);

    int m_mode = kKVEquipListEquip;
    int m_reachLevel = 0;
    int m_dealerGroupId = 0;
    int m_tableWidth = 658;
    int m_cellHeight = 200;
    engine::extension::CCTableView* m_table = nullptr;  // child
    float m_scrollFloor = 0;
    engine::CCArray* m_items = nullptr;      // retained
    engine::CCArray* m_extraRows = nullptr;  // retained
    std::vector<bool> m_fromStash;           // per item
    int m_itemCount = 0;
    int m_selectedIndex = -1;
    KVEGameCharacterModel* m_member = nullptr;         // retained; equip mode
    KVStatusCrewDetailDelegate* m_delegate = nullptr;  // not retained
    KVSubScreenOwner* m_owner = nullptr;               // not retained
    KVRegionMap* m_regionMap = nullptr;                // not retained
};
