#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTestSupport.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureAtlas.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCSprite;
using engine::CCSpriteBatchNode;

// A 16 x 16 sheet of four 8 x 8 blocks: red, green (top row), blue, white.
class CCSpriteBatchNodeTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        image = folder.write("cells.png", blockImage(16, 16, [](int x, int y) {
                                 if (y < 8) return x < 8 ? kRed : kGreen;
                                 return x < 8 ? kBlue : kWhite;
                             }));
        const std::string plist = folder.write(
            "cells.plist", textBytes(sheetPlist({{"red.png", format2Frame("{{0,0},{8,8}}", false, "{0,0}", "{8,8}")},
                                                 {"green.png", format2Frame("{{8,0},{8,8}}", false, "{0,0}", "{8,8}")},
                                                 {"blue.png", format2Frame("{{0,8},{8,8}}", false, "{0,0}", "{8,8}")}},
                                                formatMetadata(2))));
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
        batch = CCSpriteBatchNode::create(image.c_str(), 0);
        ASSERT_NE(batch, nullptr);
    }

    CCSprite* addSprite(const char* frame, CCPoint position, int z = 0, CCSprite* parent = nullptr) {
        CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
        sprite->setAnchorPoint(CCPoint(0, 0));
        sprite->setPosition(position);
        if (parent != nullptr) {
            parent->addChildWithZ(sprite, z);
        } else {
            batch->addChildWithZ(sprite, z);
        }
        return sprite;
    }

    std::string image;
    CCSpriteBatchNode* batch = nullptr;
};

TEST_F(CCSpriteBatchNodeTest, ManySpritesDrawInOneCallWhereTheyBelong) {
    RenderTarget target(160, 160);
    const char* frames[] = {"red.png", "green.png", "blue.png"};
    for (int i = 0; i < 300; ++i) {
        addSprite(frames[i % 3], CCPoint(static_cast<float>((i % 20) * 8), static_cast<float>((i / 20) * 8)));
    }
    const unsigned int before = engine::g_uNumberOfDraws;
    batch->visit();
    EXPECT_EQ(engine::g_uNumberOfDraws - before, 1u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 300u);
    // Sprite i covers column i % 20 and row i / 20 of 8-pixel cells.
    for (int i : {0, 1, 2, 41, 299}) {
        const Rgba8 expected = i % 3 == 0 ? kRed : i % 3 == 1 ? kGreen : kBlue;
        const int x = (i % 20) * 8 + 4;
        const int y = (i / 20) * 8 + 4;
        EXPECT_TRUE(near(target.pixel(x, y), expected)) << "sprite " << i << ": " << target.pixel(x, y);
    }
    EXPECT_EQ(target.paintedPixels(), 300 * 64);
}

// Opaque art under a blend that keeps the source is drawn unblended while
// every quad is at full alpha, and blended again once one is not: a faded
// sprite still shows what lies under it.
TEST_F(CCSpriteBatchNodeTest, OpaqueArtIsBlendedOnlyWhileAQuadIsTranslucent) {
    ASSERT_TRUE(batch->drawsOpaqueArt());
    RenderTarget target(16, 8);
    CCSprite* red = addSprite("red.png", CCPoint(0, 0));
    addSprite("green.png", CCPoint(8, 0));
    for (const int opacity : {255, 128, 255, 64}) {
        SCOPED_TRACE(opacity);
        red->setOpacity(static_cast<GLubyte>(opacity));
        target.clear(0, 0, 1, 1);
        batch->visit();
        EXPECT_TRUE(near(target.pixel(4, 4), Rgba8{opacity, 0, 255 - opacity, 255}, 2)) << target.pixel(4, 4);
        EXPECT_TRUE(near(target.pixel(12, 4), kGreen)) << target.pixel(12, 4);
    }
}

// Quads whose corners are all opaque white are drawn by the plain textured
// program, which skips the multiply by one; the pixels are those of the
// same sprites drawn each on its own by the coloured one. A tinted quad
// brings the coloured program back, and its tint shows.
TEST_F(CCSpriteBatchNodeTest, WhiteQuadsDrawThePixelsOfTheColouredProgramWithoutIt) {
    const std::string shaded = folder.write("shaded.png", blockImage(16, 16, [](int x, int y) {
                                                return Rgba8{x * 16, y * 16, (x + y) * 7, 255};
                                            }));
    CCSpriteBatchNode* shadedBatch = CCSpriteBatchNode::create(shaded.c_str(), 0);
    ASSERT_NE(shadedBatch, nullptr);
    engine::CCTexture2D* texture = shadedBatch->getTexture();
    const engine::CCRect whole(0, 0, 16, 16);
    const CCPoint places[] = {CCPoint(3.3f, 2.6f), CCPoint(21.7f, 9.2f)};
    std::vector<CCSprite*> batched;
    std::vector<CCSprite*> alone;
    for (const CCPoint& place : places) {
        for (std::vector<CCSprite*>* sprites : {&batched, &alone}) {
            CCSprite* sprite = CCSprite::createWithTexture(texture, whole);
            sprite->setAnchorPoint(CCPoint(0, 0));
            sprite->setPosition(place);
            sprite->setScale(1.37f);
            sprite->setRotation(11);
            if (sprites == &batched) {
                shadedBatch->addChildWithZ(sprite, 0);
            }
            sprites->push_back(sprite);
        }
    }
    RenderTarget target(48, 40);
    for (const bool tinted : {false, true}) {
        SCOPED_TRACE(tinted ? "tinted" : "white");
        if (tinted) {
            batched[1]->setColor(engine::ccColor3B{255, 128, 40});
            alone[1]->setColor(engine::ccColor3B{255, 128, 40});
        }
        target.clear(0, 0, 0, 0);
        shadedBatch->visit();
        const char* expected = tinted ? engine::kCCShader_PositionTextureColor : engine::kCCShader_PositionTexture;
        EXPECT_EQ(currentProgram(), builtInProgram(expected));
        const Bytes drawnInBatch = readWindow(48, 40);
        target.clear(0, 0, 0, 0);
        for (CCSprite* sprite : alone) {
            sprite->visit();
        }
        EXPECT_TRUE(readWindow(48, 40) == drawnInBatch) << "the batch's pixels differ from its sprites' own";
    }
}

TEST_F(CCSpriteBatchNodeTest, MovingASpriteRewritesOnlyItsQuad) {
    RenderTarget target(64, 64);
    CCSprite* moving = addSprite("green.png", CCPoint(0, 0));
    addSprite("red.png", CCPoint(40, 40));
    batch->visit();
    moving->setPosition(CCPoint(20, 0));
    moving->setPosition(CCPoint(20, 20));
    EXPECT_TRUE(moving->isDirty());
    target.clear(0, 0, 0, 0);
    batch->visit();
    EXPECT_FALSE(moving->isDirty());
    EXPECT_TRUE(near(target.pixel(24, 24), kGreen)) << target.pixel(24, 24);
    EXPECT_TRUE(near(target.pixel(4, 4), kClear)) << target.pixel(4, 4);
    EXPECT_TRUE(near(target.pixel(44, 44), kRed)) << target.pixel(44, 44);
}

TEST_F(CCSpriteBatchNodeTest, AtlasGrowsByAThird) {
    for (int i = 0; i < 29; ++i) {
        addSprite("red.png", CCPoint(0, 0));
    }
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    addSprite("red.png", CCPoint(0, 0));
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40u);
}

TEST_F(CCSpriteBatchNodeTest, ChildrenAreDrawnAroundTheirParentByZ) {
    CCSprite* parent = addSprite("red.png", CCPoint(0, 0));
    CCSprite* front = addSprite("green.png", CCPoint(0, 0), 1, parent);
    CCSprite* behind = addSprite("blue.png", CCPoint(0, 0), -1, parent);
    RenderTarget target(16, 16);
    batch->visit();
    EXPECT_EQ(behind->getAtlasIndex(), 0u);
    EXPECT_EQ(parent->getAtlasIndex(), 1u);
    EXPECT_EQ(front->getAtlasIndex(), 2u);
    EXPECT_TRUE(near(target.pixel(4, 4), kGreen)) << target.pixel(4, 4);
    // Reordering to the same z changes nothing; a new z re-sorts at the next visit.
    parent->reorderChild(front, 1);
    parent->reorderChild(front, -2);
    batch->visit();
    EXPECT_EQ(front->getAtlasIndex(), 0u);
    EXPECT_EQ(behind->getAtlasIndex(), 1u);
    EXPECT_EQ(parent->getAtlasIndex(), 2u);
    EXPECT_TRUE(near(target.pixel(4, 4), kRed)) << target.pixel(4, 4);
}

TEST_F(CCSpriteBatchNodeTest, RemovingASpriteShiftsTheLaterOnesDown) {
    std::vector<CCSprite*> sprites;
    for (int i = 0; i < 10; ++i) {
        sprites.push_back(addSprite("red.png", CCPoint(0, 0)));
    }
    batch->removeChild(sprites[3], true);
    EXPECT_EQ(sprites[3]->getBatchNode(), nullptr);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 9u);
    for (int i = 4; i < 10; ++i) {
        EXPECT_EQ(sprites[i]->getAtlasIndex(), static_cast<unsigned int>(i - 1));
    }
    EXPECT_EQ(sprites[2]->getAtlasIndex(), 2u);

    batch->removeAllChildren();
    for (CCSprite* sprite : sprites) {
        EXPECT_EQ(sprite->getAtlasIndex(), engine::CCSpriteIndexNotInitialized);
        EXPECT_EQ(sprite->getBatchNode(), nullptr);
    }
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);
}

TEST_F(CCSpriteBatchNodeTest, HiddenSpriteHidesItsBatchedChildren) {
    CCSprite* parent = addSprite("red.png", CCPoint(4, 4));
    CCSprite* child = addSprite("green.png", CCPoint(8, 8), 1, parent);
    parent->setVisible(false);
    RenderTarget target(32, 32);
    batch->visit();
    const engine::ccV3F_C4B_T2F_Quad& quad = batch->getTextureAtlas()->getQuads()[child->getAtlasIndex()];
    EXPECT_EQ(quad.tr.vertices.x, 0.0f);
    EXPECT_EQ(quad.tr.vertices.y, 0.0f);
    EXPECT_EQ(target.paintedPixels(), 0);
    parent->setVisible(true);
    batch->visit();
    EXPECT_TRUE(near(target.pixel(14, 14), kGreen)) << target.pixel(14, 14);
}

TEST_F(CCSpriteBatchNodeTest, BatchedSpriteKeepsTheBatchTexture) {
    CCSprite* sprite = addSprite("red.png", CCPoint(0, 0));
    engine::CCTexture2D* own = sprite->getTexture();
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getTexture(), own);
}

TEST_F(CCSpriteBatchNodeTest, EmptyOrInvisibleBatchDrawsNothing) {
    const unsigned int before = engine::g_uNumberOfDraws;
    batch->visit();
    addSprite("red.png", CCPoint(0, 0));
    batch->setVisible(false);
    batch->visit();
    EXPECT_EQ(engine::g_uNumberOfDraws, before);
}

TEST_F(CCSpriteBatchNodeTest, MissingImageGivesNoBatch) {
    EXPECT_EQ(CCSpriteBatchNode::create((folder.path() + "/absent.png").c_str(), 0), nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

}  // namespace
}  // namespace enginetest
