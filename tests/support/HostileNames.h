// Names a player could give a captain or a ship that the screens must still
// draw inside their boxes: four thousand letters, scripts and signs the fonts
// lack, combining marks, and an ordinary short name that is never cut.
#pragma once

#include <string>
#include <vector>

struct HostileName {
    const char* name;  // what the case is
    std::string text;  // the name as stored
    bool cut;          // too long for any box: drawn shortened
};

inline std::vector<HostileName> hostileNames(const std::string& shortName) {
    auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    return {
        {"four thousand letters", std::string(4000, 'W'), true},
        {"CJK", repeated("\xE8\x88\xB9\xE9\x95\xB7", 300), true},
        {"emoji", repeated("\xF0\x9F\x9A\x80", 300), true},
        {"combining marks", repeated("e\xCC\x81", 400), true},
        {"short", shortName, false},
    };
}
