// The framed list of crew weapons. From the equipment panel it arms one
// crew member's primary or off hand (the ship's stash first, then what the
// weapons lockers offer free); from a dealer contact it lists the dealer's
// stock or the stash for buying and selling. Locker weapons (groups below
// 100) are never put back into the stash; owned ones are.
#pragma once

#include "game/crew/KVStatusCrewItemList.h"

class KVEWeaponModel;

class KVStatusCrewWeaponList : public KVStatusCrewItemList {
public:
    // member null in the dealer modes; stockGroupId the dealer's group in
    // buy mode (0 otherwise); null when init fails.
    static KVStatusCrewWeaponList* create(KVEGameCharacterModel* member, int mode, int stockGroupId,
                                          KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, int mode, int stockGroupId, KVRegionMap* regionMap);

    // Buy mode: the dealer's stock, priced and marked within reach or not.
    void loadItems() override;

protected:
    KVStatusCrewWeaponList() = default;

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

private:
    void readStash(bool reversed);
    void readLockers();
    void addCatalogueGroup(int group);
    // Puts an owned weapon (group 100 and above) back into the stash.
    void returnOwnedWeapon(int weaponId);
    void equipPrimary(KVEWeaponModel* weapon);
    void equipSecondary(KVEWeaponModel* weapon);
};
