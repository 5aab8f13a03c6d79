#include "game/exploration/KVExplorationResults.h"

#include <algorithm>
#include <iterator>

#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVZoneExplore.h"
#include "models/KVEExplorerResultModel.h"

namespace {

// Reward endings that report the Diggermind lines too, and those that do not.
constexpr int kResultsDiggingRewards[] = {1, 2, 21, 24, 25, 26, 29, 33, 37, 38, 41, 42, 45};
constexpr int kResultsOtherRewards[] = {3, 4, 16, 17, 18, 22, 39, 49, 50, 51};

template <size_t N>
bool resultsListed(const int (&codes)[N], int code) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace

bool KVExplorationResults::digsForReward(int code) {
    return resultsListed(kResultsDiggingRewards, code);
}

bool KVExplorationResults::hasRewardEnding(int code) {
    return digsForReward(code) || resultsListed(kResultsOtherRewards, code);
}

void KVExplorationResults::resolve(KVZoneExplore&, KVExplorationDraw& draw) {
    const int code = draw.card->getCardCode();
    draw.rewardEnding = hasRewardEnding(code);
    draw.scroungerLines = draw.rewardEnding;
    draw.diggermindLines = digsForReward(code);
}
