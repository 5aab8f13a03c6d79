// What the captain's acts start, as the story check sees them: each rule of
// KVStoryActs (a special mission accepted, by its type; a story crew
// member's death and dismissal, by the character; the exploration's card
// that finds the pirates' dig) run through its port answered every way the
// game can (the conditions' answers of StoryConditionRecorder for the
// flags, a story contact there or none, the zone's world found or not), and
// each start recorded with the flags its way asked before it. A start on
// several ways needs what all of them needed; a flag counts as cleared only
// where every way clears it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "StoryCodeStart.h"
#include "game/story/KVExplorationStoryPort.h"
#include "game/story/KVStoryActPort.h"

class StoryActRecorder : public StoryConditionRecorder, public KVStoryActPort, public KVExplorationStoryPort {
public:
    StoryActRecorder() : StoryConditionRecorder(0) {}

    // What the act starts, every way; the flags it asked on any way are
    // added to `tested`.
    std::set<CodeStart> startsOf(const std::function<void()>& act, std::set<int>& tested);

    bool flagSet(int flag) override { return StoryConditionRecorder::flagSet(flag); }
    int flagStatus(int flag) override { return StoryConditionRecorder::flagStatus(flag); }
    void setFlag(int flag, int value) override;
    void addFlag(int flag, int value) override;
    void removeFlag(int flag) override;
    void clearQuestTimer(int) override {}
    void addRegionBlock(int blockId, int, int) override;
    void addZoneBlock(int, int blockId, int) override;
    void addPlanetBlock(int, int blockId, int) override;
    void removeBlock(int) override {}
    void delayZoneBlock(int, int) override {}
    void dropMission(int) override {}
    bool storyContactExists(int) override { return choose(2) == 1; }
    int storyContactZone(int) override { return kRecordedPlace; }
    int storyContactRep(int) override { return 0; }
    void deleteStoryContactRow(int) override {}
    int zonePlanet(int) override;
    void routeToZone(int) override {}
    void runEvent(int code, int argument) override;
    void addAcceptedMission(int missionType) override;
    void playFollowUpBlock(int blockId) override;

private:
    void start(const StoryNode& node, StoryPlace place = StoryPlace::BlockPlayer, bool removes = false);

    // The contact, zone or world a way is given.
    static constexpr int kRecordedPlace = 1;
    std::vector<CodeStart> starts_;  // this way's
};

// What the captain's acts start, so recorded, by the act (storyMission of
// the type accepted, storyCrew of the character lost or dismissed,
// storyAct(kStoryActExploration)); and the flags they ask: flag -> the
// first act that asks it.
struct StoryActFacts {
    std::map<StoryNode, std::set<CodeStart>> starts;
    std::map<int, std::string> testedFlags;
};
const StoryActFacts& recordStoryActs();
