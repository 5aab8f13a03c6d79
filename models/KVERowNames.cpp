/*
 * Limits name columns to kLongest bytes without splitting a UTF-8 character; read and column both
 * leave the cutting to cut.
 */
#include "models/KVERowNames.h"

#include <cstring>

#include "db/storage/CppSQLite3Query.h"

namespace {

const char* const kNameColumns[] = {"name", "displayName", "gameTitle", "game_title", "shipName"};

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

bool KVERowNames::isNameColumn(const char* column) {
    for (const char* name : kNameColumns) {
        if (std::strcmp(column, name) == 0) {
            return true;
        }
    }
    return false;
}

std::string KVERowNames::read(const char* column, const char* text) {
    if (text == nullptr) {
        return std::string();
    }
    // Other columns pass at full length.
    if (!isNameColumn(column) || std::strlen(text) <= kLongest) {
        return std::string(text);
    }
    return cut(text);
}

std::string KVERowNames::cut(const std::string& text) {
    if (text.size() <= kLongest) {
        return text;
    }
    // If a three-byte character fills bytes 127 to 129, byte 128 continues it, so the end moves
    // back to 127 and the whole character is dropped.
    size_t end = kLongest;
    while (end > 0 && continuesACharacter(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

std::string KVERowNames::column(CppSQLite3Query& row, const char* name, const char* nullValue) {
    const char* text = row.getString(name, nullValue);
    // A std::string must not be built from a null pointer.
    return cut(text != nullptr ? std::string(text) : std::string());
}
