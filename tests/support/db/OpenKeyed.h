// Opening one of the game's encrypted database files from a test the way the
// game opens its own: through the encrypting layer, the key set before any
// statement. The fixtures use it to read or change a save, a galaxy or the
// game data behind the running game's back, and the storage tests to reach
// their own keyed files.
#pragma once

#include <memory>
#include <string>

class CppSQLite3DB;

// Opens the file at path on db (made when missing) under key's bytes; an
// empty key sets none, so the file opens plain. Throws CppSQLite3Exception
// as the connection does.
void openKeyed(CppSQLite3DB& db, const std::string& path, const std::string& key);

// The same on a connection of its own, for a fixture that keeps it.
std::unique_ptr<CppSQLite3DB> openKeyed(const std::string& path, const std::string& key);
