// The loader of PVR texture files (versions 2 and 3 of the PVR container,
// plain, CCZ- or gzip-compressed): it reads the header, finds the mipmap
// levels in the file data and uploads them into a new GL texture, which
// CCTexture2D::initWithPVRFile then takes over. The texture cache sends every
// path containing ".pvr" this way. Malformed files (bad sizes, truncated
// data, more levels than the table holds) are refused without reading past
// the file's data.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCObject.h"
#include "engine/CCTexture2D.h"

namespace engine {

// One row of the PVR format table: how the data goes to the GL.
struct ccPVRTexturePixelFormatInfo {
    GLenum internalFormat;
    GLenum format;  // 0xFFFFFFFF for compressed data
    GLenum type;    // 0xFFFFFFFF for compressed data
    unsigned int bpp;
    bool compressed;
    bool alpha;
    CCTexture2DPixelFormat ccPixelFormat;
};

class CCTexturePVR : public CCObject {
public:
    static constexpr unsigned int kMaxMipmaps = 16;

    // Creation: plain new, then initWithContentsOfFile. On failure the loader
    // has released itself and must not be touched; on success the creator
    // releases it once it has taken the GL texture.
    CCTexturePVR();
    ~CCTexturePVR() override;
    bool initWithContentsOfFile(const char* path);

    // Queries (valid after a successful init).
    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }
    unsigned int getNumberOfMipmaps() const { return m_uNumberOfMipmaps; }
    CCTexture2DPixelFormat getFormat() const { return m_eFormat; }
    bool hasAlpha() const { return m_pPixelFormatInfo != nullptr && m_pPixelFormatInfo->alpha; }

    // When true the destructor leaves the GL texture to its new owner.
    void setRetainName(bool retainName) { m_bRetainName = retainName; }
    bool isRetainName() const { return m_bRetainName; }

    // The steps of initWithContentsOfFile.
    bool unpackPVRv2Data(const unsigned char* data, unsigned int length);
    bool unpackPVRv3Data(const unsigned char* data, unsigned int length);
    bool createGLTexture();

private:
    struct MipmapLevel {
        const unsigned char* address;  // into the file data; valid during init only
        unsigned int length;           // bytes available to the level
    };

    // Adds a level of the given size at offset into data of dataLength bytes,
    // cut short to what remains; false when nothing remains or the table is full.
    bool addLevel(const unsigned char* data, unsigned long long offset, unsigned long long dataLength,
                  unsigned long long levelSize);

    MipmapLevel m_asMipmaps[kMaxMipmaps];
    unsigned int m_uNumberOfMipmaps;  // levels found; 0 = none
    unsigned int m_uWidth;            // level 0 width in pixels
    unsigned int m_uHeight;           // level 0 height in pixels
    GLuint m_uName;                   // GL texture; 0 = none
    bool m_bRetainName;               // the texture belongs to someone else
    CCTexture2DPixelFormat m_eFormat;
    const ccPVRTexturePixelFormatInfo* m_pPixelFormatInfo;  // null = not parsed
};

}  // namespace engine
