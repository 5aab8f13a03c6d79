/*
 * Converts UTF-8 to UTF-16 or UTF-32 and offers small helpers for UTF-16 text. The converters take
 * one sequence at a time: the lead byte gives the length, the bytes are checked for presence and
 * legality, and then they are decoded and stored. ConvertUTF8toWide picks a converter by character
 * width and runs it in strict mode, and utf8ToUtf16 wraps that for C strings. The UTF-16 helpers
 * count and compare 16-bit units, not characters.
 */
#include "engine/ccUTF8.h"

#include <cassert>
#include <cstring>

namespace engine {

namespace {

const UTF32 kReplacementChar = 0xFFFD;
const UTF32 kMaxBmp = 0xFFFF;
const UTF32 kMaxUtf16 = 0x10FFFF;
const UTF32 kMaxLegalUtf32 = 0x10FFFF;
const UTF32 kSurrogateHighStart = 0xD800;
const UTF32 kSurrogateLowStart = 0xDC00;
const UTF32 kSurrogateLowEnd = 0xDFFF;
const UTF32 kHalfBase = 0x10000;
const UTF32 kHalfMask = 0x3FF;

// Number of continuation bytes announced by a lead byte. The 5- and 6-byte
// forms are announced but never legal.
int trailingBytes(UTF8 lead) {
    // Stray continuation bytes (0x80 to 0xBF) also land here as length 1; isLegalUTF8 refuses them
    // afterwards.
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// What the byte-wise accumulation adds on top of the code point, by length.
const UTF32 kOffsetsFromUtf8[6] = {0x00000000UL, 0x00003080UL, 0x000E2080UL, 0x03C82080UL, 0xFA082080UL, 0x82082080UL};

bool isSurrogate(UTF32 ch) {
    return ch >= kSurrogateHighStart && ch <= kSurrogateLowEnd;
}

// Reads one sequence that isLegalUTF8 has accepted.
UTF32 decodeSequence(const UTF8* source, int extraBytes) {
    // Adds the bytes with their marker bits and subtracts all the markers at once. For C3 A9: 0xC3
    // shifted by 6 is 0x30C0, plus 0xA9 is 0x3169, minus 0x3080 is 0xE9.
    UTF32 ch = 0;
    for (int i = 0; i <= extraBytes; ++i) {
        ch += source[i];
        if (i < extraBytes) ch <<= 6;
    }
    return ch - kOffsetsFromUtf8[extraBytes];
}

// Checks that a whole sequence is present and legal; on failure sets result.
bool readableSequence(const UTF8* source, const UTF8* sourceEnd, int extraBytes, ConversionResult& result) {
    // This must come before the legality check, which reads all the bytes. With 2 bytes left and 2
    // announced after the lead, 2 >= 2 reports the sequence as cut off.
    if (extraBytes >= sourceEnd - source) {
        result = sourceExhausted;
        return false;
    }
    if (!isLegalUTF8(source, extraBytes + 1)) {
        result = sourceIllegal;
        return false;
    }
    return true;
}

}  // namespace

// The caller guarantees that length bytes are readable and derives length from the lead byte. The
// 5- and 6-byte forms fail on length alone.
bool isLegalUTF8(const UTF8* source, int length) {
    if (length < 1 || length > 4) return false;
    for (int i = 1; i < length; ++i) {
        if (source[i] < 0x80 || source[i] > 0xBF) return false;
    }
    UTF8 lead = source[0];
    if (length > 1) {
        UTF8 second = source[1];
        if (lead == 0xE0 && second < 0xA0) return false;   // overlong
        if (lead == 0xED && second >= 0xA0) return false;  // encoded surrogate
        if (lead == 0xF0 && second < 0x90) return false;   // overlong
        if (lead == 0xF4 && second >= 0x90) return false;  // above U+10FFFF
    }
    // 0x80 to 0xBF cannot start a sequence, and 0xC0 and 0xC1 could only encode values that fit in
    // one byte.
    if (lead >= 0x80 && lead < 0xC2) return false;
    return lead <= 0xF4;
}

// Moves *source past each legal sequence, so on failure it points at the start of the bad one.
// Empty input is legal.
bool isLegalUTF8String(const UTF8** source, const UTF8* sourceEnd) {
    while (*source != sourceEnd) {
        int length = trailingBytes(**source) + 1;
        if (length > sourceEnd - *source || !isLegalUTF8(*source, length)) return false;
        *source += length;
    }
    return true;
}

// Both start pointers are written back on failure as well: the source then stands at the first
// sequence not converted and the target just behind the last unit written.
ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd, UTF16** targetStart,
                                    UTF16* targetEnd, ConversionFlags flags) {
    ConversionResult result = conversionOK;
    const UTF8* source = *sourceStart;
    UTF16* target = *targetStart;
    while (source < sourceEnd) {
        int extraBytes = trailingBytes(*source);
        if (!readableSequence(source, sourceEnd, extraBytes, result)) break;
        UTF32 ch = decodeSequence(source, extraBytes);
        if (target >= targetEnd) {
            result = targetExhausted;
            break;
        }
        if (ch <= kMaxBmp) {
            if (!isSurrogate(ch)) {
                *target++ = static_cast<UTF16>(ch);
            } else if (flags == strictConversion) {
                result = sourceIllegal;
                break;
            } else {
                *target++ = static_cast<UTF16>(kReplacementChar);
            }
        } else if (ch > kMaxUtf16) {
            if (flags == strictConversion) {
                result = sourceIllegal;
                break;
            }
            *target++ = static_cast<UTF16>(kReplacementChar);
        } else {
            // A pair needs two free units; testing for both first avoids leaving half a pair in
            // the output.
            if (target + 1 >= targetEnd) {
                result = targetExhausted;
                break;
            }
            // For U+1F600 the remainder is 0xF600: its upper bits 0x3D give 0xD83D and its lower
            // ten bits 0x200 give 0xDE00.
            ch -= kHalfBase;
            *target++ = static_cast<UTF16>((ch >> 10) + kSurrogateHighStart);
            *target++ = static_cast<UTF16>((ch & kHalfMask) + kSurrogateLowStart);
        }
        source += extraBytes + 1;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

// Works like the UTF-16 converter, but each code point takes exactly one unit, so a single room
// test is enough.
ConversionResult ConvertUTF8toUTF32(const UTF8** sourceStart, const UTF8* sourceEnd, UTF32** targetStart,
                                    UTF32* targetEnd, ConversionFlags flags) {
    ConversionResult result = conversionOK;
    const UTF8* source = *sourceStart;
    UTF32* target = *targetStart;
    while (source < sourceEnd) {
        int extraBytes = trailingBytes(*source);
        if (!readableSequence(source, sourceEnd, extraBytes, result)) break;
        UTF32 ch = decodeSequence(source, extraBytes);
        if (target >= targetEnd) {
            result = targetExhausted;
            break;
        }
        if (ch > kMaxLegalUtf32) {
            result = sourceIllegal;
            *target++ = kReplacementChar;
        } else if (!isSurrogate(ch)) {
            *target++ = ch;
        } else if (flags == strictConversion) {
            result = sourceIllegal;
            break;
        } else {
            *target++ = kReplacementChar;
        }
        source += extraBytes + 1;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

// resultPtr must have room for source.size() units of the chosen width and be aligned for them. On
// success it moves behind the last unit, with no terminator added; on failure it stays put and
// errorPtr marks the offending sequence.
bool ConvertUTF8toWide(unsigned wideCharWidth, const std::string& source, char*& resultPtr, const UTF8*& errorPtr) {
    assert(wideCharWidth == 1 || wideCharWidth == 2 || wideCharWidth == 4);
    const UTF8* pos = reinterpret_cast<const UTF8*>(source.data());
    const UTF8* end = pos + source.size();
    ConversionResult result = conversionOK;
    if (wideCharWidth == 1) {
        if (!isLegalUTF8String(&pos, end)) {
            result = sourceIllegal;
        } else {
            // The copy starts from source.data() because the check has already moved pos to the
            // end.
            std::memcpy(resultPtr, source.data(), source.size());
            resultPtr += source.size();
        }
    } else if (wideCharWidth == 2) {
        UTF16* target = reinterpret_cast<UTF16*>(resultPtr);
        // One unit per input byte is enough room: up to three bytes become one unit and four bytes
        // become two.
        result = ConvertUTF8toUTF16(&pos, end, &target, target + source.size(), strictConversion);
        if (result == conversionOK) resultPtr = reinterpret_cast<char*>(target);
    } else {
        UTF32* target = reinterpret_cast<UTF32*>(resultPtr);
        result = ConvertUTF8toUTF32(&pos, end, &target, target + source.size(), strictConversion);
        if (result == conversionOK) resultPtr = reinterpret_cast<char*>(target);
    }
    assert((result != targetExhausted) && "ConvertUTF8toUTFXX exhausted target buffer");
    if (result != conversionOK) {
        errorPtr = pos;
        return false;
    }
    return true;
}

// The caller owns the result and frees it with delete[]. Null or malformed input returns null and
// leaves *outLength untouched.
UTF16* utf8ToUtf16(const char* text, int* outLength) {
    if (text == nullptr) return nullptr;
    size_t length = std::strlen(text);
    // The trailing parentheses zero the buffer, which supplies the terminator wherever the text
    // ends. Empty text thus gives a valid buffer of length 0.
    UTF16* buffer = new UTF16[length + 1]();
    if (length > 0) {
        char* result = reinterpret_cast<char*>(buffer);
        const UTF8* errorPtr = nullptr;
        if (!ConvertUTF8toWide(2, std::string(text, length), result, errorPtr)) {
            delete[] buffer;
            return nullptr;
        }
    }
    if (outLength != nullptr) *outLength = utf16Length(buffer);
    return buffer;
}

// Requires terminated text that is not null. A surrogate pair counts as 2.
int utf16Length(const UTF16* text) {
    int length = 0;
    while (text[length] != 0) ++length;
    return length;
}

std::vector<UTF16> utf16VectorFromText(const UTF16* text) {
    // The terminator is not copied; the vector's size marks the end.
    return std::vector<UTF16>(text, text + utf16Length(text));
}

bool isUnicodeSpace(UTF16 unit) {
    // These code points all fit in one unit and none is a surrogate, so half of a pair cannot
    // match.
    return (unit >= 0x0009 && unit <= 0x000D) || unit == 0x0020 || unit == 0x0085 || unit == 0x00A0 || unit == 0x1680 ||
           (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F || unit == 0x205F ||
           unit == 0x3000;
}

void trimTrailingWhitespace(std::vector<UTF16>& text) {
    size_t end = text.size();
    while (end > 0 && isUnicodeSpace(text[end - 1])) --end;
    // Text made up entirely of whitespace ends up empty.
    text.erase(text.begin() + static_cast<std::ptrdiff_t>(end), text.end());
}

// For a, b, space, space and c set to space the result is 1. Empty text, or text of nothing but c,
// gives -1.
int findLastNotChar(const std::vector<UTF16>& text, UTF16 c) {
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
        if (text[i] != c) return i;
    }
    return -1;
}

}  // namespace engine
