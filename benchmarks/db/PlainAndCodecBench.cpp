// The workload on Debian's SQLite as it is, and on the same SQLite under the
// game's encrypting layer with a passphrase.
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "DbWorkload.h"
#include "db/storage/CodecVfs.h"
#include "db/storage/PageCodecHooks.h"

namespace {

const std::string kPassphrase = "bench-passphrase";

sqlite3* openPlain(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // A failed open can still hand back a handle that must be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

sqlite3* openEncrypted(const std::string& path) {
    sqlite3* db = nullptr;
    // The key is set only once the open has succeeded, and before any statement touches the
    // database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, CodecVfs::name()) != SQLITE_OK ||
        sqlite3_key(db, kPassphrase.data(), static_cast<int>(kPassphrase.size())) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

BENCHMARK_CAPTURE(runWorkload, plain, openPlain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runWorkload, kelvari_codec, openEncrypted)->Unit(benchmark::kMillisecond);
// Opening is reported in microseconds, the whole workload in milliseconds; the second argument
// becomes part of the benchmark's name, as in runOpen/plain.
BENCHMARK_CAPTURE(runOpen, plain, openPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runOpen, kelvari_codec, openEncrypted)->Unit(benchmark::kMicrosecond);
