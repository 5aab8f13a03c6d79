// The home of the save-database tests: a fresh player folder with the game
// data in place, the save database object under test, and the ways the
// tests prepare files around it (a ready galaxy, a small generated one,
// a save written in an older schema).
#pragma once

#include <string>

#include "KelvariHome.h"
#include "db/KWGGameDb.h"

class KWGGameDbFixture : public KelvariHomeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string savePath(int gameId) const;
    std::string mapPath(int mapId) const;

    // Galaxy 1, copied from the package as the game does.
    void installReadyGalaxy();
    // Runs SQL on an encrypted file under a database kind's passphrase.
    static void runSql(const std::string& path, const std::string& passphrase, const std::string& sql);
    // A source file of the project, read whole.
    static std::string sourceFile(const std::string& relativePath);

    KWGGameDb game;
};
