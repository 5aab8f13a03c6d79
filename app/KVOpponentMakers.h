// Hands the opponent generators to the story's fights that are queued from
// below them: the era events' ship and crew combats and the story blocks'
// ship and crew combats. Installed once at launch.
#pragma once

class KVOpponentMakers {
public:
    static void install();
};
