// The zone hub's commands that perform landing services (the tiles' perform
// commands, the service shortcuts and "All Tasks") with the bookkeeping that
// follows them, the spice hall's panels and quadrant news, the wilderness
// stash and expedition, the keyboard shortcuts, the bookmark star and the
// links of the HUD bar.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVLinkId.h"
#include "game/story/KVStoryActOffers.h"
#include "game/zone/KVZone.h"
#include "rules/Sentences.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameLabels.h"

using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;

namespace {

// The zone type that shuts off the service shortcuts and All Tasks, and that the stash and the
// expedition require.
constexpr int kTaskCmdWilderness = 9;
// Floor for the game turn once a service has been charged; see the end of performTask.
constexpr int kTaskCmdLowestTurn = 35;
// The tag openOverlay puts on its list, and the only handle by which overlayClosed finds that list
// again to remove it.
constexpr int kTaskCmdOverlayTag = 9992;
constexpr int kTaskCmdOverlayZ = 1000;
constexpr int kTaskCmdConsultTopic = 4;

// Switches touch dispatch for the whole director, not for this layer alone, so each call with
// false needs a matching call with true.
void taskCmdTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

}  // namespace

// ---- Records of the services

CCObject* KVZone::evaluateTask(Task task) {
    // A task outside the five yields null, which taskEnabled reads as disabled, so performTask
    // then does nothing.
    switch (task) {
    case Task::Refuel:
        return evaluateRefuel(-1);
    case Task::Repair:
        return evaluateRepair();
    case Task::Medic:
        return evaluateMedic();
    case Task::SpiceLeave:
        return evaluateSpiceLeave();
    case Task::Wages:
        return evaluateWages();
    }
    return nullptr;
}

// Ship and crew records share no typed interface here, so both casts are tried. Null or an object
// of another type counts as disabled, which lets callers pass an unchecked record.
bool KVZone::taskEnabled(CCObject* record) {
    if (auto* ship = dynamic_cast<KVEZoneShipResultModel*>(record)) {
        return ship->getEnabled();
    }
    auto* crew = dynamic_cast<KVEZoneCrewResultModel*>(record);
    return crew != nullptr && crew->getEnabled();
}

std::string KVZone::settledSummary(CCObject* record) {
    std::string icon;
    std::string summary;
    if (auto* ship = dynamic_cast<KVEZoneShipResultModel*>(record)) {
        icon = ship->getIcon();
        summary = ship->getSummary();
    } else if (auto* crew = dynamic_cast<KVEZoneCrewResultModel*>(record)) {
        icon = crew->getIcon();
        summary = crew->getSummary();
    }
    // The icon's file name is what tells a settled service from a refused one: a name ending in
    // this suffix returns the summary, any other an empty string. Renaming the icons would
    // therefore change what the shortcuts say.
    const std::string settledIcon = "_ok.png";
    // The size test comes first because the subtraction is unsigned and would wrap for a shorter
    // name. A 13-character name is compared from position 6.
    const bool settled = icon.size() > settledIcon.size() &&
                         icon.compare(icon.size() - settledIcon.size(), settledIcon.size(), settledIcon) == 0;
    return settled ? summary : std::string();
}

bool KVZone::performTask(Task task, CCObject* record) {
    // False means that nothing was run. The record must also be of the kind the task needs, since
    // a mismatch would hand a null pointer to the perform step; onTaskTile checks this, and
    // evaluateTask pairs the two itself.
    if (!taskEnabled(record)) {
        return false;
    }
    auto* ship = dynamic_cast<KVEZoneShipResultModel*>(record);
    auto* crew = dynamic_cast<KVEZoneCrewResultModel*>(record);
    switch (task) {
    case Task::Refuel:
        // Refuelling pays and takes its time itself.
        performRefuel(ship);
        return true;
    case Task::Repair:
        performRepair(ship);
        break;
    case Task::Medic:
        performMedic(crew);
        break;
    case Task::SpiceLeave:
        performSpiceLeave(crew);
        break;
    case Task::Wages:
        performWages(crew);
        break;
    }
    // The flag is read again because the perform step may have changed it. A record now disabled
    // costs neither money nor turns, yet the answer is still true, so callers that must know about
    // the charge test the record themselves.
    if (!taskEnabled(record)) {
        return true;
    }
    // One of the two pointers is set, or taskEnabled would have failed above.
    const int cost = ship != nullptr ? ship->getCost() : crew->getCost();
    const int turns = ship != nullptr ? ship->getDuration() : crew->getDuration();
    KVXGameDataModel* game = getGameData();
    // Money stops at zero: 120 less a cost of 150 leaves 0, not -30.
    game->setMoney(std::max(game->getMoney() - cost, 0));
    // The floor applies to the sum: turn 10 plus 3 gives 35, while turn 50 plus 3 gives 53.
    game->setTurn(std::max(game->getTurn() + turns, kTaskCmdLowestTurn));
    return true;
}

// What a tap or a key pays for is said where the player looks, not only
// written in the event list: a crew member speaks each entry's line with its
// detail (what it cost), one after another in the advice box, which holds
// one such line at a time.
void KVZone::performSaying(const std::function<void()>& perform) {
    std::vector<std::vector<std::string>> entries;
    // Points at a local vector, so it is valid only while perform runs and is reset before this
    // method returns. Calls must not nest: the inner one would leave the pointer null for the rest
    // of the outer perform step.
    serviceLines = &entries;
    perform();
    serviceLines = nullptr;
    std::vector<std::string> lines;
    for (const std::vector<std::string>& entry : entries) {
        lines.push_back(joinSentences(entry));
    }
    // A perform step that added no entries leaves the advice box as it is.
    if (!lines.empty()) showNoticeLines(lines);
}

void KVZone::settleTasks(bool storeZoneState) {
    KWGGameDb* gameDb = getGameDb();
    // Run after the money and turn have been changed. The game row and the zone state are written
    // before refreshZoneState, so that a refresh reading the stored row finds the new values, and
    // the header is redrawn last from the settled state.
    gameDb->updateGameDataPosition(getGameData());
    KVEGameZoneStateModel* state = getZoneState();
    // An id of -1 marks a state without a stored row, so there is nothing to update.
    if (storeZoneState && state != nullptr && state->getId() != -1) {
        gameDb->updateGameZoneState(state);
    }
    refreshZoneState();
    map->refreshShipJobs();
    map->refreshCompartments();
    map->rebuildShipJobs();
    map->commitGame();
    refreshZoneHeader();
}

// ---- Perform commands of the tiles

void KVZone::onTaskTile(CCObject* sender, Task task) {
    auto* item = dynamic_cast<CCNode*>(sender);
    if (item == nullptr) {
        return;
    }
    // The tile carries the record it was built with, so a tap performs that evaluation and makes
    // no new one, unlike a shortcut.
    CCObject* record = item->getUserObject();
    const bool shipTask = task == Task::Refuel || task == Task::Repair;
    const bool expected = shipTask ? dynamic_cast<KVEZoneShipResultModel*>(record) != nullptr
                                   : dynamic_cast<KVEZoneCrewResultModel*>(record) != nullptr;
    if (expected && taskEnabled(record)) {
        performSaying([&] {
            const bool charged = performTask(task, record);
            // Refuelling has already paid and taken its time, so only the commit is left. The
            // other tasks settle in full if the record is still enabled, and only the crew ones
            // store the zone state as well.
            if (task == Task::Refuel) {
                map->commitGame();
            } else if (charged && taskEnabled(record)) {
                settleTasks(!shipTask);
            }
        });
    } else if (expected) {
        clearAdviceBox();
        auto* ship = dynamic_cast<KVEZoneShipResultModel*>(record);
        // The static cast holds because expected has proved the type: a record that is not a
        // ship's is a crew one.
        showNotice(ship != nullptr ? ship->getText() : static_cast<KVEZoneCrewResultModel*>(record)->getText());
    }
    // Comes after the last use of the record, which the tile may be what keeps alive. A second tap
    // on the same item finds no record and neither performs nor says anything.
    item->setUserObject(nullptr);
    refreshTasksBar();
}

void KVZone::onRefuelTile(CCObject* sender) {
    onTaskTile(sender, Task::Refuel);
}
void KVZone::onRepairTile(CCObject* sender) {
    onTaskTile(sender, Task::Repair);
}
void KVZone::onMedicTile(CCObject* sender) {
    onTaskTile(sender, Task::Medic);
}
void KVZone::onSpiceLeaveTile(CCObject* sender) {
    onTaskTile(sender, Task::SpiceLeave);
}
void KVZone::onWagesTile(CCObject* sender) {
    onTaskTile(sender, Task::Wages);
}

// ---- Shortcuts and All Tasks

void KVZone::performShortcut(Task task, const char* refusal) {
    if (!isZoneKnown() || getZone()->getZoneType() == kTaskCmdWilderness) {
        return;
    }
    // Evaluated at the moment of the key press, so the price and the enabled flag match the
    // present money and state.
    CCObject* record = evaluateTask(task);
    if (!taskEnabled(record)) {
        // A service with nothing left to do (the wages paid, the tanks full)
        // says so; the refusal is for one that cannot be done.
        const std::string settled = settledSummary(record);
        showNotice(settled.empty() ? std::string(refusal) : settled);
        return;
    }
    performSaying([&] {
        performTask(task, record);
        settleTasks(true);
    });
    refreshTasksBar();
}

void KVZone::performAllTasks(CCObject*) {
    if (!isZoneKnown() || getZone()->getZoneType() == kTaskCmdWilderness) {
        return;
    }
    playSfx1();
    // Each service is evaluated after the ones before it have been paid, so
    // it sees the money they left.
    performSaying([&] {
        // The order decides who gets the money first, with wages last. From 500, a refuel of 200
        // and a repair of 100 leave the medic 200 to be judged by. A disabled service is skipped
        // and does not stop the ones after it.
        for (Task task : {Task::Refuel, Task::Repair, Task::Medic, Task::SpiceLeave, Task::Wages}) {
            performTask(task, evaluateTask(task));
        }
        // Settling runs once for the whole round, even if no service was enabled.
        settleTasks(true);
    });
    refreshTasksBar();
}

// ---- Panels of the spice hall and the news

void KVZone::toggleCrewPanel(CCObject* sender, int code, KVEZoneCrewResultModel* (KVZone::*evaluate)(),
                             bool needsEnabled) {
    if (!isZoneKnown()) return;
    KVEZoneCrewResultModel* record = senderCrewRecord(sender);
    // A sender without a record, such as a null one, gets a fresh evaluation. The result is used
    // unchecked below, so crewRecordOrUnoffered must not return null.
    if (record == nullptr) record = crewRecordOrUnoffered((this->*evaluate)(), code);
    // A disabled record can still open its panel if its status is at least 1 and it has a cost.
    // With status 2 and cost 300 the wages panel opens, but the recruit panel, which needs the
    // enabled flag, refuses with the record's text.
    const bool opens = record->getEnabled() || (!needsEnabled && record->getStatus() >= 1 && record->getCost() != 0);
    if (!opens) {
        refuse(record->getText());
        return;
    }
    playSfx1();
    clearAdviceBox();
    switch (code) {
    case KVZonePanelDoctor:
        togglePanel(
            code, [this] { return createClinicScreen(); }, kKVZoneSubScreenZ);
        break;
    case KVZonePanelSpiceLeave:
        togglePanel(
            code, [this] { return createSpiceLeaveScreen(); }, kKVZoneSubScreenZ);
        break;
    case KVZonePanelWages:
        togglePanel(
            code, [this] { return createWagesScreen(); }, kKVZoneSubScreenZ);
        break;
    // Any code not listed above opens the recruit screen, so a new panel needs a case of its own.
    default:
        togglePanel(
            code, [this] { return createRecruitScreen(); }, kKVZoneSubScreenZ);
        break;
    }
}

void KVZone::toggleDoctorPanel(CCObject* sender) {
    toggleCrewPanel(sender, KVZonePanelDoctor, &KVZone::evaluateMedic, false);
}
void KVZone::toggleSpicePanel(CCObject* sender) {
    toggleCrewPanel(sender, KVZonePanelSpiceLeave, &KVZone::evaluateSpiceLeave, false);
}
void KVZone::toggleWagesPanel(CCObject* sender) {
    toggleCrewPanel(sender, KVZonePanelWages, &KVZone::evaluateWages, false);
}
void KVZone::toggleRecruitPanel(CCObject* sender) {
    toggleCrewPanel(sender, KVZonePanelRecruit, &KVZone::evaluateRecruit, true);
}

void KVZone::toggleNewsPanel(CCObject*) {
    if (!isZoneKnown()) return;
    playSfx1();
    clearAdviceBox();
    showBackdrop(1);
    togglePanel(
        KVZonePanelNews, [this] { return createNewsScreen(); }, kKVZoneSubScreenZ);
}

// ---- The wilderness

void KVZone::toggleStashPanel(CCObject*) {
    if (!isZoneKnown() || getZone()->getZoneType() != kTaskCmdWilderness) return;
    clearAdviceBox();
    playSfx1();
    showBackdrop(1);
    // Read before the open screen is closed, since it decides below whether this tap closes the
    // stash or opens it.
    const int old = openPanel;
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    const bool closing = old == KVZonePanelStash;
    if (stashTabButton != nullptr && isCompactLayout(-1)) {
        const char* frame = closing ? "ui_table6_tab_stash_normal.png" : "ui_table6_tab_stash_highlight.png";
        setSpriteImage(static_cast<engine::CCSprite*>(stashTabButton->getNormalImage()), frame, true);
        setSpriteImage(static_cast<engine::CCSprite*>(stashTabButton->getSelectedImage()), frame, true);
    }
    // Must return here: with openPanel reset to none, togglePanel would take the stash for a new
    // panel and open it again.
    if (closing) {
        openPanel = KVZonePanelNone;
        return;
    }
    const int view = getGameDb()->countStashCargo(getZone()->getId()) > 0 ? 1 : 0;
    togglePanel(
        KVZonePanelStash, [this, view] { return createStashScreen(view); }, kKVZoneStashZ);
}

// What the expedition's offer asks of the hub: the zone, its expeditions
// left and rumor, and the crew.
KVActOfferState KVZone::expeditionOfferState() {
    KVActOfferState offer;
    offer.known = isZoneKnown();
    // The known test guards getZone, so the offer can be filled in without a zone; a missing state
    // row likewise counts as no expeditions left.
    offer.wild = offer.known && getZone()->getZoneType() == kTaskCmdWilderness;
    KVEGameZoneStateModel* state = getZoneState();
    offer.runs = state == nullptr ? 0 : state->getExplorerRuns();
    offer.crew = static_cast<int>(map->getShipSprite()->getCrew()->count());
    offer.rumorType = zoneRumorType();
    offer.save = getGameDb();
    return offer;
}

void KVZone::tryExpedition(CCObject*) {
    KVActOfferState offer = expeditionOfferState();
    // A null answer means that no guard failed. A guard with an empty refusal stops the expedition
    // without a message.
    if (const KVActGuard* failed = KVStoryActOffers::failing(KVStoryActOffers::offer(KVActButton::Expedition), offer)) {
        if (failed->refusal[0] != '\0') refuse(failed->refusal);
        return;
    }
    playSfx1();
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    startExpedition();
}

void KVZone::startExpedition() {
    clearAdviceBox();
    contactsBuilt = false;
    pushExplorationScene();
}

// ---- Keys

void KVZone::keyReleased(int keyCode) {
    // While an overlay is open, or before the zone is known, the key is dropped altogether and
    // does not reach the base layer either.
    if (overlayOpen || !isZoneKnown()) {
        return;
    }
    const bool wild = getZone()->getZoneType() == kTaskCmdWilderness;
    switch (map->shortcutOption(keyCode)) {
    case kLinkMissions:
        openMissionsOverlay(nullptr);
        break;
    case kLinkFactions:
        openFactionsOverlay(nullptr);
        break;
    case kLinkContacts:
        openContactsOverlay(nullptr);
        break;
    case kLinkRumors:
        openRumorsOverlay(nullptr);
        break;
    case kLinkAtlas:
        openAtlasOverlay(nullptr);
        break;
    case kLinkGalacticMap:
        openGalacticMap(nullptr);
        break;
    case kLinkCrewManifest:
        openCrewList(nullptr);
        break;
    case kLinkCargo:
        if (hudBar != nullptr) hudBar->openCargoList();
        break;
    case kLinkBookmark:
        cycleBookmark(nullptr);
        break;
    case kLinkShipStatus:
        keepOnExit = true;
        map->openStatusScreen();
        break;
    case kLinkRefuel:
        performShortcut(Task::Refuel, "Could not refuel.");
        break;
    case kLinkSpiceLeave:
        performShortcut(Task::SpiceLeave, "Could not spice.");
        break;
    case kLinkExchange:
        openExchange(nullptr);
        break;
    case kLinkStash:
        if (wild) toggleStashPanel(nullptr);
        break;
    case kLinkExpedition:
        // Outside the wilderness the key does nothing; without this test tryExpedition could
        // answer with a refusal.
        if (wild) tryExpedition(nullptr);
        break;
    case kLinkWages:
        performShortcut(Task::Wages, "Could not pay.");
        break;
    case kLinkMedic:
        performShortcut(Task::Medic, "Could not doctor.");
        break;
    case kLinkRepair:
        performShortcut(Task::Repair, "Could not repair.");
        break;
    case kLinkAllTasks:
        performAllTasks(nullptr);
        break;
    case kLinkMap:
        returnToRootScene(nullptr);
        break;
    default:
        KVLayer::keyReleased(keyCode);
        break;
    }
}

// ---- The bookmark

void KVZone::cycleBookmark(CCObject*) {
    if (bookmark == nullptr || !isZoneKnown()) return;
    playSfx78();
    // Steps through 0, 1, 2, 3, 4 and back to 0. Type 0 is stored as a row like the others, not
    // deleted.
    const int star = bookmark->getBookmarkTypeId() + 1;
    bookmark->setBookmarkTypeId(star > 4 ? 0 : star);
    KWGGameDb* gameDb = getGameDb();
    // An id of -1 means not stored yet, so the zone is filled in first. Otherwise the old row is
    // deleted before the insert, which keeps the bookmark from being stored twice.
    if (bookmark->getId() == -1) {
        bookmark->setMapZoneId(getZone()->getId());
    } else {
        gameDb->deleteGameZoneBookmark(getZone()->getId());
    }
    // The new row's id goes back into the model, so the next press takes the delete path.
    bookmark->setId(static_cast<int>(gameDb->insertGameZoneBookmark(bookmark)));
    if (bookmarkButton != nullptr) {
        auto* item = static_cast<engine::CCMenuItemSprite*>(bookmarkButton->getChildByTag(1));
        const std::string frame = std::string(zoreMarkImage(bookmark->getBookmarkTypeId())) + ".png";
        setSpriteImage(static_cast<engine::CCSprite*>(item->getNormalImage()), frame.c_str(), true);
        setSpriteImage(static_cast<engine::CCSprite*>(item->getSelectedImage()), frame.c_str(), true);
    }
}

// ---- Links

void KVZone::openOverlay(int kind, bool keepHub, bool clearContacts) {
    clearAdviceBox();
    playSfx1();
    CCNode* list = createOverlayList(kind);
    onSubScreenClosed();
    // The open sub-screen is closed by now even if no list could be made, but the hub stays
    // visible and overlayOpen stays false, so keys go on working.
    if (list == nullptr) {
        return;
    }
    list->setTag(kTaskCmdOverlayTag);
    addChildWithZ(list, kTaskCmdOverlayZ);
    for (CCNode* part :
         {static_cast<CCNode*>(hudBar), static_cast<CCNode*>(panelLayer), static_cast<CCNode*>(upperLayer), tasksBar}) {
        if (part != nullptr) part->setVisible(false);
    }
    hideFloatingNav();
    overlayOpen = true;
    // Both flags are only ever set in one direction here; passing false leaves the earlier value
    // alone.
    if (keepHub) keepOnExit = true;
    if (clearContacts) contactsBuilt = false;
}

void KVZone::openContactsOverlay(CCObject*) {
    openOverlay(KVZoneOverlayContacts, true, false);
}
void KVZone::openMissionsOverlay(CCObject*) {
    openOverlay(KVZoneOverlayMissions, true, true);
}
void KVZone::openFactionsOverlay(CCObject*) {
    openOverlay(KVZoneOverlayFactions, false, false);
}
void KVZone::openRumorsOverlay(CCObject*) {
    openOverlay(KVZoneOverlayRumors, false, false);
}
void KVZone::openAtlasOverlay(CCObject*) {
    openOverlay(KVZoneOverlayAtlas, false, false);
}

void KVZone::openGalacticMap(CCObject*) {
    clearAdviceBox();
    playSfx1();
    // When the galactic map is already open, going back to it replaces pushing another one.
    if (map->isGalacticMapOpen()) {
        navigateBack(false);
        return;
    }
    pushGalacticMap();
}

void KVZone::openCrewList(CCObject*) {
    playSfx1();
    pushCrewManifest();
}

void KVZone::consultOfficers(CCObject*) {
    if (hudBar != nullptr && hudBar->isLinksPanelOpen()) {
        hudBar->toggleLinksPanel();
    }
    clearAdviceBox();
    playSfx1();
    showAdviceTopic(kTaskCmdConsultTopic);
    // No list is added and no part of the hub hidden, but the flag makes keyReleased ignore keys
    // until overlayClosed clears it.
    overlayOpen = true;
}

void KVZone::overlayClosed() {
    // Makes a repeated call harmless: without an open overlay nothing is removed, shown or
    // rebuilt.
    if (!overlayOpen) {
        return;
    }
    overlayOpen = false;
    removeChildByTag(kTaskCmdOverlayTag, true);
    clearAdviceBox();
    for (CCNode* part :
         {static_cast<CCNode*>(hudBar), static_cast<CCNode*>(panelLayer), static_cast<CCNode*>(upperLayer)}) {
        if (part != nullptr) part->setVisible(true);
    }
    // Not simply shown like the other parts: in the compact layout the bar belongs to info tab 1
    // and stays hidden on the others.
    if (tasksBar != nullptr) tasksBar->setVisible(!isCompactLayout(-1) || infoTab == 1);
    showFloatingNav();
    buildInfoPanel();
}

void KVZone::overlayChanged() {
    refreshHudBar();
    // Dropped before buildInfoPanel runs, so that contacts built earlier are not taken as current.
    contactsBuilt = false;
    buildInfoPanel();
}

// ---- Opening a panel

void KVZone::togglePanel(int code, const std::function<CCNode*()>& make, int z) {
    // Remembered before closing, because the same code twice means close, while another code swaps
    // the panels. make is called only when a panel opens, after the old screen is gone.
    const int old = openPanel;
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    if (old == code) {
        openPanel = KVZonePanelNone;
        return;
    }
    // Touches are off while the screen is built and added, so that no tap is dispatched to a
    // half-built one.
    taskCmdTouches(false);
    openSubScreen(make(), code, z);
    taskCmdTouches(true);
}

bool KVZone::senderHasValue(CCObject* sender) {
    // The casts accept null, so a null sender, one that is not a node and a node without an
    // integer all answer false.
    auto* item = dynamic_cast<CCNode*>(sender);
    return item != nullptr && dynamic_cast<engine::CCInteger*>(item->getUserObject()) != nullptr;
}
