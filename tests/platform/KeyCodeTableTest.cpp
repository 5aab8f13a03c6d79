/*
 * Checks the table that links SDL keys to the game's key codes and to the names scripts use. One
 * lookup goes from SDL key to code, the other from script name to SDL key, and both signal a miss
 * by a value: -1 or SDLK_UNKNOWN.
 */
#include "platform/KeyCodeTable.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

using platform::KeyCodeTable;

TEST(KeyCodeTable, MapsSdlKeysToDesktopCodes) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // SDL keycodes can't be passed through as they are: SDLK_a is 97 and must become 65, while 97
    // is the code for keypad 1. Several keys may share a code, as both Shifts do with 16, so a
    // code doesn't identify one key.
    const Case cases[] = {
        {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13},  {SDLK_ESCAPE, 27},  {SDLK_SPACE, 32},    {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34}, {SDLK_LEFT, 37},      {SDLK_UP, 38},      {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
        {SDLK_0, 48},        {SDLK_9, 57},         {SDLK_a, 65},       {SDLK_m, 77},        {SDLK_z, 90},
        {SDLK_KP_0, 96},     {SDLK_KP_1, 97},      {SDLK_KP_9, 105},   {SDLK_BACKSPACE, 8}, {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16},   {SDLK_MINUS, 189},    {SDLK_PERIOD, 190}, {SDLK_QUOTE, 186},   {SDLK_F1, -1},
        {SDLK_TAB, -1},      {SDLK_SEMICOLON, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeTable::gameCodeForKey(c.key), c.code) << SDL_GetKeyName(c.key);
    }
}

TEST(KeyCodeTable, ScriptNamesAreUniqueAndRoundTrip) {
    std::set<std::string> names;
    for (const KeyCodeTable::Entry& e : KeyCodeTable::entries()) {
        // A repeated name would make insert report false; the name lookup could then reach just
        // one of the two entries.
        EXPECT_TRUE(names.insert(e.scriptName).second) << e.scriptName;
        EXPECT_EQ(KeyCodeTable::keyForScriptName(e.scriptName), e.sdlKey) << e.scriptName;
    }
    // Names match whatever their case.
    EXPECT_EQ(KeyCodeTable::keyForScriptName("Enter"), SDLK_RETURN);
    EXPECT_EQ(KeyCodeTable::keyForScriptName("KP7"), SDLK_KP_7);
    EXPECT_EQ(KeyCodeTable::keyForScriptName("f1"), SDLK_UNKNOWN);
    EXPECT_EQ(KeyCodeTable::keyForScriptName(""), SDLK_UNKNOWN);
}
