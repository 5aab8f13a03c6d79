// What the story check still reads of the game's sources rather than
// records: every flag the game's code tests by a number or a name (a
// parameter its file's calls hand one among them), save in the folders
// whose tests are recorded or named in a table the check reads
// (testedFlags). How the screens offer the captain's acts is not read: the
// screens decide by the offers' table (KVStoryActOffers), which the check
// records (StoryActOfferRecorder.h).
//
// What the game's code starts is not read: every event code's handler acts
// through the story's port (StoryEventRecorder.h), and the captain's acts,
// the story missions' builds, the story steps' outcomes (their fights among
// them) and the cinematics' story rules are recorded too
// (StoryActRecorder.h, StoryMissionRecorder.h, StoryOutcomeRecorder.h,
// StoryEventRecorder.h).
// Nor are the flags the cinematics read: they read them by the names of
// their flags' table (game/world/KVCinemaStoryFlags.h), which the check
// reads.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryGraph.h"

// One thing an event code's handler starts: a block (with the place of its
// pending row), a story mission, a flag it sets or takes away, a fight or a
// contact's mission goal; with the flags it needs (signed, -F for F absent)
// where the handler tests one flag around it or returns early on one.
// An era opened by the code's own argument (the era transition's, as
// recorded) is the era node kStoryAnyArg.
struct CodeStart {
    StoryNode node;
    StoryPlace place = StoryPlace::BlockPlayer;
    bool removesFlag = false;
    std::vector<int> needs;
    // The handler's argument the start is known for (a case of a switch on
    // it), else kStoryAnyArg.
    int arg = kStoryAnyArg;
    // The story director's pick of an era the start is made for (one pick
    // a roll), else kStoryAnyArg.
    int pick = kStoryAnyArg;
    bool operator<(const CodeStart& other) const;
};

// A function that starts a crew fight, as the reading of a function's
// starts takes one: a call of it with a number starts that fight.
struct CrewFightStarter {
    std::string name;
    int index;
    // The class that defines it, "" for a function of a file; a call
    // qualified by another class is no call of it.
    std::string owner;
};

struct StorySourceIds {
    // The flags the game's code tests (`isSet(2306)`, `hasState(kReportState)`,
    // a state row read), by a number or a name it stands for: flag -> the
    // first place that tests it.
    std::map<int, std::string> testedFlags;
};

// The game's other sources that the reading of one file follows: the path
// of each class's .cpp by the class's name (a handler its file does not
// define is its class's, and a call of another class's function
// (`KVMissionStoryOutcomes::resolve(`) is followed where one value is read;
// its header's names count too), and the story flags' header, whose names every file may
// use.
struct StorySourceContext {
    std::map<std::string, std::string> classes;
    std::string flagNames;
    // The mission ids' names (`KVMissionIds::kStoryBribe`), which a case of
    // a switch on an option may name.
    std::map<std::string, std::set<int>> missionIds;
};

// Reads every .cpp under `root`/game.
StorySourceIds scanStorySources(const std::filesystem::path& root);

// The game's own sources so read, once a run: every check that asks shares
// the one reading.
const StorySourceIds& gameStorySources();
