// The sheets the game loads at start, which the main menu and the system
// menus draw from; the app fixtures load just these.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> startSheets() {
    return {"sheets/buttons.plist", "sheets/initial.plist", "sheets/mapbatch.plist", "sheets/gear_0.plist"};
}
