// A private copy of the packaged game-data database ("data.mp3" of the
// build's resource folder), opened under the build's key as the game opens
// it, so that nothing a test queries can touch the build's output. The copy
// is removed when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CppSQLite3DB;

class PackagedGameData {
public:
    // The build's resource folder the packaged file lies in.
    static std::string resourceFolder();

    // `tag` names the copy in the temporary folder, so suites never share one.
    explicit PackagedGameData(const std::string& tag);
    ~PackagedGameData();

    // Whether the copy could be made; `error` says why not.
    bool isOpen() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }

    CppSQLite3DB& db() { return *db_; }
    // The first column of a one-row query as a number; `fallback` when no row.
    int number(const std::string& sql, int fallback = -1);
    // The first column of every row, as numbers (NULL reads as 0).
    std::vector<int> numbers(const std::string& sql);
    // The first two columns of every row, as numbers.
    std::vector<std::pair<int, int>> pairs(const std::string& sql);
    // The first column of every row, as text (NULL reads as "").
    std::vector<std::string> texts(const std::string& sql);

private:
    std::filesystem::path copy_;        // the private copy
    std::unique_ptr<CppSQLite3DB> db_;  // null when the copy failed
    std::string error_;
};
