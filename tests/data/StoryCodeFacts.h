// What the game code does to the story, as the story graph check reads it.
// Recorded from the event codes' handlers that act through the story's port,
// the orbital cards' rules, a new game's story and the cinematics' story
// rules (each row of the cinematics' catalogue), run every way the game
// can go (StoryEventRecorder.h), and from the mission factory's rows for a
// contact's story goal (StoryGoalRecorder.h): what each starts,
// with the flags it asks on the way (the story director's among them, each
// start after its roll of an era that pick's, and the era transition's).
// Recorded from the story steps' rows and their outcomes
// (StoryStepRowsRecorder.h, StoryOutcomeRecorder.h): the options each story
// action offers, on the flags it offers them on, and what each option's
// outcome starts in the mission run.
// Read from the sources (StorySourceScan.h): what an event code's handler
// registered outside the port would start, with the flag tests around it
// and the flags it clears; what
// each story mission's builder starts (its steps' blocks, the rows it
// plants, its battle steps' fights); what accepting a story mission, a
// story crew member's death or leaving and an exploration start; the flags
// the code draws one of; the blocks the code starts at all.
// Recorded from the game's own tests run every way the game can go
// (StoryConditionRecorder.h): what each block precondition code writes and
// needs, and on what the director offers each era.
// Read from the courts' table (models/KVCourts.h): the blocks each court
// offers, on its members' flags.
// Read from the story goals' tables (models/KVStoryGoals.h): the goals the
// eras and the quadrants' rumors give contacts and the defender's block a
// contact's goal offers. The arcs are StoryArcs.h's.
#pragma once

#include "StoryGraph.h"

// For the story's rows: the highest level a captain reaches, and the
// arguments the blocks run each event code with.
StoryCode storyCodeFacts(const StoryRows& rows);
