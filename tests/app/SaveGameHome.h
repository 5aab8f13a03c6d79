// A fresh player home for the tests of stored games: KELVARI_HOME points at a
// temporary folder for the test's lifetime, and the test can write a
// captain's save database with the rows a slot summary and a restore read
// (game row, configuration, captain, active ship), change them later, and
// add the captain's rows to the core database.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryHome.h"

class KVXCoreDb;

// What a written save holds.
struct SaveRows {
    int turn = 40;
    int defeatMode = 0;
    std::string captain = "Ilse Varro";
    int level = 3;
    int status = 0;  // the Character row's status; 5 is dead
    std::string ship = "Saltwind";
    int shipType = 1;
};

class SaveGameHome : public ::testing::Test {
protected:
    // The documents folder, ending in "/".
    std::string documents() const { return TemporaryHome::documents(); }
    std::string savePath(int gameId) const;

    // Writes game_<id>.db on galaxy 1 with the given rows (a new file).
    void writeSave(int gameId, const SaveRows& rows);
    // Rewrites the turn, the captain's level and name of an existing save.
    void changeSave(int gameId, int turn, int level, const std::string& captain);
    // A Games row with its CoreData row; answers the captain id. profession
    // is the row's starting-profession setting (empty: never set).
    int addCaptain(KVXCoreDb& coreDb, const std::string& title, int level, int status, int turn,
                   const std::string& profession = "");
    // Dates the captain's last play that many minutes back, so that a test
    // knows the captain list's order (last played first) whatever second of
    // the clock its rows were written in. Opens the core database itself.
    void setPlayedMinutesAgo(int gameId, int minutes);
    // Stores that moment (UTC, "2026-12-18 06:02:00") as the captain's last play.
    void setPlayDate(int gameId, const std::string& utcText);

    static std::string fileBytes(const std::string& path) { return readWholeFile(path); }
    static void writeFile(const std::string& path, const std::string& bytes);
    static bool exists(const std::string& path);

private:
    TemporaryHome m_home{"app"};
};
