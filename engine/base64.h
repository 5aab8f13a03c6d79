// Base64 decoding of text embedded in game files: tile-map layer data and the
// images inside particle files. Characters outside the alphabet (line breaks,
// spaces) are skipped; decoding stops at the first "=".
#pragma once

namespace engine {

// Decodes into a new buffer (free with free()); returns its length, or 0 with
// *out null on malformed text.
int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);
// Decodes into the caller's buffer, which must hold inLength * 3 / 4 + 1
// bytes. Returns 0 on success and 1 on malformed text.
int base64DecodeRaw(const unsigned char* in, unsigned int inLength, unsigned char* out, unsigned int* outLength);

}  // namespace engine
