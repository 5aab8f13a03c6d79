// The layer over the region map while a game runs: the travel button, the
// corner buttons (ship status, main map, landing zone, game menu), the HUD bar
// with its gauges and links menu, the quadrant header (name, date, reputation
// with the owner, danger, faction banner, each with a hover), the HUD event
// list, the officers' consult box and a full-window dark curtain. It shows the
// quadrant-wide rumor as an event, plays the welcome and warning banners,
// lets a crew member speak a line and keeps track of the screens the map lays
// over it. The region map scene creates it beside itself in the same scene
// and refreshes it from its refresh points instead of rebuilding it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/map/KVScreenId.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenuItemSprite;
class CCNode;
class CCObject;
class CCSprite;
class CCSpriteBatchNode;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

class KVBarkBox;
class KVHudEventList;
class KVERumorQuadrantModel;
class KVRegionMap;
class KVEGameCharacterModel;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;

// The overlay numbers the HUD keeps in hudTab.
constexpr int kHudTabNone = 0;
constexpr int kHudTabGameMenu = 1;
constexpr int kHudTabList = 3;
constexpr int kHudTabMissions = 6;
constexpr int kHudTabConsult = 9;
// The z-order of screens laid over the HUD.
constexpr int kHudOverlayZ = 22;
// The tag of the opponent's ship picture of the "Ship Contact!" banner.
constexpr int kHudBannerShipTag = 2828;

// Screens of the app shell that the map lays over its HUD.

class KVRegionMapHud : public KVLayer {
public:
    // ---- Creation (in the scene: create, add, setRegionMap, buildHeader)
    static KVRegionMapHud* create(const std::map<int, std::string>& hotKeyNames);
    virtual bool init(const std::map<int, std::string>& hotKeyNames);
    ~KVRegionMapHud() override;
    // The event list, the consult box, the header and the HUD bar.
    void buildHeader();

    // ---- Refreshes
    void refresh();
    // The handler of the map's HUD refresh action.
    void refreshTray();
    void refreshAll();
    void refreshQuadrant();

    // ---- What the HUD shows
    void setLandButtonEnabled(bool on);
    // Pins the quadrant-wide rumor under the events; null clears the pins.
    void showQuadrantRumor(KVERumorQuadrantModel* rumor);
    // Kind 28 is the warning banner ("Ship Contact!"), any other the welcome.
    void showBanner(int kind, const std::string& title, const std::string& subtitle, const std::string& image);
    // The opponent's ship of the "Ship Contact!" banner, seen from its side
    // facing ours: it fades in, lands with a bounce and fades out (3 s in
    // all). Nothing is shown when the picture cannot be read.
    void showBannerShip(const std::string& picture);
    void hideContent();
    void showContent();
    void fadeCurtainIn();
    void fadeCurtainOut();
    void addWarningBackground(const engine::CCPoint& position);

    // ---- Crew lines and the officers' consult box. The box itself comes
    // with the advice screens: until it is joined these three only pick the
    // speaker and keep the line (see createConsultBox).
    void crewRemark(const std::string& text);
    void quadrantChatter();
    void consultOfficers(engine::CCObject* sender = nullptr);
    // The line a crew member last said in the consult box.
    const std::string& getLastRemark() const { return lastRemark; }
    // Makes the consult box (the officers' advice box on the map's help topic).
    virtual engine::CCNode* createConsultBox();

    // ---- Questions of the map's keys
    // Asks whether the game kept in save slot n may be overwritten; the
    // player's yes runs write, any other answer (No, Escape, a tap beside
    // the box) leaves the slot as it is.
    void askToOverwriteSlot(int slot, std::function<void()> write);
    void onDialogResult(int dialogId, int result) override;

    // ---- Overlays laid over the map
    void setOverlayOpen(bool open, bool contentVisible);
    void setMenuOpen(bool open, bool contentVisible);
    bool isOverlayOpen() const { return overlayOpen; }
    bool isViewShifted() const { return viewShifted; }
    // Adds a screen at z 22 with the overlay flags set and the tab chosen;
    // width 0 keeps the overlay width. False (and nothing added) for null.
    bool addOverlay(engine::CCNode* screen, int width, int tab);
    // The map's overlay closed itself: the HUD shows its controls again.
    void overlayClosed();
    // Lays a shell screen of the registry (lore library, options, save
    // slots) over the map (tab 3, the overlay width kept); false when none
    // was made.
    bool openShellScreen(KVScreenId screen);

    // ---- Button handlers
    void onTravel(engine::CCObject* sender);
    void onReturnToLandingZone(engine::CCObject* sender);
    void onGameMenu(engine::CCObject* sender);
    void onShipStatus(engine::CCObject* sender);
    void onContacts(engine::CCObject* sender);
    void onMissions(engine::CCObject* sender);
    void onFactions(engine::CCObject* sender);
    void onRumors(engine::CCObject* sender);
    void onZoreAtlas(engine::CCObject* sender);
    void onGalacticMap(engine::CCObject* sender);
    void onCrew(engine::CCObject* sender);

    // ---- Fields (setters only store; nothing is retained)
    KVRegionMap* getRegionMap() { return regionMap; }
    void setRegionMap(KVRegionMap* value) { regionMap = value; }
    KVXHoverLayer* getHoverLayer() { return hoverLayer; }
    KVRegionMapHudEverywhere* getHudBar() { return hudBar; }
    // Closes the bar's links when they are open; answers whether it did.
    bool closeLinks();
    engine::CCNode* getBarkBox() { return barkBox; }
    engine::CCSpriteBatchNode* getIconBatch() { return iconBatch; }
    KVHudEventList* getEventList() { return eventList; }
    bool isQuadrantDirty() const { return quadrantDirty; }
    void setQuadrantDirty(bool value) { quadrantDirty = value; }
    bool isReputationDirty() const { return reputationDirty; }
    void setReputationDirty(bool value) { reputationDirty = value; }
    bool isTrayDirty() const { return trayDirty; }
    void setTrayDirty(bool value) { trayDirty = value; }
    bool isStatusDirty() const { return statusDirty; }
    void setStatusDirty(bool value) { statusDirty = value; }
    int getHeaderLeft() const { return headerLeft; }
    engine::extension::CCScale9Sprite* getCurtain() { return curtain; }
    engine::CCLabelBMFont* getDateLabel() { return dateLabel; }
    engine::CCLabelBMFont* getQuadrantNameLabel() { return quadrantNameLabel; }
    engine::CCLabelBMFont* getDangerLabel() { return dangerLabel; }
    engine::CCLabelBMFont* getReputationLabel() { return reputationLabel; }
    engine::CCSprite* getFactionBanner() { return factionBanner; }
    engine::CCLayer* getContentLayer() { return contentLayer; }
    int getHudTab() const { return hudTab; }
    void setHudTab(int value) { hudTab = value; }
    int getOverlayWidth() const { return overlayWidth; }
    void setOverlayWidth(int value) { overlayWidth = value; }
    engine::CCMenuItemSprite* getLandButton() { return landButton; }
    void setLandButton(engine::CCMenuItemSprite* value) { landButton = value; }

protected:
    KVRegionMapHud();

private:
    // The crew member says the text in the consult box.
    void remark(KVEGameCharacterModel* speaker, const std::string& text);
    void placeRemarkOffShip(KVBarkBox& box);
    void buildTravelButton();
    void buildCornerButtons();
    void buildQuadrantHeader();
    std::string corner(int shortcut) const;
    // True when the map's queue is idle; the busy map ignores the buttons.
    bool mapIsIdle();
    int quadrantFactionId();
    int quadrantDanger();
    void writeReputation();
    void giveBannerFactionHover();
    void runBannerSweep(const char* frame, float y, float scale, float inSeconds, float inRate, bool leftToRight);
    void startBannerParticle(const char* file, const engine::CCPoint& at, float rotation);

    KVRegionMap* regionMap = nullptr;                // controller; set by the scene after create
    KVXHoverLayer* hoverLayer = nullptr;             // child at z 1000
    KVRegionMapHudEverywhere* hudBar = nullptr;      // content child at z 23
    engine::CCNode* barkBox = nullptr;               // child at z 26; null until the consult box is joined
    engine::CCSpriteBatchNode* iconBatch = nullptr;  // content child at z 24
    KVHudEventList* eventList = nullptr;             // content child; null until buildHeader
    bool quadrantDirty = false;                      // next refresh rewrites name, banner and danger
    bool reputationDirty = false;                    // next refresh rewrites the reputation
    bool trayDirty = false;                          // either of these two rebuilds the credit tray
    bool statusDirty = false;
    int headerLeft = 0;                                    // x of the header backdrop's left edge
    engine::extension::CCScale9Sprite* curtain = nullptr;  // child at z 3; opacity 0 until faded in
    engine::CCLabelBMFont* dateLabel = nullptr;            // "Date: %s"
    engine::CCLabelBMFont* quadrantNameLabel = nullptr;
    engine::CCLabelBMFont* dangerLabel = nullptr;
    engine::CCLabelBMFont* reputationLabel = nullptr;
    engine::CCSprite* factionBanner = nullptr;  // null when its frame is missing
    engine::CCLayer* contentLayer = nullptr;    // child; buttons, header, bar and event list
    int hudTab = kHudTabNone;                   // the overlay over the map
    int overlayWidth = 0;                       // panel width of the open overlay
    bool overlayOpen = false;                   // an overlay or the game menu is open
    bool viewShifted = false;                   // an overlay panel covers the right of the map
    int winHeight = 0;                          // the window size, read by init
    int winWidth = 0;
    engine::CCMenuItemSprite* landButton = nullptr;  // null until init
    std::map<int, std::string> hotKeys;              // shortcut option id -> key name
    std::string lastRemark;                          // the crew's last line; empty = none
    std::function<void()> pendingSlotWrite;          // the slot write waiting for a yes; empty = none
};
