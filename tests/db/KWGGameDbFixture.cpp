/*
 * Sets up the files that the save tests rely on, names the save and map files by their number, and
 * runs SQL on an encrypted file. SetUp has to run before a test opens the save, and TearDown
 * closes the save before the base class finishes.
 */
#include "KWGGameDbFixture.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "tests/support/db/OpenKeyed.h"

void KWGGameDbFixture::SetUp() {
    KelvariHomeTest::SetUp();
    // The save attaches the working copy that the main menu installs.
    KWGDataDb data;
    data.open(false);
    data.close();
}

void KWGGameDbFixture::TearDown() {
    game.close();
    KelvariHomeTest::TearDown();
}

std::string KWGGameDbFixture::savePath(int gameId) const {
    return documents() + "game_" + std::to_string(gameId) + ".db";
}

std::string KWGGameDbFixture::mapPath(int mapId) const {
    return documents() + "map_" + std::to_string(mapId) + ".db";
}

void KWGGameDbFixture::installReadyGalaxy() {
    // Opening the map is what puts the galaxy's file in place, so the object can be closed at
    // once.
    KWGMapDb map;
    map.open(1, 2);
    map.close();
}

void KWGGameDbFixture::runSql(const std::string& path, const std::string& passphrase, const std::string& sql) {
    openKeyed(path, passphrase)->execute(sql.c_str());
}

std::string KWGGameDbFixture::sourceFile(const std::string& relativePath) {
    return readWholeFile(std::string(KELVARI_SOURCE_DIR) + "/" + relativePath);
}
