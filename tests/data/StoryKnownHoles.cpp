#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole). Every
// story arc has none; what stays are the defender missions a story block may
// ask for but none does: a block asks them for the contact it plays at, and
// they take their worlds from that contact's faction in the quadrant the
// Vozezeri raid, a quadrant of a faction drawn at random, so no story
// contact a block can reach would be sure to have one.
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        {"defenders, hunts and deliveries", StoryHoleKind::UnreachedMission, {665, 666}},
    };
    return holes;
}
