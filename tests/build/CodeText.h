// The code of a C++ source text as the source checks read it.
#pragma once

#include <string>

// Blanks comments, string and character literals and preprocessor lines,
// keeping every newline so lines still count.
std::string codeOnly(const std::string& source);

// A letter, digit or underscore: a character of a C++ name.
bool isIdentifierChar(char c);
