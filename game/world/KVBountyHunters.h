// The four bounty hunters an enemy of the captain may hire late in a game,
// as a rule over KVHunterStoryPort: from turn 8041, one enemy drawn at
// random who has no block due may hire one of the hunters not yet hired
// (the first never against the Steel Song), once the last hire's cooldown
// is over; the hire marks the hunter and the warrant's giver, plants the
// hunter's blocks and tells the galaxy. The contacts' life runs it each
// contact step; the story check runs it every way.
#pragma once

class KVHunterStoryPort;

class KVBountyHunters {
public:
    // The turn from which the step runs.
    static constexpr int kFirstTurn = 8041;

    // One hunters' step.
    static void runStep(KVHunterStoryPort& story);
};
