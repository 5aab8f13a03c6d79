/*
 * Supplies the shared item list with crew gear and tells it how a piece of gear is named, priced,
 * drawn, stashed and equipped. The mode picks the rows once, in init: the ship's stash for
 * equipping and selling, a dealer's group for buying. Rows enter through addItem, which keeps the
 * items and their effects in two arrays that match index by index; drawing a row and removing one
 * both rely on that match. Taps, questions and money are handled by the base class, which calls
 * back into the hooks here, while equipping is carried out wholly in equipItem.
 */
#include "game/crew/KVStatusCrewGearList.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGearModel.h"
#include "ui/base/KVStyle.h"

using engine::CCArray;

namespace {

KVEGearModel* asGear(engine::CCObject* item) {
    return static_cast<KVEGearModel*>(item);
}

}  // namespace

// Gives back an autoreleased list, so a caller that wants to keep it must add it to a parent or
// retain it. When init fails, the half-built object is deleted and null returned.
KVStatusCrewGearList* KVStatusCrewGearList::create(int number, int mode, KVRegionMap* regionMap) {
    auto* list = new KVStatusCrewGearList();
    if (list->init(number, mode, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

// The array is still null when initList refused the mode or the region map, because init creates
// it only after that check.
KVStatusCrewGearList::~KVStatusCrewGearList() {
    if (m_effects != nullptr) {
        m_effects->release();
    }
}

// The rows must be read before buildLayout, which counts them once to decide on the empty text and
// to load the table.
bool KVStatusCrewGearList::init(int number, int mode, KVRegionMap* regionMap) {
    if (!initList(mode, regionMap)) {
        return false;
    }
    m_effects = CCArray::create();
    m_effects->retain();
    const bool equipping = mode == kKVEquipListEquip || mode == kKVEquipListEquipSecond;
    if (equipping) {
        KVEGameCharacterModel* member = getGameDb()->readGameCharacter(number);
        // A row that comes back with another id than the one asked for is treated like a missing
        // member, and the list is not created.
        if (member == nullptr || member->getId() != number) {
            return false;
        }
        keepCrewMember(member);
    }
    Texts texts;
    texts.buyMessage =
        "We can purchase a single %s for %s. Once purchased, either myself or one of my officers will be able to "
        "equip it.";
    if (equipping) {
        texts.title = "Equip Gear";
        texts.emptyText = "We have no crew gear to equip. We need to seek out Contacts who deal in specialist gear.";
        readStash(false);
    } else if (mode == kKVEquipListBuy) {
        texts.title = "Buy Gear";
        // Buying sets no empty text, so a dealer group without gear shows just the frame and an
        // empty table.
        setStockGroupId(number);
        readStock(number);
    } else {
        texts.title = "Sell Gear";
        texts.emptyText = "We have no crew gear to sell.";
        readStash(true);
    }
    buildLayout(texts, -1024, isCompactLayout(-1) ? "btn_closemodal_large" : "btn_closemodal");
    return true;
}

// Adds a gear and its effect at the same end of both arrays. Gear whose effect row is missing gets
// a blank effect instead of being skipped, since a gap would shift the effects of the rows behind
// it.
void KVStatusCrewGearList::addItem(KVEGearModel* gear, bool atFront) {
    KVEEffectModel* effect = getDataDb()->readEffect(gear->getEffectId());
    if (effect == nullptr) {
        effect = KVEEffectModel::create();
    }
    if (atFront) {
        getItems()->insertObject(gear, 0);
        m_effects->insertObject(effect, 0);
    } else {
        getItems()->addObject(gear);
        m_effects->addObject(effect);
    }
}

// With reversed set, each piece goes to the front, so stash rows A, B, C are listed as C, B, A for
// selling and as A, B, C for equipping. Stash rows whose item id has no gear in the data are left
// out.
void KVStatusCrewGearList::readStash(bool reversed) {
    CCArray* stash = getGameDb()->readGameGears();
    for (unsigned int i = 0; stash != nullptr && i < stash->count(); ++i) {
        auto* row = static_cast<KVEGameGearModel*>(stash->objectAtIndex(i));
        KVEGearModel* gear = getDataDb()->readGear(row->getItemId());
        if (gear == nullptr || gear->getId() < 1) {
            continue;
        }
        gear->setQuantity(row->getItemQty());
        addItem(gear, reversed);
    }
}

void KVStatusCrewGearList::readStock(int group) {
    CCArray* stock = getDataDb()->readGearsByGroup(group);
    for (unsigned int i = 0; stock != nullptr && i < stock->count(); ++i) {
        KVEGearModel* gear = asGear(stock->objectAtIndex(i));
        // The quantity shown in buy mode is how many copies the player already owns, not what the
        // dealer has left.
        gear->setQuantity(getGameDb()->countGameGear(gear->getId()));
        // While init runs, the level limit still has its default of 0, so at first just gear of
        // level 0 or below is usable. With a limit of 5 set afterwards, loadItems turns gear of
        // levels 1 to 5 usable as well.
        gear->setUsable(getLevelLimit() >= gear->getLevel());
        addItem(gear, false);
    }
}

void KVStatusCrewGearList::loadItems() {
    // The mode is part of the loop condition, so in the other modes no row is touched and the
    // table is simply reloaded.
    for (unsigned int i = 0; getMode() == kKVEquipListBuy && i < getItems()->count(); ++i) {
        KVEGearModel* gear = asGear(getItems()->objectAtIndex(i));
        if (getLevelLimit() >= gear->getLevel()) {
            gear->setUsable(true);
        }
    }
    getTableView()->reloadData();
}

// Runs after the base class has taken the item out of its own array; dropping the same index here
// brings the two arrays back in step.
void KVStatusCrewGearList::rowRemoved(int index) {
    if (index >= 0 && index < static_cast<int>(m_effects->count())) {
        m_effects->removeObjectAtIndex(static_cast<unsigned int>(index));
    }
}

// The items -----------------------------------------------------------------------

std::string KVStatusCrewGearList::itemName(engine::CCObject* item) {
    return asGear(item)->getGearName();
}

int KVStatusCrewGearList::itemCost(engine::CCObject* item) {
    return asGear(item)->getCost();
}

int KVStatusCrewGearList::itemLevel(engine::CCObject* item) {
    return asGear(item)->getLevel();
}

int KVStatusCrewGearList::itemQuantity(engine::CCObject* item) {
    return asGear(item)->getQuantity();
}

void KVStatusCrewGearList::setItemQuantity(engine::CCObject* item, int quantity) {
    asGear(item)->setQuantity(quantity);
}

int KVStatusCrewGearList::itemId(engine::CCObject* item) {
    return asGear(item)->getId();
}

// Adds a new stash row holding a single copy with character id 0. It serves both a purchase and a
// piece that equipItem pushes out of a slot.
void KVStatusCrewGearList::insertStashCopy(int itemId) {
    KVEGameGearModel* row = KVEGameGearModel::create();
    row->setItemId(itemId);
    row->setItemQty(1);
    row->setGameCharacterId(0);
    row->setOptionId(0);
    getGameDb()->insertGameGear(row);
}

void KVStatusCrewGearList::deleteStashCopy(int itemId) {
    getGameDb()->deleteGameGears(itemId, 1);
}

// The effect is fetched without a range check of its own; the base class asks for rows that have
// an item, and addItem gave each item an effect.
void KVStatusCrewGearList::fillRow(engine::CCNode* cell, int index) {
    auto* effect = static_cast<KVEEffectModel*>(m_effects->objectAtIndex(static_cast<unsigned int>(index)));
    gearPanel(cell, asGear(itemAt(index)), effect, getMode());
}

// Swaps the tapped gear into the slot chosen by the mode. With 12 in the slot and 30 tapped, a
// copy of 12 goes to the stash, the slot is set to 30, the member is saved and one copy of 30
// leaves the stash.
void KVStatusCrewGearList::equipItem(int index) {
    KVEGearModel* gear = asGear(itemAt(index));
    KVEGameCharacterModel* member = getCrewMember();
    const bool first = getMode() == kKVEquipListEquip;
    // The other slot is checked for a clash of gear type, not the slot being filled, so replacing
    // a piece with another of its own type is allowed. An id of 0 means that slot is empty.
    const int otherId = first ? member->getMove2Id() : member->getMove1Id();
    if (otherId != 0) {
        KVEGearModel* other = getDataDb()->readGear(otherId);
        if (other != nullptr && other->getGearType() == gear->getGearType()) {
            flashText("Cannot equip two Gear of the same type.", engine::CCPoint(500, 100), kKVFontBodyRed, this);
            // The refusal comes before the first write, so member and stash stay as they were and
            // the list remains open for another choice.
            return;
        }
    }
    const int targetId = first ? member->getMove1Id() : member->getMove2Id();
    // The old piece has to be returned before the setter below overwrites its id, which is the
    // only record of it here.
    if (targetId >= 1) {
        insertStashCopy(targetId);
    }
    if (first) {
        member->setMove1Id(gear->getId());
    } else {
        member->setMove2Id(gear->getId());
    }
    getGameDb()->updateCharacterGear(member);
    deleteStashCopy(gear->getId());
    if (getCrewDetailDelegate() != nullptr) {
        getCrewDetailDelegate()->equipmentChanged();
    }
    // The owner receives two codes in a row: the slot that was filled, then the closing code from
    // closeList. Closing takes the list off its parent, so it has to be the last step.
    report(first ? kKVEquipListGear1Equipped : kKVEquipListGear2Equipped);
    closeList();
}
