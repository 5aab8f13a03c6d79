#include "rules/StorageFailureText.h"

#include <cerrno>

#include <sqlite3.h>

namespace {

// An input or output failure by the system's error number.
StorageFailureText::Cause causeOfInputOutput(int systemErrno) {
    using Cause = StorageFailureText::Cause;
    switch (systemErrno) {
    case EROFS:
    case EACCES:
    case EPERM:
        return Cause::NotWritable;
    case ENOSPC:
    case EDQUOT:
        return Cause::DiskFull;
    case ENOENT:
        return Cause::Missing;
    default:
        return Cause::Unknown;
    }
}

}  // namespace

StorageFailureText::Cause StorageFailureText::causeOf(int sqliteCode, bool fileThere, int systemErrno) {
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return Cause::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
        return fileThere ? Cause::NotWritable : Cause::Missing;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Cause::NotWritable;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return fileThere ? Cause::Damaged : Cause::Missing;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return fileThere ? Cause::InUse : Cause::Missing;
    case SQLITE_IOERR:
        return fileThere ? causeOfInputOutput(systemErrno) : Cause::Missing;
    default:
        return fileThere ? Cause::Unknown : Cause::Missing;
    }
}

std::string StorageFailureText::sentence(Cause cause, const std::string& what, const std::string& then,
                                         const std::string& kept) {
    std::string opening;
    std::string remedy;
    switch (cause) {
    case Cause::DiskFull:
        opening = "The disk is full";
        remedy = "Make room on the disk";
        break;
    case Cause::NotWritable:
        opening = "The game's folder cannot be written";
        remedy = "Allow writing to the folder";
        break;
    case Cause::Missing:
        opening = "A file of the game is missing";
        remedy = "A save slot can bring the captain back from the captain list";
        break;
    case Cause::Damaged:
        opening = "A file of the game is damaged";
        remedy = "A save slot can bring the captain back from the captain list";
        break;
    case Cause::InUse:
        opening = "Another program is using a file of the game";
        remedy = "Close any other copy of the game";
        break;
    case Cause::Unknown:
        opening = "The game could not read or write one of its files";
        remedy = "If the disk is full or the folder cannot be written, make room or allow writing";
        break;
    }
    const bool fixable = cause != Cause::Missing && cause != Cause::Damaged;
    return opening + ", so " + what + ". " + (kept.empty() ? "" : kept + " ") + remedy +
           (fixable && !then.empty() ? ", then " + then : "") + ".";
}

std::string StorageFailureText::title(Cause cause) {
    switch (cause) {
    case Cause::DiskFull:
        return "Disk Full";
    case Cause::NotWritable:
        return "Folder Not Writable";
    case Cause::Missing:
        return "File Missing";
    case Cause::Damaged:
        return "File Damaged";
    case Cause::InUse:
        return "File In Use";
    case Cause::Unknown:
        break;
    }
    return "Files Not Saved";
}
