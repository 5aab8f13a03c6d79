// Text helpers of the row classes that build catalogue descriptions for the
// crew screens: printf-style formatting into an owned string, and the clause
// lists whose clauses each end in ", ".
#pragma once

#include <string>

// The formatted text.
std::string rowFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Drops the ", " after the last clause (texts shorter than two stay).
std::string trimClauseList(std::string clauses);
