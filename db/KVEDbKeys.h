// The passphrases of the game's four kinds of database, unscrambled from the
// build settings at the moment a database class opens or attaches a file.
// Every place that opens or attaches one database uses the same function, so
// a file is always keyed the same way.
#pragma once

#include <string>

class KVEDbKeys {
public:
    // Each is the 16-byte passphrase of that database kind.
    static std::string core();
    static std::string data();
    static std::string save();
    static std::string map();
};
