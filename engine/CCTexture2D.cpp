/*
 * Wraps one GL texture: it creates the name, converts and uploads pixels, and keeps the size,
 * format and alpha facts that drawing needs. Whole images go through initWithImage and
 * convertPixels to initWithData, while RGBA8888 loading streams rows through TextureBandUpload and
 * ends in finishBandUpload. A texture may instead borrow another's GL name through initSharing,
 * which decides who deletes it. A class-wide counter moves on when contents, sampling or names
 * change, so users can notice stale results.
 */
#include "engine/CCTexture2D.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCShaderCache.h"
#include "engine/CCTexturePVR.h"
#include "engine/CCTextureETC.h"
#include "engine/ccGLStateCache.h"
#include "engine/ccMacros.h"
#include "platform/base/CCImage.h"

namespace engine {

namespace {

// Used for images with alpha when they are loaded; it also decides whether files take the band
// path or the whole-image path.
CCTexture2DPixelFormat defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
// Counts every change of any texture's pixels, sampling or name.
unsigned int gTextureContentGeneration = 0;
// Copied into a texture when its PVR file is loaded, so a later change does not reach textures
// already made.
bool pvrHaveAlphaPremultiplied = false;

// The table is indexed by the enum's value, so its order must follow the enum. A value past the
// end gives all ones instead of reading outside the table.
unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format) {
    static const unsigned int kBits[] = {32, 24, 16, 8, 8, 16, 16, 16, 4, 2};
    const auto index = static_cast<unsigned int>(format);
    return index < sizeof(kBits) / sizeof(kBits[0]) ? kBits[index] : 0xFFFFFFFFu;
}

// Rows of odd widths (3-byte pixels, narrow 16-bit rows) need a looser
// unpack alignment than the GL's default of 4.
GLint unpackAlignment(CCTexture2DPixelFormat format, unsigned int pixelsWide) {
    // Picks the largest alignment that divides the row. An RGB888 row of 5 pixels has 15 bytes and
    // needs 1; with 4, GL would expect 16 bytes per row and each row would start further off.
    // Widths 6 and 4 give 18 and 12 bytes, so 2 and 4.
    const unsigned int bytesPerRow = bitsPerPixelForFormat(format) * pixelsWide / 8;
    if (bytesPerRow % 8 == 0) {
        return 8;
    }
    if (bytesPerRow % 4 == 0) {
        return 4;
    }
    return bytesPerRow % 2 == 0 ? 2 : 1;
}

// The table below is indexed by the pixel format's value, so a new entry must keep the enum's
// order.
struct UploadFormat {
    GLenum format;
    GLenum type;
};

// GL format and type of each uploadable format (0 to 7).
const UploadFormat kUploadFormats[] = {
    {GL_RGBA, GL_UNSIGNED_BYTE},          {GL_RGB, GL_UNSIGNED_BYTE},           {GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {GL_ALPHA, GL_UNSIGNED_BYTE},         {GL_LUMINANCE, GL_UNSIGNED_BYTE},     {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}, {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
};

// One pixel of the source image, whatever its layout.
struct Rgba {
    unsigned int r, g, b, a;
};

// Source pixels are tightly packed, 4 bytes with alpha and 3 without. A pixel without alpha counts
// as fully opaque.
Rgba pixelAt(const unsigned char* data, size_t index, bool hasAlpha) {
    const unsigned char* p = data + index * (hasAlpha ? 4 : 3);
    return Rgba{p[0], p[1], p[2], hasAlpha ? p[3] : 255u};
}

// Keeps the top 5, 6 and 5 bits: (255, 128, 0) becomes 31, 32 and 0, packed as 0xFC00.
uint16_t toRGB565(const Rgba& c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

// Keeps the top four bits of each channel: (255, 128, 0, 255) packs to 0xF80F.
uint16_t toRGBA4444(const Rgba& c) {
    return static_cast<uint16_t>(((c.r >> 4) << 12) | ((c.g >> 4) << 8) | ((c.b >> 4) << 4) | (c.a >> 4));
}

// Alpha shrinks to one bit, set from 128 upwards: (255, 128, 0, 255) packs to 0xFC01, and with
// alpha 127 to 0xFC00.
uint16_t toRGB5A1(const Rgba& c) {
    return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 3) << 6) | ((c.b >> 3) << 1) | (c.a >> 7));
}

// Converts the image into the texture format in one pass; an empty result
// means the image's own buffer uploads as it is.
std::vector<unsigned char> convertPixels(const unsigned char* data, size_t pixels, bool hasAlpha,
                                         CCTexture2DPixelFormat format) {
    std::vector<unsigned char> out;
    auto put16 = [&out](size_t i, uint16_t value) {
        // Native 16-bit values, as the GL reads packed types.
        std::memcpy(&out[i * 2], &value, 2);
    };
    switch (format) {
    case kCCTexture2DPixelFormat_RGB565:
        out.resize(pixels * 2);
        for (size_t i = 0; i < pixels; ++i) put16(i, toRGB565(pixelAt(data, i, hasAlpha)));
        break;
    case kCCTexture2DPixelFormat_RGBA4444:
        out.resize(pixels * 2);
        for (size_t i = 0; i < pixels; ++i) put16(i, toRGBA4444(pixelAt(data, i, hasAlpha)));
        break;
    case kCCTexture2DPixelFormat_RGB5A1:
        out.resize(pixels * 2);
        for (size_t i = 0; i < pixels; ++i) put16(i, toRGB5A1(pixelAt(data, i, hasAlpha)));
        break;
    case kCCTexture2DPixelFormat_A8:
        out.resize(pixels);
        for (size_t i = 0; i < pixels; ++i) out[i] = static_cast<unsigned char>(pixelAt(data, i, hasAlpha).a);
        break;
    case kCCTexture2DPixelFormat_RGB888:
        // Only the fourth byte of each pixel has to go. A source without alpha already has this
        // layout, so the result stays empty and its buffer is used directly.
        if (hasAlpha) {
            out.resize(pixels * 3);
            for (size_t i = 0; i < pixels; ++i) {
                std::memcpy(&out[i * 3], data + i * 4, 3);
            }
        }
        break;
    default:
        break;
    }
    return out;
}

// Uploads a picture into its texture band by band, as the decoder hands
// the rows on: the texture's storage is made at the start, then filled.
class TextureBandUpload : public CCImage::BandSink {
public:
    // The texture is borrowed, not retained; it must outlive the upload.
    explicit TextureBandUpload(CCTexture2D* texture) : texture_(texture) {}

    bool begin(unsigned int width, unsigned int height, bool premultiplied) override {
        // Checked before any GL texture is made, so a refused size leaves the texture untouched. A
        // side exactly at the limit passes.
        const auto maxSize = static_cast<unsigned int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize());
        if (width > maxSize || height > maxSize) {
            return false;
        }
        // Null data makes GL reserve storage without filling it. This call also leaves the unpack
        // alignment suited to RGBA rows of this width, which rows relies on since it sets none
        // itself.
        texture_->initWithData(nullptr, kCCTexture2DPixelFormat_RGBA8888, width, height,
                               CCSize(static_cast<float>(width), static_cast<float>(height)));
        premultiplied_ = premultiplied;
        return true;
    }

    bool rows(const unsigned char* rgba, unsigned int first, unsigned int count) override {
        // Binds again for each band, because another texture may have been bound while the decoder
        // was working.
        ccGLBindTexture2D(texture_->getName());
        // The band covers the full width: first 16 with count 16 fills rows 16 to 31.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(first), static_cast<GLsizei>(texture_->getPixelsWide()),
                        static_cast<GLsizei>(count), GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        const size_t pixels = static_cast<size_t>(texture_->getPixelsWide()) * count;
        // The scan stops at the first pixel that is not fully opaque, and later bands skip it
        // altogether, since one such pixel settles the answer.
        for (size_t i = 0; opaque_ && i < pixels; ++i) {
            opaque_ = rgba[i * 4 + 3] == 255;
        }
        return true;
    }

    bool premultiplied() const { return premultiplied_; }
    bool opaque() const { return opaque_; }

private:
    CCTexture2D* texture_;
    bool premultiplied_ = false;
    bool opaque_ = true;  // every alpha so far is full
};

}  // namespace

CCTexture2D::CCTexture2D()
    : m_ePixelFormat(kCCTexture2DPixelFormat_Default),
      m_uPixelsWide(0),
      m_uPixelsHigh(0),
      m_uName(0),
      m_fMaxS(0.0f),
      m_fMaxT(0.0f),
      m_bHasPremultipliedAlpha(false),
      m_bHasMipmaps(false),
      m_bOpaque(false),
      m_pShaderProgram(nullptr),
      m_pLender(nullptr),
      m_bLent(false) {}

// A borrower does not delete the GL name, as it belongs to the lender. The lent flag is cleared
// before the release because that release may destroy the lender, whose own destructor then
// deletes the name.
CCTexture2D::~CCTexture2D() {
    ++gTextureContentGeneration;
    CC_SAFE_RELEASE(m_pShaderProgram);
    if (m_pLender != nullptr) {
        m_pLender->m_bLent = false;
        m_pLender->release();
    } else if (m_uName != 0) {
        ccGLDeleteTexture(m_uName);
    }
}

// GL's default minifying filter expects mipmaps, and a texture with only its base level would not
// sample properly with it. Clamping also suits sizes that are not powers of two, which OpenGL ES 2
// does not let repeat. The counter is left to the callers.
void CCTexture2D::setNewSampling() {
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Makes a new GL name and uploads the pixels; null data only reserves storage. The pixel size is
// the texture's real size, while contentSize is the part in use.
bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize) {
    ++gTextureContentGeneration;
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment(pixelFormat, pixelsWide));
    glGenTextures(1, &m_uName);
    setNewSampling();

    const auto index = static_cast<unsigned int>(pixelFormat);
    // Formats past the table get a name and sampling but no pixel storage.
    if (index < sizeof(kUploadFormats) / sizeof(kUploadFormats[0])) {
        const UploadFormat& upload = kUploadFormats[index];
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(upload.format), static_cast<GLsizei>(pixelsWide),
                     static_cast<GLsizei>(pixelsHigh), 0, upload.format, upload.type, data);
    }

    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    // The used share of the texture: content 100 wide in 128 pixels gives 0.78125, and 1 when both
    // are equal.
    m_fMaxS = contentSize.width / static_cast<float>(pixelsWide);
    m_fMaxT = contentSize.height / static_cast<float>(pixelsHigh);
    // These flags are reset on each call, so callers that know better values must set them
    // afterwards.
    m_bHasPremultipliedAlpha = false;
    m_bHasMipmaps = false;
    m_bOpaque = false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    return true;
}

bool CCTexture2D::initWithImage(CCImage* image) {
    if (image == nullptr) {
        return false;
    }
    const unsigned int width = image->getWidth();
    const unsigned int height = image->getHeight();
    const auto maxTextureSize = static_cast<unsigned int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize());
    // Refused before any GL call, so nothing has to be undone.
    if (width > maxTextureSize || height > maxTextureSize) {
        return false;
    }
    return convertImageAndInit(image, width, height);
}

bool CCTexture2D::convertImageAndInit(CCImage* image, unsigned int width, unsigned int height) {
    const unsigned char* data = image->getData();
    const bool hasAlpha = image->hasAlpha();
    // Widened before multiplying, so that where size_t has 64 bits a large width times height does
    // not wrap and slip past the length check below.
    const size_t pixels = static_cast<size_t>(width) * height;
    // An image without pixels for its size would be read past its end.
    if (data == nullptr || static_cast<size_t>(image->getDataLen()) < pixels * (hasAlpha ? 4 : 3)) {
        return false;
    }

    CCTexture2DPixelFormat format = defaultAlphaPixelFormat;
    // Images without alpha ignore the default alpha format. With 8 bits or more per component they
    // become RGB888 and upload unconverted; with fewer, RGB565 at two bytes a pixel.
    if (!hasAlpha) {
        format = image->getBitsPerComponent() >= 8 ? kCCTexture2DPixelFormat_RGB888 : kCCTexture2DPixelFormat_RGB565;
    }
    // Has to live until initWithData returns, as the upload reads straight from it; GL has its own
    // copy after that.
    const std::vector<unsigned char> converted = convertPixels(data, pixels, hasAlpha, format);
    initWithData(converted.empty() ? data : converted.data(), format, width, height,
                 CCSize(static_cast<float>(width), static_cast<float>(height)));
    // Set after initWithData, which clears both flags.
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    m_bOpaque = !hasAlpha;
    return true;
}

// With RGBA8888 as the default, the file is decoded and uploaded in bands, so no full converted
// copy is built here. The result is RGBA8888 even for a picture without alpha, and its opacity
// comes from the pixels. Other defaults need convertPixels and so the whole image.
bool CCTexture2D::initWithImageFile(const std::string& path, CCImage::EImageFormat format) {
    CCImage image;
    if (defaultAlphaPixelFormat != kCCTexture2DPixelFormat_RGBA8888) {
        return image.initWithImageFile(path, format) && initWithImage(&image);
    }
    TextureBandUpload upload(this);
    const bool handed = image.decodeFileInBands(path, format, &upload);
    return finishBandUpload(handed, upload.premultiplied(), upload.opaque());
}

bool CCTexture2D::initWithDecodedFile(CCImage* picture) {
    if (picture == nullptr) {
        return false;
    }
    if (defaultAlphaPixelFormat != kCCTexture2DPixelFormat_RGBA8888) {
        return initWithImage(picture);
    }
    // The whole picture as one band: the texture the file's bands make.
    TextureBandUpload upload(this);
    // The order matters: missing pixels stop the chain before begin creates a GL texture. The
    // buffer is read as RGBA, four bytes per pixel.
    const bool handed = picture->getData() != nullptr &&
                        upload.begin(picture->getWidth(), picture->getHeight(), picture->isPremultipliedAlpha()) &&
                        upload.rows(picture->getData(), 0, picture->getHeight());
    return finishBandUpload(handed, upload.premultiplied(), upload.opaque());
}

// Makes this texture use the lender's GL name without copying pixels. The lender must have a name
// of its own, must not be lending already and must have no mipmaps, and this texture must still be
// empty. So there is one borrower at a time and no chain of loans.
bool CCTexture2D::initSharing(CCTexture2D* lender) {
    if (lender == nullptr || lender == this || lender->m_uName == 0 || lender->m_pLender != nullptr ||
        lender->m_bLent || lender->m_bHasMipmaps || m_uName != 0) {
        return false;
    }
    ++gTextureContentGeneration;
    // The reference keeps the GL name alive for as long as this texture uses it; the destructor
    // gives back both the reference and the flag.
    lender->retain();
    lender->m_bLent = true;
    m_pLender = lender;
    m_uName = lender->m_uName;
    m_ePixelFormat = lender->m_ePixelFormat;
    m_uPixelsWide = lender->m_uPixelsWide;
    m_uPixelsHigh = lender->m_uPixelsHigh;
    m_fMaxS = lender->m_fMaxS;
    m_fMaxT = lender->m_fMaxT;
    m_tContentSize = lender->m_tContentSize;
    m_bHasPremultipliedAlpha = lender->m_bHasPremultipliedAlpha;
    m_bHasMipmaps = false;
    m_bOpaque = lender->m_bOpaque;
    // Sampling belongs to the GL texture, not to this object, so the lender's sampling is reset as
    // well.
    setNewSampling();
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    return true;
}

// Ends both band paths. On success it stores the alpha facts, which begin could not leave in place
// because initWithData clears them. On failure the two alpha arguments are ignored.
bool CCTexture2D::finishBandUpload(bool handed, bool premultiplied, bool opaque) {
    if (!handed) {
        if (m_uName != 0) {
            // A picture that broke off part way leaves no texture behind.
            ++gTextureContentGeneration;
            ccGLDeleteTexture(m_uName);
            // With the name back at zero the destructor does not delete it a second time.
            m_uName = 0;
            m_uPixelsWide = m_uPixelsHigh = 0;
        }
        return false;
    }
    m_bHasPremultipliedAlpha = premultiplied;
    m_bOpaque = opaque;
    return true;
}

bool CCTexture2D::initWithPVRFile(const char* path) {
    ++gTextureContentGeneration;
    auto* pvr = new CCTexturePVR();
    if (!pvr->initWithContentsOfFile(path)) {
        return false;  // the loader has released itself
    }
    // Tells the loader to leave the GL name alone when it is released below, since this texture
    // takes it over.
    pvr->setRetainName(true);
    m_uName = pvr->getName();
    m_uPixelsWide = pvr->getWidth();
    m_uPixelsHigh = pvr->getHeight();
    m_fMaxS = 1.0f;
    m_fMaxT = 1.0f;
    m_tContentSize = CCSize(static_cast<float>(m_uPixelsWide), static_cast<float>(m_uPixelsHigh));
    m_bHasPremultipliedAlpha = pvrHaveAlphaPremultiplied;
    m_bOpaque = false;
    m_ePixelFormat = pvr->getFormat();
    // A count of one is just the base level; only further levels allow the mipmap filters in
    // setAliasTexParameters.
    m_bHasMipmaps = pvr->getNumberOfMipmaps() > 1;
    pvr->release();
    return true;
}

bool CCTexture2D::initWithETCFile(const char* path) {
    ++gTextureContentGeneration;
    auto* etc = new CCTextureETC();
    const bool loaded = etc->initWithFile(path);
    etc->release();
    return loaded;
}

// Queries ---------------------------------------------------------------------------

CCTexture2DPixelFormat CCTexture2D::getPixelFormat() {
    return m_ePixelFormat;
}

unsigned int CCTexture2D::getPixelsWide() {
    return m_uPixelsWide;
}

unsigned int CCTexture2D::getPixelsHigh() {
    return m_uPixelsHigh;
}

GLuint CCTexture2D::getName() {
    return m_uName;
}

GLfloat CCTexture2D::getMaxS() {
    return m_fMaxS;
}

void CCTexture2D::setMaxS(GLfloat maxS) {
    m_fMaxS = maxS;
}

GLfloat CCTexture2D::getMaxT() {
    return m_fMaxT;
}

void CCTexture2D::setMaxT(GLfloat maxT) {
    m_fMaxT = maxT;
}

// Gives points, not pixels: 512 pixels at a scale factor of 2 give 256. getPixelsWide and
// getPixelsHigh stay unscaled.
CCSize CCTexture2D::getContentSize() {
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    return CCSize(m_tContentSize.width / scale, m_tContentSize.height / scale);
}

CCGLProgram* CCTexture2D::getShaderProgram() {
    return m_pShaderProgram;
}

void CCTexture2D::setShaderProgram(CCGLProgram* shaderProgram) {
    // Retained first, so setting the current program again cannot destroy it.
    CC_SAFE_RETAIN(shaderProgram);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = shaderProgram;
}

// Overwrites a rectangle in place. The data must be tightly packed RGBA bytes and the rectangle
// must lie inside the texture, or GL rejects the upload.
void CCTexture2D::updateRect(const void* rgba, unsigned int left, unsigned int top, unsigned int wide,
                             unsigned int high) {
    ++gTextureContentGeneration;
    // Set explicitly because earlier uploads leave other values behind; RGBA rows are multiples of
    // 4 bytes, so 4 fits any width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ccGLBindTexture2D(m_uName);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(left), static_cast<GLint>(top), static_cast<GLsizei>(wide),
                    static_cast<GLsizei>(high), GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Sampling ---------------------------------------------------------------------------

void CCTexture2D::setTexParameters(const ccTexParams& texParams) {
    // Sampling changes what is drawn even though the pixels stay the same, so it counts as a
    // change.
    ++gTextureContentGeneration;
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(texParams.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(texParams.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(texParams.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(texParams.wrapT));
}

void CCTexture2D::setAliasTexParameters() {
    ++gTextureContentGeneration;
    ccGLBindTexture2D(m_uName);
    // A mipmap filter is chosen only where levels exist; without them the texture would be
    // incomplete. The wrap modes stay as they are.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_bHasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Class-wide settings -----------------------------------------------------------------

unsigned int CCTexture2D::getContentGeneration() {
    // One counter serves all textures, so a different value tells that something changed, not
    // which texture. Compare for inequality, as the number can wrap.
    return gTextureContentGeneration;
}

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format) {
    // Affects later loads only; existing textures keep the format they were made with.
    defaultAlphaPixelFormat = format;
}

CCTexture2DPixelFormat CCTexture2D::getDefaultAlphaPixelFormat() {
    return defaultAlphaPixelFormat;
}

void CCTexture2D::setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied) {
    pvrHaveAlphaPremultiplied = haveAlphaPremultiplied;
}

}  // namespace engine
