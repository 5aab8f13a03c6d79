// The zone hub's service commands: the starport's refuel and repair panels,
// the exchange, the starport scenes, the info tabs of a compact screen,
// ship status and Back. Every command tests the zone's closures and the
// service's record itself, so a shortcut or a call without a menu item meets
// the same refusals as a tap on a button.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCInteger.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/CCMenu.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "game/zone/KVZone.h"
#include "ui/hovers/KVHover.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVGameTypes.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"

using engine::CCMenu;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;

namespace {

// Zone type whose hub gets expedition and hidden-loot buttons instead of info tabs, and where
// openExchange does nothing.
constexpr int kCommandWilderness = 9;
// Tag of the box behind a compact screen's button row. buildZoneButtons removes the old box by it
// before adding a new one, and footBarTop measures the box through it.
constexpr int kCommandTabBoxTag = 3006;
constexpr int kCommandHexHolderZ = 20;
// The tab marker's size on its tab.
constexpr float kTabMarkerScale = 0.5f;

// The three info tabs of a compact screen: value, frame stem.
struct CommandInfoTab {
    // The tab number that infoTab holds; each button carries it as its user object, which
    // senderValue reads back.
    int value;
    const char* stem;
};
// The order is left to right on the screen, so an index is not a tab number: index 0 is tab 3. The
// hover texts and both button arrays below are matched to these rows by index and must be
// reordered together with them.
const CommandInfoTab kCommandInfoTabs[] = {
    {3, "ui_table6_tab_zonestats"},
    {1, "ui_table6_tab_services"},
    {2, "ui_table6_tab_missioncontacts"},
};

}  // namespace

// ---- The info tabs of a compact screen

void KVZone::onInfoTabTapped(CCObject* sender) {
    // A sender that carries no number gives 0. Like any number outside 1 to 3, it is stored and
    // closes an open sub-screen, but the panes and the tab images stay as they were.
    const int tab = senderValue(sender);
    infoTab = tab;
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    openPanel = KVZonePanelNone;
    if (tab < 1 || tab > 3) {
        return;
    }
    // Each pane is shown for its own tab only, so tab 1 hides both and leaves the tasks bar. The
    // two panes must exist by now; only the tasks bar may be null.
    contactsPane->setVisible(tab == 2);
    statsPane->setVisible(tab == 3);
    if (tasksBar != nullptr) {
        tasksBar->setVisible(tab == 1);
    }
    if (tab == 2 || tab == 3) {
        // The tiles and the ratings stand in the top middle, where a crew
        // member's remark shows: the remark gives way to them.
        clearAdviceBox();
    }
    // The notice appears only when both lists are empty; one contact or one mission step is enough
    // to hold it back.
    if (tab == 2 && getContactCount() + getMissionStepCount() == 0) {
        showNotice("We have neither Contacts nor Missions here.");
    }
    engine::CCMenuItemSprite* buttons[] = {statsTabButton, servicesTabButton, contactsTabButton};
    // The array follows kCommandInfoTabs. With tab 2 tapped, index 2 gets
    // "ui_table6_tab_missioncontacts_highlight.png" and the other two get their "_normal.png"
    // frames. A button that was not built is skipped.
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] == nullptr) continue;
        const std::string frame = std::string(kCommandInfoTabs[i].stem) +
                                  (kCommandInfoTabs[i].value == tab ? "_highlight.png" : "_normal.png");
        // The normal and the selected image both get the new frame; otherwise a tab would show its
        // old state while it is pressed.
        setSpriteImage(static_cast<engine::CCSprite*>(buttons[i]->getNormalImage()), frame.c_str(), true);
        setSpriteImage(static_cast<engine::CCSprite*>(buttons[i]->getSelectedImage()), frame.c_str(), true);
    }
}

// The zone's own buttons: the info tabs of a compact screen, or the
// wilderness's expedition and hidden-loot buttons.
void KVZone::buildZoneButtons() {
    const bool compact = isCompactLayout(-1);
    // Integer division keeps the centre on a whole coordinate: a width of 1025 gives 512, not
    // 512.5.
    const float cx = static_cast<float>(static_cast<int>(getContentSize().width) / 2);
    const bool wild = getZone()->getZoneType() == kCommandWilderness;
    // A settled zone on a wide screen has no buttons of this kind, so there is nothing to build.
    if (!wild && !compact) {
        return;
    }
    // The tabs of a settled zone are built once. Later calls only bring the contacts marker up to
    // date, while a wilderness goes on and rebuilds its buttons on each call, because the stash
    // and the ratings decide what they show.
    if (!wild && tabsBuilt) {
        if (contactsTabMarker != nullptr) {
            contactsTabMarker->setVisible(getContactCount() + getMissionStepCount() > 0);
        }
        return;
    }
    // The previous menu goes first, so that repeated calls do not stack menus on each other. The
    // menu hangs on upperLayer but the plate under it hangs on the hub itself, hence the two
    // different removals.
    upperLayer->removeChildByTag(kKVZoneInfoTabsTag, true);
    if (wild && !compact) {
        removeChildByTag(kKVZoneHexHolderTag, true);
    }
    engine::CCArray* items = engine::CCArray::create();
    if (wild) {
        const bool stash = getGameDb()->countStashCargo(getZone()->getId()) > 0;
        // Both helpers capture by reference, which holds only because they are called before this
        // method returns.
        auto addStash = [&](const char* frame) {
            stashTabButton = spriteButtonWithHover(frame, this, menu_selector(KVZone::toggleStashPanel), "Hidden Loot",
                                                   "Hide your valuable cargo on the surface and retrieve it later.",
                                                   map->shortcutName(kLinkStash), upperLayer);
            if (stash) addMarkerInside(stashTabButton);
            items->addObject(stashTabButton);
        };
        auto addExplore = [&](const char* frame) {
            items->addObject(spriteButtonWithHover(
                frame, this, menu_selector(KVZone::tryExpedition), "Surface Expedition",
                "Survey and search the surface of this hostile wilderness for riches, valuables or artifacts.",
                compact ? "" : map->shortcutName(kLinkExpedition), upperLayer));
        };
        // A compact wilderness shows both buttons whatever its ratings. On a wide screen each
        // button needs a rating of at least 1, so the row may have two, one or no buttons.
        if (compact) {
            addExplore("ui_table6_tab_explore_normal");
            addStash("ui_table6_tab_stash_normal");
        } else {
            if (getZone()->getCacheRating() >= 1) addStash("ui_hexmenu_stash_normal");
            if (getZone()->getExplorerRating() >= 1) addExplore("ui_hexmenu_explore_normal");
        }
    } else {
        tabsBuilt = true;
        const char* const hovers[][2] = {
            {"Landing Zone Ratings",
             "The ratings of a landing zone determine its Economic, Military, Starport, Spice "
             "and Trade potential and value"},
            {"Landing Zone Services",
             "Refuel and repair the ship at the starport, refresh and pay the crew at the "
             "spice hall, and visit the exchange to buy and sell cargo"},
            {"Contacts and Missions", "Meeting important grav contacts and attempt to complete local mission steps"},
        };
        // Pointers to the members, so that the loop fills in the very buttons whose images
        // onInfoTabTapped changes later.
        engine::CCMenuItemSprite** buttons[] = {&statsTabButton, &servicesTabButton, &contactsTabButton};
        for (int i = 0; i < 3; ++i) {
            // The highlight follows infoTab, so a tab chosen before the build is shown as chosen.
            // The name has no ".png" here, unlike the names onInfoTabTapped hands to
            // setSpriteImage.
            const std::string frame = std::string(kCommandInfoTabs[i].stem) +
                                      (kCommandInfoTabs[i].value == infoTab ? "_highlight" : "_normal");
            engine::CCMenuItemSprite* button =
                spriteButtonWithHover(frame.c_str(), this, menu_selector(KVZone::onInfoTabTapped), hovers[i][0],
                                      hovers[i][1], "", upperLayer);
            button->setUserObject(engine::CCInteger::create(kCommandInfoTabs[i].value));
            *buttons[i] = button;
            items->addObject(button);
        }
        // Both markers are created even when they start hidden, so that a later change only has to
        // switch their visibility.
        servicesTabMarker = markTab(servicesTabButton, serviceHighlighted);
        contactsTabMarker = markTab(contactsTabButton, getContactCount() + getMissionStepCount() > 0);
    }
    // Reached with no items by a wide wilderness with both ratings below 1. The old menu and plate
    // are already gone by then, so no stale button remains.
    if (items->count() == 0) {
        return;
    }
    if (wild && !compact) {
        addHexHolder(items->count());
    }
    CCMenu* menu = CCMenu::createWithArray(items);
    menu->setTag(kKVZoneInfoTabsTag);
    menu->alignItemsHorizontallyWithPadding(4);
    menu->setPosition(CCPoint(cx, compact ? 62 : 76));
    upperLayer->removeChildByTag(kCommandTabBoxTag, true);
    if (compact) {
        engine::extension::CCScale9Sprite* box =
            engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table6_centerbox.png");
        // The width follows the number of buttons: three tabs give 138 * 3 + 20 = 434, the two
        // wilderness buttons 296. With its top edge at 94 and a height of 64 the box spans 30 to
        // 94, which puts the menu at 62 on its middle line. It lies one level below the menu so
        // that it does not cover the buttons.
        box->setContentSize(CCSize(138 * static_cast<float>(items->count()) + 20, 64));
        box->setAnchorPoint(CCPoint(0.5f, 1));
        box->setPosition(CCPoint(cx, 94));
        box->setTag(kCommandTabBoxTag);
        upperLayer->addChildWithZ(box, 99);
    }
    upperLayer->addChildWithZ(menu, 100);
}

// How far the ship plate reaches down from the top of the window, or 0 when it is not showing. The
// plate's box is in its parent's coordinates, so the parent converts its lower edge to world
// space: in a window 768 high, an edge at 700 gives a depth of 68.
float KVZone::shipPlateDepth() {
    CCNode* plate = hudBar != nullptr && hudBar->isVisible() ? hudBar->getShipPlate() : nullptr;
    if (plate == nullptr || !plate->isVisible() || plate->getParent() == nullptr) return 0;
    const float foot = plate->getParent()->convertToWorldSpace(CCPoint(0, plate->boundingBox().getMinY())).y;
    return engine::CCDirector::sharedDirector()->getWinSize().height - foot;
}

// The highest top edge among the visible box and buttons at the foot, in upperLayer's coordinates;
// 0 when none is showing.
float KVZone::footBarTop() {
    float top = 0;
    if (upperLayer == nullptr || !upperLayer->isVisible()) return top;
    CCNode* box = upperLayer->getChildByTag(kCommandTabBoxTag);
    if (box != nullptr && box->isVisible()) top = box->boundingBox().getMaxY();
    CCNode* tabs = upperLayer->getChildByTag(kKVZoneInfoTabsTag);
    engine::CCArray* items = tabs != nullptr && tabs->isVisible() ? tabs->getChildren() : nullptr;
    // A missing or hidden menu leaves items null and the loop does not run. Button boxes are
    // relative to the menu, so the menu's height is added: a menu at 76 with a button reaching 40
    // above its origin gives 116.
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        auto* item = static_cast<CCNode*>(items->objectAtIndex(i));
        if (item->isVisible()) top = std::max(top, tabs->getPositionY() + item->boundingBox().getMaxY());
    }
    return top;
}

// The plate the wilderness's round buttons sit in, under their menu.
void KVZone::addHexHolder(unsigned int buttons) {
    // One or two buttons sit in the small plate, three or more in the large one. If the image
    // cannot be loaded the buttons simply stand without a plate.
    engine::CCSprite* holder = engine::CCSprite::create(buttons < 3 ? "tiles/ui_landed_hex_holder_small.png"
                                                                    : "tiles/ui_landed_hex_holder.png");
    if (holder == nullptr) {
        return;
    }
    holder->setAnchorPoint(CCPoint(0.5f, 0));
    holder->setPosition(CCPoint(static_cast<float>(static_cast<int>(getContentSize().width) / 2 - 2), 36));
    holder->setTag(kKVZoneHexHolderTag);
    addChildWithZ(holder, kCommandHexHolderZ);
}

// A pulsing marker on a tab, shown while on.
CCNode* KVZone::markTab(engine::CCMenuItemSprite* tab, bool on) {
    // The marker is made whether or not it is wanted now, and only its visibility depends on the
    // flag. The caller keeps the pointer, which is null when the button got no marker.
    CCNode* marker = addMarkerInside(tab);
    if (marker != nullptr) marker->setVisible(on);
    return marker;
}

// Standing over the button's top edge, the marker covered the last row of the
// list above the tabs and the service icons.
CCNode* KVZone::addMarkerInside(CCNode* button) {
    // The highlight is fetched back by its tag, because its scale and place are changed here for
    // use inside a button.
    addHexHighlight(button, true);
    CCNode* marker = button->getChildByTag(kKWGTagHexHighlight);
    if (marker == nullptr) return nullptr;
    marker->setScale(kTabMarkerScale);
    // Half the marker's height after scaling: an image 40 high gives 10, so its centre lies 11
    // from the left edge. Vertically the hop height and one more unit are kept free, so that the
    // marker stays under the button's top edge while it hops.
    const float half = marker->getContentSize().height * kTabMarkerScale / 2;
    marker->setPosition(CCPoint(half + 1, button->getContentSize().height - half - kKWGHexMarkerHop - 1));
    return marker;
}

// ---- Helpers

void KVZone::refuse(const std::string& text) {
    showNotice(text);
    playSfx24();
}

// Null when there is no sender, when it is not a node, or when it carries no record of this type.
// The commands take null as the sign to evaluate a fresh record, which is how a call without a
// menu item works.
KVEZoneShipResultModel* KVZone::senderRecord(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    return item == nullptr ? nullptr : dynamic_cast<KVEZoneShipResultModel*>(item->getUserObject());
}

KVEZoneCrewResultModel* KVZone::senderCrewRecord(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    return item == nullptr ? nullptr : dynamic_cast<KVEZoneCrewResultModel*>(item->getUserObject());
}

// 0 means that no number came with the sender, so 0 cannot serve as a real tab or exchange side.
// onInfoTabTapped treats it as no tab, openExchange as a free choice of side.
int KVZone::senderValue(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    auto* value = item == nullptr ? nullptr : dynamic_cast<engine::CCInteger*>(item->getUserObject());
    return value == nullptr ? 0 : value->getValue();
}

void KVZone::openSubScreen(CCNode* screen, int code, int z) {
    if (screen == nullptr) {
        // The screen could not be made: nothing is open.
        openPanel = KVZonePanelNone;
        return;
    }
    // The code is stored before the screen is attached, so openPanel already names the new panel
    // when onSubScreenOpened runs.
    openPanel = code;
    screen->setPosition(CCPoint(0, 0));
    addChildWithZ(screen, z);
    onSubScreenOpened(screen);
}

// Shared by refuel and repair, which use the same screen; only the panel code tells the two views
// apart. The lambda holds the code by value and makes the screen only if togglePanel calls it.
void KVZone::toggleStarportPanel(int code) {
    playSfx1();
    clearAdviceBox();
    showBackdrop(4);
    togglePanel(
        code, [this, code] { return createRefuelRepairScreen(code == KVZonePanelRepair); }, kKVZoneSubScreenZ);
}

// ---- Commands

void KVZone::toggleRefuelPanel(CCObject* sender) {
    if (!isZoneKnown()) return;
    // The closure is tested before the record, so its notice wins even when the tapped tile
    // carries an enabled record.
    const std::string closed = rules->starportClosedNotice();
    if (!closed.empty()) {
        refuse(closed);
        return;
    }
    KVEZoneShipResultModel* record = senderRecord(sender);
    if (record == nullptr) record = evaluateRefuel(-1);
    // A disabled record can still open the panel if the service is offered. Status 1 with a cost
    // of 300 opens, and so does status 1 with an amount of 0; status 1 with cost 0 and amount 5 is
    // refused with the record's text, as is a disabled record with status 0.
    const bool opens =
        record->getEnabled() || (record->getStatus() >= 1 && (record->getCost() != 0 || record->getAmount() == 0));
    if (!opens) {
        refuse(record->getText());
        return;
    }
    toggleStarportPanel(KVZonePanelRefuel);
}

void KVZone::toggleRepairPanel(CCObject* sender) {
    if (!isZoneKnown()) return;
    const std::string closed = rules->starportClosedNotice();
    if (!closed.empty()) {
        refuse(closed);
        return;
    }
    KVEZoneShipResultModel* record = senderRecord(sender);
    if (record == nullptr) record = evaluateRepair();
    // A ship in this zone's dry dock may always be looked after, as long as
    // the zone repairs ships for us at all.
    const bool docked = record->getStatus() >= 1 && getGameDb()->countGameShip(getZone()->getId()) > 0;
    // With status 1, cost 0 and the record disabled, the panel opens only if a ship is docked
    // here; at status 0 a docked ship makes no difference.
    const bool opens = record->getEnabled() || (record->getStatus() >= 1 && record->getCost() != 0) || docked;
    if (!opens) {
        refuse(record->getText());
        return;
    }
    toggleStarportPanel(KVZonePanelRepair);
}

void KVZone::openExchange(CCObject* sender) {
    // An unknown zone and a wilderness are passed over without a notice, unlike a closed exchange,
    // which says why.
    if (!isZoneKnown() || getZone()->getZoneType() == kCommandWilderness) return;
    const std::string closed = rules->exchangeClosedNotice();
    if (!closed.empty()) {
        refuse(closed);
        return;
    }
    clearAdviceBox();
    playSfx1();
    showBackdrop(1);
    const int side = senderValue(sender);
    const KVEGameShipModel* ship = map->getShipSprite()->getShip();
    // A side given by the sender decides. Without one the hold does: any cargo aboard opens the
    // sell side, an empty hold the buy side.
    const bool sell = side == kExchangeSellSide || (side == 0 && getGameDb()->sumShipCargo(ship->getId()) > 0);
    togglePanel(
        KVZonePanelExchange, [this, sell] { return createExchangeScreen(sell); }, kKVZoneSubScreenZ);
    setInputEnabled(true);
}

// A starport command runs when its record (the tile's, or a fresh one) is
// enabled; otherwise the record's text refuses it.
bool KVZone::starportRecordAllows(CCObject* sender, KVEZoneShipResultModel* (KVZone::*evaluate)()) {
    // The evaluate method comes as a member pointer, so that several commands share this check; it
    // is called only when the sender has no record. On success the click sound and the clearing of
    // the advice box are done here too, and the caller only has to push its scene.
    KVEZoneShipResultModel* record = senderRecord(sender);
    if (record == nullptr) record = (this->*evaluate)();
    if (!record->getEnabled()) {
        refuse(record->getText());
        return false;
    }
    playSfx1();
    clearAdviceBox();
    return true;
}

void KVZone::openComponentsScreen(CCObject* sender) {
    if (!isZoneKnown()) return;
    const std::string closed = rules->starportClosedNotice();
    if (!closed.empty()) {
        refuse(closed);
        return;
    }
    if (starportRecordAllows(sender, &KVZone::evaluateUpgrade)) pushComponentsScene();
}

void KVZone::openNewShipScreen(CCObject* sender) {
    if (!isZoneKnown()) return;
    if (starportRecordAllows(sender, &KVZone::evaluateNewShip)) pushNewShipScene();
}

void KVZone::openDryDockScreen(CCObject* sender) {
    if (!isZoneKnown()) return;
    if (starportRecordAllows(sender, &KVZone::evaluateDryDock)) pushDryDockScene();
}

void KVZone::showShipStatus(CCObject*) {
    if (map == nullptr) return;
    // Set before the status screen opens, so that whatever the opening sets off already finds the
    // flag raised.
    keepOnExit = true;
    map->openStatusScreen();
}

void KVZone::goBack(CCObject*) {
    // One call closes one layer, the topmost first: the overlay, then the sub-screen, and only
    // with neither open does the hub itself navigate back.
    if (overlayOpen) {
        overlayClosed();
    } else if (subScreenOpen) {
        onSubScreenClosed();
    } else {
        navigateBack(false);
    }
}

void KVZone::keyBackClicked() {
    // The device's Back key has no sender; goBack does not look at it.
    goBack(nullptr);
}

// ---- Openers of the service screens

CCNode* KVZone::createRefuelRepairScreen(bool repairView) {
    // The screen is left in the view it is created with for refuelling and switched only for
    // repairs. A failed creation is passed on as null.
    KVZoneStarportRepair* screen = KVZoneStarportRepair::create(this, map);
    if (screen != nullptr && repairView) {
        screen->showMode(KVZoneStarportRepair::kRepairMode);
    }
    return screen;
}

CCNode* KVZone::createExchangeScreen(bool sellSide) {
    // The hub's own exchange is no black market (level 0).
    if (sellSide) {
        // The header is built before the filter and the sort mode are applied to the list.
        KVZoneExchangeSell* sell = KVZoneExchangeSell::create(this, map, 0);
        if (sell != nullptr) {
            sell->buildHeader();
            sell->setFilter(1);
            sell->setSortMode(-1, false);
        }
        return sell;
    }
    // On the buy side the tab is set before the header is built, and the resource list comes last
    // with the same number as the tab.
    KVZoneExchangeBuy* buy = KVZoneExchangeBuy::create(this, map, 0);
    if (buy != nullptr) {
        buy->setTab(1);
        buy->buildHeader();
        buy->buildResourceList(1);
    }
    return buy;
}

void KVZone::pushComponentsScene() {
    pushStarportScreen(KVScreenId::ShipComponents);
}

void KVZone::pushNewShipScene() {
    pushStarportScreen(KVScreenId::NewShip);
}

void KVZone::pushDryDockScene() {
    pushStarportScreen(KVScreenId::DryDock);
}

void KVZone::pushStarportScreen(KVScreenId id) {
    // The hub hands itself over twice, as the zone the screen works on and as its caller.
    KVScreenArgs args;
    args.regionMap = map;
    args.zoneDelegate = this;
    args.caller = this;
    KVScreens::open(id, args);
}

bool KVZone::pushCombatRouter() {
    return map->openCombatRouter(this, routedCombatId);
}
