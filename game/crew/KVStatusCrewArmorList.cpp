/*
 * Fills the shared item-list screen with armor to equip, buy or sell, and answers the base class's
 * questions about a row, such as its name, cost, level and quantity. A row is held by position in
 * two places, as an armor model in getItems() and as a flag in m_fromStash, and addItem, loadItems
 * and rowRemoved keep the two in step. init reads the rows for equip and sell mode, while buy mode
 * gets its rows from loadItems. Equipping writes the choice to the crew member, settles the stash
 * and then closes the list.
 */
#include "game/crew/KVStatusCrewArmorList.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEArmorModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"

using engine::CCArray;

namespace {

constexpr int kArmorLockerComponent = 10;
// Armor of this group number or higher goes back to the stash when it is taken off. A worn piece
// of group 99 leaves no stash row behind, one of group 100 does.
constexpr int kArmorDealerGroups = 100;

KVEArmorModel* asArmor(engine::CCObject* item) {
    return static_cast<KVEArmorModel*>(item);
}

}  // namespace

KVStatusCrewArmorList* KVStatusCrewArmorList::create(KVEGameCharacterModel* member, int mode, int stockGroupId,
                                                     KVRegionMap* regionMap) {
    auto* list = new KVStatusCrewArmorList();
    if (list->init(member, mode, stockGroupId, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

// Equip mode without a member is refused here because equipItem uses the member without a null
// check. initList runs only after the arguments have passed.
bool KVStatusCrewArmorList::init(KVEGameCharacterModel* member, int mode, int stockGroupId, KVRegionMap* regionMap) {
    // Armor has one slot: no second equip mode.
    if (mode == kKVEquipListEquipSecond || (mode == kKVEquipListEquip && member == nullptr) ||
        !initList(mode, regionMap)) {
        return false;
    }
    Texts texts;
    texts.title = "Armor List";
    texts.buyMessage =
        "We can purchase a single %s for %s. Once purchased, anyone will be able to equip it for battle. ";
    if (mode == kKVEquipListEquip) {
        keepCrewMember(member);
        texts.title = "Equip Armor";
        readStash();
        readLocker();
    } else if (mode == kKVEquipListSell) {
        texts.title = "Sell Armor";
        texts.emptyText = "We have no crew armor to sell.";
        readStash();
    } else {
        setStockGroupId(stockGroupId);
    }
    buildLayout(texts, -1024, "btn_closemodal_large");
    return true;
}

// The armor and its flag are added at the same end in one step. A null armor or an id below 1 adds
// neither, so the positions still match.
void KVStatusCrewArmorList::addItem(KVEArmorModel* armor, bool fromStash, bool atFront) {
    if (armor == nullptr || armor->getId() < 1) {
        return;
    }
    if (atFront) {
        getItems()->insertObject(armor, 0);
        m_fromStash.insert(m_fromStash.begin(), fromStash);
    } else {
        getItems()->addObject(armor);
        m_fromStash.push_back(fromStash);
    }
}

// Each row goes in at the front, so the last one read is listed first: A, B, C become C, B, A. The
// quantity comes from the stash row, and a row whose armor is not found is dropped by addItem.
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

// A locker's getShipWeaponId serves as an armor group number, and the armor of each group is
// appended behind the stash. A ship without lockers reads group 0 instead.
void KVStatusCrewArmorList::readLocker() {
    KVEGameShipModel* ship = regionMap()->getShipSprite()->getShip();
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
            addItem(asArmor(armors->objectAtIndex(i)), false, false);
        }
    }
}

// Only buy mode builds its rows again; the other modes keep the rows they have and just redraw.
// The flags are emptied together with the items, or old flags would describe the new stock.
void KVStatusCrewArmorList::loadItems() {
    if (getMode() == kKVEquipListBuy) {
        getItems()->removeAllObjects();
        m_fromStash.clear();
        CCArray* stock = getDataDb()->readArmorsByGroup(getStockGroupId());
        for (unsigned int i = 0; stock != nullptr && i < stock->count(); ++i) {
            KVEArmorModel* armor = asArmor(stock->objectAtIndex(i));
            // The quantity shown for stock is how many the player's database already counts, not
            // how many the dealer has.
            armor->setQuantity(getGameDb()->countGameArmor(armor->getId()));
            armor->setUsable(getLevelLimit() >= armor->getGearLevel());
            addItem(armor, false, false);
        }
    }
    reloadTable();
}

bool KVStatusCrewArmorList::isFromStash(int index) const {
    return index >= 0 && index < static_cast<int>(m_fromStash.size()) && m_fromStash[static_cast<size_t>(index)];
}

// Drops the flag of a removed row so that the rows after it keep their own. With the flags true,
// false, true, removing row 0 leaves false, true.
void KVStatusCrewArmorList::rowRemoved(int index) {
    if (index >= 0 && index < static_cast<int>(m_fromStash.size())) {
        m_fromStash.erase(m_fromStash.begin() + index);
    }
}

// The items -----------------------------------------------------------------------

std::string KVStatusCrewArmorList::itemName(engine::CCObject* item) {
    return asArmor(item)->getArmorName();
}

int KVStatusCrewArmorList::itemCost(engine::CCObject* item) {
    return asArmor(item)->getCost();
}

int KVStatusCrewArmorList::itemLevel(engine::CCObject* item) {
    return asArmor(item)->getGearLevel();
}

int KVStatusCrewArmorList::itemQuantity(engine::CCObject* item) {
    return asArmor(item)->getQuantity();
}

void KVStatusCrewArmorList::setItemQuantity(engine::CCObject* item, int quantity) {
    asArmor(item)->setQuantity(quantity);
}

int KVStatusCrewArmorList::itemId(engine::CCObject* item) {
    return asArmor(item)->getId();
}

// Adds a separate row of quantity one, tied to no crew member, rather than raising the quantity of
// a row that exists.
void KVStatusCrewArmorList::insertStashCopy(int itemId) {
    KVEGameArmorModel* row = KVEGameArmorModel::create();
    row->setItemId(itemId);
    row->setItemQty(1);
    row->setGameCharacterId(0);
    row->setOptionId(0);
    getGameDb()->insertGameArmor(row);
}

void KVStatusCrewArmorList::deleteStashCopy(int itemId) {
    getGameDb()->deleteGameArmors(itemId, 1);
}

void KVStatusCrewArmorList::fillRow(engine::CCNode* cell, int index) {
    KVEArmorModel* armor = asArmor(itemAt(index));
    if (getMode() == kKVEquipListBuy) {
        armor->setUsable(getLevelLimit() >= armor->getGearLevel());
    }
    armorPanel(cell, armor, getMode() == kKVEquipListBuy ? 3 : 5);
}

// Refusals come first, so a failed attempt changes nothing. The worn piece is looked up before
// setArmorId overwrites its id, and the chosen piece leaves the stash only after the member has
// been updated.
void KVStatusCrewArmorList::equipItem(int index) {
    KVEArmorModel* armor = asArmor(itemAt(index));
    KVEGameCharacterModel* member = getCrewMember();
    KVEJobModel* bonus = member->getJobBonus();
    // One nonzero skill out of melee, light firearms and heavy firearms is enough for armor of
    // type 2. A member with no job bonus at all counts as untrained.
    const bool combatTrained = bonus != nullptr && (bonus->getSkMelee() != 0 || bonus->getSkLightFirearms() != 0 ||
                                                    bonus->getSkHeavyFirearms() != 0);
    if (armor->getArmorType() == 2 && !combatTrained) {
        showToast("Heavy Armor requires combat Job training");
        return;
    }
    if (member->getArmorId() > 0) {
        KVEArmorModel* old = getDataDb()->readArmor(member->getArmorId());
        if (old != nullptr && old->getGroupId() >= kArmorDealerGroups) {
            insertStashCopy(old->getId());
        }
    }
    member->setArmorId(armor->getId());
    getGameDb()->updateCharacterGear(member);
    if (getCrewDetailDelegate() != nullptr) {
        getCrewDetailDelegate()->equipmentChanged();
    }
    // Only armor taken from the stash leaves it; the locker keeps no rows.
    if (isFromStash(index)) {
        deleteStashCopy(armor->getId());
    }
    report(kKVEquipListArmorEquipped);
    closeList();
}
