// Fills the texts of missions: a "%s" or "%d" takes the next argument, "%%"
// is a percent sign, and anything else after a "%" is kept as it is. Texts
// that come from the game data (MissionConfig rows) are filled with this
// and never handed to printf, so a stray "%" in the data prints as itself.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class KVMissionText {
public:
    // Missing arguments fill in as empty text; surplus arguments are unused.
    static std::string fill(const std::string& format, std::initializer_list<std::string> args);
    // The same with the words gathered at run time.
    static std::string fill(const std::string& format, const std::vector<std::string>& values);
    static std::string number(int value) { return std::to_string(value); }
};
