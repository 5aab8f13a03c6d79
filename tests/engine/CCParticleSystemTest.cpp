/*
 * Runs particle systems loaded from property lists that the tests write to a temporary folder.
 * Each test starts from a plain set of entries, appends the keys it cares about, loads the list
 * and steps the system by hand with fixed time steps, so that particle counts, ages and positions
 * can be worked out in advance. Results are read from the particle array, from the quads built out
 * of it, or from pixels drawn into a render target. Loading fails with a null pointer, which is
 * why each test asserts on the pointer before using it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "RenderingTestSupport.h"
#include "TMXTestSupport.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCTexture2D.h"

using namespace engine;
using namespace enginetest;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A particle property list; values that parse as numbers are written as
// reals, the rest as strings.
std::string plist(const Entries& entries) {
    // Keys and values go in unescaped, so they must not contain markup characters such as < or &.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries) {
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        // A value is a number only if strtod consumed all of it: "0.5" is, while
        // "art/other/spark.png" stops at its first character. The test for an empty value is
        // needed because there the end pointer also rests on the terminator.
        bool number = !value.empty() && *end == '\0';
        text += "<key>" + key + "</key>" + (number ? "<real>" + value + "</real>" : "<string>" + value + "</string>") +
                "\n";
    }
    return text + "</dict></plist>\n";
}

// A plain gravity emitter: white, 10 points, no motion, no variation.
Entries baseEntries(const std::string& maxParticles, const std::string& life, const std::string& duration) {
    return {{"maxParticles", maxParticles}, {"particleLifespan", life}, {"duration", duration},
            {"emitterType", "0"},           {"blendFuncSource", "1"},   {"blendFuncDestination", "771"},
            {"startColorRed", "1"},         {"startColorGreen", "1"},   {"startColorBlue", "1"},
            {"startColorAlpha", "1"},       {"finishColorRed", "1"},    {"finishColorGreen", "1"},
            {"finishColorBlue", "1"},       {"finishColorAlpha", "1"},  {"startParticleSize", "10"},
            {"finishParticleSize", "10"}};
}

// Four channels of 255 for each pixel, so the image is opaque white and any tint in a drawn pixel
// comes from the particle.
Bytes whitePng(int size) {
    return encodePng(size, size, Bytes(static_cast<size_t>(size * size * 4), 255));
}

class CCParticleSystemTest : public RenderingTest {
protected:
    // The shared CCFileUtils goes last, after the rendering fixture has finished, so that nothing
    // it holds carries over into the next test's folder.
    void TearDown() override {
        RenderingTest::TearDown();
        CCFileUtils::purgeFileUtils();
    }

    // Writes the list and creates the system from the path it was written to. The name may include
    // a subfolder, as in "fx/p.plist", which sets the folder that textures are looked up in.
    // Returns null when the list is refused.
    CCParticleSystemQuad* load(const std::string& name, const Entries& entries) {
        return CCParticleSystemQuad::create(folder.write(name, tmxTextBytes(plist(entries))).c_str());
    }
    // Calls update directly, without a scheduler, so the system sees exactly these steps and no
    // others.
    static void run(CCParticleSystem* system, float dt, int updates) {
        for (int i = 0; i < updates; ++i) system->update(dt);
    }

    TempFolder folder;
};

// Maps rand() to the range from -1 to 1: 0 gives -1 and 1073741824 gives 0. This assumes a
// RAND_MAX of 2147483647. The arithmetic is done in double and narrowed once at the end; it has to
// match the engine's bit for bit, since the results are compared for exact equality.
float randomMinus1To1() {
    return static_cast<float>(rand() * (2.0 / 2147483648.0) - 1.0);
}

TEST_F(CCParticleSystemTest, EmissionRateIsCountOverLifeAndAddsOnlyWholeIntervals) {
    CCParticleSystemQuad* system = load("rate.plist", baseEntries("64", "2", "-1"));
    ASSERT_NE(system, nullptr);
    // 64 particles over a life of 2 seconds make 32 a second, or one every 0.03125 s.
    EXPECT_EQ(system->getEmissionRate(), 32.0f);
    system->update(0.125f);
    // The step of 0.125 s is exactly four intervals, yet three particles are expected: an interval
    // must be exceeded, not just reached, before it emits.
    EXPECT_EQ(system->getParticleCount(), 3u);
}

TEST_F(CCParticleSystemTest, ReachesItsParticleCountAndStopsAtItsDuration) {
    CCParticleSystemQuad* forever = load("forever.plist", baseEntries("10", "2", "-1"));
    ASSERT_NE(forever, nullptr);
    forever->setEmissionRate(100);
    // At 100 a second, 0.2 s would bring 20 particles, so it is the cap of 10 that holds the
    // count.
    run(forever, 0.05f, 4);
    EXPECT_EQ(forever->getParticleCount(), 10u);
    // Brings the total to 1.2 s, still inside the 2 s life, so the count stays full. A duration of
    // -1 keeps the emitter active throughout.
    run(forever, 0.1f, 10);
    EXPECT_EQ(forever->getParticleCount(), 10u);
    EXPECT_TRUE(forever->isActive());

    CCParticleSystemQuad* burst = load("burst.plist", baseEntries("1000", "1", "0.5"));
    ASSERT_NE(burst, nullptr);
    CCNode* parent = CCNode::create();
    parent->addChild(burst, 0, 7);
    // With this set, the system takes itself off its parent, but only once it has both stopped
    // emitting and lost its last particle.
    burst->setAutoRemoveOnFinish(true);
    // Four steps reach 0.4 s, short of the 0.5 s duration; the next two pass it. At 1000 a second
    // that leaves well over 400 particles.
    run(burst, 0.1f, 4);
    EXPECT_TRUE(burst->isActive());
    run(burst, 0.1f, 2);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getDuration(), 0.5f);
    unsigned int emitted = burst->getParticleCount();
    EXPECT_GT(emitted, 400u);
    // Emission has ended, so from here the count can only fall. At 0.9 s there are still living
    // particles, and the system must stay attached.
    run(burst, 0.1f, 3);
    EXPECT_LE(burst->getParticleCount(), emitted);
    EXPECT_EQ(parent->getChildByTag(7), burst);
    // Every particle is dead a second after the last emission.
    run(burst, 0.1f, 8);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

TEST_F(CCParticleSystemTest, RandomVariationDrawsInTheDocumentedOrder) {
    Entries entries = baseEntries("4", "3", "-1");
    entries.insert(entries.end(), {{"particleLifespanVariance", "1"},
                                   {"sourcePositionVariancex", "10"},
                                   {"sourcePositionVariancey", "20"},
                                   {"startColorVarianceRed", "0.25"},
                                   {"startColorRed", "0.5"},
                                   {"startParticleSizeVariance", "4"}});
    CCParticleSystemQuad* system = load("random.plist", entries);
    ASSERT_NE(system, nullptr);
    // The same seed is set before the engine's draws and again before the test's own, so both read
    // the same sequence of random numbers.
    srand(42);
    // Adds the particle directly instead of through update, so nothing has aged or moved it when
    // its fields are read.
    ASSERT_TRUE(system->addParticle());
    const tCCParticle& p = system->getParticles()[0];

    srand(42);
    // The draws must be made in the engine's order, each in its own statement: life, x, y, start
    // colour, end colour, size.
    float life = 3 + 1 * randomMinus1To1();
    float x = 10 * randomMinus1To1();
    float y = 20 * randomMinus1To1();
    float red = 0.5f + 0.25f * randomMinus1To1();
    // A draw is made even for a property without variation, so these seven (three left of the
    // start colour, four of the end colour) must be used up or the size would read the wrong
    // number.
    for (int i = 0; i < 7; ++i) randomMinus1To1();  // green, blue, alpha, end colour
    float size = 10 + 4 * randomMinus1To1();
    EXPECT_EQ(p.timeToLive, life);
    EXPECT_EQ(p.pos.x, x);
    EXPECT_EQ(p.pos.y, y);
    EXPECT_EQ(p.color.r, red);
    EXPECT_EQ(p.size, size);
}

// A final size or minimum radius of -1 means "same as at the start". The starting values vary from
// particle to particle, so each one is compared with its own earlier value and not with a
// constant.
TEST_F(CCParticleSystemTest, MinusOneKeepsSizeAndRadius) {
    Entries sized = baseEntries("5", "2", "-1");
    sized.push_back({"startParticleSizeVariance", "3"});
    sized.push_back({"finishParticleSize", "-1"});
    Entries radial = baseEntries("5", "2", "-1");
    radial.insert(radial.end(), {{"emitterType", "1"},
                                 {"maxRadius", "40"},
                                 {"maxRadiusVariance", "5"},
                                 {"minRadius", "-1"},
                                 {"rotatePerSecond", "90"}});
    // Later keys replace earlier ones in the list.
    CCParticleSystemQuad* sizes = load("size.plist", sized);
    CCParticleSystemQuad* radius = load("radius.plist", radial);
    ASSERT_NE(sizes, nullptr);
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->getEmitterMode(), kCCParticleModeRadius);
    for (CCParticleSystemQuad* system : {sizes, radius}) {
        system->setEmissionRate(100);
        system->update(0.05f);
        ASSERT_GT(system->getParticleCount(), 0u);
    }
    std::vector<float> sizesBefore, radiiBefore;
    for (unsigned int i = 0; i < sizes->getParticleCount(); ++i) sizesBefore.push_back(sizes->getParticles()[i].size);
    for (unsigned int i = 0; i < radius->getParticleCount(); ++i) {
        radiiBefore.push_back(radius->getParticles()[i].modeB.radius);
        EXPECT_EQ(radius->getParticles()[i].modeB.deltaRadius, 0.0f);
    }
    // With emission off, and 0.5 s being well under the 2 s life, no particle is added or dies, so
    // index i means the same particle before and after.
    sizes->setEmissionRate(0);
    radius->setEmissionRate(0);
    run(sizes, 0.1f, 5);
    run(radius, 0.1f, 5);
    for (unsigned int i = 0; i < sizes->getParticleCount(); ++i) {
        EXPECT_EQ(sizes->getParticles()[i].size, sizesBefore[i]);
        EXPECT_EQ(sizes->getParticles()[i].deltaSize, 0.0f);
    }
    for (unsigned int i = 0; i < radius->getParticleCount(); ++i) {
        EXPECT_EQ(radius->getParticles()[i].modeB.radius, radiiBefore[i]);
        const CCPoint& pos = radius->getParticles()[i].pos;
        // The particles turn at 90 degrees a second, so their positions change, but their distance
        // from the emitter must stay at the radius.
        EXPECT_NEAR(std::sqrt(pos.x * pos.x + pos.y * pos.y), radiiBefore[i], 1e-3);
    }
}

TEST_F(CCParticleSystemTest, TextureComesFromTheListsOwnFolder) {
    folder.write("fx/spark.png", whitePng(4));
    // Only the last part of the name counts: with or without folders, relative or absolute, each
    // of these finds the image next to the list. The width of 4 confirms which image was loaded.
    for (const char* name : {"spark.png", "art/other/spark.png", "/elsewhere/spark.png"}) {
        SCOPED_TRACE(name);
        Entries entries = baseEntries("5", "1", "-1");
        entries.push_back({"textureFileName", name});
        CCParticleSystemQuad* system = load("fx/p.plist", entries);
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->getTexture(), nullptr);
        EXPECT_EQ(system->getTexture()->getPixelsWide(), 4u);
        // The image's alpha is premultiplied, so the quads are too.
        EXPECT_TRUE(system->isOpacityModifyRGB());
        EXPECT_EQ(system->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    }
}

TEST_F(CCParticleSystemTest, EmbeddedImageStandsInForAMissingFile) {
    Bytes png = whitePng(8);
    Entries entries = baseEntries("5", "1", "-1");
    entries.push_back({"textureFileName", "missing.png"});
    // The embedded form is the image file compressed and then base64-encoded. It is used here
    // because no missing.png exists in the folder.
    entries.push_back({"textureImageData", base64Encode(deflateBytes(png, 31))});
    CCParticleSystemQuad* system = load("embedded.plist", entries);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8u);

    // Each under its own name: the cache would otherwise answer the first image.
    entries[entries.size() - 2].second = "missing2.png";
    // The three bad inputs fail at different stages: valid base64 that does not decompress, data
    // that decompresses to something other than an image, and text that is not base64. Each one
    // makes the whole load fail instead of giving a system without a texture.
    entries.back().second = base64Encode(tmxTextBytes("not compressed at all"));
    EXPECT_EQ(load("garbage.plist", entries), nullptr);
    entries[entries.size() - 2].second = "missing3.png";
    entries.back().second = base64Encode(deflateBytes(tmxTextBytes("not an image"), 15));
    EXPECT_EQ(load("notimage.plist", entries), nullptr);
    entries.back().second = "!!!";
    EXPECT_EQ(load("notbase64.plist", entries), nullptr);
    // The engine reports what was asked for and not found.
    EXPECT_FALSE(engine::CCMissingAsset::takeReports().empty());
}

// Covers an unknown emitter type, a negative particle count, a file that does not exist and a list
// cut off in the middle of a key. All of them must give null.
TEST_F(CCParticleSystemTest, RefusedLists) {
    Entries badMode = baseEntries("5", "1", "-1");
    badMode.push_back({"emitterType", "2"});
    EXPECT_EQ(load("mode.plist", badMode), nullptr);
    EXPECT_EQ(load("negative.plist", baseEntries("-5", "1", "-1")), nullptr);
    EXPECT_EQ(CCParticleSystemQuad::create((folder.path() + "/none.plist").c_str()), nullptr);
    folder.write("broken.plist", tmxTextBytes("<plist><dict><key>maxParticles"));
    EXPECT_EQ(CCParticleSystemQuad::create((folder.path() + "/broken.plist").c_str()), nullptr);
}

TEST_F(CCParticleSystemTest, TextureWithoutPremultipliedAlphaBlendsBySourceAlpha) {
    CCParticleSystemQuad* system = load("blend.plist", baseEntries("5", "1", "-1"));
    ASSERT_NE(system, nullptr);
    auto* texture = new CCTexture2D();
    unsigned char pixels[16] = {};
    ASSERT_TRUE(texture->initWithData(pixels, kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSize(2, 2)));
    // The system keeps its own reference to the texture, so the test can drop its own straight
    // after. The source factor of 1 from the list gives way to source alpha, because these colours
    // are not premultiplied.
    system->setTexture(texture);
    texture->release();
    EXPECT_EQ(system->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(system->getBlendFunc().dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_FALSE(system->isOpacityModifyRGB());
    system->setBlendAdditive(true);
    EXPECT_TRUE(system->isBlendAdditive());
    // Turning additive blending off chooses the factor from the texture again, so source alpha
    // comes back.
    system->setBlendAdditive(false);
    EXPECT_EQ(system->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
}

TEST_F(CCParticleSystemTest, QuadCornersColoursAndRotation) {
    CCParticleSystemQuad* system = load("quad.plist", baseEntries("2", "1", "-1"));
    ASSERT_NE(system, nullptr);
    tCCParticle particle{};
    particle.size = 10;
    particle.color = ccc4f(1, 0.5f, 0, 0.5f);
    // No update has run, so the particle is written to the first quad. A size of 10 around (100,
    // 50) spans 95 to 105 and 45 to 55.
    system->updateQuadWithParticle(&particle, CCPoint(100, 50));
    // A reference into the system's quads, so the checks after the second call read the rewritten
    // corners through it.
    const ccV3F_C4B_T2F_Quad& quad = system->getQuads()[0];
    EXPECT_EQ(quad.tl.vertices.x, 95);
    EXPECT_EQ(quad.tl.vertices.y, 55);
    EXPECT_EQ(quad.bl.vertices.y, 45);
    EXPECT_EQ(quad.br.vertices.x, 105);
    EXPECT_EQ(quad.br.vertices.y, 45);
    EXPECT_EQ(quad.tr.vertices.x, 105);
    EXPECT_EQ(quad.tr.colors.r, 255);
    // 0.5 * 255 is 127.5, which is truncated and not rounded.
    EXPECT_EQ(quad.tr.colors.g, 127);
    EXPECT_EQ(quad.tr.colors.a, 127);

    system->setOpacityModifyRGB(true);
    particle.rotation = 90;
    system->updateQuadWithParticle(&particle, CCPoint(100, 50));
    // Now each colour is multiplied by the alpha of 0.5 first: red 1 * 0.5 * 255 gives 127 and
    // green 0.5 * 0.5 * 255 = 63.75 gives 63. The alpha itself is unchanged.
    EXPECT_EQ(quad.bl.colors.r, 127);
    EXPECT_EQ(quad.bl.colors.g, 63);
    EXPECT_EQ(quad.bl.colors.b, 0);
    EXPECT_EQ(quad.bl.colors.a, 127);
    // A quarter turn clockwise: the top-left corner moves to the top right.
    EXPECT_NEAR(quad.tl.vertices.x, 105, 1e-4);
    EXPECT_NEAR(quad.tl.vertices.y, 55, 1e-4);
    EXPECT_NEAR(quad.bl.vertices.x, 95, 1e-4);
    EXPECT_NEAR(quad.bl.vertices.y, 55, 1e-4);
}

TEST_F(CCParticleSystemTest, GrowingTheCapRestartsEmissionAndKeepsTextureCoordinates) {
    folder.write("g/dot.png", whitePng(4));
    Entries entries = baseEntries("4", "5", "-1");
    entries.push_back({"textureFileName", "dot.png"});
    CCParticleSystemQuad* system = load("g/grow.plist", entries);
    ASSERT_NE(system, nullptr);
    system->setEmissionRate(100);
    run(system, 0.1f, 2);
    EXPECT_EQ(system->getParticleCount(), 4u);
    // Taken by value, since growing the cap may move the quads to new storage.
    ccTex2F before = system->getQuads()[0].br.texCoords;

    system->setTotalParticles(12);
    EXPECT_EQ(system->getTotalParticles(), 12u);
    EXPECT_TRUE(system->isActive());
    // Index 11 is the last of the added quads; it needs the same texture coordinates as the old
    // ones or its particle would show the wrong part of the image.
    EXPECT_EQ(system->getQuads()[11].br.texCoords.u, before.u);
    EXPECT_EQ(system->getQuads()[11].br.texCoords.v, before.v);
    run(system, 0.1f, 3);
    EXPECT_EQ(system->getParticleCount(), 12u);

    system->setTotalParticles(3);
    // These 0.3 s are far below the 5 s life, so the drop to 3 comes from the lower cap and not
    // from particles dying of age.
    run(system, 0.1f, 3);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

TEST_F(CCParticleSystemTest, ResetEmitterExpiresParticlesAndEmitsAgain) {
    CCParticleSystemQuad* system = load("reset.plist", baseEntries("50", "10", "0.2"));
    ASSERT_NE(system, nullptr);
    // 50 particles over 10 s make one every 0.2 s. Three steps of 0.1 s emit at least one and pass
    // the 0.2 s duration, which stops the emitter.
    run(system, 0.1f, 3);
    EXPECT_FALSE(system->isActive());
    unsigned int count = system->getParticleCount();
    ASSERT_GT(count, 0u);
    system->resetEmitter();
    EXPECT_TRUE(system->isActive());
    // A step of 0.01 s is enough for the expired particles to go, but too short for new ones to
    // make up the number.
    system->update(0.01f);
    EXPECT_LT(system->getParticleCount(), count);
}

TEST_F(CCParticleSystemTest, DrawsOneSquarePerParticle) {
    folder.write("d/dot.png", whitePng(8));
    Entries entries = baseEntries("1", "10", "-1");
    entries.push_back({"textureFileName", "dot.png"});
    CCParticleSystemQuad* system = load("d/draw.plist", entries);
    ASSERT_NE(system, nullptr);
    system->setPosition(CCPoint(32, 32));
    system->setEmissionRate(100);
    system->update(0.05f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    RenderTarget target(64, 64);
    ASSERT_TRUE(target.complete());
    system->visit();
    // The square of 10 points around (32, 32) covers 27 to 37, so (28, 28) lies inside it, while
    // (20, 20) and (44, 44) lie outside and stay unpainted.
    EXPECT_GT(target.pixel(32, 32).r, 200);
    EXPECT_GT(target.pixel(28, 28).r, 200);
    EXPECT_EQ(target.pixel(20, 20).a, 0);
    EXPECT_EQ(target.pixel(44, 44).a, 0);
}

// The squares show the particles as the last update left them: an emitter
// moved or its colours premultiplied after an update draws as at that update
// until the next one, however late the squares are drawn or read.
TEST_F(CCParticleSystemTest, SquaresShowTheLastUpdateNotLaterChanges) {
    folder.write("m/dot.png", whitePng(8));
    Entries entries = baseEntries("1", "10", "-1");
    entries.push_back({"textureFileName", "dot.png"});
    entries.push_back({"startColorAlpha", "0.5"});
    entries.push_back({"finishColorAlpha", "0.5"});
    CCParticleSystemQuad* system = load("m/moved.plist", entries);
    ASSERT_NE(system, nullptr);
    // Relative particles stay where they were emitted when the emitter moves, so the move from 20
    // to 44 must show up as an offset after the next update.
    system->setPositionType(kCCPositionTypeRelative);
    // Loading the image switched premultiplying on; it has to be off for the updates before the
    // change.
    system->setOpacityModifyRGB(false);
    system->setPosition(CCPoint(20, 20));
    system->setEmissionRate(100);
    system->update(0.05f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    system->update(0.05f);
    system->setPosition(CCPoint(44, 44));
    system->setOpacityModifyRGB(true);

    RenderTarget target(64, 64);
    ASSERT_TRUE(target.complete());
    system->visit();
    // As written at the update: where the node was then, moved with the
    // node since; its colour not premultiplied.
    EXPECT_GT(target.pixel(44, 44).a, 0);
    EXPECT_EQ(target.pixel(20, 20).a, 0);
    EXPECT_EQ(system->getQuads()[0].tl.colors.r, 255);
    // Quad corners are relative to the node. The particle sat at the node's position at that
    // update, so its left edge is half the size of 10 to the left.
    EXPECT_EQ(system->getQuads()[0].bl.vertices.x, -5);

    // The next update follows both changes.
    system->update(0.05f);
    EXPECT_EQ(system->getQuads()[0].tl.colors.r, 127);
    // The particle was emitted at 20 and the node is now at 44, an offset of -24, less the half
    // size of 5.
    EXPECT_EQ(system->getQuads()[0].bl.vertices.x, -24 - 5);
}

TEST_F(CCParticleSystemTest, InvisibleSystemEmitsButDoesNotAgeParticles) {
    CCParticleSystemQuad* system = load("hidden.plist", baseEntries("20", "1", "-1"));
    ASSERT_NE(system, nullptr);
    system->setVisible(false);
    system->update(0.3f);
    unsigned int count = system->getParticleCount();
    ASSERT_GT(count, 0u);
    float life = system->getParticles()[0].timeToLive;
    // Two seconds is twice the life of 1 s, so every earlier particle would be dead if hidden
    // systems aged them. Instead the count grows and the first particle's remaining life is
    // untouched.
    system->update(2.0f);
    EXPECT_GT(system->getParticleCount(), count);
    EXPECT_EQ(system->getParticles()[0].timeToLive, life);
    system->setVisible(true);
    // Without new particles, the same step on a visible system must empty it, which shows that
    // ageing has resumed.
    system->setEmissionRate(0);
    system->update(2.0f);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(CCParticleSystemTest, SystemWithoutTextureRunsButDrawsNothing) {
    CCParticleSystemQuad* system = load("bare.plist", baseEntries("5", "1", "-1"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    run(system, 0.1f, 3);
    EXPECT_GT(system->getParticleCount(), 0u);
    RenderTarget target(16, 16);
    unsigned int draws = g_uNumberOfDraws;
    // Calls draw() itself, so the draw counter and the target reflect this system alone. Living
    // particles are not enough to draw anything without a texture.
    system->draw();
    EXPECT_EQ(g_uNumberOfDraws, draws);
    EXPECT_EQ(target.paintedPixels(), 0);
}

}  // namespace
