/*
 * Runs a story condition over and over through a port that answers its questions from a script of
 * picks, until the script has no untried pick left. Within a run the answers stay consistent,
 * since each question about a flag or rating narrows a range that later questions are held to.
 * Each run becomes one way, with its result, its writes and the flags it needed, and
 * storyPreCodeOf folds the ways into one record. Only the script carries over between runs, so a
 * condition must ask the same questions whenever it gets the same answers.
 */
#include "StoryConditionRecorder.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/world/KVStoryConditions.h"

namespace {

// The question keys of the values asked once a run.
enum QuestionKey {
    kLandedKey = 1,
    kWildKey,
    kFactionKey,
    kRegionKey,
    kMoneyKey,
    kFreeHoldKey,
    kGuestsKey,
    kGuestRoomKey,
    kAmbushKey,
    kLevelKey,
    // The contact type is added to this base, so types from 0 up stay clear of the keys above,
    // which end at 10.
    kContactKeys = 100
};

// What the galaxy's zones hold: factions 0 (none) to 12, ratings and law 0
// to 12.
constexpr int kHighestFaction = 12;
constexpr int kHighestRating = 12;
// How many of its lowest values a number read as such is read as.
constexpr int kNumbersRead = 5;
// Plenty of money and of hold.
constexpr int kPlentyOfMoney = 1 << 30;
constexpr int kPlentyOfHold = 1 << 20;

}  // namespace

// Clips the span to the range, then compares its length with the excluded values inside it. With 2
// excluded, 2 to 2 holds nothing (1 against 1), while 2 to 3 still holds 3.
bool StoryConditionRecorder::Range::holds(int from, int to) const {
    from = std::max(from, lo);
    to = std::min(to, hi);
    if (from > to) return false;
    const auto first = excluded.lower_bound(from);
    const auto last = excluded.upper_bound(to);
    return static_cast<long>(to) - from + 1 > std::distance(first, last);
}

std::vector<StoryConditionWay> StoryConditionRecorder::waysOf(const std::function<bool(KVStoryConditionPort&)>& test) {
    std::vector<StoryConditionWay> ways;
    script_.clear();
    do {
        // All but the script is reset here; leftover ranges or writes would force answers in the
        // next run.
        next_ = 0;
        answers_.clear();
        asked_.clear();
        written_.clear();
        ratings_.clear();
        way_ = StoryConditionWay{};
        way_.passed = test(*this);
        way_.asked = neededFlags();
        for (const auto& [flag, range] : asked_) way_.tested.push_back(flag);
        ways.push_back(way_);
    } while (nextWay());
    return ways;
}

// Replays the pick scripted for this question, or adds a new entry that starts at pick 0.
int StoryConditionRecorder::choose(int count) {
    if (next_ == script_.size()) script_.push_back({0, count});
    return script_[next_++].pick;
}

// Only a question still open both ways takes a script entry; a forced answer adds no run.
bool StoryConditionRecorder::decide(bool yes, bool no) {
    if (yes && no) return choose(2) == 1;
    return yes;
}

int StoryConditionRecorder::chooseOnce(int key, int lowest, int highest) {
    auto known = answers_.find(key);
    if (known != answers_.end()) return known->second;
    const int answer = lowest + choose(highest - lowest + 1);
    answers_[key] = answer;
    return answer;
}

// Steps to the next script depth first: used-up picks are popped from the end and the last one
// left is raised. After picks 0, 1 of two each, the script becomes just 1, and the second question
// starts again at 0.
bool StoryConditionRecorder::nextWay() {
    script_.resize(next_);
    while (!script_.empty() && script_.back().pick + 1 >= script_.back().count) script_.pop_back();
    if (script_.empty()) return false;
    ++script_.back().pick;
    return true;
}

// A yes lifts the lower bound past the value and a no drops the upper bound to it, so a repeated
// question gets the same answer without a new pick.
bool StoryConditionRecorder::above(Range& range, int value) {
    const bool answer = decide(range.holds(value + 1, range.hi), range.holds(range.lo, value));
    if (answer) {
        range.lo = std::max(range.lo, value + 1);
    } else {
        range.hi = std::min(range.hi, value);
    }
    return answer;
}

bool StoryConditionRecorder::equals(Range& range, int value) {
    const bool other = range.holds(range.lo, value - 1) || range.holds(value + 1, range.hi);
    const bool answer = decide(range.holds(value, value), other);
    if (answer) {
        range.lo = value;
        range.hi = value;
    } else {
        range.excluded.insert(value);
    }
    return answer;
}

// Pins the range to the value picked, so later comparisons in the run agree with it. An unasked
// flag is read as -1 first, then as statuses from 0 up, five values at most.
int StoryConditionRecorder::readNumber(Range& range) {
    std::vector<int> values;
    for (int value = range.lo; value <= range.hi && static_cast<int>(values.size()) < kNumbersRead; ++value) {
        if (range.excluded.count(value) == 0) values.push_back(value);
    }
    const int value = values.empty() ? range.lo : values[static_cast<std::size_t>(choose(values.size()))];
    range.lo = value;
    range.hi = value;
    return value;
}

// The value -1 stands for an absent flag. A flag asked before keeps its narrowed range, as emplace
// leaves an existing entry alone.
StoryConditionRecorder::Range& StoryConditionRecorder::askedFlag(int flag) {
    return asked_.emplace(flag, Range{-1, kStoryStatusHighest, {}}).first->second;
}

// A flag is needed when its range has lost -1, and needed absent (negative) when only -1 is left.
// Status above 2 answered yes needs the flag; answered no it leaves -1 to 2, which needs nothing.
std::vector<int> StoryConditionRecorder::neededFlags() const {
    std::vector<int> needs;
    for (const auto& [flag, range] : asked_) {
        if (!range.holds(0, kStoryStatusHighest)) needs.push_back(-flag);
        if (!range.holds(-1, -1)) needs.push_back(flag);
    }
    return needs;
}

// What the run itself wrote answers first, so reading it back adds no need.
bool StoryConditionRecorder::flagSet(int flag) {
    auto written = written_.find(flag);
    if (written != written_.end()) return written->second != -1;
    return above(askedFlag(flag), -1);
}

int StoryConditionRecorder::flagStatus(int flag) {
    auto written = written_.find(flag);
    if (written != written_.end()) return written->second;
    return readNumber(askedFlag(flag));
}

bool StoryConditionRecorder::flagStatusAbove(int flag, int value) {
    auto written = written_.find(flag);
    if (written != written_.end()) return written->second > value;
    return above(askedFlag(flag), value);
}

bool StoryConditionRecorder::flagStatusIs(int flag, int value) {
    auto written = written_.find(flag);
    if (written != written_.end()) return written->second == value;
    return equals(askedFlag(flag), value);
}

void StoryConditionRecorder::setFlag(int flag, int value) {
    // The needs are taken as they stand at the write; questions asked later in the run do not add
    // to them.
    way_.writes.push_back({flag, neededFlags()});
    written_[flag] = value;
}

void StoryConditionRecorder::removeFlag(int flag) {
    // A removal shapes the run's later answers but is not listed among the way's writes.
    written_[flag] = -1;
}

bool StoryConditionRecorder::landed() {
    return chooseOnce(kLandedKey, 0, 1) == 1;
}

bool StoryConditionRecorder::zoneWild() {
    return chooseOnce(kWildKey, 0, 1) == 1;
}

int StoryConditionRecorder::zoneFaction() {
    return chooseOnce(kFactionKey, 0, kHighestFaction);
}

bool StoryConditionRecorder::zoneAbove(KVStoryZoneRating rating, int floor) {
    // Each rating keeps its own range for the run: once it is not above 3, it cannot be above 5.
    Range& range = ratings_.emplace(static_cast<int>(rating), Range{0, kHighestRating, {}}).first->second;
    return above(range, floor);
}

bool StoryConditionRecorder::zoneHasContactOfType(int contactType) {
    return chooseOnce(kContactKeys + contactType, 0, 1) == 1;
}

int StoryConditionRecorder::currentRegion() {
    // Five regions are tried, -1 to 3.
    return chooseOnce(kRegionKey, -1, kNumbersRead - 2);
}

int StoryConditionRecorder::captainLevel() {
    return chooseOnce(kLevelKey, 0, highestLevel_);
}

int StoryConditionRecorder::money() {
    // Either nothing or plenty, so a price check is tried on both sides without listing amounts.
    return chooseOnce(kMoneyKey, 0, 1) * kPlentyOfMoney;
}

int StoryConditionRecorder::freeHold() {
    return chooseOnce(kFreeHoldKey, 0, 1) * kPlentyOfHold;
}

int StoryConditionRecorder::guestsAboard() {
    return chooseOnce(kGuestsKey, 0, 1);
}

int StoryConditionRecorder::guestRoom() {
    return chooseOnce(kGuestRoomKey, 0, 1);
}

bool StoryConditionRecorder::warrantAmbushRunning() {
    return chooseOnce(kAmbushKey, 0, 1) == 1;
}

int StoryConditionRecorder::randomBelow(int count) {
    // Rolls are not remembered by key, so each call is a fresh question; a count of 1 or less
    // gives 0 without one.
    return count <= 1 ? 0 : choose(count);
}

bool StoryConditionRecorder::randomCoin() {
    return choose(2) == 1;
}

// Needs are what all passing ways share, while writes and tested flags come from failed ways too.
// Passing ways needing 3, 5 and 3, -8 leave just 3.
StoryPreCode storyPreCodeOf(const std::vector<StoryConditionWay>& ways) {
    StoryPreCode code;
    code.passes = false;
    std::set<int> needs;
    std::set<std::pair<int, std::vector<int>>> writes;
    std::set<int> tested;
    for (const StoryConditionWay& way : ways) {
        for (const StoryPreCodeWrite& write : way.writes) writes.insert({write.flag, write.needs});
        tested.insert(way.tested.begin(), way.tested.end());
        if (!way.passed) continue;
        const std::set<int> asked(way.asked.begin(), way.asked.end());
        if (!code.passes) {
            // The first passing way seeds the needs; intersecting with the empty starting set
            // would always leave none.
            needs = asked;
        } else {
            std::set<int> both;
            std::set_intersection(needs.begin(), needs.end(), asked.begin(), asked.end(),
                                  std::inserter(both, both.end()));
            needs = both;
        }
        code.passes = true;
    }
    code.needs.assign(needs.begin(), needs.end());
    code.tested.assign(tested.begin(), tested.end());
    for (const auto& [flag, wayNeeds] : writes) code.writes.push_back({flag, wayNeeds});
    return code;
}

std::map<int, StoryPreCode> recordStoryConditions(int highestLevel) {
    std::map<int, StoryPreCode> codes;
    StoryConditionRecorder recorder(highestLevel);
    for (int code : KVStoryConditions::codes()) {
        codes[code] = storyPreCodeOf(
            recorder.waysOf([code](KVStoryConditionPort& port) { return KVStoryConditions::passes(code, 0, port); }));
    }
    return codes;
}

std::map<int, StoryPreCode> recordEraOffers(int highestLevel) {
    StoryConditionRecorder recorder(highestLevel);
    std::map<int, StoryPreCode> offers;
    for (int era : KVStoryConditions::offerableEras()) {
        // The whole offer is rerun for each era, and a way passes when this era is among those
        // offered, so the needs are this era's own.
        offers[era] = storyPreCodeOf(recorder.waysOf([era](KVStoryConditionPort& port) {
            const std::vector<int> offered = KVStoryConditions::eraOffers(port);
            return std::find(offered.begin(), offered.end(), era) != offered.end();
        }));
    }
    return offers;
}

// The sets sort the inputs, as set_intersection requires, and drop repeats. Signs count: 4 and -4
// do not match.
std::vector<int> neededOnBoth(const std::vector<int>& one, const std::vector<int>& other) {
    std::set<int> a(one.begin(), one.end());
    std::set<int> b(other.begin(), other.end());
    std::vector<int> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}
