/*
 * Rolls a crew level from a challenge level and applies the level caps of the game data.
 */
#include "game/opponents/KVOpponentDice.h"

#include <algorithm>
#include <climits>

#include "models/GameRandom.h"
#include "rules/GameConfigLimits.h"

namespace {

// The clamp to INT_MAX comes before the cast, so a large 64-bit cap cannot wrap to a small or
// negative int.
int capOrNone(int64_t cap) {
    return cap < 1 ? INT_MAX : static_cast<int>(std::min<int64_t>(cap, INT_MAX));
}

}  // namespace

int KVOpponentDice::rollCrewLevel(int challenge, int cap) {
    if (challenge <= 0) {
        return 1;
    }
    int level = challenge;
    if (challenge > 2) {
        const int roll = randomFrom1(challenge / 2);
        // Integer division rounds odd challenges down: 7 gives 3 plus 1 to 3, so 4 to 6 and never
        // 7.
        level = challenge / 2 + roll;
    }
    return std::min(level, cap);
}

int KVOpponentDice::levelCap() {
    return capOrNone(maxCrewLevel);
}

int KVOpponentDice::jobLevelCap() {
    return capOrNone(maxJobRank);
}

int KVOpponentDice::cappedJobLevel(int jobLevel) {
    return std::min(jobLevel, jobLevelCap());
}
