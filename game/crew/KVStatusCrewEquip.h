// A crew member's equipment panel, laid over the crew detail: five slot
// panels (primary and secondary weapon, armor, first gear and, for a Device
// Freak, second gear), each opening the list that changes it, removing items
// and resetting weapons and armor to the automatic choice from the weapons
// locker. Every change is written to the save at once and reported to the
// crew detail through its delegate.
#pragma once

#include "game/map/KVScreenId.h"
#include "engine/CCGeometry.h"
#include "game/crew/KVSubScreenOwner.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLayer;
class CCNode;
}  // namespace engine

class KVEGameCharacterModel;
class KVRegionMap;
class KVStatusCrewDetailDelegate;
class KVXHoverLayer;

// Slot numbers, also the panels' hover groups.
constexpr int kKVEquipSlotPrimary = 1;
constexpr int kKVEquipSlotSecondary = 2;
constexpr int kKVEquipSlotArmor = 3;
constexpr int kKVEquipSlotGear1 = 4;
constexpr int kKVEquipSlotGear2 = 5;

class KVStatusCrewEquip : public KVLayer, public KVMapGameActivity, public KVSubScreenOwner {
public:
    // The weapon and gear lists open through the screen registry
    // (KVScreenId::CrewWeaponList and CrewGearList, mode the slot 1 or 2, id
    // the member's character id, this screen the caller: the list reports
    // to it and to its delegate).

    static KVStatusCrewEquip* create(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    virtual bool init(KVEGameCharacterModel* member, KVRegionMap* regionMap);
    ~KVStatusCrewEquip() override;

    KVStatusCrewDetailDelegate* getDelegate() { return m_delegate; }
    void setDelegate(KVStatusCrewDetailDelegate* delegate) { m_delegate = delegate; }
    KVEGameCharacterModel* getCrewMember() { return m_member; }
    bool hasSecondGearSlot() const { return m_secondGearSlot; }
    bool isListOpen() const { return m_listOpen; }
    engine::CCNode* getOpenList() { return m_openList; }
    KVXHoverLayer* getHoverLayer() { return m_hoverLayer; }
    engine::CCNode* getSlotPanel(int slot);

    // Rebuilds one slot panel; null for slot 5 without the second gear slot.
    engine::CCNode* buildSlotPanel(int slot);
    // Slot 1 to 5 after a change; -1 closes the open list; 0 forgets it.
    void refreshPanel(int panel);
    void onSubScreenEvent(int code, int value) override;

    // The slot buttons.
    void changeArmor(engine::CCObject* sender);
    void changePrimaryWeapon(engine::CCObject* sender);
    void changeSecondaryWeapon(engine::CCObject* sender);
    void removeSecondaryWeapon(engine::CCObject* sender);
    void changeGear1(engine::CCObject* sender);
    void changeGear2(engine::CCObject* sender);
    void removeGear1(engine::CCObject* sender);
    void removeGear2(engine::CCObject* sender);
    void autoEquipArmor(engine::CCObject* sender);
    void autoEquipWeapons(engine::CCObject* sender);

    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

protected:
    KVStatusCrewEquip() = default;

private:
    struct SlotButton;
    engine::CCNode* slotContent(int slot);
    void addSlotButtons(engine::CCNode* panel, const SlotButton* buttons, int count);
    bool isLocked() const;
    void placeWide(engine::CCNode* panel, int slot);
    void buildCompactPanels();
    // A weapon or gear list of the registry for one slot (1 or 2); null after its toast.
    engine::CCNode* makeList(KVScreenId id, int slot);
    void openList(engine::CCNode* list, bool weaponList);
    // Puts an item back into the ship's stash: weapons and armor of the
    // dealers' groups only, gear always. kind 1 weapon, 2 armor, 3 gear.
    void returnToStash(int kind, int itemId);
    void afterChange(int slot);

    KVStatusCrewDetailDelegate* m_delegate = nullptr;  // not retained
    KVEGameCharacterModel* m_member = nullptr;         // retained
    KVRegionMap* m_regionMap = nullptr;                // not retained
    bool m_secondGearSlot = false;
    bool m_listOpen = false;
    engine::CCNode* m_openList = nullptr;   // child; null = none
    KVXHoverLayer* m_hoverLayer = nullptr;  // child
    engine::CCSize m_viewportSize;
    engine::CCPoint m_viewportOrigin;
    engine::CCNode* m_panels[6] = {};           // by slot; children
    engine::CCNode* m_scrollContent = nullptr;  // compact: the scroll view's content
    bool m_compact = false;
};
