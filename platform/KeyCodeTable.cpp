/*
 * Holds the key table as one list, built on first use and searched from the front in both
 * directions: SDL key to game code, and script name to SDL key. Several SDL keys may share a game
 * code (both enter keys give 13), so a code alone does not lead back to one key.
 */
#include "platform/KeyCodeTable.h"

#include <SDL_keycode.h>

#include <cctype>

namespace platform {

namespace {

std::vector<KeyCodeTable::Entry> buildTable() {
    std::vector<KeyCodeTable::Entry> t = {
        {SDLK_BACKSPACE, 8, "backspace"},
        {SDLK_RETURN, 13, "enter"},
        {SDLK_KP_ENTER, 13, "kpenter"},
        {SDLK_LSHIFT, 16, "shift"},
        {SDLK_RSHIFT, 16, "rshift"},
        {SDLK_ESCAPE, 27, "escape"},
        {SDLK_SPACE, 32, "space"},
        {SDLK_PAGEUP, 33, "pageup"},
        {SDLK_PAGEDOWN, 34, "pagedown"},
        {SDLK_LEFT, 37, "left"},
        {SDLK_UP, 38, "up"},
        {SDLK_RIGHT, 39, "right"},
        {SDLK_DOWN, 40, "down"},
        // Punctuation under the desktop codes the name keyboard gives its
        // keys: its apostrophe carries 186, so the apostrophe key does.
        {SDLK_QUOTE, 186, "apostrophe"},
        {SDLK_MINUS, 189, "minus"},
        {SDLK_PERIOD, 190, "period"},
    };
    // SDL's digit and letter keycodes are their ASCII values and so run without gaps: i = 5 gives
    // SDLK_5, code 53 and the name "5".
    for (int i = 0; i < 10; ++i) {
        t.push_back({SDLK_0 + i, 48 + i, std::string(1, static_cast<char>('0' + i))});
    }
    // SDL's letters are lower case while the game codes are the capitals' values: i = 2 gives
    // SDLK_c, code 67 and "c".
    for (int i = 0; i < 26; ++i) {
        t.push_back({SDLK_a + i, 65 + i, std::string(1, static_cast<char>('a' + i))});
    }
    // SDL numbers the keypad 1..9 then 0, so list it rather than count.
    static const int32_t keypad[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                       SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
    for (int i = 0; i < 10; ++i) {
        t.push_back({keypad[i], 96 + i, "kp" + std::to_string(i)});
    }
    return t;
}

std::string lowerCase(std::string s) {
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::vector<KeyCodeTable::Entry>& KeyCodeTable::entries() {
    static const std::vector<Entry> table = buildTable();
    return table;
}

int KeyCodeTable::gameCodeForKey(int32_t sdlKey) {
    for (const Entry& e : entries()) {
        if (e.sdlKey == sdlKey) return e.gameCode;
    }
    return -1;
}

int32_t KeyCodeTable::keyForScriptName(const std::string& name) {
    // Only the asked name is lowered, so names in the table must be written in lower case.
    std::string wanted = lowerCase(name);
    for (const Entry& e : entries()) {
        if (e.scriptName == wanted) return e.sdlKey;
    }
    return SDLK_UNKNOWN;
}

}  // namespace platform
