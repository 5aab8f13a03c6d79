// The orbit screen: what the player sees while the ship orbits a world. The
// region map pushes it when the ship stops at a world. It shows the world
// over a starfield with its zones on cards (the zone panel), records the
// visit and lets the world's system condition act on the ship on arrival,
// lands the ship on a zone and opens the zone hub there, and goes back to
// the map. It is also the world delegate of the orbital operations it opens.
// The HUD bar, the officers' advice box, the operations menu, the orbit
// events, the combat router and the status lists are other screens: the
// orbit screen reaches each through one member below.
#pragma once

#include <array>
#include <map>
#include <string>

#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "engine/CCGeometry.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreenId.h"
#include "game/story/KVActOfferState.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCLayer;
class CCNode;
class CCObject;
class CCSprite;
}  // namespace engine

class KVBarkBox;
class KVEGameCharacterModel;
class KVEShipsLogModel;
class KVHudEventList;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;
struct KVOrbitOperation;
struct KVScreenArgs;

// Tags and z orders of the screen's nodes.
constexpr int kOrbitOverlayTag = 9992;
constexpr int kOrbitOverlayZ = 1000;
constexpr int kOrbitFrontZ = 102;
constexpr int kOrbitHoverZ = 1000;
constexpr int kOrbitMarkerCount = 16;
// The turning stations, wrecks and works drawn beside the planet.
constexpr const char* kKVOrbitalSelectorsJson = "sprites/orbital_selectors.json";
constexpr const char* kKVOrbitalSelectorsAtlas = "sprites/orbital_selectors.txt";

class KVWorldOrbit : public KVLayer,
                     public KVMapGameActivity,
                     public KVWorldOrbitDelegate,
                     public KVMapOverlayDelegate {
public:
    // ---- Creation
    // The orbit of the world (the worldId column of its MapPlanet row) in
    // the running game; null when the screen cannot be built.
    static KVWorldOrbit* create(int worldId, KVRegionMap* regionMap);
    // The screen registry's maker (KVScreenId::Orbit): the orbit of the world
    // args.id in the running game; null without one.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool init(int worldId, KVRegionMap* regionMap);
    ~KVWorldOrbit() override;

    // ---- Ship's log, overlays and keys
    // Adds the entry to the HUD event list and refreshes it.
    virtual void addHudEvent(KVEShipsLogModel* entry);
    void overlayClosed() override;
    void overlayChanged() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // ---- Landing (the zone buttons, the land item and the hotkeys)
    // Takes the ship down to the zone: fuel, turns and the piloting roll,
    // then the zone hub; or the quarantine's refusal; or an interruption.
    void landOnZone(int zoneId);
    void onLandButton(engine::CCObject* sender);
    void onShipStatus(engine::CCObject* sender);
    void onZoneTapped(engine::CCObject* sender);
    void onBookmarkTapped(engine::CCObject* sender);
    // The "Landing Interrupted!" banner over the hidden content.
    void showInterruptionBanner(int kind, const std::string& text, const std::string& title,
                                const std::string& bannerImage);
    void onInterruptionDelay();

    // ---- The doors to other screens (the registry's, the zone hub, the advice box)
    // Pushes the zone hub of the zone over this screen; false when none
    // could be pushed.
    virtual bool pushZoneHub(int zoneId);
    // The officers' advice box over the screen, its remarks' bubble at
    // remarkArea.
    void addAdviceBox();
    // Where an officer's remark shows on this screen: the advice box's place
    // on the window's middle line. A short window sets it right of that line
    // for the zone hub's buttons, where here it reached over the first zone
    // card's name.
    engine::CCRect remarkArea();
    // An officer's remark through the advice box.
    virtual void crewRemark(KVEGameCharacterModel* member, const std::string& text, bool replace);
    // The HUD bar with its header, status bar, credit tray and links.
    virtual void buildHudBar();
    virtual void refreshHudBar();
    // The HUD bar's links (each with the tap sound).
    void openContactList(engine::CCObject* sender);
    void openMissionList(engine::CCObject* sender);
    void openRankList(engine::CCObject* sender);
    void openRumorList(engine::CCObject* sender);
    void openZoreAtlas(engine::CCObject* sender);
    void openGalacticMap(engine::CCObject* sender);
    void openCrewManifest(engine::CCObject* sender);
    void openOfficersAdvice(engine::CCObject* sender);
    // The operations menu and the mission-step list.
    virtual void buildOpMenu();
    // Starts the orbital operation of that type (1, 2, 3 or 6): a waiting
    // combat first, then the guards of the operation's offer
    // (KVStoryActOffers), then its waiting mission run or the operations
    // screen.
    virtual void startOrbitalOperation(int opType);
    // The captain's state the operation's offer asks.
    KVActOfferState operationOfferState(const KVOrbitOperation& op);
    // The operation buttons of the menu.
    virtual void startPatrol(engine::CCObject* sender);
    virtual void startPiracy(engine::CCObject* sender);
    virtual void startCovertOps(engine::CCObject* sender);
    virtual void startSalvage(engine::CCObject* sender);
    // The mission steps' buttons: the step's operation as a card game.
    virtual void onMissionStepTapped(engine::CCObject* sender);
    // Whether the menu has offered that operation on this screen.
    bool isOperationOffered(int opType);
    // The opponent's ship of an interrupted landing (job kind, faction);
    // its GameShip id, or 0 when none could be built.
    virtual int createOpponentShip(int kind, int faction);
    // The combat router for a waiting combat; true when it opened.
    virtual bool openPendingCombat();
    // The story blocks due here, the operation to reopen and the greeting.
    virtual void runOrbitEvents();
    // A status list, the atlas, the galactic map, the crew manifest or the
    // cargo list, by the link id (KVLinkId) that opens it.
    virtual void openLink(int optionId);

    // ---- Properties (plain setters; the nodes are children of the screen)
    virtual bool isOverlayOpen();
    virtual void setOverlayOpen(bool open);
    virtual engine::CCLayer* getMissionStepLayer();
    virtual void setMissionStepLayer(engine::CCLayer* layer);
    virtual engine::CCLayer* getZonePanelLayer();
    virtual void setZonePanelLayer(engine::CCLayer* layer);
    virtual engine::CCSprite* getPlanetSprite();
    virtual void setPlanetSprite(engine::CCSprite* sprite);
    virtual bool isMissionListBuilt();
    virtual void setMissionListBuilt(bool built);
    virtual KVHudEventList* getHudEventList();
    virtual void setHudEventList(KVHudEventList* list);
    virtual engine::CCLayer* getContentLayer();
    virtual void setContentLayer(engine::CCLayer* layer);
    virtual engine::CCLayer* getFrontLayer();
    virtual void setFrontLayer(engine::CCLayer* layer);
    virtual KVXHoverLayer* getHoverLayer();
    virtual void setHoverLayer(KVXHoverLayer* layer);
    virtual KVRegionMapHudEverywhere* getHudBar();
    virtual void setHudBar(KVRegionMapHudEverywhere* bar);
    virtual KVBarkBox* getAdviceBox();
    virtual void setAdviceBox(KVBarkBox* box);
    virtual bool isGreetingShown();
    virtual void setGreetingShown(bool shown);
    virtual bool isCovertOpsOffered();
    virtual void setCovertOpsOffered(bool offered);
    virtual bool isPiracyOffered();
    virtual void setPiracyOffered(bool offered);
    virtual bool isPatrolOffered();
    virtual void setPatrolOffered(bool offered);
    virtual bool isSalvageOffered();
    virtual void setSalvageOffered(bool offered);
    // The zone panel's bookmark buttons and markers, 0 to 15.
    virtual engine::CCNode* getMarkerNode(int index);
    virtual void setMarkerNode(int index, engine::CCNode* node);
    virtual int getPrimaryZoneId();
    virtual void setPrimaryZoneId(int zoneId);
    virtual int getSecondaryZoneId();
    virtual void setSecondaryZoneId(int zoneId);

    // The running game this screen belongs to.
    KVRegionMap* getOrbitMap() { return m_orbitMap; }
    // The captain's key texts of the shortcut options.
    std::map<int, std::string> hotkeyTexts();

protected:
    KVWorldOrbit() = default;

private:
    void buildLayers(KVRegionMap* regionMap);
    void readWorld(int worldId, KVRegionMap* regionMap);
    void addBackdrop();
    void addPlanetPicture();
    void addNavigation();
    void readSystemCondition();
    void rememberOrbitedWorld();
    void addTitle();
    void refreshZonePanel();
    void addOrbitalSelector();
    void setLinkedLayersVisible(bool visible);
    // The registry's arguments of a screen opened from the orbit: the
    // current quadrant, the orbit's list mode, the orbit as caller.
    KVScreenArgs linkArgs();
    // A list of the registry laid over the orbit (tag 9992, z 1000).
    void openOverlayList(KVScreenId id);
    // A screen of the registry pushed over the orbit with input off.
    void pushLinkedScreen(KVScreenId id);
    void setLandItemEnabled(bool enabled);
    // The planet picture's file, "planets/planet_<type>_<id mod 2>.png".
    std::string planetImageFile();
    // A landing by hotkey: the secondary zone (or the primary) or the primary.
    void landByHotkey(bool secondary);
    // The interrupting ship's picture, and the banner's stripes and sparks.
    void showOpponentShip(int shipId);
    void addWarningStripe(const engine::CCPoint& from, const engine::CCPoint& middle, const engine::CCPoint& to,
                          float seconds, float rate, float scale);
    void addWelcomeParticles(const engine::CCPoint& position, float rotation);
    void scheduleOrbitEvents();
    // Writes the HUD bar's header from the game as it is now; the x of its
    // left edge.
    int writeHudBarHeader();
    void resumeInterruptedOperation();
    void buildMissionStepList();
    void pinSystemCondition();
    void addCompactMenuFrame(int count);
    void addMenuBackdrop(int count);
    void greetWorld();

    KVRegionMap* m_orbitMap = nullptr;               // the running game; not retained
    bool m_overlayOpen = false;                      // a status list covers the screen
    engine::CCLayer* m_missionStepLayer = nullptr;   // child of the content layer
    engine::CCLayer* m_zonePanelLayer = nullptr;     // child of the content layer; null until entered
    engine::CCSprite* m_planetSprite = nullptr;      // child; the planet picture
    bool m_missionListBuilt = false;                 // the mission-step list needs no rebuild
    int m_landingCombatId = -1;                      // the fight an interrupted landing wrote; -1 none
    KVHudEventList* m_hudEventList = nullptr;        // child of the content layer
    engine::CCLayer* m_contentLayer = nullptr;       // child
    engine::CCLayer* m_frontLayer = nullptr;         // child
    KVXHoverLayer* m_hoverLayer = nullptr;           // child
    KVRegionMapHudEverywhere* m_hudBar = nullptr;    // child; null = no HUD bar
    KVBarkBox* m_adviceBox = nullptr;                // child; null = no advice box
    engine::CCMenuItemSprite* m_landItem = nullptr;  // the compact land item; null = the nav's
    bool m_greetingShown = false;                    // the officers' arrival remark was made
    int m_interruptedLandingZone = -1;               // the zone whose interrupted landing paid its fuel; -1 none
    bool m_covertOpsOffered = false;                 // the operations menu offered it
    bool m_piracyOffered = false;
    bool m_patrolOffered = false;
    bool m_salvageOffered = false;
    std::array<engine::CCNode*, kOrbitMarkerCount> m_markerNodes{};  // children; null = none
    int m_primaryZoneId = -1;                                        // hotkey 6043's zone; -1 = none
    int m_secondaryZoneId = -1;                                      // hotkey 6042's zone; -1 = none
};
