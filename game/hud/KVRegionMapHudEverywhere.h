// The HUD bar: the status strip that the region map's HUD and the full-screen
// screens of a running game lay over themselves. Along the top the captain's
// hit points and the ship's hull as bars with numbers, the captain's and
// ship's names and the fuel and hyperwarp range; under them up to twelve
// warning icons with count badges; along the bottom the fuel gauge with the
// jump-cost marker and the credits-and-cargo tray. It also builds the header
// (title, date, reputation, danger, faction banner) and the links menu of
// hexagonal buttons that lead to the game's lists. Everything it shows is read
// from the region map's ship at a refresh: hosts ask for refreshes after they
// change the ship, instead of rebuilding the bar.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"
#include "game/map/KVScreenArgs.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCLabelBMFont;
class CCMenu;
class CCMenuItemSprite;
class CCNode;
class CCObject;
class CCSprite;
class CCSpriteBatchNode;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

class KVHoverLateBindHUD;
class KVMapOverlayDelegate;
class KVMapShipSprite;
class KVRegionMap;
class KVXHoverLayer;

// Tags of the bar's nodes in its panel.
constexpr int kHudBarHeaderBackdropTag = 2002;
constexpr int kHudBarTitleTag = 2003;
constexpr int kHudBarDateTag = 28001;
constexpr int kHudBarReputationTag = 28002;
constexpr int kHudBarCornerLabelTag = 501;
// The alert bar: its top frame in the panel and its button in its menu.
constexpr int kHudBarAlertFrameTag = 2004;
constexpr int kHudBarAlertButtonTag = 2005;

// The icons of the warning strip, left to right.
enum class KVHudWarning {
    Hyperwarp,
    Comps,
    Health,
    Morale,
    ShipOps,
    Gunnery,
    Pilot,
    Navigation,
    Electronics,
    Level,
    Recruit,
    Craft,
    Count
};

// What one warning icon shows after a refresh.
struct KVHudWarningState {
    bool shown = false;
    int badge = 0;      // the count its badge shows (before the cap of 10); 0 = no badge
    std::string frame;  // the icon's frame; empty keeps the frame it was built with
};

// What the fuel texts and the jump-cost marker show after a refresh.
struct KVHudFuelReadout {
    int range = 0;            // AU the fuel lasts
    int markerOffset = 0;     // x of the jump-cost marker from the gauge's left end
    bool hyperwarpOk = true;  // drive and fuel allow a jump
    std::string rangeText;
    std::string noFuelText;
};

class KVRegionMapHudEverywhere : public KVLayer {
public:
    // ---- Creation
    // Null when init fails. The host then sets the region map, may set the
    // layout, calls the builders it needs and adds the bar as its child.
    static KVRegionMapHudEverywhere* create();
    bool init() override;
    ~KVRegionMapHudEverywhere() override;

    // Builds the header; answers the x of the backdrop's left edge. A second
    // call on the same bar only rewrites the date and the reputation.
    int buildHeader(int kind, const std::string& title, int turn, int reputation, int danger, int factionId);
    // The fuel gauge, the top frames with their bars and the warning strip.
    void buildStatusBar(int headerLeft);
    // The credits-and-cargo tray (credits -1 reads the game's money); later
    // calls only rewrite its texts, but always store hostMode.
    void buildCreditTray(int hostMode, int credits);
    // The links menu; a null handler gives a button that does nothing.
    void buildLinksMenu(engine::SEL_MenuHandler contacts, engine::SEL_MenuHandler missions,
                        engine::SEL_MenuHandler factions, engine::SEL_MenuHandler rumors, engine::SEL_MenuHandler atlas,
                        engine::SEL_MenuHandler galaxy, engine::SEL_MenuHandler crew, engine::SEL_MenuHandler consult,
                        bool missionsAlertOn, const std::map<int, std::string>& hotkeys, engine::CCObject* target);

    // ---- Refreshes
    // Brings the dirty parts up to date and re-evaluates every warning.
    void refresh();
    void refreshFuel();
    void refreshAll();
    void refreshTitle();
    void hideFuelTexts();
    void hideTitle();
    void setMissionsAlertVisible(bool on);
    void setCrewAlertVisible(bool on);
    void toggleLinksPanel(engine::CCObject* sender = nullptr);
    void toggleWarningHover(engine::CCObject* sender = nullptr);
    void addWarningBackground(const engine::CCPoint& point);

    // ---- Navigation from the bar (by hostMode)
    void openCargoList(engine::CCObject* sender = nullptr);
    void openShipStatus(engine::CCObject* sender = nullptr);

    void onExitTransitionDidStart() override;

    // ---- The rules behind the bar, read from a ship
    static KVHudWarningState warningState(KVHudWarning warning, KVMapShipSprite* ship);
    // mapSize is the map's size in tiles; (0, 0) when no map is shown.
    static KVHudFuelReadout fuelReadout(KVMapShipSprite* ship, const engine::CCPoint& shipTile,
                                        const engine::CCSize& mapSize, int gaugeLength);
    static std::string signedNumber(int value);

    // ---- Fields (setters store; nothing is retained)
    KVRegionMap* getRegionMap() { return regionMap; }
    void setRegionMap(KVRegionMap* value) { regionMap = value; }
    int getLayoutMode() const { return layoutMode; }
    void setLayoutMode(int value) { layoutMode = value; }
    bool isForceCompact() const { return forceCompact; }
    void setForceCompact(bool value) { forceCompact = value; }
    int getHostMode() const { return hostMode; }
    void setHostMode(int value) { hostMode = value; }
    KVMapOverlayDelegate* getOverlayDelegate() { return overlayDelegate; }
    void setOverlayDelegate(KVMapOverlayDelegate* value) { overlayDelegate = value; }
    bool isCornerDirty() const { return cornerDirty; }
    void setCornerDirty(bool value) { cornerDirty = value; }
    bool isTitleDirty() const { return titleDirty; }
    void setTitleDirty(bool value) { titleDirty = value; }
    bool isHpDirty() const { return hpDirty; }
    void setHpDirty(bool value) { hpDirty = value; }
    bool isHullDirty() const { return hullDirty; }
    void setHullDirty(bool value) { hullDirty = value; }
    bool isFuelDirty() const { return fuelDirty; }
    void setFuelDirty(bool value) { fuelDirty = value; }
    int getStatBarWidth() const { return statBarWidth; }
    engine::CCLayer* getPanel() { return panel; }
    KVXHoverLayer* getHoverLayer() { return hoverLayer; }
    engine::CCSpriteBatchNode* getIconBatch() { return iconBatch; }
    engine::extension::CCScale9Sprite* getHpBar() { return hpBar; }
    engine::extension::CCScale9Sprite* getHullBar() { return hullBar; }
    engine::extension::CCScale9Sprite* getFuelBar() { return fuelBar; }
    engine::CCSprite* getJumpMarker() { return jumpMarker; }
    engine::extension::CCScale9Sprite* getNamePlate() { return namePlate; }
    engine::extension::CCScale9Sprite* getShipPlate() { return shipPlate; }
    engine::CCLabelBMFont* getTitleLabel() { return titleLabel; }
    engine::CCLabelBMFont* getHpLabel() { return hpLabel; }
    engine::CCLabelBMFont* getHullLabel() { return hullLabel; }
    engine::CCLabelBMFont* getRangeLabel() { return rangeLabel; }
    engine::CCLabelBMFont* getNoFuelLabel() { return noFuelLabel; }
    KVHoverLateBindHUD* getWarningHover() { return warningHover; }
    engine::CCNode* getLinksPanel() { return linksPanel; }
    // The box the links menu's tab at the window's left (its container and
    // pop-out button) takes on the screen; empty before the menu is built.
    engine::CCRect linksTabBox();
    bool isLinksPanelOpen() const { return linksPanelOpen; }
    engine::CCSprite* getMissionsAlert() { return missionsAlert; }
    engine::CCSprite* getCrewAlert() { return crewAlert; }
    engine::CCSprite* getPopoutAlert() { return popoutAlert; }
    // The icon and badge of a warning; null for those without.
    engine::CCSprite* getWarningIcon(KVHudWarning warning);
    engine::CCSprite* getWarningBadge(KVHudWarning warning);

    // The arguments of the screens the bar opens.
    KVScreenArgs hudBarArgs();

protected:
    KVRegionMapHudEverywhere();

private:
    bool isCompactHost();
    void fitTitleBesideHeader();
    void fitPlate(engine::extension::CCScale9Sprite* plate, std::initializer_list<engine::CCLabelBMFont*> lines);
    void fitNamePlate();
    void fitShipPlate();
    float leftOfTheMiddle();
    KVMapShipSprite* ship();
    int fuelGaugeLength(bool forRefresh) const;
    engine::CCPoint shipTile();
    engine::CCSize mapSizeInTiles();
    void buildWarningStrip();
    void refreshFuelGauge();
    void refreshWarnings();
    void navigate(bool cargo);
    void buildCompactLinks(const struct KVHudLinkSet& links, engine::CCObject* target);
    void buildFullLinks(const struct KVHudLinkSet& links, engine::CCObject* target);
    void setHostInputEnabled(bool enabled);

    KVRegionMap* regionMap = nullptr;                        // controller; set by the host
    engine::CCSpriteBatchNode* iconBatch = nullptr;          // panel child; warnings and badges
    engine::extension::CCScale9Sprite* hpBar = nullptr;      // panel child; null before the status bar
    engine::extension::CCScale9Sprite* hullBar = nullptr;    // panel child
    engine::extension::CCScale9Sprite* fuelBar = nullptr;    // panel child
    engine::CCSprite* jumpMarker = nullptr;                  // panel child
    engine::extension::CCScale9Sprite* namePlate = nullptr;  // panel child; under the hit points and the names
    engine::extension::CCScale9Sprite* shipPlate = nullptr;  // panel child; under the hull and the fuel texts
    bool cornerDirty = false;                                // next refresh rewrites the title
    bool titleDirty = false;                                 // every refresh rewrites the title
    bool hpDirty = false;                                    // next refresh redraws the hit points
    bool hullDirty = false;                                  // next refresh redraws the hull
    bool fuelDirty = true;                                   // next refresh redraws the fuel gauge
    int statBarWidth = 0;                                    // header left + 26
    int layoutMode = 0;                                      // 0 full, 1 compact, 3 no status bar, 4 no warnings
    engine::CCSprite* icons[static_cast<int>(KVHudWarning::Count)] = {};   // batch children; null = none
    engine::CCSprite* badges[static_cast<int>(KVHudWarning::Count)] = {};  // null for icons without a badge
    KVHoverLateBindHUD* warningHover = nullptr;                            // panel child; the alert list
    engine::CCMenuItemSprite* alertButton = nullptr;                       // the alert bar's button; null = none
    KVMapOverlayDelegate* overlayDelegate = nullptr;                       // handed to the cargo list in host mode 4
    engine::CCLabelBMFont* titleLabel = nullptr;                           // captain and ship names
    engine::CCLabelBMFont* cornerLabel = nullptr;                          // kept hidden
    engine::CCLabelBMFont* hpLabel = nullptr;                              // "%d HP"
    engine::CCLabelBMFont* hullLabel = nullptr;                            // "%d Hull"
    engine::CCLabelBMFont* rangeLabel = nullptr;                           // fuel and range
    engine::CCLabelBMFont* noFuelLabel = nullptr;                          // blinking, at zero fuel
    engine::CCLayer* panel = nullptr;                                      // child; everything the bar draws
    KVXHoverLayer* hoverLayer = nullptr;                                   // child at z 1000
    engine::CCMenu* hoverCatcher = nullptr;                                // panel child; closes the alert list
    engine::CCNode* linksPanel = nullptr;  // compact links panel; null in the full layout
    bool linksPanelOpen = false;
    bool forceCompact = false;
    int hostMode = 0;                           // how cargo and status buttons navigate
    std::string titleName;                      // the captain and ship the title names, uncut
    engine::CCSprite* missionsAlert = nullptr;  // markers on the link buttons; null = none
    engine::CCSprite* crewAlert = nullptr;
    engine::CCSprite* popoutAlert = nullptr;
    engine::CCSprite* linksContainer = nullptr;        // panel child; the links tab's frame at the left
    engine::CCMenuItemSprite* popoutButton = nullptr;  // the links tab's button, in its menu
    bool missionsAlertShown = false;                   // the last missions alert asked for
    int winWidth = 0;                                  // window size in whole points
    int winHeight = 0;
};
