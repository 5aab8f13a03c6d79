// The statements that make the tables of "core.db": the captain index that
// KVECoreDb keeps and the maps, templates, options, summaries and unlocks
// that KVXCoreDb adds. Both classes make their tables from these, and the
// check of a core file's schema accepts what these make and nothing else.
#pragma once

namespace kvcoreschema {

inline const char* const kCreateGames =
    "CREATE TABLE Games (_id INTEGER PRIMARY KEY AUTOINCREMENT, difficult INTEGER, game_title TEXT, "
    "character_id INTEGER, rUsed INTEGER, rHash INTEGER, active INTEGER, game_setup1 TEXT, "
    "game_setup2 TEXT, region_id INTEGER, turn INTEGER, playDate TEXT);";
inline const char* const kCreateConfiguration =
    "CREATE TABLE Configuration (_id INTEGER PRIMARY KEY AUTOINCREMENT, value INTEGER, key TEXT);";
inline const char* const kCreateMap =
    "CREATE TABLE Map (_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, desc TEXT, mapSeed TEXT);";
inline const char* const kCreateTemplate =
    "CREATE TABLE Template (_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, desc TEXT, "
    "priAttributes INTEGER, priSkills INTEGER, priProfession INTEGER, priShip INTEGER, "
    "priContacts INTEGER, professionId INTEGER);";
inline const char* const kCreateOption =
    "CREATE TABLE Option (_id INTEGER PRIMARY KEY AUTOINCREMENT, optionKey INTEGER, "
    "optionValue INTEGER, optionGroup INTEGER);";
inline const char* const kCreateCoreData =
    "CREATE TABLE CoreData (_id INTEGER PRIMARY KEY AUTOINCREMENT, level INTEGER, factionId INTEGER, "
    "shipId INTEGER, turn INTEGER, status INTEGER, shipName TEXT);";
inline const char* const kCreateUnlock2 =
    "CREATE TABLE Unlock2 (_id INTEGER PRIMARY KEY AUTOINCREMENT, lockId INTEGER, gameId INTEGER, "
    "date TEXT, unlockTypeId INTEGER);";

// Every table of the file, in the order a new file makes them.
inline const char* const kCoreSchema[] = {kCreateGames,  kCreateConfiguration, kCreateMap,    kCreateTemplate,
                                          kCreateOption, kCreateCoreData,      kCreateUnlock2};

}  // namespace kvcoreschema
