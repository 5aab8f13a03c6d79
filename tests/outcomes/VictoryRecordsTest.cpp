// A won fight's records on their rules alone: what a win block that plays
// makes of the beaten ship's fate and the fight's told end, and the
// counter it raises. On a small save, with no stage.
#include <string>

#include <gtest/gtest.h>

#include "game/outcomes/KVVictoryRecords.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

class VictoryRecordsTest : public SmallResultSave {
protected:
    KVVictoryRecords records(KVEGameCombatPendingModel* pending) {
        KVFightEndSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.game = &game;
        return KVVictoryRecords(setup);
    }
    // The victory counters, each weighted by its type.
    int victoryScores() {
        int total = 0;
        for (const int type : {18, 39, 121}) {
            total += save.readGameScore(type)->getScoreValue() * type;
        }
        return total;
    }
};

struct WinBlockCase {
    const char* name;
    int blockId;
    int postCode1, postCodeArg1, postCode2, postCodeArg2;
    int resTypeBefore;  // the row's outcome before; its end reason is 4
    // The row after, and the counters it raised (weighted by type).
    int resType, resAltType, scores;
};

}  // namespace

TEST_F(VictoryRecordsTest, AWinBlockSetsTheShipsFateAndTheToldEndByItsPostCodes) {
    const WinBlockCase cases[] = {
        {"a fate", 500, 555, 3, 0, 0, 2, 3, 4, 0},
        {"the debris fate tells the plain end", 500, 555, 1, 0, 0, 2, 1, 1, 0},
        {"the scored block's fate", 133, 555, 4, 0, 0, 2, 4, 4, 121},
        {"the scored block's fate by another code counts nothing", 133, 554, 4, 0, 0, 2, 2, 4, 0},
        {"the debris fate with its end", 500, 555, 1, 556, 6, 2, 1, 6, 0},
        {"an end of 10 leaves debris", 500, 0, 0, 556, 10, 2, 1, 10, 0},
        {"an end of 1 leaves debris", 500, 0, 0, 5335, 1, 3, 1, 1, 0},
        {"the end of 6 alone is told", 500, 0, 0, 5335, 6, 2, 2, 6, 0},
        {"the end of 6 alone is not told over debris", 500, 0, 0, 556, 6, 1, 1, 4, 0},
        {"a fate then an end that leaves debris", 500, 555, 5, 5335, 1, 2, 1, 1, 0},
        {"no code of the win's", 500, 0, 0, 0, 0, 2, 2, 4, 0},
    };
    for (const WinBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setResTypeId(c.resTypeBefore);
        pending->setResAltTypeId(4);
        KVEBlock2Model* block = KVEBlock2Model::create();
        block->setId(c.blockId);
        block->setPostCode1(c.postCode1);
        block->setPostCodeArg1(c.postCodeArg1);
        block->setPostCode2(c.postCode2);
        block->setPostCodeArg2(c.postCodeArg2);
        const int scoresBefore = victoryScores();
        records(pending).applyWinBlock(block);
        EXPECT_EQ(pending->getResTypeId(), c.resType);
        EXPECT_EQ(pending->getResAltTypeId(), c.resAltType);
        EXPECT_EQ(victoryScores() - scoresBefore, c.scores);
    }
}
