// What accepting a special mission type does to the story: the rule of
// KVStoryActs run over the captain's save (KVMapStoryActs). Run by the
// contact's offer acceptance.
#pragma once

class KVEGameMissionModel;
class KVRegionMap;

class KVMissionAcceptedStory {
public:
    // Runs the row of the accepted mission's type, if it has one.
    static void apply(KVRegionMap& map, KVEGameMissionModel* mission);
};
