/*
 * Feeds byte strings and small arrays to the UTF-8 converters and checks the units written, the
 * result code and where the cursors stop. The whole-string tests go through convert, which turns
 * the returned array into a vector and a success flag. The stream tests call the converters
 * directly, because those move the caller's source and target pointers and so show how far they
 * got. The last tests cover sequence legality and the helpers for trimming, searching and
 * measuring UTF-16 text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ccUTF8.h"

using namespace engine;

namespace {

// An empty vector comes back both for empty text and for a failed conversion, so callers must read
// ok to tell them apart. The unique_ptr frees the array with delete[].
std::vector<UTF16> convert(const std::string& bytes, bool* ok) {
    int length = -1;
    std::unique_ptr<UTF16[]> units(utf8ToUtf16(bytes.c_str(), &length));
    *ok = units != nullptr;
    if (!units) return {};
    // The terminating zero is not counted in length, so the array holds length + 1 units.
    EXPECT_EQ(units[length], 0);
    return std::vector<UTF16>(units.get(), units.get() + length);
}

}  // namespace

TEST(ccUTF8, ConvertsLegalTextIncludingSurrogatePairs) {
    // U+1F600 shows the pair arithmetic: less 0x10000 it is 0xF600, whose top ten bits 0x3D give
    // 0xD83D and whose low ten bits 0x200 give 0xDE00.
    struct Case {
        std::string bytes;
        std::vector<UTF16> units;
    } cases[] = {
        {"", {}},
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9", {0x00E9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xEF\xBF\xBF", {0xFFFF}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"a\xF0\x9F\x98\x80z", {'a', 0xD83D, 0xDE00, 'z'}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(convert(c.bytes, &ok), c.units);
        EXPECT_TRUE(ok);
    }
}

TEST(ccUTF8, RejectsMalformedSequences) {
    const char* bad[] = {
        "\xC0\x80",              // overlong NUL
        "\xC1\xBF",              // overlong
        "\xE0\x80\x80",          // overlong three-byte form
        "\xED\xA0\x80",          // encoded surrogate
        "\xF4\x90\x80\x80",      // above U+10FFFF
        "\xF5\x80\x80\x80",      // lead byte out of range
        "\xF8\x88\x80\x80\x80",  // five-byte form
        "\xFC\x84\x80\x80\x80\x80",
        "\x80",      // stray continuation byte
        "ok\xE2",    // truncated at the end
        "\xE2\x82",  // truncated at the end
        "\xC3(",     // continuation byte missing
    };
    for (const char* text : bad) {
        bool ok = true;
        convert(text, &ok);
        // Where char is signed, byte 0xC0 would print as -64 without the cast to unsigned char.
        EXPECT_FALSE(ok) << "sequence starting with byte " << int(static_cast<unsigned char>(text[0]));
    }
    EXPECT_EQ(utf8ToUtf16(nullptr), nullptr);
}

TEST(ccUTF8, StreamConversionReportsWhereAndWhyItStopped) {
    const UTF8 text[] = {'a', 0xED, 0xA0, 0x80, 'b'};
    UTF16 out[8] = {};
    const UTF8* src = text;
    UTF16* dst = out;
    EXPECT_EQ(ConvertUTF8toUTF16(&src, text + 5, &dst, out + 8, strictConversion), sourceIllegal);
    // Only 'a' was consumed and written; the source rests on the first byte of the illegal
    // sequence, not past it.
    EXPECT_EQ(src, text + 1);
    EXPECT_EQ(dst, out + 1);

    const UTF8 truncated[] = {'x', 0xF0, 0x9F};
    // The previous call moved both cursors, so each must be set again before the next one.
    src = truncated;
    dst = out;
    EXPECT_EQ(ConvertUTF8toUTF16(&src, truncated + 3, &dst, out + 8, strictConversion), sourceExhausted);
    // 0xF0 announces four bytes but only two are left, so the source stays on that lead byte.
    EXPECT_EQ(src, truncated + 1);

    // No room for the second half of a pair: the source is backed up.
    const UTF8 emoji[] = {0xF0, 0x9F, 0x98, 0x80};
    src = emoji;
    dst = out;
    EXPECT_EQ(ConvertUTF8toUTF16(&src, emoji + 4, &dst, out + 1, strictConversion), targetExhausted);
    EXPECT_EQ(src, emoji);
    EXPECT_EQ(dst, out);

    UTF32 wide[4] = {};
    UTF32* wideDst = wide;
    src = emoji;
    // UTF-32 needs one unit where UTF-16 needs two: 0x1F << 12 plus 0x18 << 6 is 0x1F600.
    EXPECT_EQ(ConvertUTF8toUTF32(&src, emoji + 4, &wideDst, wide + 4, strictConversion), conversionOK);
    EXPECT_EQ(wide[0], 0x1F600u);
    EXPECT_EQ(wideDst, wide + 1);
}

TEST(ccUTF8, WideConversionOfWidthOneValidatesAndCopies) {
    std::string good = "h\xC3\xA9";
    char buffer[8] = {};
    // The call advances result itself, here by three bytes, so buffer is kept apart to measure
    // from.
    char* result = buffer;
    const UTF8* error = nullptr;
    EXPECT_TRUE(ConvertUTF8toWide(1, good, result, error));
    EXPECT_EQ(result, buffer + good.size());
    EXPECT_EQ(std::string(buffer), good);

    std::string bad = "ab\xC0\x80";
    result = buffer;
    EXPECT_FALSE(ConvertUTF8toWide(1, bad, result, error));
    EXPECT_EQ(error, reinterpret_cast<const UTF8*>(bad.data()) + 2);
    // On failure the target pointer stays put, although "ab" before the bad bytes is legal.
    EXPECT_EQ(result, buffer);
}

TEST(ccUTF8, LegalityTable) {
    // The rows sit on either side of the second-byte limits: 0xE0 needs at least 0xA0, 0xED at
    // most 0x9F, 0xF0 at least 0x90 and 0xF4 at most 0x8F.
    struct Case {
        std::vector<UTF8> bytes;
        bool legal;
    } cases[] = {
        {{0x41}, true},
        {{0x80}, false},
        {{0xC2, 0x80}, true},
        {{0xC1, 0x80}, false},
        {{0xE0, 0xA0, 0x80}, true},
        {{0xE0, 0x9F, 0x80}, false},
        {{0xED, 0x9F, 0xBF}, true},
        {{0xED, 0xA0, 0x80}, false},
        {{0xF0, 0x90, 0x80, 0x80}, true},
        {{0xF0, 0x8F, 0x80, 0x80}, false},
        {{0xF4, 0x8F, 0xBF, 0xBF}, true},
        {{0xF4, 0x90, 0x80, 0x80}, false},
        {{0xC3, 0xC3}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLegalUTF8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.legal)
            << "lead " << int(c.bytes[0]) << " length " << c.bytes.size();
    }
    const UTF8 five[] = {0xF8, 0x88, 0x80, 0x80, 0x80};
    EXPECT_FALSE(isLegalUTF8(five, 5));
}

TEST(ccUTF8, WhiteSpaceHelpers) {
    std::vector<UTF16> text{'a', 'b', ' ', '\t'};
    trimTrailingWhitespace(text);
    EXPECT_EQ(text, (std::vector<UTF16>{'a', 'b'}));

    std::vector<UTF16> inner{'a', ' ', 'b'};
    trimTrailingWhitespace(inner);
    EXPECT_EQ(inner.size(), 3u);

    std::vector<UTF16> blank{' ', 0x3000, 0x00A0};
    trimTrailingWhitespace(blank);
    EXPECT_TRUE(blank.empty());

    std::vector<UTF16> empty;
    trimTrailingWhitespace(empty);
    EXPECT_TRUE(empty.empty());

    // The result is an index, or -1 when no other character exists, which covers the empty vector
    // too.
    EXPECT_EQ(findLastNotChar({' ', ' ', ' '}, ' '), -1);
    EXPECT_EQ(findLastNotChar({'x', ' ', ' '}, ' '), 0);
    EXPECT_EQ(findLastNotChar({}, ' '), -1);

    // 0x200B lies just past the range 0x2000 to 0x200A, whose two ends are checked below.
    EXPECT_FALSE(isUnicodeSpace(0x200B));
    EXPECT_TRUE(isUnicodeSpace(0x3000));
    EXPECT_TRUE(isUnicodeSpace(0x2000));
    EXPECT_TRUE(isUnicodeSpace(0x200A));
    EXPECT_FALSE(isUnicodeSpace('a'));

    const UTF16 zeroTerminated[] = {'h', 'i', 0};
    EXPECT_EQ(utf16Length(zeroTerminated), 2);
    EXPECT_EQ(utf16VectorFromText(zeroTerminated), (std::vector<UTF16>{'h', 'i'}));
    const UTF16 nothing[] = {0};
    EXPECT_TRUE(utf16VectorFromText(nothing).empty());
}
