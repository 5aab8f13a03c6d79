// The reference-counted text object: stored in containers, read from
// property lists and used everywhere to format texts for the screens
// (createWithFormat and getCString are the engine's most used calls).
#pragma once

#include <cstdarg>
#include <string>

#include "engine/CCObject.h"

namespace engine {

class CCString : public CCObject {
public:
    CCString();
    explicit CCString(const char* text);
    explicit CCString(const std::string& text);
    ~CCString() override;

    // Creation; results are autoreleased.
    static CCString* create(const std::string& text);
    // printf-style; the text is cut to 102399 bytes. Never null.
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The bytes up to the first zero byte; null when bytes is null.
    static CCString* createWithData(const unsigned char* bytes, unsigned long length);
    // A whole file found through the search paths; null when it cannot be read.
    static CCString* createWithContentsOfFile(const char* fileName);

    // Replaces the text with the formatted one; false (text unchanged) when
    // the work buffer cannot be had.
    bool initWithFormatAndValist(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // Queries.
    const char* getCString() const;
    unsigned int length() const;
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False only for the empty text, "0" and "false".
    bool boolValue() const;

    // Same length and bytes as another string; false for other classes.
    bool isEqual(const CCObject* other) override;
    CCObject* copyWithZone(CCZone* zone) override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // Largest formatted text, terminator included.
    static constexpr int kMaxFormatLength = 1024 * 100;

private:
    std::string m_sString;  // the text (bytes, UTF-8 in practice)
};

}  // namespace engine
