// The orbit screen's creation, its layers and pictures, navigation, keys
// and overlays. Landing is in KVWorldOrbitLanding.cpp, the members that lead
// to other screens in KVWorldOrbitLinks.cpp.
#include "game/orbit/KVWorldOrbit.h"
#include "game/map/KVLinkId.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "game/advice/KVBarkBox.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "game/hud/KVHudEventList.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "game/orbit/KVOrbitArrival.h"
#include "game/orbit/KVOrbitZonePanel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "models/KVRecordStates.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/WorldWords.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The value is the key of a single row in the save's game state, which rememberOrbitedWorld
// rewrites whenever the orbited world is noted.
constexpr int kOrbitedWorldState = KVRecordStates::kOrbitedWorld;
// Z orders rank siblings only, so the three constants here do not compete: this one is used on the
// screen itself, kEventListZ inside the content layer and kOrbitSelectorZ inside the zone panel
// layer.
constexpr int kCompactNavZ = 99;
constexpr int kEventListZ = 101;
constexpr int kNavMarginGrowth = 150;
constexpr int kOrbitSelectorZ = 102;
// The options whose key names hotkeyTexts collects for the wide layout's navigation. An entry here
// only supplies a label; what the key does is decided by the switch in keyReleased, so a new
// option needs both.
constexpr int kShortcutOptions[] = {6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009,
                                    6011, 6013, 6014, 6015, 6041, 6042, 6043, 6044};

// The room between the title and the bubble of an officer's remark.
constexpr float kTitleBubbleGap = 16;
const char* const kReturnTitle = "Return to Landing Zone";
const char* const kReturnText = "Return to the zone where your ship is currently landed at no cost of fuel or time.";

// The planet picture's scale for the world's size class; 1 for any other.
float orbitPlanetScale(int size, float screenHeight, float pictureHeight) {
    switch (size) {
    case 1:
        return screenHeight / (5 * pictureHeight);
    case 2:
        return screenHeight / (3 * pictureHeight);
    case 3:
        return screenHeight / (2 * pictureHeight);
    case 4:
        return screenHeight / (pictureHeight + 100);
    case 5:
        return screenHeight / (pictureHeight - 100);
    default:
        return 1.0f;
    }
}

}  // namespace

// ---- Creation

KVWorldOrbit* KVWorldOrbit::create(int worldId, KVRegionMap* regionMap) {
    auto* orbit = new KVWorldOrbit();
    bool built = false;
    try {
        built = orbit->init(worldId, regionMap);
    } catch (...) {
        delete orbit;  // a save that cannot be read: the caller says so
        throw;
    }
    if (!built) {
        delete orbit;
        return nullptr;
    }
    orbit->autorelease();
    return orbit;
}

engine::CCNode* KVWorldOrbit::make(const KVScreenArgs& args) {
    return args.regionMap != nullptr ? create(args.id, args.regionMap) : nullptr;
}

// The order of steps matters. The layers come first because later parts are hung into them, and
// readWorld comes before everything that asks getPlanet. Once the base init has succeeded, the
// map's state is adopted before readWorld fetches the database and the game data.
bool KVWorldOrbit::init(int worldId, KVRegionMap* regionMap) {
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    const CCSize size = getContentSize();
    setMapTile(CCPoint(size.width, size.height));
    m_orbitMap = regionMap;
    adoptGameState(regionMap);
    buildLayers(regionMap);
    // Every part of the orbit reports to its event list: no list, no screen.
    if (m_hudEventList == nullptr) {
        return false;
    }
    readWorld(worldId, regionMap);
    KVOrbitArrival arrival(*this);
    arrival.recordVisit();
    addBackdrop();
    addPlanetPicture();
    addNavigation();
    readSystemCondition();
    // Effects apply only on a real arrival: no zone is landed at, and the map still names another
    // world. Going from world 12 to 15 applies them; opening the orbit of 15 again does not,
    // because the current world is 15 by then.
    if (regionMap->getLandedZoneId() == 0 && regionMap->getCurrentWorldId() != getPlanet()->getId()) {
        arrival.applyArrivalEffects();
    }
    // This has to stay below the arrival test. It makes this world the current one, and run any
    // earlier it would make that test fail every time.
    rememberOrbitedWorld();
    m_hudEventList->refresh();
    addTitle();
    buildHudBar();
    addAdviceBox();
    playEffect(3, false);
    return true;
}

KVWorldOrbit::~KVWorldOrbit() {
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    // A screen whose init failed before readWorld has no planet, and planetImageFile would
    // dereference it. The picture is dropped from the cache by the same name it was loaded under,
    // so the world's type and id must not change while the screen lives.
    if (getPlanet() != nullptr) {
        textures->removeTextureForKey(planetImageFile().c_str());
    }
    textures->removeTexturesWithKeyContaining("ships/");
}

// The mission step layer sits inside the content layer, so hiding the content hides it too, while
// the front and hover layers hang on the screen itself. If the event list cannot be made the
// function stops with m_hudEventList still null, which init reads as failure.
void KVWorldOrbit::buildLayers(KVRegionMap* regionMap) {
    m_contentLayer = engine::CCLayer::create();
    m_missionStepLayer = engine::CCLayer::create();
    m_contentLayer->addChildKeepZ(m_missionStepLayer);
    addChildKeepZ(m_contentLayer);
    m_frontLayer = engine::CCLayer::create();
    addChildWithZ(m_frontLayer, kOrbitFrontZ);
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, kOrbitHoverZ);
    m_hudEventList = KVHudEventList::create(1, regionMap);
    if (m_hudEventList == nullptr) {
        return;
    }
    m_hudEventList->setPosition(CCPoint(0, 0));
    if (isCompactLayout(-1)) {
        m_hudEventList->setCompact(true);
    }
    m_contentLayer->addChildWithZ(m_hudEventList, kEventListZ);
    m_hudEventList->refresh();
}

// The world is looked up within the region that the game data names, not one taken from the map.
// The map is then told the world and its faction, so it agrees with the screen from here on.
void KVWorldOrbit::readWorld(int worldId, KVRegionMap* regionMap) {
    KWGGameDb* gameDb = getGameDb();
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrant(getGameData()->getRegionId());
    setPlanet(gameDb->readMapPlanet(quadrant->getRegionId(), worldId));
    regionMap->setLastWorldId(worldId);
    regionMap->setWorldFactionId(getPlanet()->getFactionId());
}

std::string KVWorldOrbit::planetImageFile() {
    // The parity of the id picks one of two pictures per world type: a world of type 3 with id 12
    // uses planets/planet_3_0.png, and id 13 uses planets/planet_3_1.png.
    return rowFormat("planets/planet_%d_%d.png", getPlanet()->getType(), getPlanet()->getId() % 2);
}

void KVWorldOrbit::addBackdrop() {
    const CCSize size = getContentSize();
    KVERegionModel* region = m_orbitMap->getCurrentRegion();
    // Neighbouring region ids alternate between two backdrops; without a region variant 0 is used.
    const int variant = region != nullptr ? region->getId() % 2 : 0;
    engine::CCSprite* backdrop = engine::CCSprite::create(rowFormat("tiles/Spacebox_%d.jpg", variant).c_str());
    if (backdrop == nullptr) {
        return;
    }
    const float width = backdrop->getContentSize().width;
    // The picture is only ever enlarged: one 1024 wide on a screen 1920 wide is scaled by 1.875,
    // while a wider one keeps its size and overhangs the edges.
    if (width < size.width) {
        backdrop->setScale(size.width / width);
    }
    backdrop->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChildWithZ(backdrop, -2);
}

void KVWorldOrbit::addPlanetPicture() {
    const CCSize size = getContentSize();
    m_planetSprite = engine::CCSprite::create(planetImageFile().c_str());
    if (m_planetSprite == nullptr) {
        return;  // a world type without a picture shows the starfield alone
    }
    m_planetSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_planetSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_planetSprite->setScale(
        orbitPlanetScale(getPlanet()->getSize(), size.height, m_planetSprite->getContentSize().height));
    // The backdrop has the same z order, so the planet shows in front only because init adds the
    // backdrop first.
    addChildWithZ(m_planetSprite, -2);
}

// There are two forms. The wide layout uses the floating navigation and restyles its middle button
// as the landing button; the compact one builds its own two-button menu and keeps the landing
// button in m_landItem. setLandItemEnabled tells the forms apart by that pointer, so the wide
// branch must leave it null.
void KVWorldOrbit::addNavigation() {
    const CCSize size = getContentSize();
    if (!isCompactLayout(-1)) {
        std::map<int, std::string> keys = hotkeyTexts();
        addFloatingNav(keys, true, true, true, menu_selector(KVWorldOrbit::onShipStatus),
                       menu_selector(KVLayer::navigateBackWithTap), menu_selector(KVWorldOrbit::onLandButton));
        if (engine::CCMenuItemSprite* land = getNavButton()) {
            land->setNormalImage(engine::CCSprite::createWithSpriteFrameName("btn_main_land_normal.png"));
            land->setDisabledImage(engine::CCSprite::createWithSpriteFrameName("btn_main_land_disabled.png"));
            land->setSelectedImage(engine::CCSprite::createWithSpriteFrameName("btn_main_land_pressed.png"));
            m_hoverLayer->addHover(land, makeHover(kReturnTitle, kReturnText, ""));
        }
        return;
    }
    engine::CCSprite* background = engine::CCSprite::createWithSpriteFrameName("main_menu_trio_bg.png");
    background->setAnchorPoint(CCPoint(1, 0));
    background->setPosition(CCPoint(size.width, 0));
    addChild(background, kCompactNavZ, kKVNavBackgroundTag);
    m_landItem = menuButtonWithHover("btn_mmain_land", this, menu_selector(KVWorldOrbit::onLandButton), kReturnTitle,
                                     kReturnText, "", m_hoverLayer);
    engine::CCMenuItemSprite* back =
        menuButtonWithHover("btn_mmain_back", this, menu_selector(KVLayer::navigateBackWithTap), "Back",
                            "Navigate back one screen.", "Esc", m_hoverLayer);
    // The closing nullptr ends the variable argument list and must stay last when buttons are
    // added.
    engine::CCMenu* menu = engine::CCMenu::create(m_landItem, back, nullptr);
    menu->alignItemsHorizontallyWithPadding(1);
    menu->setPosition(CCPoint(size.width - 128, 42));
    addChild(menu, kCompactNavZ, kKVNavMenuTag);
    // The margin is added to whatever the base layer already had, so this must run once per
    // screen; a second call would widen it by another 150.
    setRightMargin(getRightMargin() + kNavMarginGrowth);
}

void KVWorldOrbit::readSystemCondition() {
    // The row is updated before it is read, so that the rumor the screen keeps comes from the
    // updated row.
    getGameDb()->updateRumorPlanetToKnown(getPlanet()->getId());
    setPlanetRumor(getGameDb()->readRumorPlanet(getPlanet()->getId()));
}

// The world the ship is at, in the running game and in the save.
void KVWorldOrbit::rememberOrbitedWorld() {
    const int planetId = getPlanet()->getId();
    m_orbitMap->setCurrentWorldId(planetId);
    // Deleting before inserting keeps one row for this state, however often the panel is
    // refreshed.
    getGameDb()->deleteGameState(kOrbitedWorldState);
    getGameDb()->insertGameState(kOrbitedWorldState, planetId);
}

void KVWorldOrbit::addTitle() {
    const CCSize size = getContentSize();
    KVEMapPlanetModel* planet = getPlanet();
    const std::string title = rowFormat("%s %s with %s Atmo", worldSizeName(planet->getSize()),
                                        worldTypeName(planet->getType()), atmosphereName(planet->getAtmosphere()));
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::create(title.c_str(), kKVFontTableTitle);
    label->setAnchorPoint(CCPoint(0.5f, 1));
    label->setPosition(CCPoint(size.width / 2, size.height - 106));
    // On a short window the officers' remarks come down over the title's
    // place: the title then ends left of their bubble.
    const engine::CCRect bubble = remarkArea();
    // The title is laid out centred first, since its width is known only then. On a clash its
    // anchor moves to the top right corner, so the x set next is its right edge. With a screen
    // 1024 wide and a bubble 400 wide, the bubble starts at 312 and the title ends at 296.
    if (label->boundingBox().intersectsRect(bubble)) {
        label->setAnchorPoint(CCPoint(1, 1));
        label->setPositionX(bubble.getMinX() - kTitleBubbleGap);
    }
    m_contentLayer->addChildKeepZ(label);
}

// Height and size come from the remark box; only x is replaced, to centre the area on this screen.
engine::CCRect KVWorldOrbit::remarkArea() {
    engine::CCRect area = KVBarkBox::bubbleArea();
    area.origin.x = getContentSize().width / 2 - area.size.width / 2;
    return area;
}

std::map<int, std::string> KVWorldOrbit::hotkeyTexts() {
    std::map<int, std::string> texts;
    for (int option : kShortcutOptions) {
        texts[option] = m_orbitMap->shortcutName(option);
    }
    return texts;
}

// ---- Entering and leaving

void KVWorldOrbit::onEnter() {
    KVLayer::onEnter();
    m_hudEventList->setDirty(true);
    m_hudEventList->refresh();
    buildOpMenu();
    refreshZonePanel();
    refreshHudBar();
}

void KVWorldOrbit::refreshZonePanel() {
    // The zones are read once and kept. Their layer is created in the same step, so zones being
    // present is taken to mean that the layer exists; setting the zones from elsewhere before the
    // first entry would leave it null below.
    if (getOrbitalZones() == nullptr) {
        setOrbitalZones(getGameDb()->readMapZonesByPlanet(getPlanet()->getId()));
        m_zonePanelLayer = engine::CCLayer::create();
        m_contentLayer->addChildKeepZ(m_zonePanelLayer);
    }
    // The old cards and the old orbital selector go together, as both live in this layer. Without
    // this each entry would stack another set on the last.
    m_zonePanelLayer->removeAllChildren();
    m_hoverLayer->removeHoverGroup(-1);
    m_hoverLayer->removeHoverGroup(0);
    rememberOrbitedWorld();
    // The value -1 means no zone. It is reset before the build because the panel assigns the
    // hotkey zones while it makes the cards.
    m_primaryZoneId = -1;
    KVOrbitZonePanel panel(*this);
    // The button returns to the zone where the ship stands, so it is enabled only if the panel
    // found the ship landed at one of these zones.
    setLandItemEnabled(panel.build(m_zonePanelLayer, getOrbitalZones()));
    addOrbitalSelector();
}

// A station or a wreck that the world's condition tells of turns beside the
// planet.
void KVWorldOrbit::addOrbitalSelector() {
    KVERumorPlanetModel* rumor = getPlanetRumor();
    const int type = rumor != nullptr ? rumor->getRumorType() : 0;
    // Types 9 and 10 share the station skin and 8 gives the wreck. A missing rumor counts as type
    // 0 and, like every other type, adds nothing.
    const char* skin = type == 9 || type == 10 ? "Orbital Station" : type == 8 ? "Orbital Wreck" : nullptr;
    if (skin == nullptr) {
        return;
    }
    spine::SkeletonAnimation* selector = m_orbitMap->loadSkeleton(kKVOrbitalSelectorsJson, kKVOrbitalSelectorsAtlas);
    if (selector == nullptr) {
        return;
    }
    const CCSize size = getContentSize();
    const float planetScale = m_planetSprite != nullptr ? m_planetSprite->getScale() : 1.0f;
    selector->setSkin(skin);
    // Changing the skin does not by itself put the new skin's attachments into the slots;
    // resetting them to the setup pose does, so this follows setSkin.
    selector->setSlotsToSetupPose();
    selector->setAnimation(0, "Spin", true);
    // The selector takes a quarter of the planet's scale but never less than 0.3, so the planet
    // counts only above a scale of 1.2: 0.73 gives 0.3, and 2.0 gives 0.5.
    selector->setScale(std::max(planetScale * 0.25f, 0.3f));
    selector->setAnchorPoint(CCPoint(0.5f, 0.5f));
    selector->setPosition(CCPoint(0.55f * size.width, 0.6f * size.height));
    m_zonePanelLayer->addChildWithZ(selector, kOrbitSelectorZ);
}

void KVWorldOrbit::setLandItemEnabled(bool enabled) {
    if (m_landItem != nullptr) {
        m_landItem->setEnabled(enabled);
    } else {
        setNavButtonEnabled(enabled);
    }
}

void KVWorldOrbit::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // The map turned touches off to push this screen; every input comes back.
    setInputEnabled(true);
    // The route's stop at this world is reached: the autopilot moves on.
    KVEGamePathStepModel* next = getGameDb()->readGamePathStep();
    // The step is always a readable object; an id of -1 stands for no route. A step that names
    // another world is left in place, so passing through a world that is not the next stop does
    // not shorten the route.
    if (next->getId() != -1 && next->getWorldId() == getPlanet()->getWorldId()) {
        getGameDb()->deleteGamePathStep(next->getId());
    }
    refreshHudBar();
    m_contentLayer->setVisible(true);
    scheduleOrbitEvents();
}

void KVWorldOrbit::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // Keys stop as soon as the screen starts to leave, so none can open something else during the
    // transition. onEnterTransitionDidFinish turns input on again.
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

// ---- Ship's log, overlays and keys

void KVWorldOrbit::addHudEvent(KVEShipsLogModel* entry) {
    m_hudEventList->addEvent(entry, false);
    m_hudEventList->refresh();
}

// The hover layer is not touched here, and the floating navigation is switched separately because
// it lies outside the two layers.
void KVWorldOrbit::setLinkedLayersVisible(bool visible) {
    m_contentLayer->setVisible(visible);
    m_frontLayer->setVisible(visible);
    if (visible) {
        showFloatingNav();
    } else {
        hideFloatingNav();
    }
}

void KVWorldOrbit::overlayClosed() {
    // Closing twice, or without an open overlay, does nothing, so a late call cannot bring back
    // layers that were hidden for another reason.
    if (!m_overlayOpen) {
        return;
    }
    m_overlayOpen = false;
    setLinkedLayersVisible(true);
}

void KVWorldOrbit::overlayChanged() {
    refreshHudBar();
}

void KVWorldOrbit::keyBackClicked() {
    // The back key closes an open overlay first; only the next press leaves the orbit.
    if (m_overlayOpen) {
        overlayClosed();
        return;
    }
    navigateBack(false);
}

void KVWorldOrbit::keyReleased(int keyCode) {
    // An open overlay blocks all shortcuts here, so the ship cannot land or start an operation
    // behind it. The back key still works, through keyBackClicked.
    if (m_overlayOpen) {
        return;
    }
    const int option = m_orbitMap->shortcutOption(keyCode);
    switch (option) {
    case kLinkMissions:
    case kLinkFactions:
    case kLinkContacts:
    case kLinkRumors:
    case kLinkAtlas:
    case kLinkGalacticMap:
    case kLinkCrewManifest:
    case kLinkCargo:
        openLink(option);
        break;
    case kLinkShipStatus:
        m_orbitMap->openStatusScreen();
        break;
    case kLinkPatrol:
        // The three operations run only while the matching offer flag is set, so a key does
        // nothing when the operation is not on offer. The operation numbers do not follow the
        // order of the cases: patrol is 1, covert operations 2, blockade 3.
        if (m_patrolOffered) startOrbitalOperation(1);
        break;
    case kLinkBlockade:
        if (m_piracyOffered) startOrbitalOperation(3);
        break;
    case kLinkCovertOps:
        if (m_covertOpsOffered) startOrbitalOperation(2);
        break;
    case kLinkLandSecondary:
        landByHotkey(true);
        break;
    case kLinkLandPrimary:
        landByHotkey(false);
        break;
    case kLinkMap:
        returnToRootScene(this);
        break;
    default:
        break;
    }
}

void KVWorldOrbit::landByHotkey(bool secondary) {
    if (secondary) {
        // With a single zone the second key acts like the first: primary 5 and secondary -1 land
        // at zone 5 with either key.
        landOnZone(m_secondaryZoneId != -1 ? m_secondaryZoneId : m_primaryZoneId);
    } else if (m_primaryZoneId != -1) {
        landOnZone(m_primaryZoneId);
    }
}

void KVWorldOrbit::onShipStatus(engine::CCObject*) {
    if (m_orbitMap != nullptr) {
        m_orbitMap->openStatusScreen();
    }
}

// ---- Properties

bool KVWorldOrbit::isOverlayOpen() {
    return m_overlayOpen;
}
void KVWorldOrbit::setOverlayOpen(bool open) {
    // This only sets the flag. Whoever opens an overlay must hide the layers with
    // setLinkedLayersVisible, and closing should go through overlayClosed: if the flag is cleared
    // here first, overlayClosed returns early and the layers stay hidden.
    m_overlayOpen = open;
}
engine::CCLayer* KVWorldOrbit::getMissionStepLayer() {
    return m_missionStepLayer;
}
void KVWorldOrbit::setMissionStepLayer(engine::CCLayer* layer) {
    m_missionStepLayer = layer;
}
engine::CCLayer* KVWorldOrbit::getZonePanelLayer() {
    return m_zonePanelLayer;
}
void KVWorldOrbit::setZonePanelLayer(engine::CCLayer* layer) {
    m_zonePanelLayer = layer;
}
engine::CCSprite* KVWorldOrbit::getPlanetSprite() {
    return m_planetSprite;
}
void KVWorldOrbit::setPlanetSprite(engine::CCSprite* sprite) {
    m_planetSprite = sprite;
}
bool KVWorldOrbit::isMissionListBuilt() {
    return m_missionListBuilt;
}
void KVWorldOrbit::setMissionListBuilt(bool built) {
    m_missionListBuilt = built;
}
KVHudEventList* KVWorldOrbit::getHudEventList() {
    return m_hudEventList;
}
void KVWorldOrbit::setHudEventList(KVHudEventList* list) {
    // The list must not be null once the screen is in use, since onEnter and addHudEvent call it
    // without a check.
    m_hudEventList = list;
}
engine::CCLayer* KVWorldOrbit::getContentLayer() {
    return m_contentLayer;
}
void KVWorldOrbit::setContentLayer(engine::CCLayer* layer) {
    // Only the pointer changes: the layers already inside the old content layer stay there, and
    // the new one is not added to the screen.
    m_contentLayer = layer;
}
engine::CCLayer* KVWorldOrbit::getFrontLayer() {
    return m_frontLayer;
}
void KVWorldOrbit::setFrontLayer(engine::CCLayer* layer) {
    m_frontLayer = layer;
}
KVXHoverLayer* KVWorldOrbit::getHoverLayer() {
    return m_hoverLayer;
}
void KVWorldOrbit::setHoverLayer(KVXHoverLayer* layer) {
    m_hoverLayer = layer;
}
KVRegionMapHudEverywhere* KVWorldOrbit::getHudBar() {
    return m_hudBar;
}
void KVWorldOrbit::setHudBar(KVRegionMapHudEverywhere* bar) {
    m_hudBar = bar;
}
KVBarkBox* KVWorldOrbit::getAdviceBox() {
    return m_adviceBox;
}
void KVWorldOrbit::setAdviceBox(KVBarkBox* box) {
    m_adviceBox = box;
}
bool KVWorldOrbit::isGreetingShown() {
    return m_greetingShown;
}
void KVWorldOrbit::setGreetingShown(bool shown) {
    m_greetingShown = shown;
}
bool KVWorldOrbit::isCovertOpsOffered() {
    return m_covertOpsOffered;
}
void KVWorldOrbit::setCovertOpsOffered(bool offered) {
    m_covertOpsOffered = offered;
}
bool KVWorldOrbit::isPiracyOffered() {
    return m_piracyOffered;
}
void KVWorldOrbit::setPiracyOffered(bool offered) {
    m_piracyOffered = offered;
}
bool KVWorldOrbit::isPatrolOffered() {
    return m_patrolOffered;
}
void KVWorldOrbit::setPatrolOffered(bool offered) {
    m_patrolOffered = offered;
}
bool KVWorldOrbit::isSalvageOffered() {
    return m_salvageOffered;
}
void KVWorldOrbit::setSalvageOffered(bool offered) {
    m_salvageOffered = offered;
}
int KVWorldOrbit::getPrimaryZoneId() {
    return m_primaryZoneId;
}
void KVWorldOrbit::setPrimaryZoneId(int zoneId) {
    m_primaryZoneId = zoneId;
}
int KVWorldOrbit::getSecondaryZoneId() {
    return m_secondaryZoneId;
}
void KVWorldOrbit::setSecondaryZoneId(int zoneId) {
    m_secondaryZoneId = zoneId;
}

// An index outside 0 to kOrbitMarkerCount - 1 gives nullptr, the same answer as an empty slot, so
// callers need one check for both.
engine::CCNode* KVWorldOrbit::getMarkerNode(int index) {
    return index >= 0 && index < kOrbitMarkerCount ? m_markerNodes[index] : nullptr;
}

void KVWorldOrbit::setMarkerNode(int index, engine::CCNode* node) {
    // A marker beyond the last slot is silently not kept, which protects the array when there are
    // more markers than slots.
    if (index >= 0 && index < kOrbitMarkerCount) {
        m_markerNodes[index] = node;
    }
}
