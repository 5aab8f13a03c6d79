/*
 * Runs the window, table and dealings that the crew's item lists have in common. A concrete list
 * calls initList, fills the item array and then calls buildLayout; after that a tap goes through
 * touchItem, which either lets the list equip the row or asks whether to buy or sell it. The
 * answer arrives later in onDialogResult, so the selected index carries the row from the tap to
 * the answer. The table takes its length from the cached item count, which must be brought up to
 * date before a reload. Buying and selling change the money and the stash, save, refresh the rows
 * and report to the owner.
 */
#include "game/crew/KVStatusCrewItemList.h"

#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/crew/KVCrewPanelCell.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVSubScreenOwner.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"

using engine::CCArray;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kItemListTitleTag = 14300;

// The format must hold exactly two "%s", first the name and then the price. Text beyond 511
// characters is cut off.
std::string itemListFormat(const char* format, const std::string& name, const std::string& price) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, name.c_str(), price.c_str());
    return buffer;
}

}  // namespace

// Both pointers may be null: the items when initList failed, the member in the modes that keep
// none.
KVStatusCrewItemList::~KVStatusCrewItemList() {
    if (m_items != nullptr) {
        m_items->release();
    }
    if (m_member != nullptr) {
        m_member->release();
    }
}

// A cost of 99 gives 59.4 and so a price of 59; a cost of 1 gives 0.
int KVStatusCrewItemList::salePrice(int cost) {
    return static_cast<int>(static_cast<float>(cost) * 0.6f);
}

// Fails on a null region map or a mode outside the four list modes. The item array is created
// after these checks, so a list must not touch it when this returns false.
bool KVStatusCrewItemList::initList(int mode, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || regionMap == nullptr || mode < kKVEquipListEquip || mode > kKVEquipListSell) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_mode = mode;
    m_items = CCArray::create();
    m_items->retain();
    return true;
}

// The new member is retained before the old one is released, so passing the member already kept
// cannot destroy it in between. Null just lets go of the current one.
void KVStatusCrewItemList::keepCrewMember(KVEGameCharacterModel* member) {
    if (member != nullptr) {
        member->retain();
    }
    if (m_member != nullptr) {
        m_member->release();
    }
    m_member = member;
}

void KVStatusCrewItemList::buildLayout(const Texts& texts, int tablePriority, const char* closeImage) {
    m_texts = texts;
    // The count is taken here, before the table first asks for its number of rows; items added
    // later need reloadTable to show up.
    m_itemCount = static_cast<int>(m_items->count());
    const CCSize window = getContentSize();
    const float w = static_cast<float>(static_cast<int>(window.width));
    const float h = static_cast<float>(static_cast<int>(window.height));
    // In a window 1024 wide a dealer's list starts at (1024 - 658) / 2 = 183, and in the equip
    // modes at 0.
    const bool dealing = m_mode == kKVEquipListBuy || m_mode == kKVEquipListSell;
    // The equipment panel places the equip lists; a dealer's list is centred.
    const float left = dealing ? static_cast<float>(static_cast<int>(w - 658) / 2) : 0.0f;
    if (m_itemCount == 0 && !texts.emptyText.empty()) {
        engine::CCLabelBMFont* empty = label(texts.emptyText.c_str(), -1, kKWGFontSmallBlue, 400);
        empty->setAnchorPoint(CCPoint(0.5f, 0.5f));
        empty->setPosition(CCPoint(left + 329, static_cast<float>(static_cast<int>(h) / 2)));
        addChildWithZ(empty, 3);
    }
    m_table = makeTableView(this, CCSize(658, h - 220), this);
    // The table stands 60 above the bottom and leaves 160 free at the top: in a window 768 high it
    // is 548 tall and reaches from 60 to 608.
    m_table->setPosition(CCPoint(left + 26, 60));
    m_table->setTouchPriority(tablePriority);
    addChildWithZ(m_table, 2);
    m_table->reloadData();
    // Read after the reload, because this is the offset that keyReleased hands to the key
    // scrolling.
    m_savedOffset = static_cast<float>(static_cast<int>(m_table->getContentOffset().y));
    KVCrewPanelFrame::buildWindowFrame(this, this, left, 0, h - 164, h - 118, 56, h, texts.title, kItemListTitleTag);
    engine::CCMenu* close =
        engine::CCMenu::create(menuItem(closeImage, this, menu_selector(KVStatusCrewItemList::onCloseTapped)), nullptr);
    close->setTouchPriority(-1024);
    close->setPosition(CCPoint(left + 682, h - 130));
    addChildWithZ(close, 5);
}

void KVStatusCrewItemList::reloadTable() {
    m_itemCount = static_cast<int>(m_items->count());
    m_table->reloadData();
    m_savedOffset = m_table->getContentOffset().y;
}

// Gives null for an index outside the array, so a selection of -1 is simply "no item" to the
// callers.
engine::CCObject* KVStatusCrewItemList::itemAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_items->count())) {
        return nullptr;
    }
    return m_items->objectAtIndex(static_cast<unsigned int>(index));
}

// Table -------------------------------------------------------------------------

CCSize KVStatusCrewItemList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_rowWidth), static_cast<float>(m_rowHeight));
}

unsigned int KVStatusCrewItemList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // A negative count would turn into a huge number once made unsigned, so it is held at zero.
    return static_cast<unsigned int>(std::max(m_itemCount, 0));
}

engine::extension::CCTableViewCell* KVStatusCrewItemList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                           unsigned int index) {
    // Cells that scrolled out of view are used again and still carry their old card, which fillRow
    // has to replace.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVCrewPanelCell::create();
    }
    // The cached count can differ from the array for a moment; a row without an item gets its cell
    // back undrawn instead of passing a bad index to the list.
    if (itemAt(static_cast<int>(index)) != nullptr) {
        fillRow(cell, static_cast<int>(index));
    }
    return cell;
}

void KVStatusCrewItemList::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    touchItem(static_cast<int>(cell->getIdx()));
}

void KVStatusCrewItemList::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVStatusCrewItemList::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Taps and questions ------------------------------------------------------------

void KVStatusCrewItemList::touchItem(int index) {
    engine::CCObject* item = itemAt(index);
    if (item == nullptr) {
        return;
    }
    // Has to be set before a question opens, since the answer finds its item through this index
    // alone.
    m_selectedIndex = index;
    playSfx20();
    if (m_mode == kKVEquipListBuy) {
        askToBuy(item);
    } else if (m_mode == kKVEquipListSell) {
        askToSell(item);
    } else {
        equipItem(index);
    }
}

// The checks run in a fixed order, and the first that fails ends the attempt: the owner's refusal,
// the level limit, then the money. A level equal to the limit passes, and so does money equal to
// the price. An owner's refusal sends no code from here, while the other two are reported.
void KVStatusCrewItemList::askToBuy(engine::CCObject* item) {
    if (m_owner != nullptr && m_owner->refusesPurchase()) {
        m_selectedIndex = -1;
        return;
    }
    if (m_levelLimit < itemLevel(item)) {
        report(kKVEquipListOutOfReach);
        return;
    }
    if (getGameData()->getMoney() < itemCost(item)) {
        report(kKVEquipListTooDear);
        return;
    }
    report(kKVEquipListConfirming);
    showDialog(kKVEquipListBuyDialog, "btn_purchase", "btn_cancel", "", "Purchase " + itemName(item),
               itemListFormat(m_texts.buyMessage, itemName(item), formatMoney(itemCost(item))), "", this);
}

void KVStatusCrewItemList::askToSell(engine::CCObject* item) {
    // The owner hears of the question before the dialog opens, as it does for a purchase.
    report(kKVEquipListConfirming);
    showDialog(kKVEquipListSellDialog, "btn_sell", "btn_cancel", "", "Sell " + itemName(item),
               itemListFormat("We can sell the %s for %s. Once sold, it will permanently leave our possession.",
                              itemName(item), formatMoney(salePrice(itemCost(item)))),
               "", this);
}

// Acts on this list's two dialogs alone. A result of 1 carries the deal out, 2 or -1 drops the
// selection, and other results change nothing.
void KVStatusCrewItemList::onDialogResult(int dialogId, int result) {
    if (dialogId != kKVEquipListBuyDialog && dialogId != kKVEquipListSellDialog) {
        return;
    }
    if (result == 2 || result == -1) {
        m_selectedIndex = -1;
        return;
    }
    // The item is looked up again because the dialog kept the index, not the item; if the row is
    // gone, nothing is dealt.
    engine::CCObject* item = itemAt(m_selectedIndex);
    if (result != 1 || item == nullptr) {
        return;
    }
    if (dialogId == kKVEquipListBuyDialog) {
        buy(item);
    } else {
        sell(item);
    }
}

// Money never goes below zero. Callers change the stash first, so the commit at the end comes
// after both the stash and the money have been written.
void KVStatusCrewItemList::saveMoney(int money) {
    getGameData()->setMoney(std::max(0, money));
    getGameDb()->updateGameDataPosition(getGameData());
    m_regionMap->commitGame();
}

// With 500 in hand and a price of 120, 380 remains, one copy is added to the stash and the row's
// quantity goes up by one. Input stays off until the save and the refresh are through, so a second
// tap cannot start another deal in the middle.
void KVStatusCrewItemList::buy(engine::CCObject* item) {
    setInputEnabled(false);
    const int money = getGameData()->getMoney() - itemCost(item);
    getGameData()->setMoney(std::max(0, money));
    insertStashCopy(itemId(item));
    saveMoney(getGameData()->getMoney());
    setItemQuantity(item, itemQuantity(item) + 1);
    // A purchase never changes the number of rows, so the table can keep its place.
    m_savedOffset = KVCrewPanelFrame::reloadKeepingOffset(m_table);
    report(kKVEquipListBought);
    setInputEnabled(true);
}

// Pays the reduced sale price, not the cost: an item that costs 200 brings in 120.
void KVStatusCrewItemList::sell(engine::CCObject* item) {
    setInputEnabled(false);
    const int money = getGameData()->getMoney() + salePrice(itemCost(item));
    getGameData()->setMoney(std::max(0, money));
    deleteStashCopy(itemId(item));
    saveMoney(getGameData()->getMoney());
    // Of three copies two remain and the row stays; selling the last one removes the row.
    if (itemQuantity(item) >= 2) {
        setItemQuantity(item, itemQuantity(item) - 1);
    } else {
        const int index = m_selectedIndex;
        // Removing the item may free it, so it is not used beyond this point. The index was copied
        // first, and rowRemoved must get this same index to keep the list's own arrays in step.
        m_items->removeObjectAtIndex(static_cast<unsigned int>(index));
        rowRemoved(index);
        // Must precede the reload, or the table would ask for one row more than there is.
        m_itemCount = static_cast<int>(m_items->count());
    }
    m_table->reloadData();
    report(kKVEquipListSold);
    setInputEnabled(true);
}

void KVStatusCrewItemList::report(int code) {
    if (m_owner != nullptr) {
        m_owner->onSubScreenEvent(code, -1);
    }
}

// Leaving and keys --------------------------------------------------------------

void KVStatusCrewItemList::closeList() {
    // The owner is told while the list still exists. Leaving the parent may free the list, so
    // nothing of it may be touched afterwards.
    report(kKVEquipListClosed);
    removeFromParent();
}

void KVStatusCrewItemList::onCloseTapped(engine::CCObject*) {
    // The close button takes the same path as the back key, so a list that overrides
    // keyBackClicked changes both.
    keyBackClicked();
}

void KVStatusCrewItemList::keyBackClicked() {
    closeList();
}

void KVStatusCrewItemList::keyReleased(int keyCode) {
    scrollByKey(keyCode, m_table, m_savedOffset, -1);
}
