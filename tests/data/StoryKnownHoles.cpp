#include "StoryKnownHoles.h"

// One entry per arc and kind of hole; an arc's data, once written, takes its
// entries out (the check fails on an entry that is no longer a hole).
const std::vector<StoryKnownHoles>& knownStoryHoles() {
    static const std::vector<StoryKnownHoles> holes = {
        // Flags the game's code tests that nothing the walk reaches sets.
        // No block, event or code of the design sets these; the tests stay
        // as designed: the plaza address's buried past (2050) and padded
        // report (2118), the safecracker freed of his shackles, whom the vault
        // scene and the bunker's steps read (2121), the arbiter's resignation
        // in the rumor list's era text (10007), and 10058, which the map's
        // test of a block's precondition code 2044 sets only when it is set
        // already, and 10005, whose absence the map's test of code 2043 asks.
        {"Coalition eras", StoryHoleKind::UnsetTestedFlag, {2050, 2118, 2121, 10005, 10007, 10058}},
        // 10025 is written only by the map's test of precondition code 2044
        // (block 2044 carries it), and only while 10058 is set, which nothing
        // but that same test sets.
        {"Coalition vote", StoryHoleKind::UnsetTestedFlag, {10025}},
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
        // The brood score's milestones (9050 to 9053) and its lost ship
        // (9082), which a brood mission's completion and a won fight against
        // the brood read as they lower the score: no block, event or code of
        // the design sets them, so the score stalls at its first quarter (75
        // shown) however the captain fights; the tests stay as designed.
        {"Roviru brood", StoryHoleKind::UnsetTestedFlag, {9050, 9051, 9052, 9053, 9082}},
        // 4045, the merchant's surcharge on the corsair's hunt: no block, event
        // or code of the design sets it (mission 4045 stores only its type);
        // the test stays as designed.
        {"Zudor", StoryHoleKind::UnsetTestedFlag, {4045}},
        // 4202, the pirates cleared from the dig: the Pirate Dig's vault step
        // (action 4206) tells of them gone and offers its way in past them
        // (option 4204) only while it is set; no block, event or code of the
        // design sets it, so the step always finds the pirates holding the
        // vault; the test stays as designed.
        {"warrants", StoryHoleKind::UnsetTestedFlag, {4202}},
        // The same flag as the Pirate Dig's step offers it: the vault's way
        // past the pirates (option 4204) is offered only while 4202 is set,
        // so its fight against the vault's guardians (crew fight 31, which
        // no other option starts) never comes; the step stays as designed.
        {"Zudor", StoryHoleKind::UnsetFlag, {4202}},
        {"Zudor", StoryHoleKind::UnreachedFight, {31}},
        // The bunker's inside job for a freed safecracker (option 2037) is
        // offered only while 2121 is set, which nothing sets (the Coalition
        // eras' hole above); the captain always has the other inside job.
        {"Coalition eras", StoryHoleKind::UnsetFlag, {2121}},
        // Tested and deleted by the taking of missions 5110 and 5402; no
        // block, event or code of the design sets them; the tests stay as
        // designed.
        {"courts", StoryHoleKind::UnsetTestedFlag, {5138, 5143}},
        // The court's close (code 5200) adds 5410 where 5414 is set and 5411
        // where it is not; nothing sets 5414 (the heirs' hole below), so its
        // close always adds 5411.
        {"courts", StoryHoleKind::UnsetFlag, {5414}},
        // Read by missions 5313 (5308) and 5403 (5413), code 5111 (5404,
        // 5414) and the taking of missions 5110, 5313 and 5402 (5345, 5414);
        // no block, event or code of the design sets them; the tests stay as
        // designed. 5410, which code 5200 reads, is added only where 5414 is
        // set (by the court's close and the taking of missions 5110 and
        // 5313), so it is never set either.
        {"heirs", StoryHoleKind::UnsetTestedFlag, {5308, 5345, 5404, 5410, 5413, 5414}},
        // The starport's ways past a witness against us (options 5322 and
        // 5323) are offered only while 5308 is set, which nothing sets; the
        // captain always has the ways of no witness. The taking of missions
        // 5110 and 5313 adds 5410 where 5414 is set and 5411 where it is not;
        // nothing sets 5414, so it always adds 5411.
        {"heirs", StoryHoleKind::UnsetFlag, {5308, 5414}},
        // The hidden laboratory's double agent: missions 5403 and 5404 end at
        // the prince's court (step 5416, won to block 5442) only while 5413
        // is set, which nothing sets; the scientist is always taken to the
        // sponsor's meeting (step 5415, block 5423) instead. The definitions
        // only test the flag's presence and leave its writer to the story
        // events, none of which writes it.
        {"heirs", StoryHoleKind::UnsetFlag, {5413}},
        {"heirs", StoryHoleKind::UnreachedBlock, {5442}},
        // 2320 turns the director's pick of the pirate queen into no era: no
        // block, event or code of the design sets it (her chain ends on its
        // own with flag 2305); the test stays as designed.
        {"pirate queen", StoryHoleKind::UnsetTestedFlag, {2320}},
        // The rank list's "show hidden" setting (18), which the list only
        // reads, and the earlier outcomes the brood's arrival reads (97, 98):
        // no block, event or code of the design sets them; the tests stay as
        // designed.
        {"story director", StoryHoleKind::UnsetTestedFlag, {18, 97, 98}},
        // The same flags as the brood's arrival reads them: its story rule
        // sets 9029 only while 97 is set and 9030 only while 98 is, so the
        // arrival never records either earlier outcome (9030 comes only from
        // the era's opening); the scene stays as designed.
        {"Roviru brood", StoryHoleKind::UnsetFlag, {97, 98}},
        // Flag 2097 stops code 2083; the episode starts a quest timer of that
        // number, never the flag, and no block, event or code of the design
        // sets the flag; the test stays as designed.
        {"underworld goals", StoryHoleKind::UnsetTestedFlag, {2097}},
        // Precondition codes the map tests that no block of the data carries
        // (data/data/49_story_conditions.sql gives the blocks theirs), by the
        // arc each code belongs to.
        // The story director's general tests of guest room, a civil port, a faction's port
        // and a coin toss: no block of our story asks for them, and the
        // blocks that take passengers ask for the cabin by their free-place
        // column.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {10, 11, 12, 13, 14, 30}},
        // Prince's Favour: 107 and 204 ask for a rich port of the matriarch's and the
        // explorer's faction, where codes 107 and 204 bring them in; the
        // blocks that carry those codes are offered by the faction contacts
        // of a new game at their own ports, whose ratings the galaxy draws,
        // so the test there could shut the arc for a whole game. 109 counts
        // a score as it passes; no block of the arc asks for it.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {107, 109, 204}},
        // Free Captains: 320 asks for a Rezaz port; the block that carries code 320 plays at
        // the Steel Song contact's port, where it could never pass.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {320}},
        // The vignettes of 3100: 3102 asks for a Ve Vuviri stronghold; the stranger's errands are
        // offered at his Rychart port, where it could never pass.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {3102}},
        // The Highwind, court and heir tests (5018 the court's three members
        // not all seated, 5117 flags 5168 and 5170, 5206 no warrant ambush
        // running, 5336 flags 5303, 5100 and 5302): no block's words and no
        // step of the design tie them to one block of ours.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {5018}},
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {5117, 5206}},
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {5336}},
        // Coalition vote: 6003's draw and the reading of the senates' votes
        // (6004 to 6007) write flags no block of ours reads, and the vote's
        // blocks record the votes by their own codes; 6009 asks for flags 16,
        // 17 and 24 all absent, and the votes run in the first era, which
        // flag 24 marks.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {6003, 6004, 6005, 6006, 6007, 6009}},
        // Coalition eras: 2027 asks for a well-governed House Vidive port;
        // its block, the choice to meet the envoy, is offered by a group that
        // plays at whatever port the captain lands in, so the test there
        // could lose the envoy for the whole game.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {2027}},
        // Coalition eras: 10013 weighs the power struggle's military tallies
        // and records who leads them (10008 or 10009); no block of ours
        // speaks of the military lead (the council's vote, block 10001,
        // carries 10014, the struggle's other weighing).
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {10013}},
        // Crimson pox: the plague score's marks of 50 and 25: no block of ours speaks of
        // the plague half fought or a quarter fought.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {8017, 8018}},
        // Roviru brood: its state is 0, 100 or 101 (the era's start, the razed
        // world, the missions closed): its marks of 75, 50 and 25 hold only
        // with 100, no block speaks of them, and 99 (9024, and 9043 its
        // opposite) is never its status.
        {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, {9021, 9022, 9023, 9024, 9043}},
    };
    return holes;
}

std::set<StoryHole> knownStoryHoleSet() {
    std::set<StoryHole> known;
    for (const StoryKnownHoles& entry : knownStoryHoles()) {
        for (int id : entry.ids) known.insert({entry.arc, entry.kind, id});
    }
    return known;
}
