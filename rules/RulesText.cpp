#include "rules/RulesText.h"

#include "engine/CCString.h"
#include "models/RowText.h"

#include <cstdarg>

const char* frameText(const std::string& text) {
    return engine::CCString::create(text)->getCString();
}

const char* frameTextFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = rowFormatList(format, args);
    va_end(args);
    return frameText(text);
}
