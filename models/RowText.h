// Text helpers of the row classes that build catalogue descriptions for the
// crew screens: printf-style formatting into an owned string, and the clause
// lists whose clauses each end in ", ".
#pragma once

#include <cstdarg>
#include <string>

// The formatted text; the va_list form serves other variadic formatters.
std::string rowFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string rowFormatList(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// Drops the ", " after the last clause (texts shorter than two stay).
std::string trimClauseList(std::string clauses);
