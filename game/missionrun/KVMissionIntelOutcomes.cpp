/*
 * Pays promised intel from the player's stored records. resolve asks intelTake for the units the
 * segment still lacks; intelTake shrinks or deletes records and answers what it could not cover,
 * and that remainder decides between a partial and a complete delivery. intelUsable filters the
 * records by the step, and intelSubject words the same target for the result line. The segment's
 * counter carries progress between visits, so both branches write it back to the database.
 */
#include "game/missionrun/KVMissionIntelOutcomes.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

constexpr int kIntelFaction = 703;   // intel, of one faction or (-1) any
constexpr int kIntelScience = 704;   // scientific intel of the xeno factions
constexpr int kIntelConflict = 705;  // intel about one conflict

// The step's alt id changes meaning with the option: a faction id (-1 for any) for 703, a conflict
// id for 705. Science needs no filter here, as the flag intelTake passes to the database read
// already selects its records.
bool intelUsable(int optionId, const KVEGameMissionStepModel* step, const KVEGameRecordModel* record) {
    switch (optionId) {
    case kIntelFaction:
        return step->getAltId() == -1 || step->getAltId() == record->getFactionId();
    case kIntelConflict:
        return record->getConflictId() == step->getAltId();
    default:
        return true;
    }
}

// Takes the newest usable records until the units are met; answers the
// units still missing.
int intelTake(KVZoneMissionRun& run, int optionId, int needed) {
    KWGGameDb* gameDb = run.getGameDb();
    const int since = run.getMission()->getCreatedTurn();
    engine::CCArray* records = gameDb->readGameRecordsByType(optionId == kIntelScience);
    for (unsigned int i = 0; i < records->count() && needed >= 1; ++i) {
        auto* record = static_cast<KVEGameRecordModel*>(records->objectAtIndex(i));
        // Records older than the mission do not count, while one made in the mission's own turn
        // does.
        if (record->getTurnCreated() < since || !intelUsable(optionId, run.getMissionStep(), record)) {
            continue;
        }
        // Only a record larger than the need is kept: 5 units against a need of 2 leave 3. An
        // exact match is deleted, so no row stays behind with zero units.
        if (record->getRecordCount() > needed) {
            record->setRecordCount(record->getRecordCount() - needed);
            gameDb->updateGameRecord(record);
            needed = 0;
        } else {
            gameDb->deleteGameRecord(record->getId());
            // The count is read after the row was deleted by id, so the delete must leave the
            // model in the array intact.
            needed -= record->getRecordCount();
        }
    }
    return needed;
}

// What the intel was about, as the lines name it.
std::string intelSubject(KVZoneMissionRun& run, int optionId) {
    // A subject that is not empty begins with a space, because the caller's format puts it
    // straight after "Intel".
    const KVEGameMissionStepModel* step = run.getMissionStep();
    if (optionId == kIntelFaction) {
        return step->getAltId() != -1 ? rowFormat(" from %s", factionShortName(step->getAltId())) : std::string();
    }
    if (optionId != kIntelConflict) {
        return "";
    }
    const std::string forFaction = factionShortName(step->getForFactionId());
    const std::string againstFaction = factionShortName(step->getAgainstFactionId());
    KVEGameConflictModel* conflict = run.getGameDb()->readGameConflict(step->getAltId());
    // An ended conflict shows as an id below 1, not as a null pointer.
    if (conflict->getId() < 1) {
        // The conflict has ended since the promise was made; its type is
        // gone with it.
        return rowFormat(" about a Conflict that has already ended between %s and %s", forFaction.c_str(),
                         againstFaction.c_str());
    }
    return rowFormat(" about the %s between %s and %s", conflictTypeName(conflict->getConflictType()),
                     forFaction.c_str(), againstFaction.c_str());
}

}  // namespace

// With a maximum of 10 and a counter of 4, six units are asked for; records of 3 and 2 leave 1
// missing, so the counter becomes 9 and the step stays open. Turns are spent even when no usable
// record is found. A segment that is already full asks for 0, touches no record and completes.
bool KVMissionIntelOutcomes::resolve(KVZoneMissionRun& run, int optionId) {
    KVMissionOutcome& outcome = run.editOutcome();
    const int turns = halfPlusRandomHalf(4);
    outcome.elapsedTurns += turns;
    KVEGameMissionSegmentModel* segment = run.getMissionSegment();
    const int needed = intelTake(run, optionId, segment->getCounterMax() - segment->getCounter());
    const std::string subject = intelSubject(run, optionId);
    const bool science = optionId == kIntelScience;
    const char* icon = science ? "icon_prop_intel_science.png" : "icon_prop_intel.png";
    if (needed != 0) {
        outcome.stepCompleted = false;
        // The counter is set before the line is built, since the line reads the running total from
        // it, earlier visits included.
        segment->setCounter(segment->getCounterMax() - needed);
        run.getGameDb()->updateGameMissionSegment(segment);
        const std::string line =
            science ? rowFormat(
                          "In total, we have delivered %d Scientific Intel into the waiting hands of our allies "
                          "in order to partially complete this transmission.",
                          segment->getCounter())
                    : rowFormat(
                          "In total, we have delivered %d Intel%s into the waiting hands of our allies in order "
                          "to partially complete this transmission.",
                          segment->getCounter(), subject.c_str());
        run.addResultLine(line, icon, KVMissionCaseSteps::GoldFont);
    } else {
        segment->setCounter(segment->getCounterMax());
        run.getGameDb()->updateGameMissionSegment(segment);
        const std::string line =
            science ? rowFormat(
                          "We have successfully delivered %d Scientific Intel to fulfill our promised "
                          "transmission.",
                          segment->getCounterMax())
                    : rowFormat("We have successfully delivered %d Intel%s to fulfill our promised transmission.",
                                segment->getCounterMax(), subject.c_str());
        run.addResultLine(line, icon, KVMissionCaseSteps::GoldFont);
        // This Rep cost falls only on the delivery that completes the promise, and science is
        // spared it.
        if (!science) {
            KVMissionCaseSteps::loseRep(outcome, 4);
        }
    }
    KVMissionCaseSteps::handOver(outcome, false, false, false);
    // Set for partial and complete deliveries alike; stepCompleted is what tells them apart.
    outcome.counterAdvanced = true;
    return true;
}
