// A decoded picture in memory: the platform's image decoder behind textures.
// PNG and JPEG files (or bytes) become RGBA, 8 bits per component, with the
// colour premultiplied by alpha when the source had alpha; raw RGBA given by
// the caller is copied as it is. The texture cache and sprites make textures
// from it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class CCImage {
public:
    // Format hints, as the texture cache numbers them.
    enum EImageFormat {
        kFmtJpg = 0,
        kFmtPng = 1,
        kFmtTiff = 2,
        kFmtWebp = 3,
        kFmtRawData = 4,
        kFmtUnKnown = 5,
    };

    CCImage() = default;
    virtual ~CCImage() = default;
    CCImage(const CCImage& other);
    CCImage& operator=(const CCImage& other);
    CCImage(CCImage&& other) noexcept;
    CCImage& operator=(CCImage&& other) noexcept;

    // Creation. Both return false (and leave the image empty) on a missing,
    // truncated, corrupt or unsupported source. An unknown format is detected
    // from the bytes; raw data needs width, height and 8 bits per component.
    bool initWithImageFile(const std::string& path, EImageFormat format = kFmtUnKnown);
    bool initWithImageData(const void* data, int length, EImageFormat format = kFmtUnKnown, int width = 0,
                           int height = 0, int bitsPerComponent = 8);

    // The receiver of a picture decoded a band of rows at a time: a texture
    // upload takes each band while it is fresh in the cache, and no buffer
    // of the whole picture is filled. Either call answering false stops the
    // decoding, which then fails.
    class BandSink {
    public:
        virtual ~BandSink() = default;
        // The picture's size, and whether its colour comes premultiplied.
        virtual bool begin(unsigned int width, unsigned int height, bool premultiplied) = 0;
        // Rows first to first + count - 1 (top to bottom), RGBA, 4 x width
        // bytes each, the same bytes initWithImageFile would give.
        virtual bool rows(const unsigned char* rgba, unsigned int first, unsigned int count) = 0;
    };

    // Decodes the file into the sink: false on the files initWithImageFile
    // refuses (the sink may have had some bands by then). JPEGs and plain
    // 8-bit RGB or RGBA PNGs go band by band; anything else is decoded whole
    // into this image and handed on as one band. The image is left empty.
    bool decodeFileInBands(const std::string& path, EImageFormat format, BandSink* sink);

    // Queries.
    virtual unsigned short getWidth() const { return width_; }
    virtual unsigned short getHeight() const { return height_; }
    virtual int getBitsPerComponent() const { return bitsPerComponent_; }
    // width x height x 4 bytes, rows top to bottom, R G B A; null when empty.
    unsigned char* getData() { return pixelBytes_ == 0 ? nullptr : pixels_.get(); }
    int getDataLen() const { return static_cast<int>(pixelBytes_); }
    bool hasAlpha() const { return hasAlpha_; }
    bool isPremultipliedAlpha() const { return premultiplied_; }

    // The format a file's first bytes announce, kFmtUnKnown when none.
    static EImageFormat detectFormat(const unsigned char* data, size_t length);

private:
    void clear();
    bool decodePng(const unsigned char* data, size_t length);
    bool decodeJpeg(const unsigned char* data, size_t length);
    bool copyRaw(const unsigned char* data, size_t length, int width, int height, int bits);
    void premultiply();
    bool handWholeImage(const std::vector<unsigned char>& bytes, EImageFormat format, BandSink* sink);

    // Sizes the pixels to bytes without zero-filling: the decoders write
    // every byte, and clearing a large sheet first costs as much as a good
    // part of decoding it. A plain array, so that neither sizing nor freeing
    // visits the bytes one by one (a vector with an allocator of its own
    // constructs and destroys each byte wherever it is built unoptimised).
    void resizePixels(size_t bytes);

    std::unique_ptr<unsigned char[]> pixels_;  // RGBA rows; null = no image
    size_t pixelBytes_ = 0;
    unsigned short width_ = 0;
    unsigned short height_ = 0;
    int bitsPerComponent_ = 0;  // 8 once decoded, 0 when empty
    bool hasAlpha_ = false;
    bool premultiplied_ = false;
};

}  // namespace engine
