// The story ids the game's code names, read from its sources rather than
// copied by hand: the crew and ship fight rows that a mission run, an era
// event or a story mission starts, the blocks that mission steps and
// contacts play, and the story missions of the mission factory's table. A
// start taken out of the code is gone from here too.
//
// What is read: every call that starts a story fight with a number, a
// constant of its file, a variable its file assigns a constant to, a choice
// of two numbers or a function of its file that returns numbers; the fight
// tables of the launch helpers; the block setters of mission steps and the
// blocks given to contacts, zones and the save; the rows of the story
// mission table.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

struct StorySourceIds {
    // id -> the first place that names it ("game/.../File.cpp").
    std::map<int, std::string> crewFights;
    std::map<int, std::string> shipFights;
    std::map<int, std::string> blocks;
    std::set<int> storyMissions;
};

// Reads every .cpp under `root`/game.
StorySourceIds scanStorySources(const std::filesystem::path& root);

// The ids one source text names, `where` its name; the scan of one file.
void scanStorySource(const std::string& text, const std::string& where, StorySourceIds& ids);
