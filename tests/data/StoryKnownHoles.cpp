#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole).
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        // The brood's arrival brings Fleet Commander Aurel Dane while flag
        // 6210 or 6213 stands, else Fleet Commander Casimir Vey; nothing in
        // the game sets either flag, and the design names no block or event
        // that does, so the first commander never comes.
        {"Roviru brood", StoryHoleKind::UnsetFlag, {6210, 6213}},
    };
    return holes;
}
