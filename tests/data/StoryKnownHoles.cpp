#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole). Every
// story arc has none; what stays are missions no story block asks for.
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        {"defenders, hunts and deliveries",
         StoryHoleKind::UnreachedMission,
         {665, 666, 701, 702, 703, 704, 705, 706, 10021, 10022, 10023}},
    };
    return holes;
}
