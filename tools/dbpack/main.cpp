// dbpack: turns readable SQL files of data/ into a packaged database of the
// game, encrypted by the page codec under one of the build's passphrases,
// exactly as the game later opens it. The files run in the order given, in
// one transaction, so each feature can keep its rows in a file of its own.
//
//   dbpack <data|map|core|save> <output.mp3> <input.sql>...
//
// The output is written beside its final name and renamed into place, so a
// failed run never leaves a half-built database for the game to copy.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DbBuildSettings.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEBaseDb.h"

namespace {

template <size_t N>
std::string passphraseFrom(const char (&stored)[N]) {
    return KVEBaseDb::xorString(std::string(stored, N - 1), KELVARI_DB_SCRAMBLE_VALUE);
}

bool passphraseFor(const std::string& name, std::string* passphrase) {
    if (name == "data") {
        *passphrase = passphraseFrom(KELVARI_DB_DATA_KEY_STORED);
    } else if (name == "map") {
        *passphrase = passphraseFrom(KELVARI_DB_MAP_KEY_STORED);
    } else if (name == "core") {
        *passphrase = passphraseFrom(KELVARI_DB_CORE_KEY_STORED);
    } else if (name == "save") {
        *passphrase = passphraseFrom(KELVARI_DB_SAVE_KEY_STORED);
    } else {
        return false;
    }
    return true;
}

bool readFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string passphrase;
    if (argc < 4 || !passphraseFor(argv[1], &passphrase)) {
        std::cerr << "usage: dbpack <data|map|core|save> <output.mp3> <input.sql>...\n";
        return 2;
    }
    const std::string output = argv[2];
    const std::string partial = output + ".partial";
    std::vector<std::pair<std::string, std::string>> inputs;  // path, SQL text
    for (int i = 3; i < argc; ++i) {
        std::string sql;
        if (!readFile(argv[i], &sql)) {
            std::cerr << "dbpack: cannot read " << argv[i] << "\n";
            return 1;
        }
        inputs.emplace_back(argv[i], std::move(sql));
    }
    std::remove(partial.c_str());
    std::remove((partial + "-journal").c_str());
    std::string current;  // the input being run, for the error message
    try {
        CppSQLite3DB db;
        db.open(partial.c_str());
        db.setKey(passphrase.data(), static_cast<int>(passphrase.size()));
        db.execute("begin transaction;");
        for (const auto& input : inputs) {
            current = input.first;
            db.execute(input.second.c_str());
        }
        db.execute("commit transaction;");
        db.close();
    } catch (const CppSQLite3Exception& error) {
        std::cerr << "dbpack: " << current << ": " << error.errorMessage() << "\n";
        std::remove(partial.c_str());
        return 1;
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::cerr << "dbpack: cannot write " << output << "\n";
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
