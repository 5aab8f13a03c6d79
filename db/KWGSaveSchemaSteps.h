// The versions of a captain's save and what each raised it by: the columns,
// tables and indexes every upgrade step adds. The running game upgrades an
// older save by them; the captain lists read whether a save's version fits
// the tables it holds, so a save whose version was set back by hand (its
// tables already those of a later version) is told as damaged before Launch,
// as the upgrade would find it.
#pragma once

#include <vector>

class CppSQLite3DB;

class KWGSaveSchemaSteps {
public:
    // The version the game writes.
    static constexpr int kNewest = 6;

    // One thing a step adds: a column of a table (column set), or a table or
    // index of that name (column null); sql makes it.
    struct Addition {
        int version;  // the version the step raises the save to
        const char* object;
        const char* column;
        const char* sql;
    };

    // The statements of the step that raises a save to version, in order.
    static std::vector<const char*> statementsTo(int version);
    // Whether a save stamped with version holds the tables that version
    // has: a version the game wrote (1 to kNewest) and nothing yet of what
    // the steps past it add.
    static bool versionFitsTables(CppSQLite3DB& db, int version);

private:
    static bool holds(CppSQLite3DB& db, const Addition& addition);
};
