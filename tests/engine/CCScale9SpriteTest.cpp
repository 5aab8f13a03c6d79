/*
 * Checks how a nine-slice sprite cuts its texture into pieces, places and scales them for a given
 * size, and shows them in a drawn frame. A typical test builds a small texture with known corner
 * colours, wraps it in a sprite, changes size, insets or opacity, and reads the pieces back.
 * Positions and scales are brought up to date by visit() or a director frame, so a test that
 * resizes has to draw before it reads them. Texture rectangles can be read straight after an inset
 * change. Tests that run a scene look at pixels or at the count of skipped frames instead.
 */
#include "engine/CCMissingAsset.h"
#include "engine/extensions/CCScale9Sprite.h"

#include <gtest/gtest.h>

#include "RenderingTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

// A side x side texture: red 10 x 10 corners, green elsewhere.
engine::CCTexture2D* cornerTexture(int side) {
    Bytes pixels(static_cast<size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Both axes must be within 10 pixels of an edge. With side 30 the corners take 0 to 9
            // and 20 to 29 on each axis, so every third of the texture is exactly one nine-slice
            // region.
            const bool corner = (x < 10 || x >= side - 10) && (y < 10 || y >= side - 10);
            unsigned char* p = &pixels[static_cast<size_t>((y * side + x) * 4)];
            p[0] = corner ? 255 : 0;
            p[1] = corner ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    auto* texture = new engine::CCTexture2D();
    texture->initWithData(pixels.data(), engine::kCCTexture2DPixelFormat_RGBA8888, side, side,
                          CCSize(static_cast<float>(side), static_cast<float>(side)));
    // The pool owns the texture from here on, so a caller that needs it past the pool's next
    // emptying has to retain it, directly or through a sprite.
    texture->autorelease();
    return texture;
}

CCScale9Sprite* nineSlice(engine::CCTexture2D* texture, const CCRect& insets = CCRect()) {
    auto* sprite = new CCScale9Sprite();
    // The empty rectangle selects the whole texture, and empty insets cut it into equal thirds.
    // The batch gets room for nine quads, one for each piece.
    sprite->initWithBatchNode(engine::CCSpriteBatchNode::createWithTexture(texture, 9), CCRect(), insets);
    sprite->autorelease();
    return sprite;
}

class CCScale9SpriteTest : public RenderingTest {
protected:
    // Tests call this again after an inset change instead of holding on to an earlier pointer,
    // because the pieces may have been rebuilt.
    CCSprite* piece(CCScale9Sprite* s, CCScale9Sprite::Piece p) { return s->getPiece(p); }
};

TEST_F(CCScale9SpriteTest, ThirtySquareStretchedKeepsTenPointCornersAndScalesTheCentre) {
    CCScale9Sprite* sprite = nineSlice(cornerTexture(30));
    EXPECT_TRUE(sprite->getOriginalSize().equals(CCSize(30, 30)));
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::Centre)->getTextureRect().equals(CCRect(10, 10, 10, 10)));
    sprite->setContentSize(CCSize(100, 50));
    // Without this visit the pieces would still have the scales and positions of the old size.
    sprite->visit();
    CCSprite* centre = piece(sprite, CCScale9Sprite::Centre);
    // The caps take 10 points on each side and the centre is 10 wide, so it has to fill 100 - 20 =
    // 80 points, a scale of 8. Vertically, 50 - 20 = 30 points give 3.
    EXPECT_FLOAT_EQ(centre->getScaleX(), 8);
    EXPECT_FLOAT_EQ(centre->getScaleY(), 3);
    for (CCScale9Sprite::Piece corner :
         {CCScale9Sprite::TopLeft, CCScale9Sprite::TopRight, CCScale9Sprite::BottomLeft, CCScale9Sprite::BottomRight}) {
        CCSprite* p = piece(sprite, corner);
        EXPECT_TRUE(p->getContentSize().equals(CCSize(10, 10)));
        EXPECT_FLOAT_EQ(p->getScaleX(), 1);
        EXPECT_FLOAT_EQ(p->getScaleY(), 1);
    }
    // Positions are lower-left corners with y upwards: the right column starts at 100 - 10 = 90
    // and the top row at 50 - 10 = 40.
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::BottomRight)->getPosition().equals(CCPoint(90, 0)));
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::TopLeft)->getPosition().equals(CCPoint(0, 40)));
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::TopRight)->getPosition().equals(CCPoint(90, 40)));
    // An edge stretches along one axis only, by the same factor as the centre.
    EXPECT_FLOAT_EQ(piece(sprite, CCScale9Sprite::Top)->getScaleX(), 8);
    EXPECT_FLOAT_EQ(piece(sprite, CCScale9Sprite::Left)->getScaleY(), 3);
}

TEST_F(CCScale9SpriteTest, StretchedFrameDrawsItsCornersAtFullSize) {
    RenderTarget target(480, 320);
    ASSERT_TRUE(target.complete());
    engine::CCScene* scene = engine::CCScene::create();
    CCScale9Sprite* sprite = nineSlice(cornerTexture(30));
    sprite->setAnchorPoint(CCPoint(0, 0));
    sprite->setPosition(CCPoint(20, 20));
    sprite->setContentSize(CCSize(100, 50));
    scene->addChild(sprite, 0, 0);
    // The probes below take one point as one pixel, which this projection has to provide.
    director->setProjection(engine::kCCDirectorProjection2D);
    director->runWithScene(scene);
    frame();
    const Rgba8 red{255, 0, 0, 255};
    const Rgba8 green{0, 255, 0, 255};
    struct Probe {
        int x, y;
        Rgba8 colour;
    };
    // The panel covers 20 to 120 across and 20 to 70 up, so its corners end at 30 and start again
    // at 110 and 60. The green probes at 35 and 105 lie just 5 pixels beyond a corner: if corners
    // were stretched along with the panel, these would turn red.
    const Probe probes[] = {
        {25, 25, red},   {115, 25, red},  {25, 65, red},    {115, 65, red},   // corners
        {35, 25, green}, {25, 35, green}, {105, 65, green}, {70, 45, green},  // edges, centre
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(near(target.pixel(p.x, p.y), p.colour, 2)) << p.x << ", " << p.y << ": " << target.pixel(p.x, p.y);
    }
}

TEST_F(CCScale9SpriteTest, SizeChangesArePlacedLazilyAtTheNextDraw) {
    CCScale9Sprite* sprite = nineSlice(cornerTexture(30));
    sprite->visit();
    EXPECT_FALSE(sprite->arePositionsDirty());
    sprite->setPreferredSize(CCSize(60, 60));
    // Setting the same size a second time must not clear the pending placement.
    sprite->setPreferredSize(CCSize(60, 60));
    EXPECT_TRUE(sprite->getPreferredSize().equals(CCSize(60, 60)));
    EXPECT_TRUE(sprite->arePositionsDirty());
    // Still the place for the original size, 30 - 10 = 20, although the preferred size already
    // reads 60. After the visit it becomes 60 - 10 = 50.
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::TopRight)->getPosition().equals(CCPoint(20, 20)));
    sprite->visit();
    EXPECT_FALSE(sprite->arePositionsDirty());
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::TopRight)->getPosition().equals(CCPoint(50, 50)));
}

TEST_F(CCScale9SpriteTest, FrameSmallerThanItsCornersClampsInsteadOfMirroring) {
    CCScale9Sprite* sprite = nineSlice(cornerTexture(30));
    sprite->setContentSize(CCSize(15, 12));
    sprite->visit();
    CCSprite* centre = piece(sprite, CCScale9Sprite::Centre);
    // Left unclamped, the scale would be (15 - 20) / 10 = -0.5 across and (12 - 20) / 10 = -0.8
    // up, and a negative scale mirrors a piece.
    EXPECT_FLOAT_EQ(centre->getScaleX(), 0);
    EXPECT_FLOAT_EQ(centre->getScaleY(), 0);
    EXPECT_FLOAT_EQ(piece(sprite, CCScale9Sprite::Top)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(piece(sprite, CCScale9Sprite::Left)->getScaleY(), 0);
    // The corners meet; none is drawn over its neighbour's far side.
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::BottomRight)->getPosition().equals(CCPoint(10, 0)));
    // The top row sits at 10, the height of the bottom caps, and not at 12 - 10 = 2, so the drawn
    // frame is 20 x 20 and larger than the size asked for.
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::TopLeft)->getPosition().equals(CCPoint(0, 10)));
}

TEST_F(CCScale9SpriteTest, CapInsetsKeepTheSizeAndZeroDistancesReturnToThirds) {
    CCScale9Sprite* sprite = nineSlice(cornerTexture(30));
    sprite->setContentSize(CCSize(80, 40));
    sprite->setCapInsets(CCRect(4, 6, 20, 10));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(80, 40)));
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::Centre)->getTextureRect().equals(CCRect(4, 6, 20, 10)));
    // Insets count from the texture's top left with y downwards. What is left over goes to the
    // right and bottom: 30 - 4 - 20 = 6 wide and 30 - 6 - 10 = 14 high, starting at (24, 16).
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::BottomRight)->getTextureRect().equals(CCRect(24, 16, 6, 14)));

    sprite->setInsetLeft(5);
    sprite->setInsetRight(7);
    // The single distances build a new rectangle and take nothing from the one set before. Left 5
    // and right 7 leave 30 - 12 = 18 across, while top and bottom are 0 and so span the full
    // height of 30.
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(5, 0, 18, 30)));
    sprite->setInsetLeft(0);
    sprite->setInsetRight(0);
    // Once all four distances are 0 the rectangle is empty again, which means thirds and not a
    // centre that fills the texture.
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect()));
    EXPECT_TRUE(piece(sprite, CCScale9Sprite::Centre)->getTextureRect().equals(CCRect(10, 10, 10, 10)));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(80, 40)));
}

TEST_F(CCScale9SpriteTest, RotatedFrameTurnsEveryRegionAQuarterInsideTheSheet) {
    engine::CCTexture2D* texture = cornerTexture(64);
    // The sheet is larger than the frame and the frame starts at unequal x and y, so a dropped
    // offset or a swapped axis shows up in the results.
    engine::CCSpriteFrame* frame =
        engine::CCSpriteFrame::createWithTexture(texture, CCRect(2, 4, 30, 30), true, CCPoint(0, 0), CCSize(30, 30));
    auto* sprite = new CCScale9Sprite();
    ASSERT_TRUE(sprite->initWithSpriteFrame(frame, CCRect()));
    sprite->autorelease();
    struct Case {
        CCScale9Sprite::Piece piece;
        float x, y, w, h;  // the region before turning (y downwards)
    };
    const Case cases[] = {
        {CCScale9Sprite::TopLeft, 0, 0, 10, 10},
        {CCScale9Sprite::Centre, 10, 10, 10, 10},
        {CCScale9Sprite::BottomRight, 20, 20, 10, 10},
        {CCScale9Sprite::Top, 10, 0, 10, 10},
    };
    for (const Case& c : cases) {
        CCSprite* p = piece(sprite, c.piece);
        EXPECT_TRUE(p->isTextureRectRotated());
        const CCRect& rect = p->getTextureRect();
        // A quarter turn makes the distance from the frame's top run backwards along the sheet's
        // x, and the distance from its left run along y. TopLeft lands at (2 + 30 - 0 - 10, 4 + 0)
        // = (22, 4), BottomRight at (2 + 30 - 20 - 10, 4 + 20) = (2, 24).
        EXPECT_NEAR(rect.origin.x, 2 + 30 - c.y - c.h, 1e-3) << c.piece;
        EXPECT_NEAR(rect.origin.y, 4 + c.x, 1e-3) << c.piece;
    }
}

TEST_F(CCScale9SpriteTest, ColourAndOpacityReachEveryPieceButNeedABatch) {
    CCScale9Sprite* sprite = nineSlice(cornerTexture(30));
    sprite->setOpacity(90);
    sprite->setColor(engine::ccc3(10, 20, 30));
    for (int p = 0; p < CCScale9Sprite::PieceCount; ++p) {
        CCSprite* s = piece(sprite, static_cast<CCScale9Sprite::Piece>(p));
        EXPECT_EQ(s->getOpacity(), 90);
        EXPECT_EQ(s->getColor().g, 20);
    }
    // A rebuild keeps them.
    sprite->setCapInsets(CCRect(5, 5, 20, 20));
    EXPECT_EQ(piece(sprite, CCScale9Sprite::Centre)->getOpacity(), 90);

    // Initialised without a batch, so there are no pieces to carry a colour or opacity.
    auto* empty = new CCScale9Sprite();
    empty->init();
    empty->setOpacity(10);
    empty->setCapInsets(CCRect(1, 1, 1, 1));
    // The 10 set above is not remembered; the getter goes on reporting full opacity.
    EXPECT_EQ(empty->getOpacity(), 255);
    EXPECT_EQ(empty->getPiece(CCScale9Sprite::Centre), nullptr);
    empty->visit();  // no pieces: nothing placed, nothing breaks
    empty->release();
}

// A panel whose art is opaque inside its rim tells the frame's signature it
// covers its body, and only while that holds: at full opacity, no smaller
// than its caps.
TEST_F(CCScale9SpriteTest, APanelOpaqueInsideItsRimCoversItsBodyOnly) {
    engine::CCNode* root = engine::CCNode::create();
    CCScale9Sprite* panel = nineSlice(cornerTexture(30));
    panel->setContentSize(CCSize(200, 100));
    panel->setAnchorPoint(CCPoint(0, 0));
    panel->setPosition(CCPoint(50, 40));
    root->addChild(panel, 0, 0);
    const auto coversPart = [root](const CCRect& part) {
        // A new signature for each question, so that nothing recorded for an earlier state of the
        // panel can answer for the present one.
        engine::CCFrameSignature signature;
        signature.addTree(root);
        return signature.coverOf(part) != 0;
    };
    // The panel spans 50 to 250 across and 40 to 140 up. With a rim of 12 its body is 62 to 238 by
    // 52 to 128, and this part (70 to 220 by 60 to 110) lies within it.
    const CCRect inBody(70, 60, 150, 50);
    EXPECT_FALSE(coversPart(inBody)) << "covers without being told its art is opaque";
    panel->setOpaqueInside(12);
    EXPECT_TRUE(coversPart(inBody));
    // Starts at x = 55, inside the panel but short of the body's left edge at 62.
    EXPECT_FALSE(coversPart(CCRect(55, 60, 150, 50))) << "covers its rim";
    panel->setOpacity(254);
    EXPECT_FALSE(coversPart(inBody)) << "covers while see-through";
    panel->setOpacity(255);
    panel->setContentSize(CCSize(200, 20));
    // The panel now spans 40 to 60 up, so this part is still inside it. Two rims of 12 need 24 of
    // its 20 points, though, and no body remains.
    EXPECT_FALSE(coversPart(CCRect(70, 55, 150, 2))) << "covers while smaller than its caps";
}

// A nine-slice whose only change is its size: its pieces are placed before
// the frame is planned, so the next frame is drawn where they moved, not
// kept at the old size.
TEST_F(CCScale9SpriteTest, ASizeChangeAloneIsDrawnInTheNextFrame) {
    view->keepsFrames = true;
    director->setProjection(engine::kCCDirectorProjection2D);
    engine::CCScene* scene = engine::CCScene::create();
    CCScale9Sprite* panel = nineSlice(cornerTexture(30));
    panel->setAnchorPoint(CCPoint(0, 0));
    panel->setPosition(CCPoint(40, 40));
    panel->setContentSize(CCSize(240, 160));
    scene->addChild(panel, 0, 0);
    runScene(scene);
    director->setSkipsUnchangedFrames(true);
    frames(2);
    // Taken after the scene has settled and compared as a difference, so frames skipped earlier do
    // not matter.
    const unsigned int kept = director->getSkippedFrames();
    // Shrinking is the telling direction: what the old panel covered beyond 120 x 80 has to be
    // painted over as well.
    panel->setContentSize(CCSize(120, 80));
    frame();
    EXPECT_EQ(director->getSkippedFrames(), kept) << "the frame at the new size was kept";
    expectSameAsWholeFrame(480, 320);
}

TEST_F(CCScale9SpriteTest, UnknownFrameNameGivesNull) {
    // A name the frame cache doesn't know gives no sprite at all, with or without insets, so
    // callers have to check for null.
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameNameAndInsets("no_such_frame.png", CCRect(1, 1, 1, 1)), nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

}  // namespace
}  // namespace enginetest
