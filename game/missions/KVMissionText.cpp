/*
 * Expands mission texts in one pass over the format, so a percent sign inside an inserted value is
 * copied and never expanded.
 */
#include "game/missions/KVMissionText.h"

std::string KVMissionText::fill(const std::string& format, std::initializer_list<std::string> args) {
    return fill(format, std::vector<std::string>(args));
}

std::string KVMissionText::fill(const std::string& format, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(format.size() + 32);
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            text += c;
            continue;
        }
        const char kind = format[i + 1];
        if (kind == 's' || kind == 'd') {
            if (next < values.size()) {
                text += values[next];
            }
            // The index advances even when no value is left, so "%s of %s" with just "Vega" gives
            // "Vega of ".
            ++next;
            ++i;
        } else if (kind == '%') {
            text += '%';
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}
