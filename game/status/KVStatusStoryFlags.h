// The story flags the status panes read to choose their lines: the rank
// list's hidden faction shown, and the rumor list's era pages (the captains
// who helped the Arbiter's vote, the Arbiter resigned, the two sides'
// standing in the Coalition's contest). The panes read them by these names;
// the story check reads the table, and each flag of it must be set by
// something a new game reaches.
#pragma once

#include "models/KVStoryIds.h"

namespace KVStatusStoryFlags {

constexpr int kHiddenFactionShown = 18;
constexpr int kCaptainsHelpedVote = KVStoryIds::kVotesHeldFlag;
constexpr int kVuviriContest = KVStoryIds::kVeVuviriTallyFlag;
constexpr int kVidiveContest = KVStoryIds::kVidiveTallyFlag;
constexpr int kArbiterResigned = 10007;

// A flag a pane reads and the pane.
struct Read {
    int flag;
    const char* pane;
};

constexpr Read kReads[] = {
    {kHiddenFactionShown, "the rank list's hidden faction"}, {kCaptainsHelpedVote, "the rumor list's Coalition page"},
    {kVuviriContest, "the rumor list's contest line"},       {kVidiveContest, "the rumor list's contest line"},
    {kArbiterResigned, "the rumor list's Arbiter page"},
};

}  // namespace KVStatusStoryFlags
