// What the game code does to the story, as the story graph check reads it:
// the blocks a new game, the director, the era transition, the event codes,
// the cinematics, the missions' steps and the contacts' story hooks make
// due; the flags they set; the missions, fights and goals they start; the
// story missions the factory builds; the courts; and the arcs with their
// ends. These tables follow the code they name (game/world, game/cinema,
// game/missions/story, game/contacts, game/newgame): a change there that
// plants another block changes its line here.
#pragma once

#include "StoryGraph.h"

StoryCode storyCodeFacts();
