/*
 * Fills one weapon list for four uses: equipping the primary weapon, equipping the secondary one,
 * buying and selling. The mode given to init decides where the items come from. The equip and sell
 * lists are read once in init, while the buy list is read again on each loadItems. The items are
 * weapon models whose quantity field holds the number owned, or 0 for those a locker offers.
 * Equipping puts the old weapon back in the stash if it was owned, saves the member, takes a copy
 * of the new one out and closes the list.
 */
#include "game/crew/KVStatusCrewWeaponList.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEWeaponModel.h"

using engine::CCArray;

namespace {

constexpr int kWeaponLockerComponent = 10;
// Weapons of this group or above are owned copies that return to the stash when put down. Those of
// lower groups are not put back.
constexpr int kWeaponOwnedGroups = 100;
constexpr int kWeaponPistol = 3;
constexpr int kWeaponSniperRifle = 4;

// An unchecked cast, so nothing but weapon models may be added to the items.
KVEWeaponModel* asWeapon(engine::CCObject* item) {
    return static_cast<KVEWeaponModel*>(item);
}

}  // namespace

KVStatusCrewWeaponList* KVStatusCrewWeaponList::create(KVEGameCharacterModel* member, int mode, int stockGroupId,
                                                       KVRegionMap* regionMap) {
    auto* list = new KVStatusCrewWeaponList();
    if (list->init(member, mode, stockGroupId, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

// A member is required for the two equip modes alone. Any mode that is neither equip nor buy is
// treated as selling.
bool KVStatusCrewWeaponList::init(KVEGameCharacterModel* member, int mode, int stockGroupId, KVRegionMap* regionMap) {
    const bool equipping = mode == kKVEquipListEquip || mode == kKVEquipListEquipSecond;
    // initList has to succeed before the items are read, because readStash and addCatalogueGroup
    // ask getMode what to take.
    if ((equipping && member == nullptr) || !initList(mode, regionMap)) {
        return false;
    }
    Texts texts;
    texts.buyMessage =
        "We can purchase a single %s for %s. Once purchased, anyone will be able to equip it for battle. ";
    if (equipping) {
        texts.title = mode == kKVEquipListEquip ? "Equip Primary Weapon" : "Equip Secondary Weapon";
        keepCrewMember(member);
        // The stash is read before the lockers, so owned weapons stand above the free ones.
        readStash(false);
        readLockers();
    } else if (mode == kKVEquipListBuy) {
        texts.title = "Buy Weapons";
        // No weapons are read here; loadItems fetches them by this group.
        setStockGroupId(stockGroupId);
    } else {
        texts.title = "Sell Weapons";
        texts.emptyText = "We have no crew weaponry to sell.";
        readStash(true);
    }
    buildLayout(texts, -512, "btn_closemodal_large");
    getTableView()->setZOrder(10);
    return true;
}

// The stash grouped by weapon; in the sell list newest kinds first.
void KVStatusCrewWeaponList::readStash(bool reversed) {
    CCArray* stash = getGameDb()->readGameWeapons();
    for (unsigned int i = 0; stash != nullptr && i < stash->count(); ++i) {
        auto* row = static_cast<KVEGameWeaponModel*>(stash->objectAtIndex(i));
        KVEWeaponModel* weapon = getDataDb()->readWeapon(row->getItemId());
        // A stash row whose weapon is not found in the data is left out of the list.
        if (weapon == nullptr || weapon->getId() < 1) {
            continue;
        }
        weapon->setQuantity(row->getItemQty());
        // Inserting at the front turns rows A, B, C into C, B, A. The sell list takes every weapon
        // found, while the equip lists keep those that fit the hand being filled.
        if (reversed) {
            getItems()->insertObject(weapon, 0);
        } else if (weapon->fitsHand(getMode())) {
            getItems()->addObject(weapon);
        }
    }
}

// Every weapons locker of the ship offers its group free; without one, group 0.
void KVStatusCrewWeaponList::readLockers() {
    KVEGameShipModel* ship = regionMap()->getShipSprite()->getShip();
    CCArray* lockers = getGameDb()->readShipCompartmentsByType(ship->getId(), kWeaponLockerComponent);
    if (lockers == nullptr || lockers->count() == 0) {
        addCatalogueGroup(0);
        return;
    }
    for (unsigned int i = 0; i < lockers->count(); ++i) {
        addCatalogueGroup(static_cast<KVEShipDeckCompartmentModel*>(lockers->objectAtIndex(i))->getShipWeaponId());
    }
}

// Weapons of type 6 are for the second hand and all other types for the first, so the mode picks
// one of two queries.
void KVStatusCrewWeaponList::addCatalogueGroup(int group) {
    CCArray* weapons = getMode() == kKVEquipListEquipSecond ? getDataDb()->readWeaponsByGroupType6(group)
                                                            : getDataDb()->readWeaponsByGroupExceptType6(group);
    for (unsigned int i = 0; weapons != nullptr && i < weapons->count(); ++i) {
        KVEWeaponModel* weapon = asWeapon(weapons->objectAtIndex(i));
        // None of these are owned, and the 0 tells them apart from stash items, which carry their
        // row's quantity.
        weapon->setQuantity(0);
        getItems()->addObject(weapon);
    }
}

// In the other modes the items from init are kept and the table is merely drawn again.
void KVStatusCrewWeaponList::loadItems() {
    if (getMode() == kKVEquipListBuy) {
        // Emptied first, so that a second load does not list the weapons twice.
        getItems()->removeAllObjects();
        for (CCArray* part : {getDataDb()->readWeaponsByGroupExceptType6(getStockGroupId()),
                              getDataDb()->readWeaponsByGroupType6(getStockGroupId())}) {
            for (unsigned int i = 0; part != nullptr && i < part->count(); ++i) {
                KVEWeaponModel* weapon = asWeapon(part->objectAtIndex(i));
                weapon->setQuantity(getGameDb()->countGameWeapon(weapon->getId()));
                // A weapon at the limit still counts: with a limit of 3, level 3 is usable and
                // level 4 is not.
                weapon->setUsable(getLevelLimit() >= weapon->getLevel());
                getItems()->addObject(weapon);
            }
        }
    }
    reloadTable();
}

// The items -----------------------------------------------------------------------

std::string KVStatusCrewWeaponList::itemName(engine::CCObject* item) {
    return asWeapon(item)->getWeaponName();
}

int KVStatusCrewWeaponList::itemCost(engine::CCObject* item) {
    return asWeapon(item)->getCost();
}

int KVStatusCrewWeaponList::itemLevel(engine::CCObject* item) {
    return asWeapon(item)->getLevel();
}

int KVStatusCrewWeaponList::itemQuantity(engine::CCObject* item) {
    return asWeapon(item)->getQuantity();
}

void KVStatusCrewWeaponList::setItemQuantity(engine::CCObject* item, int quantity) {
    asWeapon(item)->setQuantity(quantity);
}

int KVStatusCrewWeaponList::itemId(engine::CCObject* item) {
    return asWeapon(item)->getId();
}

// Adds a separate row of quantity 1 instead of raising the number in an existing row.
void KVStatusCrewWeaponList::insertStashCopy(int itemId) {
    KVEGameWeaponModel* row = KVEGameWeaponModel::create();
    row->setItemId(itemId);
    row->setItemQty(1);
    row->setGameCharacterId(0);
    row->setOptionId(0);
    getGameDb()->insertGameWeapon(row);
}

void KVStatusCrewWeaponList::deleteStashCopy(int itemId) {
    getGameDb()->deleteGameWeapons(itemId, 1);
}

void KVStatusCrewWeaponList::fillRow(engine::CCNode* cell, int index) {
    weaponPanel(cell, asWeapon(itemAt(index)), getMode() == kKVEquipListBuy ? 3 : 5);
}

// Equipping -----------------------------------------------------------------------

void KVStatusCrewWeaponList::returnOwnedWeapon(int weaponId) {
    // An id below 1 means the hand held nothing.
    if (weaponId < 1) {
        return;
    }
    KVEWeaponModel* weapon = getDataDb()->readWeapon(weaponId);
    if (weapon != nullptr && weapon->getId() == weaponId && weapon->getGroupId() >= kWeaponOwnedGroups) {
        insertStashCopy(weaponId);
    }
}

void KVStatusCrewWeaponList::equipItem(int index) {
    KVEWeaponModel* weapon = asWeapon(itemAt(index));
    if (getMode() == kKVEquipListEquip) {
        equipPrimary(weapon);
    } else {
        equipSecondary(weapon);
    }
}

void KVStatusCrewWeaponList::equipPrimary(KVEWeaponModel* weapon) {
    KVEGameCharacterModel* member = getCrewMember();
    KVEJobModel* bonus = member->getJobBonus();
    // Tested before anything is changed, so a refusal leaves the member, the stash and the open
    // list as they were. A member without a job bonus is refused too.
    if (weapon->getWeaponType() == kWeaponSniperRifle && (bonus == nullptr || bonus->getSkHeavyFirearms() == 0)) {
        showToast("Sniper Rifle requires Job with Rifle Skill");
        return;
    }
    // Must come before the new id is set, since the old one is read from the member. Choosing the
    // owned weapon already in hand adds one copy here and removes one below, so the stash count
    // stays the same.
    returnOwnedWeapon(member->getWeapon1Id());
    KVEWeaponModel* held = member->getWeapon2();
    // The second hand counts as filled if either the stored id or the loaded model says so; a
    // model with id -1 stands for an empty hand.
    const bool holdsBlade = member->getWeapon2Id() > 0 || (held != nullptr && held->getId() != -1);
    // The off-hand blade stays only beside a pistol. The blade put down is the
    // one in the off hand (read before the hand is emptied), and an owned
    // blade goes back to the stash.
    if (holdsBlade && weapon->getWeaponType() != kWeaponPistol) {
        const int bladeId = member->getWeapon2Id() > 0 ? member->getWeapon2Id() : held->getId();
        member->setWeapon2Id(0);
        member->setWeapon2(getDataDb()->readWeapon(-1));
        returnOwnedWeapon(bladeId);
    }
    member->setWeapon1Id(weapon->getId());
    // Saved before the crew detail is told, so that anything it reads back from the database is
    // already current.
    getGameDb()->updateCharacterGear(member);
    if (getCrewDetailDelegate() != nullptr) {
        getCrewDetailDelegate()->equipmentChanged();
    }
    deleteStashCopy(weapon->getId());
    report(kKVEquipListPrimaryEquipped);
    // Last, after the list has made its report, because closing may end the list's life.
    closeList();
}

void KVStatusCrewWeaponList::equipSecondary(KVEWeaponModel* weapon) {
    KVEGameCharacterModel* member = getCrewMember();
    // The weapon put down is read from the member before its id is replaced. The primary weapon is
    // left alone.
    returnOwnedWeapon(member->getWeapon2Id());
    member->setWeapon2Id(weapon->getId());
    getGameDb()->updateCharacterGear(member);
    if (getCrewDetailDelegate() != nullptr) {
        getCrewDetailDelegate()->equipmentChanged();
    }
    deleteStashCopy(weapon->getId());
    report(kKVEquipListSecondaryEquipped);
    closeList();
}
