// What a continued game must keep, read from a save as one line per thing a
// player would check, so that the end-to-end roads can compare a save before
// and after it is continued; and the reading of one text from a save.
#pragma once

#include <string>

class CppSQLite3DB;

class SaveLines {
public:
    // The lines of the save.
    static SaveLines read(CppSQLite3DB& save);
    // The first column of the first row sql gives; empty when none.
    static std::string text(CppSQLite3DB& save, const std::string& sql);

    std::string game;      // turn, quadrant, tile and money
    std::string cargo;     // every cargo row of the active ship
    std::string crew;      // every member of the active ship
    std::string missions;  // every mission, its state and its steps
};
