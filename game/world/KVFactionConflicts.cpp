/*
 * Starts, feeds and resolves the conflicts and alliances between factions, stored as database
 * rows. A step first settles one expired conflict; only when none has expired and there is room
 * does it roll a type for the era, draw two sides, and either store a new row or give points to
 * the one those sides already share. Resolution turns the scores into a winner and loser, then
 * updates tallies, news and contact influence before deleting the row. Story conflicts skip the
 * rolls but end in the same resolution. Ids show failure: -1 stands for no row, and a faction id
 * below 1 for no side.
 */
#include "game/world/KVFactionConflicts.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/KVStoryFlags.h"
#include "game/world/KVWorldStoryFlags.h"
#include "models/GameRandom.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"

namespace {

constexpr int kMaxConflicts = 5;
// Bounds the redraws in drawFaction, which would otherwise loop without end if the database kept
// giving faction 0.
constexpr int kMaxFactionRedraws = 16;
constexpr int kVeVuviri = 1;
constexpr int kHouseVidive = 4;
constexpr int kVeVuviriTally = KVWorldStoryFlags::kVeVuviriTally;
constexpr int kVidiveTally = KVWorldStoryFlags::kVidiveTally;
constexpr int kVeVuviriAhead = KVWorldStoryFlags::kVeVuviriLeads;
constexpr int kVidiveAhead = KVWorldStoryFlags::kVidiveLeads;
constexpr int kDissensionEra = 12;

// Types 5 and 6 are the alliances. They are drawn between factions of equal type, get their own
// opening news and cost the loser no influence.
bool conflictIsAlliance(int conflictType) {
    return conflictType == 5 || conflictType == 6;
}

// Holds up to four overrides for an era. Pairs left out are zero by aggregate initialization,
// which is why type 0 is skipped when a row is read. A weight of 0 beside a real type is
// different: it is applied.
struct KVEraConflictWeights {
    int era;
    int weights[4][2];
};

// The era's changes to the type roll (id, weight; 0 ends a row).
const KVEraConflictWeights kEraConflictWeights[] = {
    {1, {{4, 0}, {3, 40}}},
    {2, {{4, 0}, {7, 10}, {6, 40}, {3, 40}}},
    {3, {{4, 0}, {1, 40}, {2, 40}}},
    {4, {{4, 0}, {6, 30}, {5, 30}}},
    {9, {{3, 30}, {6, 30}}},
    {11, {{4, 0}, {3, 30}, {6, 50}, {7, 20}}},
    {12, {{4, 30}, {3, 30}, {5, 10}, {6, 10}}},
};

}  // namespace

int KVFactionConflicts::now() {
    return map.getGameData()->getTurn();
}

bool KVFactionConflicts::isCoalitionEra(int era) {
    return era == 11 || era == 12;
}

// Gives all seven types a weight of 20, then replaces those the era names. Era 2 ends with 20, 20,
// 40, 0, 20, 40 and 10 for types 1 to 7. An era without a row keeps the even weights.
int KVFactionConflicts::rollConflictType(int era) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (int type = 1; type <= 7; ++type) {
        roller->setWeight(type, 20);
    }
    for (const KVEraConflictWeights& row : kEraConflictWeights) {
        if (row.era != era) {
            continue;
        }
        for (const auto& weight : row.weights) {
            if (weight[0] != 0) {
                roller->setWeight(weight[0], weight[1]);
            }
        }
    }
    return roller->roll();
}

void KVFactionConflicts::runConflictStep() {
    KWGGameDb* gameDb = map.getGameDb();
    const int turn = now();
    KVEGameConflictModel* expired = gameDb->readGameConflictExpiredRandom(turn);
    // Settling an expired conflict uses up the step, so no new one begins in the same call and
    // several expired ones take several steps.
    if (expired->getId() != -1) {
        resolveConflict(expired);
        return;
    }
    if (gameDb->countGameConflicts() >= kMaxConflicts) {
        return;
    }
    KVEGameConflictModel* conflict = KVEGameConflictModel::create();
    conflict->setTurnStarted(turn);
    // The length is the sum of two draws and a fixed 200. From turn 1000, draws of 150 and 900
    // give an end at 2250.
    int turnEnding = turn + halfPlusRandomHalf(200);
    turnEnding += randomFrom1(1500);
    conflict->setTurnEnding(turnEnding + 200);
    conflict->setFactionScore(randomFrom1(20));
    conflict->setFactionScore2(randomFrom1(20));
    const int era = map.getCurrentEra();
    const int type = rollConflictType(era);
    conflict->setConflictType(type);
    int first = -1;
    int second = -1;
    if (!drawSides(type, era, first, second)) {
        return;  // no second side could be found: no conflict this time
    }
    conflict->setFactions(first, second);
    // Two factions share one conflict in this step, whatever its type. If they already have one,
    // the new object with its type, scores and end is dropped and only points go to the stored
    // row.
    KVEGameConflictModel* existing = gameDb->readGameConflictBetween(first, second);
    if (existing->getId() != -1) {
        feedExistingConflict(existing);
        return;
    }
    // The bonus for a leading contender is added before the insert so that the stored row includes
    // it. A conflict that was merely fed has already returned and gets none.
    KVStoryFlags flags(*gameDb);
    if (flags.isSet(kVeVuviriAhead) && conflict->involvesFaction(kVeVuviri)) {
        conflict->addScore(kVeVuviri, randomFrom1(30));
    }
    if (flags.isSet(kVidiveAhead) && conflict->involvesFaction(kHouseVidive)) {
        conflict->addScore(kHouseVidive, randomFrom1(30));
    }
    // The id comes from the insert, so it is set before the log entry is built from the conflict.
    conflict->setId(static_cast<int>(gameDb->insertGameConflict(conflict)));
    announceNewConflict(conflict);
}

// Chooses how the sides are paired. Alliances join two factions of the same type, 1 or 2 by a
// coin. Other conflicts in eras 11 and 12 first make sure the two contenders are fighting, then
// pair type 2 with type 1. In the remaining eras a coin picks between that pairing and any two
// factions.
bool KVFactionConflicts::drawSides(int conflictType, int era, int& first, int& second) {
    if (conflictIsAlliance(conflictType)) {
        const int type = randomCoin() ? 2 : 1;
        return drawPairing(type, type, first, second);
    }
    if (isCoalitionEra(era)) {
        // Once this pair has a conflict it is not forced again until that row is gone, which
        // leaves later steps free to draw others.
        if (map.getGameDb()->readGameConflictBetween(kHouseVidive, kVeVuviri)->getId() == -1) {
            first = kHouseVidive;
            second = kVeVuviri;
            return true;
        }
        randomCoin();  // drawn, though the major pairing follows whatever it shows
        return drawPairing(2, 1, first, second);
    }
    if (randomCoin()) {
        return drawPairing(2, 1, first, second);
    }
    return drawPairing(-1, -1, first, second);
}

bool KVFactionConflicts::drawPairing(int firstType, int secondType, int& first, int& second) {
    first = drawFaction(0, firstType);
    if (first < 1) {
        return false;
    }
    // Excluding the first side keeps a faction from facing itself. If this draw fails, first is
    // already filled in, so callers must go by the result and not by the ids.
    second = drawFaction(first, secondType);
    return second >= 1;
}

int KVFactionConflicts::drawFaction(int excludedId, int factionType) {
    KWGGameDb* gameDb = map.getGameDb();
    for (int attempt = 0; attempt < kMaxFactionRedraws; ++attempt) {
        KVEMapFactionModel* faction = factionType == -1 ? gameDb->readMapFactionRandom(excludedId)
                                                        : gameDb->readMapFactionRandom(excludedId, factionType);
        // Only id 0 leads to another draw. Any other id is returned at once, even a negative one,
        // which is why drawPairing tests against 1 and not for -1.
        if (faction->getId() != 0) {
            return faction->getId();
        }
    }
    return -1;
}

void KVFactionConflicts::feedExistingConflict(KVEGameConflictModel* existing) {
    // The coin ignores the current scores, so the side that is behind is as likely to gain as the
    // leader.
    const int side = randomCoin() ? existing->getFactionId() : existing->getFactionId2();
    existing->addScore(side, randomFrom1(30));
    map.getGameDb()->updateGameConflict(existing);
}

void KVFactionConflicts::announceNewConflict(KVEGameConflictModel* conflict) {
    const int type = conflict->getConflictType();
    const char* pattern =
        conflictIsAlliance(type) ? "%s and %s formed a new %s." : "%s and %s have begun a %s Conflict.";
    KVGalaxyNews(map).write(KVGalaxyNews::format(pattern, factionName(conflict->getFactionId()),
                                                 factionName(conflict->getFactionId2()), conflictTypeName(type)),
                            KVNewsConflictBegan, kNewsGalaxyWide);
    map.postLogEvent(KVEShipsLogModel::createConflictEntry(now(), conflict), false);
}

void KVFactionConflicts::resolveConflict(KVEGameConflictModel* conflict) {
    // The first side needs strictly more points, so a tie such as 15 to 15 goes to the second.
    const bool firstWins = conflict->getFactionScore() > conflict->getFactionScore2();
    const int winner = firstWins ? conflict->getFactionId() : conflict->getFactionId2();
    const int loser = firstWins ? conflict->getFactionId2() : conflict->getFactionId();
    // The log entry is built from the conflict here, while its row still exists; the delete comes
    // last.
    map.postLogEvent(KVEShipsLogModel::createConflictEntry(now(), conflict), false);
    if (map.getCurrentEra() == kDissensionEra) {
        moveCoalitionTallies(winner, loser);
    }
    writeResolutionNews(conflict, winner, loser);
    KWGGameDb* gameDb = map.getGameDb();
    const int type = conflict->getConflictType();
    // The loser's contacts lose influence in types 1 to 4 and 7, but not when an alliance ends.
    // The winner's contacts gain in all cases: a draw of 4 gives them 6.
    if ((type >= 1 && type <= 4) || type == 7) {
        gameDb->updateGameContactInfluenceByFaction(loser, -randomFrom1(10));
    }
    gameDb->updateGameContactInfluenceByFaction(winner, randomFrom1(10) + 2);
    gameDb->deleteGameConflict(conflict->getId());
}

// Moves each contender's tally by its own result. If faction 4 beats faction 1, the tally of 1
// falls and that of 4 rises; if 4 beats some other faction, only its own changes. A conflict
// without either leaves both alone.
void KVFactionConflicts::moveCoalitionTallies(int winner, int loser) {
    bool vidiveRaised = false;
    if (winner == kVeVuviri) {
        changeTally(kVeVuviriTally, true);
    } else {
        if (loser == kVeVuviri) {
            changeTally(kVeVuviriTally, false);
        }
        if (winner == kHouseVidive) {
            changeTally(kVidiveTally, true);
            vidiveRaised = true;
        }
    }
    if (!vidiveRaised && loser == kHouseVidive) {
        changeTally(kVidiveTally, false);
    }
}

void KVFactionConflicts::changeTally(int stateType, bool raise) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEGameStateModel* tally = gameDb->readGameState(stateType);
    // The old value has to be read before the delete below. A missing row counts as 0, and nothing
    // stops the value from going below zero.
    const int old = tally->getId() != -1 ? tally->getStateStatus() : 0;
    gameDb->deleteGameState(stateType);
    // A win moves the tally further than a loss. From 5, a random part of 1 gives 8 when raised
    // and 3 when lowered.
    const int value = raise ? old + 2 + randomBelow(3) : old - 1 - randomBelow(2);
    gameDb->insertGameState(stateType, value);
}

void KVFactionConflicts::writeResolutionNews(KVEGameConflictModel* conflict, int winner, int loser) {
    const int type = conflict->getConflictType();
    const char* typeName = conflictTypeName(type);
    const char* win = factionName(winner);
    const char* lose = factionName(loser);
    std::string text;
    // The names go in a different order in each pattern, and the alliance endings name the winner
    // twice, so the arguments must be changed along with the text.
    switch (type) {
    case 1:
    case 2:
        text = KVGalaxyNews::format("The economic pressure exerted by %s has defeated %s in a %s Conflict.", win, lose,
                                    typeName);
        break;
    case 3:
        text = KVGalaxyNews::format(
            "Secrets were stolen by both sides of the %s Conflict, but %s emerged with the strong upper hand over %s.",
            typeName, win, lose);
        break;
    case 4:
        text = KVGalaxyNews::format(
            "Many died on both sides of the %s Conflict, but in the end %s emerged the victor over %s.", typeName, win,
            lose);
        break;
    case 5:
        text = KVGalaxyNews::format(
            "The alliance between %s and %s has disintegrated at last. In the end, %s emerged stronger.", win, lose,
            win);
        break;
    case 6:
        text = KVGalaxyNews::format(
            "The treaties holding the trade alliance between %s and %s have been nullified. In "
            "the end, %s profited the most.",
            win, lose, win);
        break;
    case 7:
        text = KVGalaxyNews::format(
            "Many death warrants were served by both sides of the %s Conflict, but in the end "
            "%s spilt more blood than %s.",
            typeName, win, lose);
        break;
    default:
        // An unknown type writes no news, but resolveConflict goes on to shift influence and
        // delete the row.
        return;
    }
    KVGalaxyNews(map).write(text, KVNewsConflictResolved, kNewsGalaxyWide);
}

// Neither the limit of conflicts nor an existing one between the two is checked here, so that is
// left to the caller. The end is an absolute turn, while the start is counted back from now: 50
// turns ago at turn 1000 stores 950. No galaxy news is written.
int KVFactionConflicts::startStoryConflict(int factionA, int factionB, int conflictType, int scoreA, int scoreB,
                                           int turnEnding, int startedTurnsAgo) {
    KVEGameConflictModel* conflict = KVEGameConflictModel::create();
    conflict->setFactions(factionA, factionB);
    conflict->setTurnStarted(now() - startedTurnsAgo);
    conflict->setTurnEnding(turnEnding);
    conflict->setFactionScore(scoreA);
    conflict->setFactionScore2(scoreB);
    conflict->setConflictType(conflictType);
    conflict->setId(static_cast<int>(map.getGameDb()->insertGameConflict(conflict)));
    map.postLogEvent(KVEShipsLogModel::createConflictEntry(now(), conflict), false);
    return conflict->getId();
}

bool KVFactionConflicts::endConflictNow(int factionA, int factionB, int conflictType) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEGameConflictModel* conflict = conflictType == -1
                                         ? gameDb->readGameConflictBetween(factionA, factionB)
                                         : gameDb->readGameConflictBetweenByType(factionA, factionB, conflictType);
    if (conflict->getId() == -1) {
        return false;
    }
    // The end is moved into the past before resolveConflict builds its log entry, so the entry is
    // made from a conflict that is already over. The scores stand as they are and decide the
    // winner.
    conflict->setTurnEnding(now() - 100);
    resolveConflict(conflict);
    return true;
}
