// Hands the mission factory to every part of the game that asks for
// missions from below it: the story's era events, the block player's
// mission blocks and the orbital operations' delivery offers. Installed
// once at launch.
#pragma once

class KVMissionMakers {
public:
    static void install();
};
