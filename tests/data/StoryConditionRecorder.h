// The story's conditions as the story check sees them: each precondition
// code's test and the director's era offer (KVStoryConditions) run through a
// port that answers every way the game can, one way a run, until every way
// is taken. A question is answered every way that agrees with the answers
// given before on the way: a flag absent or set, its status (-1 absent) in
// any range, the landed zone wild or civil, of any faction, each rating
// above a floor or not, money, hold and guests none or plenty, a captain of
// each level from none to the highest the data lets one reach, each draw
// every value it can draw. A status read as a number (not compared) is read
// as one of the few lowest its way allows. A way records the flags it asked
// (signed: -F for F absent, only where the answers decide it), whether the
// test passed, and each flag it wrote with the flags asked before.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "StoryGraph.h"
#include "game/world/KVStoryConditionPort.h"

// The highest status a flag is asked with.
constexpr int kStoryStatusHighest = 1 << 20;

// One way through a test.
struct StoryConditionWay {
    bool passed = false;
    std::vector<int> asked;   // signed, where the answers decide it
    std::vector<int> tested;  // every flag asked
    std::vector<StoryPreCodeWrite> writes;
};

class StoryConditionRecorder : public virtual KVStoryConditionPort {
public:
    // A captain is asked of each level from none (0) to the highest.
    explicit StoryConditionRecorder(int highestLevel) : highestLevel_(highestLevel) {}

    // Every way the test can go.
    std::vector<StoryConditionWay> waysOf(const std::function<bool(KVStoryConditionPort&)>& test);

    bool flagSet(int flag) override;
    int flagStatus(int flag) override;
    bool flagStatusAbove(int flag, int value) override;
    bool flagStatusIs(int flag, int value) override;
    void setFlag(int flag, int value) override;
    void removeFlag(int flag) override;
    bool landed() override;
    bool zoneWild() override;
    int zoneFaction() override;
    bool zoneAbove(KVStoryZoneRating rating, int floor) override;
    bool zoneHasContactOfType(int contactType) override;
    int currentRegion() override;
    int captainLevel() override;
    int money() override;
    int freeHold() override;
    int guestsAboard() override;
    int guestRoom() override;
    bool warrantAmbushRunning() override;
    void raiseScore(int, int) override {}
    void gainReputation(int, int) override {}
    int randomBelow(int count) override;
    bool randomCoin() override;

protected:
    // The answer to the next question of the run, of `count` answers: the
    // run's script says it, or the question is new and takes the first.
    int choose(int count);
    // The flags the way asked so far, signed, where the answers decide it.
    std::vector<int> neededFlags() const;

private:
    // The values a number may still have on this way: lo to hi, but those
    // excluded.
    struct Range {
        int lo;
        int hi;
        std::set<int> excluded;
        bool holds(int from, int to) const;
    };
    // A yes or no that the way allows either or only one of.
    bool decide(bool yes, bool no);
    // The same question is answered alike throughout a run.
    int chooseOnce(int key, int lowest, int highest);
    bool above(Range& range, int value);
    bool equals(Range& range, int value);
    int readNumber(Range& range);
    // Moves the script to the next way; false once every way is taken.
    bool nextWay();
    // The flag's range as asked (a flag written on the way reads as written).
    Range& askedFlag(int flag);

    struct Choice {
        int pick;
        int count;
    };
    int highestLevel_;
    std::vector<Choice> script_;
    std::size_t next_ = 0;
    std::map<int, int> answers_;    // question key -> answer
    std::map<int, Range> asked_;    // flag -> its range as the way asked it
    std::map<int, int> written_;    // flag -> status the way wrote (-1 taken away)
    std::map<int, Range> ratings_;  // rating -> its range
    StoryConditionWay way_;
};

// What a test does to the story, as the graph walks it, from its ways: the
// flags every passing way needs, whether any way passes, and each write
// with what its way needed.
StoryPreCode storyPreCodeOf(const std::vector<StoryConditionWay>& ways);

// The flags two ways that reach one start both needed: what the start needs
// when it is reached on either.
std::vector<int> neededOnBoth(const std::vector<int>& one, const std::vector<int>& other);

// Each precondition code with a test, so recorded, for a captain who can
// reach `highestLevel`.
std::map<int, StoryPreCode> recordStoryConditions(int highestLevel);

// Each era the director offers, so recorded: the ways on which the offer
// holds it.
std::map<int, StoryPreCode> recordEraOffers(int highestLevel);
