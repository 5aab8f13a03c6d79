#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole). The
// era arcs (the director, the pirate queen, the Coalition eras, the
// underworld goals, the crimson pox and the roviru brood), the courts and
// the heirs have none.
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        {"Coalition vote", StoryHoleKind::UnreachedBlock, {6001, 6002, 6012, 6023, 6057, 10024}},
        {"Coalition vote", StoryHoleKind::UnreachedMission, {6025, 6026}},
        {"Highwind",
         StoryHoleKind::AbsentBlock,
         {5045, 5046, 5047, 5048, 5056, 5072, 5087, 5088, 5089, 5090, 5091, 5094}},
        {"Highwind",
         StoryHoleKind::UnreachedBlock,
         {5000, 5002, 5005, 5006, 5013, 5014, 5015, 5016, 5017, 5019, 5020, 5049, 5061, 5063, 5252}},
        {"Highwind", StoryHoleKind::UnreachedMission, {5000, 5001}},
        {"Prince's Favour and Free Captains",
         StoryHoleKind::AbsentBlock,
         {122, 123, 124, 231, 234, 235, 236, 237, 238, 239, 240}},
        {"Prince's Favour and Free Captains",
         StoryHoleKind::UnreachedBlock,
         {100, 101, 102, 103, 105, 106, 107, 108, 110, 129, 136, 151, 200, 201, 202, 203, 204, 205, 263, 264}},
        {"Prince's Favour and Free Captains", StoryHoleKind::UnreachedMission, {1100, 1101, 1200, 1201}},
        {"Zudor", StoryHoleKind::AbsentBlock, {354, 355, 356, 357, 369}},
        {"Zudor", StoryHoleKind::UnreachedBlock, {300, 301, 302, 303, 304, 306, 307, 310, 312, 313, 314,
                                                  316, 317, 318, 319, 320, 326, 327, 362, 370, 371}},
        {"Zudor", StoryHoleKind::UnreachedMission, {1300, 1301, 1304, 1305, 1306, 1307}},
        {"clans", StoryHoleKind::AbsentBlock, {6116, 6117, 6230, 6620, 6621, 6622, 6623, 6624, 6625, 6626, 6631}},
        {"clans", StoryHoleKind::UnreachedBlock, {6218, 6219, 6220, 6221, 6222}},
        {"clans", StoryHoleKind::UnreachedMission, {6105, 6602}},
        {"defenders, hunts and deliveries",
         StoryHoleKind::UnreachedMission,
         {665, 666, 701, 702, 703, 704, 705, 706, 10021, 10022, 10023}},
        {"fighting pits", StoryHoleKind::UnreachedBlock, {2201, 2223, 2224, 2225, 2226, 2227}},
        {"fighting pits", StoryHoleKind::UnreachedMission, {2210, 2211, 2212, 2213}},
        {"fighting pits", StoryHoleKind::UnreachedFight, {23, 24}},
        {"vignettes 3100 to 3212", StoryHoleKind::AbsentBlock, {3120, 3121, 3123, 3124, 3125, 3126, 3127, 3128, 3129,
                                                                3130, 3131, 3132, 3153, 3155, 3176, 3177, 3178, 3181,
                                                                3182, 3183, 3232, 3238, 3249, 3253, 3256, 3257, 3258}},
        {"vignettes 3100 to 3212", StoryHoleKind::UnreachedBlock, {3105, 3110, 3111, 3112, 3185, 3247}},
        {"vignettes 3100 to 3212", StoryHoleKind::UnreachedMission, {3101, 3153, 3156, 3201, 3202, 3203}},
        {"vignettes 4000 to 4099", StoryHoleKind::AbsentBlock, {4036, 4054}},
        {"vignettes 4000 to 4099", StoryHoleKind::UnreachedBlock, {4047, 4048, 4049, 4051}},
        {"vignettes 4000 to 4099", StoryHoleKind::UnreachedMission, {4036, 4041, 4045}},
        {"warrants", StoryHoleKind::AbsentBlock, {4202, 4211}},
        {"warrants", StoryHoleKind::UnreachedBlock, {4100, 4102, 4103, 4104, 4105, 4106, 4107, 4108, 4109, 4110,
                                                     4111, 4118, 4142, 4148, 4149, 4150, 4151, 4160, 4161, 4162,
                                                     4171, 4207, 4208, 4209, 4220, 4221, 4222, 4223, 4226, 4227}},
        {"warrants", StoryHoleKind::UnreachedFight, {2, 3, 4, 5}},
    };
    return holes;
}
