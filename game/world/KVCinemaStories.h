// What the cinematics do to the story, each scene's rule over its port
// (KVCinemaStoryPort): the flags they read and set, the blocks they plant
// or hand the block player, the story contacts they bring and the scores
// and rewards they pay. A scene names its rule (its playStory) and runs it
// as it is built or left; the cinematics' catalogue gives each scene's rule
// with its row, and the story check runs every row's rule every way.
#pragma once

#include <functional>

class KVCinemaStoryPort;

class KVCinemaStories {
public:
    using Rule = void (*)(KVCinemaStoryPort&);

    // The flag that records that a cinematic's effects were applied: this
    // base plus the cinematic's event id.
    static constexpr int kEffectsAppliedStateBase = 100000;
    // The block the starport raids hand on as they end: the captain's
    // decision.
    static constexpr int kRaidFollowUpBlock = 4016;
    // How far the captain backed the doctors (the plague score's flag) once
    // they backed them to the end.
    static constexpr int kCureSupportFull = 100;

    // The quadrant arrival's branch: the first fleet commander leads while
    // a flag of the earlier story that brings him stands, else the second;
    // and the commander's name.
    static bool firstCommanderLeads(const std::function<bool(int)>& flagSet);
    static const char* commanderName(bool first);

    // The vault break-in (2022): a freed safecracker who did not stay loyal
    // escapes through the tunnel.
    static void vaultBreakIn(KVCinemaStoryPort& port);
    // The starport raids (4000, 4008): the decision block follows as the
    // scene leaves.
    static void starportRaid(KVCinemaStoryPort& port);
    // The coalition's founding (6000): the arbiter's supporters are counted
    // once.
    static void founding(KVCinemaStoryPort& port);
    // The cure's address (8000): the captains who backed the doctors to the
    // end are counted once.
    static void cure(KVCinemaStoryPort& port);
    // The arrival in the brood's quadrant (9000): the headquarters and the
    // blocks waiting there, the earlier story's outcomes, the branch's
    // flags and the story contacts it brings.
    static void quadrantArrival(KVCinemaStoryPort& port);
    // The victory over the brood (9001): its rewards, paid once.
    static void broodVictory(KVCinemaStoryPort& port);
    // The plaza address (10001): the election's result shifts influence and
    // schedules the winner's follow-up block, once.
    static void plazaAddress(KVCinemaStoryPort& port);
};
