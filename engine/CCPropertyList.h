// Reads and writes XML property lists: sprite sheets, particle files, the
// file-lookup table and the settings store. The platform's file utilities use
// it; every consumer relies on the shape of the result: dictionaries and
// arrays of strings, with numbers and flags as their decimal text.
#pragma once

#include <string>

namespace engine {

class CCDictionary;
class CCObject;

class CCPropertyList {
public:
    // The root object of the file at fullPath (a new CCDictionary, CCArray
    // or CCString the caller owns), or null when the file cannot be read or
    // is not well-formed XML. Dates and data are left out.
    static CCObject* readFile(const std::string& fullPath);
    // The same from text in memory.
    static CCObject* readText(const char* text, size_t length);

    // Writes the dictionary's text-keyed entries (strings, dictionaries and
    // arrays; other values left out) by replacing the file in one rename.
    static bool writeDictionary(CCDictionary* dictionary, const std::string& fullPath);
};

}  // namespace engine
