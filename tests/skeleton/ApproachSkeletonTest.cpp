// The ship approach and the region map's ship: every hull type of the game
// data has its skin, its picture as a mesh the skeleton manager can re-skin,
// and a set-up that ends on "Setup Complete" with the engine and nose bones
// on that hull, where the gate jump, the opening cinematic and the region
// map put the flames and the star streaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAnimationState.h"
#include "platform/skeleton/spAnimationStateData.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"
#include "platform/skeleton/spSkin.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"
#include "platform/skeleton/spSlot.h"
#include "tests/skeleton/ShippedFiles.h"

using namespace spine;
using namespace skeletontest;

namespace {

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    bool holds(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// What the screens see when "Setup Complete" fires.
struct SetupEnd {
    int fired = 0;       // "Setup Complete" events over twice the animation
    float firedAt = -1;  // seconds played when the first one fired
    float engineX = 0, engineY = 0, engineLocalX = 0, engineLocalY = 0;
    float engine2X = 0, engine2Y = 0, noseX = 0, noseY = 0;
    bool secondGlow = false;  // the slot "Glow 2" shows something
    Box hull;                 // the hull mesh in skeleton space
};

// Loads "sprites/<name>.json" over "sprites/<name>.txt" for each test.
class HullSkeletonBase : public ::testing::Test {
protected:
    void load(const std::string& name) {
        const std::string root = resourceFolder();
        ASSERT_FALSE(root.empty()) << "KELVARI_RESOURCES is not set";
        std::string error;
        atlasFile = spAtlas::createFromFile(root + "sprites/" + name + ".txt", &error);
        ASSERT_TRUE(atlasFile) << error;
        spSkeletonJson reader(*atlasFile);
        dataFile = reader.readSkeletonDataFile(root + "sprites/" + name + ".json");
        ASSERT_TRUE(dataFile) << "sprites/" << name << ".json does not load: " << reader.getError();
        atlas = atlasFile.get();
        data = dataFile.get();
    }

    static std::vector<std::string> hullSkins() { return sqlColumn(sourcePath("data/data"), "ShipType", "skinName"); }

    const spSkinnedMeshAttachment* hullOf(const std::string& skin) {
        const spSkin* found = data->findSkin(skin);
        if (!found) return nullptr;
        return dynamic_cast<const spSkinnedMeshAttachment*>(found->getAttachment(data->findSlotIndex("Hull"), "Hull"));
    }

    // Plays "Setup <skin>" as the gate jump does (skin "Universal", then the
    // hull's, set-up pose, track 0 without looping) frame by frame.
    SetupEnd playSetup(const std::string& skin) {
        spSkeleton skeleton(*data);
        skeleton.setSkinByName("Universal");
        skeleton.setSkinByName(skin);
        skeleton.setToSetupPose();
        spAnimationStateData mixes(*data);
        spAnimationState state(mixes);
        SetupEnd end;
        if (!state.setAnimationByName(0, "Setup " + skin, false)) return end;
        const float frame = 1.0f / 60;
        const float duration = data->findAnimation("Setup " + skin)->getDuration();
        for (float played = frame; played < 2 * duration; played += frame) {
            std::vector<std::pair<int, spEvent>> fired;
            state.update(frame);
            state.apply(skeleton, &fired);
            skeleton.updateWorldTransform();
            for (const auto& event : fired) {
                if (event.second.data->name != "Setup Complete") continue;
                if (end.fired++ == 0) record(skeleton, played, &end);
            }
        }
        return end;
    }

    static void record(const spSkeleton& skeleton, float played, SetupEnd* end) {
        end->firedAt = played;
        const spBone* engine = skeleton.findBone("Engine");
        const spBone* engine2 = skeleton.findBone("Engine 2");
        const spBone* nose = skeleton.findBone("bone2");
        end->engineX = engine->worldX, end->engineY = engine->worldY;
        end->engineLocalX = engine->x, end->engineLocalY = engine->y;
        end->engine2X = engine2->worldX, end->engine2Y = engine2->worldY;
        end->noseX = nose->worldX, end->noseY = nose->worldY;
        end->secondGlow = skeleton.findSlot("Glow 2")->attachment != nullptr;
        const spSlot* hullSlot = skeleton.findSlot("Hull");
        const auto* mesh = dynamic_cast<const spSkinnedMeshAttachment*>(hullSlot->attachment);
        if (!mesh) return;
        std::vector<float> points(size_t(mesh->getVertexCount()) * 2);
        mesh->computeWorldVertices(skeleton, points.data());
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            end->hull.left = std::min(end->hull.left, points[i]);
            end->hull.right = std::max(end->hull.right, points[i]);
            end->hull.bottom = std::min(end->hull.bottom, points[i + 1]);
            end->hull.top = std::max(end->hull.top, points[i + 1]);
        }
    }

    std::unique_ptr<spAtlas> atlasFile;
    std::unique_ptr<spSkeletonData> dataFile;
    spAtlas* atlas = nullptr;
    spSkeletonData* data = nullptr;
};

// What both ship skeletons share, by file name.
class HullSkeleton : public HullSkeletonBase, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { load(GetParam()); }
};

class ApproachSkeleton : public HullSkeletonBase {
protected:
    void SetUp() override { load("ship_approach"); }
};

INSTANTIATE_TEST_SUITE_P(Ships, HullSkeleton, ::testing::Values("ship_approach", "ship_carrier"));

TEST_P(HullSkeleton, HoldsTheEngineBonesAndTheSetupEvent) {
    for (const char* bone : {"Engine", "Engine 2", "bone2"}) EXPECT_TRUE(data->findBone(bone)) << bone;
    EXPECT_TRUE(data->findEvent("Setup Complete"));
    EXPECT_TRUE(hullOf("Universal")) << "skin Universal shows no hull mesh";
}

TEST_F(ApproachSkeleton, HoldsWhatTheGateJumpAndTheCinematicLookUp) {
    EXPECT_TRUE(data->findEvent("Fire Lines"));
    // The jump's streaks leave the ship once, with the burst (int 1 or more).
    const spAnimation* jump = data->findAnimation("Jump");
    ASSERT_TRUE(jump);
    spSkeleton skeleton(*data);
    std::vector<spEvent> fired;
    jump->apply(skeleton, -1, jump->getDuration(), false, &fired);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].data->name, "Fire Lines");
    EXPECT_GE(fired[0].intValue, 1);
}

// A re-skin copies the replaced mesh's geometry onto another region, so
// every hull picture must be stored whole and as big as its mesh.
TEST_P(HullSkeleton, EveryHullTypeHasItsSkinAsAWholePictureMesh) {
    const std::vector<std::string> skins = hullSkins();
    ASSERT_FALSE(skins.empty());
    std::vector<std::string> checked = skins;
    checked.push_back("Universal");
    for (const std::string& skin : checked) {
        const spSkinnedMeshAttachment* hull = hullOf(skin);
        ASSERT_TRUE(hull) << "skin " << skin << " has no hull mesh";
        ASSERT_TRUE(hull->region) << skin;
        const spAtlasRegion& region = *hull->region;
        EXPECT_EQ(atlas->findRegion(region.name), &region) << skin;
        EXPECT_EQ(region.width, region.originalWidth) << skin << " is trimmed";
        EXPECT_EQ(region.height, region.originalHeight) << skin << " is trimmed";
        EXPECT_EQ(hull->width, float(region.originalWidth)) << skin;
        EXPECT_EQ(hull->height, float(region.originalHeight)) << skin;
        if (skin != "Universal") {
            EXPECT_TRUE(data->findAnimation("Setup " + skin)) << "no Setup " << skin;
        }
    }
}

TEST_P(HullSkeleton, SetupEndsOnceWithTheEnginesAndNoseOnThatHull) {
    for (const std::string& skin : hullSkins()) {
        SCOPED_TRACE(skin);
        const SetupEnd end = playSetup(skin);
        ASSERT_EQ(end.fired, 1);
        EXPECT_GE(end.firedAt, data->findAnimation("Setup " + skin)->getDuration() - 0.001f);
        // The flames go to the bone's local position on the skeleton node,
        // so that must be where the bone is.
        EXPECT_FLOAT_EQ(end.engineLocalX, end.engineX);
        EXPECT_FLOAT_EQ(end.engineLocalY, end.engineY);
        const float width = end.hull.right - end.hull.left;
        ASSERT_GT(width, 0);
        EXPECT_TRUE(end.hull.holds(end.engineX, end.engineY)) << end.engineX << ", " << end.engineY;
        EXPECT_LT(end.engineX, end.hull.left + 0.1f * width);
        EXPECT_TRUE(end.hull.holds(end.noseX, end.noseY)) << end.noseX << ", " << end.noseY;
        EXPECT_GT(end.noseX, end.hull.right - 0.1f * width);
        // One engine leaves "Engine 2" at the origin; a second shows its glow
        // at the rear beside the first.
        if (end.secondGlow) {
            EXPECT_TRUE(end.hull.holds(end.engine2X, end.engine2Y));
            EXPECT_LT(end.engine2X, end.hull.left + 0.1f * width);
            EXPECT_NE(end.engine2Y, end.engineY);
        } else {
            EXPECT_EQ(end.engine2X, 0);
            EXPECT_EQ(end.engine2Y, 0);
        }
    }
}

}  // namespace
