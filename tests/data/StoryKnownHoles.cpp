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
        // Flags the game's code tests that nothing the walk reaches sets.
        // Set by code the story check does not read yet: the map's block
        // conditions (code 8008 sets 8011, code 2044 sets 10025). Set by
        // nothing in the game or its data: the rest; 10058 only by code
        // 2044 when it is already set.
        {"Coalition eras", StoryHoleKind::UnsetTestedFlag, {2001, 2050, 2109, 2118, 2121, 10007, 10011, 10012, 10058}},
        {"Coalition vote", StoryHoleKind::UnsetTestedFlag, {6009, 6014, 6016, 10025}},
        // 331 keeps the trooper's freeing from opening the broker's ledger
        // quest: no block, event or code of the design sets it; the test stays
        // as designed.
        {"Free Captains", StoryHoleKind::UnsetTestedFlag, {331}},
        // 5001 gives the verdict a quiet word's timer: no block, event or code
        // of the design sets the flag (code 5019 starts the quest timer of that
        // number); the test stays as designed.
        {"Highwind", StoryHoleKind::UnsetTestedFlag, {5001}},
        {"Roviru brood", StoryHoleKind::UnsetTestedFlag, {9010, 9016, 9017, 9028, 9070, 9071, 9072, 9074}},
        {"Zudor", StoryHoleKind::UnsetTestedFlag, {4045}},
        {"courts", StoryHoleKind::UnsetTestedFlag, {5138, 5143}},
        {"crimson pox", StoryHoleKind::UnsetTestedFlag, {8011}},
        {"heirs", StoryHoleKind::UnsetTestedFlag, {5308, 5345, 5404, 5413, 5414, 5424, 5434, 5450, 5451}},
        // 2320 turns the director's pick of the pirate queen into no era: no
        // block, event or code of the design sets it (her chain ends on its
        // own with flag 2305); the test stays as designed.
        {"pirate queen", StoryHoleKind::UnsetTestedFlag, {2320}},
        // The rank list's "show hidden" setting (18), which no screen writes,
        // and the scenes' election (96) and arrival (97, 98) states.
        {"story director", StoryHoleKind::UnsetTestedFlag, {18, 96, 97, 98}},
        // Flag 2097 stops code 2083; the episode starts a quest timer of that
        // number, never the flag.
        {"underworld goals", StoryHoleKind::UnsetTestedFlag, {2097}},
    };
    return holes;
}
