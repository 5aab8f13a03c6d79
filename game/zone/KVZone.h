// The screen of a landing zone: the hub the player reaches after a landing
// or by "Return to Landing Zone" on the map. It loads the zone's rows from
// the save, processes the ship's arrival, shows the zone's picture, event
// list and info panel, and opens the zone's services over itself. It is the
// zone delegate of every service screen it opens: the screens read the
// zone's rows, statuses, prices and discounts through it and report their
// opening and closing to it.
//
// Every service command tests the zone's closures and the service's record
// whether it came from a button, a shortcut or a call without a menu item.
// A zone id the galaxy does not hold shows a plain message and Back.
#pragma once

#include <memory>
#include <string>

#include "game/zone/KVZoneAccessRules.h"
#include "game/zone/KVZoneDiscountTable.h"
#include "game/zone/KVZoneStarportServices.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
class CCNode;
class CCObject;
}  // namespace engine

class KVHudEventList;
class KVRegionMap;
class KVZoneInfoPanel;

// The hub's open sub-panel (KVZonePanel).
enum KVZonePanel {
    KVZonePanelRefuel = 1,
    KVZonePanelRepair = 2,
    KVZonePanelDoctor = 3,
    KVZonePanelSpiceLeave = 4,
    KVZonePanelWages = 5,
    KVZonePanelRecruit = 6,
    KVZonePanelExchange = 10,
    KVZonePanelNone = 12,
    KVZonePanelNews = 13,
    KVZonePanelStash = 14,
};

// Tags of the hub's children that its callers and tests look for.
constexpr int kKVZoneBackdropTag = 20001;
constexpr int kKVZoneStarportBackdropTag = 20004;
constexpr int kKVZoneCommandMenuTag = 3100;
constexpr int kKVZoneUnknownMessageTag = 3101;
constexpr int kKVZoneInfoTabsTag = 3004;
// The z-order of a service screen over the hub.
constexpr int kKVZoneSubScreenZ = 22;

class KVBarkBox;
class KVZone : public KVLayer, public KVMapGameActivity, public KVZoneDelegate, public KVMapOverlayDelegate {
public:
    // ---- Creation: null when the screen cannot be built.
    static KVZone* create(int zoneId, KVRegionMap* regionMap);
    virtual bool init(int zoneId, KVRegionMap* regionMap);
    ~KVZone() override;

    // ---- The zone delegate's screen hooks
    void onSubScreenClosed() override;
    void onSubScreenOpened(engine::CCNode* screen) override;
    void refreshZoneHeader() override;
    void addHudEvent(KVEShipsLogModel* entry) override;
    bool startPendingCombat() override;
    std::string zoneBackgroundPath() override;
    void showStarportBackdrop(bool visible) override;
    void showNotice(const std::string& text) override;
    void setOpenStashOnEnter(int flag) override;

    // ---- Service statuses, prices, discounts and ratings
    KVServiceStatus wagesStatus() override;
    KVServiceStatus recruitStatus() override;
    KVServiceStatus refuelStatus() override;
    KVServiceStatus repairStatus() override;
    KVServiceStatus upgradeStatus() override;
    KVServiceStatus spareServiceStatus() override;
    KVServiceStatus spiceLeaveStatus() override;
    KVServiceStatus medicStatus() override;
    KVServiceStatus newShipStatus() override;
    KVServiceStatus dryDockStatus() override;
    KVServiceStatus exchangeStatus() override;
    int fuelUnitPrice() override;
    int contactDiscountPercent(int kind) override;
    std::string contactDiscountSource(int kind) override;
    int effectiveTradeLaw() override;
    int effectiveStarportRating() override;
    int effectiveSpiceRating() override;

    // ---- Starport services and the zone state
    void refreshZoneState() override;
    KVEZoneShipResultModel* evaluateRepair() override;
    void performRepair(KVEZoneShipResultModel* record) override;
    KVEZoneShipResultModel* evaluateRefuel(int amount) override;
    void performRefuel(KVEZoneShipResultModel* record) override;
    virtual KVEZoneShipResultModel* evaluateUpgrade();
    virtual KVEZoneShipResultModel* evaluateNewShip();
    virtual KVEZoneShipResultModel* evaluateDryDock();
    void refreshTasksBar() override;

    // ---- Commands (menu selectors; each may be called without a sender)
    void toggleRefuelPanel(engine::CCObject* sender);
    void toggleRepairPanel(engine::CCObject* sender);
    // The exchange; a boxed integer user object of 9 asks for buying, 10
    // for selling.
    void openExchange(engine::CCObject* sender);
    void openComponentsScreen(engine::CCObject* sender);
    void openNewShipScreen(engine::CCObject* sender);
    void openDryDockScreen(engine::CCObject* sender);
    void showShipStatus(engine::CCObject* sender);
    // The info tabs of a compact screen; a boxed integer user object of 1
    // shows the services, 2 the contacts and missions, 3 the zone's ratings.
    void onInfoTabTapped(engine::CCObject* sender);
    // Back: closes the advice or overlay, else the open service screen,
    // else leaves the hub.
    void goBack(engine::CCObject* sender);
    void keyBackClicked() override;

    // ---- The overlay delegate (advice box and overlay lists)
    void overlayClosed() override;
    void overlayChanged() override;

    // ---- Backgrounds
    virtual void buildZoneBackdrop();
    virtual void showBackdrop(int n);

    // ---- Lifecycle
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // ---- State
    bool isZoneKnown() const { return rules != nullptr && rules->isZoneKnown(); }
    int getOpenPanel() const { return openPanel; }
    bool isSubScreenOpen() const { return subScreenOpen; }
    engine::CCNode* getSubScreen() const { return subScreen; }
    bool isOverlayOpen() const { return overlayOpen; }
    void setOverlayOpen(bool open) { overlayOpen = open; }
    bool isKeepOnExit() const { return keepOnExit; }
    bool isOpenStashOnEnter() const { return openStashOnEnter; }
    int getShownBackground() const { return shownBackground; }
    int getInfoTab() const { return infoTab; }
    engine::CCNode* getCommandMenu() const { return commandMenu; }
    bool isTasksBarShrunk() const { return tasksBarShrunk; }
    KVHudEventList* getEventList() const { return eventList; }
    KVZoneDiscountTable& discountTable() { return discounts; }
    engine::CCLayer* getPanelLayer() const { return panelLayer; }
    engine::CCLayer* getUpperLayer() const { return upperLayer; }
    engine::CCLayer* getStatsPane() const { return statsPane; }
    engine::CCLayer* getContactsPane() const { return contactsPane; }
    // Clears the contacts so the next info-panel build reads them again.
    void setContactsBuilt(bool built) { contactsBuilt = built; }

    // Rebuilds the info panel (rumor line, faction rank, contacts and
    // discounts, mission expiry, ratings).
    virtual void buildInfoPanel();

protected:
    KVZone();

    // ---- Where the service screens are made. The screens belong to the
    // market and starport; until they are joined here each opener only
    // notes the request and answers null (no screen opened).
    virtual engine::CCNode* createRefuelRepairScreen(bool repairView);
    virtual engine::CCNode* createExchangeScreen(bool sellSide);
    virtual void pushComponentsScene();
    virtual void pushNewShipScene();
    virtual void pushDryDockScene();
    virtual void pushCombatRouter();
    // The officers' advice box: a crew member speaks a line, or the advice
    // of a topic shows (13: desertion).
    virtual void sayInAdviceBox(const std::string& text);
    virtual void showAdviceTopic(int topic);
    virtual void clearAdviceBox();
    // The HUD bar with its header and credits; joined here later.
    virtual void refreshHudBar();

    // Spoken text of the last refusal or notice (also for tests).
    std::string lastNotice;

private:
    void loadZoneRows(int zoneId);
    void buildLayers();
    void buildUnknownZoneMessage(int zoneId);
    void buildCommandMenu();
    engine::CCMenuItemSprite* commandButton(const char* title, engine::SEL_MenuHandler selector, int value);
    void addCommand(engine::CCMenu* menu, const char* title, engine::SEL_MenuHandler selector, int value);
    void buildInfoTabs();
    void runArrival(int previousZoneId);
    // A refusal: the notice and the refusal sound.
    void refuse(const std::string& text);
    bool starportRecordAllows(engine::CCObject* sender, KVEZoneShipResultModel* (KVZone::*evaluate)());
    // The ship record of the menu item, or null.
    static KVEZoneShipResultModel* senderRecord(engine::CCObject* sender);
    static int senderValue(engine::CCObject* sender);
    // Opens a panel of the starport's refuel and repair screen, or closes
    // it when it is the open one.
    void toggleStarportPanel(int code);
    void openSubScreen(engine::CCNode* screen, int code, int z);

    std::unique_ptr<KVZoneAccessRules> rules;          // made by init
    std::unique_ptr<KVZoneStarportServices> services;  // made by init
    KVZoneDiscountTable discounts;
    std::unique_ptr<KVZoneInfoPanel> infoPanel;
    KVRegionMap* map = nullptr;                  // not owned
    bool keepOnExit = false;                     // the next exit is not a departure
    bool overlayOpen = false;                    // the advice box or an overlay covers the hub
    KVBarkBox* adviceBox = nullptr;              // child at z 102; null when it could not be made
    engine::CCLayer* contactsPane = nullptr;     // child of panelLayer
    engine::CCLayer* statsPane = nullptr;        // child of panelLayer
    bool contactsBuilt = false;                  // contacts and discounts are read
    int openPanel = KVZonePanelNone;             // KVZonePanel
    int infoTab = 1;                             // 1 services, 2 contacts, 3 ratings
    engine::CCNode* subScreen = nullptr;         // the open service screen; a child
    int shownBackground = 1;                     // background child 20000 + n shows
    engine::CCLayer* backgroundLayer = nullptr;  // z -2
    engine::CCLayer* panelLayer = nullptr;       // z 4
    engine::CCLayer* upperLayer = nullptr;       // z 102
    engine::CCNode* commandMenu = nullptr;       // the service commands; child of panelLayer
    KVHudEventList* eventList = nullptr;         // child of upperLayer
    std::string backgroundPath;                  // the zone's picture
    bool openStashOnEnter = false;               // open the stash at the next entry
    bool subScreenOpen = false;                  // a service screen is open
    bool tasksBarShrunk = false;                 // GameState 47 exists
};
