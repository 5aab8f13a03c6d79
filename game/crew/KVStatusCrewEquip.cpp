/*
 * Shows one crew member's equipment as up to five slot panels and lets the player change, remove
 * or reset each item. A wide screen gets the panels placed directly on the layer, while a compact
 * one stacks them in a scroll view. Change buttons open a list over the panels; remove and auto
 * buttons edit the member, save it and refresh. Both ways end in refreshPanel, which rebuilds
 * panels from the member's current state, so the member must be updated before it is called.
 * Opening a list switches off this layer's keypad and refreshPanel switches it back on.
 */
#include "game/crew/KVStatusCrewEquip.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewPanelFrame.h"
#include "game/crew/KVStatusCrewArmorList.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEWeaponModel.h"
#include "rules/GameValues.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

// Knowing this trait is what opens the second gear slot.
constexpr int kEquipDeviceFreakTrait = 71;
// Members of this character type can look at their equipment, but their slot buttons are disabled
// or left out.
constexpr int kEquipLockedCharacterType = 7;
// Lowest group id for which returnToStash writes a row for a weapon or armor piece.
constexpr int kEquipDealerGroups = 100;
constexpr int kEquipTitleTag = 100;
// An open weapon, armor or gear list stands over the panel's own window,
// whose title is drawn at z 5.
constexpr int kEquipOpenListZ = 6;
// Shared by the slot content, its background and the compact holder, so the three stay the same
// size.
const CCSize kEquipPanelSize(658, 250);

// The format must consume exactly two ints. Results longer than 255 characters are cut off by
// snprintf.
std::string equipFormat(const char* format, int a, int b) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

}  // namespace

// One entry in the button table of a slot. An entry with a null prefix is skipped, so an optional
// button can keep its place in a fixed array.
struct KVStatusCrewEquip::SlotButton {
    const char* prefix;
    engine::SEL_MenuHandler selector;
    bool withState;  // equip and remove buttons have a disabled look
    // Read only when withState is set; other buttons are created without it.
    bool enabled;
    const char* hoverTitle;  // null: no hover
    const char* hoverText;
};

// Returns an autoreleased panel, or null if init fails, so callers have to check the result.
KVStatusCrewEquip* KVStatusCrewEquip::create(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    auto* panel = new KVStatusCrewEquip();
    if (panel->init(member, regionMap)) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

KVStatusCrewEquip::~KVStatusCrewEquip() {
    // Balances the retain in init, which can also fail before a member has been stored.
    if (m_member != nullptr) {
        m_member->release();
    }
}

// The order matters: buildSlotPanel reads the member, the region map, the hover layer,
// m_secondGearSlot and m_compact, so all of them are set before the first panel is built.
bool KVStatusCrewEquip::init(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || member == nullptr || regionMap == nullptr) {
        return false;
    }
    const CCSize size = getContentSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    setMapTile(CCPoint(static_cast<float>(w), static_cast<float>(h)));
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_member = member;
    m_member->retain();
    m_hoverLayer = KVXHoverLayer::create();
    // This z keeps hovers above the slot panels at z 1 and an open list at z 6.
    addChildWithZ(m_hoverLayer, 1000);
    KVEGameCharacterTraitModel* trait = member->findTrait(kEquipDeviceFreakTrait);
    // Finding the trait is not enough, it must also be marked as known. The answer is taken once
    // here, so a trait learned later does not add the slot to a panel already open.
    m_secondGearSlot = trait != nullptr && trait->getCharacterKnows() == 1;
    m_compact = isCompactLayout(-1);
    if (m_compact) {
        // Centers the 704 wide window. With w = 1024, x0 is 160 and the viewport below starts at x
        // = 181.
        const float x0 = static_cast<float>((w - 704) / 2);
        KVCrewPanelFrame::buildWindowFrame(this, this, x0, 15, static_cast<float>(h - 149), static_cast<float>(h - 103),
                                           71, static_cast<float>(h), "Equipment", kEquipTitleTag);
        m_viewportSize = CCSize(666, static_cast<float>(h - 230));
        m_viewportOrigin = CCPoint(x0 + 21, 71);
        buildCompactPanels();
    } else {
        // Relies on the slot constants being consecutive. buildSlotPanel itself turns down the
        // second gear slot when the member lacks the trait.
        for (int slot = kKVEquipSlotPrimary; slot <= kKVEquipSlotGear2; ++slot) {
            buildSlotPanel(slot);
        }
    }
    return true;
}

CCNode* KVStatusCrewEquip::getSlotPanel(int slot) {
    // Index 0 of m_panels is unused. In compact mode this gives the panel inside its holder, not
    // the holder.
    return slot >= 1 && slot <= 5 ? m_panels[slot] : nullptr;
}

bool KVStatusCrewEquip::isLocked() const {
    // A member without a character type counts as unlocked.
    KVECharacterTypeModel* type = m_member->getCharacterType();
    return type != nullptr && type->getId() == kEquipLockedCharacterType;
}

// Slot panels -------------------------------------------------------------------

CCNode* KVStatusCrewEquip::slotContent(int slot) {
    CCNode* node = CCNode::create();
    node->setContentSize(kEquipPanelSize);
    KVEGameCharacterModel* m = m_member;
    // An item object with id -1 stands for an empty slot, just like a null one.
    auto hasItem = [](const engine::CCObject* item, int id) { return item != nullptr && id != -1; };
    switch (slot) {
    case kKVEquipSlotPrimary:
        if (m->getWeapon1() != nullptr) {
            weaponPanel(node, m->getWeapon1(), m->getWeapon1Id() != 0 ? 2 : 1, m_hoverLayer, slot);
        } else {
            titlePanel(node, "Primary Weapon", "Chosen from the weapons locker");
        }
        break;
    case kKVEquipSlotSecondary:
        // The id is worked out before hasItem runs, so the null check has to be repeated in the
        // argument.
        if (hasItem(m->getWeapon2(), m->getWeapon2() != nullptr ? m->getWeapon2()->getId() : -1)) {
            weaponPanel(node, m->getWeapon2(), m->getWeapon2Id() != 0 ? 2 : 1, m_hoverLayer, slot);
        } else {
            titlePanel(node, "Off-hand Blade", "Matches with Pistol, requires Blade Skill");
        }
        break;
    case kKVEquipSlotArmor:
        if (m->getArmor() != nullptr && m->getArmor()->getId() != -1) {
            armorPanel(node, m->getArmor(), m->getArmorId() != 0 ? 2 : 1, m_hoverLayer, slot);
        } else {
            titlePanel(node, "Armor", "Chosen from the weapons locker");
        }
        break;
    default: {
        KVEGearModel* gear = slot == kKVEquipSlotGear1 ? m->getGear1() : m->getGear2();
        const int gearId = slot == kKVEquipSlotGear1 ? m->getMove1Id() : m->getMove2Id();
        // Unlike weapons and armor, gear shows only if the member's stored id is positive; there
        // is no automatic gear to display for 0.
        if (gear != nullptr && gear->getId() != -1 && gearId > 0) {
            gearPanel(node, gear, getDataDb()->readEffect(gear->getEffectId()), slot == kKVEquipSlotGear1 ? 1 : 2,
                      m_hoverLayer, slot);
        } else if (slot == kKVEquipSlotGear1) {
            // The hint gives the places left and the total. With a limit of 4 and 1 already
            // carried it reads "up to 3 Crew (4 total".
            const int limit = specialistGearCrewLimit(m_regionMap->getShipSprite()->getCaptain()->getLevel());
            const int carried =
                getGameDb()->countGameCharacterCrewByGear(m_regionMap->getShipSprite()->getShip()->getId(), 3);
            titlePanel(node, "Specialist Gear",
                       equipFormat("Available for purchase from Contacts for Officers and up to %d Crew (%d total "
                                   "based on Captain's level)",
                                   limit - carried, limit));
        } else {
            titlePanel(node, "Specialist Gear (Slot 2)", "Granted by Device Freak Trait, Officers only");
        }
        break;
    }
    }
    return node;
}

// Puts the menu and its backing strip at the lower edge of the panel. The count covers the whole
// array, skipped entries included, while the strip's width follows the buttons really shown.
void KVStatusCrewEquip::addSlotButtons(CCNode* panel, const SlotButton* buttons, int count) {
    engine::CCMenu* menu = engine::CCMenu::createWithArray(engine::CCArray::create());
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        const SlotButton& b = buttons[i];
        if (b.prefix == nullptr) {
            continue;
        }
        engine::CCMenuItemSprite* item =
            b.withState ? menuItem(b.prefix, this, b.selector, -1, b.enabled) : menuItem(b.prefix, this, b.selector);
        if (b.hoverTitle != nullptr) {
            item->attachHover(makeHover(b.hoverTitle, b.hoverText, ""), panel);
        }
        menu->addChildKeepZ(item);
        ++shown;
    }
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setPosition(CCPoint(328, -18));
    panel->addChildWithZ(menu, 2);
    engine::extension::CCScale9Sprite* strip =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table_10_under.png");
    // The sprite's own width fits one button and each further one adds 150, so three buttons add
    // 300. The max keeps the width from shrinking when no button is shown.
    strip->setContentSize(
        CCSize(strip->getContentSize().width + 150.0f * std::max(shown - 1, 0), strip->getContentSize().height));
    strip->setAnchorPoint(CCPoint(0.5f, 1));
    strip->setPosition(CCPoint(329, 6));
    panel->addChildWithZ(strip, 1);
}

// Replaces one slot's panel and returns the node that stands for it, or null if the slot is out of
// range or not available. In wide mode the panel is already on the layer on return; in compact
// mode the caller must add the returned holder, or the panel is never seen.
CCNode* KVStatusCrewEquip::buildSlotPanel(int slot) {
    if (slot < 1 || slot > 5 || (slot == kKVEquipSlotGear2 && !m_secondGearSlot)) {
        return nullptr;
    }
    // The item panels receive this same slot number along with the hover layer, so the old group
    // is cleared before new content is made.
    m_hoverLayer->removeHoverGroup(slot);
    if (m_panels[slot] != nullptr) {
        m_panels[slot]->removeFromParent();
        // Removal may free the old panel, so the pointer is cleared at once.
        m_panels[slot] = nullptr;
    }
    CCNode* panel = slotContent(slot);
    engine::extension::CCScale9Sprite* background =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    background->setContentSize(kEquipPanelSize);
    background->setAnchorPoint(CCPoint(0, 0));
    panel->addChildWithZ(background, -1);

    KVEGameCharacterModel* m = m_member;
    const bool locked = isLocked();
    const char* autoWeaponsTitle = "Auto Equip Weapons";
    const char* autoWeaponsText =
        "Reset equipment choice to automatic from weapon locker, selected by best Skills and Talents.";
    if (slot == kKVEquipSlotPrimary) {
        // The auto button appears only when a weapon was picked by hand, as an id of 0 is already
        // automatic.
        const SlotButton buttons[] = {
            {"btn_equip", menu_selector(KVStatusCrewEquip::changePrimaryWeapon), true, !locked, "Change Weapon",
             "Swap the primary weapon. Select out of the weapon's locker or from weapons on hand."},
            {m->getWeapon1Id() != 0 && !locked ? "btn_auto" : nullptr,
             menu_selector(KVStatusCrewEquip::autoEquipWeapons), false, true, autoWeaponsTitle, autoWeaponsText},
        };
        addSlotButtons(panel, buttons, 2);
    } else if (slot == kKVEquipSlotSecondary) {
        const bool empty = m->getWeapon2() == nullptr || m->getWeapon2()->getId() == -1;
        KVEWeaponModel* primary = m->getWeapon1();
        // Filling an empty off-hand needs a primary weapon of type 3 and at least 1 in skill 3;
        // with skill 0 the button is disabled. A slot that is already filled can be changed
        // without these checks, as long as the member is not locked.
        const bool canEquip =
            empty ? (primary != nullptr && primary->getWeaponType() == 3 && m->getSkill(3) >= 1 && !locked) : !locked;
        const SlotButton buttons[] = {
            {"btn_equip", menu_selector(KVStatusCrewEquip::changeSecondaryWeapon), true, canEquip,
             canEquip ? (empty ? "Equip Weapon" : "Change Weapon") : nullptr,
             empty ? "Equip a secondary weapon. Select from the weapons locker of from inventory."
                   : "Swap the secondary weapon. Select out of the weapons locker or from weapons in the inventory."},
            {"btn_equip_remove", menu_selector(KVStatusCrewEquip::removeSecondaryWeapon), true, !empty && !locked,
             "Remove",
             empty ? "Remove this off-hand blade, returning it to the locker or inventory."
                   : "Remove this weapon, returning it to the locker or inventory."},
            {m->getWeapon2Id() != 0 && !locked ? "btn_auto" : nullptr,
             menu_selector(KVStatusCrewEquip::autoEquipWeapons), false, true, autoWeaponsTitle, autoWeaponsText},
        };
        addSlotButtons(panel, buttons, 3);
    } else if (slot == kKVEquipSlotArmor) {
        const SlotButton buttons[] = {
            {"btn_equip", menu_selector(KVStatusCrewEquip::changeArmor), true, !locked, "Change Armor",
             "Swap the character's armor. Select out of the weapon locker or from armor in the inventory."},
            {m->getArmorId() != 0 && !locked ? "btn_auto" : nullptr, menu_selector(KVStatusCrewEquip::autoEquipArmor),
             false, true, "Auto Equip Armor",
             "Reset equipment choice to automatic from weapon locker, selected by best Skills."},
        };
        addSlotButtons(panel, buttons, 2);
    } else {
        const bool first = slot == kKVEquipSlotGear1;
        const bool filled = (first ? m->getMove1Id() : m->getMove2Id()) >= 1;
        // Crew type 3 fails this test and gets a second chance below, for the first gear slot
        // only. The second slot stays closed to that type.
        bool canChange = !locked && m->getCrewTypeId() != 3;
        if (first && !canChange && !locked) {
            const int limit = specialistGearCrewLimit(m_regionMap->getShipSprite()->getCaptain()->getLevel());
            // A place must still be free on the ship: with a limit of 4, 3 carriers enable the
            // button and 4 disable it. Removing gear does not depend on the limit.
            canChange =
                getGameDb()->countGameCharacterCrewByGear(m_regionMap->getShipSprite()->getShip()->getId(), 3) < limit;
        }
        const SlotButton buttons[] = {
            {"btn_equip",
             first ? menu_selector(KVStatusCrewEquip::changeGear1) : menu_selector(KVStatusCrewEquip::changeGear2),
             true, canChange, canChange ? "Change Gear" : nullptr,
             first ? "Swap the character's first piece of gear. Select gear from the inventory of specialist "
                     "equipment purchased from Contacts."
                   : "Swap the character's second piece of gear. Select gear from the inventory of specialist "
                     "equipment purchased from Contacts."},
            {"btn_equip_remove",
             first ? menu_selector(KVStatusCrewEquip::removeGear1) : menu_selector(KVStatusCrewEquip::removeGear2),
             true, filled && !locked, filled && !locked ? "Remove" : nullptr,
             first ? "Remove this gear, returning it to the weapon locker or inventory."
                   : "Remove this gear, returning it to the locker or inventory."},
        };
        addSlotButtons(panel, buttons, 2);
    }
    m_panels[slot] = panel;
    if (m_compact) {
        CCNode* holder = CCNode::create();
        holder->setContentSize(kEquipPanelSize);
        panel->setAnchorPoint(CCPoint(0, 0));
        // Raised by 50 so that the button menu, which sits at y -18 in the panel, falls inside the
        // holder.
        panel->setPosition(CCPoint(0, 50));
        holder->addChildKeepZ(panel);
        return holder;
    }
    placeWide(panel, slot);
    return panel;
}

// Wide layout only. The anchor picks which corner of the panel the position refers to, so panels
// grow away from the middle of the screen.
void KVStatusCrewEquip::placeWide(CCNode* panel, int slot) {
    const CCSize size = getContentSize();
    const float w = static_cast<float>(static_cast<int>(size.width));
    const float half = static_cast<float>(static_cast<int>(size.height) / 2);
    const bool freak = m_secondGearSlot;
    struct Place {
        CCPoint anchor;
        CCPoint position;
    };
    // Indexed by slot number, with entry 0 as filler. Entries 1 and 2 form the right column, the
    // rest the left. Without the second gear slot both columns leave 160 free around the middle;
    // with it, entry 3 moves up to half + 190 and entry 4 to half + 140, making room for entry 5
    // below.
    const Place places[] = {
        {CCPoint(0, 0), CCPoint(0, 0)},
        {CCPoint(1, 0), CCPoint(w - 10, half + 80)},
        {CCPoint(1, 1), CCPoint(w - 10, half - 80)},
        {CCPoint(0, 0), CCPoint(10, freak ? half + 190 : half + 80)},
        {CCPoint(0, 1), CCPoint(10, freak ? half + 140 : half - 80)},
        {CCPoint(0, 1), CCPoint(10, half - 110)},
    };
    panel->setAnchorPoint(places[slot].anchor);
    panel->setPosition(places[slot].position);
    addChildWithZ(panel, 1);
}

// Rebuilds every slot, since the stacked layout is made as a whole. The first call creates the
// scroll view; later calls reuse it and keep the player's scroll position.
void KVStatusCrewEquip::buildCompactPanels() {
    KVELinearLayer* layout = KVELinearLayer::create();
    for (int slot = kKVEquipSlotPrimary; slot <= kKVEquipSlotGear2; ++slot) {
        // A slot that is not available returns null and takes up no room in the stack.
        if (CCNode* holder = buildSlotPanel(slot)) {
            layout->addNode(holder);
        }
    }
    const float height = static_cast<float>(layout->getTotalHeight());
    const CCSize contentSize(m_viewportSize.width, std::max(height, 1.0f));
    CCPoint offset;
    const bool first = m_scrollContent == nullptr;
    if (first) {
        m_scrollContent = engine::CCLayer::create();
        attachScrollView(m_scrollContent, m_viewportSize, contentSize, m_viewportOrigin, this);
        setScrollViewAttached(true);
    } else {
        // Read before resetScrollView and put back after it, so a refresh does not move the view.
        offset = getScrollView()->getContentOffset();
    }
    // Drops the previous layout together with its holders, whose panels buildSlotPanel has already
    // taken out.
    m_scrollContent->removeAllChildren();
    // An x of 4 centers the 658 wide panels in the 666 wide viewport.
    layout->setPosition(CCPoint(4, contentSize.height));
    m_scrollContent->addChildKeepZ(layout);
    m_scrollContent->setVisible(true);
    resetScrollView(m_scrollContent, m_viewportSize, contentSize, m_viewportOrigin);
    if (!first) {
        getScrollView()->setContentOffset(offset, false);
    }
    if (getScrollView()->getParent() != nullptr) {
        getScrollView()->getParent()->reorderChild(getScrollView(), 10);
    }
}

// Refreshing --------------------------------------------------------------------

void KVStatusCrewEquip::refreshPanel(int panel) {
    // A value of 1 or more names a slot whose item changed: the delegate is told and the slot is
    // rebuilt. Lower values only end the list state, and -1 is the one code that also takes the
    // open list off the layer here.
    if (panel >= 1) {
        if (m_delegate != nullptr) {
            m_delegate->equipmentChanged();
            m_delegate->appearanceChanged();
        }
        if (m_compact) {
            buildCompactPanels();
        } else {
            buildSlotPanel(panel);
            // The off-hand slot depends on the primary weapon's type, so its content and buttons
            // have to be renewed too. Compact mode has rebuilt everything already.
            if (panel == kKVEquipSlotPrimary) {
                buildSlotPanel(kKVEquipSlotSecondary);
            }
        }
        m_openList = nullptr;
        m_listOpen = false;
        setKeypadEnabled(true);
        return;
    }
    if (m_compact && m_scrollContent != nullptr) {
        m_scrollContent->setVisible(true);
    }
    if (panel == -1 && m_listOpen && m_openList != nullptr) {
        m_openList->removeFromParent();
    }
    m_openList = nullptr;
    m_listOpen = false;
    // Undoes the switch-off in openList, so the back key reaches this panel again.
    setKeypadEnabled(true);
}

void KVStatusCrewEquip::onSubScreenEvent(int code, int) {
    // The code is used directly as refreshPanel's argument: a slot number after a change, or a
    // value below 1 to close without rebuilding.
    refreshPanel(code);
}

// Buttons -----------------------------------------------------------------------

CCNode* KVStatusCrewEquip::makeList(KVScreenId id, int slot) {
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.id = m_member != nullptr ? m_member->getId() : -1;
    // Counts within the kind of item, so the second gear slot is passed as 2 and not as its panel
    // slot number.
    args.mode = slot;
    args.caller = this;
    return KVScreens::make(id, args);
}

// Callers turn touch dispatch off before creating the list, and both ways out of here turn it on
// again. Leaving early without that would stop all touches.
void KVStatusCrewEquip::openList(CCNode* list, bool weaponList) {
    if (list == nullptr) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
        return;
    }
    const CCSize size = getContentSize();
    const int w = static_cast<int>(size.width);
    if (m_compact) {
        list->setPosition(CCPoint(static_cast<float>((w - 704) / 2), 15));
    } else {
        // Weapon lists open on the left and the others on the right, opposite the column of the
        // slot being changed. With w = 1024 an armor or gear list starts at x = 320.
        list->setPosition(weaponList ? CCPoint(8, 40) : CCPoint(static_cast<float>(w - 704), 40));
    }
    m_listOpen = true;
    m_openList = list;
    // The list answers the back key while it is open.
    setKeypadEnabled(false);
    addChildWithZ(list, kEquipOpenListZ);
    if (m_compact && m_scrollContent != nullptr) {
        // refreshPanel makes the stack visible again, whichever code it gets.
        m_scrollContent->setVisible(false);
    }
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
}

void KVStatusCrewEquip::changeArmor(engine::CCObject*) {
    // Every change button first closes a list that may still be open, so two never stand over each
    // other. Touches then stay off until openList has finished.
    refreshPanel(-1);
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    KVStatusCrewArmorList* list = KVStatusCrewArmorList::create(m_member, kKVEquipListEquip, 0, m_regionMap);
    if (list != nullptr) {
        // The armor list is created directly, not through makeList, and is handed the delegate and
        // its owner here.
        list->setCrewDetailDelegate(m_delegate);
        list->setOwner(this);
    }
    openList(list, false);
}

void KVStatusCrewEquip::changePrimaryWeapon(engine::CCObject*) {
    refreshPanel(-1);
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    openList(makeList(KVScreenId::CrewWeaponList, 1), true);
}

void KVStatusCrewEquip::changeSecondaryWeapon(engine::CCObject*) {
    refreshPanel(-1);
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    openList(makeList(KVScreenId::CrewWeaponList, 2), true);
}

void KVStatusCrewEquip::changeGear1(engine::CCObject*) {
    refreshPanel(-1);
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    openList(makeList(KVScreenId::CrewGearList, 1), false);
}

void KVStatusCrewEquip::changeGear2(engine::CCObject*) {
    refreshPanel(-1);
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    openList(makeList(KVScreenId::CrewGearList, 2), false);
}

// Writes a stash row holding one item, with character id 0 instead of the member's. Kind 1 is a
// weapon, 2 is armor and anything else is gear. It leaves the member untouched, so callers pass
// the id first and clear it afterwards.
void KVStatusCrewEquip::returnToStash(int kind, int itemId) {
    KWGDataDb* dataDb = getDataDb();
    KWGGameDb* gameDb = getGameDb();
    if (kind == 1) {
        KVEWeaponModel* weapon = dataDb->readWeapon(itemId);
        // An unknown weapon or one from a low group gets no row: group 99 is left out, group 100
        // is written. Armor follows the same rule, while gear is written without a check.
        if (weapon == nullptr || weapon->getGroupId() < kEquipDealerGroups) {
            return;
        }
        KVEGameWeaponModel* row = KVEGameWeaponModel::create();
        row->setItemId(itemId);
        row->setItemQty(1);
        row->setGameCharacterId(0);
        row->setOptionId(0);
        gameDb->insertGameWeapon(row);
    } else if (kind == 2) {
        KVEArmorModel* armor = dataDb->readArmor(itemId);
        if (armor == nullptr || armor->getGroupId() < kEquipDealerGroups) {
            return;
        }
        KVEGameArmorModel* row = KVEGameArmorModel::create();
        row->setItemId(itemId);
        row->setItemQty(1);
        row->setGameCharacterId(0);
        row->setOptionId(0);
        gameDb->insertGameArmor(row);
    } else {
        KVEGameGearModel* row = KVEGameGearModel::create();
        row->setItemId(itemId);
        row->setItemQty(1);
        row->setGameCharacterId(0);
        row->setOptionId(0);
        gameDb->insertGameGear(row);
    }
}

void KVStatusCrewEquip::removeSecondaryWeapon(engine::CCObject*) {
    // An id of 0 means nothing was picked by hand, so there is nothing to give back.
    if (m_member->getWeapon2Id() > 0) {
        returnToStash(1, m_member->getWeapon2Id());
    }
    // This is the same value the auto button stores.
    m_member->setWeapon2Id(0);
    getGameDb()->updateCharacterGear(m_member);
    refreshPanel(kKVEquipSlotSecondary);
}

// Resets both weapons together. Each id is read and returned before the two are cleared, then one
// save covers both changes.
void KVStatusCrewEquip::autoEquipWeapons(engine::CCObject*) {
    for (int slot : {1, 2}) {
        const int id = slot == 1 ? m_member->getWeapon1Id() : m_member->getWeapon2Id();
        if (id > 0) {
            returnToStash(1, id);
        }
    }
    m_member->setWeapon1Id(0);
    m_member->setWeapon2Id(0);
    getGameDb()->updateCharacterGear(m_member);
    refreshPanel(kKVEquipSlotPrimary);
    refreshPanel(kKVEquipSlotSecondary);
}

// Returns armor picked by hand, then stores 0, which also makes the auto button disappear on the
// refresh.
void KVStatusCrewEquip::autoEquipArmor(engine::CCObject*) {
    if (m_member->getArmorId() > 0) {
        returnToStash(2, m_member->getArmorId());
    }
    m_member->setArmorId(0);
    getGameDb()->updateCharacterGear(m_member);
    refreshPanel(kKVEquipSlotArmor);
}

// For gear, 0 means an empty slot, so after the refresh the panel shows the purchase hint instead
// of an item.
void KVStatusCrewEquip::removeGear1(engine::CCObject*) {
    if (m_member->getMove1Id() >= 1) {
        returnToStash(3, m_member->getMove1Id());
    }
    m_member->setMove1Id(0);
    getGameDb()->updateCharacterGear(m_member);
    refreshPanel(kKVEquipSlotGear1);
}

void KVStatusCrewEquip::removeGear2(engine::CCObject*) {
    if (m_member->getMove2Id() >= 1) {
        returnToStash(3, m_member->getMove2Id());
    }
    m_member->setMove2Id(0);
    getGameDb()->updateCharacterGear(m_member);
    refreshPanel(kKVEquipSlotGear2);
}

// Leaving and keys --------------------------------------------------------------

void KVStatusCrewEquip::keyBackClicked() {
    // With a list open, back closes just the list; the next press leaves the panel.
    if (m_listOpen) {
        refreshPanel(-1);
        return;
    }
    if (m_delegate != nullptr) {
        // The delegate is called before removal, because removeFromParent may destroy this object
        // and its members.
        m_delegate->showPanel(1);
    }
    removeFromParent();
}

void KVStatusCrewEquip::keyReleased(int) {}
