// The tests' store of decoded resources: each picture, sheet and font under
// its folder is decoded once, as its own loader decodes it; files elsewhere,
// and files that cannot be decoded, are left to the caches.
#include "tests/support/DecodedResourceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SpriteTestSupport.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "platform/base/CCImage.h"

namespace enginetest {
namespace {

using engine::CCImage;

const char* const kDescriptor =
    "common lineHeight=10 base=8 scaleW=64 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"page.png\"\n"
    "char id=65 x=0 y=0 width=8 height=9 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15\n";

Bytes solidPng(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    Bytes rgba;
    for (int i = 0; i < 6; ++i) rgba.insert(rgba.end(), {r, g, b, a});
    return encodePng(3, 2, rgba);
}

std::string oneFrameSheet(const char* frame) {
    return sheetPlist({{frame, format2Frame("{{0,0},{2,2}}", false, "{0,0}", "{2,2}")}}, formatMetadata(2));
}

class DecodedResourceStoreTest : public SpriteTest {
protected:
    TempFolder resources{"store-resources"};
    DecodedResourceStore store{resources.path() + "/"};
};

TEST_F(DecodedResourceStoreTest, APictureIsDecodedOnceAsTheDecoderDecodesIt) {
    const std::string path = resources.write("fonts/page.png", solidPng(90, 60, 30, 128));
    CCImage* picture = store.pictureOfFile(path, CCImage::kFmtPng);
    ASSERT_NE(picture, nullptr);
    CCImage expected;
    ASSERT_TRUE(expected.initWithImageFile(path, CCImage::kFmtPng));
    EXPECT_EQ(picture->getWidth(), 3);
    EXPECT_EQ(picture->getHeight(), 2);
    EXPECT_EQ(picture->isPremultipliedAlpha(), expected.isPremultipliedAlpha());
    ASSERT_EQ(picture->getDataLen(), expected.getDataLen());
    EXPECT_TRUE(std::equal(expected.getData(), expected.getData() + expected.getDataLen(), picture->getData()));

    // The file is not read again: the resources do not change during a run.
    resources.write("fonts/page.png", solidPng(0, 0, 0, 255));
    EXPECT_EQ(store.pictureOfFile(path, CCImage::kFmtPng), picture);
    EXPECT_EQ(picture->getData()[3], expected.getData()[3]);
}

TEST_F(DecodedResourceStoreTest, ASheetAndAFontAreReadOnceAsTheirLoadersReadThem) {
    const std::string sheetPath = resources.write("sheets/ui.plist", textBytes(oneFrameSheet("a.png")));
    const std::string fontPath = resources.write("fonts/menu.fnt", textBytes(kDescriptor));
    engine::CCDictionary* sheet = store.sheetOfFile(sheetPath);
    ASSERT_NE(sheet, nullptr);
    auto* frames = dynamic_cast<engine::CCDictionary*>(sheet->objectForKey("frames"));
    ASSERT_NE(frames, nullptr);
    EXPECT_NE(frames->objectForKey("a.png"), nullptr);
    engine::CCBMFontConfiguration* font = store.fontOfFile(fontPath.c_str(), fontPath);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getAtlasName(), resources.path() + "/fonts/page.png");
    EXPECT_NE(font->fontDefForCharacter('A'), nullptr);

    resources.write("sheets/ui.plist", textBytes(oneFrameSheet("b.png")));
    resources.write("fonts/menu.fnt", textBytes("common lineHeight=99\n"));
    EXPECT_EQ(store.sheetOfFile(sheetPath), sheet);
    EXPECT_EQ(store.fontOfFile(fontPath.c_str(), fontPath), font);
    // Another spelling of the font's name is a font of its own, as the
    // font cache keeps it (its page is found from the name).
    const std::string otherSpelling = resources.path() + "/./fonts/menu.fnt";
    engine::CCBMFontConfiguration* spelled = store.fontOfFile(otherSpelling.c_str(), fontPath);
    ASSERT_NE(spelled, nullptr);
    EXPECT_NE(spelled, font);
    EXPECT_EQ(spelled->getCommonHeight(), 99);
}

TEST_F(DecodedResourceStoreTest, FilesOutsideTheResourcesOrNotDecodedAreLeftToTheCaches) {
    TempFolder elsewhere("store-elsewhere");
    const std::string picture = elsewhere.write("page.png", solidPng(10, 20, 30, 255));
    const std::string sheet = elsewhere.write("ui.plist", textBytes(oneFrameSheet("a.png")));
    const std::string font = elsewhere.write("menu.fnt", textBytes(kDescriptor));
    EXPECT_EQ(store.pictureOfFile(picture, CCImage::kFmtPng), nullptr);
    EXPECT_EQ(store.sheetOfFile(sheet), nullptr);
    EXPECT_EQ(store.fontOfFile(font.c_str(), font), nullptr);
    const std::string missing = resources.file("missing.fnt");
    EXPECT_EQ(store.pictureOfFile(resources.file("missing.png"), CCImage::kFmtPng), nullptr);
    EXPECT_EQ(store.sheetOfFile(resources.file("missing.plist")), nullptr);
    EXPECT_EQ(store.fontOfFile(missing.c_str(), missing), nullptr);

    // A picture that could not be decoded is tried again when asked again.
    const std::string broken = resources.write("broken.png", Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_EQ(store.pictureOfFile(broken, CCImage::kFmtPng), nullptr);
    resources.write("broken.png", solidPng(10, 20, 30, 255));
    EXPECT_NE(store.pictureOfFile(broken, CCImage::kFmtPng), nullptr);
}

}  // namespace
}  // namespace enginetest
