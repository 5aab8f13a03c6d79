#include "tools/faces/FaceLook.h"

#include <cstdint>
#include <random>

namespace faces {

namespace {

const unsigned kFaceSkins[] = {0xf1d0b5, 0xe0b48f, 0xc9956b, 0xa8714a, 0x7d4f32, 0x5a3824, 0xf3c9a2, 0xd9a77e};
const unsigned kFaceHairs[] = {0x1b1410, 0x3b2416, 0x6b4524, 0xa8773e, 0xd8b878,
                               0x8c2f1c, 0x9a9a9a, 0xe8e2d6, 0x2a2f3a};
const unsigned kFaceIrises[] = {0x4a6b8a, 0x3f6e4a, 0x6b4a2a, 0x2f3f5f, 0x7a8a9a, 0x5a3a22};
const HairStyle kMaleStyles[] = {HairStyle::Crop, HairStyle::SidePart, HairStyle::Buzz,
                                 HairStyle::Bald, HairStyle::Mohawk,   HairStyle::Curly};
const HairStyle kFemaleStyles[] = {HairStyle::Long,     HairStyle::Bob,   HairStyle::Bun,
                                   HairStyle::Ponytail, HairStyle::Pixie, HairStyle::Curly};

template <class T, size_t N>
T pickOf(const T (&table)[N], uint32_t pick) {
    return table[pick % N];
}

}  // namespace

bool isFemaleFace(int faceId) {
    return faceId > 100;
}

FaceLook faceLook(int faceId) {
    return faceLook(faceId, isFemaleFace(faceId));
}

FaceLook faceLook(int faceId, bool female) {
    // The id seeds the picks, in this order, so each face keeps its look.
    std::mt19937 picks(static_cast<uint32_t>(faceId) * 2654435761u ^ 0x5bd1e995u);
    FaceLook look;
    look.female = female;
    look.skin = pickOf(kFaceSkins, picks());
    look.hair = pickOf(kFaceHairs, picks());
    look.iris = pickOf(kFaceIrises, picks());
    look.hairStyle = look.female ? pickOf(kFemaleStyles, picks()) : pickOf(kMaleStyles, picks());
    const uint32_t beard = picks() % 6;
    look.beard = look.female || beard > 2 ? Beard::None : static_cast<Beard>(beard + 1);
    return look;
}

const char* hairStyleName(HairStyle style) {
    static const char* const kNames[] = {"crop", "sidepart", "buzz", "bald",     "mohawk", "curly",
                                         "long", "bob",      "bun",  "ponytail", "pixie"};
    return kNames[static_cast<int>(style)];
}

}  // namespace faces
