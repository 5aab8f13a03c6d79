/*
 * Formats in two passes, first measuring the text and then writing it into a buffer of that size.
 */
#include "models/RowText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string rowFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = rowFormatList(format, args);
    va_end(args);
    return text;
}

std::string rowFormatList(const char* format, va_list args) {
    // Measuring uses up an argument list, so it works on a copy and leaves args for the second
    // pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    return text;
}

std::string trimClauseList(std::string clauses) {
    // Cuts two characters unchecked: "a, b, " becomes "a, b".
    if (clauses.size() >= 2) clauses.resize(clauses.size() - 2);
    return clauses;
}
