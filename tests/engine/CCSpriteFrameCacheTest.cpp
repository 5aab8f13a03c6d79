#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDecodedFiles.h"
#include "SpriteTestSupport.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"

namespace enginetest {
namespace {

using engine::CCSpriteFrame;
using engine::CCSpriteFrameCache;

class CCSpriteFrameCacheTest : public SpriteTest {
protected:
    CCSpriteFrameCache* cache() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }

    // A 64 x 64 sheet image named like the plist, plus the plist.
    std::string writeSheet(const std::string& name, const std::string& plist, int size = 64) {
        folder.write(name + ".png", blockImage(size, size, [](int, int) { return kWhite; }));
        return folder.write(name + ".plist", textBytes(plist));
    }
};

struct FormatCase {
    const char* label;
    std::string frameXml;
    int format;  // -1: no metadata at all
    engine::CCRect rect;
    bool rotated;
    engine::CCPoint offset;
    engine::CCSize original;
};

TEST_F(CCSpriteFrameCacheTest, ReadsEachFormatIntoPixelFrames) {
    const FormatCase cases[] = {
        {"format 0",
         plistString("x", "2") + plistString("y", "3") + plistString("width", "10") + plistString("height", "12") +
             plistString("offsetX", "1.5") + plistString("offsetY", "-2") + plistString("originalWidth", "-40") +
             plistString("originalHeight", "20"),
         -1, engine::CCRect(2, 3, 10, 12), false, engine::CCPoint(1.5f, -2), engine::CCSize(40, 20)},
        {"format 1",
         plistString("frame", "{{4,5},{6,7}}") + plistString("offset", "{1,2}") + plistString("sourceSize", "{8,9}"), 1,
         engine::CCRect(4, 5, 6, 7), false, engine::CCPoint(1, 2), engine::CCSize(8, 9)},
        {"format 2", format2Frame("{{8,16},{20,10}}", true, "{0,-1}", "{22,12}"), 2, engine::CCRect(8, 16, 20, 10),
         true, engine::CCPoint(0, -1), engine::CCSize(22, 12)},
        {"format 3",
         plistString("spriteSize", "{5,6}") + plistString("spriteOffset", "{3,4}") +
             plistString("spriteSourceSize", "{9,9}") + plistString("textureRect", "{{7,8},{99,99}}") +
             "<key>textureRotated</key><true/><key>aliases</key><array/>",
         3, engine::CCRect(7, 8, 5, 6), true, engine::CCPoint(3, 4), engine::CCSize(9, 9)},
    };
    int n = 0;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "sheet" + std::to_string(n);
        const std::string frameName = "frame" + std::to_string(n++) + ".png";
        const std::string path =
            writeSheet(name, sheetPlist({{frameName, c.frameXml}}, c.format < 0 ? "" : formatMetadata(c.format)));
        cache()->addSpriteFramesWithFile(path.c_str());
        CCSpriteFrame* frame = cache()->spriteFrameByName(frameName.c_str());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->getRectInPixels().equals(c.rect));
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_TRUE(frame->getOffsetInPixels().equals(c.offset));
        EXPECT_TRUE(frame->getOriginalSizeInPixels().equals(c.original));
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64u);
    }
}

TEST_F(CCSpriteFrameCacheTest, ParsesASheetOncePerSpellingAndKeepsTheFirstDefinition) {
    const std::string path = writeSheet(
        "ui", sheetPlist({{"a.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    cache()->addSpriteFramesWithFile(path.c_str());
    // The same spelling again is not read, so a frame added to the file stays unknown.
    writeSheet("ui", sheetPlist({{"a.png", format2Frame("{{8,8},{4,4}}", false, "{0,0}", "{4,4}")},
                                 {"b.png", format2Frame("{{0,8},{4,4}}", false, "{0,0}", "{4,4}")}},
                                formatMetadata(2)));
    cache()->addSpriteFramesWithFile(path.c_str());
    EXPECT_FALSE(cache()->hasSpriteFrame("b.png"));
    // Another spelling parses it again: new names arrive, known names keep their first frame.
    const std::string otherSpelling = folder.path() + "/./ui.plist";
    cache()->addSpriteFramesWithFile(otherSpelling.c_str());
    EXPECT_TRUE(cache()->hasSpriteFrame("b.png"));
    EXPECT_TRUE(cache()->spriteFrameByName("a.png")->getRectInPixels().equals(engine::CCRect(0, 0, 4, 4)));
}

TEST_F(CCSpriteFrameCacheTest, ASheetHandedDecodedIsReadInsteadOfItsFile) {
    const std::string path = writeSheet(
        "ui", sheetPlist({{"a.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    const std::string otherPath = writeSheet(
        "other", sheetPlist({{"b.png", format2Frame("{{8,8},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    engine::CCDictionary* handed =
        engine::CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(otherPath);
    ASSERT_NE(handed, nullptr);
    {
        FakeDecodedFiles decoded;
        decoded.sheets[path] = handed;
        cache()->addSpriteFramesWithFile(path.c_str());
        // The handed frames, on the picture named like the sheet asked for.
        ASSERT_TRUE(cache()->hasSpriteFrame("b.png"));
        EXPECT_FALSE(cache()->hasSpriteFrame("a.png"));
        EXPECT_EQ(cache()->spriteFrameByName("b.png")->getTexture(),
                  engine::CCTextureCache::sharedTextureCache()->textureForKey(folder.file("ui.png").c_str()));
        EXPECT_EQ(decoded.asked, (std::vector<std::string>{path, folder.file("ui.png")}));  // the sheet, its picture
        // A sheet without a decoded list is read from its file.
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        decoded.sheets.clear();
        cache()->addSpriteFramesWithFile(path.c_str());
        EXPECT_TRUE(cache()->hasSpriteFrame("a.png"));
    }
    EXPECT_EQ(handed->retainCount(), 1u);  // handed back as it was given
    handed->release();
}

TEST_F(CCSpriteFrameCacheTest, AHandedSheetLoadedAgainAfterAPurgeGivesItsFramesAsAtFirst) {
    const std::string frameXml = plistString("spriteSize", "{5,6}") + plistString("spriteOffset", "{3,4}") +
                                 plistString("spriteSourceSize", "{9,9}") +
                                 plistString("textureRect", "{{7,8},{99,99}}") +
                                 "<key>textureRotated</key><true/><key>aliases</key><array><string>alias.png</string>"
                                 "</array>";
    const std::string path = writeSheet("ui", sheetPlist({{"a.png", frameXml}}, formatMetadata(3)));
    engine::CCDictionary* handed = engine::CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(handed, nullptr);
    {
        FakeDecodedFiles decoded;
        decoded.sheets[path] = handed;
        for (int load = 1; load <= 2; ++load) {
            SCOPED_TRACE("load " + std::to_string(load));
            CCSpriteFrameCache::purgeSharedSpriteFrameCache();
            cache()->addSpriteFramesWithFile(path.c_str());
            CCSpriteFrame* frame = cache()->spriteFrameByName("a.png");
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->getRectInPixels().equals(engine::CCRect(7, 8, 5, 6)));
            EXPECT_TRUE(frame->isRotated());
            EXPECT_TRUE(frame->getOffsetInPixels().equals(engine::CCPoint(3, 4)));
            EXPECT_TRUE(frame->getOriginalSizeInPixels().equals(engine::CCSize(9, 9)));
            EXPECT_EQ(cache()->spriteFrameByName("alias.png"), frame);
            EXPECT_EQ(frame->getTexture(),
                      engine::CCTextureCache::sharedTextureCache()->textureForKey(folder.file("ui.png").c_str()));
        }
        // The frames are held to the texture of each load: on a smaller
        // picture the rotated frame no longer fits, and the sheet is refused.
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(folder.file("ui.png").c_str());
        folder.write("ui.png", blockImage(12, 12, [](int, int) { return kWhite; }));
        cache()->addSpriteFramesWithFile(path.c_str());
        EXPECT_FALSE(cache()->hasSpriteFrame("a.png"));
    }
    EXPECT_EQ(handed->retainCount(), 1u);  // let go of with the decoded files
    handed->release();
}

TEST_F(CCSpriteFrameCacheTest, SheetsWaitingForFirstUseLoadInOrderOnlyWhenAFrameIsMissing) {
    const std::string first = writeSheet(
        "first", sheetPlist({{"one.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    const std::string second = writeSheet(
        "second", sheetPlist({{"two.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    cache()->addSpriteFramesWithFileOnFirstUse(first.c_str());
    cache()->addSpriteFramesWithFileOnFirstUse(second.c_str());
    EXPECT_EQ(textures->textureForKey((folder.path() + "/first.png").c_str()), nullptr);

    ASSERT_NE(cache()->spriteFrameByName("one.png"), nullptr);
    EXPECT_NE(textures->textureForKey((folder.path() + "/first.png").c_str()), nullptr);
    EXPECT_EQ(textures->textureForKey((folder.path() + "/second.png").c_str()), nullptr);

    EXPECT_TRUE(cache()->hasSpriteFrame("two.png"));
    EXPECT_EQ(cache()->spriteFrameByName("nowhere.png"), nullptr);
}

// A screen that may show any waiting sheet's frames loads them all before its
// first frame, so none is decoded in the middle of play.
TEST_F(CCSpriteFrameCacheTest, WaitingSheetsLoadAllAtOnceWhenAsked) {
    const std::string first = writeSheet(
        "early", sheetPlist({{"e.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    const std::string second = writeSheet(
        "later", sheetPlist({{"l.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}}, formatMetadata(2)));
    cache()->addSpriteFramesWithFileOnFirstUse(first.c_str());
    cache()->addSpriteFramesWithFileOnFirstUse(second.c_str());
    EXPECT_TRUE(cache()->hasWaitingSheets());
    cache()->loadWaitingSheets();
    EXPECT_FALSE(cache()->hasWaitingSheets());
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    EXPECT_NE(textures->textureForKey((folder.path() + "/early.png").c_str()), nullptr);
    EXPECT_NE(textures->textureForKey((folder.path() + "/later.png").c_str()), nullptr);
    EXPECT_TRUE(cache()->hasSpriteFrame("e.png"));
    EXPECT_TRUE(cache()->hasSpriteFrame("l.png"));
}

TEST_F(CCSpriteFrameCacheTest, AliasesFindTheirFrameButAreNotFrameNames) {
    const std::string frame =
        plistString("spriteSize", "{4,4}") + plistString("spriteOffset", "{0,0}") +
        plistString("spriteSourceSize", "{4,4}") + plistString("textureRect", "{{4,4},{4,4}}") +
        "<key>textureRotated</key><false/><key>aliases</key><array><string>alt.png</string></array>";
    const std::string path = writeSheet("aliased", sheetPlist({{"real.png", frame}}, formatMetadata(3)));
    cache()->addSpriteFramesWithFile(path.c_str());
    EXPECT_EQ(cache()->spriteFrameByName("alt.png"), cache()->spriteFrameByName("real.png"));
    EXPECT_NE(cache()->spriteFrameByName("alt.png"), nullptr);
    EXPECT_FALSE(cache()->hasSpriteFrame("alt.png"));
    EXPECT_EQ(cache()->spriteFrameByName("unknown.png"), nullptr);
}

TEST_F(CCSpriteFrameCacheTest, SheetWithMissingImageAddsNothingAndCanBeLoadedLater) {
    const std::string path = folder.write(
        "late.plist", textBytes(sheetPlist({{"late.png", format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}")}},
                                           formatMetadata(2) + plistString("textureFileName", "late_image.png"))));
    cache()->addSpriteFramesWithFile(path.c_str());
    EXPECT_FALSE(cache()->hasSpriteFrame("late.png"));
    // The image named in the metadata is looked up beside the sheet.
    folder.write("late_image.png", blockImage(8, 8, [](int, int) { return kRed; }));
    cache()->addSpriteFramesWithFile(path.c_str());
    EXPECT_TRUE(cache()->hasSpriteFrame("late.png"));
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

TEST_F(CCSpriteFrameCacheTest, FramesAreInPointsAtTheContentScale) {
    director->setContentScaleFactor(2.0f);
    const std::string path = writeSheet(
        "hd", sheetPlist({{"hd.png", format2Frame("{{0,0},{64,32}}", false, "{4,2}", "{64,32}")}}, formatMetadata(2)));
    cache()->addSpriteFramesWithFile(path.c_str());
    CCSpriteFrame* frame = cache()->spriteFrameByName("hd.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->getRect().equals(engine::CCRect(0, 0, 32, 16)));
    EXPECT_TRUE(frame->getOffset().equals(engine::CCPoint(2, 1)));
    EXPECT_TRUE(frame->getOriginalSize().equals(engine::CCSize(32, 16)));
    director->setContentScaleFactor(1.0f);
}

TEST_F(CCSpriteFrameCacheTest, MalformedSheetsAddNothing) {
    const std::string good = format2Frame("{{0,0},{4,4}}", false, "{0,0}", "{4,4}");
    const struct {
        const char* label;
        std::string plist;
        bool imageIsTruncated;
    } cases[] = {
        {"frame outside the texture",
         sheetPlist({{"ok.png", good}, {"bad.png", format2Frame("{{60,0},{8,4}}", false, "{0,0}", "{8,4}")}},
                    formatMetadata(2)),
         false},
        {"rotated frame outside the texture",
         sheetPlist({{"ok.png", good}, {"bad.png", format2Frame("{{0,56},{16,4}}", true, "{0,0}", "{16,4}")}},
                    formatMetadata(2)),
         false},
        {"negative size",
         sheetPlist({{"ok.png", good}, {"bad.png", format2Frame("{{0,0},{-4,4}}", false, "{0,0}", "{4,4}")}},
                    formatMetadata(2)),
         false},
        {"frame entry that is not a dictionary",
         "<plist version=\"1.0\"><dict><key>frames</key><dict><key>ok.png</key><string>x</string></dict>"
         "<key>metadata</key><dict>" +
             formatMetadata(2) + "</dict></dict></plist>",
         false},
        {"truncated property list", sheetPlist({{"ok.png", good}}, formatMetadata(2)).substr(0, 120), false},
        {"truncated image", sheetPlist({{"ok.png", good}}, formatMetadata(2)), true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "broken" + std::to_string(n++);
        Bytes image = blockImage(64, 64, [](int, int) { return kWhite; });
        if (c.imageIsTruncated) {
            image.resize(image.size() / 2);
        }
        folder.write(name + ".png", image);
        const std::string path = folder.write(name + ".plist", textBytes(c.plist));
        cache()->addSpriteFramesWithFile(path.c_str());
        EXPECT_FALSE(cache()->hasSpriteFrame("ok.png"));
        EXPECT_EQ(engine::CCSprite::createWithSpriteFrameName("ok.png"), nullptr);
    }
    // A rejected sheet is not remembered: mended, it loads under the same name.
    const std::string mended = writeSheet("broken0", sheetPlist({{"ok.png", good}}, formatMetadata(2)));
    cache()->addSpriteFramesWithFile(mended.c_str());
    EXPECT_TRUE(cache()->hasSpriteFrame("ok.png"));
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

}  // namespace
}  // namespace enginetest
