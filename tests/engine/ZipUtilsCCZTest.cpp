/*
 * Builds CCZ files in memory, writes each to a temporary file and checks what
 * ZipUtils::inflateCCZFile makes of it. makeCCZ puts a 16-byte big-endian header, whose fields a
 * test may falsify, before a zlib body; encipher optionally scrambles the result;
 * CCZTest::inflateFile takes it through the disk and back. The key stream is computed here apart
 * from the engine, so the two implementations check each other. A failure must give -1 and a null
 * buffer, a success the byte count and a buffer released with free.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>
#include <unistd.h>

#include "engine/CCFileUtils.h"
#include "engine/ZipUtils.h"

using namespace engine;

namespace {

using Bytes = std::vector<unsigned char>;

// Most significant byte first: 5000 in 4 bytes is shifted by 24, 16, 8 and 0 and gives 0, 0, 0x13,
// 0x88.
void putBigEndian(Bytes& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

Bytes payload(size_t size) {
    Bytes data(size);
    // The second term changes every 32 bytes, so bytes 256 apart differ although i * 7 repeats
    // there. For i = 33 the value is 231 ^ 1 = 230.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>((i * 7) ^ (i >> 5));
    return data;
}

// A CCZ file: signature, compression type, version, reserved word, the
// length field and a zlib body.
Bytes makeCCZ(const char* signature, uint16_t compression, uint16_t version, const Bytes& data, uint32_t lengthField) {
    // compressBound gives the worst case; compress then overwrites packedSize with the real
    // length, so the resize has to come after it.
    uLongf packedSize = compressBound(data.size());
    Bytes packed(packedSize);
    EXPECT_EQ(compress(packed.data(), &packedSize, data.data(), data.size()), Z_OK);
    packed.resize(packedSize);
    Bytes file(signature, signature + 4);
    putBigEndian(file, compression, 2);
    putBigEndian(file, version, 2);
    putBigEndian(file, 0, 4);
    // Kept apart from data.size() so that a test can claim a length the body does not have.
    putBigEndian(file, lengthField, 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

// Independent key stream: XXTEA over 1024 zero words under the all-zero key.
std::vector<uint32_t> keyStream() {
    std::vector<uint32_t> v(1024, 0);
    const uint32_t key[4] = {0, 0, 0, 0};
    const uint32_t delta = 0x9e3779b9;
    const unsigned n = 1024;
    // The words form a ring, so the neighbour before v[0] is the last word.
    uint32_t sum = 0, z = v[n - 1], y;
    // XXTEA runs 6 + 52 / n rounds, which is 6 for n = 1024.
    for (unsigned round = 0; round < 6; ++round) {
        sum += delta;
        unsigned e = (sum >> 2) & 3;
        for (unsigned p = 0; p < n; ++p) {
            y = v[(p + 1) % n];
            uint32_t mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
            // The new word becomes z for the next step, so the words must be worked through in
            // order.
            z = v[p] += mx;
        }
    }
    return v;
}

// Enciphers a "CCZp" file in place the way the packer does: the first 512
// words after offset 12, then every 64th.
void encipher(Bytes& file) {
    std::vector<uint32_t> stream = keyStream();
    // The first 12 bytes stay in clear; the length field at offset 12 is the first word
    // enciphered. One to three bytes left over at the end are not touched.
    size_t count = (file.size() - 12) / 4;
    size_t k = 0;
    auto apply = [&](size_t index) {
        uint32_t word;
        std::memcpy(&word, &file[12 + index * 4], 4);
        word ^= stream[k];
        // The stream position advances per enciphered word, not per file word, and wraps after
        // 1024.
        k = (k + 1) % 1024;
        std::memcpy(&file[12 + index * 4], &word, 4);
    };
    size_t i = 0;
    for (; i < count && i < 512; ++i) apply(i);
    // Carries on from where the head stopped: a file of 600 words has words 0 to 511, then 512 and
    // 576 enciphered.
    for (; i < count; i += 64) apply(i);
}

class CCZTest : public ::testing::Test {
protected:
    void TearDown() override { CCFileUtils::purgeFileUtils(); }

    int inflateFile(const Bytes& file, Bytes* out) {
        // The process id and test name keep parallel runs from sharing a file.
        std::string path = ::testing::TempDir() + std::to_string(getpid()) + "ccz_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ccz";
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // it is read.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        // A non-null marker, so that a failure which leaves the pointer unset is noticed.
        unsigned char* buffer = reinterpret_cast<unsigned char*>(0x1);
        int length = ZipUtils::inflateCCZFile(path.c_str(), &buffer);
        std::remove(path.c_str());
        if (length < 0) {
            EXPECT_EQ(buffer, nullptr);
            return length;
        }
        out->assign(buffer, buffer + length);
        std::free(buffer);
        return length;
    }
};

}  // namespace

TEST_F(CCZTest, PlainFilesOfAcceptedVersionsInflate) {
    Bytes data = payload(10000);
    for (uint16_t version : {0, 1, 2}) {
        Bytes out;
        EXPECT_EQ(inflateFile(makeCCZ("CCZ!", 0, version, data, 10000), &out), 10000) << version;
        EXPECT_EQ(out, data);
    }
}

TEST_F(CCZTest, BadHeadersAreRejected) {
    Bytes data = payload(100);
    Bytes out;
    EXPECT_EQ(inflateFile(makeCCZ("CCZ!", 0, 3, data, 100), &out), -1);
    EXPECT_EQ(inflateFile(makeCCZ("CCZ!", 1, 0, data, 100), &out), -1);
    EXPECT_EQ(inflateFile(makeCCZ("CCZp", 0, 1, data, 100), &out), -1);
    EXPECT_EQ(inflateFile(makeCCZ("CCZx", 0, 0, data, 100), &out), -1);
    EXPECT_EQ(inflateFile(Bytes{'C', 'C', 'Z', '!', 0, 0, 0, 0, 0, 0}, &out), -1);  // 10 bytes
    EXPECT_EQ(inflateFile(Bytes(), &out), -1);

    // Called directly, because inflateFile would create the file.
    unsigned char* buffer = nullptr;
    EXPECT_EQ(ZipUtils::inflateCCZFile("/no/such/file.ccz", &buffer), -1);
}

// A header that claims about a gigabyte is refused (and said so in the log)
// before any memory is set aside for it, as is a stream hint that large.
TEST_F(CCZTest, AGigabyteClaimIsRefusedBeforeAllocating) {
    Bytes data = payload(100);
    Bytes out;
    testing::internal::CaptureStdout();
    EXPECT_EQ(inflateFile(makeCCZ("CCZ!", 0, 0, data, 1000000000u), &out), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Refusing"), std::string::npos);

    Bytes packed(compressBound(100));
    uLongf packedLength = packed.size();
    ASSERT_EQ(compress(packed.data(), &packedLength, data.data(), data.size()), Z_OK);
    unsigned char* inflated = nullptr;
    // The memory call reports failure as 0, not -1. The stream itself is valid, so the hint alone
    // causes the refusal.
    EXPECT_EQ(
        ZipUtils::inflateMemoryWithHint(packed.data(), static_cast<unsigned int>(packedLength), &inflated, 1000000000u),
        0);
    EXPECT_EQ(inflated, nullptr);
}

TEST_F(CCZTest, BodyMustMatchTheLengthField) {
    Bytes data = payload(5000);
    Bytes out;
    EXPECT_EQ(inflateFile(makeCCZ("CCZ!", 0, 0, data, 4000), &out), -1);  // body longer
    EXPECT_EQ(inflateFile(makeCCZ("CCZ!", 0, 0, data, 6000), &out), -1);  // body shorter

    Bytes truncated = makeCCZ("CCZ!", 0, 0, data, 5000);
    truncated.resize(truncated.size() / 2);
    EXPECT_EQ(inflateFile(truncated, &out), -1);

    Bytes corrupt = makeCCZ("CCZ!", 0, 0, data, 5000);
    // Starts past the 16-byte CCZ header and the 2-byte zlib header, so both stay valid and only
    // what follows is damaged.
    for (size_t i = 20; i < corrupt.size(); i += 3) corrupt[i] ^= 0xA5;
    EXPECT_EQ(inflateFile(corrupt, &out), -1);
}

TEST_F(CCZTest, EncipheredFilesAreDecipheredWithTheKeyStream) {
    // Large enough that the body runs past the fully enciphered head.
    Bytes data(200000);
    // Pseudo-random bytes hardly compress, which keeps the packed body long.
    unsigned int state = 99;
    for (unsigned char& b : data) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<unsigned char>(state >> 24);
    }
    Bytes file = makeCCZ("CCZp", 0, 0, data, static_cast<uint32_t>(data.size()));
    // With at least 600 words the sparse loop in encipher runs for words 512 and 576 or more.
    ASSERT_GT(file.size(), 12u + 4 * 600);
    encipher(file);
    Bytes out;
    EXPECT_EQ(inflateFile(file, &out), static_cast<int>(data.size()));
    EXPECT_EQ(out, data);

    // The same file left in clear is not a valid enciphered file.
    Bytes clear = makeCCZ("CCZp", 0, 0, payload(3000), 3000);
    EXPECT_EQ(inflateFile(clear, &out), -1);
}
