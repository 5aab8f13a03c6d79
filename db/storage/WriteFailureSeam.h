// A switch for tests only: makes the encrypting file layer (CodecVfs) fail
// its writes the way a full disk or a read-only file system fails them, so
// the game's answer to either can be tried by a process that permission bits
// do not stop (tests run as root). The game itself never turns it on.
#pragma once

#include <cstdint>

class WriteFailureSeam {
public:
    enum class Kind {
        None,
        // Files may still grow by the room given, all files together; a
        // write past it writes what fits and fails with SQLITE_FULL, as
        // ENOSPC does. Bytes a file already holds can still be overwritten.
        DiskFull,
        // As EROFS: every write, truncation and deletion fails, a missing
        // file cannot be made, and a file opened for writing opens read-only.
        ReadOnly
    };

    // Turning it on and off (for the whole process).
    static void set(Kind kind, int64_t roomBytes = 0);
    static void clear();

    // What the file layer asks. isOn is cheap enough for every write; the
    // rest is asked only while it is on. allowWrite answers SQLITE_OK, or the error
    // of a write of amount bytes at offset on a file of fileSize bytes, with
    // *written set to the bytes that still go before the error.
    static bool isOn();
    static int allowWrite(int64_t fileSize, int64_t offset, int amount, int* written);
    // SQLITE_OK, or the error a truncation or a deletion meets.
    static int allowTruncate();
    static int allowDelete();
    // The open flags a file gets; false when it cannot be opened at all.
    static bool allowOpen(bool exists, int* flags);
};
