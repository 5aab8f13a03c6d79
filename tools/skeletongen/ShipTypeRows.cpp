/*
 * Runs the given SQL scripts in a throwaway in-memory SQLite database and copies two of its tables
 * into vectors. read() executes the scripts in order, then calls readHulls and readCraft, and
 * stops at the first failure with a message. Statements live inside the two readers, so they are
 * finalized before the database closes.
 */
#include "ShipTypeRows.h"

#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool readText(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    *text = content.str();
    // False when the file couldn't be opened. An empty file still counts as read: the failed
    // insertion marks the string stream, not the input.
    return bool(in);
}

std::string column(sqlite3_stmt* statement, int index) {
    const unsigned char* text = sqlite3_column_text(statement, index);
    // A NULL column becomes an empty string. The text is copied because SQLite's pointer lasts
    // only until the next step or finalize.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// An empty Statement means the query didn't compile; the reason stays in the connection for the
// caller's sqlite3_errmsg.
Statement prepare(sqlite3* db, const char* query) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &prepared, nullptr) != SQLITE_OK)
        return Statement(nullptr, &sqlite3_finalize);
    return Statement(prepared, &sqlite3_finalize);
}

}  // namespace

bool ShipTypeRows::read(const std::vector<std::string>& sqlFiles, std::string* error) {
    sqlite3* opened = nullptr;
    int status = sqlite3_open(":memory:", &opened);
    // Owned before the status is checked, because SQLite usually hands out a handle even when
    // opening fails, and that must be closed too.
    Database db(opened, &sqlite3_close);
    if (status != SQLITE_OK) {
        *error = "cannot open an in-memory database";
        return false;
    }
    for (const std::string& path : sqlFiles) {
        std::string sql;
        char* message = nullptr;
        if (!readText(path, &sql)) {
            *error = "cannot read " + path;
            return false;
        }
        if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            *error = path + ": " + (message ? message : "SQL error");
            // SQLite allocates the message, so it is freed here once copied into the error;
            // freeing null does nothing.
            sqlite3_free(message);
            return false;
        }
    }
    if (!readHulls(db.get(), error)) return false;
    return readCraft(db.get(), error);
}

bool ShipTypeRows::readHulls(sqlite3* db, std::string* error) {
    Statement statement =
        prepare(db, "SELECT _id, skinName, skinGroup, shipTypeDesc, factionId FROM ShipType ORDER BY _id");
    if (!statement) {
        *error = std::string("cannot read the hull types: ") + sqlite3_errmsg(db);
        return false;
    }
    // A second read replaces the rows, and with them any build set by setBuild. If the query
    // doesn't compile, the old rows stay.
    all.clear();
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        ShipTypeRow row;
        row.id = sqlite3_column_int(statement.get(), 0);
        row.skinName = column(statement.get(), 1);
        row.skinGroup = column(statement.get(), 2);
        row.description = column(statement.get(), 3);
        // A NULL faction reads as 0, the value for a hull built by anyone.
        row.factionId = sqlite3_column_int(statement.get(), 4);
        all.push_back(std::move(row));
    }
    // The loop also ends on an error partway through, so anything but SQLITE_DONE is a failure;
    // rows read until then stay in the list.
    if (status != SQLITE_DONE || all.empty()) {
        *error = status != SQLITE_DONE ? std::string("cannot read the hull types: ") + sqlite3_errmsg(db)
                                       : "the game data has no hull types";
        return false;
    }
    return true;
}

bool ShipTypeRows::readCraft(sqlite3* db, std::string* error) {
    Statement statement = prepare(db, "SELECT _id, craftTypeId, pngPath FROM SmallCraft ORDER BY _id");
    if (!statement) {
        *error = std::string("cannot read the small craft: ") + sqlite3_errmsg(db);
        return false;
    }
    allCraft.clear();
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SmallCraftRow row;
        row.id = sqlite3_column_int(statement.get(), 0);
        row.craftTypeId = sqlite3_column_int(statement.get(), 1);
        row.pngPath = column(statement.get(), 2);
        allCraft.push_back(std::move(row));
    }
    // Unlike the hulls, an empty table is accepted here.
    if (status != SQLITE_DONE) {
        *error = std::string("cannot read the small craft: ") + sqlite3_errmsg(db);
        return false;
    }
    return true;
}
