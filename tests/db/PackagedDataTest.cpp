/*
 * Checks the packaged data as it ships: each database must be encrypted, open under its own
 * passphrase and refuse the save passphrase, while the save schema script must equal its source
 * byte for byte. Packaged files are looked up through KELVARI_RESOURCES, and passphrases are
 * unscrambled from the build settings with the build's own scramble value.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "DbBuildSettings.h"
#include "tests/support/TempFolder.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEBaseDb.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

std::string resource(const std::string& name) {
    const char* folder = std::getenv("KELVARI_RESOURCES");
    return std::string(folder ? folder : "resources") + "/" + name;
}

template <size_t N>
std::string passphraseFrom(const char (&stored)[N]) {
    // Leaves out the array's last element, the closing zero of a string literal. The explicit
    // length keeps a zero byte inside the stored key, where a plain C string would stop.
    return KVEBaseDb::xorString(std::string(stored, N - 1), KELVARI_DB_SCRAMBLE_VALUE);
}

struct Packaged {
    const char* file;
    std::string passphrase;
    const char* table;
};

TEST(PackagedDataTest, DatabasesOpenUnderTheirPassphrasesOnly) {
    const Packaged packaged[] = {
        {"data.mp3", passphraseFrom(KELVARI_DB_DATA_KEY_STORED), "Config"},
        {"map_1.mp3", passphraseFrom(KELVARI_DB_MAP_KEY_STORED), "MapFaction"},
        {"map_2.mp3", passphraseFrom(KELVARI_DB_MAP_KEY_STORED), "MapFaction"},
        {"datamap.mp3", passphraseFrom(KELVARI_DB_MAP_KEY_STORED), "MapFaction"},
        {"datamap_v2.mp3", passphraseFrom(KELVARI_DB_MAP_KEY_STORED), "MapFaction"},
    };
    for (const Packaged& p : packaged) {
        // The game copies the packaged file before opening it; so does this.
        TempFolder folder;
        const std::string bytes = readWholeFile(resource(p.file));
        ASSERT_FALSE(bytes.empty()) << p.file;
        // The file must be whole 4096-byte pages, and neither SQLite's plain header nor the
        // table's name may be readable in it.
        EXPECT_EQ(bytes.size() % 4096, 0u) << p.file;
        EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos) << p.file;
        EXPECT_EQ(bytes.find(p.table), std::string::npos) << p.file;
        {
            std::FILE* out = std::fopen(folder.file("copy.db").c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
        CppSQLite3DB db;
        openKeyed(db, folder.file("copy.db"), p.passphrase);
        EXPECT_TRUE(db.hasTable(p.table)) << p.file;
        db.close();

        // Opening under the wrong passphrase is not expected to throw; the refusal comes with the
        // first read, here hasTable.
        openKeyed(db, folder.file("copy.db"), passphraseFrom(KELVARI_DB_SAVE_KEY_STORED));
        EXPECT_THROW(db.hasTable(p.table), CppSQLite3Exception) << p.file;
    }
}

TEST(PackagedDataTest, SaveSchemaScriptShipsAsWritten) {
    const std::string shipped = readWholeFile(resource("datag.mp3"));
    EXPECT_FALSE(shipped.empty());
    EXPECT_EQ(shipped, readWholeFile(std::string(KELVARI_SOURCE_DIR) + "/data/datag.sql"));
}

}  // namespace
