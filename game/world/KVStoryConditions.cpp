#include "game/world/KVStoryConditions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "game/world/KVStoryConditionPort.h"
#include "game/world/KVStoryFlags.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kInformantContactType = 5;
// The level from which a captain is offered the brood's era.
constexpr int kBroodCaptainLevel = 21;

bool isMajorFaction(int factionId) {
    return factionId >= 1 && factionId <= 9;
}

// ---- The precondition codes that are data

// A code that asks for a landed zone: civil or any, of a faction (0 any,
// -1 the code's argument, -2 any of the nine great factions), every rating
// named above its floor (-1 none).
struct StoryZoneTest {
    int code;
    bool civil;
    int factionId;
    int econAbove;
    int spiceAbove;
    int starportAbove;
    int militaryAbove;
    int govAbove;
};
constexpr int kFactionOfArgument = -1;
constexpr int kAnyFaction = 0;
constexpr int kMajorFactions = -2;
constexpr int kNoFloor = -1;
const StoryZoneTest kStoryZoneTests[] = {
    {13, true, kFactionOfArgument, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
    {14, true, kFactionOfArgument, kNoFloor, kNoFloor, 5, kNoFloor, kNoFloor},
    {107, true, 7, 5, 5, kNoFloor, kNoFloor, kNoFloor},
    {204, true, 1, 5, kNoFloor, 2, kNoFloor, kNoFloor},
    {320, true, 2, kNoFloor, kNoFloor, 2, 5, kNoFloor},
    {2027, true, 4, kNoFloor, kNoFloor, kNoFloor, kNoFloor, 5},
    {2201, true, kAnyFaction, kNoFloor, 6, kNoFloor, kNoFloor, kNoFloor},
    {3101, false, 3, kNoFloor, 5, kNoFloor, kNoFloor, 4},
    {3102, false, 1, kNoFloor, kNoFloor, 5, 5, kNoFloor},  // a stronghold of the faction
    {3103, false, 3, kNoFloor, kNoFloor, 5, 5, kNoFloor},  // a stronghold of the faction
    {3151, false, 2, kNoFloor, kNoFloor, kNoFloor, 5, kNoFloor},
    {3200, false, 2, kNoFloor, 3, kNoFloor, 3, kNoFloor},
    {4001, false, kMajorFactions, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
    {4002, false, kMajorFactions, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
    {4032, true, kMajorFactions, kNoFloor, kNoFloor, kNoFloor, kNoFloor, kNoFloor},
};

bool aboveFloor(KVStoryConditionPort& port, KVStoryZoneRating rating, int floor) {
    return floor == kNoFloor || port.zoneAbove(rating, floor);
}

bool factionMeets(int wanted, int factionId, int argument) {
    switch (wanted) {
    case kAnyFaction:
        return true;
    case kMajorFactions:
        return isMajorFaction(factionId);
    case kFactionOfArgument:
        return factionId == argument;
    default:
        return factionId == wanted;
    }
}

bool landedCivil(KVStoryConditionPort& port) {
    return port.landed() && !port.zoneWild();
}

bool zoneMeets(const StoryZoneTest& test, KVStoryConditionPort& port, int argument) {
    if (!port.landed() || (test.civil && port.zoneWild())) {
        return false;
    }
    return factionMeets(test.factionId, port.zoneFaction(), argument) &&
           aboveFloor(port, KVStoryZoneRating::Econ, test.econAbove) &&
           aboveFloor(port, KVStoryZoneRating::Spice, test.spiceAbove) &&
           aboveFloor(port, KVStoryZoneRating::Starport, test.starportAbove) &&
           aboveFloor(port, KVStoryZoneRating::Military, test.militaryAbove) &&
           aboveFloor(port, KVStoryZoneRating::Gov, test.govAbove);
}

// A code that opens a contact arc in a civil zone of one of its factions,
// before the arcs close (flag 10002).
struct StoryArcZone {
    int code;
    std::vector<int> factions;
};
const StoryArcZone kStoryArcZones[] = {{163, {4, 3, 1}}, {165, {5, 7, 9}}, {166, {1, 2, 3}}};
constexpr int kArcsClosedFlag = 10002;

// A code that compares a story flag's status (-1 while the flag is absent)
// with a number.
enum class StoryFlagCompare { Above, Equal, NotEqual };
struct StoryFlagStatus {
    int code;
    int flag;
    StoryFlagCompare compare;
    int value;
};
const StoryFlagStatus kStoryFlagStatuses[] = {
    {8016, 8020, StoryFlagCompare::Above, 99},    {8017, 8020, StoryFlagCompare::Above, 49},
    {8018, 8020, StoryFlagCompare::Above, 24},    {9020, 9012, StoryFlagCompare::Above, 99},
    {9021, 9012, StoryFlagCompare::Above, 74},    {9022, 9012, StoryFlagCompare::Above, 49},
    {9023, 9012, StoryFlagCompare::Above, 24},    {9024, 9012, StoryFlagCompare::Equal, 99},
    {9043, 9012, StoryFlagCompare::NotEqual, 99}, {10016, kCurrentEraFlag, StoryFlagCompare::Equal, 12},
};

bool statusMeets(const StoryFlagStatus& test, KVStoryConditionPort& port) {
    switch (test.compare) {
    case StoryFlagCompare::Above:
        return port.flagStatusAbove(test.flag, test.value);
    case StoryFlagCompare::Equal:
        return port.flagStatusIs(test.flag, test.value);
    default:
        return !port.flagStatusIs(test.flag, test.value);
    }
}

// A code that passes while every flag of its first list is set, none of
// its second, and (when it names any) not all of its third.
struct StoryFlagsState {
    int code;
    std::vector<int> set;
    std::vector<int> clear;
    std::vector<int> notAllSet;
};
const StoryFlagsState kStoryFlagsStates[] = {
    {2043, {}, {10005}, {}},      {2049, {}, {2049}, {}},           {5018, {}, {}, {5004, 5005, 5006}},
    {5117, {}, {5168, 5170}, {}}, {5336, {5303, 5100}, {5302}, {}}, {6009, {}, {16, 17, 24}, {}},
    {6010, {}, {25}, {}},
};

bool flagsMeet(const StoryFlagsState& test, KVStoryConditionPort& port) {
    auto isSet = [&port](int flag) { return port.flagSet(flag); };
    return std::all_of(test.set.begin(), test.set.end(), isSet) &&
           std::none_of(test.clear.begin(), test.clear.end(), isSet) &&
           (test.notAllSet.empty() || !std::all_of(test.notAllSet.begin(), test.notAllSet.end(), isSet));
}

template <class Row, size_t N>
const Row* storyRowOf(const Row (&table)[N], int code) {
    const Row* row = std::find_if(table, table + N, [code](const Row& r) { return r.code == code; });
    return row != table + N ? row : nullptr;
}

template <class Row, size_t N>
void addCodes(const Row (&table)[N], std::vector<int>& codes) {
    std::transform(table, table + N, std::back_inserter(codes), [](const Row& row) { return row.code; });
}

// ---- The precondition codes that are code

bool notLandedOrCivilFactionZone(KVStoryConditionPort& port) {
    return !port.landed() || (!port.zoneWild() && port.zoneFaction() != 0);
}

bool landedInFactionRange(KVStoryConditionPort& port) {
    return port.landed() && isMajorFaction(port.zoneFaction());
}

// The plaza address's report: while 10058 holds, a quarter of the tests
// pad it (10025) unless the buried past (2050) or the report is known.
bool plazaReport(KVStoryConditionPort& port, int) {
    if (port.flagSet(10058)) {
        if (!port.flagSet(2050) && !port.flagSet(10025) && port.randomBelow(100) < 25) {
            port.setFlag(10025, 1);
        }
        port.setFlag(10058, 1);
    }
    return true;
}

bool smugglersPort(KVStoryConditionPort& port, int) {
    if (!landedInFactionRange(port) || !port.zoneAbove(KVStoryZoneRating::Law, 6)) {
        return false;
    }
    return port.freeHold() > 25 && port.money() > 4000;
}

bool lawfulPortWithoutInformant(KVStoryConditionPort& port, int) {
    return landedCivil(port) && port.zoneAbove(KVStoryZoneRating::Law, 4) && isMajorFaction(port.zoneFaction()) &&
           !port.zoneHasContactOfType(kInformantContactType);
}

// The vote's candidate: one of those whose senate has not refused him.
bool voteCandidate(KVStoryConditionPort& port, int) {
    std::vector<int> candidates;
    const int pairs[][2] = {{6036, 6009}, {6041, 6014}, {6043, 6016}};
    for (const auto& pair : pairs) {
        if (!port.flagSet(pair[1])) {
            candidates.push_back(pair[0]);
        }
    }
    if (!candidates.empty()) {
        port.setFlag(candidates[static_cast<size_t>(port.randomBelow(static_cast<int>(candidates.size())))], 1);
    }
    return true;
}

// A senate's vote read: its mark, the Coalition's thanks and, past two
// votes, the Coalition's score.
bool coalitionVote(KVStoryConditionPort& port, int code) {
    if (!port.flagSet(code)) {
        return true;
    }
    const bool major = KVStoryIds::isMajorCoalitionVote(code);
    port.setFlag(port.flagStatus(code) + (major ? 6052 : 6043), 1);
    port.gainReputation(kCoalitionFactionId, major ? 20 : 5);
    if (port.flagSet(KVStoryIds::kVotesHeldFlag) && port.flagStatusAbove(KVStoryIds::kVotesHeldFlag, 2)) {
        port.setFlag(6025, 1);
        port.raiseScore(125, 1);
    }
    return true;
}

// The plague passenger: a civil port of a faction (or the ship aloft); the
// test records whether her cabin is free and the faction of the port.
bool plaguePassenger(KVStoryConditionPort& port, int) {
    if (!notLandedOrCivilFactionZone(port)) {
        return false;
    }
    if (port.landed()) {
        port.setFlag(port.guestsAboard() < port.guestRoom() ? 8009 : 8010, 1);
        port.setFlag(8011, port.zoneFaction());
    }
    return true;
}

// The council's power struggle: at a great faction's civil port (with a
// strong military for the military weighing), the contender ahead is
// recorded; a tie passes nothing.
bool powerStruggle(KVStoryConditionPort& port, bool militaryTest, int first, int second) {
    if (!landedCivil(port) || !isMajorFaction(port.zoneFaction())) {
        return false;
    }
    if (militaryTest && !port.zoneAbove(KVStoryZoneRating::Military, 7)) {
        return false;
    }
    const int veVuviri = port.flagStatus(10003);
    const int vidive = port.flagStatus(10004);
    if (veVuviri == vidive) {
        return false;
    }
    port.removeFlag(first);
    port.removeFlag(second);
    port.setFlag(vidive < veVuviri ? first : second, 1);
    return true;
}

bool guestRoomFree(KVStoryConditionPort& port, int) {
    return port.guestsAboard() < port.guestRoom();
}

bool guestRoomFull(KVStoryConditionPort& port, int) {
    return port.guestsAboard() >= port.guestRoom();
}

bool aloftOrCivilFactionZone(KVStoryConditionPort& port, int) {
    return notLandedOrCivilFactionZone(port);
}

bool coinLost(KVStoryConditionPort& port, int) {
    return !port.randomCoin();
}

bool countedPassage(KVStoryConditionPort& port, int) {
    port.raiseScore(121, 1);
    return true;
}

bool landedWithMoney(KVStoryConditionPort& port, int) {
    return port.landed() && port.money() > 8000;
}

bool noWarrantAmbush(KVStoryConditionPort& port, int) {
    return !port.warrantAmbushRunning();
}

bool broodElsewhere(KVStoryConditionPort& port, int) {
    return port.flagStatus(9011) != port.currentRegion() && notLandedOrCivilFactionZone(port);
}

bool powerStruggleCode(KVStoryConditionPort& port, int code) {
    return powerStruggle(port, code == 10013, code == 10013 ? 10008 : 10011, code == 10013 ? 10009 : 10012);
}

// A code whose test is code of its own.
struct StoryCodedTest {
    int code;
    bool (*passes)(KVStoryConditionPort& port, int code);
};
const StoryCodedTest kStoryCodedTests[] = {
    {10, &guestRoomFree},
    {11, &guestRoomFull},
    {12, &aloftOrCivilFactionZone},
    {30, &coinLost},
    {109, &countedPassage},
    {2044, &plazaReport},
    {4010, &smugglersPort},
    {4011, &landedWithMoney},
    {4043, &lawfulPortWithoutInformant},
    {5206, &noWarrantAmbush},
    {6003, &voteCandidate},
    {6004, &coalitionVote},
    {6005, &coalitionVote},
    {6006, &coalitionVote},
    {6007, &coalitionVote},
    {8008, &plaguePassenger},
    {9025, &broodElsewhere},
    {10013, &powerStruggleCode},
    {10014, &powerStruggleCode},
};

// ---- The director's offer of eras

bool poxOffered(KVStoryConditionPort& port) {
    return !port.flagSet(28);
}

bool consolidationOffered(KVStoryConditionPort& port) {
    return !port.flagSet(2022);
}

bool broodOffered(KVStoryConditionPort& port) {
    return (port.flagSet(28) || port.flagSet(2022)) && !port.flagSet(31) && port.captainLevel() >= kBroodCaptainLevel;
}

// An era the director offers where its test holds, in the order it weighs
// them: the crimson pox (3), the Coalition's consolidation (11) and the
// brood (4), the brood once one of the others has been.
struct StoryEraOffer {
    int era;
    bool (*offered)(KVStoryConditionPort& port);
};
const StoryEraOffer kStoryEraOffers[] = {
    {3, &poxOffered},
    {11, &consolidationOffered},
    {4, &broodOffered},
};

}  // namespace

bool KVStoryConditions::passes(int code, int argument, KVStoryConditionPort& port) {
    if (const StoryZoneTest* test = storyRowOf(kStoryZoneTests, code)) {
        return zoneMeets(*test, port, argument);
    }
    if (const StoryArcZone* arc = storyRowOf(kStoryArcZones, code)) {
        return landedCivil(port) && !port.flagSet(kArcsClosedFlag) &&
               std::find(arc->factions.begin(), arc->factions.end(), port.zoneFaction()) != arc->factions.end();
    }
    if (const StoryFlagStatus* status = storyRowOf(kStoryFlagStatuses, code)) {
        return statusMeets(*status, port);
    }
    if (const StoryFlagsState* state = storyRowOf(kStoryFlagsStates, code)) {
        return flagsMeet(*state, port);
    }
    const StoryCodedTest* coded = storyRowOf(kStoryCodedTests, code);
    return coded == nullptr || coded->passes(port, code);
}

std::vector<int> KVStoryConditions::codes() {
    std::vector<int> codes;
    addCodes(kStoryCodedTests, codes);
    addCodes(kStoryZoneTests, codes);
    addCodes(kStoryArcZones, codes);
    addCodes(kStoryFlagStatuses, codes);
    addCodes(kStoryFlagsStates, codes);
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<int> KVStoryConditions::eraOffers(KVStoryConditionPort& port) {
    std::vector<int> eras;
    for (const StoryEraOffer& offer : kStoryEraOffers) {
        if (offer.offered(port)) {
            eras.push_back(offer.era);
        }
    }
    return eras;
}

std::vector<int> KVStoryConditions::offerableEras() {
    std::vector<int> eras;
    std::transform(std::begin(kStoryEraOffers), std::end(kStoryEraOffers), std::back_inserter(eras),
                   [](const StoryEraOffer& offer) { return offer.era; });
    return eras;
}
