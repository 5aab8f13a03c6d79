// The screen of a landing zone: the hub the player reaches after a landing
// or by "Return to Landing Zone" on the map. It loads the zone's rows from
// the save, processes the ship's arrival, shows the zone's picture, HUD bar,
// event list, info panel (ratings, contacts and mission steps) and the
// landing tasks bar, runs the zone's story events each time it becomes the
// running screen, and opens the zone's services over itself. It is the zone
// delegate of every service screen it opens: the screens read the zone's
// rows, statuses, prices and discounts through it and report their opening
// and closing to it.
//
// Every service command tests the zone's closures and the service's record
// whether it came from a button, a shortcut or a call without a menu item.
// A zone id the galaxy does not hold shows a plain message and Back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/blackmarket/KVBlackMarketSponsor.h"
#include "game/map/KVScreenId.h"
#include "game/market/KVExchangeOwner.h"
#include "game/story/KVActOfferState.h"
#include "game/zone/KVZoneAccessRules.h"
#include "game/zone/KVZoneCrewServices.h"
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
constexpr int kKVZoneUnknownMessageTag = 3101;
constexpr int kKVZoneInfoTabsTag = 3004;
constexpr int kKVZoneHexHolderTag = 3005;  // the plate under a wilderness's buttons
// Tags inside the landing tasks bar: the icon row of the shrunk bar, the
// six tiles of the full bar (by KVZonePanel code), the starport and
// exchange panels and the three buttons above the tiles.
constexpr int kKVZoneTaskIconsTag = 3200;
constexpr int kKVZoneTaskTileTag = 3210;  // + the tile's KVZonePanel code
constexpr int kKVZoneStarportPanelTag = 3230;
constexpr int kKVZoneExchangePanelTag = 3231;
constexpr int kKVZoneTaskButtonsTag = 3232;
constexpr int kKVZoneTaskBackdropTag = 3233;
// The z-order of a service screen over the hub, and of the stash.
constexpr int kKVZoneSubScreenZ = 22;
constexpr int kKVZoneStashZ = 25;

class KVBarkBox;
class KVEGameZoneBookmarkModel;
class KVEZoneCrewResultModel;
class KVRegionMapHudEverywhere;
struct KVScreenArgs;

class KVZone : public KVLayer,
               public KVMapGameActivity,
               public KVZoneDelegate,
               public KVMapOverlayDelegate,
               public KVExchangeOwner {
public:
    // ---- Creation: null when the screen cannot be built.
    static KVZone* create(int zoneId, KVRegionMap* regionMap);
    // The screen registry's maker (KVScreenId::ZoneHub): the hub of the zone
    // args.id in the running game; null without one.
    static engine::CCNode* make(const KVScreenArgs& args);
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
    // Several lines said one after another by one crew member (kept joined
    // as the last notice).
    void showNoticeLines(const std::vector<std::string>& lines);
    void setOpenStashOnEnter(int flag) override;
    void holdCombat(int combatId) override;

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

    // ---- The landing tasks bar
    // Rebuilds the bar from fresh evaluations of every service.
    void refreshTasksBar() override;
    float footBarTop() override;
    float shipPlateDepth() override;
    // "Toggle Tasks": shrinks the bar to one row of icons or expands it; the
    // choice is kept in the save.
    void toggleTasksBar(engine::CCObject* sender);
    // Perform commands of the tiles: the tapped item carries the record; a
    // record that is not enabled makes a crew member say why.
    void onRefuelTile(engine::CCObject* sender);
    void onRepairTile(engine::CCObject* sender);
    void onMedicTile(engine::CCObject* sender);
    void onSpiceLeaveTile(engine::CCObject* sender);
    void onWagesTile(engine::CCObject* sender);
    // "All Tasks": every routine service the captain can afford, in the
    // order refuel, repair, medical care, spice leave, wages.
    void performAllTasks(engine::CCObject* sender);
    // The exchange's record as the bar shows it (kind 10), with the buy and
    // sell icons beside it.
    KVEZoneCrewResultModel* exchangeRecord(std::string& buyIcon, std::string& sellIcon);
    // The fuel price level (0 to 10) the refuel tile shows for a unit price.
    static int fuelPriceLevel(int unitPrice);

    // ---- Crew services (the clinic, wages, spice leave, recruiting)
    KVEZoneCrewResultModel* evaluateMedic() override;
    void performMedic(KVEZoneCrewResultModel* record) override;
    KVEZoneCrewResultModel* evaluateWages() override;
    void performWages(KVEZoneCrewResultModel* record) override;
    KVEZoneCrewResultModel* evaluateSpiceLeave() override;
    void performSpiceLeave(KVEZoneCrewResultModel* record) override;
    KVEZoneCrewResultModel* evaluateRecruit() override;

    // ---- Commands (menu selectors; each may be called without a sender)
    void toggleRefuelPanel(engine::CCObject* sender);
    void toggleRepairPanel(engine::CCObject* sender);
    void toggleDoctorPanel(engine::CCObject* sender);
    void toggleSpicePanel(engine::CCObject* sender);
    void toggleWagesPanel(engine::CCObject* sender);
    void toggleRecruitPanel(engine::CCObject* sender);
    void toggleNewsPanel(engine::CCObject* sender);
    // "Hidden Loot" at a wilderness; nothing elsewhere.
    void toggleStashPanel(engine::CCObject* sender);
    // "Surface Expedition" at a wilderness, where the guards of the
    // expedition's offer (KVStoryActOffers) hold; nothing elsewhere.
    void tryExpedition(engine::CCObject* sender);
    // The captain's state the expedition's offer asks.
    KVActOfferState expeditionOfferState();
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
    // The hub's keyboard shortcuts, by the region map's hotkey table.
    void keyReleased(int keyCode) override;
    // The bookmark star: none, gold, red, blue, green, none...
    void cycleBookmark(engine::CCObject* sender);

    // ---- Links of the HUD bar
    void openContactsOverlay(engine::CCObject* sender);
    void openMissionsOverlay(engine::CCObject* sender);
    void openFactionsOverlay(engine::CCObject* sender);
    void openRumorsOverlay(engine::CCObject* sender);
    void openAtlasOverlay(engine::CCObject* sender);
    void openGalacticMap(engine::CCObject* sender);
    void openCrewList(engine::CCObject* sender);
    void consultOfficers(engine::CCObject* sender);

    // ---- Zone events, contacts and missions
    // Pending combat first, then the story blocks due here (one block
    // player at most), then a crew member's remark on the first quiet pass.
    void runZoneEvents();
    // The tiles of the contacts tab; the user object is the contact's or
    // the mission step's id as a boxed integer.
    void onContactTapped(engine::CCObject* sender);
    // The black-market access game of a contact who offers it; the market
    // it wins opens over the hub when the hub shows again.
    virtual void pushBlackMarketAccess(int contactId);
    // The access game reports to the hub as its owner; the hub hands what it
    // hears on to the sponsoring contact of the last attempt.
    void onChildAction(int type, int value) override;
    void onMissionStepTapped(engine::CCObject* sender);
    void onDialogResult(int dialogId, int result) override;
    // The warning banner over the hub (kind, title, subtitle, faction
    // banner frame or "").
    void showWarningBanner(int kind, const std::string& title, const std::string& subtitle,
                           const std::string& bannerFrame);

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
    engine::CCNode* getTasksBar() const { return tasksBar; }
    bool isTasksBarShrunk() const { return tasksBarShrunk; }
    bool isServiceHighlighted() const { return serviceHighlighted; }
    bool isArrivalRemarkMade() const { return arrivalRemarkMade; }
    int getPendingUnrestContact() const { return pendingUnrestContact; }
    bool isContactsBuilt() const { return contactsBuilt; }
    KVEGameZoneBookmarkModel* getBookmark() const { return bookmark; }
    KVHudEventList* getEventList() const { return eventList; }
    KVZoneDiscountTable& discountTable() { return discounts; }
    engine::CCLayer* getPanelLayer() const { return panelLayer; }
    engine::CCLayer* getUpperLayer() const { return upperLayer; }
    engine::CCLayer* getStatsPane() const { return statsPane; }
    engine::CCLayer* getContactsPane() const { return contactsPane; }
    int getContactCount() const;
    int getMissionStepCount() const;
    // Clears the contacts so the next info-panel build reads them again.
    void setContactsBuilt(bool built) { contactsBuilt = built; }

    // Rebuilds the info panel (rumor line, faction rank, contacts and
    // discounts, mission expiry, ratings).
    virtual void buildInfoPanel();

protected:
    KVZone();

    // ---- Where the screens of other features are made. Each answers the
    // screen (null when it cannot be made, and nothing opens) or pushes it.
    virtual engine::CCNode* createRefuelRepairScreen(bool repairView);
    virtual engine::CCNode* createExchangeScreen(bool sellSide);
    virtual engine::CCNode* createClinicScreen();
    virtual engine::CCNode* createSpiceLeaveScreen();
    virtual engine::CCNode* createWagesScreen();
    virtual engine::CCNode* createRecruitScreen();
    virtual engine::CCNode* createNewsScreen();
    // view 1 opens on the goods hidden here, 0 on the ship's hold.
    virtual engine::CCNode* createStashScreen(int view);
    // An overlay list of the HUD bar's links (KVZoneOverlay).
    virtual engine::CCNode* createOverlayList(int kind);
    virtual void pushComponentsScene();
    virtual void pushNewShipScene();
    virtual void pushDryDockScene();
    // The combat router over the hub; false when it did not open.
    virtual bool pushCombatRouter();
    virtual void pushExplorationScene();
    virtual void pushContactDetails(int contactId);
    virtual void pushMissionRun(int missionStepId);
    virtual void pushGalacticMap();
    virtual void pushCrewManifest();
    // Pushes the story block player for one block; false when it cannot
    // be made.
    virtual bool pushBlockPlayer(int blockId);
    // Writes the rioters who attack a contact visit as the enemy party of
    // the pending crew combat.
    virtual void writeRioterCrew(int pendingCombatId);
    // The officers' advice box: a crew member speaks a line, or the advice
    // of a topic shows (13: desertion).
    virtual void sayInAdviceBox(const std::string& text);
    virtual void showAdviceTopic(int topic);
    virtual void clearAdviceBox();
    // The HUD bar with its header and credits.
    virtual void refreshHudBar();

    // Spoken text of the last refusal or notice (also for tests).
    std::string lastNotice;

protected:
    // While services are performed by a tap or a key: each ship's-log
    // entry's line and detail, which a crew member then says (null
    // otherwise).
    std::vector<std::vector<std::string>>* serviceLines = nullptr;

private:
    // The overlay lists of the links.
    enum KVZoneOverlay {
        KVZoneOverlayContacts = 1,
        KVZoneOverlayMissions,
        KVZoneOverlayFactions,
        KVZoneOverlayRumors,
        KVZoneOverlayAtlas
    };
    // A service a tile, a shortcut or All Tasks performs.
    enum class Task { Refuel, Repair, Medic, SpiceLeave, Wages };

    // A starport's screen over the hub, at this zone.
    void pushStarportScreen(KVScreenId id);
    void loadZoneRows(int zoneId);
    void buildLayers();
    void buildUnknownZoneMessage(int zoneId);
    void buildZoneButtons();
    void addHexHolder(unsigned int buttons);
    engine::CCNode* markTab(engine::CCMenuItemSprite* tab, bool on);
    // Gives button the pulsing marker, small and inside its top left corner;
    // answers the marker.
    engine::CCNode* addMarkerInside(engine::CCNode* button);
    void buildHudBar();
    int buildHudHeader();
    void buildBookmarkButton();
    std::map<int, std::string> hotkeyNames() const;
    void runArrival(int previousZoneId);
    // A refusal: the notice and the refusal sound.
    void refuse(const std::string& text);
    bool starportRecordAllows(engine::CCObject* sender, KVEZoneShipResultModel* (KVZone::*evaluate)());
    // The ship record of the menu item, or null.
    static KVEZoneShipResultModel* senderRecord(engine::CCObject* sender);
    static KVEZoneCrewResultModel* senderCrewRecord(engine::CCObject* sender);
    // The crew record, or one of the service as not offered here.
    static KVEZoneCrewResultModel* crewRecordOrUnoffered(KVEZoneCrewResultModel* record, int kind);
    static int senderValue(engine::CCObject* sender);
    static bool senderHasValue(engine::CCObject* sender);
    // Opens a panel of the starport's refuel and repair screen, or closes
    // it when it is the open one.
    void toggleStarportPanel(int code);
    // The spice hall's panels: the record test, then the toggle.
    void toggleCrewPanel(engine::CCObject* sender, int code, KVEZoneCrewResultModel* (KVZone::*evaluate)(),
                         bool needsEnabled);
    // Closes the open panel when it is code; else opens the screen made by
    // make as that panel (touches off while it is built).
    void togglePanel(int code, const std::function<engine::CCNode*()>& make, int z);
    void openSubScreen(engine::CCNode* screen, int code, int z);
    void startExpedition();

    // ---- Tasks bar parts
    void buildShrunkTasks(KVEZoneShipResultModel* refuel, KVEZoneShipResultModel* repair, KVEZoneCrewResultModel* medic,
                          KVEZoneCrewResultModel* spice, KVEZoneCrewResultModel* recruit, KVEZoneCrewResultModel* wages,
                          KVEZoneShipResultModel* upgrade, KVEZoneShipResultModel* newShip,
                          KVEZoneShipResultModel* dryDock, KVEZoneCrewResultModel* exchange);
    void buildFullTasks(KVEZoneShipResultModel* refuel, KVEZoneShipResultModel* repair, KVEZoneCrewResultModel* medic,
                        KVEZoneCrewResultModel* spice, KVEZoneCrewResultModel* recruit, KVEZoneCrewResultModel* wages,
                        KVEZoneShipResultModel* upgrade, KVEZoneShipResultModel* newShip,
                        KVEZoneShipResultModel* dryDock, KVEZoneCrewResultModel* exchange, const std::string& buyIcon,
                        const std::string& sellIcon);
    void addTaskButtons(bool fullForm);
    void addStarportPanel(KVEZoneShipResultModel* upgrade, KVEZoneShipResultModel* newShip,
                          KVEZoneShipResultModel* dryDock);
    void addExchangePanel(KVEZoneCrewResultModel* exchange, const std::string& buyIcon, const std::string& sellIcon);
    engine::CCMenuItemSprite* makeShipServiceIcon(KVEZoneShipResultModel* record, engine::SEL_MenuHandler perform,
                                                  engine::SEL_MenuHandler open);
    engine::CCMenuItemSprite* makeCrewServiceIcon(KVEZoneCrewResultModel* record, engine::SEL_MenuHandler perform,
                                                  engine::SEL_MenuHandler open);
    void keepMarkerOnTile(engine::CCNode* picture, float tileHeight);
    engine::CCNode* makeShipServiceTile(KVEZoneShipResultModel* record, engine::SEL_MenuHandler perform,
                                        engine::SEL_MenuHandler open);
    engine::CCNode* makeCrewServiceTile(KVEZoneCrewResultModel* record, engine::SEL_MenuHandler perform,
                                        engine::SEL_MenuHandler open);
    engine::CCMenuItemSprite* serviceIcon(engine::CCObject* record, const std::string& icon, int status, bool perform,
                                          engine::SEL_MenuHandler performCommand, engine::SEL_MenuHandler open,
                                          engine::CCNode* hover);
    engine::CCNode* serviceTile(engine::CCObject* record, int kind, const std::string& title, const std::string& icon,
                                const std::string& summary, int status, engine::SEL_MenuHandler perform,
                                engine::SEL_MenuHandler open, engine::CCNode* hover);
    engine::CCNode* starportButton(engine::CCObject* record, const std::string& icon, engine::SEL_MenuHandler command,
                                   engine::CCNode* hover, float width, float iconX);

    // ---- Performing services
    // The record of a task, evaluated now; null when the service has none.
    engine::CCObject* evaluateTask(Task task);
    static bool taskEnabled(engine::CCObject* record);
    // The summary of a service that has nothing left to do (its icon the
    // settled one); empty for any other.
    static std::string settledSummary(engine::CCObject* record);
    // Performs an enabled record and charges it (refuel charges itself);
    // false when the record is not enabled.
    bool performTask(Task task, engine::CCObject* record);
    // Stores the game row and the zone state, refreshes the ship and the
    // hub and commits.
    void settleTasks(bool crewService);
    // Runs perform (services paid by a tap or a key) and has a crew member
    // say the ship's-log lines of what it paid for.
    void performSaying(const std::function<void()>& perform);
    void onTaskTile(engine::CCObject* sender, Task task);
    void performShortcut(Task task, const char* refusal);

    // ---- Zone events and contacts
    // Applies one due block row, or starts its player; true when a player
    // was pushed.
    bool playZoneBlock(engine::CCObject* row);
    // Removes a played block that its own effects left scheduled unchanged.
    void forgetPlayedBlock(int rowId, int turn, int blockId);
    void speakArrivalRemark();
    void openContact(int contactId);
    void rioterAttack();
    void openOverlay(int kind, bool keepHub, bool clearContacts);
    void openWonBlackMarket();

    std::unique_ptr<KVZoneAccessRules> rules;          // made by init
    std::unique_ptr<KVZoneStarportServices> services;  // made by init
    // The crew services, made on their first use.
    KVZoneCrewServices& crewServices();
    std::unique_ptr<KVZoneCrewServices> crew;
    KVZoneDiscountTable discounts;
    std::unique_ptr<KVZoneInfoPanel> infoPanel;
    // The contact of the last black-market attempt; null before one.
    std::unique_ptr<KVBlackMarketSponsor> blackMarketSponsor;
    KVRegionMap* map = nullptr;                             // not owned
    bool keepOnExit = false;                                // the next exit is not a departure
    bool overlayOpen = false;                               // the advice box or an overlay covers the hub
    KVBarkBox* adviceBox = nullptr;                         // child at z 102; null when it could not be made
    engine::CCLayer* contactsPane = nullptr;                // child of panelLayer
    engine::CCLayer* statsPane = nullptr;                   // child of panelLayer
    bool contactsBuilt = false;                             // contacts and discounts are read
    int openPanel = KVZonePanelNone;                        // KVZonePanel
    int infoTab = 1;                                        // 1 services, 2 contacts, 3 ratings
    bool serviceHighlighted = false;                        // a tile shows a needed service
    bool tabsBuilt = false;                                 // the compact info tabs are built
    engine::CCMenuItemSprite* servicesTabButton = nullptr;  // compact tabs; null elsewhere
    engine::CCMenuItemSprite* contactsTabButton = nullptr;
    engine::CCMenuItemSprite* statsTabButton = nullptr;
    engine::CCMenuItemSprite* stashTabButton = nullptr;  // "Hidden Loot" tab; null elsewhere
    engine::CCNode* servicesTabMarker = nullptr;         // pulsing markers; null = none
    engine::CCNode* contactsTabMarker = nullptr;
    engine::CCNode* subScreen = nullptr;           // retained; the open service screen (it may have left); null none
    int shownBackground = 1;                       // background child 20000 + n shows
    engine::CCLayer* backgroundLayer = nullptr;    // z -2
    engine::CCLayer* panelLayer = nullptr;         // z 4
    engine::CCLayer* upperLayer = nullptr;         // z 102
    KVHudEventList* eventList = nullptr;           // child of upperLayer
    KVRegionMapHudEverywhere* hudBar = nullptr;    // child at z 24; null before the first info panel
    bool arrivalRemarkMade = false;                // one remark per visit
    std::string backgroundPath;                    // the zone's picture
    KVEGameZoneBookmarkModel* bookmark = nullptr;  // retained; the zone's star
    engine::CCMenu* bookmarkButton = nullptr;      // child of upperLayer
    bool openStashOnEnter = false;                 // open the stash at the next entry
    bool subScreenOpen = false;                    // a service screen is open
    engine::CCNode* tasksBar = nullptr;            // child at z 23; null before the first rebuild
    bool tasksBarShrunk = false;                   // GameState 47 exists
    int pendingUnrestContact = -1;                 // contact awaiting "Risk Civil Unrest?"; -1 none
    int routedCombatId = -1;                       // the fight last handed to the router; -1 none
    int heldCombatId = -1;                         // the fight a screen over the hub wrote; -1 none
    int playedBlockId = -1;                        // block last handed to the player; -1 none
    int playedBlockRow = -1;                       // its GameBlockZone row
    int playedBlockTurn = 0;                       // and that row's turn
};
