#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole).
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        // Flags the game's code tests that nothing the walk reaches sets.
        // Set by nothing in the game or its data; 10058 only by the map's
        // test of a block's precondition code 2044 when it is already set.
        {"Coalition eras", StoryHoleKind::UnsetTestedFlag, {2001, 2050, 2109, 2118, 2121, 10007, 10011, 10012, 10058}},
        // 6009, 6014 and 6016 keep code 6003's test from drawing 6036, 6041
        // or 6043: no block, event or code of the design sets them; the
        // tests stay as designed. 10025 is written only by the map's test of
        // precondition code 2044 (block 2044 carries it), and only while
        // 10058 is set, which nothing but that same test sets.
        {"Coalition vote", StoryHoleKind::UnsetTestedFlag, {6009, 6014, 6016, 10025}},
        // 331 keeps the trooper's freeing from opening the broker's ledger
        // quest: no block, event or code of the design sets it; the test stays
        // as designed.
        {"Free Captains", StoryHoleKind::UnsetTestedFlag, {331}},
        // 5001 gives the verdict a quiet word's timer: no block, event or code
        // of the design sets the flag (code 5019 starts the quest timer of that
        // number); the test stays as designed.
        {"Highwind", StoryHoleKind::UnsetTestedFlag, {5001}},
        // No block, event or code of the design sets these; the tests stay
        // as designed: the victory address's part of the captain (9010 led,
        // 9016 took part, 9017 honoured) and its fallen (9071, 9072, 9074),
        // the arrival's debris-field escape (9028, its second variant) and
        // code 9044's kept brood score (9070).
        {"Roviru brood", StoryHoleKind::UnsetTestedFlag, {9010, 9016, 9017, 9028, 9070, 9071, 9072, 9074}},
        // 4045, the merchant's surcharge on the corsair's hunt: no block, event
        // or code of the design sets it (mission 4045 stores only its type);
        // the test stays as designed.
        {"Zudor", StoryHoleKind::UnsetTestedFlag, {4045}},
        // Tested and deleted by the taking of missions 5110 and 5402; no
        // block, event or code of the design sets them; the tests stay as
        // designed.
        {"courts", StoryHoleKind::UnsetTestedFlag, {5138, 5143}},
        // Read by missions 5313 (5308) and 5403 (5413), code 5111 (5404,
        // 5414) and the taking of missions 5110, 5313 and 5402 (5345, 5414);
        // no block, event or code of the design sets them; the tests stay as
        // designed.
        {"heirs", StoryHoleKind::UnsetTestedFlag, {5308, 5345, 5404, 5413, 5414}},
        // 2320 turns the director's pick of the pirate queen into no era: no
        // block, event or code of the design sets it (her chain ends on its
        // own with flag 2305); the test stays as designed.
        {"pirate queen", StoryHoleKind::UnsetTestedFlag, {2320}},
        // The rank list's "show hidden" setting (18), which the list only
        // reads, and the earlier outcomes the brood's arrival reads (97, 98):
        // no block, event or code of the design sets them; the tests stay as
        // designed.
        {"story director", StoryHoleKind::UnsetTestedFlag, {18, 97, 98}},
        // Flag 2097 stops code 2083; the episode starts a quest timer of that
        // number, never the flag, and no block, event or code of the design
        // sets the flag; the test stays as designed.
        {"underworld goals", StoryHoleKind::UnsetTestedFlag, {2097}},
    };
    return holes;
}
