/*
 * Turns the four passphrases that the build settings hold scrambled back into usable strings, one
 * function per database kind, by passing the stored bytes through KVEBaseDb::xorString with one
 * shared scramble value.
 */
#include "db/KVEDbKeys.h"

#include "DbBuildSettings.h"
#include "db/KVEBaseDb.h"

namespace {

// sizeof - 1, not strlen: a scrambled byte may be zero.
template <size_t N>
std::string unscramble(const char (&stored)[N]) {
    return KVEBaseDb::xorString(std::string(stored, N - 1), KELVARI_DB_SCRAMBLE_VALUE);
}

}  // namespace

std::string KVEDbKeys::core() {
    return unscramble(KELVARI_DB_CORE_KEY_STORED);
}

std::string KVEDbKeys::data() {
    return unscramble(KELVARI_DB_DATA_KEY_STORED);
}

std::string KVEDbKeys::save() {
    return unscramble(KELVARI_DB_SAVE_KEY_STORED);
}

std::string KVEDbKeys::map() {
    return unscramble(KELVARI_DB_MAP_KEY_STORED);
}
