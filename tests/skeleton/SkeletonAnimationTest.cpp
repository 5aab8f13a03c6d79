// The skeleton node on the headless director: what it draws (read back from
// an off-screen target), its tracks and its event listener.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCGLProgram.h"
#include "engine/CCLayerColor.h"
#include "engine/CCScene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAttachment.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSlot.h"
#include "platform/skeleton/spTrackEntry.h"
#include "tests/engine/RenderingTestSupport.h"

using namespace spine;
using enginetest::Bytes;
using enginetest::Rgba8;

namespace {

// An 8 x 8 page: red top left quarter, green top right, blue bottom left.
Bytes pagePixels() {
    Bytes rgba(8 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            unsigned char* p = &rgba[size_t((y * 8 + x) * 4)];
            p[0] = (y < 4 && x < 4) ? 255 : 0;
            p[1] = (y < 4 && x >= 4) ? 255 : 0;
            p[2] = (y >= 4 && x < 4) ? 255 : 0;
            p[3] = (y < 4 || x < 4) ? 255 : 0;
        }
    return rgba;
}

const char* const kAtlas =
    "page 8 8 ../pages/marks.png\n"
    "region 1 1 2 2 0 0 0 2 2 red\n"
    "region 5 1 2 2 0 0 0 2 2 green\n"
    "region 1 5 2 2 0 0 0 2 2 blue\n";

// "mark" (a 32 x 32 quad at (32, 32)) is red in skin "Waypoint" and green in
// "Movement"; "patch" is a blue two-triangle mesh over (80, 16)-(112, 48)
// bound to bone "side". "Blink" fires "Flash" at 0.1 s.
const char* const kSkeleton = R"({
  "skeleton": { "width": 128, "height": 64 },
  "bones": [ { "name": "root" }, { "name": "mark", "parent": "root", "x": 32, "y": 32 },
             { "name": "side", "parent": "root", "x": 96, "y": 32 } ],
  "slots": [ { "name": "mark", "bone": "mark", "attachment": "mark" },
             { "name": "patch", "bone": "side", "attachment": "patch" } ],
  "skins": [
    { "name": "default", "attachments": [
      { "slot": "patch", "key": "patch", "type": "mesh", "region": "blue", "hull": 4,
        "uvs": [0, 1, 1, 1, 1, 0, 0, 0],
        "vertices": [1, 2, -16, -16, 1,  1, 2, 16, -16, 1,  1, 2, 16, 16, 1,  1, 2, -16, 16, 1],
        "triangles": [0, 1, 2, 2, 3, 0] } ] },
    { "name": "Waypoint", "attachments": [ { "slot": "mark", "key": "mark", "region": "red", "width": 32, "height": 32 } ] },
    { "name": "Movement", "attachments": [ { "slot": "mark", "key": "mark", "region": "green", "width": 32, "height": 32 } ] }
  ],
  "events": [ { "name": "Flash", "int": 7 } ],
  "animations": [ { "name": "Blink", "duration": 0.5, "events": [ { "time": 0.1, "name": "Flash" } ] } ]
})";

class SkeletonAnimationTest : public enginetest::RenderingTest {
protected:
    void SetUp() override {
        enginetest::RenderingTest::SetUp();
        folder.write("pages/marks.png", enginetest::encodePng(8, 8, pagePixels()));
        atlasPath = folder.write("sprites/marks.txt", Bytes(kAtlas, kAtlas + strlen(kAtlas)));
        skeletonPath = folder.write("sprites/marks.json", Bytes(kSkeleton, kSkeleton + strlen(kSkeleton)));
    }

    // Draws the node into a fresh 128 x 64 target and returns the colours at
    // the mark, the patch and the empty space between them.
    std::vector<Rgba8> render(SkeletonAnimation* node) {
        enginetest::RenderTarget target(128, 64);
        EXPECT_TRUE(target.complete());
        node->visit();
        return {target.pixel(32, 32), target.pixel(96, 32), target.pixel(64, 32)};
    }

    enginetest::TempFolder folder;
    std::string atlasPath, skeletonPath;
};

}  // namespace

TEST_F(SkeletonAnimationTest, DrawsTheSkinsQuadAndTheMeshFromTheAtlasPage) {
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(skeletonPath.c_str(), atlasPath.c_str());
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->setSkin("Waypoint"));
    node->setSlotsToSetupPose();
    std::vector<Rgba8> pixels = render(node);
    EXPECT_TRUE(enginetest::near(pixels[0], Rgba8{255, 0, 0, 255})) << pixels[0];
    EXPECT_TRUE(enginetest::near(pixels[1], Rgba8{0, 0, 255, 255})) << pixels[1];
    EXPECT_TRUE(enginetest::near(pixels[2], Rgba8{0, 0, 0, 0})) << pixels[2];

    ASSERT_TRUE(node->setSkin("Movement"));
    pixels = render(node);
    EXPECT_TRUE(enginetest::near(pixels[0], Rgba8{0, 255, 0, 255})) << pixels[0];

    // A transparent node (before its fade-in) draws nothing.
    node->setOpacity(0);
    EXPECT_TRUE(enginetest::near(render(node)[0], Rgba8{0, 0, 0, 0}));
}

// Attachments in opaque white are drawn by the plain textured program; a
// tinted node's quad and mesh by the coloured one, with the tint.
TEST_F(SkeletonAnimationTest, ATintedNodeKeepsItsTintOnQuadAndMesh) {
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(skeletonPath.c_str(), atlasPath.c_str());
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->setSkin("Waypoint"));
    node->setSlotsToSetupPose();
    render(node);
    EXPECT_EQ(enginetest::currentProgram(), enginetest::builtInProgram(engine::kCCShader_PositionTexture));
    node->setColor(engine::ccColor3B{128, 255, 128});
    const std::vector<Rgba8> pixels = render(node);
    EXPECT_EQ(enginetest::currentProgram(), enginetest::builtInProgram(engine::kCCShader_PositionTextureColor));
    EXPECT_TRUE(enginetest::near(pixels[0], Rgba8{128, 0, 0, 255})) << pixels[0];
    EXPECT_TRUE(enginetest::near(pixels[1], Rgba8{0, 0, 128, 255})) << pixels[1];
}

TEST_F(SkeletonAnimationTest, UpdateCallsTheListenerWithTrackAndEvent) {
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(skeletonPath.c_str(), atlasPath.c_str());
    ASSERT_TRUE(node);
    const spEventData* flash = node->getSkeletonData()->findEvent("Flash");
    std::vector<std::pair<int, int>> heard;
    node->setEventListener([&](int track, spEvent* event) {
        if (event->data == flash) heard.emplace_back(track, event->intValue);
    });
    ASSERT_TRUE(node->setAnimation(3, "Blink", true));
    EXPECT_EQ(node->setAnimation(0, "Dance", true), nullptr);
    for (int frame = 0; frame < 40; ++frame) node->update(1.0f / 32);  // 1.25 s
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(3, 7));
    // Bone positions are readable at once, without a frame.
    EXPECT_FLOAT_EQ(node->findBone("side")->worldX, 96);
    EXPECT_EQ(node->findBone("tail"), nullptr);
    EXPECT_EQ(node->findSlot("patch")->attachment->getName(), "blue");
}

TEST_F(SkeletonAnimationTest, MissingOrBrokenFilesGiveNoNode) {
    EXPECT_EQ(SkeletonAnimation::createWithFile((folder.path() + "/none.json").c_str(), atlasPath.c_str()), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithFile(skeletonPath.c_str(), (folder.path() + "/none.txt").c_str()), nullptr);
    std::string broken = folder.write("sprites/broken.json", Bytes{'{', '"'});
    EXPECT_EQ(SkeletonAnimation::createWithFile(broken.c_str(), atlasPath.c_str()), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
}

// A figure whose pose stands still keeps the last frame; one whose pose
// moves or changes colour is redrawn in its old and new bounds only, and the
// window shows what a whole frame would.
TEST_F(SkeletonAnimationTest, APoseThatChangesIsRedrawnInItsBoundsOnly) {
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(skeletonPath.c_str(), atlasPath.c_str());
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->setSkin("Waypoint"));
    node->setSlotsToSetupPose();
    node->setPosition(engine::CCPoint(100, 100));
    view->keepsFrames = true;
    director->setProjection(engine::kCCDirectorProjection2D);
    engine::CCScene* stage = engine::CCScene::create();
    stage->addChild(engine::CCLayerColor::create(engine::ccc4(0, 0, 80, 255)), 0, 0);
    stage->addChild(node, 1, 0);
    runScene(stage);
    director->setSkipsUnchangedFrames(true);
    frames(2);
    const unsigned int kept = director->getSkippedFrames();
    frame();
    EXPECT_EQ(director->getSkippedFrames(), kept + 1) << "a still pose redrew the frame";

    const unsigned int partial = director->getPartialFrames();
    node->findBone("side")->x += 12;
    frame();
    node->findSlot("mark")->r = 0.5f;
    frame();
    EXPECT_EQ(director->getPartialFrames(), partial + 2);
    expectSameAsWholeFrame(480, 320);
}

// A skeleton's damage is the attachments whose picture changed, each in its
// old and new place, and not the rest of its pose; a change to the whole
// node, or an attachment that appears or goes, still damages all of it.
// The mark stands at (116, 116)-(148, 148) and the patch at (180, 116)-
// (212, 148) with the node at (100, 100).
TEST_F(SkeletonAnimationTest, ItsDamageIsTheAttachmentsThatChangedOnly) {
    using engine::CCRect;
    const CCRect mark(116, 116, 32, 32), patch(180, 116, 32, 32);
    struct Case {
        const char* change;
        std::function<void(SkeletonAnimation*)> apply;
        std::vector<CCRect> damage;  // the new rectangles, then the old
    };
    const Case cases[] = {
        {"the patch's bone moves",
         [](SkeletonAnimation* node) { node->findBone("side")->x += 12; },
         {CCRect(192, 116, 32, 32), patch}},
        {"the mark's slot is tinted", [](SkeletonAnimation* node) { node->findSlot("mark")->r = 0.5f; }, {mark, mark}},
        {"the mark's attachment goes",
         [](SkeletonAnimation* node) { node->setAttachment("mark", nullptr); },
         {patch, mark, patch}},
        {"the node fades", [](SkeletonAnimation* node) { node->setOpacity(128); }, {mark, patch, mark, patch}},
    };
    for (const Case& c : cases) {
        SkeletonAnimation* node = SkeletonAnimation::createWithFile(skeletonPath.c_str(), atlasPath.c_str());
        ASSERT_TRUE(node);
        ASSERT_TRUE(node->setSkin("Waypoint"));
        node->setSlotsToSetupPose();
        node->setPosition(engine::CCPoint(100, 100));
        engine::CCNode* root = engine::CCNode::create();
        root->addChild(node, 0, 0);
        engine::CCFrameSignature before;
        before.addTree(root);
        c.apply(node);
        node->update(0);
        engine::CCFrameSignature after;
        after.addTree(root);
        std::vector<CCRect> damage;
        after.damageSince(before, &damage);
        ASSERT_EQ(damage.size(), c.damage.size()) << c.change;
        for (size_t i = 0; i < damage.size(); ++i) {
            EXPECT_TRUE(damage[i].equals(c.damage[i]))
                << c.change << " " << i << ": " << damage[i].origin.x << ", " << damage[i].origin.y << " "
                << damage[i].size.width << " x " << damage[i].size.height;
        }
    }
}
