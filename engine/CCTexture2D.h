// One OpenGL ES 2.0 two-dimensional texture and how it was made: pixel
// format, size in pixels, the part that holds content and whether colours
// are premultiplied by alpha. Made from decoded images, raw pixels or PVR
// files, almost always through the texture cache; sprites, batch nodes,
// atlases, labels, particles and tile layers draw with it.
#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/ccTypes.h"
#include "platform/base/CCImage.h"

namespace engine {

class CCGLProgram;

// Formats of a texture's data.
enum CCTexture2DPixelFormat {
    kCCTexture2DPixelFormat_RGBA8888 = 0,
    kCCTexture2DPixelFormat_RGB888 = 1,
    kCCTexture2DPixelFormat_RGB565 = 2,
    kCCTexture2DPixelFormat_A8 = 3,
    kCCTexture2DPixelFormat_I8 = 4,
    kCCTexture2DPixelFormat_AI88 = 5,
    kCCTexture2DPixelFormat_RGBA4444 = 6,
    kCCTexture2DPixelFormat_RGB5A1 = 7,
    kCCTexture2DPixelFormat_PVRTC4 = 8,
    kCCTexture2DPixelFormat_PVRTC2 = 9,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

class CCTexture2D : public CCObject {
public:
    // Creation: plain new, then one init. A failed init leaves no GL texture.
    CCTexture2D();
    ~CCTexture2D() override;
    // Uploads raw pixels of the format; always true.
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);
    // False for a null image or one larger than the GL's maximum texture size.
    bool initWithImage(CCImage* image);
    bool convertImageAndInit(CCImage* image, unsigned int width, unsigned int height);
    // An image file (full path, format hint as CCImage takes it), decoded
    // straight into the texture a band of rows at a time when images with
    // alpha are RGBA8888; false where initWithImage would be, or when the
    // file cannot be decoded.
    bool initWithImageFile(const std::string& path, CCImage::EImageFormat format);
    // The same texture from a picture already decoded from such a file (as
    // CCImage::initWithImageFile decodes it), so a file decoded once can make
    // textures again; false where initWithImageFile would be.
    bool initWithDecodedFile(CCImage* picture);
    // The texture of the same pixels as lender, drawing from lender's GL
    // texture instead of uploading them again, with the sampling a new
    // texture has. Lender is retained and its GL texture stays lender's;
    // while this texture lives, no other may share it. False (nothing made)
    // when lender has no GL texture, has mipmaps, shares one itself or is
    // already shared.
    bool initSharing(CCTexture2D* lender);
    // A PVR file (full path), versions 2 and 3, plain or compressed.
    bool initWithPVRFile(const char* path);
    // ETC files: none can be decoded here, so always false.
    bool initWithETCFile(const char* path);

    // Writes RGBA8888 texels over a rectangle of an RGBA8888 texture without
    // mipmaps (rows from the top of the texture's data).
    void updateRect(const void* rgba, unsigned int left, unsigned int top, unsigned int wide, unsigned int high);

    // Queries.
    virtual CCTexture2DPixelFormat getPixelFormat();
    virtual unsigned int getPixelsWide();
    virtual unsigned int getPixelsHigh();
    virtual GLuint getName();
    virtual GLfloat getMaxS();
    virtual void setMaxS(GLfloat maxS);
    virtual GLfloat getMaxT();
    virtual void setMaxT(GLfloat maxT);
    // The content size in points (pixels over the content-scale factor).
    virtual CCSize getContentSize();
    virtual CCGLProgram* getShaderProgram();
    virtual void setShaderProgram(CCGLProgram* shaderProgram);  // retained
    const CCSize& getContentSizeInPixels() { return m_tContentSize; }
    bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }
    // Every texel is fully opaque (a picture without alpha, or whose alpha is
    // full everywhere); false when not known.
    bool isOpaque() const { return m_bOpaque; }
    bool hasMipmaps() const { return m_bHasMipmaps; }

    // Sampling: bind on unit 0 and set the filters and wrap modes.
    void setTexParameters(const ccTexParams& texParams);
    // Nearest-pixel filtering, for tile maps.
    void setAliasTexParameters();

    // Class-wide settings: the format of images with alpha, and whether PVR
    // files hold premultiplied colours.
    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat getDefaultAlphaPixelFormat();
    static void setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
    // Grows whenever any texture is made, deleted, refilled or resampled.
    static unsigned int getContentGeneration();

private:
    // After a picture was handed to the texture band by band: keeps what the
    // bands said, or leaves no texture when they were not all handed.
    bool finishBandUpload(bool handed, bool premultiplied, bool opaque);
    // Binds the GL texture and gives it a new texture's filters and wraps.
    void setNewSampling();

    CCTexture2DPixelFormat m_ePixelFormat;  // format of the GL data
    unsigned int m_uPixelsWide;             // GL texture width; 0 = none
    unsigned int m_uPixelsHigh;             // GL texture height; 0 = none
    GLuint m_uName;                         // GL texture; 0 = none
    GLfloat m_fMaxS;                        // right edge of the content in texture coordinates
    GLfloat m_fMaxT;                        // top edge of the content
    CCSize m_tContentSize;                  // content size in pixels
    bool m_bHasPremultipliedAlpha;
    bool m_bHasMipmaps;
    bool m_bOpaque;
    CCGLProgram* m_pShaderProgram;  // retained; null = none
    CCTexture2D* m_pLender;         // retained owner of the GL texture drawn from; null = the name is this one's
    bool m_bLent;                   // a texture shares this one's GL texture now
};

}  // namespace engine
