// A connection that keeps its files locked between transactions (as the
// running game's save does through a crew fight): nobody else opens its
// files meanwhile, every commit shows once it lets them go, and a commit
// over the main file and an attached one that fails leaves both as last
// committed. The kill trials (CrashSafetyTest) and the files damaged under a
// connection (StorageRefusalTest) run with the locks held too.
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/WriteFailureSeam.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kHeldKey = "held-locks-key!!";
constexpr int kBulkRows = 600;

// What a connection of its own, that does not wait for locks, counts in a
// file's Cargo table; -1 when the file is locked.
int countSeenByAnother(const std::string& path) {
    CppSQLite3DB other;
    openKeyed(other, path, kHeldKey);
    sqlite3_busy_timeout(other.handle(), 0);
    try {
        return other.queryInt("select count(*) from Cargo;", -2);
    } catch (const CppSQLite3Exception& error) {
        EXPECT_EQ(error.errorCode() & 0xff, SQLITE_BUSY) << error.errorMessage();
        return -1;
    }
}

class HeldLocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        openKeyed(m_db, save(), kHeldKey);
        m_db.execute("create table Cargo (_id integer primary key, payload text);");
        m_db.attach(list().c_str(), "other", kHeldKey.data(), static_cast<int>(kHeldKey.size()));
        m_db.execute("create table other.Cargo (_id integer primary key, payload text);");
    }
    void TearDown() override { WriteFailureSeam::clear(); }

    std::string save() const { return m_folder.file("save.db"); }
    std::string list() const { return m_folder.file("list.db"); }

    // One commit over both files.
    void commitBoth(int rows) {
        m_db.execute("begin transaction;");
        for (int i = 0; i < rows; ++i) {
            m_db.execute("insert into Cargo (payload) values (hex(randomblob(40)));");
            m_db.execute("insert into other.Cargo (payload) values (hex(randomblob(40)));");
        }
        m_db.execute("commit transaction;");
    }

    TempFolder m_folder{"held-locks"};
    CppSQLite3DB m_db;
};

TEST_F(HeldLocksTest, NobodyElseOpensTheFilesWhileHeldAndEveryCommitShowsOnceLetGo) {
    // How the connection stands when it lets go: the running game always
    // has a transaction open.
    enum class Open { None, Read, Written };
    struct Case {
        const char* letGo;
        Open open;
    };
    const Case cases[] = {{"with none open", Open::None},
                          {"inside a transaction that only read", Open::Read},
                          {"inside a transaction that wrote", Open::Written}};
    int saveRows = 0;
    int listRows = 0;
    for (const Case& c : cases) {
        m_db.holdLocks(true);
        commitBoth(1);
        commitBoth(1);
        saveRows += 2;
        listRows += 2;
        EXPECT_EQ(countSeenByAnother(save()), -1) << c.letGo;
        EXPECT_EQ(countSeenByAnother(list()), -1) << c.letGo;
        if (c.open != Open::None) {
            m_db.execute("begin transaction;");
        }
        // The main file alone is read, or written, last.
        m_db.queryInt("select count(*) from Cargo;", 0);
        if (c.open != Open::Read) {
            m_db.execute("insert into Cargo (payload) values ('last');");
            ++saveRows;
        }
        m_db.holdLocks(false);
        if (c.open == Open::Written) {
            EXPECT_EQ(countSeenByAnother(save()), -1) << "until the transaction ends";
            m_db.execute("commit transaction;");
        }
        EXPECT_EQ(countSeenByAnother(save()), saveRows) << c.letGo;
        EXPECT_EQ(countSeenByAnother(list()), listRows) << c.letGo;
        EXPECT_EQ(m_db.isAutocommit(), c.open != Open::Read) << c.letGo << ": the transaction stays open";
        if (c.open == Open::Read) {
            m_db.execute("insert into Cargo (payload) values ('last');");
            m_db.execute("commit transaction;");
            ++saveRows;
        }
        CppSQLite3DB writer;
        openKeyed(writer, list(), kHeldKey);
        sqlite3_busy_timeout(writer.handle(), 0);
        EXPECT_NO_THROW(writer.execute("insert into Cargo (payload) values ('from another');")) << c.letGo;
        ++listRows;
        EXPECT_EQ(countSeenByAnother(save()), saveRows) << c.letGo;
    }
}

// Full disks at several points of a commit that grows both files: the
// commit fails whole, the held connection goes on committing, and the next
// opening sees both files as last committed.
TEST_F(HeldLocksTest, AFailedCommitOverTwoFilesLeavesBothAsLastCommitted) {
    const int rooms[] = {0, 9000, 60000, 120000};
    m_db.holdLocks(true);
    commitBoth(1);
    int committed = 1;
    for (const int room : rooms) {
        WriteFailureSeam::set(WriteFailureSeam::Kind::DiskFull, room);
        EXPECT_THROW(commitBoth(kBulkRows), CppSQLite3Exception) << room;
        WriteFailureSeam::clear();
        if (!m_db.isAutocommit()) {
            m_db.execute("rollback transaction;");
        }
        EXPECT_EQ(m_db.queryInt("select count(*) from Cargo;", -1), committed) << room;
        EXPECT_EQ(m_db.queryInt("select count(*) from other.Cargo;", -1), committed) << room;
        commitBoth(1);
        ++committed;
    }
    m_db.close();
    EXPECT_EQ(countSeenByAnother(save()), committed);
    EXPECT_EQ(countSeenByAnother(list()), committed);
}

}  // namespace
