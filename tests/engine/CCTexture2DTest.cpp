/*
 * Uploads pictures and raw bytes as GL textures, draws some of them into a render target and
 * compares the pixels read back with known values, along with sizes, edge coordinates, formats and
 * GL names. Pictures arrive as an image in memory, as a file, or as an image decoded from a file,
 * and the last two must give the same texture. Textures are reference counted: the tests create
 * them with new and give them up with release. A GL name of 0 stands for a load that left nothing
 * behind.
 */
#include "engine/CCTexture2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "RenderingTestSupport.h"
#include "engine/CCConfiguration.h"
#include "platform/base/CCImage.h"

namespace enginetest {
namespace {

using engine::CCImage;
using engine::CCTexture2D;
using engine::CCTexture2DPixelFormat;

// A decoded image of raw RGBA pixels (rows top to bottom).
std::unique_ptr<CCImage> rawImage(int width, int height, const Bytes& rgba) {
    // The caller owns the result, and rgba must hold width * height * 4 bytes, so 16 for a 2x2
    // image. The check is an EXPECT because an ASSERT returns without a value, which does not
    // compile in a function that has a result.
    auto image = std::make_unique<CCImage>();
    EXPECT_TRUE(
        image->initWithImageData(rgba.data(), static_cast<int>(rgba.size()), CCImage::kFmtRawData, width, height, 8));
    return image;
}

// The alignment belongs to the GL context, not to a texture, so this reads what the latest upload
// left there.
GLint unpackAlignment() {
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    return alignment;
}

class CCTexture2DTest : public RenderingTest {
protected:
    void TearDown() override {
        // The default format is a static setting. TearDown runs even when a failed ASSERT has left
        // the test body, so a loop over formats that stops half way cannot pass its format on to
        // the next test.
        CCTexture2D::setDefaultAlphaPixelFormat(engine::kCCTexture2DPixelFormat_RGBA8888);
        RenderingTest::TearDown();
    }
};

TEST_F(CCTexture2DTest, AnImageTextureUploadsAndDrawsItsPixels) {
    // Rows top to bottom: red, green / blue, white.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto image = rawImage(2, 2, pixels);
    auto* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithImage(image.get()));
    EXPECT_EQ(texture->getPixelFormat(), engine::kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(texture->getPixelsWide(), 2u);
    EXPECT_EQ(texture->getPixelsHigh(), 2u);
    EXPECT_EQ(texture->getMaxS(), 1.0f);
    EXPECT_EQ(texture->getMaxT(), 1.0f);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->hasPremultipliedAlpha(), image->isPremultipliedAlpha());
    EXPECT_EQ(texture->getShaderProgram(),
              engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture"));

    // Each texel of the 2x2 texture covers 4x4 target pixels, so the samples at 1 and 6 fall in
    // different texels: the centre of pixel 6 is at 6.5 / 8 * 2 = 1.625, which nearest filtering
    // takes as texel 1.
    RenderTarget target(8, 8);
    ASSERT_TRUE(target.complete());
    texture->setAliasTexParameters();
    drawTexture(texture, 0, 0, 8, 8);
    // The image's first row is the texture's first row (t = 0), drawn at the bottom.
    EXPECT_TRUE(near(target.pixel(1, 1), {255, 0, 0, 255})) << target.pixel(1, 1);
    EXPECT_TRUE(near(target.pixel(6, 1), {0, 255, 0, 255})) << target.pixel(6, 1);
    EXPECT_TRUE(near(target.pixel(1, 6), {0, 0, 255, 255})) << target.pixel(1, 6);
    EXPECT_TRUE(near(target.pixel(6, 6), {255, 255, 255, 255})) << target.pixel(6, 6);
    texture->release();
}

struct Conversion {
    CCTexture2DPixelFormat format;
    Rgba8 expectedOpaqueish;  // for the source pixel (200, 100, 50, 130)
    Rgba8 expectedHalfAlpha;  // for the source pixel (8, 8, 8, 128)
};

TEST_F(CCTexture2DTest, TheDefaultAlphaFormatConvertsImagesOnUpload) {
    // In RGBA4444, 200 keeps 200 >> 4 = 12 and comes back as 12 * 255 / 15 = 204, while 8 >> 4 = 0
    // loses the colour. Five bits give 200 >> 3 = 25 and 25 * 255 / 31, about 206. Green has six
    // bits in RGB565, so 100 comes back as 101 there but as 99 in RGB5A1. Formats without alpha
    // sample it as 255, and A8 samples its colour as 0.
    const Conversion cases[] = {
        {engine::kCCTexture2DPixelFormat_RGBA8888, {200, 100, 50, 130}, {8, 8, 8, 128}},
        // Each channel keeps its top bits; the GL widens them back on sampling.
        {engine::kCCTexture2DPixelFormat_RGBA4444, {204, 102, 51, 136}, {0, 0, 0, 136}},
        // One alpha bit, set exactly from 128 on.
        {engine::kCCTexture2DPixelFormat_RGB5A1, {206, 99, 49, 255}, {8, 8, 8, 255}},
        {engine::kCCTexture2DPixelFormat_RGB565, {206, 101, 49, 255}, {8, 8, 8, 255}},
        {engine::kCCTexture2DPixelFormat_RGB888, {200, 100, 50, 255}, {8, 8, 8, 255}},
        {engine::kCCTexture2DPixelFormat_A8, {0, 0, 0, 130}, {0, 0, 0, 128}},
    };
    // The third pixel differs from the second in alpha alone, 127 against 128, which puts the two
    // on either side of the one-bit threshold.
    const Bytes pixels = {200, 100, 50, 130, 8, 8, 8, 128, 8, 8, 8, 127};
    RenderTarget target(3, 1);
    for (const Conversion& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        CCTexture2D::setDefaultAlphaPixelFormat(c.format);
        auto image = rawImage(3, 1, pixels);
        auto* texture = new CCTexture2D();
        ASSERT_TRUE(texture->initWithImage(image.get()));
        EXPECT_EQ(texture->getPixelFormat(), c.format);
        texture->setAliasTexParameters();
        // One target serves all the formats, so without this a draw that did nothing would leave
        // the previous format's pixels to be compared.
        target.clear(0, 0, 0, 0);
        drawTexture(texture, 0, 0, 3, 1);
        EXPECT_TRUE(near(target.pixel(0, 0), c.expectedOpaqueish)) << target.pixel(0, 0);
        EXPECT_TRUE(near(target.pixel(1, 0), c.expectedHalfAlpha)) << target.pixel(1, 0);
        if (c.format == engine::kCCTexture2DPixelFormat_RGB5A1) {
            EXPECT_EQ(target.pixel(2, 0).a, 0);  // alpha 127 clears the bit
        }
        texture->release();
    }
}

TEST_F(CCTexture2DTest, ImagesUpToTheMaximumTextureSizeLoad) {
    const int maxSize = engine::CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    ASSERT_GT(maxSize, 0);
    if (maxSize >= 65535) {
        GTEST_SKIP() << "the decoder's images cannot be wider than the GL's limit";
    }
    // Tries the limit itself and one past it, as a single row and then as a single column, so that
    // width and height are each held to the limit on their own. Success is expected for maxSize
    // alone.
    for (int width : {maxSize, maxSize + 1}) {
        auto image = rawImage(width, 1, Bytes(static_cast<size_t>(width) * 4, 255));
        auto* texture = new CCTexture2D();
        EXPECT_EQ(texture->initWithImage(image.get()), width == maxSize) << width;
        texture->release();
        auto tall = rawImage(1, width, Bytes(static_cast<size_t>(width) * 4, 255));
        texture = new CCTexture2D();
        EXPECT_EQ(texture->initWithImage(tall.get()), width == maxSize) << width;
        texture->release();
    }
    auto* texture = new CCTexture2D();
    EXPECT_FALSE(texture->initWithImage(nullptr));
    EXPECT_EQ(texture->getName(), 0u);
    texture->release();
}

// A picture file decoded straight into its texture, a band of rows at a
// time, holds the pixels of the decoded image (70 rows: three bands).
TEST_F(CCTexture2DTest, AnImageFileUploadsTheDecodedImagesPixels) {
    const int width = 3;
    const int height = 70;
    Bytes rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows 0, 7, 14 and so on are translucent, so premultiplying changes their colours.
            // Red and blue follow the row and green the column, which makes all 210 source colours
            // different: a band uploaded to the wrong rows would show.
            const auto alpha = static_cast<unsigned char>(y % 7 == 0 ? 128 : 255);
            rgba.insert(rgba.end(), {static_cast<unsigned char>(y * 3), static_cast<unsigned char>(x * 80 + 10),
                                     static_cast<unsigned char>(250 - y), alpha});
        }
    }
    TempFolder folder("texture-file");
    const std::string path = folder.write("picture.png", encodePng(width, height, rgba));
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path, CCImage::kFmtPng));
    auto* texture = new CCTexture2D();
    ASSERT_TRUE(texture->initWithImageFile(path, CCImage::kFmtPng));
    EXPECT_EQ(texture->getPixelFormat(), engine::kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(texture->getPixelsWide(), static_cast<unsigned int>(width));
    EXPECT_EQ(texture->getPixelsHigh(), static_cast<unsigned int>(height));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());

    RenderTarget target(width, height);
    ASSERT_TRUE(target.complete());
    texture->setAliasTexParameters();
    drawTexture(texture, 0, 0, width, height);
    // The image's first row is the texture's first row, drawn at the bottom.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are four bytes each, so (2, 1) starts at (1 * 3 + 2) * 4 = 20. One texel
            // lands on one target pixel and RGBA8888 drops no bits, hence the tolerance of 0.
            const unsigned char* p = image.getData() + (y * width + x) * 4;
            EXPECT_TRUE(near(target.pixel(x, y), {p[0], p[1], p[2], p[3]}, 0)) << x << "," << y;
        }
    }
    texture->release();
}

// A picture decoded from a file once makes the very texture the file makes:
// format, size, premultiplied colour, opacity and pixels, in the default
// format and in a 16-bit one.
struct DecodedFileCase {
    const char* name;
    unsigned char alpha;  // of every pixel
    CCTexture2DPixelFormat defaultFormat;
};

TEST_F(CCTexture2DTest, ADecodedFileMakesTheTextureTheFileMakes) {
    const DecodedFileCase cases[] = {
        {"opaque", 255, engine::kCCTexture2DPixelFormat_RGBA8888},
        {"translucent", 128, engine::kCCTexture2DPixelFormat_RGBA8888},
        {"translucent, 16-bit", 128, engine::kCCTexture2DPixelFormat_RGBA4444},
    };
    const int width = 5;
    const int height = 9;
    TempFolder folder("texture-decoded");
    for (const DecodedFileCase& c : cases) {
        Bytes rgba;
        for (int i = 0; i < width * height; ++i) {
            rgba.insert(rgba.end(), {static_cast<unsigned char>(i * 5), static_cast<unsigned char>(200 - i * 3),
                                     static_cast<unsigned char>(i * 40 % 256), c.alpha});
        }
        const std::string path = folder.write(std::string(c.name) + ".png", encodePng(width, height, rgba));
        // Set before either texture is made, so that both loads work under the same default.
        CCTexture2D::setDefaultAlphaPixelFormat(c.defaultFormat);
        CCImage decoded;
        ASSERT_TRUE(decoded.initWithImageFile(path, CCImage::kFmtPng)) << c.name;
        auto* fromFile = new CCTexture2D();
        auto* fromPicture = new CCTexture2D();
        ASSERT_TRUE(fromFile->initWithImageFile(path, CCImage::kFmtPng)) << c.name;
        ASSERT_TRUE(fromPicture->initWithDecodedFile(&decoded)) << c.name;
        EXPECT_EQ(fromPicture->getPixelFormat(), fromFile->getPixelFormat()) << c.name;
        EXPECT_EQ(fromPicture->getPixelsWide(), fromFile->getPixelsWide()) << c.name;
        EXPECT_EQ(fromPicture->getPixelsHigh(), fromFile->getPixelsHigh()) << c.name;
        EXPECT_EQ(fromPicture->hasPremultipliedAlpha(), fromFile->hasPremultipliedAlpha()) << c.name;
        EXPECT_EQ(fromPicture->isOpaque(), fromFile->isOpaque()) << c.name;
        // Both textures are alive here, so equal names would mean one GL texture with two owners.
        EXPECT_NE(fromPicture->getName(), fromFile->getName()) << c.name;

        RenderTarget target(width, height);
        ASSERT_TRUE(target.complete());
        for (CCTexture2D* texture : {fromFile, fromPicture}) {
            texture->setAliasTexParameters();
        }
        drawTexture(fromFile, 0, 0, width, height);
        // Copied out before the second texture is drawn over the same pixels; the two drawings are
        // then compared byte for byte.
        const Bytes fileDrawn = readWindow(width, height);
        drawTexture(fromPicture, 0, 0, width, height);
        EXPECT_TRUE(readWindow(width, height) == fileDrawn) << c.name;
        fromFile->release();
        fromPicture->release();
    }
}

TEST_F(CCTexture2DTest, NoPictureMakesNoTexture) {
    CCImage empty;
    // The cast gives both entries one type, without which the list's type cannot be deduced. The
    // second entry is an image that was never initialised, so it has no pixels to upload.
    for (CCImage* picture : {static_cast<CCImage*>(nullptr), &empty}) {
        auto* texture = new CCTexture2D();
        EXPECT_FALSE(texture->initWithDecodedFile(picture));
        EXPECT_EQ(texture->getName(), 0u);
        texture->release();
    }
}

// A file that breaks off part way, or one the GL cannot hold, leaves no
// texture behind.
TEST_F(CCTexture2DTest, ABrokenImageFileLeavesNoTexture) {
    const int maxSize = engine::CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    Bytes noise(16 * 64 * 4);
    // Bytes this irregular hardly compress, so pixel data makes up nearly all of the PNG and a cut
    // at half its length lands inside it. A flat picture would shrink so far that the cut could
    // fall elsewhere.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    const Bytes png = encodePng(16, 64, noise);
    TempFolder folder("texture-broken");
    // Cut inside its pixel data: the texture's storage is made by then.
    std::vector<std::string> paths = {folder.write("cut.png", Bytes(png.begin(), png.begin() + png.size() / 2)),
                                      folder.write("missing.png", Bytes())};
    if (maxSize < 65535) {
        paths.push_back(
            folder.write("wide.png", encodePng(maxSize + 1, 1, Bytes(static_cast<size_t>(maxSize + 1) * 4, 255))));
    }
    for (const std::string& path : paths) {
        auto* texture = new CCTexture2D();
        EXPECT_FALSE(texture->initWithImageFile(path, CCImage::kFmtPng)) << path;
        EXPECT_EQ(texture->getName(), 0u) << path;
        // The size has to be undone along with the name, or the texture would describe storage
        // that is gone.
        EXPECT_EQ(texture->getPixelsWide(), 0u) << path;
        texture->release();
    }
}

// The expected value is the largest of 8, 4, 2 and 1 that divides the bytes in a row: 4 pixels of
// RGB888 make 12 bytes, which 4 divides and 8 does not. With too large a value the GL would skip
// padding between rows that the data does not have.
struct Alignment {
    CCTexture2DPixelFormat format;
    unsigned int width;
    GLint expected;
};

TEST_F(CCTexture2DTest, RowAlignmentFollowsTheBytesPerRow) {
    const Alignment cases[] = {
        {engine::kCCTexture2DPixelFormat_RGB888, 3, 1},    // 9 bytes
        {engine::kCCTexture2DPixelFormat_RGBA8888, 2, 8},  // 8 bytes
        {engine::kCCTexture2DPixelFormat_RGBA8888, 1, 4}, {engine::kCCTexture2DPixelFormat_RGB565, 1, 2},
        {engine::kCCTexture2DPixelFormat_RGB888, 4, 4},  // 12 bytes
        {engine::kCCTexture2DPixelFormat_A8, 6, 2},
    };
    const Bytes data(64, 0);
    for (const Alignment& c : cases) {
        auto* texture = new CCTexture2D();
        EXPECT_TRUE(
            texture->initWithData(data.data(), c.format, c.width, 1, engine::CCSize(static_cast<float>(c.width), 1)));
        EXPECT_EQ(unpackAlignment(), c.expected) << c.format << " x " << c.width;
        texture->release();
    }
}

TEST_F(CCTexture2DTest, ContentSmallerThanTheTextureSetsTheEdgeCoordinates) {
    const Bytes data(8 * 4 * 4, 0);
    auto* texture = new CCTexture2D();
    // The content takes 6x3 of an 8x4 texture, so its edges lie at 6 / 8 = 0.75 and 3 / 4 = 0.75.
    ASSERT_TRUE(
        texture->initWithData(data.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 8, 4, engine::CCSize(6, 3)));
    EXPECT_FLOAT_EQ(texture->getMaxS(), 0.75f);
    EXPECT_FLOAT_EQ(texture->getMaxT(), 0.75f);
    EXPECT_EQ(texture->getContentSizeInPixels().width, 6.0f);
    // The scale belongs to the director and is applied when the size is asked for, so a texture
    // made earlier now answers 6 / 2 = 3 and 3 / 2 = 1.5.
    director->setContentScaleFactor(2.0f);
    EXPECT_EQ(texture->getContentSize().width, 3.0f);
    EXPECT_EQ(texture->getContentSize().height, 1.5f);
    director->setContentScaleFactor(1.0f);
    texture->release();
}

TEST_F(CCTexture2DTest, SamplingParametersReachTheGL) {
    const Bytes data(16, 0);
    auto* texture = new CCTexture2D();
    ASSERT_TRUE(
        texture->initWithData(data.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 2, 2, engine::CCSize(2, 2)));
    // Asks about whichever texture is bound to GL_TEXTURE_2D, so the checks rely on the upload and
    // both setters leaving this one bound.
    auto parameter = [](GLenum name) {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    };
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    // The fields run min filter, mag filter, wrap S, wrap T. The min filter stays linear here so
    // that the change made by setAliasTexParameters can be seen in it.
    texture->setTexParameters(engine::ccTexParams{GL_LINEAR, GL_NEAREST, GL_REPEAT, GL_REPEAT});
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
    texture->setAliasTexParameters();
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    texture->release();
}

TEST_F(CCTexture2DTest, ASharingTextureTakesTheLendersPixelsAndLeavesItsGLTextureBehind) {
    // One pixel has alpha 128, so the lender is not opaque and the sharing texture has to report
    // the same.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 255};
    auto image = rawImage(2, 2, pixels);
    auto* lender = new CCTexture2D();
    ASSERT_TRUE(lender->initWithDecodedFile(image.get()));
    auto* sharing = new CCTexture2D();
    ASSERT_TRUE(sharing->initSharing(lender));
    EXPECT_EQ(sharing->getName(), lender->getName());
    EXPECT_EQ(sharing->getPixelFormat(), lender->getPixelFormat());
    EXPECT_EQ(sharing->getPixelsWide(), 2u);
    EXPECT_EQ(sharing->getPixelsHigh(), 2u);
    EXPECT_EQ(sharing->getMaxS(), lender->getMaxS());
    EXPECT_EQ(sharing->getMaxT(), lender->getMaxT());
    EXPECT_EQ(sharing->getContentSizeInPixels().width, 2.0f);
    EXPECT_EQ(sharing->hasPremultipliedAlpha(), lender->hasPremultipliedAlpha());
    EXPECT_FALSE(sharing->isOpaque());
    EXPECT_EQ(sharing->getShaderProgram(),
              engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture"));
    // One count is the creator's. The other is held by the sharing texture and keeps the lender's
    // GL texture alive while it is borrowed.
    EXPECT_EQ(lender->retainCount(), 2u);

    // Copied out because the lender is gone by the last check. The GL texture goes with its
    // lender: releasing the borrower drops a count and deletes nothing.
    const GLuint name = lender->getName();
    sharing->release();
    EXPECT_EQ(lender->retainCount(), 1u);
    EXPECT_TRUE(glIsTexture(name));
    lender->release();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(CCTexture2DTest, OnlyATextureOfItsOwnNotYetSharedIsLent) {
    const Bytes data(16, 0);
    auto* owner = new CCTexture2D();
    ASSERT_TRUE(owner->initWithData(data.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 2, 2, engine::CCSize(2, 2)));
    auto* empty = new CCTexture2D();
    auto* sharing = new CCTexture2D();
    // This makes owner a lender already in use and sharing a borrower, as the last two cases need.
    ASSERT_TRUE(sharing->initSharing(owner));
    struct Case {
        const char* what;
        CCTexture2D* lender;
    };
    const Case cases[] = {
        {"no lender", nullptr},
        {"a lender without a GL texture", empty},
        {"a lender shared already", owner},
        {"a lender that shares one itself", sharing},
    };
    for (const Case& c : cases) {
        auto* texture = new CCTexture2D();
        EXPECT_FALSE(texture->initSharing(c.lender)) << c.what;
        EXPECT_EQ(texture->getName(), 0u) << c.what;
        texture->release();
    }
    EXPECT_FALSE(owner->initSharing(owner)) << "itself";
    EXPECT_FALSE(sharing->initSharing(empty)) << "a second init";
    // The creator's count and the one from sharing: the refused calls have taken no hold on the
    // lender.
    EXPECT_EQ(owner->retainCount(), 2u);

    sharing->release();
    auto* next = new CCTexture2D();
    EXPECT_TRUE(next->initSharing(owner));  // lent again once the first let go
    next->release();
    empty->release();
    owner->release();
}

TEST_F(CCTexture2DTest, EtcFilesNeverLoad) {
    auto* texture = new CCTexture2D();
    EXPECT_FALSE(texture->initWithETCFile("/tmp/anything.pkm"));
    EXPECT_EQ(texture->getName(), 0u);
    texture->release();
}

}  // namespace
}  // namespace enginetest
