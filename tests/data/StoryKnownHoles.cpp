#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole). The
// era arcs (the director, the pirate queen, the Coalition eras, the
// underworld goals, the crimson pox and the roviru brood) have none.
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        {"courts", StoryHoleKind::AbsentBlock, {5118, 5120, 5121, 5122, 5123, 5124, 5125, 5126, 5127, 5139,
                                                5140, 5141, 5144, 5145, 5146, 5180, 5181, 5184, 5207, 5230}},
        {"courts",
         StoryHoleKind::UnreachedBlock,
         {5100, 5111, 5116, 5131, 5200, 5201, 5202, 5203, 5204, 5205, 5212, 5213, 5214, 5226, 5253}},
        {"courts", StoryHoleKind::UnreachedMission, {5101, 5110, 5120, 5201}},
        {"courts", StoryHoleKind::UnreachedCourt, {2, 2020}},
        {"defenders, hunts and deliveries",
         StoryHoleKind::UnreachedMission,
         {665, 666, 701, 702, 703, 704, 705, 706, 10021, 10022, 10023}},
        {"heirs",
         StoryHoleKind::AbsentBlock,
         {5313, 5314, 5315, 5316, 5317, 5319, 5320, 5331, 5339, 5372, 5415, 5416, 5418, 5427, 5442}},
        {"heirs", StoryHoleKind::UnreachedBlock, {5310, 5318, 5330, 5332, 5333, 5334, 5335, 5337, 5373, 5401,
                                                  5407, 5410, 5411, 5412, 5413, 5414, 5419, 5422, 5423, 5449}},
        {"heirs", StoryHoleKind::UnreachedMission, {5310, 5311, 5312, 5313, 5314, 5315, 5316, 5317, 5402, 5403, 5404}},
        {"heirs", StoryHoleKind::UnreachedFight, {15, 16}},
    };
    return holes;
}
