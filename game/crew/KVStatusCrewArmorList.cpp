#include "game/crew/KVStatusCrewArmorList.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/crew/KVCrewPanelCell.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVSubScreenOwner.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEArmorModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"

using engine::CCArray;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kArmorListPriority = -1024;
constexpr int kArmorLockerComponent = 10;
constexpr int kArmorDealerGroups = 100;
constexpr int kArmorListTitleTag = 14300;

std::string armorFormat(const char* format, const std::string& a, const std::string& b) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a.c_str(), b.c_str());
    return buffer;
}

}  // namespace

KVStatusCrewArmorList* KVStatusCrewArmorList::create(KVEGameCharacterModel* member, int mode, int dealerGroupId,
                                                     KVRegionMap* regionMap) {
    auto* list = new KVStatusCrewArmorList();
    if (list->init(member, mode, dealerGroupId, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

KVStatusCrewArmorList::~KVStatusCrewArmorList() {
    for (engine::CCObject* owned :
         {static_cast<engine::CCObject*>(m_items), static_cast<engine::CCObject*>(m_extraRows),
          static_cast<engine::CCObject*>(m_member)}) {
        if (owned != nullptr) {
            owned->release();
        }
    }
}

int KVStatusCrewArmorList::salePrice(int cost) {
    return static_cast<int>(static_cast<float>(cost) * 0.6f);
}

bool KVStatusCrewArmorList::init(KVEGameCharacterModel* member, int mode, int dealerGroupId, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    const bool known = mode == kKVEquipListEquip || mode == kKVEquipListBuy || mode == kKVEquipListSell;
    if (!KVLayer::init() || regionMap == nullptr || !known || (mode == kKVEquipListEquip && member == nullptr)) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_mode = mode;
    m_items = CCArray::create();
    m_items->retain();
    m_extraRows = CCArray::create();
    m_extraRows->retain();
    std::string title = "Armor List";
    if (mode == kKVEquipListEquip) {
        m_member = member;
        m_member->retain();
        title = "Equip Armor";
        readStash();
        readLocker();
    } else if (mode == kKVEquipListSell) {
        title = "Sell Armor";
        readStash();
    } else {
        m_dealerGroupId = dealerGroupId;
    }
    m_itemCount = static_cast<int>(m_items->count());
    const CCSize window = getContentSize();
    const float w = static_cast<float>(static_cast<int>(window.width));
    const float h = static_cast<float>(static_cast<int>(window.height));
    const float left = mode == kKVEquipListEquip ? 0.0f : static_cast<float>(static_cast<int>(w - 658) / 2);
    if (mode == kKVEquipListSell && m_itemCount == 0) {
        engine::CCLabelBMFont* empty = label("We have no crew armor to sell.", -1, kKWGFontSmallBlue, 400);
        empty->setAnchorPoint(CCPoint(0.5f, 0.5f));
        empty->setPosition(CCPoint(left + 329, static_cast<float>(static_cast<int>(h) / 2)));
        addChildWithZ(empty, 3);
    }
    m_table = makeTableView(this, CCSize(658, h - 220), this);
    m_table->setPosition(CCPoint(left + 26, 60));
    m_table->setTouchPriority(kArmorListPriority);
    addChildWithZ(m_table, 2);
    m_table->reloadData();
    m_scrollFloor = m_table->getContentOffset().y;
    KVCrewPanelFrame::buildWindowFrame(this, this, left, 0, h - 164, h - 118, 56, h, title, kArmorListTitleTag);
    engine::CCMenu* close = engine::CCMenu::create(
        menuItem("btn_closemodal_large", this, menu_selector(KVStatusCrewArmorList::onCloseTapped)), nullptr);
    close->setTouchPriority(kArmorListPriority);
    close->setPosition(CCPoint(left + 682, h - 130));
    addChildWithZ(close, 5);
    return true;
}

void KVStatusCrewArmorList::addItem(KVEArmorModel* armor, bool fromStash, bool atFront) {
    if (armor == nullptr || armor->getId() < 1) {
        return;
    }
    if (atFront) {
        m_items->insertObject(armor, 0);
        m_fromStash.insert(m_fromStash.begin(), fromStash);
    } else {
        m_items->addObject(armor);
        m_fromStash.push_back(fromStash);
    }
}

void KVStatusCrewArmorList::readStash() {
    CCArray* stash = getGameDb()->readGameArmors();
    for (unsigned int i = 0; stash != nullptr && i < stash->count(); ++i) {
        auto* row = static_cast<KVEGameArmorModel*>(stash->objectAtIndex(i));
        KVEArmorModel* armor = getDataDb()->readArmor(row->getItemId());
        if (armor != nullptr) {
            armor->setQuantity(row->getItemQty());
        }
        addItem(armor, true, true);
    }
}

void KVStatusCrewArmorList::readLocker() {
    KVEGameShipModel* ship = m_regionMap->getShipSprite()->getShip();
    CCArray* lockers = getGameDb()->readShipCompartmentsByType(ship->getId(), kArmorLockerComponent);
    std::vector<int> groups;
    if (lockers == nullptr || lockers->count() == 0) {
        groups.push_back(0);
    }
    for (unsigned int i = 0; lockers != nullptr && i < lockers->count(); ++i) {
        groups.push_back(static_cast<KVEShipDeckCompartmentModel*>(lockers->objectAtIndex(i))->getShipWeaponId());
    }
    for (int group : groups) {
        CCArray* armors = getDataDb()->readArmorsByGroup(group);
        for (unsigned int i = 0; armors != nullptr && i < armors->count(); ++i) {
            addItem(static_cast<KVEArmorModel*>(armors->objectAtIndex(i)), false, false);
        }
    }
}

void KVStatusCrewArmorList::loadItems() {
    if (m_mode == kKVEquipListBuy) {
        m_items->removeAllObjects();
        m_fromStash.clear();
        CCArray* stock = getDataDb()->readArmorsByGroup(m_dealerGroupId);
        for (unsigned int i = 0; stock != nullptr && i < stock->count(); ++i) {
            auto* armor = static_cast<KVEArmorModel*>(stock->objectAtIndex(i));
            armor->setQuantity(getGameDb()->countGameArmor(armor->getId()));
            armor->setUsable(m_reachLevel >= armor->getGearLevel());
            addItem(armor, false, false);
        }
    } else {
        for (unsigned int i = 0; i < m_extraRows->count(); ++i) {
            auto* row = static_cast<KVEGameArmorModel*>(m_extraRows->objectAtIndex(i));
            addItem(getDataDb()->readArmor(row->getItemId()), true, false);
        }
    }
    m_itemCount = static_cast<int>(m_items->count());
    m_table->reloadData();
    m_scrollFloor = m_table->getContentOffset().y;
}

KVEArmorModel* KVStatusCrewArmorList::itemAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_items->count())) {
        return nullptr;
    }
    return static_cast<KVEArmorModel*>(m_items->objectAtIndex(static_cast<unsigned int>(index)));
}

bool KVStatusCrewArmorList::isFromStash(int index) const {
    return index >= 0 && index < static_cast<int>(m_fromStash.size()) && m_fromStash[static_cast<size_t>(index)];
}

// Table -------------------------------------------------------------------------

CCSize KVStatusCrewArmorList::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_tableWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVStatusCrewArmorList::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(std::max(m_itemCount, 0));
}

engine::extension::CCTableViewCell* KVStatusCrewArmorList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVCrewPanelCell::create();
    }
    KVEArmorModel* armor = itemAt(static_cast<int>(index));
    if (armor != nullptr) {
        if (m_mode == kKVEquipListBuy) {
            armor->setUsable(m_reachLevel >= armor->getGearLevel());
        }
        armorPanel(cell, armor, m_mode == kKVEquipListBuy ? 3 : 5);
    }
    return cell;
}

void KVStatusCrewArmorList::tableCellTouched(engine::extension::CCTableView*,
                                             engine::extension::CCTableViewCell* cell) {
    touchItem(static_cast<int>(cell->getIdx()));
}

void KVStatusCrewArmorList::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVStatusCrewArmorList::scrollViewDidZoom(engine::extension::CCScrollView*) {}

void KVStatusCrewArmorList::touchItem(int index) {
    KVEArmorModel* armor = itemAt(index);
    if (armor == nullptr) {
        return;
    }
    m_selectedIndex = index;
    playSfx20();
    if (m_mode == kKVEquipListEquip) {
        equip(armor, isFromStash(index));
    } else if (m_mode == kKVEquipListSell) {
        report(kKVArmorListConfirming);
        showDialog(kKVArmorListSellDialog, "btn_sell", "btn_cancel", "", "Sell " + armor->getArmorName(),
                   armorFormat("We can sell the %s for %s. Once sold, it will permanently leave our possession.",
                               armor->getArmorName(), formatMoney(salePrice(armor->getCost()))),
                   "", this);
    } else if (m_reachLevel < armor->getGearLevel()) {
        report(kKVArmorListOutOfReach);
    } else if (getGameData()->getMoney() < armor->getCost()) {
        report(kKVArmorListTooDear);
    } else {
        report(kKVArmorListConfirming);
        showDialog(kKVArmorListBuyDialog, "btn_purchase", "btn_cancel", "", "Purchase " + armor->getArmorName(),
                   armorFormat("We can purchase a single %s for %s. Once purchased, anyone will be able to equip it "
                               "for battle. ",
                               armor->getArmorName(), formatMoney(armor->getCost())),
                   "", this);
    }
}

void KVStatusCrewArmorList::equip(KVEArmorModel* armor, bool fromStash) {
    KVEJobModel* bonus = m_member->getJobBonus();
    const bool combatTrained = bonus != nullptr && (bonus->getSkMelee() != 0 || bonus->getSkLightFirearms() != 0 ||
                                                    bonus->getSkHeavyFirearms() != 0);
    if (armor->getArmorType() == 2 && !combatTrained) {
        showToast("Heavy Armor requires combat Job training");
        return;
    }
    if (m_member->getArmorId() > 0) {
        KVEArmorModel* old = getDataDb()->readArmor(m_member->getArmorId());
        if (old != nullptr && old->getGroupId() >= kArmorDealerGroups) {
            KVEGameArmorModel* row = KVEGameArmorModel::create();
            row->setItemId(old->getId());
            row->setItemQty(1);
            row->setGameCharacterId(0);
            row->setOptionId(0);
            getGameDb()->insertGameArmor(row);
        }
    }
    m_member->setArmorId(armor->getId());
    getGameDb()->updateCharacterGear(m_member);
    if (m_delegate != nullptr) {
        m_delegate->equipmentChanged();
    }
    // Only armor taken from the stash leaves it; the locker keeps no rows.
    if (fromStash) {
        getGameDb()->deleteGameArmors(armor->getId(), 1);
    }
    report(kKVArmorListEquipped);
    report(kKVArmorListClosed);
    removeFromParent();
}

void KVStatusCrewArmorList::report(int code) {
    if (m_owner != nullptr) {
        m_owner->onSubScreenEvent(code, -1);
    }
}

void KVStatusCrewArmorList::saveMoney(int money) {
    getGameData()->setMoney(std::max(0, money));
    getGameDb()->updateGameDataPosition(getGameData());
    m_regionMap->commitGame();
}

void KVStatusCrewArmorList::onDialogResult(int dialogId, int result) {
    if (dialogId != kKVArmorListBuyDialog && dialogId != kKVArmorListSellDialog) {
        return;
    }
    if (result == 2 || result == -1) {
        m_selectedIndex = -1;
        return;
    }
    KVEArmorModel* armor = itemAt(m_selectedIndex);
    if (result != 1 || armor == nullptr) {
        return;
    }
    if (dialogId == kKVArmorListBuyDialog) {
        buy(armor);
    } else {
        sell(armor);
    }
}

void KVStatusCrewArmorList::buy(KVEArmorModel* armor) {
    setInputEnabled(false);
    KVEGameArmorModel* row = KVEGameArmorModel::create();
    row->setItemId(armor->getId());
    row->setItemQty(1);
    row->setGameCharacterId(0);
    row->setOptionId(0);
    getGameDb()->insertGameArmor(row);
    saveMoney(getGameData()->getMoney() - armor->getCost());
    armor->setQuantity(armor->getQuantity() + 1);
    m_scrollFloor = KVCrewPanelFrame::reloadKeepingOffset(m_table);
    report(kKVArmorListBought);
    setInputEnabled(true);
}

void KVStatusCrewArmorList::sell(KVEArmorModel* armor) {
    setInputEnabled(false);
    getGameDb()->deleteGameArmors(armor->getId(), 1);
    saveMoney(getGameData()->getMoney() + salePrice(armor->getCost()));
    if (armor->getQuantity() >= 2) {
        armor->setQuantity(armor->getQuantity() - 1);
    } else {
        m_fromStash.erase(m_fromStash.begin() + m_selectedIndex);
        m_items->removeObjectAtIndex(static_cast<unsigned int>(m_selectedIndex));
        m_itemCount = static_cast<int>(m_items->count());
    }
    m_table->reloadData();
    report(kKVArmorListSold);
    setInputEnabled(true);
}

// Leaving and keys --------------------------------------------------------------

void KVStatusCrewArmorList::onCloseTapped(engine::CCObject*) {
    keyBackClicked();
}

void KVStatusCrewArmorList::keyBackClicked() {
    report(kKVArmorListClosed);
    removeFromParent();
}

void KVStatusCrewArmorList::keyReleased(int keyCode) {
    scrollByKey(keyCode, m_table, m_scrollFloor, -1);
}
