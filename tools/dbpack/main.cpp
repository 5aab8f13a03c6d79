// dbpack: turns one readable SQL file of data/ into a packaged database of
// the game, encrypted by the page codec under one of the build's passphrases,
// exactly as the game later opens it.
//
//   dbpack <data|map|core|save> <input.sql> <output.mp3>
//
// The output is written beside its final name and renamed into place, so a
// failed run never leaves a half-built database for the game to copy.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "DbBuildSettings.h"
#include "db/CppSQLite3DB.h"
#include "db/CppSQLite3Exception.h"
#include "db/KVEBaseDb.h"

namespace {

template <size_t N>
std::string passphraseFrom(const char (&stored)[N])
{
    return KVEBaseDb::xorString(std::string(stored, N - 1), KELVARI_DB_SCRAMBLE_VALUE);
}

bool passphraseFor(const std::string& name, std::string* passphrase)
{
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

bool readFile(const std::string& path, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string passphrase;
    if (argc != 4 || !passphraseFor(argv[1], &passphrase)) {
        std::cerr << "usage: dbpack <data|map|core|save> <input.sql> <output.mp3>\n";
        return 2;
    }
    const std::string input = argv[2];
    const std::string output = argv[3];
    const std::string partial = output + ".partial";
    std::string sql;
    if (!readFile(input, &sql)) {
        std::cerr << "dbpack: cannot read " << input << "\n";
        return 1;
    }
    std::remove(partial.c_str());
    std::remove((partial + "-journal").c_str());
    try {
        CppSQLite3DB db;
        db.open(partial.c_str());
        db.setKey(passphrase.data(), static_cast<int>(passphrase.size()));
        db.execute("begin transaction;");
        db.execute(sql.c_str());
        db.execute("commit transaction;");
        db.close();
    } catch (const CppSQLite3Exception& error) {
        std::cerr << "dbpack: " << input << ": " << error.errorMessage() << "\n";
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
