#include "engine/base64.h"

#include <cstdlib>

namespace engine {

namespace {

// Value of a base64 alphabet character, or -1 for any other byte.
int alphabetValue(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

int base64DecodeRaw(const unsigned char* in, unsigned int inLength, unsigned char* out, unsigned int* outLength) {
    unsigned long bits = 0;
    int count = 0;
    unsigned int written = 0;
    for (unsigned int i = 0; i < inLength; ++i) {
        if (in[i] == '=') {
            // The pad ends the text; what is pending tells how many bytes it held.
            if (count == 1) return 1;
            if (count == 3) {
                out[written++] = static_cast<unsigned char>(bits >> 16);
                out[written++] = static_cast<unsigned char>(bits >> 8);
            } else if (count == 2) {
                out[written++] = static_cast<unsigned char>(bits >> 10);
            }
            break;
        }
        int value = alphabetValue(in[i]);
        if (value < 0) continue;
        bits += static_cast<unsigned long>(value);
        if (++count == 4) {
            out[written++] = static_cast<unsigned char>(bits >> 16);
            out[written++] = static_cast<unsigned char>(bits >> 8);
            out[written++] = static_cast<unsigned char>(bits);
            bits = 0;
            count = 0;
        } else {
            bits <<= 6;
        }
    }
    *outLength = written;
    return 0;
}

int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out) {
    // Integer arithmetic keeps the bound exact for texts of any length.
    size_t capacity = static_cast<size_t>(inLength) * 3 / 4 + 1;
    *out = static_cast<unsigned char*>(std::malloc(capacity));
    if (*out == nullptr) return 0;
    unsigned int outLength = 0;
    if (base64DecodeRaw(in, inLength, *out, &outLength) != 0) {
        std::free(*out);
        *out = nullptr;
        return 0;
    }
    return static_cast<int>(outLength);
}

}  // namespace engine
