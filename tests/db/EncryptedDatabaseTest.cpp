/*
 * Checks on real files in a temporary folder that a keyed SQLite database opens under its own key
 * alone, shows no plain text in the file or its journal, and stays whole when its key is changed,
 * added, removed or refused. Most tests write rows through createKeyed, whose connection ends with
 * the call, then open the file again with openKeyed and compare it with expectRows or search its
 * raw bytes. A wrong key is not noticed on opening but at the first statement that reads a page,
 * so firstReadError runs a query to bring it out. Writer and checker share rowText, which rebuilds
 * each row from its id.
 */
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/TempFolder.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/storage/PageCodecHooks.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// The two keys differ in the last character alone, so a file that refuses one of them shows that
// the end of the passphrase counts too.
const std::string kKeyEncryptedDatabase = "Kx7#pQ2!vR9@tL4$";
const std::string kOtherKey = "Kx7#pQ2!vR9@tL4%";
// At about 30 bytes of text a row this gives some 90,000 bytes, over twenty pages of 4096. The
// tests that shrink the cache to 10 pages need that many to push changed pages out before the
// commit.
constexpr int kRows = 3000;

// The text depends on the id alone: 7 gives "secret-row-7-cargo-manifest". Its start is the mark
// expectNothingInClear looks for, so changing one means changing the other.
std::string rowText(int id) {
    return "secret-row-" + std::to_string(id) + "-cargo-manifest";
}

// Needs a database without a Cargo table. The ids are bound explicitly from 1 to count, the run
// expectRows counts along, and one transaction holds all the inserts so they cost a single commit.
void writeRows(CppSQLite3DB& db, int count) {
    db.execute("create table Cargo (_id integer primary key, payload text);");
    db.execute("begin transaction;");
    CppSQLite3Statement insert = db.prepare("insert into Cargo (_id, payload) values (?1, ?2);");
    for (int id = 1; id <= count; ++id) {
        insert.bindInt(1, id);
        insert.bindText(2, rowText(id).c_str());
        insert.execute();
    }
    insert.finalize();
    db.execute("commit transaction;");
}

// Every row comes back as written.
void expectRows(CppSQLite3DB& db, int count) {
    CppSQLite3Query rows = db.query("select _id, payload from Cargo order by _id;");
    int expected = 1;
    // expected moves with the cursor and ends one past the last id: 3000 rows leave it at 3001,
    // hence the subtraction below. Missing rows at the end are caught only by that last
    // comparison.
    for (; !rows.atEnd(); rows.next(), ++expected) {
        // An ASSERT leaves this helper at the first wrong row, which avoids a failure for each row
        // after it; the calling test still goes on.
        ASSERT_EQ(rows.getIntAt(0, -1), expected);
        ASSERT_EQ(rows.getStringAt(1, ""), rowText(expected));
    }
    EXPECT_EQ(expected - 1, count);
}

// What a reader of the file learns without the key.
void expectNothingInClear(const std::string& bytes, const std::string& what) {
    // Looks for the row text, the magic string that starts a plain SQLite file, and the schema.
    // SQLite stores the schema's opening words in capitals although writeRows types them in lower
    // case. Empty bytes would pass all three, which is why the journal test checks the size first.
    EXPECT_EQ(bytes.find("secret-row"), std::string::npos) << what;
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos) << what;
    EXPECT_EQ(bytes.find("CREATE TABLE"), std::string::npos) << what;
}

// Returns the code of the error the first read throws, or SQLITE_OK when the key fits; message is
// written only on an error. Opening stays outside the try block, so an exception from openKeyed
// would reach the test instead of being counted as a read error.
int firstReadError(const std::string& path, const std::string& key, std::string* message) {
    CppSQLite3DB db;
    openKeyed(db, path, key);
    try {
        // The user version lives in the header on the first page, so asking for it makes the
        // connection read and decrypt that page.
        db.queryInt("pragma user_version;", 0);
    } catch (const CppSQLite3Exception& error) {
        *message = error.errorMessage();
        return error.errorCode();
    }
    return SQLITE_OK;
}

class EncryptedDatabaseTest : public ::testing::Test {
protected:
    std::string path() const { return folder.file("game.db"); }

    // The connection is local, so later reads come from the file through a new connection and not
    // from pages this one had cached.
    void createKeyed(const std::string& key) {
        CppSQLite3DB db;
        openKeyed(db, path(), key);
        writeRows(db, kRows);
    }

    TempFolder folder;
};

TEST_F(EncryptedDatabaseTest, SamePassphraseReadsEveryRowBack) {
    createKeyed(kKeyEncryptedDatabase);
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    expectRows(db, kRows);
    // The encrypted file is still a whole number of 4096-byte pages, with nothing added before or
    // after them.
    EXPECT_EQ(readWholeFile(path()).size() % 4096, 0u);
}

TEST_F(EncryptedDatabaseTest, AnotherPassphraseFailsAtTheFirstRead) {
    createKeyed(kKeyEncryptedDatabase);
    // A near miss and no key at all must fail alike: with an empty key the file is read as a plain
    // one, and its first bytes are not SQLite's header.
    for (const std::string& key : {kOtherKey, std::string()}) {
        std::string message;
        EXPECT_EQ(firstReadError(path(), key, &message), SQLITE_NOTADB);
        EXPECT_EQ(message, "UNKNOWN_ERROR[26]: file is not a database");
    }
}

TEST_F(EncryptedDatabaseTest, NoPageOfTheFileIsInClear) {
    createKeyed(kKeyEncryptedDatabase);
    expectNothingInClear(readWholeFile(path()), "database file");
}

TEST_F(EncryptedDatabaseTest, NoPageOfTheOpenJournalOrSpilledFileIsInClear) {
    createKeyed(kKeyEncryptedDatabase);
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    db.execute("pragma cache_size=10;");  // forces changed pages out before commit
    db.execute("begin transaction;");
    // Touches every row, so the original pages go to the journal while changed ones spill into the
    // file. The new text keeps the "secret-row" mark, so both are searched for something they
    // really hold.
    db.execute("update Cargo set payload = 'secret-row-changed-' || _id;");
    // Has to be read while the transaction is open, since in this journal mode ending it deletes
    // the file.
    const std::string journal = readWholeFile(path() + "-journal");
    ASSERT_GT(journal.size(), 100000u) << "the transaction should have journaled most pages";
    expectNothingInClear(journal, "journal");
    expectNothingInClear(readWholeFile(path()), "database file mid-transaction");
    // Rolling back puts the journaled pages into the file again; the check after it proves they
    // still decrypt to the original rows.
    db.execute("rollback;");
    expectRows(db, kRows);
}

TEST_F(EncryptedDatabaseTest, KeysApplyToAPassphraseWithAnyBytes) {
    // The length is given because the zero byte would otherwise end the string at "ab". Opening
    // with just "ab" must fail below, which shows that the bytes after the zero are part of the
    // key.
    const std::string withZero("ab\0cd", 5);
    createKeyed(withZero);
    {
        CppSQLite3DB db;
        openKeyed(db, path(), withZero);
        expectRows(db, kRows);
    }
    std::string message;
    EXPECT_EQ(firstReadError(path(), "ab", &message), SQLITE_NOTADB);

    TempFolder other;
    // Quotes, a semicolon and a comment mark would break a key pasted into SQL text, so this one
    // shows that the key is taken as plain bytes.
    const std::string quoted = "it's a \"key\"; --";
    CppSQLite3DB db;
    openKeyed(db, other.file("q.db"), quoted);
    writeRows(db, 10);
    db.close();
    openKeyed(db, other.file("q.db"), quoted);
    expectRows(db, 10);
}

TEST_F(EncryptedDatabaseTest, RekeyToANewKeyThenToNone) {
    createKeyed(kKeyEncryptedDatabase);
    {
        CppSQLite3DB db;
        openKeyed(db, path(), kKeyEncryptedDatabase);
        ASSERT_EQ(sqlite3_rekey(db.handle(), kOtherKey.data(), static_cast<int>(kOtherKey.size())), SQLITE_OK);
        expectRows(db, kRows);  // the same connection reads on under the new key
    }
    std::string message;
    EXPECT_EQ(firstReadError(path(), kKeyEncryptedDatabase, &message), SQLITE_NOTADB);
    expectNothingInClear(readWholeFile(path()), "after rekey");
    {
        CppSQLite3DB db;
        openKeyed(db, path(), kOtherKey);
        expectRows(db, kRows);
        // A null key of length 0 removes the encryption: the file is rewritten in clear and the
        // same connection reads on.
        ASSERT_EQ(sqlite3_rekey(db.handle(), nullptr, 0), SQLITE_OK);
        expectRows(db, kRows);
    }
    // rfind from position 0 can match only at the very start, so this asks whether the file begins
    // with the plain header.
    EXPECT_EQ(readWholeFile(path()).rfind("SQLite format 3", 0), 0u);
    CppSQLite3DB plain;
    openKeyed(plain, path(), "");
    expectRows(plain, kRows);
}

TEST_F(EncryptedDatabaseTest, RekeyEncryptsAPlainDatabase) {
    {
        CppSQLite3DB db;
        openKeyed(db, path(), "");
        writeRows(db, kRows);
        EXPECT_EQ(sqlite3_rekey(db.handle(), nullptr, 0), SQLITE_OK);  // nothing to do
        ASSERT_EQ(
            sqlite3_rekey(db.handle(), kKeyEncryptedDatabase.data(), static_cast<int>(kKeyEncryptedDatabase.size())),
            SQLITE_OK);
        // Written by the connection that has just changed keys, so it shows that later writes are
        // encrypted as well. Without an id the row takes the next one, 3001.
        db.execute("insert into Cargo (payload) values ('secret-row-after');");
    }
    expectNothingInClear(readWholeFile(path()), "after encrypting");
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    EXPECT_EQ(db.queryInt("select count(*) from Cargo;", 0), kRows + 1);
}

TEST_F(EncryptedDatabaseTest, RekeyWithTheWrongCurrentKeyChangesNothing) {
    createKeyed(kKeyEncryptedDatabase);
    const std::string before = readWholeFile(path());
    CppSQLite3DB db;
    openKeyed(db, path(), kOtherKey);
    EXPECT_NE(sqlite3_rekey(db.handle(), "new", 3), SQLITE_OK);
    EXPECT_STREQ(sqlite3_errmsg(db.handle()),
                 "Error beginning rekey transaction. Make sure that the current encryption key is correct.");
    // Closed before the comparison, so that nothing the connection might still write could escape
    // it.
    db.close();
    EXPECT_EQ(readWholeFile(path()), before);
}

TEST_F(EncryptedDatabaseTest, RekeyThatCannotCommitKeepsTheOldKey) {
    createKeyed(kKeyEncryptedDatabase);
    CppSQLite3DB reader;
    openKeyed(reader, path(), kKeyEncryptedDatabase);
    CppSQLite3Query open = reader.query("select _id from Cargo;");  // holds a read lock
    {
        CppSQLite3DB db;
        openKeyed(db, path(), kKeyEncryptedDatabase);
        db.execute("pragma cache_size=10;");
        // With no wait the lock conflict is reported at once. The reader's shared lock lets this
        // connection start its transaction, but it blocks the exclusive lock needed to write into
        // the file.
        sqlite3_busy_timeout(db.handle(), 0);
        EXPECT_EQ(sqlite3_rekey(db.handle(), kOtherKey.data(), static_cast<int>(kOtherKey.size())), SQLITE_BUSY);
        EXPECT_STREQ(sqlite3_errmsg(db.handle()), "Error while rekeying database page. Transaction Canceled.");
        // After the failure the connection must be back on the old key, or these reads would not
        // decrypt. They can run beside the reader because shared locks do not exclude each other.
        expectRows(db, kRows);
        // Letting go of the read lock is what allows the insert below to commit.
        open.finalize();
        reader.close();
        db.execute("insert into Cargo (payload) values ('secret-row-after-failed-rekey');");
    }
    std::string message;
    EXPECT_EQ(firstReadError(path(), kOtherKey, &message), SQLITE_NOTADB);
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    EXPECT_EQ(db.queryInt("select count(*) from Cargo;", 0), kRows + 1);
}

TEST_F(EncryptedDatabaseTest, AttachReadsAndWritesUnderTheAttachedKey) {
    // The apostrophe in the file name, like the one in the schema name further down, would end an
    // SQL string early if attach did not quote it.
    const std::string dataPath = folder.file("data's.db");
    {
        CppSQLite3DB data;
        openKeyed(data, dataPath, kOtherKey);
        writeRows(data, 500);
    }
    createKeyed(kKeyEncryptedDatabase);
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    db.attach(dataPath.c_str(), "data", kOtherKey.data(), static_cast<int>(kOtherKey.size()));
    EXPECT_EQ(db.queryInt("select count(*) from data.Cargo;", 0), 500);
    db.execute("insert into data.Cargo (payload) values ('secret-row-attached');");
    db.execute("detach database data;");
    expectNothingInClear(readWholeFile(dataPath), "attached file");

    // Without a key the attached file gets the main database's keys.
    const std::string sibling = folder.file("sibling.db");
    db.attach(sibling.c_str(), "it's", nullptr, 0);
    db.execute("create table \"it's\".Log (line text);");
    db.execute("insert into \"it's\".Log values ('secret-row-log');");
    db.execute("detach database \"it's\";");
    expectNothingInClear(readWholeFile(sibling), "sibling file");
    CppSQLite3DB check;
    // Opening the sibling by itself under the main key proves which key it was written with;
    // reading it while attached would not.
    openKeyed(check, sibling, kKeyEncryptedDatabase);
    EXPECT_EQ(check.queryInt("select count(*) from Log;", 0), 1);
}

TEST_F(EncryptedDatabaseTest, AttachWithTheWrongKeyFails) {
    const std::string dataPath = folder.file("data.db");
    {
        CppSQLite3DB data;
        openKeyed(data, dataPath, kOtherKey);
        writeRows(data, 5);
    }
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    try {
        // The wrong key shows during the attach itself, because attaching reads the new file's
        // schema.
        db.attach(dataPath.c_str(), "data", kKeyEncryptedDatabase.data(),
                  static_cast<int>(kKeyEncryptedDatabase.size()));
        FAIL() << "attach should fail";
    } catch (const CppSQLite3Exception& error) {
        EXPECT_EQ(error.errorCode(), SQLITE_NOTADB);
    }
    // The failed attach left no key armed for the next file opened.
    CppSQLite3DB plain;
    openKeyed(plain, folder.file("plain.db"), "");
    plain.execute("create table T (x);");
    plain.close();
    EXPECT_EQ(readWholeFile(folder.file("plain.db")).rfind("SQLite format 3", 0), 0u);
}

TEST_F(EncryptedDatabaseTest, StaysInRollbackJournalMode) {
    createKeyed(kKeyEncryptedDatabase);
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    CppSQLite3Query mode = db.query("pragma journal_mode=WAL;");
    EXPECT_STREQ(mode.getStringAt(0, ""), "delete");
    mode.finalize();
    EXPECT_EQ(db.queryInt("pragma temp_store;", -1), 2);  // MEMORY
}

// A connection reads the first page again at every transaction, and the
// layer keeps what it decrypted last: a file replaced in place between two
// reads (another save of the same key, one commit further) must read as the
// new file, not as the page kept.
TEST_F(EncryptedDatabaseTest, AFileReplacedBetweenTwoReadsReadsAsTheNewFile) {
    // Each insert commits by itself, so the two saves differ by one row and by one commit while
    // sharing key and schema. That makes their first pages as alike as two different files can
    // plausibly be.
    const auto makeSave = [](const std::string& file, int rows) {
        CppSQLite3DB db;
        openKeyed(db, file, kKeyEncryptedDatabase);
        db.execute("create table Cargo (_id integer primary key, payload text);");
        for (int row = 0; row < rows; ++row) {
            db.execute("insert into Cargo (payload) values ('hold');");
        }
    };
    makeSave(path(), 1);
    makeSave(folder.file("other.db"), 2);
    CppSQLite3DB db;
    openKeyed(db, path(), kKeyEncryptedDatabase);
    // This first read fills what the connection keeps; the file is then overwritten while no
    // transaction holds a lock on it.
    EXPECT_EQ(db.queryInt("select count(*) from Cargo;", -1), 1);
    folder.write("game.db", readWholeFile(folder.file("other.db")));
    EXPECT_EQ(db.queryInt("select count(*) from Cargo;", -1), 2);
}

TEST_F(EncryptedDatabaseTest, KeyPragmasAreRefusedRatherThanIgnored) {
    CppSQLite3DB db;
    openKeyed(db, path(), "");
    for (const char* sql : {"pragma key='secret';", "PRAGMA main.rekey = 'secret';", "pragma hexkey='00ff';"}) {
        try {
            db.execute(sql);
            ADD_FAILURE() << sql << " should fail";
        } catch (const CppSQLite3Exception& error) {
            EXPECT_NE(std::string(error.errorMessage()).find("key functions"), std::string::npos) << sql;
        }
    }
}

}  // namespace
