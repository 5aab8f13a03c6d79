// What the game code does to the story, as the story graph check reads it.
// Recorded from the event codes' handlers that act through the story's port,
// the orbital cards' rules, a new game's story and the cinematics' story
// rules (each row of the cinematics' catalogue), run every way the game
// can go (StoryEventRecorder.h), from the mission factory's rows for a
// contact's story goal (StoryGoalRecorder.h) and from the captain's acts
// (StoryActRecorder.h: accepting a special mission, a story crew member's
// death or dismissal, and the word that refuses it, an exploration): what
// each starts,
// with the flags it asks on the way (the story director's among them, each
// start after its roll of an era that pick's, and the era transition's),
// and the flags the handlers draw one of.
// Recorded from the story missions' builds on a launched captain's save
// (StoryMissionRecorder.h): the story missions, and what each starts (its
// steps and their blocks, the rows it plants, the story contacts it makes,
// its battle steps' fights), with the flags it asks.
// Recorded from the story steps' rows and their outcomes
// (StoryStepRowsRecorder.h, StoryOutcomeRecorder.h): the options each story
// action offers, on the flags it offers them on, and what each option's
// outcome starts in the mission run.
// Recorded from the offers' table the screens decide by
// (KVStoryActOffers, StoryActOfferRecorder.h): the buttons that offer the
// orbital card and the exploration, on what they need; a button whose
// guards never hold is named.
// Nothing is read from the game's sources: the blocks the code starts at
// all are those its recorded facts start, and the flags it tests are those
// its recorders saw asked or the rows of the flags' tables below.
// Recorded from the game's own tests run every way the game can go
// (StoryConditionRecorder.h): what each block precondition code writes and
// needs, and on what the director offers each era.
// Read from the courts' table (models/KVCourts.h): the blocks each court
// offers, on its members' flags.
// Read from the story goals' tables (models/KVStoryGoals.h): the goals the
// eras and the quadrants' rumors give contacts and the defender's block a
// contact's goal offers.
// Read from the records' table (models/KVRecordStates.h): the rows the
// screens and the launch keep records in, taken as set where tested; and
// from the status panes', the region map's, the world's and the
// cinematics' tables (game/status/KVStatusStoryFlags.h,
// game/scene/KVMapStoryFlags.h, game/world/KVWorldStoryFlags.h,
// game/world/KVCinemaStoryFlags.h): the story flags they read; from the
// services' table (models/KVServiceStoryFlags.h): the story flags the
// services, the missions and the fights read; and from the block player's
// fixed missions' rows (game/story/KVBlockMissionEvents.h): the flags the
// missions the story's blocks ask for test. The arcs are StoryArcs.h's.
#pragma once

#include <vector>

#include "StoryGraph.h"
#include "game/story/KVStoryActOffers.h"

// For the story's rows: the highest level a captain reaches, and the
// arguments the blocks run each event code with.
StoryCode storyCodeFacts(const StoryRows& rows);

// What the screens' offers of the captain's acts add to `code`, recorded
// from `offers` (the game's are KVStoryActOffers::offers()): each that can
// hold starts its act from a new game on.
void actOfferFacts(const std::vector<KVActOffer>& offers, StoryCode& code);

// The story flags the world reads outside the story's port
// (game/world/KVWorldStoryFlags.h) and those the block player's fixed
// missions test for the rows' blocks that ask for one
// (game/story/KVBlockMissionEvents.h), added to the code's tested flags.
void addWorldFlagTests(const StoryRows& rows, StoryCode& code);
