/*
 * Classifies mission ids by looking them up in constant tables, with no state that changes between
 * calls. Step actions are matched against the builder ranges and then the story list to give a
 * step kind, while option ids are matched against the case ranges to give an outcome family. The
 * two sets of ids overlap, so 9 is a Builder step as an action but CargoDelivery as an option. The
 * reverse lookups walk the same tables, so an edited row changes both directions.
 */
#include "game/missionrun/KVMissionApproachKinds.h"

#include <algorithm>
#include <iterator>

namespace {

// Both ends are inclusive, and a single id is written with first equal to last. The builder table
// fills family with None because stepKind tests only whether a range was found.
struct KindsRange {
    int first;
    int last;
    KVMissionCaseFamily family;
};

// Option ids and the family of their outcome.
const KindsRange kKindsCases[] = {
    {1, 5, KVMissionCaseFamily::PlainMeeting},     {50, 55, KVMissionCaseFamily::Meeting},
    {57, 66, KVMissionCaseFamily::Meeting},        {7, 8, KVMissionCaseFamily::Battle},
    {13, 16, KVMissionCaseFamily::Battle},         {18, 21, KVMissionCaseFamily::Battle},
    {23, 23, KVMissionCaseFamily::Battle},         {30, 30, KVMissionCaseFamily::Battle},
    {33, 33, KVMissionCaseFamily::Battle},         {9, 9, KVMissionCaseFamily::CargoDelivery},
    {31, 32, KVMissionCaseFamily::CargoDelivery},  {100, 101, KVMissionCaseFamily::Wilderness},
    {200, 209, KVMissionCaseFamily::Wilderness},   {401, 401, KVMissionCaseFamily::StandOff},
    {500, 501, KVMissionCaseFamily::StandOff},     {503, 503, KVMissionCaseFamily::StandOff},
    {600, 600, KVMissionCaseFamily::StandOff},     {300, 306, KVMissionCaseFamily::Diplomatic},
    {308, 309, KVMissionCaseFamily::Diplomatic},   {703, 705, KVMissionCaseFamily::IntelDelivery},
    {706, 707, KVMissionCaseFamily::TrailFinding}, {720, 725, KVMissionCaseFamily::TrailFinding},
    {1101, 1103, KVMissionCaseFamily::StoryStep},  {1203, 1203, KVMissionCaseFamily::StoryStep},
    {1302, 1302, KVMissionCaseFamily::StoryStep},  {2002, 2002, KVMissionCaseFamily::StoryStep},
    {2215, 2218, KVMissionCaseFamily::StoryStep},  {3105, 3105, KVMissionCaseFamily::StoryStep},
    {3213, 3214, KVMissionCaseFamily::StoryStep},  {4053, 4053, KVMissionCaseFamily::StoryStep},
    {2026, 2026, KVMissionCaseFamily::Bunker},     {2030, 2030, KVMissionCaseFamily::Bunker},
    {2032, 2039, KVMissionCaseFamily::Bunker},     {5320, 5324, KVMissionCaseFamily::HandOff},
    {6022, 6022, KVMissionCaseFamily::HandOff},    {6027, 6027, KVMissionCaseFamily::HandOff},
    {8021, 8021, KVMissionCaseFamily::HandOff},    {8023, 8023, KVMissionCaseFamily::HandOff},
    {4054, 4054, KVMissionCaseFamily::TrailCourt}, {5003, 5004, KVMissionCaseFamily::TrailCourt},
    {5006, 5006, KVMissionCaseFamily::TrailCourt}, {5103, 5108, KVMissionCaseFamily::TrailCourt},
    {4202, 4205, KVMissionCaseFamily::Raid},       {5122, 5124, KVMissionCaseFamily::Raid},
    {5131, 5131, KVMissionCaseFamily::Raid},       {5405, 5405, KVMissionCaseFamily::Raid},
    {5407, 5409, KVMissionCaseFamily::Raid},       {5415, 5416, KVMissionCaseFamily::Raid},
    {6603, 6604, KVMissionCaseFamily::Raid},       {9033, 9033, KVMissionCaseFamily::Raid},
};

// Step actions whose rows come from the approach builder of their kind.
const KindsRange kKindsBuilders[] = {
    {9, 9, KVMissionCaseFamily::None},       {31, 31, KVMissionCaseFamily::None},
    {100, 107, KVMissionCaseFamily::None},   {120, 129, KVMissionCaseFamily::None},
    {200, 207, KVMissionCaseFamily::None},   {300, 303, KVMissionCaseFamily::None},
    {305, 305, KVMissionCaseFamily::None},   {703, 705, KVMissionCaseFamily::None},
    {1303, 1303, KVMissionCaseFamily::None},
};

// Step actions of the story missions, with rows of their own.
const int kKindsStoryActions[] = {1101, 1103, 1202, 1302, 2002, 2026, 2027, 2028, 2029, 2030, 2039, 2040, 2214, 2231,
                                  2232, 3105, 3213, 3214, 4052, 4201, 4206, 5002, 5005, 5006, 5101, 5102, 5108, 5121,
                                  5131, 5318, 5324, 5405, 5406, 5415, 5416, 6022, 6027, 6603, 6604, 8019, 8020, 9033};

// Looked up as option ids, all nine fall in the Battle family, but Battle also covers 7, 8, 30 and
// 33, so a family test can't replace this list.
const int kKindsAtOnce[] = {13, 14, 15, 16, 18, 19, 20, 21, 23};

// Scans in table order and returns the first range holding id, so an earlier row would win over a
// later one that overlapped it. The pointer leads into a static table and stays valid; null means
// id lies in a gap, as 304 does between the builder rows 300 to 303 and 305.
template <size_t N>
const KindsRange* kindsFind(const KindsRange (&ranges)[N], int id) {
    for (const KindsRange& range : ranges) {
        if (id >= range.first && id <= range.last) {
            return &range;
        }
    }
    return nullptr;
}

template <size_t N>
bool kindsContains(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

KVMissionStepKind KVMissionApproachKinds::stepKind(int actionId) {
    // Builder ranges are tested first, so an id entered in both tables would count as Builder. An
    // action in neither, such as 304, is Generic rather than an error.
    if (kindsFind(kKindsBuilders, actionId) != nullptr) {
        return KVMissionStepKind::Builder;
    }
    return kindsContains(kKindsStoryActions, actionId) ? KVMissionStepKind::Story : KVMissionStepKind::Generic;
}

bool KVMissionApproachKinds::resolvesAtOnce(int actionId) {
    return kindsContains(kKindsAtOnce, actionId);
}

KVMissionCaseFamily KVMissionApproachKinds::caseFamily(int optionId) {
    const KindsRange* range = kindsFind(kKindsCases, optionId);
    return range != nullptr ? range->family : KVMissionCaseFamily::None;
}

std::vector<int> KVMissionApproachKinds::storyActions() {
    std::vector<int> actions;
    for (int action : kKindsStoryActions) {
        // Asking stepKind again drops an action that a builder range also covers, which keeps this
        // list in step with the precedence there.
        if (stepKind(action) == KVMissionStepKind::Story) actions.push_back(action);
    }
    return actions;
}

// Expands the ranges in table order: Battle gives 7, 8, 13 to 16, 18 to 21, 23, 30 and 33. None
// gives an empty list, since no row carries it.
std::vector<int> KVMissionApproachKinds::caseOptions(KVMissionCaseFamily family) {
    std::vector<int> options;
    for (const KindsRange& range : kKindsCases) {
        if (range.family != family) continue;
        for (int option = range.first; option <= range.last; ++option) options.push_back(option);
    }
    return options;
}

bool KVMissionApproachKinds::caseBuilt(int optionId) {
    switch (caseFamily(optionId)) {
    // An option outside the ranges, such as 56, arrives here as None and so returns true as well.
    case KVMissionCaseFamily::None:
    case KVMissionCaseFamily::PlainMeeting:
    case KVMissionCaseFamily::Meeting:
    case KVMissionCaseFamily::Battle:
    case KVMissionCaseFamily::CargoDelivery:
    case KVMissionCaseFamily::Wilderness:
    case KVMissionCaseFamily::StandOff:
    case KVMissionCaseFamily::Diplomatic:
    case KVMissionCaseFamily::IntelDelivery:
    case KVMissionCaseFamily::TrailFinding:
    case KVMissionCaseFamily::StoryStep:
    case KVMissionCaseFamily::Bunker:
    case KVMissionCaseFamily::HandOff:
    case KVMissionCaseFamily::TrailCourt:
    case KVMissionCaseFamily::Raid:
        return true;
    // A family added to the enum returns false until it gets a case above.
    default:
        return false;
    }
}

bool KVMissionApproachKinds::stepKindBuilt(KVMissionStepKind kind) {
    // A kind other than these three returns false, so a new one must be added here to count as
    // built.
    return kind == KVMissionStepKind::Generic || kind == KVMissionStepKind::Builder || kind == KVMissionStepKind::Story;
}
