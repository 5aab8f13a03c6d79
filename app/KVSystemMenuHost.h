// What the in-game system menus ask of the running game beyond the region
// map interface: opening the options and save-slot overlays, saving, and
// whether an encounter has just been set up (then the game may not be left).
// The region map scene implements it beside KVRegionMap; a menu whose map
// does not only offers Continue safely.
#pragma once

class KVSystemMenuHost {
public:
    virtual ~KVSystemMenuHost() = default;

    // Overlays the menus hand over to.
    virtual void openOptionsMenu() = 0;
    virtual void openSaveSlots() = 0;
    // Writes the game row and the captain's turn and commits.
    virtual void saveGame() = 0;
    // Non-zero while a voyage step has set up an encounter the map has not
    // shown yet.
    virtual int getEncounterPending() = 0;
};
