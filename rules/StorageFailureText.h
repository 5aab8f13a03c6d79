// What the player reads when a file of the game could not be read or
// written: the cause, found from SQLite's answer and whether the file the
// game was working on is still where the game keeps it, then what it cost
// and what to do. The captain list's launch, the new captain's launch, the
// system menu's save and a storage error met in play all say it this way, in
// a dialog the player closes.
#pragma once

#include <string>

class StorageFailureText {
public:
    enum class Cause {
        DiskFull,     // no room left on the disk
        NotWritable,  // the folder or the file takes no writing (a read-only home)
        Missing,      // the file the game was working on is gone
        Damaged,      // the file does not read as a database
        InUse,        // another program holds the file (another copy of the game)
        Unknown,      // any other failure to read or write
    };

    // The cause of an SQLite result code (extended codes too). fileThere
    // says whether the file worked on still exists: a read-only answer from
    // a file that is gone is a file deleted under the game. systemErrno is
    // the system's error number behind an input or output failure (0 when
    // none is known): a write refused by a read-only file system or a full
    // disk is told as such.
    static Cause causeOf(int sqliteCode, bool fileThere, int systemErrno = 0);

    // "<the cause>, so <what>. <kept> <the remedy>, then <then>." what and
    // then are lower-case clauses, as "the captain could not be launched"
    // and "launch the captain again"; kept a whole sentence or empty. A file
    // missing or damaged has a remedy of its own, without then.
    static std::string sentence(Cause cause, const std::string& what, const std::string& then,
                                const std::string& kept = "");

    // The dialog's title for a cause.
    static std::string title(Cause cause);
};
