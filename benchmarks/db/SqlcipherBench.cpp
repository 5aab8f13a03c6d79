// The workload on Debian's SQLCipher with its default settings, for comparison
// with the game's own encrypting layer.
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "DbWorkload.h"

namespace {

const std::string kPassphrase = "bench-passphrase";

sqlite3* openSqlcipher(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_key(db, kPassphrase.data(), static_cast<int>(kPassphrase.size())) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

BENCHMARK_CAPTURE(runWorkload, sqlcipher, openSqlcipher)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runOpen, sqlcipher, openSqlcipher)->Unit(benchmark::kMicrosecond);
