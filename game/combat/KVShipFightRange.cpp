// The turn's range and boarding orders as rules (code 5): a pursuit
// talent's roll, the boarding talents' contests, both ships' range moves
// with what they change in the fight's row, and a boarding attempt that
// queues the boarding itself when it succeeds.
#include <string>

#include "db/KWGGameDb.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightReactions.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

constexpr int kPursuitTalent = 44;
constexpr int kBoardingResult = 27;

// The pursuit of the enemy's chosen talent: 2 on a quickness roll, else 1.
int pursuitRoll(KVEGameCharacterModel* user) {
    if (user == nullptr) {
        return 1;
    }
    const int roll = randomFrom1(100);
    return roll < user->getAttribute(2) + 10 ? 2 : 1;
}

bool isPursuit(KVETalentModel* talent) {
    return talent != nullptr && talent->getTalentType() == kPursuitTalent;
}

bool isBoarding(KVETalentModel* talent) {
    return talent != nullptr && talent->getResultType() == kBoardingResult;
}

}  // namespace

void KVShipFight::resolveRangeOrders() {
    startRangeMoves();
    const int start = rangeAtStartOfMoves();
    KVETalentModel* theirTalent = getChosenTalent(enemy);
    KVETalentModel* ourTalent = getChosenTalent(ours);
    int pursuit = 0;
    if (isPursuit(theirTalent)) {
        pursuit = pursuitRoll(talentUser(enemy, theirTalent));
    }
    if (isPursuit(ourTalent)) {
        pursuit = pursuit != 0 ? 2 : 1;
        if (KVEGameCharacterModel* user = talentUser(ours, ourTalent)) {
            const int roll = randomFrom1(100);
            if (roll < user->getAttribute(2) + 10) {
                pursuit = 2;
            }
        }
    }
    const bool theirTalentBoarded = isBoarding(theirTalent) && boardByTalent(enemy, theirTalent);
    const bool ourTalentBoarded = isBoarding(ourTalent) && boardByTalent(ours, ourTalent);
    const bool ourBoarding = ourOrders.craftBoarded || ourTalentBoarded;
    const bool theirBoarding = enemyOrders.craftBoarded || theirTalentBoarded;
    const int p = ourOrders.rangeMove;
    const int q = enemyOrders.rangeMove;
    const KVRangeMoves moves = resolveRangeMoves(pursuit, ourBoarding, theirBoarding);
    const int now = range();
    if (now < start) {
        reactions->rangeChanged(start, now);
        reactions->fightLog(rowFormat("* Ships closed to range to %d", now));
        pending->changeHostility(-1);
        writePending();
    } else if (now > start) {
        reactions->rangeChanged(start, now);
        reactions->fightLog(rowFormat("* Ships withdrew to range %d", now));
    }
    // Our callout shows the last roll made so far; the enemy's its own.
    if (p != 0) {
        reactions->rangeMoveTried(ours, p, start, moves.weRolled);
        if (moves.weRolled) {
            setLastRoll(moves.ourRoll[0], moves.ourRoll[1]);
        }
    }
    if (q != 0) {
        if (moves.theyRolled) {
            setLastRoll(moves.theirRoll[0], moves.theirRoll[1]);
        }
        reactions->rangeMoveTried(enemy, q, start, moves.theyRolled);
    }
    if (isBoarding(ourTalent) || ourOrders.craftBoarded || ourOrders.boardingOrder == 1) {
        attemptBoarding(ours, ourBoarding, p != 0);
    } else if (isBoarding(theirTalent) || enemyOrders.craftBoarded || enemyOrders.boardingOrder == 1) {
        attemptBoarding(enemy, theirBoarding, q != 0);
    }
    writePending();
    reactions->rangeResolved();
}

// The talent is used up for the game's turn whether or not it boards.
bool KVShipFight::boardByTalent(KVFightShip* user, KVETalentModel* talent) {
    const int turn = gameData != nullptr ? gameData->getTurn() : 0;
    if (gameDb != nullptr) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    const bool boarded = rollRangeContest(user, opponentOf(user), KVRangeContestBoarding);
    reactions->boardingTalentUsed(user, talent);
    return boarded;
}

// A ship not yet aboard rolls its boarding contest; aboard, the boarding
// (code 34) follows.
void KVShipFight::attemptBoarding(KVFightShip* ship, bool succeeded, bool delayed) {
    bool success = succeeded;
    const bool rolled = !success;
    if (rolled) {
        success = rollRangeContest(ship, opponentOf(ship), KVRangeContestBoarding);
    }
    if (success) {
        KVShipCombatAction boarding = KVShipCombatAction::make(KVShipActionBoarding, 0);
        boarding.actorShip = ship;
        boarding.targetShip = opponentOf(ship);
        queueAction(boarding);
    }
    reactions->boardingTried(ship, success, rolled, delayed);
}

void KVShipFight::writePending() {
    if (gameDb != nullptr) {
        gameDb->updateGameCombatPending(pending);
    }
}
