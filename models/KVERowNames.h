// Names as the row classes read them from a save, a galaxy or the list of
// captains. The game never writes a name longer than kLongest bytes (a
// player types 25 characters; the longest name of the catalogue has 54), so
// a longer one comes from a stranger's file and is cut where it is read, at
// the end of a character: a name of 100,000 characters would otherwise
// vanish from its label and slow every query and save that carries it.
#pragma once

#include <cstddef>
#include <string>

class CppSQLite3Query;

class KVERowNames {
public:
    static constexpr size_t kLongest = 128;

    // Whether a column holds such a name ("name", "displayName",
    // "gameTitle", "game_title", "shipName").
    static bool isNameColumn(const char* column);
    // The cell's text (empty for null), cut when the column holds a name.
    static std::string read(const char* column, const char* text);
    // A name column of the cursor's row, cut (nullValue when NULL); for
    // the readers that fill rows by hand.
    static std::string column(CppSQLite3Query& row, const char* name, const char* nullValue = "");
    // The text cut to at most kLongest bytes at the end of a character.
    static std::string cut(const std::string& text);
};
