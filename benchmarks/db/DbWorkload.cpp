/*
 * Times SQLite work over connections made by the caller's open function, so two stacks differ only
 * in that function. One benchmark fills a fresh table, closes, reopens and reads it back; the
 * other repeats opening, one read and closing on a tiny file made beforehand. Both work in a
 * scratch folder of their own, removed at the end. Failures to open or write are thrown as
 * exceptions.
 */
#include "DbWorkload.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRows = 20000;
// Must divide kRows: the commit comes only on multiples of it, so a remainder would leave the last
// transaction open.
constexpr int kRowsPerTransaction = 500;
constexpr int kPointReads = 5000;

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied into a string first, because the next line frees SQLite's buffer.
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

sqlite3* openChecked(OpenDatabase open, const std::string& path) {
    sqlite3* db = open(path);
    if (!db) {
        throw std::runtime_error("cannot open " + path);
    }
    // The same settings on every stack: temporary data in memory, and no
    // waiting for the disk, so the figures compare the stacks' own work.
    exec(db, "pragma temp_store=MEMORY; pragma synchronous=OFF;");
    return db;
}

std::string scratchFolder() {
    // An unset or empty TMPDIR falls back to /tmp.
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelvari-bench-XXXXXX";
    // mkdtemp overwrites the trailing Xs in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        throw std::runtime_error("cannot create a scratch folder");
    }
    return buffer.data();
}

void insertRows(sqlite3* db) {
    exec(db,
         "create table Cargo (_id integer primary key, name text, price real, manifest text);"
         "create index CargoName on Cargo (name);");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into Cargo values (?1, ?2, ?3, ?4);", -1, &insert, nullptr);
    const std::string manifest(120, 'm');
    for (int id = 1; id <= kRows; ++id) {
        // Ids 1, 501, 1001 and so on begin a transaction; 500, 1000, up to 20000 commit it, 40 in
        // all.
        if (id % kRowsPerTransaction == 1) {
            exec(db, "begin;");
        }
        // 7919 shares no factor with 20000, so every name is distinct yet out of order: ids 1, 2,
        // 3 give 7919, 15838, 3757. The index is therefore filled at scattered places.
        const std::string name = "cargo-" + std::to_string((id * 7919) % kRows);
        sqlite3_bind_int(insert, 1, id);
        // SQLite copies the name, which dies with this pass; the manifest outlives the statement
        // and is bound without a copy.
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, id * 0.25);
        sqlite3_bind_text(insert, 4, manifest.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        sqlite3_reset(insert);
        if (id % kRowsPerTransaction == 0) {
            exec(db, "commit;");
        }
    }
    sqlite3_finalize(insert);
}

int64_t pointReads(sqlite3* db) {
    // The fixed seed gives every stack the same sequence of keys, all of them present in the
    // table.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pick(1, kRows);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "select price, manifest from Cargo where _id = ?1;", -1, &select, nullptr);
    int64_t total = 0;
    for (int i = 0; i < kPointReads; ++i) {
        sqlite3_bind_int(select, 1, pick(random));
        if (sqlite3_step(select) == SQLITE_ROW) {
            // The real price is cut to a whole number: id 3 adds 0 for 0.75, plus 120 manifest
            // bytes.
            total += sqlite3_column_int64(select, 0) + sqlite3_column_bytes(select, 1);
        }
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    return total;
}

int64_t scan(sqlite3* db) {
    sqlite3_stmt* select = nullptr;
    // The manifest is not in the name index, so the sum has to read the table itself.
    sqlite3_prepare_v2(db, "select sum(length(manifest) + price), count(distinct name) from Cargo;", -1, &select,
                       nullptr);
    int64_t total = 0;
    if (sqlite3_step(select) == SQLITE_ROW) {
        total = sqlite3_column_int64(select, 0) + sqlite3_column_int64(select, 1);
    }
    sqlite3_finalize(select);
    return total;
}

}  // namespace

void runWorkload(benchmark::State& state, OpenDatabase open) {
    const std::string folder = scratchFolder();
    const std::string path = folder + "/bench.db";
    for (auto _ : state) {
        sqlite3* db = openChecked(open, path);
        insertRows(db);
        sqlite3_close(db);
        // Reads start from a new connection, so pages come through the stack.
        db = openChecked(open, path);
        benchmark::DoNotOptimize(pointReads(db));
        benchmark::DoNotOptimize(scan(db));
        sqlite3_close(db);
        state.PauseTiming();
        // The next pass creates the table again, which would fail on a file that still held it.
        std::remove(path.c_str());
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

void runOpen(benchmark::State& state, OpenDatabase open) {
    const std::string folder = scratchFolder();
    const std::string path = folder + "/bench.db";
    sqlite3* db = openChecked(open, path);
    exec(db, "create table T (x); insert into T values (1);");
    sqlite3_close(db);
    for (auto _ : state) {
        db = openChecked(open, path);
        sqlite3_stmt* select = nullptr;
        // SQLite opens files lazily; reading a row makes the connection really fetch pages.
        sqlite3_prepare_v2(db, "select x from T;", -1, &select, nullptr);
        benchmark::DoNotOptimize(sqlite3_step(select));
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    std::filesystem::remove_all(folder);
}
