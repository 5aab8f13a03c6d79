// The region map's keyboard: key presses scroll the map (arrows and number
// pad) or zoom it (page up and down); key releases recentre the camera
// (number pad 5), zoom (the two scroll keys of the mouse wheel) and run the
// keyboard shortcuts the options bind to keys: travel, the lists and screens
// of the links menu, the cargo list, the captain's log and the four save
// slots. The region map scene owns one and hands it its key hooks.
#pragma once

#include <map>
#include <string>

#include "engine/CCGeometry.h"

namespace engine {
class CCNode;
}

class KVRegionMap;
class KVRegionMapHud;

class KVRegionMapShortcuts {
public:
    // Save-slot results of the slot keys.
    enum class SlotResult { Saved, Refused, Failed, Asked, Ignored };

    // The map whose operations the keys run and the node the camera moves
    // (the scene's map layer). The HUD may be null (a map without one).
    KVRegionMapShortcuts(KVRegionMap& map, engine::CCNode& mapNode);

    void setHud(KVRegionMapHud* value) { hud = value; }

    // Key hooks; commands maps key codes to shortcut option ids.
    void keyPressed(int keyCode);
    void keyReleased(int keyCode, const std::map<int, int>& commands);

    // Runs one shortcut id as if its key was released.
    void runShortcut(int shortcutId);
    // Saves to slot 1 to 4 as the slot keys do; the crew remarks on it. A
    // slot that holds a game already is asked about first (Asked): the
    // player's yes writes it.
    SlotResult saveToSlot(int slot);

    // Queries of the keyboard's rules.
    // The scroll of a key press; false for keys that do not scroll.
    static bool scrollOffset(int keyCode, engine::CCPoint& offset);
    // Whether slot writing is refused for this defeat mode at this turn
    // (captain permadeath after 210.15 AE).
    static bool slotsClosed(int defeatMode, int turn);

private:
    bool panelOpen() const;
    SlotResult writeToSlot(int slot);

    KVRegionMap& map;
    engine::CCNode& mapNode;
    KVRegionMapHud* hud = nullptr;  // not retained; null = no HUD
};
