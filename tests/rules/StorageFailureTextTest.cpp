// A storage failure is told by its cause: SQLite's answer, read with whether
// the file worked on is still there (a save deleted under the game answers
// as a read-only file), and each cause's sentence names what to do.
#include "rules/StorageFailureText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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
