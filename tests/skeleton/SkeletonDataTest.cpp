// Reading atlases and skeleton files, and posing bones from them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonJson.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"
#include "platform/skeleton/spSlot.h"
#include "tests/skeleton/SkeletonFixtures.h"

using namespace spine;
using skeletontest::makeAtlas;
using skeletontest::readSkeleton;

namespace {

// A three-bone arm: upper arm turned 90 degrees, forearm and tip straight
// along it. "Bend" moves the shoulder 10 to the right and bends the elbow 90
// degrees over one second.
const char* const kArmJson = R"({
  "skeleton": { "name": "arm" },
  "bones": [
    { "name": "root" },
    { "name": "upper", "parent": "root", "x": 10, "rotation": 90 },
    { "name": "lower", "parent": "upper", "x": 20 },
    { "name": "tip", "parent": "lower", "x": 5, "scaleX": 2 }
  ],
  "slots": [ { "name": "hand", "bone": "tip", "attachment": "hand" } ],
  "skins": [ { "name": "default", "attachments": [
    { "slot": "hand", "key": "hand", "region": "ring", "x": 1, "width": 32, "height": 32 } ] } ],
  "animations": [ { "name": "Bend", "bones": [
    { "bone": "upper", "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 10, "y": 0 } ] },
    { "bone": "lower", "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } ] } ]
})";

constexpr double kPi = 3.14159265358979323846;

// Held in doubles, so the expected values carry far less rounding than the float results compared
// with them by tolerance.
struct Point {
    double x, y;
};

// The tip's world position computed by hand: shoulder at (shoulderX, 0)
// pointing up, elbow 20 further along, tip 5 along the forearm turned by
// elbowDegrees.
Point expectedTip(double shoulderX, double elbowDegrees) {
    // The 90 is the upper arm's setup rotation; lower and tip add none of their own. An elbow at
    // 45 gives 135 degrees, so with the shoulder at 15 the tip is near (11.464, 23.536).
    double forearm = (90 + elbowDegrees) * kPi / 180;
    // The elbow height stays 20 because "Bend" slides the shoulder sideways and never turns the
    // upper arm.
    return {shoulderX + 5 * std::cos(forearm), 20 + 5 * std::sin(forearm)};
}

}  // namespace

// Checks one skeleton in three states: setup pose, halfway through "Bend", and setup pose again.
// Every pose change is followed by updateWorldTransform before world values are read, since those
// are derived from the local ones.
TEST(SkeletonPose, BoneChainWorldPositionsInSetupPoseAndHalfwayThroughAnAnimation) {
    auto atlas = makeAtlas();
    auto data = readSkeleton(*atlas, kArmJson);
    // readSkeleton records a refusal without ending the test and returns null, so this check has
    // to stop the test before data is dereferenced.
    ASSERT_TRUE(data);
    // The skeleton is built from *data, and locals are destroyed in reverse order, so it goes
    // before data and atlas do.
    spSkeleton skeleton(*data);
    skeleton.updateWorldTransform();
    spBone* lower = skeleton.findBone("lower");
    spBone* tip = skeleton.findBone("tip");
    ASSERT_TRUE(lower && tip);
    EXPECT_NEAR(lower->worldX, 10, 1e-4);
    // The forearm's local x of 20 runs along a parent turned 90 degrees, so it becomes 20 upward
    // from the shoulder at (10, 0).
    EXPECT_NEAR(lower->worldY, 20, 1e-4);
    Point setupTip = expectedTip(10, 0);
    EXPECT_NEAR(tip->worldX, setupTip.x, 1e-4);
    EXPECT_NEAR(tip->worldY, setupTip.y, 1e-4);
    EXPECT_NEAR(tip->worldRotation, 90, 1e-4);
    EXPECT_NEAR(tip->worldScaleX, 2, 1e-6);

    // Time 0.5 lies midway between the keys at 0 and 1, so the straight blend gives a translation
    // of 5 and an elbow angle of 45.
    data->findAnimation("Bend")->apply(skeleton, -1, 0.5f, false, nullptr);
    skeleton.updateWorldTransform();
    // Translate keys are offsets from the setup pose: 10 + 5 = 15. A key taken as an absolute
    // position would give 5.
    EXPECT_NEAR(skeleton.findBone("upper")->x, 15, 1e-4);
    EXPECT_NEAR(lower->rotation, 45, 1e-4);
    EXPECT_NEAR(lower->worldX, 15, 1e-4);
    EXPECT_NEAR(lower->worldY, 20, 1e-4);
    Point halfwayTip = expectedTip(15, 45);
    EXPECT_NEAR(tip->worldX, halfwayTip.x, 1e-4);
    EXPECT_NEAR(tip->worldY, halfwayTip.y, 1e-4);

    // The hand's corners follow the tip, which doubles x along the forearm.
    auto* hand = static_cast<spRegionAttachment*>(skeleton.findSlot("hand")->attachment);
    ASSERT_TRUE(hand);
    float corners[8];
    // Writes four x, y pairs starting at the bottom left, so the buffer needs eight floats. The
    // tip is passed in after its world transform was updated above.
    hand->computeWorldVertices(*tip, corners);
    // The tip's world rotation at this moment: 90 from the upper arm plus 45 from the elbow.
    double forearm = 135 * kPi / 180;
    double localX = -15, localY = -16;  // bottom left: x 1 - 16, y -16
    // The tip's scaleX of 2 stretches local x before the turn and leaves y alone: -30 and -16
    // turned by 135 degrees give about (32.527, -9.899), which puts this corner near (43.991,
    // 13.636).
    EXPECT_NEAR(corners[0], halfwayTip.x + 2 * localX * std::cos(forearm) - localY * std::sin(forearm), 1e-3);
    EXPECT_NEAR(corners[1], halfwayTip.y + 2 * localX * std::sin(forearm) + localY * std::cos(forearm), 1e-3);

    // Undoes what apply left in the bones' local values, such as the shoulder x of 15. The world
    // positions follow only with the update after it.
    skeleton.setBonesToSetupPose();
    skeleton.updateWorldTransform();
    EXPECT_NEAR(tip->worldX, setupTip.x, 1e-4);
    EXPECT_NEAR(tip->worldY, setupTip.y, 1e-4);
}

// Reads only local bone values, so no world transform update is needed here.
TEST(SkeletonPose, SteppedKeysHoldAndRotationsTurnTheShortWay) {
    auto atlas = makeAtlas();
    auto data = readSkeleton(*atlas, R"({
      "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "rotation": 10 } ],
      "animations": [
        { "name": "Wrap", "bones": [ { "bone": "arm", "rotate": [ { "time": 0, "angle": 170 }, { "time": 1, "angle": -170 } ] } ] },
        { "name": "Step", "bones": [ { "bone": "arm", "scale": [ { "time": 0, "x": 2, "y": 2, "curve": "stepped" },
                                                                  { "time": 1, "x": 4, "y": 1 } ] } ] } ]
    })");
    ASSERT_TRUE(data);
    spSkeleton skeleton(*data);
    spBone* arm = skeleton.findBone("arm");
    // The raw difference is -340 degrees, taken as +20. Half of that from 170 is 180, and the
    // setup rotation of 10 makes 190. A plain blend of the two angles would give 0 + 10 = 10.
    data->findAnimation("Wrap")->apply(skeleton, -1, 0.5f, false, nullptr);
    // 170 to -170 passes through 180, not through 0.
    EXPECT_NEAR(std::fmod(arm->rotation + 360.0f, 360.0f), 190, 1e-3);
    // A stepped key holds until the next key's time, so x is still 2 at 0.9; a straight blend
    // would give 3.8.
    data->findAnimation("Step")->apply(skeleton, -1, 0.9f, false, nullptr);
    EXPECT_FLOAT_EQ(arm->scaleX, 2);
    // Exactly on the last key's time that key already counts, so the held value gives way to 4 and
    // 1.
    data->findAnimation("Step")->apply(skeleton, -1, 1.0f, false, nullptr);
    EXPECT_FLOAT_EQ(arm->scaleX, 4);
    EXPECT_FLOAT_EQ(arm->scaleY, 1);
}

TEST(SkeletonAtlas, RegionsGetTextureCoordinatesAndTrimmedCorners) {
    auto atlas = makeAtlas();
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getPages().size(), 1u);
    // The folder comes from the prefix makeAtlas passes in; the atlas text itself names only
    // parts.png.
    EXPECT_EQ(atlas->getPages()[0]->imagePath, "sprites/parts.png");
    const spAtlasRegion* arrow = atlas->findRegion("arrow");
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->rotate);
    // Rotated: 8 x 16 picture covers 16 x 8 page pixels.
    EXPECT_FLOAT_EQ(arrow->u, 0.5f);
    // A turned region swaps its sides on the page: u2 is (32 + 16) / 64. Unswapped it would be (32
    // + 8) / 64 = 0.625.
    EXPECT_FLOAT_EQ(arrow->u2, 0.75f);
    EXPECT_FLOAT_EQ(arrow->v2, 0.125f);
    EXPECT_EQ(atlas->findRegion("missing"), nullptr);

    spRegionAttachment attachment("arrow");
    attachment.setRegion(arrow);
    // Width and height match the region's untrimmed 12 x 20, so one unit equals one picture pixel
    // and the corner sums below need no scaling.
    attachment.width = 12;
    attachment.height = 20;
    // Works from the region and size set above, so it has to run after them.
    attachment.updateOffset();
    // The trimmed picture sits 2 right and 4 up inside its 12 x 20 original.
    EXPECT_FLOAT_EQ(attachment.offset[0], -6 + 2);
    EXPECT_FLOAT_EQ(attachment.offset[1], -10 + 4);
    EXPECT_FLOAT_EQ(attachment.offset[4], -6 + 2 + 8);
    // This comes to 10, the top edge of the original: 4 trimmed below plus 16 of picture fill the
    // height of 20.
    EXPECT_FLOAT_EQ(attachment.offset[5], -10 + 4 + 16);
    // The picture's bottom left is the page rectangle's top left.
    EXPECT_FLOAT_EQ(attachment.uvs[0], arrow->u);
    EXPECT_FLOAT_EQ(attachment.uvs[1], arrow->v);
}

TEST(SkeletonAtlas, MalformedAtlasesAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A region line holds x, y, width, height, a turned flag, two trim offsets, the original width
    // and height, then the name. In the fourth row 60 + 8 passes the page's 64; in the last, a
    // width too big for a 32-bit int is reported like a missing field.
    const Case cases[] = {
        {"", "no page"},
        {"region 0 0 4 4 0 0 0 4 4 a\n", "line 1: region before any page"},
        {"page 64 64 p.png\nregion 0 0 4 4 0 0 0 4\n", "line 2: region needs"},
        {"page 64 64 p.png\nregion 60 0 8 4 0 0 0 8 4 a\n", "outside its page"},
        {"page 64 64 p.png\nregion 0 60 8 8 1 0 0 8 8 a\n", "outside its page"},
        {"page 64 64 p.png\nregion 0 0 8 8 0 0 0 4 4 a\n", "larger than its original"},
        {"page 0 64 p.png\n", "positive width"},
        {"page 64 64\n", "image name"},
        {"page 64 64 p.png\nframe 1 2\n", "unknown keyword"},
        {"page 64 64 p.png\nregion -1 0 4 4 0 0 0 4 4 a\n", "outside its page"},
        {"page 64 64 p.png\nregion 0 0 99999999999 4 0 0 0 4 4 a\n", "region needs"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(spAtlas::createFromText(c.text, "", &error)) << c.text;
        // Looks for a fragment, so the wording around it may change without breaking the test.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    EXPECT_FALSE(spAtlas::createFromFile("/nonexistent/atlas.txt", &error));
    EXPECT_NE(error.find("/nonexistent/atlas.txt"), std::string::npos);
}

TEST(SkeletonJson, MalformedFilesAndBrokenReferencesFailWithAClearMessage) {
    auto atlas = makeAtlas();
    struct Case {
        const char* json;
        const char* message;
    };
    // This and slot are members without outer braces, to be joined into a whole object by the
    // cases that need them.
    const std::string bones = R"("bones": [ { "name": "root" } ])";
    const std::string slot = R"("slots": [ { "name": "s", "bone": "root" } ])";
    // The pairs own their text because many rows are joined from temporaries. Mesh vertices are
    // written as a bone count, then bone index, x, y and weight for each bone: [1, 0, 0, 0, 1] is
    // one vertex fully on bone 0, [1, 3, 0, 0, 1] names bone 3 where only root exists, and [1, 0,
    // 0, 0] stops before the weight.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "malformed JSON"},
        {"{ \"bones\": [ { \"name\": \"root\" } ", "malformed JSON"},
        {"[]", "expected an object"},
        {"{}", "missing \"bones\""},
        {R"({ "bones": [] })", "at least one bone"},
        {R"({ "bones": [ { "name": 5 } ] })", "bones[0].name: expected a string"},
        {R"({ "bones": [ { "name": "a", "parent": "b" }, { "name": "b" } ] })", "not an earlier bone"},
        {R"({ "bones": [ { "name": "a", "x": "left" } ] })", "bones[0].x: expected a number"},
        {R"({ "bones": [ { "name": "a", "x": 1e300 } ] })", "out of range"},
        {"{" + bones + R"(, "slots": [ { "name": "s", "bone": "arm" } ] })", "bone 'arm' not found"},
        {"{" + bones + R"(, "slots": [ { "name": "s", "bone": "root", "color": "fff" } ] })", "colour"},
        {"{" + bones + "," + slot + R"(, "skins": [ { "name": "default", "attachments": [
            { "slot": "s", "key": "k", "region": "nowhere" } ] } ] })",
         "skins[0].attachments[0]: region 'nowhere' not found in the atlas"},
        {"{" + bones + "," + slot + R"(, "skins": [ { "name": "default", "attachments": [
            { "slot": "s", "key": "ring", "type": "sphere" } ] } ] })",
         "expected \"region\" or \"mesh\""},
        {"{" + bones + "," + slot + R"(, "skins": [ { "name": "default", "attachments": [
            { "slot": "s", "key": "ring", "type": "mesh", "uvs": [0, 0, 1, 0, 1, 1], "vertices": [1, 0, 0, 0, 1],
              "triangles": [0, 1, 2] } ] } ] })",
         "vertex count differs"},
        {"{" + bones + "," + slot + R"(, "skins": [ { "name": "default", "attachments": [
            { "slot": "s", "key": "ring", "type": "mesh", "uvs": [0, 0], "vertices": [1, 3, 0, 0, 1],
              "triangles": [] } ] } ] })",
         "no such bone"},
        {"{" + bones + "," + slot + R"(, "skins": [ { "name": "default", "attachments": [
            { "slot": "s", "key": "ring", "type": "mesh", "uvs": [0, 0], "vertices": [1, 0, 0, 0],
              "triangles": [] } ] } ] })",
         "ends inside a vertex"},
        {"{" + bones + "," + slot + R"(, "skins": [ { "name": "default", "attachments": [
            { "slot": "s", "key": "ring", "type": "mesh", "uvs": [0, 0], "vertices": [1, 0, 0, 0, 1],
              "triangles": [0, 0, 7] } ] } ] })",
         "no such vertex"},
        {"{" + bones + R"(, "animations": [ { "name": "a", "bones": [ { "bone": "root",
            "rotate": [ { "time": 1, "angle": 0 }, { "time": 0.5, "angle": 0 } ] } ] } ] })",
         "time order"},
        {"{" + bones + R"(, "animations": [ { "name": "a", "events": [ { "time": 0, "name": "Bang" } ] } ] })",
         "event 'Bang' not found"},
        {"{" + bones + R"(, "animations": [ { "name": "a", "slots": [ { "slot": "s" } ] } ] })", "slot 's' not found"},
        {"{" + bones + R"(, "events": [ { "name": "e", "int": 1.5 } ] })", "expected an integer"},
    };
    for (const auto& c : cases) {
        // A new reader for each row, so getError can only speak of that row.
        spSkeletonJson reader(*atlas);
        EXPECT_FALSE(reader.readSkeletonData(c.first)) << c.first;
        EXPECT_NE(reader.getError().find(c.second), std::string::npos) << c.first << "\ngave: " << reader.getError();
    }
    spSkeletonJson reader(*atlas);
    EXPECT_FALSE(reader.readSkeletonDataFile("/nonexistent/skeleton.json"));
    EXPECT_NE(reader.getError().find("/nonexistent/skeleton.json"), std::string::npos);
}

TEST(SkeletonJson, WeightedMeshVerticesBlendTheirBones) {
    auto atlas = makeAtlas();
    // The first vertex is on bone 1 at (2, 0), the second is shared half and half by the origins
    // of bones 1 and 2, and the third is on bone 2 at (4, 0). No region is named, so the key
    // "body" also picks the picture.
    auto data = readSkeleton(*atlas, R"({
      "bones": [ { "name": "root" }, { "name": "a", "parent": "root", "x": 10 },
                 { "name": "b", "parent": "root", "y": 10, "rotation": 90 } ],
      "slots": [ { "name": "body", "bone": "root", "attachment": "body" } ],
      "skins": [ { "name": "default", "attachments": [
        { "slot": "body", "key": "body", "type": "mesh", "hull": 3,
          "uvs": [0, 0, 1, 0, 0.5, 1],
          "vertices": [1, 1, 2, 0, 1,   2, 1, 0, 0, 0.5, 2, 0, 0, 0.5,   1, 2, 4, 0, 1],
          "triangles": [0, 1, 2] } ] } ]
    })");
    ASSERT_TRUE(data);
    spSkeleton skeleton(*data);
    skeleton.updateWorldTransform();
    // The cast checks nothing itself; the getType check below confirms the kind before the mesh is
    // computed.
    auto* mesh = static_cast<spSkinnedMeshAttachment*>(skeleton.findSlot("body")->attachment);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->getType(), spAttachmentType::SkinnedMesh);
    ASSERT_EQ(mesh->getVertexCount(), 3);
    float vertices[6];
    // Each vertex is the weighted sum of its positions under its bones: the second is 0.5 * (10,
    // 0) + 0.5 * (0, 10) = (5, 5). Two floats are written per vertex.
    mesh->computeWorldVertices(skeleton, vertices);
    EXPECT_NEAR(vertices[0], 12, 1e-4);  // 2 along a at (10, 0)
    EXPECT_NEAR(vertices[1], 0, 1e-4);
    EXPECT_NEAR(vertices[2], 5, 1e-4);  // halfway between a (10, 0) and b (0, 10)
    EXPECT_NEAR(vertices[3], 5, 1e-4);
    EXPECT_NEAR(vertices[4], 0, 1e-4);  // 4 along b, which points up
    EXPECT_NEAR(vertices[5], 14, 1e-4);
    // "body" covers page pixels (0, 32) to (16, 48): v runs 0.5 to 0.75.
    EXPECT_FLOAT_EQ(mesh->uvs[4], 0.125f);
    // The third vertex's (0.5, 1) is a fraction of the picture: u is 0.5 * 16 / 64 = 0.125 and v
    // is (32 + 16) / 64 = 0.75.
    EXPECT_FLOAT_EQ(mesh->uvs[5], 0.75f);
}

TEST(SkeletonJson, AMeshCopiedOntoARotatedRegionMapsItsPictureTurned) {
    auto atlas = makeAtlas();
    auto data = readSkeleton(*atlas, R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "body", "bone": "root", "attachment": "body" } ],
      "skins": [ { "name": "default", "attachments": [
        { "slot": "body", "key": "body", "type": "mesh", "hull": 3, "edges": [0, 2, 2, 4],
          "uvs": [0, 0, 1, 0, 0, 1],
          "vertices": [1, 0, 0, 0, 1,  1, 0, 8, 0, 1,  1, 0, 0, 16, 1],
          "triangles": [0, 1, 2] } ] } ]
    })");
    ASSERT_TRUE(data);
    // Slot index 0 is "body", the only slot. The original stays with data and is only read here.
    const auto& original = static_cast<const spSkinnedMeshAttachment&>(*data->defaultSkin->getAttachment(0, "body"));
    // What the skeleton manager does to show another picture on a mesh.
    spSkinnedMeshAttachment copy("arrow");
    copy.setRegion(atlas->findRegion("arrow"));
    copy.bones = original.bones;
    copy.weights = original.weights;
    copy.triangles = original.triangles;
    // These are fractions of the picture, valid for whichever region is shown. The finished uvs
    // are not copied, since they point at the page area of "body".
    copy.regionUVs = original.regionUVs;
    copy.hullLength = original.hullLength;
    copy.edges = original.edges;
    copy.width = original.width;
    copy.height = original.height;
    // Needs both the new region and the copied regionUVs, so it comes last.
    copy.updateUVs();
    // The file's hull of 3 counts vertices, while hullLength counts their coordinates, two each.
    EXPECT_EQ(copy.hullLength, 6);
    // "arrow" lies turned clockwise on page pixels (32, 0) to (48, 8): the
    // picture's top left is the rectangle's top right, its top right the
    // bottom right and its bottom left the top left.
    const float expected[] = {0.75f, 0, 0.75f, 0.125f, 0.5f, 0};
    // Stops the test before the loop could index past a shorter array.
    ASSERT_EQ(copy.uvs.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(copy.uvs[i], expected[i]) << i;
}

TEST(SkeletonJson, EveryTruncationOfAFileIsRefusedWithoutReadingPastIt) {
    auto atlas = makeAtlas();
    const std::string full = kArmJson;
    // Stops one short of the full text. The text ends in its closing brace, so each shorter prefix
    // is incomplete; a trailing newline added to kArmJson would make the longest prefix valid and
    // fail this test.
    for (size_t length = 0; length < full.size(); ++length) {
        spSkeletonJson reader(*atlas);
        // A copy of exactly this length, so the sanitizers see any overread.
        std::string prefix = full.substr(0, length);
        EXPECT_FALSE(reader.readSkeletonData(prefix)) << length;
    }
    // The result goes unchecked because some lengths are valid, the full text among them. This
    // loop only asks that parsing each prefix ends cleanly.
    for (size_t length = 0; length <= std::string(skeletontest::kAtlasText).size(); ++length) {
        std::string error;
        spAtlas::createFromText(std::string(skeletontest::kAtlasText).substr(0, length), "", &error);
    }
}
