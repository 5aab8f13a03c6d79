/*
 * Inflates compressed data from memory, gzip files and CCZ files into malloc'd buffers. The
 * in-memory calls share one loop that doubles its buffer until the stream ends, and the wrapper
 * round it frees what a failure leaves behind. Gzip files are read in doubling chunks, while CCZ
 * files state their size in a header and are inflated in one go, after deciphering where the
 * signature asks for it. Each path holds its output to platform::kMaxLoadedBytes.
 */
#include "engine/ZipUtils.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <zlib.h>

#include "engine/CCFileUtils.h"
#include "platform/base/CCLog.h"
#include "platform/base/LoadLimits.h"

// The engine's 128-bit CCZ key, as four 32-bit parts. A build setting: no
// packaged file is enciphered, so the default is all zero.
#ifndef KELVARI_CCZ_KEY_PARTS
#define KELVARI_CCZ_KEY_PARTS 0u, 0u, 0u, 0u
#endif

namespace engine {

namespace {

const unsigned int kDefaultInflateBuffer = 256 * 1024;
const unsigned int kGZipFirstRead = 512 * 1024;
const size_t kCCZHeaderSize = 16;
const int kCCZKeyStreamWords = 1024;
const int kCCZSecureWords = 512;
const int kCCZWordStride = 64;

const uint32_t kCCZKey[4] = {KELVARI_CCZ_KEY_PARTS};

uint16_t readBigEndian16(const unsigned char* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t readBigEndian32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// XXTEA (corrected block TEA) enciphering of n words in place.
void xxteaEncipher(uint32_t* v, int n, const uint32_t key[4]) {
    const uint32_t delta = 0x9e3779b9;
    // Integer division: the 1024 words of the key stream get 6 + 0 rounds. A block must hold at
    // least two words for the mixing to have distinct neighbours.
    unsigned rounds = 6 + 52 / n;
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    uint32_t y = 0;
    // Captures by reference, so each call sees the current y, z and sum; the order of the
    // assignments below is part of the cipher.
    auto mx = [&](unsigned p, unsigned e) {
        return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
    };
    do {
        sum += delta;
        unsigned e = (sum >> 2) & 3;
        unsigned p;
        for (p = 0; p < static_cast<unsigned>(n - 1); ++p) {
            y = v[p + 1];
            z = v[p] += mx(p, e);
        }
        // The last word's right neighbour is the first word, already changed in this round. p has
        // left the loop as n - 1, which mx needs for its key choice.
        y = v[0];
        z = v[n - 1] += mx(p, e);
    } while (--rounds);
}

// The stream is the encipherment of 1024 zero words, so it depends on the key alone and is kept
// after the first call.
const uint32_t* cczKeyStream() {
    static uint32_t stream[kCCZKeyStreamWords];
    static bool built = false;
    if (!built) {
        std::memset(stream, 0, sizeof(stream));
        xxteaEncipher(stream, kCCZKeyStreamWords, kCCZKey);
        built = true;
    }
    return stream;
}

// Goes through memcpy because the payload is a byte buffer viewed as words. XOR undoes itself, so
// the same step enciphers and deciphers.
void xorWord(unsigned int* data, int index, uint32_t key) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(data) + static_cast<size_t>(index) * 4;
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    word ^= key;
    std::memcpy(bytes, &word, 4);
}

// Compares four bytes without a terminator, so data must hold at least four.
bool isSignature(const unsigned char* data, const char* signature) {
    return std::memcmp(data, signature, 4) == 0;
}

}  // namespace

int ZipUtils::inflateIntoGrowingBuffer(unsigned char* in, unsigned int inLength, unsigned char** out,
                                       unsigned int* outLength, unsigned int bufferSize) {
    // A zero hint still needs room to grow from; a hint beyond the limit
    // comes from a damaged header and is not allocated.
    if (bufferSize == 0) bufferSize = 1;
    if (bufferSize > platform::kMaxLoadedBytes) {
        *out = nullptr;
        CCLog("Refusing to inflate into %u bytes", bufferSize);
        return Z_MEM_ERROR;
    }
    *out = static_cast<unsigned char*>(std::malloc(bufferSize));
    if (*out == nullptr) return Z_MEM_ERROR;

    // Zeroed allocator fields make zlib use its own default allocation functions.
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    stream.next_in = in;
    stream.avail_in = inLength;
    stream.next_out = *out;
    stream.avail_out = bufferSize;
    // 15 + 32: accept both zlib and gzip headers.
    int err = inflateInit2(&stream, 15 + 32);
    if (err != Z_OK) return err;

    for (;;) {
        err = inflate(&stream, Z_NO_FLUSH);
        if (err == Z_STREAM_END) {
            *outLength = bufferSize - stream.avail_out;
            return inflateEnd(&stream);
        }
        // No preset dictionary is ever supplied, so a stream asking for one counts as bad data.
        if (err == Z_NEED_DICT) err = Z_DATA_ERROR;
        // Z_BUF_ERROR only means no progress was possible. The check of the remaining room below
        // tells a full buffer from exhausted input.
        if (err != Z_OK && err != Z_BUF_ERROR) {
            inflateEnd(&stream);
            return err;
        }
        if (stream.avail_out > 0) {
            // Room is left, so the input ran out before the stream's end:
            // truncated data, which more buffer would never complete.
            inflateEnd(&stream);
            return Z_DATA_ERROR;
        }
        // Tested against half the limit before doubling, so neither the limit nor the unsigned
        // range is passed.
        if (bufferSize > platform::kMaxLoadedBytes / 2) {
            inflateEnd(&stream);
            CCLog("Refusing to inflate beyond %u bytes", platform::kMaxLoadedBytes);
            return Z_MEM_ERROR;
        }
        // When realloc fails the old block is still in *out, and inflateMemoryWithHint frees it.
        unsigned char* grown = static_cast<unsigned char*>(std::realloc(*out, bufferSize * 2));
        if (grown == nullptr) {
            inflateEnd(&stream);
            return Z_MEM_ERROR;
        }
        *out = grown;
        // The block may have moved, so the output pointer is set anew: growing from 256 to 512
        // KiB, writing resumes at 256 KiB.
        stream.next_out = grown + bufferSize;
        stream.avail_out = bufferSize;
        bufferSize *= 2;
    }
}

int ZipUtils::inflateMemoryWithHint(unsigned char* in, unsigned int inLength, unsigned char** out,
                                    unsigned int outLengthHint) {
    unsigned int outLength = 0;
    int err = inflateIntoGrowingBuffer(in, inLength, out, &outLength, outLengthHint);
    if (err != Z_OK) {
        std::free(*out);
        *out = nullptr;
        // A valid stream of no bytes also returns 0, but leaves a buffer in *out that the caller
        // must free.
        return 0;
    }
    return static_cast<int>(outLength);
}

int ZipUtils::inflateMemory(unsigned char* in, unsigned int inLength, unsigned char** out) {
    return inflateMemoryWithHint(in, inLength, out, kDefaultInflateBuffer);
}

int ZipUtils::inflateGZipFile(const char* path, unsigned char** out) {
    *out = nullptr;
    // zlib passes a file without a gzip header through unchanged, so plain files load here too.
    gzFile file = gzopen(path, "rb");
    if (file == nullptr) return -1;

    // Reads double each time: 512 KiB, 1 MiB, 2 MiB ... into a buffer that
    // always has exactly the next read's room after the offset.
    unsigned int readSize = kGZipFirstRead;
    unsigned int total = kGZipFirstRead;
    unsigned int offset = 0;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(total));
    bool failed = buffer == nullptr;
    while (!failed) {
        int length = gzread(file, buffer + offset, readSize);
        if (length < 0) {
            failed = true;
            break;
        }
        if (length == 0) break;
        offset += static_cast<unsigned int>(length);
        // A short read means the end of the data or an error, which gzerror tells apart after the
        // loop.
        if (static_cast<unsigned int>(length) < readSize) break;
        if (total > platform::kMaxLoadedBytes - readSize * 2) {
            CCLog("Refusing to inflate %s beyond %u bytes", path, platform::kMaxLoadedBytes);
            failed = true;
            break;
        }
        readSize *= 2;
        // After the first full read, offset is 512 KiB, readSize 1 MiB and total 1.5 MiB, leaving
        // exactly one read's room.
        total += readSize;
        unsigned char* grown = static_cast<unsigned char*>(std::realloc(buffer, total));
        if (grown == nullptr) {
            failed = true;
            break;
        }
        buffer = grown;
    }
    // gzread hands out what it inflated before a truncated end; that is a
    // damaged file, not a short one.
    int zlibError = Z_OK;
    // Must be asked before gzclose, which frees the state that holds the error.
    gzerror(file, &zlibError);
    if (zlibError != Z_OK) failed = true;
    gzclose(file);
    if (failed) {
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return static_cast<int>(offset);
}

void ZipUtils::decodeEncodedCCZ(unsigned int* data, int count) {
    const uint32_t* keyStream = cczKeyStream();
    int keyIndex = 0;
    auto nextKey = [&]() {
        // The key advances per deciphered word, not per position: with count 600, words 512 and
        // 576 take keys 512 and 513. After key 1023 it starts again at 0.
        uint32_t key = keyStream[keyIndex];
        keyIndex = (keyIndex + 1) % kCCZKeyStreamWords;
        return key;
    };
    // The head is fully enciphered, the rest only every 64th word.
    int i = 0;
    for (; i < count && i < kCCZSecureWords; ++i) xorWord(data, i, nextKey());
    for (; i < count; i += kCCZWordStride) xorWord(data, i, nextKey());
}

int ZipUtils::inflateCCZFile(const char* path, unsigned char** out) {
    *out = nullptr;
    unsigned long fileLength = 0;
    unsigned char* file = CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &fileLength);
    // The header fields are read at fixed offsets, so anything under 16 bytes is turned away
    // first.
    if (file == nullptr || fileLength < kCCZHeaderSize) {
        delete[] file;
        return -1;
    }

    uint16_t compressionType = readBigEndian16(file + 4);
    uint16_t version = readBigEndian16(file + 6);
    bool accepted = false;
    if (isSignature(file, "CCZ!")) {
        accepted = version <= 2 && compressionType == 0;
    } else if (isSignature(file, "CCZp")) {
        accepted = version == 0 && compressionType == 0;
        if (accepted) {
            // Counts whole words only: a 1030-byte file gives 1018 / 4 = 254 words, and its last
            // two bytes stay as they are.
            decodeEncodedCCZ(reinterpret_cast<unsigned int*>(file + 12), static_cast<int>((fileLength - 12) / 4));
        }
    }
    // Read after deciphering, because in a "CCZp" file the length is itself part of the enciphered
    // range.
    uint32_t length = readBigEndian32(file + 12);
    if (!accepted || length > platform::kMaxLoadedBytes) {
        if (accepted) {
            CCLog("Refusing %s: its header claims %u bytes", path, length);
        }
        delete[] file;
        return -1;
    }

    // malloc(0) may return null, which would look like a failed allocation, so an empty body still
    // gets one byte.
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(length > 0 ? length : 1));
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    uLongf inflated = length;
    int err = buffer == nullptr ? Z_MEM_ERROR
                                : uncompress(buffer, &inflated, file + kCCZHeaderSize,
                                             static_cast<uLong>(fileLength - kCCZHeaderSize));
    delete[] file;
    // A body shorter than its header says would leave the tail undefined.
    if (err != Z_OK || inflated != length) {
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return static_cast<int>(length);
}

}  // namespace engine
