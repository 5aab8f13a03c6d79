/*
 * Checks the transaction rules of the database base class, its closing, and the XOR that turns a
 * stored key into a passphrase. SampleDb adds just enough to open a keyed file and to reach the
 * raw connection, through which the tests run SQL and read the autocommit flag. At most one
 * transaction is open at a time, and a begin or commit that does not fit the current state runs
 * nothing.
 */
#include <string>

#include <gtest/gtest.h>

#include "DbBuildSettings.h"
#include "tests/support/TempFolder.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEBaseDb.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// A database class as the game's own ones are: opens its file keyed.
class SampleDb : public KVEBaseDb {
public:
    void open(const std::string& path, const std::string& passphrase) {
        // The path is set only after the opening has succeeded; if openKeyed throws, m_path keeps
        // its former value.
        openKeyed(*m_db, path, passphrase);
        m_path = path;
    }
    CppSQLite3DB& connection() { return *m_db; }
};

class KVEBaseDbTest : public ::testing::Test {
protected:
    void SetUp() override { db.open(folder.file("sample.db"), "sample-passphrase"); }

    TempFolder folder;
    SampleDb db;
};

TEST_F(KVEBaseDbTest, NewFileHasUserVersionZero) {
    EXPECT_EQ(db.readUserVersion(), 0);
    db.connection().execute("pragma user_version=1;");
    EXPECT_EQ(db.readUserVersion(), 1);
}

TEST_F(KVEBaseDbTest, TransactionsNeverNest) {
    db.connection().execute("create table T (x);");
    // A call that runs nothing returns the same number as the autocommit flag at that moment: 1
    // here, and 0 for the second begin below.
    EXPECT_EQ(db.commitTransaction(), 1);  // none open: nothing runs
    db.beginTransaction();
    EXPECT_FALSE(db.connection().isAutocommit());
    EXPECT_EQ(db.beginTransaction(), 0);  // already open: nothing runs
    db.connection().execute("insert into T values (1);");
    db.commitTransaction();
    EXPECT_TRUE(db.connection().isAutocommit());
    EXPECT_EQ(db.commitTransaction(), 1);

    // A save point: commit then begin keeps exactly one transaction open.
    db.beginTransaction();
    db.connection().execute("insert into T values (2);");
    db.commitTransaction();
    db.beginTransaction();
    db.connection().execute("insert into T values (3);");
    db.close();  // closing drops the open transaction
    db.open(folder.file("sample.db"), "sample-passphrase");
    // Rows 1 and 2 were committed; row 3 was still in the open transaction when the database
    // closed, so two remain.
    EXPECT_EQ(db.connection().queryInt("select count(*) from T;", 0), 2);
}

TEST_F(KVEBaseDbTest, ClosedDatabaseRefusesTransactionsButClosesQuietly) {
    db.close();
    db.close();
    EXPECT_THROW(db.beginTransaction(), CppSQLite3Exception);
    EXPECT_THROW(db.commitTransaction(), CppSQLite3Exception);
}

TEST(KVEBaseDbXorTest, XorStringIsItsOwnInverse) {
    EXPECT_EQ(KVEBaseDb::xorString("", 0x5A), "");
    // The length comes from the array, less its closing zero, because scrambled bytes may include
    // a zero that would cut a C string short.
    const std::string stored(KELVARI_DB_MAP_KEY_STORED, sizeof(KELVARI_DB_MAP_KEY_STORED) - 1);
    const std::string passphrase = KVEBaseDb::xorString(stored, KELVARI_DB_SCRAMBLE_VALUE);
    EXPECT_EQ(passphrase.size(), 16u);
    EXPECT_NE(passphrase, stored);
    EXPECT_EQ(KVEBaseDb::xorString(passphrase, KELVARI_DB_SCRAMBLE_VALUE), stored);
    // Byte by byte: 0x61 ^ 0x61 is 0, 0 ^ 0x61 is 'a', and 0x62 ^ 0x61 is 3. Zero bytes go in and
    // come out without changing the length.
    EXPECT_EQ(KVEBaseDb::xorString(std::string("a\0b", 3), 0x61), std::string("\0a\x03", 3));
}

}  // namespace
