// The one place where the desktop's keys become the game's key codes. Screens
// speak desktop virtual-key codes (13 enter, 27 escape, 37-40 arrows, 65-90
// letters, ...) and read the mouse wheel as the scroll keys 287/288; the GL
// view translates SDL's key events through this table, and input scripts name
// keys by the table's script names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class KeyCodeTable {
public:
    // The wheel's two directions as the game's scroll keys: 287 moves towards
    // the top of a list, 288 towards its bottom.
    static constexpr int kScrollUp = 287;
    static constexpr int kScrollDown = 288;
    // The keys screens answer by code: enter confirms, space skips a line or
    // a scene, page up and down move a list or a map a page.
    static constexpr int kEnter = 13;
    static constexpr int kSpace = 32;
    static constexpr int kPageUp = 33;
    static constexpr int kPageDown = 34;

    struct Entry {
        int32_t sdlKey;          // SDL_Keycode
        int gameCode;            // desktop virtual-key code
        std::string scriptName;  // name in input scripts, e.g. "enter", "a", "kp5"
    };

    // Queries. Game code for an SDL key, -1 when the game has no code for it.
    static int gameCodeForKey(int32_t sdlKey);
    // SDL key named in a script (names are case-insensitive), 0 when unknown.
    static int32_t keyForScriptName(const std::string& name);
    static const std::vector<Entry>& entries();
};

}  // namespace platform
