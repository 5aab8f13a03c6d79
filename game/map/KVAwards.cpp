/*
 * Turns a raised score tally into an award and sometimes an unlock. checkAwards looks for the
 * table row that fits the tally, stores the award in the game database, then asks unlockEarned
 * whether the row's unlock is due as well. A due unlock is stored in the core database, sent to
 * the platform as an achievement and announced in place of the award. The table in findRow decides
 * which tallies count, so a plain new threshold needs just a row there.
 */
#include "game/map/KVAwards.h"

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterAwardModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEUnlock2Model.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAchievements.h"
#include "platform/GameAudio.h"
#include "rules/KVEShipsLogModel.h"
#include "models/KVGameTypes.h"

// One threshold of a tally: the award it grants and the unlock it may earn
// (-1 none) with the difficulty and the last turn it asks (0: no limit).
struct KVAwards::Row {
    int scoreType;
    int scoreValue;
    int award;
    // 0 is a real unlock (score type 18 at 10 carries it), so "none" has to be tested as below 0.
    int unlock;
    int difficulty;
    int lastTurn;
};

namespace {

constexpr int kAwardSound = 15;
constexpr int kPerfectContractorUnlock = 3;
constexpr int kHunterScore = 116;
constexpr int kLastCountedScore = 43;

}  // namespace

const KVAwards::Row* KVAwards::findRow(int scoreType, int scoreValue) {
    // Static, because the caller gets a pointer into this table and reads it after the return.
    static const Row kRows[] = {
        {1, 10, 1, 1, 2, 554},     {1, 100, 2, -1, 0, 0},     {1, 200, 3, -1, 0, 0},      {2, 20, 28, -1, 0, 0},
        {2, 60, 29, -1, 0, 0},     {2, 100, 30, -1, 0, 0},    {8, 10, 25, 2, 2, 1074},    {8, 25, 26, 3, 2, 0},
        {8, 50, 27, -1, 0, 0},     {10, 16, 34, 4, 5, 1074},  {10, 32, 35, -1, 0, 0},     {10, 64, 36, -1, 0, 0},
        {11, 10, 10, -1, 0, 0},    {11, 50, 11, 10, 5, 2634}, {11, 100, 12, 11, 5, 5234}, {12, 25, 46, -1, 0, 0},
        {12, 50, 47, 7, 2, 1074},  {12, 100, 48, -1, 0, 0},   {13, 25, 43, -1, 0, 0},     {13, 50, 44, 6, 5, 1074},
        {13, 100, 45, -1, 0, 0},   {14, 25, 49, -1, 0, 0},    {14, 50, 50, 5, 5, 1074},   {14, 100, 51, -1, 0, 0},
        {15, 10, 16, -1, 0, 0},    {15, 25, 17, -1, 0, 0},    {15, 50, 18, -1, 0, 0},     {18, 10, 4, 0, 5, 1075},
        {18, 25, 5, -1, 0, 0},     {18, 50, 6, -1, 0, 0},     {19, 10, 22, -1, 0, 0},     {19, 20, 23, -1, 0, 0},
        {19, 50, 24, -1, 0, 0},    {20, 10, 19, -1, 0, 0},    {20, 20, 20, 13, 2, 2634},  {20, 50, 21, 14, 5, 5234},
        {22, 10, 7, -1, 0, 0},     {22, 25, 8, -1, 0, 0},     {22, 50, 9, -1, 0, 0},      {23, 10, 13, -1, 0, 0},
        {23, 20, 14, 12, 5, 1074}, {23, 40, 15, -1, 0, 0},    {25, 25, 31, -1, 0, 0},     {25, 100, 32, -1, 0, 0},
        {25, 200, 33, -1, 0, 0},   {29, 25, 37, -1, 0, 0},    {29, 50, 38, -1, 0, 0},     {29, 100, 39, -1, 0, 0},
        {30, 15, 40, -1, 0, 0},    {30, 30, 41, -1, 0, 0},    {30, 60, 42, -1, 0, 0},     {32, 10, 52, 8, 5, 2634},
        {32, 30, 53, 9, 5, 5234},  {32, 60, 54, -1, 0, 0},    {36, 25, 69, 29, 5, 5234},  {36, 50, 70, -1, 0, 0},
        {36, 100, 71, -1, 0, 0},   {37, 5, 65, 25, 2, 2634},  {37, 20, 66, 26, 5, 5234},  {42, 10, 72, 30, 5, 10469},
        {42, 20, 73, -1, 0, 0},    {42, 30, 74, -1, 0, 0},    {43, 15, 75, 31, 5, 10469}, {43, 30, 76, -1, 0, 0},
        {43, 50, 77, -1, 0, 0},    {115, 1, 55, 15, 2, 0},    {116, 1, 56, 16, 2, 0},     {116, 2, 57, 17, 5, 0},
        {117, 1, 58, 18, 5, 0},    {118, 1, 59, 19, 2, 0},    {119, 1, 60, 20, 2, 0},     {120, 1, 61, 21, 2, 0},
        {121, 1, 62, 22, 2, 0},    {122, 1, 63, 23, 5, 0},    {123, 1, 64, 24, 2, 0},     {124, 1, 67, 27, 2, 0},
        {125, 1, 68, 28, 2, 0},    {126, 1, 78, 32, 2, 0},    {127, 1, 79, 33, 2, 0},
    };
    // The second hunt counts at 2 and every later value.
    if (scoreType == kHunterScore && scoreValue > 2) {
        // A value of 5 finds the row for 2 again, so award 57 is stored once more, while the count
        // in unlockEarned keeps unlock 17 from repeating.
        scoreValue = 2;
    }
    for (const Row& row : kRows) {
        // The match is exact: score type 1 grants award 1 at 10 and nothing at 11, so a tally has
        // to be checked at the very value of its threshold.
        if (row.scoreType == scoreType && row.scoreValue == scoreValue) {
            return &row;
        }
    }
    return nullptr;
}

bool KVAwards::unlockEarned(const Row& row) {
    // Rows without an unlock leave here, so the zeros in their difficulty and turn fields are
    // never read.
    if (row.unlock < 0 || !map.isDifficultyAtLeast(row.difficulty)) {
        return false;
    }
    // The last turn itself still counts: with a limit of 554, turn 554 passes and turn 555 does
    // not.
    if (row.lastTurn > 0 && map.getGameData()->getTurn() > row.lastTurn) {
        return false;
    }
    // This unlock has a condition the table cannot hold: a single failed mission in this save
    // rules it out.
    if (row.unlock == kPerfectContractorUnlock &&
        map.getGameDb()->readGameScore(kScoreMissionsFailed)->getScoreValue() != 0) {
        return false;
    }
    // The count comes from the core database, which is not tied to one save, so an unlock earned
    // in an earlier game is not granted again.
    return map.getCoreDb()->countUnlock2(row.unlock) == 0;
}

int KVAwards::checkAwards(KVEGameScoreModel* score) {
    if (score == nullptr) {
        return 0;
    }
    const Row* row = findRow(score->getScoreType(), score->getScoreValue());
    if (row == nullptr) {
        return 0;
    }
    const int turn = map.getGameData()->getTurn();
    // The award is stored before the unlock is considered and does not depend on it. Earlier
    // awards are not looked up, so a second call with the same tally stores a second award.
    KVECharacterAwardModel* award = KVECharacterAwardModel::create();
    award->setAward_type_id(row->award);
    award->setTurnCreated(turn);
    map.getGameDb()->insertCharacterAward(award);
    playEffect(kAwardSound, false);
    if (unlockEarned(*row)) {
        KVEUnlock2Model* unlock = KVEUnlock2Model::create();
        unlock->setLockId(row->unlock);
        unlock->setGameId(map.getCoreData()->getId());
        unlock->setDate("");
        unlock->setUnlockTypeId(1);
        map.getCoreDb()->insertUnlock2(unlock);
        submitAchievement(row->unlock);
        // One event is posted per threshold: the unlock's entry if there is one, else the award's.
        map.postLogEvent(KVEShipsLogModel::createUnlockEntry(turn, unlock), false);
    } else {
        map.postLogEvent(KVEShipsLogModel::createAwardEntry(turn, award), false);
    }
    // Score types above 43 return 0 although their award has been stored, so 0 does not mean that
    // nothing was granted.
    return row->scoreType <= kLastCountedScore ? 1 : 0;
}
