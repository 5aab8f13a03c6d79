// What the mission factory does for a contact's story goal, as the story
// check sees it: each goal's row of KVStoryGoalMissions run through a port
// that answers every way the game can (the flags absent or set, an offer
// counter within its offers or past them, each value of a die, a coin, a
// roll or a pick among the missions left, none where none is left) and
// records the missions each way offers and the flags it writes, with the
// flags the way asked before. A start on several ways needs what all of
// them needed.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "StoryCodeStart.h"
#include "game/missions/KVStoryGoalMissions.h"
#include "game/missions/KVStoryGoalPort.h"

class StoryGoalRecorder : public StoryConditionRecorder, public KVStoryGoalPort {
public:
    StoryGoalRecorder() : StoryConditionRecorder(0) {}

    // What the goal's row starts, every way; the flags it asked on any way
    // are added to `tested`.
    std::set<CodeStart> startsOf(const KVStoryGoalMissions::Row& row, std::set<int>& tested);

    bool flagSet(int flag) override { return StoryConditionRecorder::flagSet(flag); }
    int flagStatus(int flag) override { return StoryConditionRecorder::flagStatus(flag); }
    bool flagStatusAbove(int flag, int value) override { return StoryConditionRecorder::flagStatusAbove(flag, value); }
    void setFlag(int flag, int value) override;
    int randomFrom1(int count) override;
    bool randomCoin() override { return StoryConditionRecorder::randomCoin(); }
    int rollMission(const std::vector<KVStoryGoals::GoalMission>& missions) override;
    int pickMission(const std::vector<int>& missions) override;
    void offerMission(int missionType) override;
    void workAgainstRivalHouse(bool) override {}
    void feudWithRivalHouse(bool) override {}
    void turnContactPolitical() override {}
    void turnContactPeaceful() override {}

private:
    void start(const StoryNode& node);

    std::vector<CodeStart> starts_;  // this way's
};

// What the story goals start, as recorded: the goals with a row, what each
// offers and writes, and the flags the rows ask (flag -> the goal that asks).
struct StoryGoalFacts {
    std::set<int> goals;
    std::map<int, std::set<CodeStart>> starts;
    std::map<int, std::string> testedFlags;
};
const StoryGoalFacts& recordStoryGoals();
