// The sheets the running game has at hand without a screen loading its own:
// those it loads at start and those it loads when a frame is first asked
// for. Fixtures of the menus and of the running game's screens load these.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> startSheets() {
    return {"sheets/buttons.plist", "sheets/initial.plist", "sheets/mapbatch.plist", "sheets/gear_0.plist",
            "sheets/gear_1.plist"};
}

// And those the region map's loading screen adds before the running game's
// first screen: a fixture of a launched game has them as the game does.
inline std::vector<std::string> mapLoadSheets() {
    return {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"};
}
