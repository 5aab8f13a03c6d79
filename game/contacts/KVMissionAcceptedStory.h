// What accepting a special mission type does to the story: the story states
// it sets and clears, the blocks it plants, delays or drops, the missions it
// withdraws, the era event it raises and the route it plots to a story
// contact. One row a type (or a few types alike) in a named table; a type
// without a row does nothing. Run by the contact's offer acceptance; the
// story graph check reads the rows' calls from this file.
#pragma once

class KVEGameMissionModel;
class KVRegionMap;

class KVMissionAcceptedStory {
public:
    // Runs the row of the accepted mission's type, if it has one.
    static void apply(KVRegionMap& map, KVEGameMissionModel* mission);
};
