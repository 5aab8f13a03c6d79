// UTF-8 to UTF-16 conversion and the UTF-16 white-space helpers. Texts are
// UTF-8 everywhere in the game; the bitmap-font label converts its text with
// utf8ToUtf16 and wraps lines with the white-space functions. The conversion
// is the Unicode Consortium's reference conversion, used strictly: malformed
// input is rejected, never patched.
#pragma once

#include <string>
#include <vector>

namespace engine {

typedef unsigned char UTF8;
typedef unsigned short UTF16;
typedef unsigned int UTF32;

enum ConversionResult {
    conversionOK = 0,
    sourceExhausted = 1,  // a sequence runs past the end of the input
    targetExhausted = 2,
    sourceIllegal = 3,
};

enum ConversionFlags {
    strictConversion = 0,
    lenientConversion = 1,  // illegal code points become U+FFFD
};

// Whole-text conversion
// New zero-terminated UTF-16 text (free with delete[]), or null for null or
// malformed input. outLength (optional) gets the number of units.
UTF16* utf8ToUtf16(const char* text, int* outLength = nullptr);
// Width 1 copies validated UTF-8, 2 writes UTF-16, 4 UTF-32. On success the
// result pointer is advanced past what was written; on failure errorPtr
// points at the sequence where conversion stopped.
bool ConvertUTF8toWide(unsigned wideCharWidth, const std::string& source, char*& resultPtr, const UTF8*& errorPtr);

// Stream conversion: both start pointers advance past what was converted.
ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd, UTF16** targetStart,
                                    UTF16* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF8toUTF32(const UTF8** sourceStart, const UTF8* sourceEnd, UTF32** targetStart,
                                    UTF32* targetEnd, ConversionFlags flags);

// Validation
// One sequence of 1 to 4 bytes.
bool isLegalUTF8(const UTF8* source, int length);
// The whole range; on failure *source points at the first bad sequence.
bool isLegalUTF8String(const UTF8** source, const UTF8* sourceEnd);

// UTF-16 helpers for line wrapping
int utf16Length(const UTF16* text);
std::vector<UTF16> utf16VectorFromText(const UTF16* text);
bool isUnicodeSpace(UTF16 unit);
void trimTrailingWhitespace(std::vector<UTF16>& text);
// Index of the last unit that differs from c, or -1.
int findLastNotChar(const std::vector<UTF16>& text, UTF16 c);

}  // namespace engine
