// What the encrypting file layer does when the disk under a connection goes
// wrong: a database file damaged under an open connection is never written
// on by its next commit (nor by that commit's rollback, nor by the next
// opening's), and a full or read-only disk keeps the last committed state
// whole for the next opening. The disk states come from the layer's write
// failure switch (permission bits do not stop the root user the tests run
// as), and from a real small file system where this process may mount one.
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/storage/WriteFailureSeam.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kRefusalKey = "refusal-key-42!!";
constexpr int kCommittedRows = 400;

void addRows(CppSQLite3DB& db, int first, int count) {
    CppSQLite3Statement insert = db.prepare("insert into Cargo (_id, payload) values (?1, ?2);");
    for (int id = first; id < first + count; ++id) {
        insert.bindInt(1, id);
        insert.bindText(2, (std::to_string(id) + std::string(80, '#')).c_str());
        insert.execute();
    }
    insert.finalize();
}

void makeCommitted(const std::string& path) {
    CppSQLite3DB db;
    openKeyed(db, path, kRefusalKey);
    db.execute("create table Cargo (_id integer primary key, payload text);");
    db.execute("begin transaction;");
    addRows(db, 1, kCommittedRows);
    db.execute("commit transaction;");
}

// The next opening sees the committed rows, the whole file checks, and it
// can be written again.
void expectCommittedState(const std::string& path) {
    CppSQLite3DB db;
    openKeyed(db, path, kRefusalKey);
    EXPECT_EQ(db.queryInt("select count(*) from Cargo;", -1), kCommittedRows);
    EXPECT_EQ(db.queryInt("select count(*) from Cargo where payload not like _id || '#%';", -1), 0);
    CppSQLite3Query check = db.query("pragma quick_check;");
    EXPECT_STREQ(check.getStringAt(0, ""), "ok");
    check.finalize();
    EXPECT_NO_THROW(db.execute("insert into Cargo (_id, payload) values (100000, '100000#');"));
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// ---- A file damaged under an open connection

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

const Damage kDamages[] = {
    {"Zeroed", [](const std::string& p) { writeBytes(p, std::string(fs::file_size(p), '\0')); }},
    {"CutShort", [](const std::string& p) { fs::resize_file(p, 2048); }},
    {"FirstPageOverwritten",
     [](const std::string& p) {
         std::string bytes = fileBytes(p);
         bytes.replace(0, 4096, std::string(4096, 'x'));
         writeBytes(p, bytes);
     }},
};

// How far the connection was when the file was damaged: reading only (a
// read transaction holds its cache of the pages), or with changes already
// journaled.
enum class Held { Reading, Writing };

struct DamageCase {
    Damage damage;
    Held held;
    // The connection keeps its locks between transactions and committed
    // once before, so the transaction damaged is not the first of its lock.
    bool locksHeld;
};

std::string caseName(const DamageCase& row) {
    return std::string(row.damage.name) + (row.held == Held::Reading ? "WhileReading" : "WhileWriting") +
           (row.locksHeld ? "WithLocksHeld" : "");
}

void PrintTo(const DamageCase& row, std::ostream* out) {
    *out << caseName(row);
}

class DamagedUnderAConnection : public ::testing::TestWithParam<DamageCase> {
protected:
    TempFolder folder{"refusal"};
};

TEST_P(DamagedUnderAConnection, TheNextCommitFailsAndLeavesTheFileAsItWasFound) {
    const DamageCase& row = GetParam();
    const std::string path = folder.file("save.db");
    makeCommitted(path);
    std::string damaged;
    {
        CppSQLite3DB db;
        openKeyed(db, path, kRefusalKey);
        if (row.locksHeld) {
            db.holdLocks(true);
            db.execute("create table Marker (x);");
        }
        db.execute("begin transaction;");
        ASSERT_EQ(db.queryInt("select count(*) from Cargo;", -1), kCommittedRows);
        if (row.held == Held::Writing) {
            db.execute("update Cargo set payload = 'changed' where _id % 2 = 0;");
        }
        row.damage.apply(path);
        damaged = fileBytes(path);
        EXPECT_THROW(
            {
                db.execute("update Cargo set payload = 'changed again' where _id % 3 = 0;");
                addRows(db, 1000, 200);
                db.execute("commit transaction;");
            },
            CppSQLite3Exception);
        EXPECT_EQ(fileBytes(path), damaged) << "the failed commit and its rollback";
    }
    EXPECT_EQ(fileBytes(path), damaged) << "closing the connection";

    CppSQLite3DB again;
    EXPECT_THROW(
        {
            openKeyed(again, path, kRefusalKey);
            again.queryInt("select count(*) from Cargo;", -1);
        },
        CppSQLite3Exception);
    again.close();
    EXPECT_EQ(fileBytes(path), damaged) << "the next opening";
}

std::vector<DamageCase> damageCases() {
    std::vector<DamageCase> cases;
    for (const Damage& damage : kDamages) {
        for (const bool locksHeld : {false, true}) {
            cases.push_back({damage, Held::Reading, locksHeld});
            cases.push_back({damage, Held::Writing, locksHeld});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedUnderAConnection, ::testing::ValuesIn(damageCases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return caseName(info.param); });

// ---- A full or read-only disk (the layer's switch)

struct DiskCase {
    const char* name;
    WriteFailureSeam::Kind kind;
    int64_t roomBytes;  // what files may still grow by, on a full disk
    int errorCode;      // what the failed transaction raises
};

const DiskCase kDiskCases[] = {
    {"FullAtOnce", WriteFailureSeam::Kind::DiskFull, 0, SQLITE_FULL},
    {"FullInTheJournal", WriteFailureSeam::Kind::DiskFull, 9000, SQLITE_FULL},
    {"FullWhileTheFileGrows", WriteFailureSeam::Kind::DiskFull, 60000, SQLITE_FULL},
    {"ReadOnly", WriteFailureSeam::Kind::ReadOnly, 0, SQLITE_CANTOPEN},
};

class DiskStateTest : public ::testing::TestWithParam<DiskCase> {
protected:
    void TearDown() override { WriteFailureSeam::clear(); }
    TempFolder folder{"diskstate"};
};

TEST_P(DiskStateTest, AFailedCommitKeepsTheLastCommittedStateForTheNextOpening) {
    const DiskCase& row = GetParam();
    const std::string path = folder.file("save.db");
    makeCommitted(path);
    {
        CppSQLite3DB db;
        openKeyed(db, path, kRefusalKey);
        db.execute("begin transaction;");
        db.queryInt("select count(*) from Cargo;", -1);
        WriteFailureSeam::set(row.kind, row.roomBytes);
        int code = SQLITE_OK;
        try {
            db.execute("update Cargo set payload = 'changed' where _id % 2 = 0;");
            addRows(db, 1000, 2000);
            db.execute("commit transaction;");
        } catch (const CppSQLite3Exception& error) {
            code = error.errorCode() & 0xff;
        }
        EXPECT_EQ(code, row.errorCode);
    }
    WriteFailureSeam::clear();
    expectCommittedState(path);
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskStateTest, ::testing::ValuesIn(kDiskCases),
                         [](const ::testing::TestParamInfo<DiskCase>& info) { return info.param.name; });

// ---- A real small file system, where this process may mount one

class MountedDisk {
public:
    explicit MountedDisk(const std::string& where) : where_(where) {
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=192k") == 0;
    }
    ~MountedDisk() {
        if (mounted_) {
            ::umount2(where_.c_str(), MNT_DETACH);
        }
    }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string where_;
    bool mounted_ = false;
};

// The switch's full disk checked against a real one. (A file system cannot
// be made read-only under a file open for writing: the kernel refuses, so a
// read-only home under a running game is the switch's alone.)
TEST(RealDiskStateTest, AFullFileSystemKeepsTheLastCommit) {
    TempFolder folder{"realdisk"};
    MountedDisk disk(folder.path());
    if (!disk.mounted()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    const std::string path = folder.file("save.db");
    makeCommitted(path);
    {
        CppSQLite3DB db;
        openKeyed(db, path, kRefusalKey);
        int code = SQLITE_OK;
        try {
            db.execute("begin transaction;");
            db.execute("update Cargo set payload = 'changed' where _id % 2 = 0;");
            for (int batch = 0; batch < 50; ++batch) {
                addRows(db, 1000 + batch * 500, 500);
            }
            db.execute("commit transaction;");
        } catch (const CppSQLite3Exception& error) {
            code = error.errorCode() & 0xff;
        }
        EXPECT_EQ(code, SQLITE_FULL);
    }
    expectCommittedState(path);
}

}  // namespace
