// Finds a text on the running scene as a player would look for it: the
// topmost shown label that reads that text (its lines joined by spaces), or
// the topmost shown picture button or node whose hover is titled so or whose
// picture shows those words. A label that names the icon button beside it
// (the one button of its group, nameless, or the one its own hover names)
// stands for that button. A caption on a button that takes no taps (a
// disabled one, or one in a disabled menu) is not there to press, however
// plainly it shows. Scripted runs tap controls by their caption this way, so
// a script does not depend on where a screen happens to lay them out.
#pragma once

#include <string>

namespace platform {

class ScreenText {
public:
    // The label's centre in design points measured from the top left, as
    // script coordinates are; false when no shown label reads the text.
    static bool find(const std::string& text, float* x, float* y);
    // The same, looked for beside another caption: in the nearest group of
    // nodes around the caption `within` that holds the text, the one nearest
    // that caption (the "Land" of one zone's card). Where the caption heads
    // a block of that group (a slot's heading over its card, in a stack or
    // grid holding them all), the one in the nearest such block, however
    // near the button of the block above.
    static bool findWithin(const std::string& text, const std::string& within, float* x, float* y);
};

}  // namespace platform
