/*
 * Wraps a std::string as a reference-counted object. The static creators all go through create,
 * which hands the new string to the autorelease pool, so a caller that keeps one must retain it.
 * The number queries parse the text at each call and store nothing.
 */
#include "engine/CCString.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/CCDataVisitor.h"
#include "engine/CCFileUtils.h"

namespace engine {

CCString::CCString() = default;

CCString::CCString(const char* text) : m_sString(text) {}

CCString::CCString(const std::string& text) : m_sString(text) {}

CCString::~CCString() = default;

// --- creation ----------------------------------------------------------------

CCString* CCString::create(const std::string& text) {
    CCString* string = new CCString(text);
    string->autorelease();
    return string;
}

CCString* CCString::createWithFormat(const char* format, ...) {
    // Starts from the empty text, which is what the caller gets if the formatting buffer cannot be
    // had.
    CCString* string = create("");
    va_list args;
    va_start(args, format);
    string->initWithFormatAndValist(format, args);
    va_end(args);
    return string;
}

CCString* CCString::createWithContentsOfFile(const char* fileName) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(CCFileUtils::sharedFileUtils()->getFileData(fileName, "rb", &size));
    return data ? createWithData(data.get(), size) : nullptr;
}

CCString* CCString::createWithData(const unsigned char* bytes, unsigned long length) {
    if (!bytes) {
        return nullptr;
    }
    // One byte more than the data, which need not end in a zero. create then reads up to the first
    // zero byte, so the bytes a, b, 0, c give "ab".
    char* text = static_cast<char*>(std::malloc(length + 1));
    if (!text) {
        return nullptr;
    }
    std::memcpy(text, bytes, length);
    text[length] = '\0';
    CCString* string = create(text);
    std::free(text);
    return string;
}

bool CCString::initWithFormatAndValist(const char* format, va_list args) {
    char* buffer = new (std::nothrow) char[kMaxFormatLength];
    if (!buffer) {
        return false;
    }
    vsnprintf(buffer, kMaxFormatLength, format, args);
    m_sString = buffer;
    delete[] buffer;
    return true;
}

// --- queries -------------------------------------------------------------------

const char* CCString::getCString() const {
    return m_sString.c_str();
}

unsigned int CCString::length() const {
    // Counts bytes, not characters: a two-byte UTF-8 letter adds 2.
    return static_cast<unsigned int>(m_sString.length());
}

int CCString::intValue() const {
    // atoi reads a leading number and stops: "12px" gives 12 and "px" gives 0.
    return m_sString.empty() ? 0 : std::atoi(m_sString.c_str());
}

float CCString::floatValue() const {
    return m_sString.empty() ? 0.0f : static_cast<float>(std::atof(m_sString.c_str()));
}

double CCString::doubleValue() const {
    return m_sString.empty() ? 0.0 : std::atof(m_sString.c_str());
}

bool CCString::boolValue() const {
    // The comparison is exact, so "False", "00" and a single space count as true.
    return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

bool CCString::isEqual(const CCObject* other) {
    const auto* string = dynamic_cast<const CCString*>(other);
    return string && m_sString == string->m_sString;
}

CCObject* CCString::copyWithZone(CCZone*) {
    // Not autoreleased, unlike the result of create: the caller owns the copy.
    return new CCString(m_sString);
}

void CCString::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitString(this);
}

}  // namespace engine
