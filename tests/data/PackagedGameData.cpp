/*
 * Copies the packaged database into the temporary folder, opens the copy under the build's key and
 * turns query results into plain numbers, pairs and strings for tests. A failed copy leaves the
 * connection null and the reason in the error text, so callers check isOpen() before they query.
 * The destructor closes the connection and then deletes the copy.
 */
#include "PackagedGameData.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "db/KVEDbKeys.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

std::string packagedGameDataFile() {
    return PackagedGameData::resourceFolder() + "/data.mp3";
}

}  // namespace

std::string PackagedGameData::resourceFolder() {
    const char* folder = std::getenv("KELVARI_RESOURCES");
    return folder ? folder : "resources";
}

// The process id keeps runs going on at the same time apart: tag player_text in process 4711 gives
// player_text_4711.db. A file left under the same name is overwritten.
PackagedGameData::PackagedGameData(const std::string& tag)
    : copy_(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()) + ".db")) {
    std::error_code failure;
    std::filesystem::copy_file(packagedGameDataFile(), copy_, std::filesystem::copy_options::overwrite_existing,
                               failure);
    if (failure) {
        error_ = packagedGameDataFile() + ": " + failure.message();
        return;
    }
    db_ = openKeyed(copy_.string(), KVEDbKeys::data());
}

PackagedGameData::~PackagedGameData() {
    // The connection goes before its file is deleted. The error-code overloads of remove keep a
    // failed delete from throwing out of the destructor.
    db_.reset();
    std::error_code ignored;
    std::filesystem::remove(copy_, ignored);
    std::filesystem::remove(copy_.string() + "-journal", ignored);
}

int PackagedGameData::number(const std::string& sql, int fallback) {
    return db_->queryInt(sql.c_str(), fallback);
}

std::vector<int> PackagedGameData::numbers(const std::string& sql) {
    std::vector<int> rows;
    CppSQLite3Query cursor = db_->query(sql.c_str());
    for (; !cursor.atEnd(); cursor.next()) {
        rows.push_back(cursor.getIntAt(0, 0));
    }
    return rows;
}

std::vector<std::pair<int, int>> PackagedGameData::pairs(const std::string& sql) {
    std::vector<std::pair<int, int>> rows;
    CppSQLite3Query cursor = db_->query(sql.c_str());
    for (; !cursor.atEnd(); cursor.next()) {
        rows.emplace_back(cursor.getIntAt(0, 0), cursor.getIntAt(1, 0));
    }
    return rows;
}

std::vector<std::string> PackagedGameData::texts(const std::string& sql) {
    std::vector<std::string> rows;
    CppSQLite3Query cursor = db_->query(sql.c_str());
    for (; !cursor.atEnd(); cursor.next()) {
        rows.emplace_back(cursor.getStringAt(0, ""));
    }
    return rows;
}
