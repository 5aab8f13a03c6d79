#include "StoryEventRecorder.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <tuple>
#include <utility>

#include "game/cinema/KVCinemaCatalog.h"
#include "game/newgame/KVNewGameStory.h"
#include "game/world/KVBountyHunters.h"
#include "game/world/KVContactEntryStory.h"
#include "game/world/KVStoryFlags.h"
#include "models/KVStoryIds.h"

namespace {

// A draw of 1 up to more than this, the captain's level and faction are
// answered at their lowest and highest value only: the handlers take them as
// amounts, turns and factions to write, never to choose what they start
// (their choices draw with randomBelow, every value of which is taken).
constexpr int kDrawnWhole = 3;
// The turn the handlers are run at (the zone and region they read are the
// recorder's kRecordedPlace).
constexpr int kRecordedTurn = 1;
// A captain's faction: none (0) or one of the twelve.
constexpr int kHighestCaptainFaction = 12;
// The factions a world's navy can be of: the first nine.
constexpr int kLastNavyFaction = 9;
// Later than any turn a story asks about.
constexpr int kLatestTurn = 1 << 30;
// The era kinds a game can be in: none (0) to the last era of the story.
constexpr int kLastEraKind = 12;
// A contact's standing with the captain, at its lowest and highest.
constexpr int kLowestContactRep = -100;
constexpr int kHighestContactRep = 100;

StoryPlace placeOf(KVStoryBlockPlace place) {
    switch (place) {
    case KVStoryBlockPlace::Region:
        return StoryPlace::Region;
    case KVStoryBlockPlace::Zone:
        return StoryPlace::Zone;
    case KVStoryBlockPlace::Planet:
        return StoryPlace::Planet;
    case KVStoryBlockPlace::Contact:
        return StoryPlace::Contact;
    }
    return StoryPlace::BlockPlayer;
}

// A start as the check keys it, its needs aside.
auto keyOf(const CodeStart& start) {
    return std::make_tuple(start.node, start.place, start.removesFlag);
}

// The flags first..first+count-1 of a branch drawn among them.
std::vector<int> branchRun(int first, int count) {
    std::vector<int> run;
    for (int flag = first; flag < first + count; ++flag) run.push_back(flag);
    return run;
}

}  // namespace

std::set<CodeStart> StoryEventRecorder::startsOf(KVStoryEvents::Handler handler, int argument, std::set<int>& tested) {
    return startsOfEveryWay([&] { handler(*this, argument); }, argument, tested);
}

std::set<CodeStart> StoryEventRecorder::startsOfEveryWay(const std::function<void()>& run, int argument,
                                                         std::set<int>& tested) {
    std::vector<std::vector<CodeStart>> ways;
    for (const StoryConditionWay& way : waysOf([&](KVStoryConditionPort&) {
             starts_.clear();
             storyContacts_.clear();
             level_ = -1;
             dataRows_.clear();
             turnLowest_ = 0;
             turnHighest_ = kLatestTurn;
             pick_ = kStoryAnyArg;
             impossible_ = false;
             run();
             if (!impossible_) ways.push_back(starts_);
             return true;
         })) {
        tested.insert(way.tested.begin(), way.tested.end());
    }
    // A start made on some way before or without the era's roll is no
    // pick's.
    std::set<decltype(keyOf(CodeStart{}))> unpicked;
    for (const std::vector<CodeStart>& way : ways) {
        for (const CodeStart& one : way) {
            if (one.pick == kStoryAnyArg) unpicked.insert(keyOf(one));
        }
    }
    // One start a key and pick, needing what every way it is on needed.
    std::map<std::pair<decltype(keyOf(CodeStart{})), int>, CodeStart> merged;
    for (const std::vector<CodeStart>& way : ways) {
        for (CodeStart one : way) {
            if (unpicked.count(keyOf(one)) != 0) one.pick = kStoryAnyArg;
            auto [at, added] = merged.emplace(std::make_pair(keyOf(one), one.pick), one);
            if (!added) at->second.needs = neededOnBoth(at->second.needs, one.needs);
        }
    }
    std::set<CodeStart> starts;
    for (auto& [key, one] : merged) {
        std::sort(one.needs.begin(), one.needs.end());
        one.arg = argument;
        starts.insert(one);
    }
    return starts;
}

void StoryEventRecorder::start(const StoryNode& node, StoryPlace place, bool removes) {
    std::vector<int> needs = neededFlags();
    // A flag set where it is absent is set either way: its absence is no
    // condition of its being set.
    if (node.kind == StoryNodeKind::Flag && !removes)
        needs.erase(std::remove(needs.begin(), needs.end(), -node.id), needs.end());
    starts_.push_back({node, place, removes, needs, kStoryAnyArg, pick_});
}

void StoryEventRecorder::setFlag(int flag, int value) {
    start(storyFlag(flag));
    if (flag == kCurrentEraFlag) start(storyEra(value));
    StoryConditionRecorder::setFlag(flag, value);
}

void StoryEventRecorder::removeFlag(int flag) {
    start(storyFlag(flag), StoryPlace::BlockPlayer, true);
    StoryConditionRecorder::removeFlag(flag);
}

int StoryEventRecorder::now() {
    return kRecordedTurn;
}

void StoryEventRecorder::addBlock(KVStoryBlockPlace place, int, int blockId, int) {
    start(storyBlock(blockId), placeOf(place));
}

void StoryEventRecorder::addFlag(int flag, int value) {
    start(storyFlag(flag));
    StoryConditionRecorder::setFlag(flag, value);
}

int StoryEventRecorder::landedZoneId() {
    return kRecordedPlace;
}

int StoryEventRecorder::zoneByDistance(int, int, int, int) {
    return kRecordedPlace;
}

int StoryEventRecorder::contactFaction(int) {
    return kRecordedPlace;
}

void StoryEventRecorder::startShipFight(int, int winBlock, int drawBlock, int lossBlock) {
    for (int block : {winBlock, drawBlock, lossBlock}) {
        if (block != 0) start(storyBlock(block), StoryPlace::FightResult);
    }
}

int StoryEventRecorder::zoneFactionOf(int) {
    return kRecordedPlace;
}

int StoryEventRecorder::createContact(int, int, int, const std::string&, int) {
    return kRecordedPlace;
}

bool StoryEventRecorder::storyContactExists(int storyId) {
    auto known = storyContacts_.find(storyId);
    if (known != storyContacts_.end()) return known->second;
    return storyContacts_[storyId] = choose(2) == 1;
}

int StoryEventRecorder::storyContactId(int storyId) {
    return storyContactExists(storyId) ? kRecordedPlace : 0;
}

int StoryEventRecorder::storyContactFaction(int) {
    return kRecordedPlace;
}

void StoryEventRecorder::giveStoryContactGoal(int, int, int goalId) {
    if (goalId != 0) start(storyGoal(goalId));
}

void StoryEventRecorder::startStoryMission(int missionType, int, bool) {
    start(storyMission(missionType));
}

int StoryEventRecorder::missionsOfType(int) {
    return choose(2);
}

bool StoryEventRecorder::hasRegionBlock(int) {
    return choose(2) == 1;
}

bool StoryEventRecorder::hasZoneBlock(int) {
    return choose(2) == 1;
}

int StoryEventRecorder::captainFaction() {
    return lowestOrHighest(0, kHighestCaptainFaction);
}

int StoryEventRecorder::createStoryContact(const KVStoryContactSketch& sketch) {
    if (storyContactExists(sketch.storyId)) return 0;
    storyContacts_[sketch.storyId] = true;
    if (sketch.contactBlock != 0) start(storyBlock(sketch.contactBlock), StoryPlace::Contact);
    return kRecordedPlace;
}

int StoryEventRecorder::startCrewFight(int blockCrewCombatId, int) {
    start(storyCrewFight(blockCrewCombatId));
    return kRecordedPlace;
}

void StoryEventRecorder::endConflict(int, int, int) {
    for (int tally : {KVStoryIds::kVeVuviriTallyFlag, KVStoryIds::kVidiveTallyFlag}) start(storyFlag(tally));
}

std::optional<int> StoryEventRecorder::zoneBlockTurn(int) {
    if (choose(2) == 1) return std::nullopt;
    return kRecordedTurn;
}

int StoryEventRecorder::storyZone(int) {
    return kRecordedPlace;
}

int StoryEventRecorder::storyContactRep(int) {
    return kRecordedPlace;
}

int StoryEventRecorder::planetOfZone(int) {
    return choose(2) == 0 ? kRecordedPlace : 0;
}

int StoryEventRecorder::zoneUnderShip(int fallback) {
    const int answers[] = {kRecordedPlace, fallback, -1};
    return answers[choose(3)];
}

int StoryEventRecorder::storyContactZone(int) {
    return kRecordedPlace;
}

bool StoryEventRecorder::recruitStoryCrew(int storyCharacterId, int, int, bool, int) {
    start(storyCrew(storyCharacterId));
    return choose(2) == 0;
}

KVStoryQuadrant StoryEventRecorder::activeQuadrantOf(int) {
    KVStoryQuadrant quadrant;
    quadrant.found = choose(2) == 0;
    if (quadrant.found) {
        quadrant.regionId = kRecordedPlace;
        quadrant.name = "quadrant";
    }
    return quadrant;
}

void StoryEventRecorder::leaveQuadrantRumor(int, int rumorType, int, int) {
    start(storyRumor(rumorType));
}

int StoryEventRecorder::randomFrom1(int count) {
    if (count < 1) return 0;
    if (count <= kDrawnWhole) return 1 + randomBelow(count);
    return lowestOrHighest(1, count);
}

int StoryEventRecorder::randomZoneOfFaction(int, int) {
    return kRecordedPlace;
}

// None held or one: what the handlers compare the count with.
int StoryEventRecorder::weaponsHeld(int) {
    return choose(2);
}

bool StoryEventRecorder::contactExists(int) {
    return choose(2) == 1;
}

int StoryEventRecorder::lowestOrHighest(int lowest, int highest) {
    return choose(2) == 0 ? lowest : highest;
}

int StoryEventRecorder::captainLevel() {
    if (level_ < 0) level_ = lowestOrHighest(0, highestLevel_);
    return level_;
}

int StoryEventRecorder::halfPlusRandomHalf(int value) {
    if (value < 2) return 1;
    const double half = value * 0.5;
    return static_cast<int>(half + randomFrom1(static_cast<int>(half)));
}

int StoryEventRecorder::localFactionId() {
    return kRecordedPlace;
}

std::optional<KVStoryPendingBlock> StoryEventRecorder::pendingRow() {
    if (choose(2) == 1) return std::nullopt;
    return KVStoryPendingBlock{kRecordedPlace, kRecordedTurn};
}

std::optional<KVStoryPendingBlock> StoryEventRecorder::pendingZoneBlock(int) {
    return pendingRow();
}

std::optional<KVStoryPendingBlock> StoryEventRecorder::pendingRegionBlock(int) {
    return pendingRow();
}

bool StoryEventRecorder::questTimerExists(int) {
    return choose(2) == 1;
}

// ---- What the crimson pox does

void StoryEventRecorder::runEvent(int code, int argument) {
    start(storyCode(code, argument));
}

int StoryEventRecorder::randomZoneNotOfType(int) {
    return kRecordedPlace;
}

// ---- What the underworld goals do

void StoryEventRecorder::giveContactGoal(int, int, int goalId) {
    if (goalId != 0) start(storyGoal(goalId));
}

std::vector<int> StoryEventRecorder::nearbyZoneFactions(int) {
    if (choose(2) == 0) return {};
    return {kRecordedPlace};
}

int StoryEventRecorder::randomPick(const std::vector<int>& values) {
    if (values.empty()) return 0;
    return values[static_cast<std::size_t>(choose(static_cast<int>(values.size())))];
}

bool StoryEventRecorder::zoneExists(int) {
    return choose(2) == 1;
}

// ---- What the vignettes of the 3100s do

int StoryEventRecorder::questReachedTurn(int) {
    return kRecordedTurn;
}

bool StoryEventRecorder::storyCrewAboard(int) {
    return choose(2) == 1;
}

void StoryEventRecorder::chooseBranchFlag(int first, int count) {
    const std::vector<int> group = branchRun(first, count);
    exclusiveFlags_.insert(group);
    for (int flag : group) {
        if (flagSet(flag)) return;
    }
    const int branch = randomBelow(count);
    addFlag(first + branch, 1);
}

int StoryEventRecorder::regionOfZone(int) {
    return choose(2) == 0 ? kRecordedPlace : -1;
}

void StoryEventRecorder::addQuadrantRumor(int, int rumorType, int, int) {
    start(storyRumor(rumorType));
}

// ---- What the orbital cards' rules do

std::set<CodeStart> StoryEventRecorder::startsOf(KVOrbitalStoryCards::Rule rule, std::set<int>& tested) {
    return startsOfEveryWay([&] { rule(*this); }, kStoryAnyArg, tested);
}

int StoryEventRecorder::quadrantFaction() {
    quadrantFaction_ = choose(kHighestCaptainFaction + 1);
    return quadrantFaction_;
}

// The quadrant's faction or another: all a rule compares it with.
int StoryEventRecorder::orbitFaction() {
    if (choose(2) == 0) return quadrantFaction_;
    return quadrantFaction_ == kRecordedPlace ? kRecordedPlace + 1 : kRecordedPlace;
}

std::vector<int> StoryEventRecorder::otherWorldFactions(int factionId) {
    std::vector<int> others;
    if (choose(2) == 0) return others;
    for (int faction = 1; faction <= kLastNavyFaction; ++faction) {
        if (faction != factionId) others.push_back(faction);
    }
    return others;
}

int StoryEventRecorder::orbitedWorldZone() {
    return kRecordedPlace;
}

void StoryEventRecorder::playBlockOverCard(int blockId) {
    start(storyBlock(blockId), StoryPlace::OrbitCard);
}

bool StoryEventRecorder::forceContactMission(int missionType) {
    if (choose(2) == 1) return false;
    start(storyMission(missionType));
    return true;
}

// ---- What the story director does

bool StoryEventRecorder::turnReached(int turn) {
    const bool yes = turnHighest_ >= turn;
    const bool no = turnLowest_ < turn;
    const bool reached = yes && no ? choose(2) == 1 : yes;
    if (reached) {
        turnLowest_ = std::max(turnLowest_, turn);
    } else {
        turnHighest_ = std::min(turnHighest_, turn - 1);
    }
    return reached;
}

bool StoryEventRecorder::betweenEras() {
    return choose(2) == 0;
}

std::vector<int> StoryEventRecorder::readyStoryRows(const std::string& eventType) {
    auto rows = rowsByKind_.find(eventType);
    if (rows == rowsByKind_.end()) return {};
    dataRows_.insert(rows->second.begin(), rows->second.end());
    return rows->second;
}

int StoryEventRecorder::rollStoryRows(const std::vector<KVStoryRollRow>& rows) {
    // No row may hold where each is the data's or asks a turn or a flag.
    const bool noneMayHold = std::all_of(rows.begin(), rows.end(), [this](const KVStoryRollRow& row) {
        return dataRows_.count(row.id) != 0 || row.fromTurn > 0 || !row.needs.empty();
    });
    const int count = static_cast<int>(rows.size()) + (noneMayHold ? 1 : 0);
    const int picked = count == 0 ? 0 : choose(count);
    if (picked == static_cast<int>(rows.size())) return 0;
    const KVStoryRollRow& row = rows[static_cast<std::size_t>(picked)];
    bool holds = row.fromTurn <= 0 || turnReached(row.fromTurn);
    for (int flag : row.needs) holds = holds && flagSet(std::abs(flag)) == (flag > 0);
    impossible_ = impossible_ || !holds;
    return holds ? row.id : 0;
}

int StoryEventRecorder::rollEra(const std::vector<KVStoryRollRow>& rows) {
    pick_ = rollStoryRows(rows);
    return pick_;
}

void StoryEventRecorder::drawBranchFlag(int first, int count) {
    exclusiveFlags_.insert(branchRun(first, count));
    const int branch = randomBelow(count);
    addFlag(first + branch, 1);
}

// The quadrant found or not, of any faction.
bool StoryEventRecorder::quadrantBeside(int, int& factionId, int& regionId) {
    if (choose(2) == 1) return false;
    factionId = choose(kHighestCaptainFaction + 1);
    regionId = kRecordedPlace;
    return true;
}

// ---- What the siblings of the vignettes of the 4000s do

bool StoryEventRecorder::flipBranchFlag(int heads, int tails) {
    exclusiveFlags_.insert({heads, tails});
    const bool coin = randomCoin();
    addFlagOnce(coin ? heads : tails);
    return coin;
}

// ---- What the era transition does

// A standing the handlers take as an amount.
int StoryEventRecorder::factionReputation(int) {
    return kRecordedPlace;
}

KVStoryQuadrant StoryEventRecorder::randomActiveQuadrant() {
    return activeQuadrantOf(0);
}

// ---- What a new game's story does

std::set<CodeStart> StoryEventRecorder::newGameStarts(std::set<int>& tested) {
    return startsOfEveryWay([&] { KVNewGameStory::write(*this); }, kStoryAnyArg, tested);
}

bool StoryEventRecorder::skipsIntro() {
    return choose(2) == 1;
}

// The rival is of a faction that holds quadrants: the independents (0)
// or one of the nine houses.
int StoryEventRecorder::findRivals() {
    return choose(kLastNavyFaction + 1);
}

int StoryEventRecorder::makeFirstStoryContact(int, int goalId) {
    if (goalId != 0) start(storyGoal(goalId));
    return kRecordedPlace;
}

// ---- What a cinematic's story rule does

std::set<CodeStart> StoryEventRecorder::cinemaStarts(KVCinemaStories::Rule rule, std::set<int>& tested) {
    return startsOfEveryWay([&] { rule(*this); }, kStoryAnyArg, tested);
}

void StoryEventRecorder::playBlockNext(int blockId) {
    start(storyBlock(blockId));
}

int StoryEventRecorder::bringStoryContact(const KVStoryContactSketch& sketch) {
    const int made = createStoryContact(sketch);
    if (made != 0) start(::storyContact(sketch.storyId));
    return made;
}

// ---- What the bounty hunters' step does

std::set<CodeStart> StoryEventRecorder::hunterStarts(std::set<int>& tested) {
    return startsOfEveryWay([&] { KVBountyHunters::runStep(*this); }, kStoryAnyArg, tested);
}

int StoryEventRecorder::rollAmong(const std::vector<int>& ids, int) {
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(choose(static_cast<int>(ids.size())))];
}

int StoryEventRecorder::randomEnemyContact() {
    return choose(2) == 0 ? -1 : kRecordedPlace;
}

bool StoryEventRecorder::contactBlockDue(int) {
    return choose(2) == 1;
}

// ---- What a contact's first-entry triggers do

std::map<int, std::set<CodeStart>> StoryEventRecorder::contactEntryStarts(std::set<int>& tested) {
    // What each era starts, the triggers' outcome a start at the contact.
    std::map<int, std::set<CodeStart>> byEra;
    for (int era = 0; era <= kLastEraKind; ++era) {
        era_ = era;
        byEra[era] = startsOfEveryWay(
            [&] {
                contactType_ = 0;
                notContactTypes_.clear();
                const KVContactEntryOutcome outcome = KVContactEntryStory::run(*this);
                for (int block : {outcome.forcedBlockId, outcome.openBlockId}) {
                    if (block > 0) start(storyBlock(block), StoryPlace::Contact);
                }
            },
            kStoryAnyArg, tested);
    }
    era_ = 0;
    // A start of every era is one from a new game on, needing what it
    // needed in all of them.
    std::map<int, std::set<CodeStart>> starts;
    for (const CodeStart& one : byEra[0]) {
        CodeStart every = one;
        bool everyEra = true;
        for (const auto& [era, ofEra] : byEra) {
            auto same = std::find_if(ofEra.begin(), ofEra.end(),
                                     [&](const CodeStart& other) { return keyOf(other) == keyOf(one); });
            if (same == ofEra.end()) {
                everyEra = false;
                break;
            }
            every.needs = neededOnBoth(every.needs, same->needs);
        }
        if (everyEra) starts[kStoryAnyArg].insert(every);
    }
    for (const auto& [era, ofEra] : byEra) {
        for (const CodeStart& one : ofEra) {
            const bool general = std::any_of(starts[kStoryAnyArg].begin(), starts[kStoryAnyArg].end(),
                                             [&](const CodeStart& every) { return keyOf(every) == keyOf(one); });
            if (!general) starts[era].insert(one);
        }
    }
    if (starts[kStoryAnyArg].empty()) starts.erase(kStoryAnyArg);
    return starts;
}

// The first type asked that answers yes is the contact's; every other is
// then answered no.
bool StoryEventRecorder::contactIsOfType(int contactType) {
    if (contactType_ != 0) return contactType_ == contactType;
    if (notContactTypes_.count(contactType) != 0) return false;
    if (choose(2) == 1) {
        contactType_ = contactType;
        return true;
    }
    notContactTypes_.insert(contactType);
    return false;
}

int StoryEventRecorder::contactRep() {
    return lowestOrHighest(kLowestContactRep, kHighestContactRep);
}

namespace {

// What a code starts with the argument: its handler's starts, or those of
// each of its stages run alone.
std::set<CodeStart> codeStarts(StoryEventRecorder& recorder, int code, KVStoryEvents::Handler handler, int argument,
                               std::set<int>& tested) {
    auto staged = KVStoryEvents::stages().find(code);
    if (staged == KVStoryEvents::stages().end()) return recorder.startsOf(handler, argument, tested);
    std::set<CodeStart> starts;
    for (KVStoryEvents::Handler stage : staged->second) {
        std::set<CodeStart> ofStage = recorder.startsOf(stage, argument, tested);
        starts.insert(ofStage.begin(), ofStage.end());
    }
    return starts;
}

}  // namespace

const StoryEventFacts& recordStoryEvents(int highestLevel, const std::map<int, std::set<int>>& arguments,
                                         const std::map<std::string, std::vector<int>>& rowsByKind) {
    // Every check of a run that asks for the same story shares one record.
    using Story = std::tuple<int, std::map<int, std::set<int>>, std::map<std::string, std::vector<int>>>;
    static std::map<Story, StoryEventFacts> recorded;
    const Story story{highestLevel, arguments, rowsByKind};
    auto known = recorded.find(story);
    if (known != recorded.end()) return known->second;
    StoryEventFacts& facts = recorded[story];
    StoryEventRecorder recorder(highestLevel);
    recorder.storyRows(rowsByKind);
    for (const auto& [code, handler] : KVStoryEvents::handlers()) {
        std::set<int> tested;
        std::set<CodeStart> any = codeStarts(recorder, code, handler, kStoryAnyArg, tested);
        std::set<CodeStart>& starts = facts.starts[code];
        starts = any;
        auto given = arguments.find(code);
        for (int argument : given == arguments.end() ? std::set<int>{} : given->second) {
            for (CodeStart one : codeStarts(recorder, code, handler, argument, tested)) {
                CodeStart general = one;
                general.arg = kStoryAnyArg;
                if (any.count(general) == 0) starts.insert(one);
            }
        }
        for (int flag : tested) facts.testedFlags.emplace(flag, "code " + std::to_string(code));
    }
    for (const auto& [card, rule] : KVOrbitalStoryCards::rules()) {
        std::set<int> tested;
        const std::set<CodeStart> starts = recorder.startsOf(rule, tested);
        facts.orbitalCardStarts.insert(starts.begin(), starts.end());
        for (int flag : tested) facts.testedFlags.emplace(flag, "orbital card " + std::to_string(card));
    }
    std::set<int> tested;
    facts.newGameStarts = recorder.newGameStarts(tested);
    for (int flag : tested) facts.testedFlags.emplace(flag, "a new game");
    tested.clear();
    facts.contactStepStarts = recorder.hunterStarts(tested);
    for (int flag : tested) facts.testedFlags.emplace(flag, "the contacts' step");
    tested.clear();
    facts.contactEntryStarts = recorder.contactEntryStarts(tested);
    for (int flag : tested) facts.testedFlags.emplace(flag, "a contact's first entry");
    for (const KVCinemaStoryRow& row : KVCinemaCatalog::stories()) {
        if (row.rule == nullptr) continue;
        tested.clear();
        facts.cinemaStarts[row.eventId] = recorder.cinemaStarts(row.rule, tested);
        for (int flag : tested) facts.testedFlags.emplace(flag, "cinematic " + std::to_string(row.eventId));
    }
    facts.exclusiveFlags = recorder.exclusiveFlags();
    return facts;
}
