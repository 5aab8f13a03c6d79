/*
 * Answers lookups in fixed tables by segment type, mission type or action. A key that no row lists
 * gets a harmless default: a warning phrase, a null row, or the action itself.
 */
#include "game/missionrun/KVMissionProgressTables.h"
#include "rules/TableRow.h"

#include <utility>

namespace {

struct SegmentPhrase {
    std::vector<int> segmentTypes;
    const char* phrase;
};
// The type lists do not overlap, so row order does not matter. Type 4 gives "pick up a prisoner."
const SegmentPhrase kSegmentPhrases[] = {
    {{2}, "retrieve a package."},
    {{3}, "deliver a package."},
    {{4}, "pick up a prisoner."},
    {{5}, "drop off a prisoner."},
    {{6}, "pick up a passenger."},
    {{7}, "drop off our passenger."},
    {{1, 8, 9, 10, 11, 12, 13}, "move on to our next step."},
};
const char* const kUndescribedStep = "do the next step (WARNING, not described)";

const KVMissionProgressTables::ScoreDraw kPlagueGains[] = {
    {{643, 644, 645}, 3, 8}, {{646, 651}, 3, 6}, {{647}, 3, 2}, {{648}, 3, 5}, {{649}, 6, 14}, {{650}, 3, 10},
};
// Amounts are stored as positive numbers; the caller does the subtracting. Mission 701 draws
// randomFrom1(3) and adds 4.
const KVMissionProgressTables::ScoreDraw kRoviruReductions[] = {
    {{701}, 3, 4}, {{702}, 3, 5}, {{703, 704}, 3, 2}, {{705, 706}, 2, 1}, {{9031, 13025, 13026}, 16, 12},
};

// A battle-result action and the action it goes back to.
const std::pair<int, int> kRetryActions[] = {{13, 7}, {14, 8}, {18, 17}, {19, 10}, {20, 12}, {21, 11}, {23, 22}};

}  // namespace

const char* KVMissionProgressTables::nextStepPhrase(int segmentType) {
    const SegmentPhrase* row = rowNaming(kSegmentPhrases, &SegmentPhrase::segmentTypes, segmentType);
    return row != nullptr ? row->phrase : kUndescribedStep;
}

const KVMissionProgressTables::ScoreDraw* KVMissionProgressTables::plagueGain(int missionType) {
    return rowNaming(kPlagueGains, &ScoreDraw::missionTypes, missionType);
}

const KVMissionProgressTables::ScoreDraw* KVMissionProgressTables::roviruReduction(int missionType) {
    return rowNaming(kRoviruReductions, &ScoreDraw::missionTypes, missionType);
}

// Action 13 gives 7, while 7 gives 7 again. No result is itself a key, so calling this twice
// changes nothing more.
int KVMissionProgressTables::retryAction(int action) {
    for (const auto& retry : kRetryActions) {
        if (retry.first == action) {
            return retry.second;
        }
    }
    return action;
}
