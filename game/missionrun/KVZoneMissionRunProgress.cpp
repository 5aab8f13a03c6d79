// How a successful step moves its mission on: the stages of the success in
// order, the count of a counted segment, the deletion of a finished segment,
// the next segment's steps made current or the mission completed (with the
// crimson-pox and roviru scores of the story missions), the time, the
// ship's-log entry and an unfinished battle turned back into a battle.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionProgressTables.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVERegionModel.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"

namespace {

const char* const kProgressGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kProgressRedFont = "fonts/font_body_red.fnt";
const char* const kProgressItalicFont = "fonts/kvx_font_body_italics.fnt";
constexpr int kProgressCompletedScore = 8;
constexpr int kProgressPlagueMax = 100;
constexpr int kProgressLogStory = 10;
constexpr int kProgressStepLogKind = 3;

}  // namespace

// The order carries the result. completeSegment may overturn outcome.stepCompleted for counted
// segments, so the stages that test it afterwards see the final answer. progressMission counts the
// segments left and so needs the finished ones deleted first, and finishStep comes last because it
// reports the payment and crew experience gathered before it.
void KVZoneMissionRun::succeedStep() {
    regionMap->checkCrewTraits(11, 1);
    cleanUpDeliverySegment();
    applySegmentType();
    completeSegment();
    payStep();
    if (outcome.stepCompleted) {
        linkContacts();
        moveConflict();
        applyMissionTalents();
    }
    progressMission();
    if (outcome.stepCompleted) {
        changeStanding();
    }
    finishStep();
}

void KVZoneMissionRun::cleanUpDeliverySegment() {
    if (!outcome.stepCompleted) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    // Segments of a mission are numbered in sequence, so the one before is found by id minus one.
    // An id of -1 in the answer means there is no such row.
    KVEGameMissionSegmentModel* before = gameDb->readGameMissionSegment(missionStep->getMissionSegmentId() - 1);
    if (before->getId() != -1 && before->getSegmentTypeId() == 9) {
        // The steps go before the segment they hang on. A leftover segment would keep the count in
        // progressMission above zero and the mission could not complete.
        gameDb->deleteGameMissionStep(missionStep->getMissionId(), before->getId());
        gameDb->deleteGameMissionSegment(before->getId());
    }
}

// For a counted segment (types 8 and 12) the counter alone decides whether the step is complete;
// other types keep the answer they came with. A finished segment loses its rows, an unfinished one
// gets a line saying what is left.
void KVZoneMissionRun::completeSegment() {
    KWGGameDb* gameDb = getGameDb();
    const int type = missionSegment->getSegmentTypeId();
    if (type == 8 || type == 12) {
        // counterAdvanced says the count has already been moved for this success, so it is not
        // raised a second time.
        if (!outcome.counterAdvanced) {
            missionSegment->setCounter(missionSegment->getCounter() + 1);
            gameDb->updateGameMissionSegment(missionSegment);
        }
        // With a maximum of 3, a counter going from 1 to 2 leaves the step open and the next
        // success, reaching 3, completes it. Going past the maximum, as a large delivery may, also
        // counts as complete.
        outcome.stepCompleted = missionSegment->getCounter() >= missionSegment->getCounterMax();
    }
    if (outcome.stepCompleted) {
        gameDb->deleteGameMissionStep(mission->getId(), missionSegment->getId());
        // Only the rows go. The missionSegment and missionStep objects are still read by later
        // stages, for the next segment's id and in finishStep for the type.
        gameDb->deleteGameMissionSegment(missionSegment->getId());
        return;
    }
    // Used by the two delivery wordings: 4 of 10 delivered reads as 6 still to deliver. The
    // general wording gives the counter and the maximum instead.
    const int left = missionSegment->getCounterMax() - missionSegment->getCounter();
    const int action = missionStep->getMissionActionId();
    const std::string line =
        action == 9 ? rowFormat(
                          "We still must deliver %d cargo to this location to complete this step of our "
                          "mission assignment.",
                          left)
        : action == 31 ? rowFormat(
                             "We still must deliver %d cargo to this faction holding to complete this step of "
                             "our mission assignment.",
                             left)
                       : rowFormat(
                             "We have completed %d of %d required actions to complete this step of our mission "
                             "assignment.",
                             missionSegment->getCounter(), missionSegment->getCounterMax());
    addResultLine(line, "icon_event_good.png", kProgressGoldFont);
}

void KVZoneMissionRun::progressMission() {
    if (!outcome.stepCompleted) {
        missionComplete = false;
        // With no next step the end panel offers Continue alone.
        nextStepId = -1;
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    // completeSegment has already removed the finished segment, so zero here means that it was the
    // last one.
    if (gameDb->countGameMissionSegment(mission->getId()) == 0) {
        completeMission();
        return;
    }
    missionComplete = false;
    const int nextSegmentId = missionStep->getMissionSegmentId() + 1;
    engine::CCArray* steps = gameDb->readGameMissionStepSegment(mission->getId(), nextSegmentId);
    KVEGameMissionSegmentModel* nextSegment = gameDb->readGameMissionSegment(nextSegmentId);
    // Every step of the next segment is made current, but the announcement is written once, for
    // the first. nextStepId ends up as the id of the last step in the list.
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        nextStepId = step->getId();
        if (i == 0) {
            addResultLine(rowFormat("Our mission is not yet complete, now we must %s",
                                    KVMissionProgressTables::nextStepPhrase(nextSegment->getSegmentTypeId())),
                          "icon_prop_missions.png", kProgressItalicFont);
        }
        step->setCharacterKnows(2);
        gameDb->updateGameMissionStep(step);
    }
}

void KVZoneMissionRun::completeMission() {
    missionComplete = true;
    nextStepId = -1;
    // Both scores look up their row by mission type and do nothing for types without one, so an
    // ordinary mission passes through unchanged.
    advancePlague();
    advanceRoviru();
    KWGGameDb* gameDb = getGameDb();
    gameDb->deleteGameMission(mission->getId());
    // A zero from finishedFlagOf means this type leaves no flag. Deleting before inserting keeps a
    // single row when the same kind of mission is finished again.
    if (const int finished = KVStoryIds::finishedFlagOf(mission->getMissionType())) {
        gameDb->deleteGameState(finished);
        gameDb->insertGameState(finished, 1);
    }
    addResultLine("We have completed our mission!", "icon_prop_checkmark.png", kProgressGoldFont);
    raiseScore(kProgressCompletedScore);
    const int amount = halfPlusRandomHalf(24);
    regionMap->giveXpToRandomCrew(amount, 10);
    outcome.crewXpGained += 10;
}

// The crimson-pox plague score is out of 100 and stops there.
void KVZoneMissionRun::advancePlague() {
    const KVMissionProgressTables::ScoreDraw* row = KVMissionProgressTables::plagueGain(mission->getMissionType());
    if (row == nullptr) {
        return;
    }
    const int drawn = randomFrom1(row->draw);
    const int gain = drawn + row->base;
    KWGGameDb* gameDb = getGameDb();
    KVEGameStateModel* state = gameDb->readGameState(KVServiceStoryFlags::kPlagueScore);
    // A score that was never stored counts as 0.
    const int old = state->getId() != -1 ? state->getStateStatus() : 0;
    const int score = std::min(old + gain, kProgressPlagueMax);
    // The line reports what was really gained, not what was drawn: from 95 a gain of 10 stores 100
    // and reports 5. From 100 it is 0, and neither a result line nor a log entry is written.
    const int advanced = score - std::min(old, kProgressPlagueMax);
    gameDb->deleteGameState(KVStoryIds::kPlagueScoreFlag);
    gameDb->insertGameState(KVStoryIds::kPlagueScoreFlag, score);
    // A score already at its cap has nowhere to go: no line boasts of it.
    if (advanced < 1) return;
    const std::string line = rowFormat(
        "Our efforts to help in the fight against the crimson pox are paying off. The "
        "plague score has advanced by %d to %d/100.",
        advanced, score);
    addResultLine(line, "icon_prop_pox.png", kProgressGoldFont);
    addCaptainsLog(line);
}

// The stored number counts progress upwards while the player is shown 100 minus it, so a stored 30
// reads as 70/100. Gates at 25, 50, 75 and 99 hold the score until the matching story flag exists.
void KVZoneMissionRun::advanceRoviru() {
    const KVMissionProgressTables::ScoreDraw* row = KVMissionProgressTables::roviruReduction(mission->getMissionType());
    if (row == nullptr) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    const int drawn = randomFrom1(row->draw);
    const int reduction = drawn + row->base;
    KVEGameStateModel* progress = gameDb->readGameState(KVServiceStoryFlags::kBroodScore);
    const int old = progress->getId() != -1 ? progress->getStateStatus() : 0;
    auto present = [gameDb](int state) { return gameDb->readGameState(state)->getId() != -1; };
    const char* const progressLine =
        "Our efforts to help stem the tide of roviru are paying off. The roviru brood score has been reduced by %d "
        "to %d/100.";
    const char* const stymiedLine =
        "Our efforts to help against the roviru are stymied -- we must return to the command center to receive new "
        "orders. The roviru brood score has been reduced by %d to %d/100.";
    int next = old + reduction;
    bool progressShown = false;
    // Shows the warning and pins the stored score at the gate. From 20 with a reduction of 9 and
    // no quarter flag, 29 is cut back to 25 and shown as 75; later missions meet the same gate
    // until the flag is there.
    auto stymied = [&](int shown, int stored) {
        addResultLine(rowFormat(stymiedLine, reduction, shown), "icon_event_warning.png", kProgressRedFont);
        next = stored;
    };
    // Tested before the number is looked at: while the lost ship is unresolved the score is set to
    // 99, whatever was drawn.
    if (present(KVServiceStoryFlags::kBroodLostShip) && !present(KVServiceStoryFlags::kBroodLast)) {
        addResultLine(
            "All our attention must now turn to the fate of the lost ship; the roviru brood score stands at "
            "1 out of 100.",
            "icon_event_warning.png", kProgressRedFont);
        next = 99;
    } else if (next < 25) {
        progressShown = true;
    } else if (!present(KVServiceStoryFlags::kBroodQuarter)) {
        stymied(75, 25);
    } else if (next < 50) {
        progressShown = true;
    } else if (!present(KVServiceStoryFlags::kBroodHalf)) {
        stymied(50, 50);
        // The gate can be hit by several missions in a row; removing the quest state before
        // inserting it starts it anew instead of adding a second one. The gate at 99 does the same
        // with its own quest.
        gameDb->removeQuestState(9004);
        gameDb->insertQuestState(9004);
    } else if (next < 75) {
        progressShown = true;
    } else if (!present(KVServiceStoryFlags::kBroodThreeQuarters)) {
        stymied(25, 75);
    } else if (next < 99) {
        progressShown = true;
    } else if (!present(KVServiceStoryFlags::kBroodLast)) {
        gameDb->removeQuestState(9005);
        gameDb->insertQuestState(9005);
        stymied(1, 99);
    } else {
        progressShown = true;
    }
    // Built after the gates have settled next, because the captain's log gets this line even where
    // a warning took its place in the results.
    const std::string line = rowFormat(progressLine, reduction, 100 - next);
    if (progressShown) {
        addResultLine(line, "icon_prop_xeno.png", kProgressGoldFont);
    }
    // Integer division compares the tens: 18 to 23 crosses one and may start the event on a coin
    // toss, 12 to 17 does not and no coin is thrown.
    if (old / 10 != next / 10) {
        const bool era = randomCoin();
        if (era) {
            regionMap->runEraEvent(9035, 0);
        }
    }
    gameDb->deleteGameState(KVStoryIds::kBroodScoreFlag);
    gameDb->insertGameState(KVStoryIds::kBroodScoreFlag, next);
    addCaptainsLog(line);
}

void KVZoneMissionRun::addCaptainsLog(const std::string& text) {
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(getGameData()->getTurn());
    entry->setLogEntry(text);
    entry->setEntryTypeId(kProgressLogStory);
    KVERegionModel* region = regionMap->getCurrentRegion();
    // Region 0 stands for an entry written while the map has no current region.
    entry->setRegionId(region != nullptr ? region->getId() : 0);
    getGameDb()->insertCaptainsLog(entry);
}

void KVZoneMissionRun::finishStep() {
    KWGGameDb* gameDb = getGameDb();
    // Time passes before the turn is read, so the log entry carries the turn as it stands after
    // the step.
    passTime();
    addElapsedTimeLine();
    const int turn = getGameData()->getTurn();
    const bool paid = outcome.stepCompleted && missionStep->getPayment() != 0;
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(
        turn,
        outcome.stepCompleted ? "We completed this step of our mission"
                              : "We have more work to do to complete this mission step",
        kProgressStepLogKind,
        paid ? rowFormat("Paid %s", formatMoney(outcome.paymentTotal)) : std::string("Payment deferred until later"));
    // Takes the total gathered by the earlier stages, including what completeMission added, so a
    // later addition would be missing from the log.
    entry->setXpCrew(outcome.crewXpGained);
    regionMap->postLogEvent(entry, true);
    const int type = missionSegment->getSegmentTypeId();
    // An unfinished type 8 segment keeps its step, which gets the action from retryAction so that
    // it can be played again. An unfinished type 12 segment drops this one step and keeps the
    // segment with its counter.
    if (!outcome.stepCompleted && type == 8) {
        const int again = KVMissionProgressTables::retryAction(missionStep->getMissionActionId());
        missionStep->setMissionActionId(again);
        gameDb->updateGameMissionStep(missionStep);
    }
    if (!outcome.stepCompleted && type == 12) {
        gameDb->deleteGameMissionStep(missionStep->getId());
    }
    // The step's rows are settled by now, so the panel counts the right steps and the commit
    // includes the changes. A deferred result skips both here, while the map marks are refreshed
    // either way.
    if (!resultDeferred) {
        showEndPanel();
        regionMap->commitGame();
    }
    regionMap->refreshMapMarks();
}
