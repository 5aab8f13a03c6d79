// What the game code does to the story, as the story graph check reads it.
// Recorded from the event codes' handlers that act through the story's port,
// the orbital cards' rules and a new game's story, run every way the game
// can go (StoryEventRecorder.h), from the mission factory's rows for a
// contact's story goal (StoryGoalRecorder.h) and from the captain's acts
// (StoryActRecorder.h: accepting a special mission, a story crew member's
// death or dismissal, an exploration): what each starts,
// with the flags it asks on the way (the story director's among them, each
// start after its roll of an era that pick's, and the era transition's),
// and the flags the handlers draw one of.
// Read from the sources (StorySourceScan.h): what each cinematic starts;
// what each story mission's builder starts (its steps' blocks, the rows it
// plants, its battle steps' fights) and what the options its steps offer
// (recorded: StoryStepRowsRecorder.h) start in the mission run. No event
// code's handler is read: all act through the port. The blocks the code
// starts at all are those its facts start.
// Recorded from the game's own tests run every way the game can go
// (StoryConditionRecorder.h): what each block precondition code writes and
// needs, and on what the director offers each era.
// Read from the courts' table (models/KVCourts.h): the blocks each court
// offers, on its members' flags.
// Written here by hand, each a fact of the code it names: the story
// contacts a cinematic makes and the defender's block a contact's goal
// offers. The arcs are StoryArcs.h's.
#pragma once

#include "StoryGraph.h"

// For the story's rows: the highest level a captain reaches, and the
// arguments the blocks run each event code with.
StoryCode storyCodeFacts(const StoryRows& rows);
