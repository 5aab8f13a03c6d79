// The story rows of the packaged game data, read once for every check that
// walks the story graph.
#pragma once

#include "StoryGraph.h"

class PackagedGameData;

StoryRows loadStoryRows(PackagedGameData& data);

// The highest level a captain reaches: the data's crew level cap.
int storyHighestLevel(PackagedGameData& data);
