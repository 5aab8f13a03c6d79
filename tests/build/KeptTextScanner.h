// Finds pointers into a string that dies before they are used: a `char*`
// (or `auto`) variable initialized with the `.c_str()` of a call's result,
// such as `const char* name = member->getDisplayName().c_str();`. The rows'
// getters return their text by value, so the string is a temporary that
// ends with the statement and the pointer dangles from the next one on;
// keep the string itself instead. A `.c_str()` inside a call's arguments
// is used within the statement and is fine. Comments and literals are not
// code.
#pragma once

#include <string>
#include <vector>

class KeptTextScanner {
public:
    struct Finding {
        std::string file;
        int line = 0;           // 1-based line of the variable's name
        std::string statement;  // the declaration, white space folded
    };

    // The findings of one source file's text, named file in them.
    static std::vector<Finding> scan(const std::string& file, const std::string& text);

private:
    // The text with comments and string or character literals blanked,
    // lines kept.
    static std::string codeOnly(const std::string& text);
    // Where the initializer that starts at from ends: its ';' or ',', or
    // the ')' that closes a condition around it.
    static size_t initializerEnd(const std::string& code, size_t from);
    // Whether the initializer keeps a call's c_str() at its outer level.
    static bool keepsTemporaryText(const std::string& initializer);
};
