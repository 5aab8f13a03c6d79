// Hands a text built by the rules kit to its callers the engine's way: as the
// characters of an autoreleased string, valid until the end of the frame.
// Every formatted text of the kit (money, dates, names) goes through here.
#pragma once

#include <string>

const char* frameText(const std::string& text);
const char* frameTextFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
