/*
 * Loads a PVR texture file, plain or inflated from .ccz or .gz, and uploads its mipmap levels as
 * one GL texture. initWithContentsOfFile reads the bytes and tries the version 2 parser, then the
 * version 3 one; the parser that accepts the file fills in the format, the size and the level
 * table, from which createGLTexture uploads. Levels point into the file's bytes instead of copying
 * them, so parsing and upload must both finish while the FileData lives. A failed load drops a
 * reference to the object itself.
 */
#include "engine/CCTexturePVR.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/CCConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/ZipUtils.h"
#include "engine/ccGLStateCache.h"

namespace engine {

namespace {

// Fills the format and type columns of the compressed rows, whose upload call takes neither.
constexpr GLenum kNone = 0xFFFFFFFF;
constexpr GLenum kBGRA = 0x80E1;  // GL_BGRA_EXT
// The digit is the number of bits per pixel, and these four are the internal formats of the
// GL_IMG_texture_compression_pvrtc extension.
constexpr GLenum kPVRTC4RGB = 0x8C00;
constexpr GLenum kPVRTC2RGB = 0x8C01;
constexpr GLenum kPVRTC4RGBA = 0x8C02;
constexpr GLenum kPVRTC2RGBA = 0x8C03;

// The values index kFormatTable, so both lists must keep the same order; a row added to just one
// of them would shift the formats after it.
enum FormatRow {
    kRowBGRA8888,
    kRowRGBA8888,
    kRowRGBA4444,
    kRowRGBA5551,
    kRowRGB565,
    kRowRGB888,
    kRowA8,
    kRowL8,
    kRowLA88,
    kRowPVRTC2RGB,
    kRowPVRTC2RGBA,
    kRowPVRTC4RGB,
    kRowPVRTC4RGBA,
};

// Each row gives the GL internal format, then the upload format and type, then the bits per pixel
// that the level sizes are worked out from: 16 for RGB565 makes two bytes a pixel.
const ccPVRTexturePixelFormatInfo kFormatTable[] = {
    {GL_RGBA, kBGRA, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true, kCCTexture2DPixelFormat_RGBA4444},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true, kCCTexture2DPixelFormat_RGB5A1},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false, kCCTexture2DPixelFormat_RGB565},
    {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false, kCCTexture2DPixelFormat_RGB888},
    {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_A8},
    {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_I8},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true, kCCTexture2DPixelFormat_AI88},
    {kPVRTC2RGB, kNone, kNone, 2, true, false, kCCTexture2DPixelFormat_PVRTC2},
    {kPVRTC2RGBA, kNone, kNone, 2, true, true, kCCTexture2DPixelFormat_PVRTC2},
    {kPVRTC4RGB, kNone, kNone, 4, true, false, kCCTexture2DPixelFormat_PVRTC4},
    {kPVRTC4RGBA, kNone, kNone, 4, true, true, kCCTexture2DPixelFormat_PVRTC4},
};

// Version 2 names a row by the low byte of its flags.
constexpr uint32_t kV2BGRA8888 = 0x1A;
// Files with these two codes are measured in blocks instead of pixels; the codes must agree with
// the last two entries of kV2Formats.
constexpr uint32_t kV2PVRTC2 = 0x18;
constexpr uint32_t kV2PVRTC4 = 0x19;

struct V2Format {
    uint32_t code;
    FormatRow row;
};

// The PVRTC entries come last: they are searched only with PVRTC support.
const V2Format kV2Formats[] = {
    {0x1A, kRowBGRA8888}, {0x12, kRowRGBA8888},   {0x10, kRowRGBA4444},   {0x11, kRowRGBA5551},
    {0x13, kRowRGB565},   {0x15, kRowRGB888},     {0x1B, kRowA8},         {0x16, kRowL8},
    {0x17, kRowLA88},     {0x18, kRowPVRTC2RGBA}, {0x19, kRowPVRTC4RGBA},
};
// Cut from the end of the search when PVRTC is not supported: 11 entries less 2 leaves the 9
// uncompressed ones.
constexpr size_t kV2PVRTCEntries = 2;

// Version 3 names a row by 64 bits: four channel letters (unused ones 0) and
// four bit counts, or a small number for a compressed format.
constexpr uint64_t v3Format(char c1, char c2, char c3, char c4, unsigned b1, unsigned b2, unsigned b3, unsigned b4) {
    // The first letter lands in the lowest byte, matching what readLE64 makes of the file: 'r',
    // 'g', 'b', 'a' with four 8s gives 0x0808080861626772. Going through unsigned char stops a
    // negative char from spreading ones into the higher bytes.
    return static_cast<uint64_t>(static_cast<unsigned char>(c1)) |
           static_cast<uint64_t>(static_cast<unsigned char>(c2)) << 8 |
           static_cast<uint64_t>(static_cast<unsigned char>(c3)) << 16 |
           static_cast<uint64_t>(static_cast<unsigned char>(c4)) << 24 | static_cast<uint64_t>(b1) << 32 |
           static_cast<uint64_t>(b2) << 40 | static_cast<uint64_t>(b3) << 48 | static_cast<uint64_t>(b4) << 56;
}

constexpr uint64_t kV3BGRA8888 = v3Format('b', 'g', 'r', 'a', 8, 8, 8, 8);

struct V3Format {
    uint64_t value;
    FormatRow row;
};

// The compressed formats are plain numbers from 0 to 3 and must stay last, since the search leaves
// off the final kV3PVRTCEntries without PVRTC support.
const V3Format kV3Formats[] = {
    {kV3BGRA8888, kRowBGRA8888},
    {v3Format('r', 'g', 'b', 'a', 8, 8, 8, 8), kRowRGBA8888},
    {v3Format('r', 'g', 'b', 'a', 4, 4, 4, 4), kRowRGBA4444},
    {v3Format('r', 'g', 'b', 'a', 5, 5, 5, 1), kRowRGBA5551},
    {v3Format('r', 'g', 'b', 0, 5, 6, 5, 0), kRowRGB565},
    {v3Format('r', 'g', 'b', 0, 8, 8, 8, 0), kRowRGB888},
    {v3Format('a', 0, 0, 0, 8, 0, 0, 0), kRowA8},
    {v3Format('l', 0, 0, 0, 8, 0, 0, 0), kRowL8},
    {v3Format('l', 'a', 0, 0, 8, 8, 0, 0), kRowLA88},
    {0, kRowPVRTC2RGB},
    {1, kRowPVRTC2RGBA},
    {2, kRowPVRTC4RGB},
    {3, kRowPVRTC4RGBA},
};
constexpr size_t kV3PVRTCEntries = 4;

// Both parsers refuse a shorter file before reading a field. The furthest field they read starts
// at byte 48 and ends exactly at 52.
constexpr unsigned int kHeaderSize = 52;
constexpr uint32_t kV2Tag = 0x21525650;      // "PVR!"
constexpr uint32_t kV3Version = 0x03525650;  // "PVR" and 3

// Builds the value byte by byte, so the pointer needs no alignment and the host's byte order does
// not matter. The bytes 50 56 52 21 give 0x21525650.
uint32_t readLE32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint64_t readLE64(const unsigned char* p) {
    return static_cast<uint64_t>(readLE32(p)) | static_cast<uint64_t>(readLE32(p + 4)) << 32;
}

// Bytes of one level: blocks (at least 2 each way) of blockSize pixels.
unsigned long long levelSize(unsigned int blockSize, unsigned int widthBlocks, unsigned int heightBlocks,
                             unsigned int bpp) {
    // For 4-bit PVRTC a block is 16 pixels, or 8 bytes. An 8 x 8 level is 2 x 2 blocks, 32 bytes,
    // and a 4 x 4 level is raised from one block to the same 32. The product is 64-bit because
    // 65536 x 65536 pixels of 4 bytes would not fit in 32.
    const unsigned long long w = std::max(widthBlocks, 2u);
    const unsigned long long h = std::max(heightBlocks, 2u);
    return w * h * (static_cast<unsigned long long>(blockSize) * bpp / 8);
}

// The whole file, inflated when its name says so; freed with what made it.
class FileData {
public:
    // The path alone chooses how to read; the contents are not examined. Failure shows as a length
    // of 0, not as an exception or a flag.
    explicit FileData(const char* path) {
        std::string lower(path);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        int length = -1;
        if (lower.find(".ccz") != std::string::npos) {
            length = ZipUtils::inflateCCZFile(path, &bytes_);
            // Set even when inflating fails, so that the destructor pairs whatever the inflater
            // left in bytes_ with free.
            inflated_ = true;
        } else if (lower.find(".gz") != std::string::npos) {
            length = ZipUtils::inflateGZipFile(path, &bytes_);
            inflated_ = true;
        } else {
            unsigned long size = 0;
            bytes_ = CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size);
            // A size too large for int becomes -1 and so ends as length 0, the same as an
            // unreadable file.
            length = size <= 0x7FFFFFFFul ? static_cast<int>(size) : -1;
        }
        length_ = length > 0 && bytes_ != nullptr ? static_cast<unsigned int>(length) : 0;
    }
    // The inflater's buffer goes to free and the file reader's to delete[]; mixing the two is
    // undefined behaviour.
    ~FileData() {
        if (inflated_) {
            std::free(bytes_);
        } else {
            delete[] bytes_;
        }
    }
    // A copy would free the same buffer a second time.
    FileData(const FileData&) = delete;
    FileData& operator=(const FileData&) = delete;

    const unsigned char* bytes() const { return bytes_; }
    unsigned int length() const { return length_; }

private:
    unsigned char* bytes_ = nullptr;  // null = nothing read
    unsigned int length_ = 0;         // 0 = unreadable or empty
    bool inflated_ = false;           // from the inflater (free) or the file reader (delete[])
};

}  // namespace

CCTexturePVR::CCTexturePVR()
    : m_asMipmaps{},
      m_uNumberOfMipmaps(0),
      m_uWidth(0),
      m_uHeight(0),
      m_uName(0),
      m_bRetainName(false),
      m_eFormat(kCCTexture2DPixelFormat_Default),
      m_pPixelFormatInfo(nullptr) {}

CCTexturePVR::~CCTexturePVR() {
    // With m_bRetainName set, the GL texture is left alive for whoever uses its name.
    if (m_uName != 0 && !m_bRetainName) {
        ccGLDeleteTexture(m_uName);
    }
}

// A false result has already released the object once. A caller holding only the creation
// reference must neither use nor release it afterwards; the destructor then deletes a GL texture
// that a failed upload had begun.
bool CCTexturePVR::initWithContentsOfFile(const char* path) {
    bool loaded = false;
    {
        const FileData file(path);
        m_pPixelFormatInfo = nullptr;
        m_uNumberOfMipmaps = 0;
        m_uWidth = 0;
        m_uHeight = 0;
        m_uName = 0;
        m_bRetainName = false;
        if (file.length() > 0) {
            // Each parser checks its own tag before it changes a field, so a file of the other
            // version passes through to the right one. The upload belongs inside this block,
            // because FileData frees the bytes at its end.
            loaded = (unpackPVRv2Data(file.bytes(), file.length()) || unpackPVRv3Data(file.bytes(), file.length())) &&
                     createGLTexture();
        }
        // The levels pointed into the file data, which goes now.
        for (MipmapLevel& level : m_asMipmaps) {
            level.address = nullptr;
        }
    }
    if (!loaded) {
        release();
    }
    return loaded;
}

// Records the next level, shortened to the data that remains: at offset 32 of 50 bytes, a size of
// 32 is stored as 18. An accepted level holds at least one byte, so callers that advance by its
// length always move forward.
bool CCTexturePVR::addLevel(const unsigned char* data, unsigned long long offset, unsigned long long dataLength,
                            unsigned long long size) {
    if (offset >= dataLength || m_uNumberOfMipmaps >= kMaxMipmaps) {
        return false;
    }
    MipmapLevel& level = m_asMipmaps[m_uNumberOfMipmaps++];
    level.address = data + offset;
    level.length = static_cast<unsigned int>(std::min(size, dataLength - offset));
    return true;
}

bool CCTexturePVR::unpackPVRv2Data(const unsigned char* data, unsigned int length) {
    // The length test must come before the tag is read, as the tag sits in the last bytes of the
    // header but one field.
    if (data == nullptr || length < kHeaderSize || readLE32(data + 44) != kV2Tag) {
        return false;
    }
    const uint32_t code = readLE32(data + 16) & 0xFF;
    const ccPVRTexturePixelFormatInfo* info = nullptr;
    // Without PVRTC support such a file matches no entry and is refused as an unknown format.
    const size_t searched = CCConfiguration::sharedConfiguration()->supportsPVRTC()
                                ? std::size(kV2Formats)
                                : std::size(kV2Formats) - kV2PVRTCEntries;
    for (size_t i = 0; i < searched && info == nullptr; ++i) {
        if (kV2Formats[i].code == code) {
            info = &kFormatTable[kV2Formats[i].row];
        }
    }
    if (info == nullptr) {
        return false;
    }
    m_pPixelFormatInfo = info;
    m_uNumberOfMipmaps = 0;
    m_uHeight = readLE32(data + 4);
    m_uWidth = readLE32(data + 8);
    m_eFormat = info->ccPixelFormat;

    // The data must be inside the file: a truncated file is refused.
    const unsigned long long dataLength = readLE32(data + 20);
    // The sum is 64-bit and cannot wrap. In 32 bits a dataLength of 0xFFFFFFFF plus 52 would come
    // to 51 and pass.
    if (kHeaderSize + dataLength > length) {
        return false;
    }
    unsigned int width = m_uWidth;
    unsigned int height = m_uHeight;
    // The number of levels comes from the data length here, not from a header field. In RGBA8888 a
    // 4 x 4 image takes 64 bytes and its 2 x 2 level 16, so 80 bytes of data make two levels.
    for (unsigned long long offset = 0; offset < dataLength;) {
        // The pixels are not converted to another order, so without driver support for BGRA the
        // load fails.
        if (code == kV2BGRA8888 && !CCConfiguration::sharedConfiguration()->supportsBGRA8888()) {
            return false;
        }
        unsigned long long size;
        if (code == kV2PVRTC2) {
            // A 2-bit block covers 8 x 4 pixels in 8 bytes: a 16 x 16 level is 2 x 4 blocks, 64
            // bytes.
            size = levelSize(32, width / 8, height / 4, info->bpp);
        } else if (code == kV2PVRTC4) {
            size = levelSize(16, width / 4, height / 4, info->bpp);
        } else {
            size = levelSize(1, width, height, info->bpp);
        }
        // More levels than the table holds: the file cannot be right.
        if (!addLevel(data + kHeaderSize, offset, dataLength, size)) {
            return false;
        }
        // Advancing by the stored length instead of size puts a shortened last level exactly at
        // dataLength, which ends the loop.
        offset += m_asMipmaps[m_uNumberOfMipmaps - 1].length;
        // Each side halves but stops at 1, so 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
        width = std::max(width >> 1, 1u);
        height = std::max(height >> 1, 1u);
    }
    return true;
}

// Differs from version 2 in taking the level count from the header and in allowing metadata
// between the header and the pixels.
bool CCTexturePVR::unpackPVRv3Data(const unsigned char* data, unsigned int length) {
    if (data == nullptr || length < kHeaderSize || readLE32(data) != kV3Version) {
        return false;
    }
    const uint64_t pixelFormat = readLE64(data + 8);
    const ccPVRTexturePixelFormatInfo* info = nullptr;
    const size_t searched = CCConfiguration::sharedConfiguration()->supportsPVRTC()
                                ? std::size(kV3Formats)
                                : std::size(kV3Formats) - kV3PVRTCEntries;
    for (size_t i = 0; i < searched && info == nullptr; ++i) {
        if (kV3Formats[i].value == pixelFormat) {
            info = &kFormatTable[kV3Formats[i].row];
        }
    }
    if (info == nullptr) {
        return false;
    }
    m_pPixelFormatInfo = info;
    m_eFormat = info->ccPixelFormat;
    m_uHeight = readLE32(data + 24);
    m_uWidth = readLE32(data + 28);
    const uint32_t mipmapCount = readLE32(data + 44);
    // The metadata's length is at byte 48, and the pixels start after it. Adding in 64 bits keeps
    // a huge length from wrapping round to a small offset.
    const unsigned long long dataOffset = kHeaderSize + static_cast<unsigned long long>(readLE32(data + 48));
    // The level table holds 16; metadata must end inside the file.
    if (mipmapCount > kMaxMipmaps || dataOffset > length) {
        return false;
    }
    m_uNumberOfMipmaps = 0;

    unsigned int width = m_uWidth;
    unsigned int height = m_uHeight;
    // Offsets count from the start of the file here, with the file's length as the limit; version
    // 2 counts from the end of the header.
    unsigned long long offset = dataOffset;
    for (uint32_t i = 0; i < mipmapCount; ++i) {
        unsigned long long size;
        // The four numbers are those at the end of kV3Formats: 0 and 1 are the 2-bit formats, 2
        // and 3 the 4-bit ones.
        if (pixelFormat == 0 || pixelFormat == 1) {
            size = levelSize(32, width / 8, height / 4, info->bpp);
        } else if (pixelFormat == 2 || pixelFormat == 3) {
            size = levelSize(16, width / 4, height / 4, info->bpp);
        } else if (pixelFormat == kV3BGRA8888 && !CCConfiguration::sharedConfiguration()->supportsBGRA8888()) {
            return false;
        } else {
            size = levelSize(1, width, height, info->bpp);
        }
        // A level that starts at or past the end of the file: truncated.
        if (!addLevel(data, offset, length, size)) {
            return false;
        }
        offset += m_asMipmaps[m_uNumberOfMipmaps - 1].length;
        width = std::max(width >> 1, 1u);
        height = std::max(height >> 1, 1u);
    }
    return true;
}

bool CCTexturePVR::createGLTexture() {
    // With no levels there is nothing to upload; the load succeeds and the name stays 0.
    if (m_uNumberOfMipmaps == 0) {
        return true;
    }
    if (m_uName != 0) {
        ccGLDeleteTexture(m_uName);
    }
    // The rows are taken as packed without padding. Under GL's default alignment of 4, a row of
    // three RGB888 pixels, 9 bytes, would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    // A mipmap filter on a larger texture with just one level would leave it incomplete, and it
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    m_uNumberOfMipmaps == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Core OpenGL ES 2 accepts only clamp-to-edge for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Errors left over from earlier GL work must not count against this upload.
    while (glGetError() != GL_NO_ERROR) {
    }

    const ccPVRTexturePixelFormatInfo& info = *m_pPixelFormatInfo;
    unsigned int width = m_uWidth;
    unsigned int height = m_uHeight;
    // The sides must halve exactly as they did in the parsers, so that each upload's size matches
    // the bytes recorded for its level.
    for (unsigned int i = 0; i < m_uNumberOfMipmaps; ++i) {
        const MipmapLevel& level = m_asMipmaps[i];
        if (info.compressed) {
            if (!CCConfiguration::sharedConfiguration()->supportsPVRTC()) {
                return false;
            }
            // The byte length goes to GL, which raises an error when it does not fit the size and
            // format; a shortened compressed level is caught by the error check below.
            glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), info.internalFormat,
                                   static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
                                   static_cast<GLsizei>(level.length), level.address);
        } else {
            // The GL reads width x height pixels whatever the level holds: a
            // level cut short by the end of the data would be read past it.
            const unsigned long long needed = static_cast<unsigned long long>(width) * height * info.bpp / 8;
            // For example, a 4 x 4 RGBA8888 level needs 64 bytes and is refused if only 40 were
            // left.
            if (needed > level.length) {
                return false;
            }
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), static_cast<GLint>(info.internalFormat),
                         static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, info.format, info.type,
                         level.address);
        }
        // Checked after each level, so one failed upload stops the rest. The name stays in m_uName
        // for the destructor to delete.
        if (glGetError() != GL_NO_ERROR) {
            return false;
        }
        width = std::max(width >> 1, 1u);
        height = std::max(height >> 1, 1u);
    }
    return true;
}

}  // namespace engine
