/*
 * Runs the PVR loader over files built byte by byte, both well formed and damaged, and checks the
 * resulting texture or the refusal. The fixture's load() writes the bytes under a given name and
 * opens that path, because the name decides how the file is unpacked. It hands back a texture the
 * test must release, or null after checking that a refused file left no GL texture. Tables of
 * files drive the two largest tests, while levels and missing data have tests of their own.
 */
#include "engine/CCTexturePVR.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PVRTestFiles.h"
#include "RenderingTestSupport.h"
#include "engine/CCConfiguration.h"
#include "engine/CCTexture2D.h"

namespace enginetest {
namespace {

using engine::CCTexture2D;

// 2 x 2 RGBA pixels, first row red, green; second row blue, white.
const PVRBytes kQuadPixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};

// Filler for cases where the number of bytes matters and their colour does not.
PVRBytes repeatedTexturePVR(size_t bytes, unsigned char value = 0x7F) {
    return PVRBytes(bytes, value);
}

// Two channels of 8 bits make 2 bytes a pixel, so the 2 x 2 file using this format carries 8
// bytes.
uint64_t pvr3LA88() {
    const unsigned bits[4] = {8, 8, 0, 0};
    const char channels[4] = {'l', 'a', 0, 0};
    return pvr3Format(channels, bits);
}

// GL reads the filter of the bound texture, so name is bound first and stays bound.
GLint minFilterOf(GLuint name) {
    engine::ccGLBindTexture2D(name);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    return filter;
}

class CCTexturePVRTest : public RenderingTest {
protected:
    // A texture from the file written under name, or null when refused.
    CCTexture2D* load(const std::string& name, const PVRBytes& bytes) {
        const std::string path = folder.write(name, bytes);
        // The reference made here passes to the caller on success and is released below on
        // refusal.
        auto* texture = new CCTexture2D();
        if (!texture->initWithPVRFile(path.c_str())) {
            // A refusal must not leave a half-made GL texture behind.
            EXPECT_EQ(texture->getName(), 0u) << name;
            texture->release();
            return nullptr;
        }
        return texture;
    }

    TempFolder folder;
};

struct GoodFile {
    const char* name;
    PVRBytes bytes;
    engine::CCTexture2DPixelFormat format;
    // True only for files that carry kQuadPixels; the others hold filler whose colour says
    // nothing.
    bool drawsQuadPixels;
};

TEST_F(CCTexturePVRTest, PlainAndCompressedFilesOfBothVersionsLoad) {
    const PVRBytes v2 = pvrV2(2, 2, kPVR2_RGBA8888, kQuadPixels);
    const GoodFile files[] = {
        {"v2.pvr", v2, engine::kCCTexture2DPixelFormat_RGBA8888, true},
        {"v3.pvr", pvrV3(2, 2, pvr3RGBA8888(), 1, kQuadPixels, 15), engine::kCCTexture2DPixelFormat_RGBA8888, true},
        {"v2.pvr.gz", gzipped(v2), engine::kCCTexture2DPixelFormat_RGBA8888, true},
        {"v2.pvr.ccz", cczWrapped(v2), engine::kCCTexture2DPixelFormat_RGBA8888, true},
        // The compression is named anywhere in the path, ".ccz" before ".gz".
        {"packs.gz/inner.pvr", gzipped(v2), engine::kCCTexture2DPixelFormat_RGBA8888, true},
        {"v2.gz.ccz", cczWrapped(v2), engine::kCCTexture2DPixelFormat_RGBA8888, true},
        {"v3.pvr.ccz", cczWrapped(pvrV3(2, 2, pvr3RGBA8888(), 1, kQuadPixels)),
         engine::kCCTexture2DPixelFormat_RGBA8888, true},
        {"rgb565.pvr", pvrV2(2, 2, kPVR2_RGB565, repeatedTexturePVR(8)), engine::kCCTexture2DPixelFormat_RGB565, false},
        {"a8.pvr", pvrV2(2, 2, kPVR2_A8, repeatedTexturePVR(4)), engine::kCCTexture2DPixelFormat_A8, false},
        {"la88.pvr", pvrV3(2, 2, pvr3LA88(), 1, repeatedTexturePVR(8)), engine::kCCTexture2DPixelFormat_AI88, false},
    };
    // Shared by the whole table, so it is cleared before each draw.
    RenderTarget target(2, 2);
    for (const GoodFile& file : files) {
        SCOPED_TRACE(file.name);
        CCTexture2D* texture = load(file.name, file.bytes);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), file.format);
        EXPECT_EQ(texture->getPixelsWide(), 2u);
        EXPECT_EQ(texture->getPixelsHigh(), 2u);
        // The picture fills the texture's full width, without padding to a larger size.
        EXPECT_EQ(texture->getMaxS(), 1.0f);
        EXPECT_FALSE(texture->hasMipmaps());
        EXPECT_FALSE(texture->hasPremultipliedAlpha());
        // With a single level the filter must not be a mipmap one: GL would treat the texture as
        // incomplete.
        EXPECT_EQ(minFilterOf(texture->getName()), GL_LINEAR);
        if (file.drawsQuadPixels) {
            texture->setShaderProgram(
                engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture"));
            texture->setAliasTexParameters();
            // Starts from transparent black, so a draw that did nothing cannot pass for the opaque
            // colours expected, nor can pixels left by the previous file.
            target.clear(0, 0, 0, 0);
            drawTexture(texture, 0, 0, 2, 2);
            // The first row of the data lands at y = 0: pixel 0 is red at (0, 0) and pixel 3 is
            // white at (1, 1). With the rows upside down, blue would be at (0, 0).
            EXPECT_TRUE(near(target.pixel(0, 0), {255, 0, 0, 255})) << target.pixel(0, 0);
            EXPECT_TRUE(near(target.pixel(1, 1), {255, 255, 255, 255})) << target.pixel(1, 1);
        }
        texture->release();
    }
}

TEST_F(CCTexturePVRTest, SeveralLevelsMakeAMipmappedTextureAndTheLastIsCutToTheData) {
    // 4 x 4, 2 x 2 and 1 x 1 levels: the smallest claims 2 x 2 blocks but
    // only its 4 real bytes remain.
    const PVRBytes levels = repeatedTexturePVR(64 + 16 + 4);
    // The version-2 helper is given no level count and the version-3 one is given 3; both files
    // carry the same 84 bytes and must come out alike.
    for (const auto& [name, bytes] : {std::make_pair("mips2.pvr", pvrV2(4, 4, kPVR2_RGBA8888, levels)),
                                      std::make_pair("mips3.pvr", pvrV3(4, 4, pvr3RGBA8888(), 3, levels))}) {
        SCOPED_TRACE(name);
        CCTexture2D* texture = load(name, bytes);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->hasMipmaps());
        EXPECT_EQ(minFilterOf(texture->getName()), GL_LINEAR_MIPMAP_NEAREST);
        texture->setAliasTexParameters();
        // Nearest sampling keeps a mipmap filter here; plain GL_NEAREST would leave the smaller
        // levels unused.
        EXPECT_EQ(minFilterOf(texture->getName()), GL_NEAREST_MIPMAP_NEAREST);
        texture->release();
    }
}

TEST_F(CCTexturePVRTest, AVersion2FileWithNoDataLoadsWithNoLevels) {
    CCTexture2D* texture = load("empty-data.pvr", pvrV2(8, 8, kPVR2_RGBA8888, PVRBytes()));
    ASSERT_NE(texture, nullptr);
    // Name 0 does not mean refusal in this case: the load succeeded, the size comes from the
    // header, and there was no level to upload. Only the result of initWithPVRFile tells the two
    // apart.
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 8u);
    texture->release();
}

struct BadFile {
    const char* why;
    // Also selects the unpacking, so the CCZ and gzip cases depend on their endings.
    const char* name;
    PVRBytes bytes;
};

// Every one is refused, and the sanitizer build proves no byte outside the
// file's data is read.
TEST_F(CCTexturePVRTest, MalformedFilesAreRefusedWithoutReadingPastTheirData) {
    PVRBytes badTag = pvrV2(2, 2, kPVR2_RGBA8888, kQuadPixels);
    // The tag lies at byte 44 and is stored low byte first, so the file reads "QVR!" where "PVR!"
    // belongs.
    putLE32(badTag, 44, 0x21525651);
    PVRBytes shortHeader = pvrV3(2, 2, pvr3RGBA8888(), 1, PVRBytes());
    // A version-3 header takes 52 bytes, so 40 cut it off in the middle.
    shortHeader.resize(40);
    // The opening "CCZ!" gets the file treated as CCZ, but the bytes at its end are no zlib stream
    // and cannot be unpacked.
    const PVRBytes junk = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 4, 5, 6};

    // Several sizes sit just past a limit. A 1 x 1 RGBA level claims a 2 x 2 block, 16 bytes, so
    // 17 * 16 bytes make 17 levels where 16 are allowed. For the overflow case, 0x80000000 squared
    // is 2 to the power 62, whose low 32 bits are zero: a 32-bit product would pass for a level
    // that fits.
    std::vector<BadFile> files = {
        {"empty file", "empty.pvr", PVRBytes()},
        {"shorter than a header", "short.pvr", shortHeader},
        {"wrong version-2 tag", "tag.pvr", badTag},
        {"unknown version-2 format", "code.pvr", pvrV2(2, 2, 0x05, kQuadPixels)},
        {"data length beyond the file", "long.pvr", pvrV2(2, 2, kPVR2_RGBA8888, kQuadPixels, 100)},
        {"sizes far beyond the data", "huge2.pvr", pvrV2(4096, 4096, kPVR2_RGBA8888, repeatedTexturePVR(16))},
        {"more than 16 levels", "levels2.pvr", pvrV2(1, 1, kPVR2_RGBA8888, repeatedTexturePVR(17 * 16))},
        {"mipmap count beyond the table", "levels3.pvr", pvrV3(1, 1, pvr3RGBA8888(), 17, repeatedTexturePVR(17 * 16))},
        {"metadata beyond the file", "meta.pvr", pvrV3(2, 2, pvr3RGBA8888(), 1, kQuadPixels, 0, 1000)},
        {"fewer levels than counted", "count3.pvr", pvrV3(4, 4, pvr3RGBA8888(), 3, repeatedTexturePVR(64))},
        {"truncated first level", "trunc3.pvr", pvrV3(4, 4, pvr3RGBA8888(), 1, repeatedTexturePVR(10))},
        {"sizes overflowing 32 bits", "huge3.pvr",
         pvrV3(0x80000000u, 0x80000000u, pvr3RGBA8888(), 1, repeatedTexturePVR(16))},
        {"unknown version-3 format", "format3.pvr", pvrV3(2, 2, 99, 1, kQuadPixels)},
        {"corrupt CCZ body", "junk.pvr.ccz", junk},
        {"gzip of something else", "text.pvr.gz", gzipped(PVRBytes(100, 'x'))},
    };
    engine::CCConfiguration* configuration = engine::CCConfiguration::sharedConfiguration();
    // A driver that supports the format would rightly load these files, so they count as bad only
    // where support is absent.
    if (!configuration->supportsPVRTC()) {
        files.push_back(
            {"PVRTC without driver support", "pvrtc.pvr", pvrV2(16, 4, kPVR2_PVRTC4, repeatedTexturePVR(64))});
        files.push_back({"PVRTC v3 without driver support", "pvrtc3.pvr", pvrV3(16, 4, 3, 1, repeatedTexturePVR(64))});
    }
    if (!configuration->supportsBGRA8888()) {
        files.push_back({"BGRA without driver support", "bgra.pvr", pvrV2(2, 2, kPVR2_BGRA8888, kQuadPixels)});
    }
    for (const BadFile& file : files) {
        EXPECT_EQ(load(file.name, file.bytes), nullptr) << file.why;
    }
    auto* texture = new CCTexture2D();
    // Called directly because load() would first create the file.
    EXPECT_FALSE(texture->initWithPVRFile((folder.path() + "/missing.pvr").c_str()));
    texture->release();
}

}  // namespace
}  // namespace enginetest
