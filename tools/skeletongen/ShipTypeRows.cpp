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
    return bool(in);
}

std::string column(sqlite3_stmt* statement, int index) {
    const unsigned char* text = sqlite3_column_text(statement, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool ShipTypeRows::read(const std::vector<std::string>& sqlFiles, std::string* error) {
    sqlite3* opened = nullptr;
    int status = sqlite3_open(":memory:", &opened);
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
            sqlite3_free(message);
            return false;
        }
    }
    sqlite3_stmt* prepared = nullptr;
    const char* query = "SELECT _id, skinName, skinGroup, shipTypeDesc, factionId FROM ShipType ORDER BY _id";
    if (sqlite3_prepare_v2(db.get(), query, -1, &prepared, nullptr) != SQLITE_OK) {
        *error = std::string("cannot read the hull types: ") + sqlite3_errmsg(db.get());
        return false;
    }
    Statement statement(prepared, &sqlite3_finalize);
    all.clear();
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        ShipTypeRow row;
        row.id = sqlite3_column_int(statement.get(), 0);
        row.skinName = column(statement.get(), 1);
        row.skinGroup = column(statement.get(), 2);
        row.description = column(statement.get(), 3);
        row.factionId = sqlite3_column_int(statement.get(), 4);
        all.push_back(std::move(row));
    }
    if (status != SQLITE_DONE || all.empty()) {
        *error = status != SQLITE_DONE ? std::string("cannot read the hull types: ") + sqlite3_errmsg(db.get())
                                       : "the game data has no hull types";
        return false;
    }
    return true;
}
