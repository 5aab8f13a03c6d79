/*
 * Runs the screen of a landed zone: it records the landing, builds the layers, panels and HUD bar,
 * and hosts the sub-screens opened over them. init creates the rules, services and info panel
 * before it reads the zone; an id without a zone gets a message and navigation, and later steps
 * test isZoneKnown for that case. onSubScreenOpened and onSubScreenClosed work as a pair around a
 * retained pointer and the subScreenOpen flag. Fights leave through startPendingCombat, which
 * remembers the last one it handed to the router.
 */
#include "game/zone/KVZone.h"

#include "game/advice/KVBarkBox.h"

#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVHudEventList.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "game/zone/KVZoneArrival.h"
#include "game/zone/KVZoneInfoPanel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVRecordStates.h"
#include "platform/base/CCLog.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/GameValues.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"

using engine::CCLabelBMFont;
using engine::CCLayer;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kZoneLandedState = KVRecordStates::kZoneLanded;
constexpr int kZoneTasksShrunkState = KVRecordStates::kTasksShrunk;
// Draw order among the hub's own children runs from the background at -2 over the panels at 4, the
// HUD bar at 24 and the message at 30 to the advice box and the upper layer, which share 102. The
// event list's 101 counts inside the upper layer only.
constexpr int kZoneBackgroundZ = -2;
constexpr int kZonePanelZ = 4;
constexpr int kZoneUpperZ = 102;
constexpr int kZoneEventListZ = 101;
constexpr int kZoneAdviceZ = 102;
constexpr int kZoneMessageZ = 30;
constexpr int kZoneHudZ = 24;
constexpr int kZoneWilderness = 9;
constexpr int kZoneFirstShortcut = 6001;
// The starport's landing deck and the ship standing on it.
constexpr const char* kStarportDeckPicture = "planets/starport_top.jpg";
constexpr int kStarportShipTag = 2000;
constexpr float kStarportShipScale = 0.8f;
constexpr float kStarportShipRotation = 343;
constexpr int kZoneLastShortcut = 6063;
const char* const kZoneMessageFont = kKVFontBodyYellow;
const char* const kZoneUnknownText = "We cannot find this landing zone in our star charts.";
const char* const kZoneUnknownHint = "Press Back to return.";

}  // namespace

// ---- Creation

KVZone::KVZone() = default;

KVZone* KVZone::create(int zoneId, KVRegionMap* regionMap) {
    KVZone* zone = new KVZone();
    // A zone that fails to start is deleted directly, because it has not been handed to the
    // autorelease pool yet. On success the caller gets an autoreleased object and must retain it
    // or add it to a parent to keep it.
    if (!zone->init(zoneId, regionMap)) {
        delete zone;
        return nullptr;
    }
    zone->autorelease();
    return zone;
}

engine::CCNode* KVZone::make(const KVScreenArgs& args) {
    // The screen's id is used as the zone id; without a region map no hub is made.
    return args.regionMap != nullptr ? create(args.id, args.regionMap) : nullptr;
}

KVZone::~KVZone() {
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    // Removing a texture drops the cache's own hold on it; a sprite that still shows the picture
    // keeps it alive. The path is empty when no backdrop was built or no picture path could be
    // worked out.
    if (!backgroundPath.empty()) {
        cache->removeTextureForKey(backgroundPath.c_str());
    }
    cache->removeTexturesWithKeyContaining("characters/");
    // These two releases balance the retains made in buildBookmarkButton and onSubScreenOpened.
    if (bookmark != nullptr) {
        bookmark->release();
    }
    if (subScreen != nullptr) {
        subScreen->release();
    }
}

bool KVZone::init(int zoneId, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // The map is tested first because the steps below dereference it.
    if (regionMap == nullptr || !KVLayer::init()) {
        return false;
    }
    map = regionMap;
    adoptGameState(regionMap);
    // The rules come first because the services are built from them. The callback reads
    // subScreenOpen at the moment of the call, so the services see its current value and not the
    // one from init.
    rules = std::make_unique<KVZoneAccessRules>(*this, *regionMap);
    services = std::make_unique<KVZoneStarportServices>(*this, *regionMap, *rules, [this] { return subScreenOpen; });
    infoPanel = std::make_unique<KVZoneInfoPanel>(*this, *regionMap);

    KVEGameStateModel* shrunk = getGameDb()->readGameState(kZoneTasksShrunkState);
    // Both a null row and a row with id -1 count as no saved setting, which leaves the tasks bar
    // at full size.
    tasksBarShrunk = shrunk != nullptr && shrunk->getId() != -1;
    buildLayers();

    setZone(getGameDb()->readMapZone(zoneId));
    // Still a success: returning false would make create give back null, and the player would have
    // no screen with a Back button.
    if (!rules->isZoneKnown()) {
        buildUnknownZoneMessage(zoneId);
        return true;
    }
    // Must be read before loadZoneRows overwrites it. runArrival compares it with the new id to
    // tell a fresh landing from a return to the same zone.
    const int previousZoneId = regionMap->getLandedZoneId();
    loadZoneRows(zoneId);
    buildZoneBackdrop();
    // The zone's picture counts as backdrop 1, so showBackdrop(1) does nothing until another one
    // has been shown.
    shownBackground = 1;
    std::map<int, std::string> hotkeys = hotkeyNames();
    addFloatingNav(hotkeys, true, true, regionMap->isOrbitOpen(), menu_selector(KVZone::showShipStatus),
                   menu_selector(KVZone::goBack), menu_selector(KVLayer::returnToOrbitScene));
    refreshZoneState();
    runArrival(previousZoneId);
    return true;
}

void KVZone::buildLayers() {
    panelLayer = CCLayer::create();
    upperLayer = CCLayer::create();
    const bool compact = isCompactLayout(-1);
    eventList = KVHudEventList::create(1, map);
    // Creation can give null, for the advice box below as well, so later users of both test the
    // pointer first.
    if (eventList != nullptr) {
        eventList->setPosition(CCPoint(0, 0));
        eventList->setCompact(compact);
        upperLayer->addChildWithZ(eventList, kZoneEventListZ);
        eventList->refresh();
    }
    adviceBox = KVBarkBox::create(4, map);
    if (adviceBox != nullptr) {
        adviceBox->setOverlayDelegate(this);
        addChildWithZ(adviceBox, kZoneAdviceZ);
    }
    contactsPane = CCLayer::create();
    // A compact layout starts with the contacts and stats panes hidden; onSubScreenClosed later
    // shows the contacts pane there only on its own tab.
    contactsPane->setVisible(!compact);
    panelLayer->addChildKeepZ(contactsPane);
    statsPane = CCLayer::create();
    statsPane->setVisible(!compact);
    panelLayer->addChildKeepZ(statsPane);
    backgroundLayer = CCLayer::create();
    addChildWithZ(backgroundLayer, kZoneBackgroundZ);
    addChildWithZ(panelLayer, kZonePanelZ);
    addChildWithZ(upperLayer, kZoneUpperZ);
}

// Records the landing on the map and in the database, then reads the rows that hang on the zone.
// getZone() must already hold a known zone, which is why init leaves earlier for an unknown one.
void KVZone::loadZoneRows(int zoneId) {
    KWGGameDb* gameDb = getGameDb();
    map->setLandedZoneId(zoneId);
    // The old row is deleted before the new one goes in, so the landing state does not pile up
    // rows from earlier zones.
    gameDb->deleteGameState(kZoneLandedState);
    gameDb->insertGameState(kZoneLandedState, zoneId);
    map->setLandedZone(getZone());
    setPlanet(gameDb->readMapPlanetById(getZone()->getPlanetId()));
    setFactionRank(map->getCharacterRank(getZone()->getFactionId()));
    KVMapShipSprite* ship = map->getShipSprite();
    if (ship != nullptr && ship->getShip() != nullptr) {
        // Counted against the current turn, so the ship carries a fresh figure before the panels
        // are built.
        ship->setUnpaidCrew(gameDb->countCrewUnpaid(ship->getShip()->getId(), getGameData()->getTurn()));
    }
    // Marked as known before it is read, so the row the hub keeps already reflects the visit.
    gameDb->updateRumorZoneToKnown(zoneId);
    setZoneRumor(gameDb->readRumorZone(zoneId));
    setPlanetRumor(gameDb->readRumorPlanet(getZone()->getPlanetId()));
    KVERegionModel* region = map->getCurrentRegion();
    // Without a current region the lookup runs with region id 0.
    setQuadrantRumor(gameDb->readRumorQuadrantByRegion(region == nullptr ? 0 : region->getId()));
}

// Builds a screen that works with no zone row: the message, Back and the way to orbit. No HUD bar
// or info panel is made, no hotkeys are listed and the ship status entry gets no handler.
void KVZone::buildUnknownZoneMessage(int zoneId) {
    engine::CCLog("zone hub: zone %d is not in the galaxy's zone table", zoneId);
    const CCSize size = getContentSize();
    CCNode* message = CCNode::create();
    message->setTag(kKVZoneUnknownMessageTag);
    engine::extension::CCScale9Sprite* plate =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_textarea_1.png");
    plate->setContentSize(CCSize(680, 130));
    plate->setPosition(CCPoint(size.width / 2, size.height / 2));
    message->addChildKeepZ(plate);
    CCLabelBMFont* text = label(kZoneUnknownText, -1, kZoneMessageFont, 0);
    text->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Limits the text to 640 on a plate 680 wide, which leaves a margin of 20 on each side.
    fitLabelToWidth(text, 640);
    text->setPosition(CCPoint(size.width / 2, size.height / 2 + 22));
    message->addChildKeepZ(text);
    CCLabelBMFont* hint = label(kZoneUnknownHint, -1, kKVFontBody, 0);
    hint->setAnchorPoint(CCPoint(0.5f, 0.5f));
    hint->setPosition(CCPoint(size.width / 2, size.height / 2 - 26));
    message->addChildKeepZ(hint);
    addChildWithZ(message, kZoneMessageZ);
    lastNotice = kZoneUnknownText;
    std::map<int, std::string> noHotkeys;
    addFloatingNav(noHotkeys, true, true, false, nullptr, menu_selector(KVZone::goBack),
                   menu_selector(KVLayer::returnToOrbitScene));
}

void KVZone::runArrival(int previousZoneId) {
    KVZoneArrival arrival(*this, *map, *this);
    const bool newArrival = previousZoneId != getZone()->getId();
    if (newArrival) {
        // Runs before the info panel is built, so whatever it changes is in place when the panel
        // reads its data. The other arrival steps follow the panel. A return to the same zone
        // skips the arrival steps and goes on to the automatic refuelling.
        arrival.exposeToEpidemic();
    }
    buildInfoPanel();
    if (newArrival && arrival.processNewArrival()) {
        clearAdviceBox();
        showAdviceTopic(13);
        overlayOpen = true;
    }
    arrival.autoRefuel();
}

void KVZone::buildInfoPanel() {
    if (!isZoneKnown()) {
        return;
    }
    // The method may be called again and again. Contacts are read on the first call and after
    // startPendingCombat has reset the flag; other calls pass false and leave them as they are.
    const bool readContacts = !contactsBuilt;
    contactsBuilt = true;
    infoPanel->build(readContacts);
    if (hudBar == nullptr) {
        buildHudBar();
    } else {
        refreshHudBar();
    }
    buildZoneButtons();
    // Tested again because buildHudBar can leave the pointer null.
    if (hudBar != nullptr) {
        hudBar->setMissionsAlertVisible(getGameDb()->countGameMissionStepsByZone(getZone()->getId()) > 0);
    }
    if (eventList != nullptr) {
        eventList->refresh();
    }
}

int KVZone::getContactCount() const {
    return infoPanel != nullptr ? infoPanel->contactCount() : 0;
}

int KVZone::getMissionStepCount() const {
    return infoPanel != nullptr ? infoPanel->missionStepCount() : 0;
}

std::map<int, std::string> KVZone::hotkeyNames() const {
    std::map<int, std::string> names;
    // Covers 63 ids, both ends included. The table is built afresh on each call, so it holds the
    // names the map gives at that moment.
    for (int id = kZoneFirstShortcut; id <= kZoneLastShortcut; ++id) {
        names[id] = map->shortcutName(id);
    }
    return names;
}

// The HUD bar with its header, status bar, credits and links, and the
// bookmark star beside its title; built once per hub.
void KVZone::buildHudBar() {
    hudBar = KVRegionMapHudEverywhere::create();
    if (hudBar == nullptr) {
        return;
    }
    hudBar->setRegionMap(map);
    hudBar->setOverlayDelegate(this);
    // Needs hudBar to be set already, since the header is drawn through it. The value it returns
    // is where the status bar begins.
    const int headerLeft = buildHudHeader();
    hudBar->buildStatusBar(headerLeft);
    hudBar->buildCreditTray(0, getGameData()->getMoney());
    addChildWithZ(hudBar, kZoneHudZ);
    hudBar->buildLinksMenu(menu_selector(KVZone::openContactsOverlay), menu_selector(KVZone::openMissionsOverlay),
                           menu_selector(KVZone::openFactionsOverlay), menu_selector(KVZone::openRumorsOverlay),
                           menu_selector(KVZone::openAtlasOverlay), menu_selector(KVZone::openGalacticMap),
                           menu_selector(KVZone::openCrewList), menu_selector(KVZone::consultOfficers),
                           getGameDb()->countGameMissionStepsByZone(getZone()->getId()) > 0, hotkeyNames(), this);
    buildBookmarkButton();
}

int KVZone::buildHudHeader() {
    KVEMapZoneModel* zone = getZone();
    const bool wild = zone->getZoneType() == kZoneWilderness;
    const std::string title = zone->getName() + " - " + zoneTypeName(zone->getZoneType());
    const int rep = getFactionRank() != nullptr ? getFactionRank()->getRep() : 0;
    // A wilderness zone brings its own danger rating; elsewhere the planet's danger counts, or 0
    // when no planet row was read. An absent faction rank likewise shows as 0.
    const int danger = wild ? zone->getDangerRating() : (getPlanet() != nullptr ? getPlanet()->getDanger() : 0);
    return hudBar->buildHeader(wild ? 8 : 4, title, getGameData()->getTurn(), rep, danger, zone->getFactionId());
}

void KVZone::buildBookmarkButton() {
    bookmark = getGameDb()->readGameZoneBookmark(getZone()->getId());
    // The hub keeps this row beyond the call, so it takes its own hold on it; the destructor lets
    // go.
    bookmark->retain();
    const std::string frame = zoreMarkImage(bookmark->getBookmarkTypeId());
    engine::CCMenuItemSprite* item =
        menuItemFromFrame(frame.c_str(), this, menu_selector(KVZone::cycleBookmark), 1, true);
    item->attachHover(makeHover("Bookmark Zone", "Zore a Zone to locate it faster on the map and in the atlas.",
                                map->shortcutName(kLinkBookmark)),
                      upperLayer);
    bookmarkButton = engine::CCMenu::create(item, nullptr);
    const CCSize size = getContentSize();
    CCNode* title = hudBar->getPanel() != nullptr ? hudBar->getPanel()->getChildByTag(kHudBarTitleTag) : nullptr;
    // The star sits to the right of the centred title, so it starts from half the title's scaled
    // width. On a screen 1024 wide, a title 300 wide at scale 1 gives 150 + 512 + 82 = 744.
    // Without a title the half width is 0 and the star moves to 594.
    const float titleHalf = title != nullptr ? title->getContentSize().width * title->getScaleX() / 2 : 0;
    bookmarkButton->setPosition(
        CCPoint(titleHalf + static_cast<float>(static_cast<int>(size.width) / 2) + 82, size.height - 18 - 24));
    upperLayer->addChildWithZ(bookmarkButton, 24);
}

// ---- Backgrounds

void KVZone::buildZoneBackdrop() {
    // Kept in a member because the destructor needs it as the texture's key.
    backgroundPath = zoneBackgroundPath();
    const CCSize size = getContentSize();
    CCNode* holder = CCNode::create();
    holder->setTag(kKVZoneBackdropTag);
    addCoverBackground(size, holder, backgroundPath.c_str(), -1);
    backgroundLayer->addChildKeepZ(holder);
    // The landing deck is built hidden, ready for showBackdrop to switch to.
    showStarportBackdrop(false);
}

void KVZone::showBackdrop(int n) {
    // Each backdrop is a child tagged 20000 plus its number, so 1 stands for tag 20001. When no
    // child has the new tag, the old backdrop is still hidden and the number still changes.
    if (n == shownBackground) {
        return;
    }
    if (CCNode* shown = backgroundLayer->getChildByTag(20000 + shownBackground)) {
        shown->setVisible(false);
    }
    if (CCNode* next = backgroundLayer->getChildByTag(20000 + n)) {
        next->setVisible(true);
    }
    shownBackground = n;
    refreshHudBar();
}

std::string KVZone::zoneBackgroundPath() {
    // An empty path tells the destructor that there is no texture to remove.
    if (getZone() == nullptr || getPlanet() == nullptr) {
        return std::string();
    }
    return getZone()->backgroundImagePath(*getPlanet());
}

// The refuel and repair screens sit over the starport's landing deck, seen
// from above, with the captain's ship on it turned a little off the axis and
// its shadow thrown down to the right.
void KVZone::showStarportBackdrop(bool visible) {
    // Repeated calls replace the deck instead of stacking a second one on the first.
    backgroundLayer->removeChildByTag(kKVZoneStarportBackdropTag, true);
    CCNode* holder = CCNode::create();
    holder->setTag(kKVZoneStarportBackdropTag);
    const CCSize size = getContentSize();
    addCoverBackground(size, holder, kStarportDeckPicture, -1);
    KVEShipTypeModel* type = map->getShipSprite() != nullptr ? map->getShipSprite()->getShipType() : nullptr;
    if (type != nullptr) {
        const CCPoint centre(size.width / 2, size.height / 2);
        // The same picture is used twice, first as the ship and then as its shadow. The shadow
        // lies 16 to the right and 16 down, since y grows upward, and its z of -1 puts it under
        // the ship although it is added later. When the picture cannot be loaded the loop stops
        // and the deck stays empty.
        for (bool shadow : {false, true}) {
            engine::CCSprite* ship = engine::CCSprite::create(type->topImagePath().c_str());
            if (ship == nullptr) {
                break;
            }
            ship->setTag(kStarportShipTag);
            ship->setScale(kStarportShipScale);
            ship->setRotation(kStarportShipRotation);
            ship->setPosition(shadow ? CCPoint(centre.x + 16, centre.y - 16) : centre);
            if (shadow) {
                ship->setColor(engine::ccc3(10, 10, 10));
                ship->setOpacity(86);
            }
            holder->addChildWithZ(ship, shadow ? -1 : 0);
        }
    }
    holder->setVisible(visible);
    backgroundLayer->addChildKeepZ(holder);
}

// ---- Hooks of the zone delegate

void KVZone::onSubScreenOpened(CCNode* screen) {
    contactsPane->setVisible(false);
    subScreenOpen = true;
    if (eventList != nullptr) {
        // The list stays compact while a screen covers the hub; onSubScreenClosed sets it back to
        // what the layout asks for.
        eventList->setCompact(true);
        eventList->setDirty(true);
        eventList->refresh();
    }
    if (screen != nullptr) {
        // Held: a screen that closes itself (the won black market's
        // exchange) leaves a pointer the hub can still let go of.
        screen->retain();
        // The new screen was retained first, so being handed the one already held does not free it
        // here.
        if (subScreen != nullptr) {
            subScreen->release();
        }
        subScreen = screen;
    }
    if (hudBar != nullptr && hudBar->isLinksPanelOpen()) {
        hudBar->toggleLinksPanel();
    }
    // On a compact layout the tasks bar gives up its place to the screen until onSubScreenClosed
    // shows it again.
    if (isCompactLayout(-1) && tasksBar != nullptr) {
        tasksBar->setVisible(false);
    }
    refreshTasksBar();
}

void KVZone::onSubScreenClosed() {
    // Cleared at the start, so the services, which ask for this flag through their callback, no
    // longer find a screen open during the rebuild below.
    subScreenOpen = false;
    const bool compact = isCompactLayout(-1);
    if (compact) {
        // The contacts pane comes back only if its tab, number 2, is the chosen one.
        contactsPane->setVisible(infoTab == 2);
        if (tasksBar != nullptr) {
            tasksBar->setVisible(true);
        }
    } else {
        contactsPane->setVisible(true);
    }
    if (eventList != nullptr) {
        eventList->setCompact(compact);
        eventList->setDirty(true);
        eventList->refresh();
    }
    if (subScreen != nullptr) {
        // The hub's own hold keeps the screen alive through the removal, even if it has already
        // left its parent. Clearing the pointer stops the destructor and the next opening from
        // releasing it twice.
        subScreen->removeFromParentAndCleanup(true);
        subScreen->release();
        subScreen = nullptr;
    }
    openPanel = KVZonePanelNone;
    // The starport's screens dim the zone's picture; the hub itself shows it.
    showBackdrop(1);
    buildInfoPanel();
    refreshTasksBar();
}

void KVZone::refreshZoneHeader() {
    refreshHudBar();
    buildInfoPanel();
}

void KVZone::addHudEvent(KVEShipsLogModel* entry) {
    // While a list of service lines is set, the entry's text is collected there too, even when
    // there is no event list to show it.
    if (serviceLines != nullptr && entry != nullptr) {
        serviceLines->push_back({entry->getLogEntry(), entry->getDetail()});
    }
    if (eventList == nullptr || entry == nullptr) {
        return;
    }
    eventList->addEvent(entry, false);
    eventList->refresh();
}

// Answers true only when the router was pushed. Say fight 7 is held and waiting: it is handed over
// and remembered in routedCombatId. If it is still the newest one pending at the next call, with
// none held, the answer is false and the hub stays usable. Once no fight is pending, both ids go
// back to -1.
bool KVZone::startPendingCombat() {
    if (getGameDb()->countGameCombatPending() <= 0) {
        // A later fight may take a freed id again.
        routedCombatId = -1;
        heldCombatId = -1;
        return false;
    }
    // The fight a screen over the hub wrote; the newest one waiting only
    // when none is held (a save resumed at the hub). The router leaves with
    // a fight still waiting only when it could not show it; handing that
    // fight over again would bounce the player between the two with no way
    // to act, so the hub carries on until another fight.
    const int fight = heldCombatId > 0 && map->waitingFight(heldCombatId) > 0
                          ? heldCombatId
                          : getGameDb()->readGameCombatPendingMaxId();
    heldCombatId = -1;
    if (fight == routedCombatId) {
        setInputEnabled(true);
        return false;
    }
    routedCombatId = fight;
    // An open screen is closed before the hub is left, so the player does not come back to it
    // after the fight.
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    setInputEnabled(false);
    // Makes the next buildInfoPanel read the contacts again, since a fight may have changed them.
    contactsBuilt = false;
    // Without the router the fights stay pending and the hub carries on.
    if (!pushCombatRouter()) {
        setInputEnabled(true);
        return false;
    }
    return true;
}

void KVZone::holdCombat(int combatId) {
    // Used by the next startPendingCombat and cleared there, so an id counts for one call.
    heldCombatId = combatId;
}

void KVZone::showNotice(const std::string& text) {
    // Kept even when nobody can speak the text and it goes to the log instead.
    lastNotice = text;
    sayInAdviceBox(text);
}

void KVZone::setOpenStashOnEnter(int flag) {
    // Values other than 1 do not cancel an earlier request. onEnterTransitionDidFinish takes the
    // request up and clears it.
    if (flag == 1) {
        openStashOnEnter = true;
    }
}

// ---- Statuses, prices, discounts, ratings

KVServiceStatus KVZone::wagesStatus() {
    // The rules exist only after init has made them; until then the status getters answer that
    // nothing is offered, and the fuel price is 0.
    return rules ? rules->wagesStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::recruitStatus() {
    return rules ? rules->recruitStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::refuelStatus() {
    return rules ? rules->refuelStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::repairStatus() {
    return rules ? rules->repairStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::upgradeStatus() {
    return rules ? rules->upgradeStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::spareServiceStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::spiceLeaveStatus() {
    return rules ? rules->spiceLeaveStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::medicStatus() {
    return rules ? rules->medicStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::newShipStatus() {
    return rules ? rules->newShipStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::dryDockStatus() {
    return rules ? rules->dryDockStatus() : KVServiceStatusNotOffered;
}
KVServiceStatus KVZone::exchangeStatus() {
    return rules ? rules->exchangeStatus() : KVServiceStatusNotOffered;
}
int KVZone::fuelUnitPrice() {
    return rules ? rules->fuelUnitPrice() : 0;
}

int KVZone::contactDiscountPercent(int kind) {
    return discounts.percent(kind);
}

std::string KVZone::contactDiscountSource(int kind) {
    return discounts.source(kind);
}

int KVZone::effectiveTradeLaw() {
    return getZone() == nullptr ? 0
                                : ::effectiveTradeLaw(*getZone(), getQuadrantRumor(), getPlanetRumor(), getZoneRumor());
}

int KVZone::effectiveStarportRating() {
    return getZone() == nullptr ? 0 : ::effectiveStarportRating(*getZone(), getZoneRumor());
}

int KVZone::effectiveSpiceRating() {
    return getZone() == nullptr ? 0 : ::effectiveSpiceRating(*getZone(), getZoneRumor());
}

// ---- Starport services

void KVZone::refreshZoneState() {
    // Unlike the status getters above, the calls in this group need the services to exist, so init
    // must have created them first.
    services->refreshZoneState();
}
KVEZoneShipResultModel* KVZone::evaluateRepair() {
    return services->evaluateRepair();
}
void KVZone::performRepair(KVEZoneShipResultModel* record) {
    services->performRepair(record);
}
KVEZoneShipResultModel* KVZone::evaluateRefuel(int amount) {
    return services->evaluateRefuel(amount);
}
void KVZone::performRefuel(KVEZoneShipResultModel* record) {
    services->performRefuel(record);
}
KVEZoneShipResultModel* KVZone::evaluateUpgrade() {
    return services->evaluateUpgrade();
}
KVEZoneShipResultModel* KVZone::evaluateNewShip() {
    return services->evaluateNewShip();
}
KVEZoneShipResultModel* KVZone::evaluateDryDock() {
    return services->evaluateDryDock();
}

// ---- Lifecycle

void KVZone::onEnter() {
    KVLayer::onEnter();
    refreshTasksBar();
}

void KVZone::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // An unknown zone has no panels, HUD bar or events, so nothing below applies to it.
    if (!isZoneKnown()) {
        return;
    }
    // The short delay lets the rest of this method finish first, so the events run after the
    // panels are rebuilt and a requested stash is open.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.1f), engine::CCCallFunc::create(this, callfunc_selector(KVZone::runZoneEvents))));
    buildInfoPanel();
    if (hudBar != nullptr) {
        // Marks all three readings as stale, since they may have changed while another scene was
        // in front.
        hudBar->setHpDirty(true);
        hudBar->setHullDirty(true);
        hudBar->setFuelDirty(true);
        hudBar->refresh();
    }
    if (openStashOnEnter) {
        // Cleared before the stash is opened, so coming back to the hub later does not open it
        // again.
        openStashOnEnter = false;
        showBackdrop(1);
        // The hub holds one sub-screen at a time, so an open one is closed before the stash takes
        // its place.
        if (subScreenOpen) {
            onSubScreenClosed();
        }
        if (CCNode* stash = createStashScreen(1)) {
            stash->setPosition(CCPoint(42, 0));
            addChildWithZ(stash, kKVZoneStashZ);
            // Reported like other sub-screens, so that the hub holds it and onSubScreenClosed
            // takes it away again.
            onSubScreenOpened(stash);
        }
        // Touches are switched on even when no stash screen could be made, so the hub does not
        // stay deaf to the player.
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
    }
    openWonBlackMarket();
    for (CCNode* part :
         {static_cast<CCNode*>(hudBar), static_cast<CCNode*>(panelLayer), static_cast<CCNode*>(upperLayer)}) {
        if (part != nullptr) part->setVisible(true);
    }
    // On a compact layout the bar is left alone here, because the sub-screen hooks decide whether
    // it shows.
    if (tasksBar != nullptr && !isCompactLayout(-1)) {
        tasksBar->setVisible(true);
    }
    showFloatingNav();
}

void KVZone::onExitTransitionDidStart() {
    // Leaving applies the talents and crew traits for event 16, unless keepOnExit was set or the
    // zone is unknown and has no faction to pass.
    if (!keepOnExit && isZoneKnown()) {
        applyArrivalTalents(16, getZone()->getFactionId());
        applyCrewTraitEvents(16);
    }
    // The request to keep holds for one exit only.
    keepOnExit = false;
    KVLayer::onExitTransitionDidStart();
}

// ---- Seams: the HUD bar and the advice box

void KVZone::refreshHudBar() {
    if (hudBar == nullptr) {
        return;
    }
    // The header and credits are drawn again from the current data before the rest of the bar is
    // refreshed. The returned position is not needed, since the status bar was placed when the bar
    // was built.
    buildHudHeader();
    hudBar->buildCreditTray(0, getGameData()->getMoney());
    hudBar->refreshAll();
}

void KVZone::showNoticeLines(const std::vector<std::string>& lines) {
    lastNotice.clear();
    // The break goes between lines only, so the lines A and B are kept as A, a line break and B,
    // with none at either end.
    for (const std::string& line : lines) lastNotice += (lastNotice.empty() ? "" : "\n") + line;
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* speaker = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
    // Without a box or a working crew member the text goes to the log; lastNotice holds it all the
    // same.
    if (adviceBox == nullptr || speaker == nullptr) {
        engine::CCLog("zone hub: a crew member says \"%s\"", lastNotice.c_str());
        return;
    }
    // The first line replaces what was being said; the others follow it.
    for (size_t i = 0; i < lines.size(); ++i) {
        adviceBox->speak(speaker, lines[i], i == 0);
    }
}

void KVZone::sayInAdviceBox(const std::string& text) {
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* speaker = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
    if (adviceBox == nullptr || speaker == nullptr) {
        engine::CCLog("zone hub: a crew member says \"%s\"", text.c_str());
        return;
    }
    // True replaces what is being said, as the first line does in showNoticeLines.
    adviceBox->speak(speaker, text, true);
}

void KVZone::showAdviceTopic(int topic) {
    if (adviceBox != nullptr) {
        adviceBox->showTopic(topic);
    }
}

void KVZone::clearAdviceBox() {
    if (adviceBox != nullptr) {
        adviceBox->hideBarks();
    }
}
