// Inflation of the compressed data the engine meets: zlib or gzip streams in
// memory (tile-map layers and particle images, after base64), gzip files and
// CCZ files (compressed textures). Every buffer returned is new, owned by the
// caller and freed with free(); on failure the out buffer is null.
#pragma once

namespace engine {

class ZipUtils {
public:
    // In-memory streams (zlib or gzip header); 0 on failure.
    static int inflateMemory(unsigned char* in, unsigned int inLength, unsigned char** out);
    // As inflateMemory, starting from a buffer of outLengthHint bytes.
    static int inflateMemoryWithHint(unsigned char* in, unsigned int inLength, unsigned char** out,
                                     unsigned int outLengthHint);

    // Files; -1 on failure.
    // path is opened as given (callers pass full paths).
    static int inflateGZipFile(const char* path, unsigned char** out);
    // name goes through file lookup.
    static int inflateCCZFile(const char* path, unsigned char** out);

private:
    // Returns a zlib code; on 0 *out holds *outLength bytes.
    static int inflateIntoGrowingBuffer(unsigned char* in, unsigned int inLength, unsigned char** out,
                                        unsigned int* outLength, unsigned int bufferSize);
    // Deciphers a "CCZp" payload in place, count 32-bit words from offset 12.
    static void decodeEncodedCCZ(unsigned int* data, int count);
};

}  // namespace engine
