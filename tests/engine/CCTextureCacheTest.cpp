/*
 * Checks which texture the shared cache returns for a file name or key, who holds the references
 * to it, and where its pixels come from. The base fixture writes small real pictures into a
 * temporary folder that serves as a search path. The derived fixtures put a fake source in front
 * of the disk, first with a decoded picture and then with a finished texture as well. Those
 * sources differ in colour (red on the disk, blue decoded, green kept), so one drawn pixel tells
 * which was used. A test that purges the shared cache has to fetch the cache pointer again before
 * its next call.
 */
#include "engine/CCMissingAsset.h"
#include "engine/CCTextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDecodedFiles.h"
#include "PVRTestFiles.h"
#include "RenderingTestSupport.h"
#include "engine/CCFileUtils.h"
#include "engine/CCTexture2D.h"
#include "platform/base/CCImage.h"

namespace enginetest {
namespace {

using engine::CCTexture2D;
using engine::CCTextureCache;

// Four RGBA pixels make a 2 x 2 picture of 16 bytes. Alpha is 255, so multiplying colour by alpha
// would leave the colour as it is, and a drawn pixel can be compared with r, g and b directly.
Bytes solidPng(unsigned char r, unsigned char g, unsigned char b) {
    Bytes rgba;
    for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return encodePng(2, 2, rgba);
}

// Image files in a temporary folder that is also a search path.
class CCTextureCacheTest : public RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        // Tests ask by relative name, which can only be resolved once this folder is a search
        // path.
        engine::CCFileUtils::sharedFileUtils()->addSearchPath(folder.path().c_str());
        // The captain's path has "ships/" in its middle rather than at its start, for the test of
        // removal by contained text. The last two names differ in the case of one letter only.
        for (const char* name : {"ships/corvette.png", "ships/freighter.png", "planets/ice.png",
                                 "dialogs/ships/captain.png", "Case.png", "case.png"}) {
            folder.write(name, solidPng(200, 40, 40));
        }
        cache = CCTextureCache::sharedTextureCache();
    }

    // The path a relative name resolves to. The fake source is keyed by it too.
    std::string full(const char* name) const { return folder.path() + "/" + name; }

    TempFolder folder;
    // Not owned by the fixture. It is stale after purgeSharedTextureCache(), so tests assign it
    // again from sharedTextureCache().
    CCTextureCache* cache = nullptr;
};

TEST_F(CCTextureCacheTest, TheSameFileByRelativeNameOrFullPathIsOneTexture) {
    CCTexture2D* byName = cache->addImage("ships/corvette.png");
    ASSERT_NE(byName, nullptr);
    // The full path has to end at the entry made by the relative name. Two entries would mean two
    // copies of one picture in GL memory.
    EXPECT_EQ(cache->addImage(full("ships/corvette.png").c_str()), byName);
    EXPECT_EQ(cache->addImage("ships/corvette.png"), byName);
    EXPECT_EQ(cache->textureForKey("ships/corvette.png"), byName);
    EXPECT_EQ(byName->retainCount(), 1u);  // the cache holds the only reference
    // Letter case makes another key, and here another file.
    CCTexture2D* upper = cache->addImage("Case.png");
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(cache->addImage("case.png"), upper);
    EXPECT_EQ(cache->textureForKey("CASE.png"), nullptr);
}

TEST_F(CCTextureCacheTest, RemovingByKeyFreesTheEntryButNotATextureStillHeld) {
    CCTexture2D* held = cache->addImage("planets/ice.png");
    ASSERT_NE(held, nullptr);
    // Raises the count from 1 to 2, so the removal below drops it to 1 instead of destroying the
    // texture.
    held->retain();
    // An unknown key and a null key are both accepted and change nothing: the entry is still found
    // afterwards.
    cache->removeTextureForKey("never/loaded.png");
    cache->removeTextureForKey(nullptr);
    EXPECT_EQ(cache->textureForKey("planets/ice.png"), held);

    cache->removeTextureForKey("planets/ice.png");
    EXPECT_EQ(cache->textureForKey("planets/ice.png"), nullptr);
    // Asks GL itself, since a cache that deleted the GL texture on removal would leave the object
    // holding a dead name.
    EXPECT_TRUE(glIsTexture(held->getName()));
    CCTexture2D* reloaded = cache->addImage("planets/ice.png");
    ASSERT_NE(reloaded, nullptr);
    // The comparison means something only because held is still alive; a freed object's address,
    // or its GL name, could be given out again.
    EXPECT_NE(reloaded, held);
    EXPECT_NE(reloaded->getName(), held->getName());
    held->release();
}

TEST_F(CCTextureCacheTest, RemovingByContainedTextTakesEveryMatchingKey) {
    std::vector<std::string> names = {"ships/corvette.png", "ships/freighter.png", "planets/ice.png",
                                      "dialogs/ships/captain.png"};
    for (const std::string& name : names) {
        ASSERT_NE(cache->addImage(name.c_str()), nullptr) << name;
    }
    CCTexture2D* shipHeldByASprite = cache->textureForKey("ships/corvette.png");
    // Stands for a sprite on screen: its texture must survive the removal of its key.
    shipHeldByASprite->retain();

    // Matches anywhere in the key, so three of the four entries go, the captain's included, and
    // only planets/ice.png stays.
    cache->removeTexturesWithKeyContaining("ships/");
    EXPECT_EQ(cache->textureForKey("ships/corvette.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("ships/freighter.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("dialogs/ships/captain.png"), nullptr);
    EXPECT_NE(cache->textureForKey("planets/ice.png"), nullptr);
    EXPECT_NE(shipHeldByASprite->getName(), 0u);
    EXPECT_NE(cache->addImage("ships/corvette.png"), shipHeldByASprite);  // a second copy
    shipHeldByASprite->release();

    cache->removeTexturesWithKeyContaining("");
    // Nothing is left under the four names, neither the planet spared by the earlier call nor the
    // corvette loaded a second time.
    for (const std::string& name : names) {
        EXPECT_EQ(cache->textureForKey(name.c_str()), nullptr) << name;
    }
}

TEST_F(CCTextureCacheTest, FilesThatCannotBeLoadedGiveNull) {
    // Begins like a PNG and then breaks off into other bytes, so the file is found but cannot be
    // decoded.
    folder.write("broken.png", Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
    folder.write("photo.pkm", Bytes(64, 0));
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache->addImage("photo.pkm"), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
    EXPECT_EQ(cache->addImage(nullptr), nullptr);
    // A failed load leaves no entry behind, so a null result is not remembered as a texture.
    EXPECT_EQ(cache->textureForKey("broken.png"), nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

TEST_F(CCTextureCacheTest, PvrFilesGoThroughThePvrLoaderAndAreCached) {
    // 2 x 2 pixels of 4 bytes each are the 16 bytes the header's size calls for.
    const PVRBytes pixels(16, 0xFF);
    folder.write("sheets/stars.pvr.ccz", cczWrapped(pvrV2(2, 2, kPVR2_RGBA8888, pixels)));
    // Ten bytes cannot hold a PVR header, so this load has to fail.
    folder.write("sheets/bad.PVR", PVRBytes(10, 0));
    CCTexture2D* texture = cache->addImage("sheets/stars.pvr.ccz");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2u);
    EXPECT_EQ(cache->addImage("sheets/stars.pvr.ccz"), texture);
    EXPECT_EQ(cache->addImage("sheets/bad.PVR"), nullptr);
}

TEST_F(CCTextureCacheTest, DecodedImagesAreCachedUnderTheirKeyOrHandedToTheCaller) {
    const Bytes rgba(4 * 4, 255);
    engine::CCImage image;
    ASSERT_TRUE(
        image.initWithImageData(rgba.data(), static_cast<int>(rgba.size()), engine::CCImage::kFmtRawData, 2, 2, 8));
    // The key names no file; the texture is stored and found under it all the same.
    CCTexture2D* keyed = cache->addUIImage(&image, "cc_2x2_white_image");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->textureForKey("cc_2x2_white_image"), keyed);
    // An existing key wins without looking at the image.
    EXPECT_EQ(cache->addUIImage(nullptr, "cc_2x2_white_image"), keyed);

    // Without a key the cache keeps nothing. The caller receives the one reference, and because it
    // is not autoreleased, the release below is what frees the texture.
    CCTexture2D* unkeyed = cache->addUIImage(&image, nullptr);
    ASSERT_NE(unkeyed, nullptr);
    EXPECT_EQ(unkeyed->retainCount(), 1u);
    EXPECT_EQ(unkeyed->autoreleaseCount(), 0u);
    unkeyed->release();
}

TEST_F(CCTextureCacheTest, ATextureThatOutlivedAPurgeIsCachedAgainUnderItsKey) {
    CCTexture2D* kept = cache->addImage("planets/ice.png");
    ASSERT_NE(kept, nullptr);
    // The count goes from 1 to 2 here and back to 1 when the purge drops the cache's reference.
    kept->retain();
    CCTextureCache::purgeSharedTextureCache();
    // The purge ended the old cache, so the pointer from SetUp must not be used again.
    cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->addTexture(kept, "planets/ice.png"), kept);
    // By relative name or full path alike, and loading the file finds it.
    EXPECT_EQ(cache->textureForKey(full("planets/ice.png").c_str()), kept);
    EXPECT_EQ(cache->addImage("planets/ice.png"), kept);
    // One reference is the test's and one the new cache's. addTexture added a single reference,
    // and the lookups and the addImage call after it added none.
    EXPECT_EQ(kept->retainCount(), 2u);
    // An existing key wins.
    CCTexture2D* other = cache->addImage("ships/corvette.png");
    EXPECT_EQ(cache->addTexture(kept, "ships/corvette.png"), other);
    // A null texture gives null even though the key exists, unlike addUIImage, where an existing
    // key wins over a null image.
    EXPECT_EQ(cache->addTexture(nullptr, "planets/ice.png"), nullptr);
    kept->release();
}

// The colour a texture draws in its bottom-left pixel.
Rgba8 drawnColour(CCTexture2D* texture) {
    // The target has to exist before the draw, which then fills all of its 2 x 2 pixels. The
    // textures passed in have one colour throughout, so a single corner is enough.
    RenderTarget target(2, 2);
    EXPECT_TRUE(target.complete());
    drawTexture(texture, 0, 0, 2, 2);
    return target.pixel(0, 0);
}

// A blue picture handed for the corvette, red on the disk.
class CCTextureCacheDecodedFilesTest : public CCTextureCacheTest {
protected:
    void SetUp() override {
        CCTextureCacheTest::SetUp();
        Bytes rgba;
        for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {0, 0, 255, 255});
        ASSERT_TRUE(
            blue.initWithImageData(rgba.data(), static_cast<int>(rgba.size()), engine::CCImage::kFmtRawData, 2, 2, 8));
        // Keyed by full path because that is what the cache asks with; a relative name here would
        // not match.
        decoded.pictures[full("ships/corvette.png")] = &blue;
        // In front of the store the stage put behind the cache when it opened.
        CCTextureCache::setDecodedFiles(&decoded);
    }

    // Declared before decoded and so destroyed after it, since decoded holds a pointer to this
    // picture.
    engine::CCImage blue;
    FakeDecodedFiles decoded;
};

TEST_F(CCTextureCacheDecodedFilesTest, ADecodedPictureBecomesATextureOfTheCacheWhenTheFileIsLoaded) {
    CCTexture2D* corvette = cache->addImage("ships/corvette.png");
    ASSERT_NE(corvette, nullptr);
    // Blue can only have come from the decoded picture, as the file on the disk is red.
    EXPECT_TRUE(near(drawnColour(corvette), {0, 0, 255, 255}));
    EXPECT_EQ(cache->textureForKey("ships/corvette.png"), corvette);
    EXPECT_EQ(corvette->retainCount(), 1u);  // the cache holds the only reference
    ASSERT_EQ(decoded.asked, std::vector<std::string>{full("ships/corvette.png")});
    // The format passed along fits the .png name. The assertion above guarantees there was a first
    // request to look at.
    EXPECT_EQ(decoded.formats[0], engine::CCImage::kFmtPng);

    // Cached: not asked again. A file without a decoded picture is read.
    EXPECT_EQ(cache->addImage("ships/corvette.png"), corvette);
    CCTexture2D* ice = cache->addImage("planets/ice.png");
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(near(drawnColour(ice), {200, 40, 40, 255}));
    // One request for the corvette and one for the planet. The second had no picture to give, so
    // the cache went on to the file.
    EXPECT_EQ(decoded.asked.size(), 2u);
}

TEST_F(CCTextureCacheDecodedFilesTest, EveryCacheMakesATextureOfItsOwnFromThePicture) {
    CCTexture2D* first = cache->addImage("ships/corvette.png");
    ASSERT_NE(first, nullptr);
    first->retain();
    // Changes the minifying filter to nearest, which the second texture must not inherit.
    first->setAliasTexParameters();  // as a screen might set it on its texture
    CCTextureCache::purgeSharedTextureCache();
    cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->textureForKey("ships/corvette.png"), nullptr);

    CCTexture2D* second = cache->addImage("ships/corvette.png");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_NE(second->getName(), first->getName());
    // One request from each cache: the source stays in place across the purge, while the textures
    // do not.
    EXPECT_EQ(decoded.asked.size(), 2u);
    // The new texture has the cache's own sampling, not the old one's.
    GLint filter = 0;
    engine::ccGLBindTexture2D(second->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    first->release();
}

// Sampling values belong to the GL texture object and are read from whichever one is bound, so the
// texture is bound first and stays bound afterwards.
GLint sampling(CCTexture2D* texture, GLenum parameter) {
    GLint value = 0;
    engine::ccGLBindTexture2D(texture->getName());
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    return value;
}

// A green texture the source keeps of the corvette (the picture is blue,
// the file red), its sampling changed as a screen of an earlier test might.
class CCTextureCacheKeptTextureTest : public CCTextureCacheDecodedFilesTest {
protected:
    void SetUp() override {
        CCTextureCacheDecodedFilesTest::SetUp();
        Bytes rgba;
        for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {0, 255, 0, 255});
        engine::CCImage green;
        ASSERT_TRUE(
            green.initWithImageData(rgba.data(), static_cast<int>(rgba.size()), engine::CCImage::kFmtRawData, 2, 2, 8));
        // The fixture owns this reference and gives it up in TearDown.
        kept = new CCTexture2D();
        ASSERT_TRUE(kept->initWithDecodedFile(&green));
        // All four values differ from those expected of a new texture (linear, clamp to edge), so
        // a value left unreset shows up.
        kept->setTexParameters({GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT});
        decoded.textures[full("ships/corvette.png")] = kept;
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp fails, possibly before the texture was
        // made. The release comes before the base fixtures' own TearDown, in the reverse of the
        // SetUp order.
        if (kept != nullptr) {
            kept->release();
        }
        CCTextureCacheDecodedFilesTest::TearDown();
    }

    CCTexture2D* kept = nullptr;
};

TEST_F(CCTextureCacheKeptTextureTest, TheCachesTextureDrawsFromTheKeptOneWithTheSamplingOfANewTexture) {
    CCTexture2D* corvette = cache->addImage("ships/corvette.png");
    ASSERT_NE(corvette, nullptr);
    EXPECT_NE(corvette, kept);
    // Two objects share one GL texture: the cache has its own CCTexture2D, but no second upload
    // was made.
    EXPECT_EQ(corvette->getName(), kept->getName());
    EXPECT_TRUE(near(drawnColour(corvette), {0, 255, 0, 255}));
    EXPECT_EQ(corvette->retainCount(), 1u);  // the cache holds the only reference
    EXPECT_EQ(decoded.texturesAsked, std::vector<std::string>{full("ships/corvette.png")});
    EXPECT_TRUE(decoded.asked.empty());  // no picture needed
    // The name is shared, so these values had to be set on the kept texture's own GL object, which
    // started with nearest and repeat.
    for (GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        EXPECT_EQ(sampling(corvette, parameter), GL_LINEAR);
    }
    for (GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        EXPECT_EQ(sampling(corvette, parameter), GL_CLAMP_TO_EDGE);
    }
    // A file the source keeps no texture of is made as before.
    CCTexture2D* ice = cache->addImage("planets/ice.png");
    ASSERT_NE(ice, nullptr);
    EXPECT_NE(ice->getName(), kept->getName());
    EXPECT_TRUE(near(drawnColour(ice), {200, 40, 40, 255}));
}

TEST_F(CCTextureCacheKeptTextureTest, WhileItsTextureIsHeldTheNextCacheMakesItsOwnAndTheKeptOneOutlivesBoth) {
    CCTexture2D* first = cache->addImage("ships/corvette.png");
    ASSERT_NE(first, nullptr);
    first->retain();  // a node of the old scene still holds it
    CCTextureCache::purgeSharedTextureCache();
    cache = CCTextureCache::sharedTextureCache();

    CCTexture2D* second = cache->addImage("ships/corvette.png");
    ASSERT_NE(second, nullptr);
    // The first texture still uses the kept GL name. Sharing it again would let either user's
    // sampling change show in the other, so this cache gets a separate GL texture.
    EXPECT_NE(second->getName(), kept->getName());
    EXPECT_TRUE(near(drawnColour(second), {0, 0, 255, 255}));  // from the picture
    EXPECT_TRUE(near(drawnColour(first), {0, 255, 0, 255}));

    // The purge already took the cache's reference, so this is the last one. Destroying the
    // sharing object must not delete the GL texture it borrowed.
    first->release();
    EXPECT_TRUE(glIsTexture(kept->getName()));
    EXPECT_TRUE(near(drawnColour(kept), {0, 255, 0, 255}));
    // Drops the second texture as well, so nothing made by a cache is using the kept one when the
    // third is asked for.
    CCTextureCache::purgeSharedTextureCache();
    cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* third = cache->addImage("ships/corvette.png");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getName(), kept->getName());  // free to share again
}

TEST_F(CCTextureCacheTest, PurgingStartsAnEmptyCache) {
    ASSERT_NE(cache->addImage("planets/ice.png"), nullptr);
    CCTextureCache::purgeSharedTextureCache();
    cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->textureForKey("planets/ice.png"), nullptr);
}

}  // namespace
}  // namespace enginetest
