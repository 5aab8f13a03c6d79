/*
 * Opens first and then sets the key, both before any statement, since an encrypted file cannot be
 * read until its key is set.
 */
#include "tests/support/db/OpenKeyed.h"

#include "db/storage/CppSQLite3DB.h"

void openKeyed(CppSQLite3DB& db, const std::string& path, const std::string& key) {
    db.open(path.c_str());
    if (!key.empty()) {
        db.setKey(key.data(), static_cast<int>(key.size()));
    }
}

std::unique_ptr<CppSQLite3DB> openKeyed(const std::string& path, const std::string& key) {
    auto db = std::make_unique<CppSQLite3DB>();
    openKeyed(*db, path, key);
    return db;
}
