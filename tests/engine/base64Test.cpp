#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base64.h"

using namespace engine;

namespace {

// Decodes text; returns false when the decoder reported an error.
bool decode(const std::string& text, std::string* bytes) {
    unsigned char* out = reinterpret_cast<unsigned char*>(0x1);  // must be overwritten
    int length =
        base64Decode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()), &out);
    if (out == nullptr) {
        EXPECT_EQ(length, 0);
        return false;
    }
    bytes->assign(reinterpret_cast<char*>(out), static_cast<size_t>(length));
    std::free(out);
    return true;
}

}  // namespace

TEST(base64, DecodesPaddedAndUnpaddedText) {
    struct Case {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"", ""},
        {"TWFuTWFu", "ManMan"},
        {"TW\nFu\r\n TWE=", "ManMa"},  // line breaks and spaces are skipped
        {"TWFu=TWFu", "Man"},          // decoding stops at the first pad
        {"TWFuTQ", "Man"},             // leftover characters without a pad are dropped
        {"TWFuT", "Man"},
        {"/+/+", std::string("\xFF\xEF\xFE", 3)},
        {"AAAA", std::string(3, '\0')},
    };
    for (const Case& c : cases) {
        std::string bytes;
        ASSERT_TRUE(decode(c.text, &bytes)) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
}

TEST(base64, PadAfterOneCharacterIsAnError) {
    std::string bytes;
    EXPECT_FALSE(decode("T===", &bytes));
    EXPECT_FALSE(decode("TWFuT=", &bytes));

    unsigned char buffer[8];
    unsigned int length = 99;
    EXPECT_EQ(base64DecodeRaw(reinterpret_cast<const unsigned char*>("TQ=="), 4, buffer, &length), 0);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(base64DecodeRaw(reinterpret_cast<const unsigned char*>("T="), 2, buffer, &length), 1);
}

TEST(base64, OutputStaysInsideTheAllocatedBuffer) {
    // Every length from 0 to 64 of alphabet text with and without pads: the
    // sanitizer build catches any write past length * 3 / 4 + 1.
    for (size_t n = 0; n <= 64; ++n) {
        std::string text(n, 'Q');
        std::string bytes;
        EXPECT_TRUE(decode(text, &bytes));
        EXPECT_EQ(bytes.size(), n / 4 * 3);
        for (const char* pad : {"=", "=="}) {
            if (n % 4 == 1) continue;
            EXPECT_TRUE(decode(text + pad, &bytes));
        }
    }
}
