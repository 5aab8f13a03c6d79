// What each story mission's build starts, as the story check sees it: every
// row of the mission factory's story table (KVStoryMissionTable) built by the
// game's own definition on a launched captain's save (on two seeds, the rest
// of the save as the launch left it), through a story build
// port that answers every way the game can (each story flag absent or set, a
// story contact present or not, a rumor's zone known or not, each value of a
// draw that picks the steps) and records what the build plants (a block
// pending at a zone, a planet or a contact, a story flag written, a story
// contact made with the goal it carries) and the event codes it runs, with
// the flags the way asked before. What the build stored is read back from the
// save: each step's action, its blocks (before, on a win, on a loss) and a
// battle step's fight (action 7 a ship fight, 8 a crew fight, by its altId).
// A row no way offers a mission for is no story mission. A start on several
// ways needs what all of them needed.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "StoryCodeStart.h"
#include "game/missions/story/KVStoryBuildPort.h"

// One step of a built mission as stored.
struct StoryBuiltStep {
    int action = 0;
    int altId = 0;
    int preBlock = 0;
    int winBlock = 0;
    int lossBlock = 0;
};

// What a story mission's build starts from its stored steps: the step's
// action, its blocks at their places and a battle step's fight, each
// needing `needs`.
std::set<CodeStart> storyStepStarts(const std::vector<StoryBuiltStep>& steps, const std::vector<int>& needs);

class StoryMissionRecorder : public StoryConditionRecorder, public KVStoryBuildPort {
public:
    StoryMissionRecorder() : StoryConditionRecorder(0) {}

    // Every way of one build: `build` builds the mission through this port
    // and answers the steps it stored (none when no mission was offered).
    // What the ways start, and whether any offered a mission; the flags they
    // asked are added to `tested`.
    std::set<CodeStart> startsOf(const std::function<std::vector<StoryBuiltStep>(KVStoryBuildPort&)>& build,
                                 bool& offered, std::set<int>& tested);

    bool hasState(int stateType) override { return flagSet(stateType); }
    bool hasStoryContact(int) override { return choose(2) == 1; }
    int drawBelow(int count) override { return randomBelow(count); }
    bool addRumorZone(int) override { return choose(2) == 1; }
    // No zone kept: the build picks its own, as on the launched save, where
    // no story has kept one.
    int keptZone(int) override { return 0; }
    void plantBlock(KVStoryBuildPlace place, int rowId, int blockId, int turn) override;
    void writeState(int stateType, int status, bool replace) override;
    int insertStoryContact(KVEGameContactModel* contact) override;
    void runEraEvent(int code, int argument) override;

private:
    void start(const StoryNode& node, StoryPlace place);

    std::vector<CodeStart> starts_;  // this way's
};

// What each story mission's build starts, as recorded: the story missions
// (the table's rows a way offers a mission for), what each starts, and the
// flags the builds ask (flag -> the mission that asks).
struct StoryMissionFacts {
    std::set<int> missions;
    std::map<int, std::set<CodeStart>> starts;
    std::map<int, std::string> testedFlags;
};
const StoryMissionFacts& recordStoryMissions();
