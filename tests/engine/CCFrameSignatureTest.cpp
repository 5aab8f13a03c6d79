// Frames that repaint the last one are kept, and frames that change a small
// part of it are drawn there only; either way the window must show what a
// whole frame would.
#include "engine/CCFrameSignature.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DirectorTestSupport.h"
#include "RenderingTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLayerColor.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCTexture2D.h"
#include "engine/extensions/CCScrollView.h"

namespace enginetest {
namespace {

using engine::CCLayerColor;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

constexpr int kSignatureWidth = 480;
constexpr int kSignatureHeight = 320;

unsigned char redAt(const Bytes& pixels, int x, int y) {
    return pixels[static_cast<size_t>((y * kSignatureWidth + x) * 4)];
}

class CCFrameSignatureTest : public RenderingTest {
protected:
    void SetUp() override {
        RenderingTest::SetUp();
        view->keepsFrames = true;
        director->setProjection(engine::kCCDirectorProjection2D);
        engine::CCScene* stage = engine::CCScene::create();
        stage->addChild(CCLayerColor::create(engine::ccc4(0, 0, 80, 255)), 0, 0);
        box = CCLayerColor::create(engine::ccc4(255, 0, 0, 255), 40, 40);
        box->setPosition(CCPoint(20, 20));
        stage->addChild(box, 1, 0);
        runScene(stage);
        director->setSkipsUnchangedFrames(true);
        frames(2);
    }

    void expectSameAsWholeFrame() { RenderingTest::expectSameAsWholeFrame(kSignatureWidth, kSignatureHeight); }

    CCLayerColor* box = nullptr;
};

TEST_F(CCFrameSignatureTest, AnUnchangedFrameIsKeptWithoutDrawingOrSwapping) {
    const unsigned int kept = director->getSkippedFrames();
    const int swaps = view->swaps;
    const int drawStarts = view->drawStarts;
    frames(3);
    EXPECT_EQ(director->getSkippedFrames(), kept + 3);
    EXPECT_EQ(view->swaps, swaps);
    EXPECT_EQ(view->drawStarts, drawStarts) << "a kept frame waited as one drawn";
    expectSameAsWholeFrame();
}

TEST_F(CCFrameSignatureTest, AMovedNodeIsRedrawnInItsOldAndNewPlaceOnly) {
    const unsigned int partial = director->getPartialFrames();
    const int drawStarts = view->drawStarts;
    box->setPosition(CCPoint(100, 60));
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial + 1);
    EXPECT_EQ(view->drawStarts, drawStarts + 1) << "a frame drawn in parts did not wait for the one before";
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE) << "the parts' scissor is left on";
    const Bytes pixels = readWindow(kSignatureWidth, kSignatureHeight);
    EXPECT_EQ(redAt(pixels, 30, 30), 0) << "the old place still shows the box";
    EXPECT_EQ(redAt(pixels, 120, 80), 255) << "the new place does not show it";
    expectSameAsWholeFrame();
}

// Two overlapping boxes that change places are drawn in parts, and where
// they overlap the window shows the one now on top.
TEST_F(CCFrameSignatureTest, OverlappingNodesThatChangePlacesAreRedrawnWhereTheyOverlap) {
    // The green box's holder paints nothing: moved in the order, it keeps
    // the box's own z and picture.
    engine::CCNode* holder = engine::CCNode::create();
    CCLayerColor* over = CCLayerColor::create(engine::ccc4(0, 255, 0, 255), 40, 40);
    over->setPosition(CCPoint(40, 40));
    holder->addChild(over, 0, 0);
    box->getParent()->addChild(holder, 2, 0);
    CCLayerColor* far = CCLayerColor::create(engine::ccc4(0, 0, 255, 255), 20, 20);
    far->setPosition(CCPoint(400, 250));
    box->getParent()->addChild(far, 3, 0);
    frames(2);
    const unsigned int partial = director->getPartialFrames();
    box->getParent()->reorderChild(holder, 0);
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial + 1);
    EXPECT_EQ(redAt(readWindow(kSignatureWidth, kSignatureHeight), 50, 50), 255) << "the box is not on top";
    expectSameAsWholeFrame();
}

// A frame left undrawn keeps the picture; the frame after it is planned
// against the picture on screen, not against the moment it ran.
TEST_F(CCFrameSignatureTest, AFrameAfterAnUndrawnOneDrawsWhatChangedSinceTheLastPicture) {
    const unsigned int partial = director->getPartialFrames();
    const unsigned int kept = director->getSkippedFrames();
    const int swaps = view->swaps;
    box->setPosition(CCPoint(100, 60));
    director->setNextFrameUndrawn(true);
    frame();
    EXPECT_EQ(view->swaps, swaps);
    EXPECT_EQ(redAt(readWindow(kSignatureWidth, kSignatureHeight), 30, 30), 255) << "the undrawn frame drew";
    frame();  // nothing changed since the undrawn frame, the box moved since the picture
    EXPECT_EQ(director->getPartialFrames(), partial + 1);
    EXPECT_EQ(director->getSkippedFrames(), kept);
    expectSameAsWholeFrame();
}

// A frame begun within a scissor box (a headless run paints within one
// pixel) draws its damage within that box only, and leaves the box set.
TEST_F(CCFrameSignatureTest, AFrameDrawnInPartsKeepsToTheScissorBoxItBeganWith) {
    const unsigned int partial = director->getPartialFrames();
    box->setPosition(CCPoint(100, 60));
    glEnable(GL_SCISSOR_TEST);
    glScissor(100, 60, 20, 40);  // the left half of the new place
    frame();
    GLint after[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, after);
    const bool stillOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(director->getPartialFrames(), partial + 1);
    EXPECT_TRUE(stillOn);
    EXPECT_EQ(std::vector<GLint>(after, after + 4), (std::vector<GLint>{100, 60, 20, 40}));
    const Bytes pixels = readWindow(kSignatureWidth, kSignatureHeight);
    EXPECT_EQ(redAt(pixels, 110, 80), 255) << "inside the box the box is drawn";
    EXPECT_EQ(redAt(pixels, 130, 80), 0) << "right of the box nothing is drawn";
    EXPECT_EQ(redAt(pixels, 30, 30), 255) << "the old place is outside the box: not cleared";
}

TEST_F(CCFrameSignatureTest, ChangesAsLargeAsMostOfTheWindowDrawTheWholeFrame) {
    const unsigned int partial = director->getPartialFrames();
    const unsigned int kept = director->getSkippedFrames();
    box->setContentSize(CCSize(kSignatureWidth, kSignatureHeight));
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial);
    EXPECT_EQ(director->getSkippedFrames(), kept);
    expectSameAsWholeFrame();
}

TEST_F(CCFrameSignatureTest, AViewThatDoesNotKeepItsFrameIsAlwaysDrawnWhole) {
    view->keepsFrames = false;
    const unsigned int partial = director->getPartialFrames();
    box->setPosition(CCPoint(100, 60));
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial);
    expectSameAsWholeFrame();
}

// A small box moves inside a clipping view filled with green; the frame is
// drawn in the damage only, the view narrowing it to its window. At a place
// off the pixel grid the window's edge falls inside the damage, where the
// narrowed scissor must cut the pixels a whole frame's scissor cuts.
class CCFrameSignatureClipTest : public CCFrameSignatureTest, public ::testing::WithParamInterface<CCPoint> {};

TEST_P(CCFrameSignatureClipTest, ChangesInsideAClippingViewAreDrawnThereOnly) {
    engine::CCNode* content = engine::CCNode::create();
    content->addChild(CCLayerColor::create(engine::ccc4(0, 255, 0, 255), 60, 60), 0, 0);
    CCLayerColor* inner = CCLayerColor::create(engine::ccc4(255, 255, 0, 255), 10, 10);
    inner->setPosition(CCPoint(0, 20));
    content->addChild(inner, 1, 0);
    engine::extension::CCScrollView* scroll = engine::extension::CCScrollView::create(CCSize(60, 60), content);
    scroll->setPosition(GetParam());
    director->getRunningScene()->addChild(scroll, 2, 0);
    frames(2);
    const unsigned int partial = director->getPartialFrames();
    inner->setPosition(CCPoint(5, 20));
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial + 1);
    expectSameAsWholeFrame();
}

INSTANTIATE_TEST_SUITE_P(OnAndOffThePixelGrid, CCFrameSignatureClipTest,
                         ::testing::Values(CCPoint(300, 200), CCPoint(300.5f, 200.5f), CCPoint(300.75f, 200.25f)));

TEST(CCFrameSignature, DamageCoversWhatMovedAppearedOrWentAndNothingElse) {
    engine::CCNode* root = engine::CCNode::create();
    CCLayerColor* still = CCLayerColor::create(engine::ccc4(0, 0, 255, 255), 100, 100);
    CCLayerColor* moving = CCLayerColor::create(engine::ccc4(255, 0, 0, 255), 10, 10);
    moving->setPosition(CCPoint(200, 0));
    root->addChild(still, 0, 0);
    root->addChild(moving, 1, 0);
    const auto signatureOf = [root] {
        engine::CCFrameSignature signature;
        signature.addTree(root);
        return signature;
    };
    const engine::CCFrameSignature before = signatureOf();
    const CCRect none = signatureOf().damageSince(before);
    EXPECT_EQ(none.size.width, 0);

    moving->setPosition(CCPoint(250, 20));
    const CCRect moved = signatureOf().damageSince(before);
    EXPECT_FLOAT_EQ(moved.getMinX(), 200);
    EXPECT_FLOAT_EQ(moved.getMinY(), 0);
    EXPECT_FLOAT_EQ(moved.getMaxX(), 260);
    EXPECT_FLOAT_EQ(moved.getMaxY(), 30);

    moving->setVisible(false);
    const CCRect gone = signatureOf().damageSince(before);
    EXPECT_FLOAT_EQ(gone.getMinX(), 200);
    EXPECT_FLOAT_EQ(gone.getMaxX(), 210);

    moving->setVisible(true);
    moving->setPosition(CCPoint(200, 0));
    still->setColor(engine::ccc3(0, 255, 0));
    const CCRect recoloured = signatureOf().damageSince(before);
    EXPECT_FLOAT_EQ(recoloured.getMaxX(), 100);
    EXPECT_FLOAT_EQ(recoloured.getMaxY(), 100);
}

// A node that comes or goes early in the drawing order moves every later
// node's place in it, and a fight's header, bars and labels are drawn late:
// only the node that came or went is damage. Two overlapping nodes that
// change places are redrawn where they overlap.
TEST(CCFrameSignature, ANodeComingOrGoingEarlyInTheOrderDamagesItsOwnRectangleOnly) {
    struct Case {
        const char* change;
        std::function<void(engine::CCNode* root, CCLayerColor* first, engine::CCNode* holder)> apply;
        float minX, maxX;  // the damage must hold this span of x, and stay within [0, 130]
    };
    const std::vector<Case> cases = {
        {"the first node goes", [](engine::CCNode*, CCLayerColor* first, engine::CCNode*) { first->setVisible(false); },
         0, 10},
        {"a node comes before the first",
         [](engine::CCNode* root, CCLayerColor*, engine::CCNode*) {
             root->addChild(CCLayerColor::create(engine::ccc4(9, 9, 9, 255), 10, 10), -1, 0);
         },
         0, 10},
        {"two overlapping nodes change places, one moved with its holder",
         [](engine::CCNode* root, CCLayerColor*, engine::CCNode* holder) { root->reorderChild(holder, 9); }, 110, 120},
    };
    for (const Case& c : cases) {
        engine::CCNode* root = engine::CCNode::create();
        const auto layerAt = [](engine::CCNode* parent, float x, float size, int z) {
            CCLayerColor* layer = CCLayerColor::create(engine::ccc4(40 * z, 0, 255, 255), size, size);
            layer->setPosition(CCPoint(x, 0));
            parent->addChild(layer, z, 0);
            return layer;
        };
        CCLayerColor* first = layerAt(root, 0, 10, 0);
        // The node under, in a holder that paints nothing.
        engine::CCNode* holder = engine::CCNode::create();
        root->addChild(holder, 1, 0);
        layerAt(holder, 100, 20, 1);
        layerAt(root, 110, 20, 2);  // over it
        layerAt(root, 200, 10, 3);  // far from the rest, drawn last
        engine::CCFrameSignature before;
        before.addTree(root);
        c.apply(root, first, holder);
        engine::CCFrameSignature after;
        after.addTree(root);
        const CCRect damage = after.damageSince(before);
        EXPECT_LE(damage.getMinX(), c.minX) << c.change;
        EXPECT_GE(damage.getMaxX(), c.maxX) << c.change;
        EXPECT_GE(damage.getMinX(), 0) << c.change;
        EXPECT_LE(damage.getMaxX(), 130) << c.change << ": the nodes after it kept their pictures";
    }
}

// A node that paints two pieces with pictures of their own, as a skeleton
// paints its slots.
class TwoPieceNode : public engine::CCNode {
public:
    CCRect pieces[2] = {CCRect(0, 0, 10, 10), CCRect(50, 0, 10, 10)};
    void addToFrameSignature(engine::CCFrameSignature* signature) override {
        for (const CCRect& piece : pieces) {
            signature->startPiece();
            signature->addValue(piece);
            signature->paintsOwnPiece(piece);
        }
    }
};

// One piece of such a node moved: the damage is its old and new rectangles,
// and not the piece that stayed.
TEST(CCFrameSignature, AMovedPieceDamagesItsOldAndNewRectangleOnly) {
    engine::CCNode* root = engine::CCNode::create();
    auto* node = new TwoPieceNode;
    node->init();
    root->addChild(node, 0, 0);
    node->release();
    engine::CCFrameSignature before;
    before.addTree(root);
    node->pieces[1].origin.x = 80;
    engine::CCFrameSignature after;
    after.addTree(root);
    std::vector<CCRect> rects;
    after.damageSince(before, &rects);
    for (const CCRect& rect : rects) EXPECT_GE(rect.getMinX(), 50) << "the piece that stayed is not damaged";
    const CCRect damage = after.damageSince(before);
    EXPECT_FLOAT_EQ(damage.getMinX(), 50) << "the old rectangle";
    EXPECT_FLOAT_EQ(damage.getMaxX(), 90) << "the new rectangle";
}

// A signature reset and walked again, as the director reuses the one before
// last, is the one a new signature would be: the same value, the same
// covers and the same damage, whatever the last walk left in it.
TEST(CCFrameSignature, ASignatureResetAndWalkedAgainIsANewOnesTwin) {
    engine::CCNode* root = engine::CCNode::create();
    std::vector<CCLayerColor*> layers;
    for (int i = 0; i < 5; ++i) {
        CCLayerColor* layer = CCLayerColor::create(engine::ccc4(40 * i, 0, 255, 255), 20, 20);
        layer->setPosition(CCPoint(30.0f * static_cast<float>(i), 0));
        root->addChild(layer, i, 0);
        layers.push_back(layer);
    }
    engine::CCFrameSignature before;
    before.addTree(root);
    engine::CCFrameSignature reused;
    reused.addTree(root);
    const std::vector<std::function<void()>> changes = {
        [&] { layers[2]->setPosition(CCPoint(70, 40)); },
        [&] { root->addChild(CCLayerColor::create(engine::ccc4(9, 9, 9, 255), 5, 5), -1, 0); },
        [&] { layers[0]->removeFromParent(); },
        [&] { layers[4]->setVisible(false); },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        engine::CCFrameSignature fresh;
        fresh.addTree(root);
        reused.reset();
        reused.addTree(root);
        EXPECT_EQ(reused.value(), fresh.value()) << step;
        std::vector<CCRect> freshDamage;
        std::vector<CCRect> reusedDamage;
        fresh.damageSince(before, &freshDamage);
        reused.damageSince(before, &reusedDamage);
        ASSERT_EQ(reusedDamage.size(), freshDamage.size()) << step;
        EXPECT_GT(freshDamage.size(), 0u) << step;
        for (size_t i = 0; i < freshDamage.size(); ++i) {
            EXPECT_TRUE(reusedDamage[i].equals(freshDamage[i])) << step << " " << i;
        }
        const CCRect whole(0, 0, 200, 100);
        EXPECT_EQ(reused.coverOf(whole), fresh.coverOf(whole)) << step;
    }
}

// An 8 x 8 texture, half its texels half see-through so that blending
// shows; autoreleased.
engine::CCTexture2D* signatureTexture() {
    std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    for (size_t i = 3; i < pixels.size(); i += 8) {
        pixels[i] = 120;
    }
    auto* texture = new engine::CCTexture2D();
    texture->initWithData(pixels.data(), engine::kCCTexture2DPixelFormat_RGBA8888, 8, 8, CCSize(8, 8));
    texture->autorelease();
    return texture;
}

// Particles spraying from the middle of the window, each a soft square,
// stepped by hand so that a frame can be drawn again unchanged.
engine::CCParticleSystemQuad* sprayingParticles(unsigned int count) {
    auto* system = new engine::CCParticleSystemQuad();
    system->initWithTotalParticles(count);
    system->autorelease();
    system->setTexture(signatureTexture());
    system->setDuration(-1);
    system->setLife(1.2f);
    system->setLifeVar(0.4f);
    system->setEmissionRate(static_cast<float>(count) / 1.2f);
    system->setAngleVar(180);
    system->setSpeed(160);
    system->setSpeedVar(60);
    system->setStartSize(3);
    system->setStartSizeVar(2);
    system->setEndSize(14);
    system->setStartColor(engine::ccc4f(1, 0.8f, 0.6f, 0.2f));
    system->setEndColor(engine::ccc4f(1, 1, 1, 1));
    system->setBlendFunc(engine::ccBlendFunc{GL_SRC_ALPHA, GL_ONE});
    system->setPosition(CCPoint(kSignatureWidth / 2.0f, kSignatureHeight / 2.0f));
    return system;
}

// Scattered particles damage their own squares only: the frames are drawn
// in a few rectangles around them, and every one shows what a whole frame
// would, where particles moved, faded, grew, appeared and died.
TEST_F(CCFrameSignatureTest, ScatteredParticlesAreDrawnInTheirOwnSquaresOnly) {
    srand(7);
    engine::CCParticleSystemQuad* stars = sprayingParticles(40);
    director->getRunningScene()->addChild(stars, 0, 0);
    stars->unscheduleUpdate();
    for (int i = 0; i < 60; ++i) {
        stars->update(1.0f / 60);
        frame();
    }
    ASSERT_GT(stars->getParticleCount(), 20u);
    for (int i = 0; i < 30; ++i) {
        const unsigned int partial = director->getPartialFrames();
        stars->update(1.0f / 60);
        frame();
        EXPECT_EQ(director->getPartialFrames(), partial + 1) << "frame " << i;
        expectSameAsWholeFrame();
        frame();  // the whole frame compared with is the one on screen again
    }
}

// A batch is drawn in the parts of a frame its sprites reach and left out
// of the others; a sprite of it that moves or goes is redrawn in both places.
TEST_F(CCFrameSignatureTest, ABatchIsDrawnWhereItsSpritesAreOnly) {
    engine::CCTexture2D* texture = signatureTexture();
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::createWithTexture(texture);
    engine::CCSprite* near = engine::CCSprite::createWithTexture(texture, CCRect(0, 0, 8, 8));
    engine::CCSprite* far = engine::CCSprite::createWithTexture(texture, CCRect(0, 0, 8, 8));
    near->setScale(4);
    far->setScale(4);
    near->setPosition(CCPoint(300, 250));
    far->setPosition(CCPoint(420, 40));
    batch->addChild(near, 0, 0);
    batch->addChild(far, 0, 0);
    director->getRunningScene()->addChild(batch, 2, 0);
    frames(2);
    const auto changes = {
        std::function<void()>([this] { box->setPosition(CCPoint(60, 200)); }),
        std::function<void()>([near] { near->setPosition(CCPoint(310, 255)); }),
        std::function<void()>([near] { near->setRotation(30); }),
        std::function<void()>([far] { far->setVisible(false); }),
        std::function<void()>([near] { near->setPosition(CCPoint(70, 205)); }),
    };
    for (const std::function<void()>& change : changes) {
        const unsigned int partial = director->getPartialFrames();
        change();
        frame();
        EXPECT_EQ(director->getPartialFrames(), partial + 1);
        expectSameAsWholeFrame();
        frame();  // the whole frame compared with is the one on screen again
    }
}

// A batch tiling the window, like a map's tile layer: in a frame drawn in
// parts only the tiles each part meets are drawn, and tiles changed at
// either end of the batch in the same frame all show their new look.
TEST_F(CCFrameSignatureTest, ATiledBatchDrawsTheTilesEachPartMeets) {
    engine::CCTexture2D* texture = signatureTexture();
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::createWithTexture(texture);
    std::vector<engine::CCSprite*> tiles;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 12; ++column) {
            engine::CCSprite* tile = engine::CCSprite::createWithTexture(texture, CCRect(0, 0, 8, 8));
            tile->setScale(5);
            tile->setPosition(CCPoint(20.0f + column * 40, 20.0f + row * 40));
            tile->setColor(engine::ccc3(static_cast<GLubyte>(column * 20), 90, static_cast<GLubyte>(row * 30)));
            batch->addChild(tile, 0, 0);
            tiles.push_back(tile);
        }
    }
    director->getRunningScene()->addChild(batch, 2, 0);
    frames(2);
    const std::vector<std::vector<size_t>> changes = {{0}, {95}, {0, 95}, {3, 50, 94}, {13, 14, 25, 26}};
    GLubyte shade = 0;
    for (const std::vector<size_t>& changed : changes) {
        const unsigned int partial = director->getPartialFrames();
        shade = static_cast<GLubyte>(shade + 40);
        for (size_t index : changed) {
            tiles[index]->setColor(engine::ccc3(255, shade, static_cast<GLubyte>(index)));
        }
        frame();
        EXPECT_EQ(director->getPartialFrames(), partial + 1);
        expectSameAsWholeFrame();
        frame();  // the whole frame compared with is the one on screen again
    }
}

// A sprite that counts the times it is drawn.
struct SignatureCountingSprite : engine::CCSprite {
    void draw() override {
        ++draws;
        engine::CCSprite::draw();
    }
    int draws = 0;
};

// A curtain over the whole window, faded out to nothing, costs a frame drawn
// in parts nothing; faded in, it is drawn again where it shows.
TEST_F(CCFrameSignatureTest, ASpriteFadedOutToNothingIsLeftOutOfTheParts) {
    for (const GLenum source : {GLenum(GL_SRC_ALPHA), GLenum(GL_ONE)}) {
        SCOPED_TRACE(source == GL_ONE ? "premultiplied" : "straight alpha");
        auto* curtain = new SignatureCountingSprite();
        curtain->initWithTextureRect(signatureTexture(), CCRect(0, 0, 8, 8));
        curtain->autorelease();
        curtain->setOpacityModifyRGB(source == GL_ONE);
        curtain->setBlendFunc(engine::ccBlendFunc{source, GL_ONE_MINUS_SRC_ALPHA});
        curtain->setScaleX(kSignatureWidth / 8.0f);
        curtain->setScaleY(kSignatureHeight / 8.0f);
        curtain->setPosition(CCPoint(kSignatureWidth / 2.0f, kSignatureHeight / 2.0f));
        curtain->setOpacity(0);
        director->getRunningScene()->addChild(curtain, 5, 0);
        frames(2);

        const unsigned int partial = director->getPartialFrames();
        const int drawn = curtain->draws;
        box->setPosition(CCPoint(box->getPositionX() + 30, 60));
        frame();
        EXPECT_EQ(director->getPartialFrames(), partial + 1);
        EXPECT_EQ(curtain->draws, drawn) << "the clear curtain was drawn in the box's part";
        expectSameAsWholeFrame();
        frame();

        curtain->setOpacity(128);
        frame();
        EXPECT_GT(curtain->draws, drawn + 1) << "fading in did not draw it";
        expectSameAsWholeFrame();
        curtain->removeFromParent();
        frames(2);
    }
}

// A solid colour that tells the frame's signature it hides what lies under
// it, as an opaque tile layer does.
struct OpaqueCurtain : CCLayerColor {
    static OpaqueCurtain* create(const CCRect& area) {
        auto* curtain = new OpaqueCurtain();
        curtain->initWithColor(engine::ccc4(0, 160, 0, 255), area.size.width, area.size.height);
        curtain->setPosition(area.origin);
        curtain->autorelease();
        return curtain;
    }
    void addToFrameSignature(engine::CCFrameSignature* signature) override {
        CCLayerColor::addToFrameSignature(signature);
        signature->coversOpaquely(CCRect(0, 0, getContentSize().width, getContentSize().height));
    }
};

SignatureCountingSprite* countingSprite(const CCPoint& at) {
    auto* sprite = new SignatureCountingSprite();
    sprite->initWithTextureRect(signatureTexture(), CCRect(0, 0, 8, 8));
    sprite->autorelease();
    sprite->setScale(4);
    sprite->setPosition(at);
    return sprite;
}

// In a part an opaque node covers, what is drawn before it is left out,
// while what draws after it (a node above it, or the parent of a covering
// child behind it) is still drawn; the window shows what a whole frame would.
TEST_F(CCFrameSignatureTest, WhatAnOpaqueNodeHidesInAPartIsNotDrawn) {
    engine::CCNode* stage = director->getRunningScene();
    SignatureCountingSprite* hidden = countingSprite(CCPoint(250, 158));
    stage->addChild(hidden, 2, 0);
    stage->addChild(OpaqueCurtain::create(CCRect(150, 100, 200, 120)), 3, 0);
    SignatureCountingSprite* above = countingSprite(CCPoint(260, 160));
    stage->addChild(above, 4, 0);
    // A parent drawn after its covering child (negative z).
    SignatureCountingSprite* parent = countingSprite(CCPoint(300, 190));
    engine::CCNode* behind = OpaqueCurtain::create(CCRect(-2, -2, 12, 12));
    parent->addChild(behind, -1, 0);
    stage->addChild(parent, 5, 0);
    CCLayerColor* mover = CCLayerColor::create(engine::ccc4(255, 255, 0, 255), 10, 10);
    mover->setPosition(CCPoint(240, 150));
    stage->addChild(mover, 6, 0);
    frames(2);

    const unsigned int partial = director->getPartialFrames();
    const int hiddenDraws = hidden->draws;
    const int aboveDraws = above->draws;
    mover->setPosition(CCPoint(250, 155));
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial + 1);
    EXPECT_EQ(hidden->draws, hiddenDraws) << "the sprite under the curtain was drawn";
    EXPECT_GT(above->draws, aboveDraws) << "the sprite over the curtain was left out";
    expectSameAsWholeFrame();
    frame();

    const int parentDraws = parent->draws;
    mover->setPosition(CCPoint(295, 185));
    frame();
    EXPECT_GT(parent->draws, parentDraws) << "the parent drawn after its covering child was left out";
    expectSameAsWholeFrame();
    frame();
}

// A sprite drawn without blending (an opaque backdrop picture) writes every
// pixel of its quad, so in a part it holds, what lies under it is left out;
// blended, what lies under it still shows and is drawn.
TEST_F(CCFrameSignatureTest, AnUnblendedSpriteHidesWhatLiesUnderIt) {
    const struct {
        engine::ccBlendFunc blend;
        bool hides;
    } cases[] = {{{GL_ONE, GL_ZERO}, true}, {{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.hides ? "unblended" : "blended");
        engine::CCNode* stage = director->getRunningScene();
        SignatureCountingSprite* under = countingSprite(CCPoint(250, 158));
        stage->addChild(under, 2, 0);
        SignatureCountingSprite* backdrop = countingSprite(CCPoint(250, 160));
        backdrop->setScaleX(25);
        backdrop->setScaleY(15);
        backdrop->setBlendFunc(each.blend);
        stage->addChild(backdrop, 3, 0);
        CCLayerColor* mover = CCLayerColor::create(engine::ccc4(255, 255, 0, 255), 10, 10);
        mover->setPosition(CCPoint(240, 150));
        stage->addChild(mover, 4, 0);
        frames(2);

        const int underDraws = under->draws;
        mover->setPosition(CCPoint(250, 155));
        frame();
        EXPECT_EQ(under->draws > underDraws, !each.hides) << "what lies under the backdrop";
        expectSameAsWholeFrame();
        for (engine::CCNode* node : {static_cast<engine::CCNode*>(under), static_cast<engine::CCNode*>(backdrop),
                                     static_cast<engine::CCNode*>(mover)}) {
            node->removeFromParent();
        }
        frames(2);
    }
}

// A cover counts only for a part it holds with a point to spare, and only
// while it stands upright.
TEST(CCFrameSignature, ACoverCountsForAPartItHoldsWhileUpright) {
    engine::CCNode* root = engine::CCNode::create();
    OpaqueCurtain* curtain = OpaqueCurtain::create(CCRect(100, 100, 200, 100));
    root->addChild(curtain, 0, 0);
    engine::CCFrameSignature upright;
    upright.addTree(root);
    EXPECT_NE(upright.coverOf(CCRect(120, 120, 50, 50)), 0u);
    EXPECT_EQ(upright.coverOf(CCRect(100, 120, 50, 50)), 0u) << "no point to spare at its edge";
    EXPECT_EQ(upright.coverOf(CCRect(280, 120, 50, 50)), 0u) << "the part reaches past it";
    curtain->setRotation(10);
    engine::CCFrameSignature turned;
    turned.addTree(root);
    EXPECT_EQ(turned.coverOf(CCRect(150, 130, 20, 20)), 0u);
}

// A change drawn before a cover and wholly inside it (with a point to
// spare) damages nothing, in the frame before as in this one; drawn after
// it, reaching past it, or uncovered by the cover's own move, it does.
TEST(CCFrameSignature, AChangeHiddenUnderALaterCoverDamagesNothing) {
    const CCRect curtainArea(100, 100, 200, 100);
    const struct {
        const char* what;
        int moverZ;  // the curtain's is 1
        CCPoint from;
        CCPoint to;
        CCPoint curtainTo;
        CCRect damage;  // empty: none
    } cases[] = {
        {"moved under it", 0, CCPoint(120, 120), CCPoint(150, 130), curtainArea.origin, CCRect()},
        {"moved out from under it", 0, CCPoint(120, 120), CCPoint(295, 130), curtainArea.origin,
         CCRect(295, 130, 10, 10)},
        {"moved onto its spare point", 0, CCPoint(120, 120), CCPoint(100.5f, 120), curtainArea.origin,
         CCRect(100.5f, 120, 10, 10)},
        {"moved over it", 2, CCPoint(120, 120), CCPoint(150, 130), curtainArea.origin, CCRect(120, 120, 40, 20)},
        {"the curtain moved off it", 0, CCPoint(120, 120), CCPoint(120, 120), CCPoint(100, 300),
         CCRect(100, 100, 200, 300)},
    };
    for (const auto& each : cases) {
        engine::CCNode* root = engine::CCNode::create();
        CCLayerColor* mover = CCLayerColor::create(engine::ccc4(255, 0, 0, 255), 10, 10);
        mover->setPosition(each.from);
        root->addChild(mover, each.moverZ, 0);
        OpaqueCurtain* curtain = OpaqueCurtain::create(curtainArea);
        root->addChild(curtain, 1, 0);
        engine::CCFrameSignature before;
        before.addTree(root);
        mover->setPosition(each.to);
        curtain->setPosition(each.curtainTo);
        engine::CCFrameSignature after;
        after.addTree(root);
        const CCRect damage = after.damageSince(before);
        EXPECT_FLOAT_EQ(damage.getMinX(), each.damage.getMinX()) << each.what;
        EXPECT_FLOAT_EQ(damage.getMinY(), each.damage.getMinY()) << each.what;
        EXPECT_FLOAT_EQ(damage.getMaxX(), each.damage.getMaxX()) << each.what;
        EXPECT_FLOAT_EQ(damage.getMaxY(), each.damage.getMaxY()) << each.what;
    }
}

// What moves under a cover leaves the frame as it was: it is kept, and the
// window shows what a whole frame would, also once the cover has gone.
TEST_F(CCFrameSignatureTest, AFrameChangedOnlyUnderACoverIsKept) {
    engine::CCNode* stage = director->getRunningScene();
    OpaqueCurtain* curtain = OpaqueCurtain::create(CCRect(150, 100, 200, 120));
    stage->addChild(curtain, 3, 0);
    box->setPosition(CCPoint(160, 110));
    frames(2);
    const unsigned int kept = director->getSkippedFrames();
    box->setPosition(CCPoint(200, 150));
    frame();
    EXPECT_EQ(director->getSkippedFrames(), kept + 1);
    expectSameAsWholeFrame();
    curtain->removeFromParent();
    frame();
    const Bytes pixels = readWindow(kSignatureWidth, kSignatureHeight);
    EXPECT_EQ(redAt(pixels, 220, 170), 255) << "the box the curtain hid does not show";
    expectSameAsWholeFrame();
}

// A frame that must be drawn whole (here a change over the whole window)
// under an opaque node holding most of it, over a scene of its own (a list
// over the map), is drawn in the part the node holds without what it hides,
// and the strips around it; the window shows what a whole frame would. A
// node over a scene of a few nodes, or a frame asked to be redrawn (a
// screenshot's), is drawn whole as one pass.
TEST_F(CCFrameSignatureTest, AWholeFrameLeavesOutTheSceneUnderAnOpaqueNodeHoldingMostOfIt) {
    const struct {
        const char* what;
        bool keepsFrames;
        int nodesUnder;
        bool redrawAsked;
        bool hiddenLeftOut;
    } cases[] = {
        {"over a scene, the view keeping its frames", true, 12, false, true},
        {"over a scene, the view drawing each frame anew", false, 12, false, true},
        {"over a few nodes", true, 2, false, false},
        {"over a scene, a redraw asked for", true, 12, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        view->keepsFrames = each.keepsFrames;
        engine::CCNode* stage = engine::CCNode::create();
        director->getRunningScene()->addChild(stage, 2, 0);
        std::vector<SignatureCountingSprite*> hidden;
        for (int i = 0; i < each.nodesUnder; ++i) {
            hidden.push_back(countingSprite(CCPoint(100.0f + 20 * i, 80.0f + 12 * i)));
            stage->addChild(hidden.back(), 2, 0);
        }
        // Half under the curtain's left edge.
        SignatureCountingSprite* peeking = countingSprite(CCPoint(41, 150));
        stage->addChild(peeking, 2, 0);
        stage->addChild(OpaqueCurtain::create(CCRect(40, 30, 400, 260)), 3, 0);
        frames(2);

        auto hiddenDraws = [&hidden] {
            int sum = 0;
            for (const SignatureCountingSprite* sprite : hidden) sum += sprite->draws;
            return sum;
        };
        const int hiddenBefore = hiddenDraws();
        const int peekingBefore = peeking->draws;
        const unsigned int partial = director->getPartialFrames();
        if (each.redrawAsked) {
            director->redrawNextFrame();
        } else {
            box->setContentSize(CCSize(kSignatureWidth, kSignatureHeight));
        }
        frame();
        EXPECT_EQ(director->getPartialFrames(), partial) << "counted as a frame drawn in its damage";
        EXPECT_EQ(hiddenDraws() == hiddenBefore, each.hiddenLeftOut) << "what lies under the curtain";
        EXPECT_GT(peeking->draws, peekingBefore) << "the strip along the curtain's edge was left undrawn";
        expectSameAsWholeFrame();
        stage->removeFromParent();
        box->setContentSize(CCSize(40, 40));
        view->keepsFrames = true;
        frames(2);
    }
}

// The core of a part is the largest piece of it, in whole points, that one
// cover holds with a point to spare.
TEST(CCFrameSignature, ThePartsCoreIsWhatOneCoverHoldsOfIt) {
    engine::CCNode* root = engine::CCNode::create();
    root->addChild(OpaqueCurtain::create(CCRect(100.5f, 100, 200, 100)), 0, 0);
    root->addChild(OpaqueCurtain::create(CCRect(320, 100, 40, 40)), 0, 0);
    OpaqueCurtain* turned = OpaqueCurtain::create(CCRect(400, 20, 60, 60));
    turned->setRotation(10);
    root->addChild(turned, 0, 0);
    engine::CCFrameSignature signature;
    signature.addTree(root);
    const struct {
        const char* name;
        CCRect part;
        CCRect core;
    } cases[] = {
        {"inside", CCRect(150, 120, 20, 20), CCRect(150, 120, 20, 20)},
        {"around it", CCRect(90, 90, 230, 120), CCRect(102, 101, 197, 98)},
        {"over both, the larger", CCRect(250, 110, 120, 20), CCRect(250, 110, 49, 20)},
        {"beside it", CCRect(20, 20, 60, 60), CCRect()},
        {"over the turned one", CCRect(400, 20, 60, 60), CCRect()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const CCRect core = signature.coveredCoreOf(each.part);
        EXPECT_TRUE(core.equals(each.core))
            << core.origin.x << ", " << core.origin.y << " " << core.size.width << " x " << core.size.height;
        if (core.size.width > 0) {
            EXPECT_NE(signature.coverOf(core), 0u) << "no cover holds the core";
        }
    }
}

// An opaque node moved by less than a point (a map under its ship) damages
// where it was and where it is, which it does not hold; the part it holds is
// drawn without what it hides, and the thin strips around it as they were,
// with no row of pixels left between them, whatever the design points are
// in pixels.
class CCFrameSignatureCoreTest : public CCFrameSignatureTest, public ::testing::WithParamInterface<CCSize> {};

TEST_P(CCFrameSignatureCoreTest, AnOpaqueNodeMovedALittleIsRedrawnWithoutWhatItHides) {
    view->setDesignResolutionSize(GetParam().width, GetParam().height, engine::kResolutionExactFit);
    director->setProjection(engine::kCCDirectorProjection2D);
    engine::CCNode* stage = director->getRunningScene();
    SignatureCountingSprite* hidden = countingSprite(CCPoint(200, 130));
    stage->addChild(hidden, 2, 0);
    // Half under the curtain's left edge.
    SignatureCountingSprite* peeking = countingSprite(CCPoint(101, 150));
    stage->addChild(peeking, 2, 0);
    OpaqueCurtain* curtain = OpaqueCurtain::create(CCRect(100.25f, 60.25f, 240, 160));
    stage->addChild(curtain, 3, 0);
    frames(2);

    // A few steps right and up, then back down and left past where it was.
    const CCPoint steps[] = {{100.75f, 60.5f}, {101.5f, 61}, {102, 61.75f}, {101.25f, 60.25f}, {99.5f, 59.75f}};
    for (const CCPoint& step : steps) {
        SCOPED_TRACE(step.x);
        const unsigned int partial = director->getPartialFrames();
        const int hiddenDraws = hidden->draws;
        const int peekingDraws = peeking->draws;
        curtain->setPosition(step);
        frame();
        EXPECT_EQ(director->getPartialFrames(), partial + 1);
        EXPECT_EQ(hidden->draws, hiddenDraws) << "the sprite under the curtain was drawn";
        EXPECT_GT(peeking->draws, peekingDraws) << "the strip along the curtain's edge was left undrawn";
        expectSameAsWholeFrame();
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, CCFrameSignatureCoreTest,
                         ::testing::Values(CCSize(kSignatureWidth, kSignatureHeight), CCSize(523, 349),
                                           CCSize(400, 267)));

TEST(CCFrameSignature, AParticleSystemsDamageIsItsParticlesNotTheSpaceBetweenThem) {
    srand(11);
    engine::CCNode* root = engine::CCNode::create();
    engine::CCParticleSystemQuad* stars = sprayingParticles(20);
    root->addChild(stars, 0, 0);
    for (int i = 0; i < 40; ++i) {
        stars->update(1.0f / 60);
    }
    engine::CCFrameSignature before;
    before.addTree(root);
    stars->update(1.0f / 60);
    engine::CCFrameSignature after;
    after.addTree(root);
    std::vector<CCRect> damage;
    after.damageSince(before, &damage);
    ASSERT_FALSE(damage.empty());
    float area = 0;
    for (const CCRect& rect : damage) {
        area += rect.size.width * rect.size.height;
        EXPECT_LE(rect.size.width, 20) << "a piece larger than one particle";
    }
    const CCRect around = after.damageSince(before);
    EXPECT_LT(area, around.size.width * around.size.height / 4);
}

// A clipping view wholly outside the window its clipping parent leaves
// draws nothing (it used to draw inside the parent's window).
TEST_F(CCFrameSignatureTest, AClippingViewOutsideItsParentsWindowDrawsNothing) {
    // The content spreads from the view's corner (300, 200) far past its
    // 60 x 60 window.
    auto* content = CCLayerColor::create(engine::ccc4(0, 255, 0, 255), kSignatureWidth, kSignatureHeight);
    engine::extension::CCScrollView* scroll = engine::extension::CCScrollView::create(CCSize(60, 60), content);
    scroll->setPosition(CCPoint(300, 200));
    director->setSkipsUnchangedFrames(false);
    RenderTarget target(kSignatureWidth, kSignatureHeight);
    ASSERT_TRUE(target.complete());
    glEnable(GL_SCISSOR_TEST);
    glScissor(400, 300, 20, 20);
    scroll->visit();
    glDisable(GL_SCISSOR_TEST);
    GLubyte pixel[4] = {0, 0, 0, 0};
    glReadPixels(405, 305, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 0);
}

}  // namespace
}  // namespace enginetest
