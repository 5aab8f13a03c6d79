#include "rules/StorageFailureText.h"

#include <sqlite3.h>

StorageFailureText::Cause StorageFailureText::causeOf(int sqliteCode, bool fileThere) {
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
    case Cause::Unknown:
        break;
    }
    return "Files Not Saved";
}
