// The framed list of crew armor. From the equipment panel it puts a piece
// of armor on one crew member (equip mode): the ship's stash first, then
// what the weapons locker holds. From a dealer contact it lists the dealer's
// stock (buy mode) or the stash (sell mode); the questions, money and codes
// to the owner are those of every crew item list.
#pragma once

#include <vector>

#include "game/crew/KVStatusCrewItemList.h"

class KVEArmorModel;

class KVStatusCrewArmorList : public KVStatusCrewItemList {
public:
    // member may be null outside equip mode; null when init fails.
    static KVStatusCrewArmorList* create(KVEGameCharacterModel* member, int mode, int stockGroupId,
                                         KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, int mode, int stockGroupId, KVRegionMap* regionMap);

    // Whether the item came from the ship's stash (rather than the locker).
    bool isFromStash(int index) const;
    // Buy mode: the dealer's stock.
    void loadItems() override;

protected:
    KVStatusCrewArmorList() = default;

    std::string itemName(engine::CCObject* item) override;
    int itemCost(engine::CCObject* item) override;
    int itemLevel(engine::CCObject* item) override;
    int itemQuantity(engine::CCObject* item) override;
    void setItemQuantity(engine::CCObject* item, int quantity) override;
    void insertStashCopy(int itemId) override;
    void deleteStashCopy(int itemId) override;
    int itemId(engine::CCObject* item) override;
    void fillRow(engine::CCNode* cell, int index) override;
    void equipItem(int index) override;
    void rowRemoved(int index) override;

private:
    void readStash();
    void readLocker();
    void addItem(KVEArmorModel* armor, bool fromStash, bool atFront);

    std::vector<bool> m_fromStash;  // per item
};
