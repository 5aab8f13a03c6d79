// The database benchmark's workload, shared by every SQLite stack measured:
// inserts in transactions, point reads by key and a full scan, on a fresh
// file each run. A stack supplies how a connection is opened and keyed.
#pragma once

#include <string>

struct sqlite3;
namespace benchmark {
class State;
}

// Opens (creating when missing) and keys the database at path; null on failure.
using OpenDatabase = sqlite3* (*)(const std::string& path);

// The whole workload, timed per iteration.
void runWorkload(benchmark::State& state, OpenDatabase open);
// Opening and keying an existing database and reading one row.
void runOpen(benchmark::State& state, OpenDatabase open);
