// A crew member's portrait and figure show one face: for every face id the
// figures' head art draws (the skeletons' "outfit_face<id>" regions), the
// portrait of that id and the figure's head both wear the skin and hair of
// the id's look (tools/faces).
#include "PngImage.h"
#include "tools/faces/FaceLook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

struct AtlasRegion {
    int x = 0, y = 0, w = 0, h = 0;
};

std::string faceResources() {
    const char* res = std::getenv("KELVARI_RESOURCES");
    return std::string(res != nullptr ? res : KELVARI_BUILD_RESOURCE_DIR) + "/";
}

// The region named name in an atlas file ("region x y w h ... name" lines);
// empty when absent.
AtlasRegion atlasRegion(const std::string& atlasPath, const std::string& name) {
    std::ifstream in(atlasPath);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, last;
        AtlasRegion region;
        if (!(words >> kind) || kind != "region" || !(words >> region.x >> region.y >> region.w >> region.h)) continue;
        for (std::string word; words >> word;) last = word;
        if (last == name) return region;
    }
    return {};
}

// Whether a pixel of the picture's box, drawn solid, lies within tolerance
// (per channel, out of 255) of the colour 0xrrggbb.
bool showsColour(const PngImage& png, const AtlasRegion& box, unsigned rgb, int tolerance) {
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const uint32_t pixel = png.pixelAt(x, y);
            if ((pixel & 0xff) != 0xff) continue;
            bool near = true;
            for (int shift : {8, 16, 24}) {
                const int drawn = static_cast<int>((pixel >> shift) & 0xff);
                const int wanted = static_cast<int>((rgb >> (shift - 8)) & 0xff);
                near = near && std::abs(drawn - wanted) <= tolerance;
            }
            if (near) return true;
        }
    }
    return false;
}

struct FaceCase {
    int faceId;
    const char* atlas;     // the figure's atlas, by the face's sex
    const char* portrait;  // the portrait's file
};

void PrintTo(const FaceCase& face, std::ostream* out) {
    *out << "face " << face.faceId;
}

class FaceLookTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceLookTest, PortraitAndFigureWearTheFacesSkinAndHair) {
    const FaceCase& face = GetParam();
    const faces::FaceLook look = faces::faceLook(face.faceId);
    std::string error;
    PngImage figure, portrait;
    ASSERT_TRUE(figure.load(faceResources() + "charactersprites/" + face.atlas + ".png", error)) << error;
    ASSERT_TRUE(portrait.load(faceResources() + face.portrait, error)) << error;
    const AtlasRegion head = atlasRegion(faceResources() + "charactersprites/" + face.atlas + ".txt",
                                         "outfit_face" + std::to_string(face.faceId));
    ASSERT_GT(head.w, 0) << "no head picture for face " << face.faceId;
    const AtlasRegion whole{0, 0, portrait.width(), portrait.height()};
    // The figure is drawn in flat colours, the portrait in lit gradients
    // around them.
    EXPECT_TRUE(showsColour(figure, head, look.skin, 3)) << "figure skin";
    EXPECT_TRUE(showsColour(portrait, whole, look.skin, 20)) << "portrait skin";
    // A bald or buzzed head shows its hair only as a shadow.
    if (look.hairStyle != faces::HairStyle::Bald && look.hairStyle != faces::HairStyle::Buzz) {
        EXPECT_TRUE(showsColour(figure, head, look.hair, 3)) << "figure hair";
        EXPECT_TRUE(showsColour(portrait, whole, look.hair, 20)) << "portrait hair";
    }
}

// Every head the figures wear (the graphics configuration's six of each).
const FaceCase kFaceCases[] = {
    {1, "kvx_char_male_1", "characters/crew_face1.png"},
    {2, "kvx_char_male_1", "characters/crew_face2.png"},
    {3, "kvx_char_male_1", "characters/crew_face3.png"},
    {4, "kvx_char_male_1", "characters/crew_face4.png"},
    {5, "kvx_char_male_1", "characters/crew_face5.png"},
    {6, "kvx_char_male_1", "characters/crew_face6.png"},
    {101, "kvx_char_female_1", "characters/crew_fem_face_101.png"},
    {102, "kvx_char_female_1", "characters/crew_fem_face_102.png"},
    {103, "kvx_char_female_1", "characters/crew_fem_face_103.png"},
    {104, "kvx_char_female_1", "characters/crew_fem_face_104.png"},
    {105, "kvx_char_female_1", "characters/crew_fem_face_105.png"},
    {106, "kvx_char_female_1", "characters/crew_fem_face_106.png"},
};

INSTANTIATE_TEST_SUITE_P(Faces, FaceLookTest, ::testing::ValuesIn(kFaceCases),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                             return "Face" + std::to_string(info.param.faceId);
                         });

}  // namespace
