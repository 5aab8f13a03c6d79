// The look of a crew face by its id: skin, hair, eyes, hair style and beard.
// Face ids 1.. are men, 101.. women. The portrait painter (a face seen from
// the front) and the figures' head art (the same face in profile) both draw
// from it, so a captain's or crew member's portrait matches their figure.
#pragma once

namespace faces {

enum class HairStyle { Crop, SidePart, Buzz, Bald, Mohawk, Curly, Long, Bob, Bun, Ponytail, Pixie };
enum class Beard { None, Full, Stubble, Moustache };

struct FaceLook {
    bool female = false;
    unsigned skin = 0;  // colours as 0xrrggbb
    unsigned hair = 0;
    unsigned iris = 0;
    HairStyle hairStyle = HairStyle::Crop;
    Beard beard = Beard::None;  // always None for women
};

// The look of faceId; every id has one, the same from build to build.
FaceLook faceLook(int faceId);
// The same picks for a face whose sex is not told by its id (the contacts'
// faces: a story contact's id says nothing of who they are).
FaceLook faceLook(int faceId, bool female);

// Whether faceId is a woman's face (ids from 101).
bool isFemaleFace(int faceId);

// A hair style's name in the asset notes ("crop", "long", ...).
const char* hairStyleName(HairStyle style);

}  // namespace faces
