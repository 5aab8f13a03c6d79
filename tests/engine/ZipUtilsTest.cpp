/*
 * Checks the inflating calls of ZipUtils against streams packed by zlib itself. sampleData makes
 * reproducible bytes and deflateData packs them as zlib or gzip; the result goes either from
 * memory through inflateWithHint or through writeFile to inflateGZipFile. A failure in memory is
 * reported as length 0, one on a file as -1, both with a null buffer. Buffers from successful
 * calls belong to the caller and are released with free.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>
#include <unistd.h>

#include "engine/ZipUtils.h"

using namespace engine;

namespace {

std::vector<unsigned char> sampleData(size_t size) {
    std::vector<unsigned char> data(size);
    // A fixed seed, so each run packs the same bytes.
    unsigned int state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Mostly repetitive so it compresses, with some noise.
        data[i] = static_cast<unsigned char>((i % 97) ^ ((state >> 24) & 0x3));
    }
    return data;
}

// windowBits 15 writes a zlib header, 15 + 16 a gzip header.
std::vector<unsigned char> deflateData(const std::vector<unsigned char>& data, int windowBits) {
    z_stream s;
    // Zeroed allocator fields make deflateInit2 use zlib's default allocators.
    std::memset(&s, 0, sizeof(s));
    EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Asked after the init because the bound depends on its parameters. The whole stream must fit,
    // since a single deflate call has to reach Z_STREAM_END.
    std::vector<unsigned char> out(deflateBound(&s, data.size()) + 64);
    s.next_in = const_cast<unsigned char*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

struct Inflated {
    int length;
    std::vector<unsigned char> bytes;
    // Kept separately because empty bytes alone would not tell a failure from an empty result.
    bool hadBuffer;
};

Inflated inflateWithHint(std::vector<unsigned char> input, unsigned int hint) {
    // A marker the call must overwrite, with null on failure; left alone, it would count as a
    // buffer.
    unsigned char* out = reinterpret_cast<unsigned char*>(0x1);
    int length = ZipUtils::inflateMemoryWithHint(input.data(), static_cast<unsigned int>(input.size()), &out, hint);
    Inflated result{length, {}, out != nullptr};
    if (out != nullptr) {
        result.bytes.assign(out, out + length);
        std::free(out);
    }
    return result;
}

std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "ziputils_" + name;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Opening the stream truncates an existing file, so a test may write the same path again. The
    // stream closes at the end of the statement, before anything reads the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(ZipUtils, ZlibAndGzipStreamsOfTheSameDataInflateAlike) {
    std::vector<unsigned char> data = sampleData(5000);
    for (int windowBits : {15, 15 + 16}) {
        std::vector<unsigned char> packed = deflateData(data, windowBits);
        unsigned char* out = nullptr;
        int length = ZipUtils::inflateMemory(packed.data(), static_cast<unsigned int>(packed.size()), &out);
        // Stops the test on a wrong length, before memcmp could read a null or short buffer.
        ASSERT_EQ(length, 5000) << windowBits;
        EXPECT_EQ(std::memcmp(out, data.data(), data.size()), 0);
        std::free(out);
    }
}

TEST(ZipUtils, BufferGrowsByDoublingFromTheHint) {
    std::vector<unsigned char> data = sampleData(600000);
    // Doubling from 262144 gives 524288, still too small, then 1048576, so 600000 bytes need two
    // steps of growth.
    Inflated r = inflateWithHint(deflateData(data, 15), 262144);
    EXPECT_EQ(r.length, 600000);
    EXPECT_EQ(r.bytes, data);

    // Exactly the hint, and a zero hint, still inflate.
    std::vector<unsigned char> small = sampleData(4096);
    EXPECT_EQ(inflateWithHint(deflateData(small, 15), 4096).bytes, small);
    EXPECT_EQ(inflateWithHint(deflateData(small, 15 + 16), 0).bytes, small);
}

TEST(ZipUtils, TruncatedOrCorruptStreamsFailWithoutBuffer) {
    std::vector<unsigned char> data = sampleData(300000);
    for (int windowBits : {15, 15 + 16}) {
        std::vector<unsigned char> packed = deflateData(data, windowBits);
        // The cuts fall at different places: no input at all, inside the header, inside the gzip
        // header but past the 2-byte zlib one, in the compressed data, and one byte short of the
        // end. In the last case only the trailer is incomplete, and that must still count as a
        // failure.
        for (size_t keep : {size_t(0), size_t(1), size_t(5), packed.size() / 2, packed.size() - 1}) {
            std::vector<unsigned char> cut(packed.begin(), packed.begin() + static_cast<long>(keep));
            Inflated r = inflateWithHint(cut, 1024);
            EXPECT_EQ(r.length, 0) << "kept " << keep;
            EXPECT_FALSE(r.hadBuffer);
        }
        std::vector<unsigned char> corrupt = packed;
        // Starts after the 10-byte gzip header, so the stream is still recognised and the error
        // lies further in.
        for (size_t i = 10; i < corrupt.size(); i += 7) corrupt[i] ^= 0x5A;
        Inflated r = inflateWithHint(corrupt, 1024);
        EXPECT_EQ(r.length, 0);
        EXPECT_FALSE(r.hadBuffer);
    }
    // Neither a zlib nor a gzip header, so the stream is bad from its first bytes.
    std::vector<unsigned char> garbage(64, 0xAB);
    EXPECT_FALSE(inflateWithHint(garbage, 1024).hadBuffer);
}

TEST(ZipUtils, GzipFileIsReadInDoublingSteps) {
    // More than one first read of 524288 bytes, which leaves 75712 bytes to be read after the
    // buffer has grown.
    std::vector<unsigned char> data = sampleData(600000);
    std::string path = tempPath("big.gz");
    writeFile(path, deflateData(data, 15 + 16));
    unsigned char* out = nullptr;
    int length = ZipUtils::inflateGZipFile(path.c_str(), &out);
    ASSERT_EQ(length, 600000);
    EXPECT_EQ(std::memcmp(out, data.data(), data.size()), 0);
    std::free(out);

    // Exactly one first read's worth needs a second, empty read.
    std::vector<unsigned char> exact = sampleData(524288);
    writeFile(path, deflateData(exact, 15 + 16));
    length = ZipUtils::inflateGZipFile(path.c_str(), &out);
    ASSERT_EQ(length, 524288);
    EXPECT_EQ(std::memcmp(out, exact.data(), exact.size()), 0);
    std::free(out);
    std::remove(path.c_str());
}

TEST(ZipUtils, GzipFileFailuresReturnMinusOne) {
    unsigned char* out = reinterpret_cast<unsigned char*>(0x1);
    // This name is never written, so the open itself fails.
    EXPECT_EQ(ZipUtils::inflateGZipFile(tempPath("missing.gz").c_str(), &out), -1);
    EXPECT_EQ(out, nullptr);

    std::vector<unsigned char> packed = deflateData(sampleData(100000), 15 + 16);
    std::string path = tempPath("cut.gz");
    // Half the file keeps a valid gzip header but loses the end of the data and the trailer.
    writeFile(path, std::vector<unsigned char>(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)));
    // Set again before each call, because the null left by the previous one would hide a call that
    // does not write the pointer.
    out = reinterpret_cast<unsigned char*>(0x1);
    EXPECT_EQ(ZipUtils::inflateGZipFile(path.c_str(), &out), -1);
    EXPECT_EQ(out, nullptr);

    std::vector<unsigned char> corrupt = packed;
    // Leaves the gzip header whole, so the failure has to come from the damaged contents.
    for (size_t i = 20; i < corrupt.size(); i += 5) corrupt[i] ^= 0xFF;
    writeFile(path, corrupt);
    out = reinterpret_cast<unsigned char*>(0x1);
    EXPECT_EQ(ZipUtils::inflateGZipFile(path.c_str(), &out), -1);
    EXPECT_EQ(out, nullptr);
    std::remove(path.c_str());
}
