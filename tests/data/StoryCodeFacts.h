// What the game code does to the story, as the story graph check reads it.
// Read from the sources (StorySourceScan.h): what each event code's handler
// starts, with the one-flag tests around it and the flags it clears; what
// accepting a story mission, a story crew member's death or leaving, an
// orbital card and an exploration start; the flags the code draws one of;
// the blocks the code starts at all. Written here by hand, each a fact of
// the code it names: what a new game, the director, the era transition, the
// cinematics and the missions' steps plant, what the reading cannot see in
// a handler (a template's row, a helper's argument, a table's draw), the
// story missions' goals, the courts and the arcs with their real ends.
#pragma once

#include "StoryGraph.h"

StoryCode storyCodeFacts();
