/*
 * Exercises the page cipher without a database: keys are derived from a passphrase, pages are
 * sealed and opened by page number, and the hook SQLite calls is driven by its mode numbers. A
 * codec holds a read key and a write key; deriving changes only the write key, and committing or
 * reverting brings the two together again. Most tests compare sealed bytes, since equal keys, page
 * number and input must give equal output.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/storage/PageCodecHooks.h"
#include "db/storage/SqlitePageCodec.h"

namespace {

constexpr int kPage = SqlitePageCodec::kPageSize;

std::vector<unsigned char> samplePage() {
    std::vector<unsigned char> page(kPage);
    for (int i = 0; i < kPage; ++i) {
        // The value wraps at 256, so the pattern starts again every 256 bytes: byte 0 is 3, byte
        // 37 is 262 - 256 = 6, byte 256 is 3 again.
        page[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    return page;
}

std::unique_ptr<SqlitePageCodec> keyedCodec(const std::string& passphrase) {
    std::unique_ptr<SqlitePageCodec> codec = SqlitePageCodec::create(nullptr);
    codec->deriveWriteKey(passphrase.data(), static_cast<int>(passphrase.size()));
    // Without the commit only the write key would be set, and decryptPage could not open what
    // encryptPage sealed.
    codec->commitWriteKey();
    EXPECT_EQ(codec->takeError(), "");
    return codec;
}

std::vector<unsigned char> encrypt(SqlitePageCodec& codec, uint32_t pageNumber,
                                   const std::vector<unsigned char>& page) {
    // True picks the write key and false the read key, which differ only during a rekey. The
    // result is copied out, so a later call on the same codec cannot change it.
    const unsigned char* out = codec.encryptPage(pageNumber, page.data(), true);
    EXPECT_NE(out, nullptr);
    return out ? std::vector<unsigned char>(out, out + kPage) : std::vector<unsigned char>();
}

TEST(SqlitePageCodecTest, PagesRoundTripAndLeaveTheInputAlone) {
    auto codec = keyedCodec("passphrase");
    const std::vector<unsigned char> page = samplePage();
    // 262145 is 0x40001, a page number that does not fit in 16 bits.
    for (uint32_t number : {1u, 2u, 262145u}) {
        std::vector<unsigned char> input = page;
        std::vector<unsigned char> sealed = encrypt(*codec, number, input);
        EXPECT_EQ(input, page);
        EXPECT_NE(sealed, page);
        // Decrypting works in place, so sealed itself holds the plain page afterwards.
        ASSERT_NE(codec->decryptPage(number, sealed.data()), nullptr);
        EXPECT_EQ(sealed, page) << "page " << number;
    }
}

TEST(SqlitePageCodecTest, TheSamePageEncryptsDifferentlyAtEveryNumber) {
    auto codec = keyedCodec("passphrase");
    const std::vector<unsigned char> page = samplePage();
    const std::vector<unsigned char> first = encrypt(*codec, 2, page);
    const std::vector<unsigned char> second = encrypt(*codec, 3, page);
    EXPECT_NE(first, second);
    // Not even one 16-byte block may repeat between the two.
    for (int block = 0; block < kPage; block += 16) {
        EXPECT_NE(std::memcmp(first.data() + block, second.data() + block, 16), 0) << "block at " << block;
    }
}

TEST(SqlitePageCodecTest, IvIsTheMacOfThePageNumber) {
    auto codec = keyedCodec("passphrase");
    uint8_t a[16], b[16], again[16];
    ASSERT_TRUE(codec->pageIv(1, true, a));
    ASSERT_TRUE(codec->pageIv(2, true, b));
    // The flag picks the key here too; both keys are equal after the commit, so page 1 gives the
    // same IV either way.
    ASSERT_TRUE(codec->pageIv(1, false, again));
    EXPECT_NE(std::memcmp(a, b, 16), 0);
    EXPECT_EQ(std::memcmp(a, again, 16), 0);
}

TEST(SqlitePageCodecTest, EveryPassphraseByteCounts) {
    const std::vector<unsigned char> page = samplePage();
    const std::string withZero("ab\0cd", 5);
    // The first differs from the reference only after the zero byte, the second is what a C string
    // would leave of it, and the third ends right at the zero. A key that stopped at the zero
    // would match all three.
    const std::vector<std::string> others = {std::string("ab\0ce", 5), "ab", std::string("ab\0", 3), "it's"};
    auto reference = keyedCodec(withZero);
    const std::vector<unsigned char> sealed = encrypt(*reference, 5, page);
    EXPECT_EQ(encrypt(*keyedCodec(withZero), 5, page), sealed);
    for (const std::string& other : others) {
        EXPECT_NE(encrypt(*keyedCodec(other), 5, page), sealed);
    }
}

TEST(SqlitePageCodecTest, RekeyStatesChooseTheKeys) {
    auto codec = keyedCodec("old");
    const std::vector<unsigned char> page = samplePage();
    const std::vector<unsigned char> underOld = encrypt(*codec, 4, page);
    // Left uncommitted on purpose: the write key is now the new one while the read key stays the
    // old.
    codec->deriveWriteKey("new", 3);
    // During a rekey: writes get the new keys, journal copies the old ones.
    EXPECT_NE(encrypt(*codec, 4, page), underOld);
    const unsigned char* journal = codec->encryptPage(4, page.data(), false);
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(journal, journal + kPage), underOld);
    codec->revertWriteKey();
    EXPECT_EQ(encrypt(*codec, 4, page), underOld);

    auto copy = SqlitePageCodec::createCopy(*codec, nullptr);
    EXPECT_TRUE(copy->hasReadKey());
    EXPECT_EQ(encrypt(*copy, 4, page), underOld);
}

TEST(SqlitePageCodecTest, PageHookFollowsTheModes) {
    std::vector<unsigned char> page = samplePage();
    // Without a codec the hook hands the page straight back.
    EXPECT_EQ(codecPage(nullptr, page.data(), 1, 6), page.data());

    auto plain = SqlitePageCodec::create(nullptr);  // no keys: plain both ways
    EXPECT_EQ(codecPage(plain.get(), page.data(), 1, 6), page.data());
    EXPECT_EQ(codecPage(plain.get(), page.data(), 1, 3), page.data());
    EXPECT_EQ(page, samplePage());

    auto codec = keyedCodec("k");
    // Mode 6 seals into another buffer and leaves the caller's page plain; mode 3 below opens a
    // page in place.
    void* sealed = codecPage(codec.get(), page.data(), 1, 6);
    EXPECT_NE(sealed, page.data());
    std::vector<unsigned char> copy(static_cast<unsigned char*>(sealed), static_cast<unsigned char*>(sealed) + kPage);
    EXPECT_EQ(codecPage(codec.get(), copy.data(), 1, 3), copy.data());
    EXPECT_EQ(copy, samplePage());
    EXPECT_EQ(codecPage(codec.get(), page.data(), 1, 1), page.data());
}

TEST(SqlitePageCodecTest, UnscrambleIsItsOwnInverse) {
    // The zero byte inside the text shows that the length counts and not a closing zero.
    const std::string text("XTS\0x", 5);
    const std::string scrambled = SqlitePageCodec::unscramble(text.data(), text.size(), 0xA5);
    EXPECT_EQ(SqlitePageCodec::unscramble(scrambled.data(), scrambled.size(), 0xA5), text);
}

}  // namespace
