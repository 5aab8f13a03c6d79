#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/TempFolder.h"
#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

const std::string kSyncTestKey = "deferred-sync-key";

// One commit that writes the main database and, when asked, an attached one
// too (a commit over two files, through a super-journal).
void commitSyncTestRows(CppSQLite3DB& db, bool alsoAttached) {
    db.execute("begin transaction;");
    db.execute("insert into Cargo (payload) values ('hold');");
    if (alsoAttached) {
        db.execute("insert into other.Cargo (payload) values ('hold');");
    }
    db.execute("commit transaction;");
}

class DeferredSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        openKeyed(m_db, m_folder.file("save.db"), kSyncTestKey);
        m_db.execute("create table Cargo (_id integer primary key, payload text);");
        m_db.attach(m_folder.file("list.db").c_str(), "other", kSyncTestKey.data(),
                    static_cast<int>(kSyncTestKey.size()));
        m_db.execute("create table other.Cargo (_id integer primary key, payload text);");
    }

    void TearDown() override {
        CodecVfs::setSyncsDeferred(false);
        m_db.close();
    }

    // The syncs the layer asks of the system while step runs.
    template <typename Step>
    long syncsDuring(Step step) {
        const long before = CodecVfs::syncsDone();
        step();
        return CodecVfs::syncsDone() - before;
    }

    TempFolder m_folder{"deferred-sync"};
    CppSQLite3DB m_db;
};

TEST_F(DeferredSyncTest, ACommitWaitsForTheDiskOnlyWhenSyncsAreNotDeferred) {
    struct Case {
        const char* what;
        bool deferred;
        bool alsoAttached;
    };
    const Case cases[] = {
        {"one file, synced", false, false},
        {"two files, synced", false, true},
        {"one file, deferred", true, false},
        {"two files, deferred", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CodecVfs::setSyncsDeferred(c.deferred);
        const long syncs = syncsDuring([&] { commitSyncTestRows(m_db, c.alsoAttached); });
        if (c.deferred) {
            EXPECT_EQ(syncs, 0);
            // The durable point pays every file the commit wrote, and its
            // folder; a second one finds nothing owed.
            EXPECT_GE(syncsDuring([] { EXPECT_EQ(CodecVfs::syncDeferred(), SQLITE_OK); }), c.alsoAttached ? 3 : 2);
            EXPECT_EQ(syncsDuring([] { EXPECT_EQ(CodecVfs::syncDeferred(), SQLITE_OK); }), 0);
        } else {
            EXPECT_GE(syncs, c.alsoAttached ? 4 : 2);
        }
    }
}

// A transaction whose changed pages spilled into the file before its commit:
// the durable point syncs its journal too, or a power cut could leave pages
// on the disk that no journal there can take back.
TEST_F(DeferredSyncTest, ADurablePointInsideATransactionSyncsItsJournal) {
    CodecVfs::setSyncsDeferred(true);
    m_db.execute("pragma cache_size=10;");
    m_db.execute("begin transaction;");
    for (int row = 0; row < 400; ++row) {
        m_db.execute("insert into Cargo (payload) values (randomblob(300));");
    }
    ASSERT_FALSE(readWholeFile(m_folder.file("save.db-journal")).empty());
    EXPECT_GE(syncsDuring([] { EXPECT_EQ(CodecVfs::syncDeferred(), SQLITE_OK); }), 1);
    m_db.execute("rollback transaction;");
}

TEST_F(DeferredSyncTest, AFileThatOwesASyncPaysItAsItCloses) {
    CodecVfs::setSyncsDeferred(true);
    commitSyncTestRows(m_db, true);
    EXPECT_GE(syncsDuring([this] { m_db.close(); }), 2);
    EXPECT_EQ(syncsDuring([] { EXPECT_EQ(CodecVfs::syncDeferred(), SQLITE_OK); }), 0);

    // What was committed without a sync is all there.
    openKeyed(m_db, m_folder.file("save.db"), kSyncTestKey);
    EXPECT_EQ(m_db.queryInt("select count(*) from Cargo;", -1), 1);
}

}  // namespace
