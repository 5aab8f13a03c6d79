// A storage failure is told by its cause: SQLite's answer, read with whether
// the file worked on is still there (a save deleted under the game answers
// as a read-only file), and each cause's sentence names what to do.
#include "rules/StorageFailureText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <string>

namespace {

using Cause = StorageFailureText::Cause;

TEST(StorageFailureText, TheCauseComesFromTheAnswerAndTheFile) {
    const struct {
        int code;
        bool fileThere;
        Cause cause;
    } cases[] = {
        {SQLITE_FULL, true, Cause::DiskFull},        {SQLITE_IOERR_WRITE, true, Cause::Unknown},
        {SQLITE_READONLY, true, Cause::NotWritable}, {SQLITE_READONLY_DBMOVED, true, Cause::NotWritable},
        {SQLITE_READONLY, false, Cause::Missing},    {SQLITE_CANTOPEN, true, Cause::NotWritable},
        {SQLITE_CANTOPEN, false, Cause::Missing},    {SQLITE_PERM, true, Cause::NotWritable},
        {SQLITE_CORRUPT, true, Cause::Damaged},      {SQLITE_NOTADB, true, Cause::Damaged},
        {SQLITE_NOTADB, false, Cause::Missing},      {SQLITE_IOERR, false, Cause::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StorageFailureText::causeOf(c.code, c.fileThere), c.cause) << c.code << " " << c.fileThere;
    }
}

// What a home made read-only, a full disk or a second copy of the game
// answers in play: an input or output error carries the system's number,
// and a busy or locked file is one another program holds.
TEST(StorageFailureText, InputOutputErrorsAndBusyFilesAreToldByTheirCause) {
    const struct {
        int code;
        bool fileThere;
        int systemErrno;
        Cause cause;
    } cases[] = {
        {SQLITE_IOERR_WRITE, true, EROFS, Cause::NotWritable},
        {SQLITE_IOERR_DELETE, true, EROFS, Cause::NotWritable},
        {SQLITE_IOERR_TRUNCATE, true, EACCES, Cause::NotWritable},
        {SQLITE_IOERR_FSYNC, true, ENOSPC, Cause::DiskFull},
        {SQLITE_IOERR_WRITE, true, EDQUOT, Cause::DiskFull},
        {SQLITE_IOERR_READ, true, EIO, Cause::Unknown},
        {SQLITE_IOERR_WRITE, false, EROFS, Cause::Missing},
        {SQLITE_BUSY, true, 0, Cause::InUse},
        {SQLITE_BUSY_SNAPSHOT, true, 0, Cause::InUse},
        {SQLITE_LOCKED, true, 0, Cause::InUse},
        {SQLITE_BUSY, false, 0, Cause::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StorageFailureText::causeOf(c.code, c.fileThere, c.systemErrno), c.cause)
            << c.code << " " << c.fileThere << " " << c.systemErrno;
    }
    EXPECT_EQ(StorageFailureText::title(Cause::NotWritable), "Folder Not Writable");
    EXPECT_EQ(StorageFailureText::title(Cause::InUse), "File In Use");
    EXPECT_EQ(StorageFailureText::sentence(Cause::InUse, "the game could not be saved", "save again"),
              "Another program is using a file of the game, so the game could not be saved. Close any other copy "
              "of the game, then save again.");
}

TEST(StorageFailureText, EachCauseSaysWhatToDo) {
    const std::string what = "the captain could not be launched";
    const std::string then = "launch again";
    EXPECT_EQ(StorageFailureText::sentence(Cause::DiskFull, what, then),
              "The disk is full, so the captain could not be launched. Make room on the disk, then launch again.");
    EXPECT_EQ(StorageFailureText::sentence(Cause::NotWritable, what, then, "Nothing was lost."),
              "The game's folder cannot be written, so the captain could not be launched. Nothing was lost. Allow "
              "writing to the folder, then launch again.");
    // A missing or damaged file is not mended by trying again.
    EXPECT_EQ(StorageFailureText::sentence(Cause::Missing, what, then),
              "A file of the game is missing, so the captain could not be launched. A save slot can bring the "
              "captain back from the captain list.");
    EXPECT_EQ(StorageFailureText::sentence(Cause::Damaged, what, ""),
              "A file of the game is damaged, so the captain could not be launched. A save slot can bring the "
              "captain back from the captain list.");
    for (Cause cause : {Cause::DiskFull, Cause::NotWritable, Cause::Missing, Cause::Damaged, Cause::Unknown}) {
        EXPECT_FALSE(StorageFailureText::title(cause).empty());
    }
}

}  // namespace
