// The zone hub's service commands: the starport's refuel and repair panels,
// the exchange, the starport scenes, ship status and Back, with the command
// menu that offers them. Every command tests the zone's closures and the
// service's record itself, so a shortcut or a call without a menu item meets
// the same refusals as a tap on a button.
#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "ui/base/SceneFade.h"

using engine::CCMenu;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;

namespace {

constexpr int kCommandWilderness = 9;
constexpr int kCommandSellSide = 10;
constexpr float kCommandButtonScale = 0.6f;
constexpr float kCommandColumnWidth = 186;
constexpr float kCommandRowHeight = 54;
constexpr int kCommandColumns = 3;
const char* const kCommandFont = "fonts/kvx_body_yellow.fnt";

}  // namespace

// ---- The command menu

engine::CCMenuItemSprite* KVZone::commandButton(const char* title, engine::SEL_MenuHandler selector, int value) {
    engine::CCMenuItemSprite* item = menuItem("btn_minigameblue2", this, selector);
    const engine::CCSize size = item->getContentSize();
    engine::CCLabelBMFont* text = label(title, -1, kCommandFont, 0);
    text->setAnchorPoint(CCPoint(0.5f, 0.5f));
    fitLabelToWidth(text, size.width - 40);
    text->setPosition(CCPoint(size.width / 2, size.height / 2));
    item->addChildWithZ(text, 1);
    item->setScale(kCommandButtonScale);
    if (value >= 0) {
        item->setUserObject(engine::CCInteger::create(value));
    }
    return item;
}

void KVZone::addCommand(CCMenu* menu, const char* title, engine::SEL_MenuHandler selector, int value) {
    engine::CCMenuItemSprite* item = commandButton(title, selector, value);
    const int index = static_cast<int>(menu->getChildrenCount());
    item->setPosition(CCPoint(kCommandColumnWidth / 2 + kCommandColumnWidth * (index % kCommandColumns),
                              kCommandRowHeight * (1 - index / kCommandColumns)));
    menu->addChildKeepZ(item);
}

void KVZone::buildCommandMenu() {
    if (getZone()->getZoneType() == kCommandWilderness) {
        return;
    }
    CCMenu* menu = CCMenu::createWithArray(engine::CCArray::create());
    menu->setTag(kKVZoneCommandMenuTag);
    menu->setPosition(CCPoint(16, 44));
    addCommand(menu, "Refuel", menu_selector(KVZone::toggleRefuelPanel), -1);
    addCommand(menu, "Repair", menu_selector(KVZone::toggleRepairPanel), -1);
    addCommand(menu, "Exchange", menu_selector(KVZone::openExchange), -1);
    addCommand(menu, "Upgrade Ship", menu_selector(KVZone::openComponentsScreen), -1);
    addCommand(menu, "New Ship", menu_selector(KVZone::openNewShipScreen), -1);
    addCommand(menu, "Dry Dock", menu_selector(KVZone::openDryDockScreen), -1);
    panelLayer->addChildWithZ(menu, 10);
    commandMenu = menu;
    if (isCompactLayout(-1)) {
        buildInfoTabs();
    }
}

void KVZone::buildInfoTabs() {
    CCMenu* tabs = CCMenu::createWithArray(engine::CCArray::create());
    tabs->setTag(kKVZoneInfoTabsTag);
    const char* const titles[] = {"Services", "Contacts", "Zone Ratings"};
    for (int tab = 1; tab <= 3; ++tab) {
        engine::CCMenuItemSprite* item = commandButton(titles[tab - 1], menu_selector(KVZone::onInfoTabTapped), tab);
        item->setPosition(CCPoint(kCommandColumnWidth * (tab - 2), 0));
        tabs->addChildKeepZ(item);
    }
    const engine::CCSize size = getContentSize();
    tabs->setPosition(CCPoint(size.width / 2, size.height - 40));
    upperLayer->addChildWithZ(tabs, 10);
}

void KVZone::onInfoTabTapped(CCObject* sender) {
    const int tab = senderValue(sender);
    infoTab = tab;
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    openPanel = KVZonePanelNone;
    if (tab < 1 || tab > 3) {
        return;
    }
    contactsPane->setVisible(tab == 2);
    statsPane->setVisible(tab == 3);
    if (commandMenu != nullptr) {
        commandMenu->setVisible(tab == 1);
    }
    if (tab == 2 && infoPanel->contactCount() + infoPanel->missionStepCount() == 0) {
        showNotice("We have neither Contacts nor Missions here.");
    }
}

// ---- Helpers

void KVZone::refuse(const std::string& text) {
    showNotice(text);
    playSfx24();
}

KVEZoneShipResultModel* KVZone::senderRecord(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    return item == nullptr ? nullptr : dynamic_cast<KVEZoneShipResultModel*>(item->getUserObject());
}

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
    openPanel = code;
    screen->setPosition(CCPoint(0, 0));
    addChildWithZ(screen, z);
    onSubScreenOpened(screen);
}

void KVZone::toggleStarportPanel(int code) {
    playSfx1();
    clearAdviceBox();
    showBackdrop(4);
    const int old = openPanel;
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    if (old == code) {
        openPanel = KVZonePanelNone;
        return;
    }
    openSubScreen(createRefuelRepairScreen(code == KVZonePanelRepair), code, kKVZoneSubScreenZ);
}

// ---- Commands

void KVZone::toggleRefuelPanel(CCObject* sender) {
    if (!isZoneKnown()) return;
    const std::string closed = rules->starportClosedNotice();
    if (!closed.empty()) {
        refuse(closed);
        return;
    }
    KVEZoneShipResultModel* record = senderRecord(sender);
    if (record == nullptr) record = evaluateRefuel(-1);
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
    const bool opens = record->getEnabled() || (record->getStatus() >= 1 && record->getCost() != 0) || docked;
    if (!opens) {
        refuse(record->getText());
        return;
    }
    toggleStarportPanel(KVZonePanelRepair);
}

void KVZone::openExchange(CCObject* sender) {
    if (!isZoneKnown() || getZone()->getZoneType() == kCommandWilderness) return;
    const std::string closed = rules->exchangeClosedNotice();
    if (!closed.empty()) {
        refuse(closed);
        return;
    }
    clearAdviceBox();
    playSfx1();
    showBackdrop(1);
    const int old = openPanel;
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    if (old == KVZonePanelExchange) {
        openPanel = KVZonePanelNone;
        return;
    }
    const int side = senderValue(sender);
    const KVEGameShipModel* ship = map->getShipSprite()->getShip();
    const bool sell = side == kCommandSellSide || (side == 0 && getGameDb()->sumShipCargo(ship->getId()) > 0);
    openSubScreen(createExchangeScreen(sell), KVZonePanelExchange, kKVZoneSubScreenZ);
    setInputEnabled(true);
}

// A starport command runs when its record (the tile's, or a fresh one) is
// enabled; otherwise the record's text refuses it.
bool KVZone::starportRecordAllows(CCObject* sender, KVEZoneShipResultModel* (KVZone::*evaluate)()) {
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
    keepOnExit = true;
    map->openStatusScreen();
}

void KVZone::goBack(CCObject*) {
    if (overlayOpen) {
        overlayClosed();
    } else if (subScreenOpen) {
        onSubScreenClosed();
    } else {
        navigateBack(false);
    }
}

void KVZone::keyBackClicked() {
    goBack(nullptr);
}

// ---- Openers of the service screens

CCNode* KVZone::createRefuelRepairScreen(bool repairView) {
    KVZoneStarportRepair* screen = KVZoneStarportRepair::create(this, map);
    if (screen != nullptr && repairView) {
        screen->showMode(KVZoneStarportRepair::kRepairMode);
    }
    return screen;
}

CCNode* KVZone::createExchangeScreen(bool sellSide) {
    // The hub's own exchange is no black market (level 0).
    if (sellSide) {
        KVZoneExchangeSell* sell = KVZoneExchangeSell::create(this, map, 0);
        if (sell != nullptr) {
            sell->buildHeader();
            sell->setFilter(1);
            sell->setSortMode(-1, false);
        }
        return sell;
    }
    KVZoneExchangeBuy* buy = KVZoneExchangeBuy::create(this, map, 0);
    if (buy != nullptr) {
        buy->setTab(1);
        buy->buildHeader();
        buy->buildResourceList(1);
    }
    return buy;
}

void KVZone::pushComponentsScene() {
    KVZoneStarportComponents* screen = KVZoneStarportComponents::create(this, map, map->getShipSprite());
    if (screen == nullptr) {
        engine::CCLog("zone hub: the ship components screen could not be built");
        return;
    }
    pushScreenWithFade(screen);
}

void KVZone::pushNewShipScene() {
    engine::CCLog("zone hub: the new ship screen is asked for");
}

void KVZone::pushDryDockScene() {
    engine::CCLog("zone hub: the dry dock screen is asked for");
}

void KVZone::pushCombatRouter() {
    engine::CCLog("zone hub: the combat router is asked for");
}
