/*
 * Turns key codes into actions on the region map: a press zooms or scrolls at once, while a
 * release centres, zooms or runs the command that the caller's key table gives for that code.
 * Commands end in calls on the map, the HUD bar or the screen opener, or in a save to a slot.
 * Saving goes through a check that may ask the player first, then through one writer that picks
 * both the remark and the result. The HUD may be null, so code that needs it tests for it first.
 */
#include "game/hud/KVRegionMapShortcuts.h"

#include <unistd.h>

#include "game/map/KVLinkId.h"

#include "db/KWGGameDb.h"
#include "engine/CCActionMove.h"
#include "engine/CCNode.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreens.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/KeyCodeTable.h"
#include "rules/GameValues.h"

using engine::CCPoint;

namespace {

constexpr float kShortcutScrollSeconds = 0.1f;
constexpr int kShortcutPageUp = 33;
constexpr int kShortcutPageDown = 34;
constexpr int kShortcutCentre = 101;
constexpr int kShortcutFirstSlot = 6060;
constexpr int kShortcutLastSlot = 6063;
// Captain permadeath, and the last turn (210.15 AE) such a game may still
// be copied to a slot.

// Key code and the map's move for it.
struct ShortcutScroll {
    int key;
    float x;
    float y;
};

// Offsets move the map node, not the view: code 37 shifts the node by +64 in x, which brings what
// lies further left into sight. Code 101 has no row because its release centres the map.
const ShortcutScroll kShortcutScrolls[] = {
    {97, 64, 64},  {98, 0, 64},  {40, 0, 64},    {99, -64, 64}, {100, 64, 0}, {37, 64, 0},
    {102, -64, 0}, {39, -64, 0}, {103, 64, -64}, {104, 0, -64}, {38, 0, -64}, {105, -64, -64},
};

}  // namespace

KVRegionMapShortcuts::KVRegionMapShortcuts(KVRegionMap& regionMap, engine::CCNode& node)
    : map(regionMap), mapNode(node) {}

bool KVRegionMapShortcuts::panelOpen() const {
    return hud != nullptr && hud->isOverlayOpen();
}

// Leaves offset untouched when it answers false, so callers must test the result before using it.
bool KVRegionMapShortcuts::scrollOffset(int keyCode, CCPoint& offset) {
    for (const ShortcutScroll& scroll : kShortcutScrolls) {
        if (scroll.key == keyCode) {
            offset = CCPoint(scroll.x, scroll.y);
            return true;
        }
    }
    return false;
}

bool KVRegionMapShortcuts::slotsClosed(int defeatMode, int turn) {
    return saveSlotsClosed(defeatMode, turn);
}

void KVRegionMapShortcuts::keyPressed(int keyCode) {
    // Paging zooms at once, whatever the map is doing.
    if (keyCode == kShortcutPageUp) {
        map.zoomIn();
        return;
    }
    if (keyCode == kShortcutPageDown) {
        map.zoomOut();
        return;
    }
    CCPoint offset;
    // Unlike paging, scrolling is dropped while an overlay is open or the map still has queued
    // actions.
    if (panelOpen() || !map.isActionQueueIdle() || !scrollOffset(keyCode, offset)) {
        return;
    }
    mapNode.runAction(engine::CCMoveBy::create(kShortcutScrollSeconds, offset));
}

void KVRegionMapShortcuts::keyReleased(int keyCode, const std::map<int, int>& commands) {
    if (panelOpen()) {
        return;
    }
    if (keyCode == kShortcutCentre) {
        KVMapShipSprite* ship = map.getShipSprite();
        if (ship != nullptr) {
            map.centerMapOn(ship->getNodePosition(), true, true);
        }
    } else if (keyCode == platform::KeyCodeTable::kScrollUp) {
        map.zoomIn();
    } else if (keyCode == platform::KeyCodeTable::kScrollDown) {
        map.zoomOut();
    }
    // Looked up even after a centre or zoom key has acted, so a code that is also in commands does
    // both.
    auto found = commands.find(keyCode);
    if (found != commands.end()) {
        runShortcut(found->second);
    }
}

void KVRegionMapShortcuts::runShortcut(int shortcutId) {
    // Handled before the idle test, so the travel order reaches the map even while its queue is
    // busy; the other commands are dropped then.
    if (shortcutId == kLinkTravel) {
        map.travelOrder();
        return;
    }
    if (!map.isActionQueueIdle()) {
        return;
    }
    switch (shortcutId) {
    case kLinkMissions:
        map.openMissionList();
        break;
    case kLinkFactions:
        map.queueRankList();
        break;
    case kLinkContacts:
        map.openContactList();
        break;
    case kLinkRumors:
        map.openRumorList();
        break;
    case kLinkAtlas:
        map.queueWorldList();
        break;
    case kLinkGalacticMap:
        map.queueGalacticMap();
        break;
    case kLinkCrewManifest:
        map.queueCrewList();
        break;
    case kLinkCargo:
        if (hud != nullptr) {
            hud->getHudBar()->openCargoList();
        }
        break;
    case kLinkShipStatus:
        map.queueStatusScreen();
        break;
    case kLinkCaptainsLog: {
        KVScreenArgs args;
        args.regionMap = &map;
        KVScreens::open(KVScreenId::CaptainsLog, args);
        break;
    }
    default:
        if (shortcutId >= kShortcutFirstSlot && shortcutId <= kShortcutLastSlot) {
            // Ids map to slots counted from 1: 6060 - 6059 gives slot 1, and 6063 gives slot 4.
            saveToSlot(shortcutId - (kShortcutFirstSlot - 1));
        }
        break;
    }
}

// A slot that holds a game already is overwritten only after the player's
// yes; an empty one is written at once, as the key promises.
KVRegionMapShortcuts::SlotResult KVRegionMapShortcuts::saveToSlot(int slot) {
    // Asked means that nothing has been written yet; the outcome after a yes reaches the player
    // only as a crew remark.
    if (slot < 1 || slot > kShortcutLastSlot - kShortcutFirstSlot + 1 || map.getGameDb() == nullptr) {
        return SlotResult::Ignored;
    }
    KVXGameDataModel* game = map.getGameData();
    // For slot 2 this is the database path followed by ".2".
    const std::string slotFile = map.getGameDb()->getDbPath() + "." + std::to_string(slot);
    // A game whose slots are closed skips the question and goes straight to writeToSlot, which
    // refuses it, so the player isn't asked about an overwrite that can't happen.
    if (!slotsClosed(game->getDefeatMode(), game->getTurn()) && ::access(slotFile.c_str(), F_OK) == 0) {
        // With no HUD there is nobody to ask, so the occupied slot stays as it is.
        if (hud == nullptr) {
            return SlotResult::Ignored;
        }
        // The callback holds a bare this, so this object must still exist when the player answers.
        hud->askToOverwriteSlot(slot, [this, slot] { writeToSlot(slot); });
        return SlotResult::Asked;
    }
    return writeToSlot(slot);
}

KVRegionMapShortcuts::SlotResult KVRegionMapShortcuts::writeToSlot(int slot) {
    KVXGameDataModel* game = map.getGameData();
    const bool permadeath = game->getDefeatMode() == kPermadeathDefeatMode;
    std::string remark;
    SlotResult result;
    // Tested here as well because closed games are sent on to this method, and because the game
    // may be read again only after the player's answer.
    if (slotsClosed(game->getDefeatMode(), game->getTurn())) {
        remark = "Perma-death games after 210.15 AE cannot be saved to slots";
        result = SlotResult::Refused;
    } else if (map.getGameDb()->copyToSaveSlot(slot)) {
        // A permadeath game gets here only while its slots are still open, hence the different
        // wording.
        remark = permadeath ? rowFormat("Pre 210.15 AE, Perma-death Game Saved to Save Slot %d", slot)
                            : rowFormat("Saved Game to Save Slot %d", slot);
        result = SlotResult::Saved;
    } else {
        // Never reported as saved: the copy did not reach the slot.
        remark = rowFormat("Save Slot %d could not be written", slot);
        result = SlotResult::Failed;
    }
    if (hud != nullptr) {
        hud->crewRemark(remark);
    }
    return result;
}
