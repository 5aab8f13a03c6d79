// The framed list of crew gear (the two gear slots of a crew member). All
// gear is owned: it sits in the ship's stash or in a slot, and a piece
// taken out of a slot goes back to the stash. From the equipment panel it
// fills one slot of a member (read by the list itself from the save); from
// a dealer contact it lists the dealer's stock or the stash for buying and
// selling. Each row shows its gear's effect, kept beside the items.
#pragma once

#include "game/crew/KVStatusCrewItemList.h"

class KVEGearModel;

class KVStatusCrewGearList : public KVStatusCrewItemList {
public:
    // number: the member's GameCharacter row id (modes 1 and 2), the
    // dealer's stock group (mode 3), unused (mode 4); null when init fails.
    static KVStatusCrewGearList* create(int number, int mode, KVRegionMap* regionMap);
    virtual bool init(int number, int mode, KVRegionMap* regionMap);
    ~KVStatusCrewGearList() override;

    engine::CCArray* getEffects() { return m_effects; }
    // Buy mode: marks the rows within the level limit (never back).
    void loadItems() override;

protected:
    KVStatusCrewGearList() = default;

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
    void readStash(bool reversed);
    void readStock(int group);
    void addItem(KVEGearModel* gear, bool atFront);

    engine::CCArray* m_effects = nullptr;  // retained; the effect row of each item
};
