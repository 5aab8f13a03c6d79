#include <csignal>
#include <string>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

const std::string kKey = "crash-test-key!!";
constexpr int kCommittedBatches = 3;
constexpr int kBatchRows = 400;

std::string payload(int batch, int row) {
    return "batch-" + std::to_string(batch) + "-row-" + std::to_string(row) + std::string(60, '.');
}

void insertBatch(CppSQLite3Statement& insert, int batch, int rows) {
    for (int row = 0; row < rows; ++row) {
        insert.bindInt(1, batch);
        insert.bindText(2, payload(batch, row).c_str());
        insert.execute();
    }
}

// The child: commits a few batches, then runs one large transaction that
// rewrites committed rows and adds new ones, and tells the parent (one byte
// per commit, then 'k') when it is deep enough in to be killed. With syncs
// deferred, as the running game commits, nothing waits for the disk; with
// the locks held, as through a crew fight, the journal stays between commits.
[[noreturn]] void runWriter(const std::string& path, int writeSignal, int rowsBeforeKill, bool syncsDeferred,
                            bool locksHeld) {
    CodecVfs::setSyncsDeferred(syncsDeferred);
    try {
        CppSQLite3DB db;
        openKeyed(db, path, kKey);
        db.holdLocks(locksHeld);
        db.execute("pragma cache_size=20;");  // spill changed pages into the file before commit
        db.execute("create table Cargo (_id integer primary key, batch integer, payload text);");
        CppSQLite3Statement insert = db.prepare("insert into Cargo (batch, payload) values (?1, ?2);");
        for (int batch = 1; batch <= kCommittedBatches; ++batch) {
            db.execute("begin transaction;");
            insertBatch(insert, batch, kBatchRows);
            db.execute("commit transaction;");
            if (write(writeSignal, "c", 1) != 1) {
                _exit(2);
            }
        }
        db.execute("begin transaction;");
        db.execute("update Cargo set payload = 'overwritten' where _id % 3 = 0;");
        insertBatch(insert, 99, rowsBeforeKill);
        if (write(writeSignal, "k", 1) != 1) {
            _exit(2);
        }
        for (;;) {
            insertBatch(insert, 99, 100);
        }
    } catch (const CppSQLite3Exception&) {
        _exit(3);
    }
}

class CrashSafetyTest : public ::testing::TestWithParam<std::tuple<int, bool, bool>> {};

TEST_P(CrashSafetyTest, KilledWriterLeavesTheLastCommittedState) {
    TempFolder folder;
    const std::string path = folder.file("save.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        runWriter(path, fds[1], std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()));
    }
    close(fds[1]);
    std::string signals;
    char byte = 0;
    while (signals.size() < kCommittedBatches + 1 && read(fds[0], &byte, 1) == 1) {
        signals += byte;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_EQ(signals, "ccck");
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(readWholeFile(path + "-journal").empty()) << "the kill should leave a hot journal";

    CppSQLite3DB db;
    openKeyed(db, path, kKey);
    CppSQLite3Query check = db.query("pragma integrity_check;");
    EXPECT_STREQ(check.getStringAt(0, ""), "ok");
    check.finalize();
    CppSQLite3Query rows = db.query("select _id, batch, payload from Cargo order by _id;");
    int id = 1;
    for (; !rows.atEnd(); rows.next(), ++id) {
        const int batch = (id - 1) / kBatchRows + 1;
        ASSERT_EQ(rows.getIntAt(0, -1), id);
        ASSERT_EQ(rows.getIntAt(1, -1), batch);
        ASSERT_EQ(rows.getStringAt(2, ""), payload(batch, (id - 1) % kBatchRows));
    }
    EXPECT_EQ(id - 1, kCommittedBatches * kBatchRows);
}

// Killed before any page reached the file, after a few spills, and after
// many; with every sync done, and with the syncs deferred; with the locks
// let go at each commit, and held between commits.
INSTANTIATE_TEST_SUITE_P(RowsWrittenBeforeTheKill, CrashSafetyTest,
                         ::testing::Combine(::testing::Values(1, 2000, 20000), ::testing::Bool(), ::testing::Bool()));

}  // namespace
