#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole). Every
// arc is written whole: the table is empty.
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes;
    return holes;
}
