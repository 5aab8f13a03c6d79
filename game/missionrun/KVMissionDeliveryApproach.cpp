/*
 * Turns the goods or intel in hand into one order row on the mission screen. The entry point picks
 * a builder by step action; the builder measures the stock, adds what the segment's counter
 * already holds and compares the sum with the counter's maximum. From that it chooses between a
 * row for the full delivery, one for a partial delivery and one saying what is lacking. Delivery
 * rows carry the step's own action number as their option, while information rows carry -1. The
 * code only reads the database and the segment and adds rows, so listing the orders moves no goods
 * and advances no counter.
 */
#include "game/missionrun/KVMissionDeliveryApproach.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/missions/KVMissionFactory.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

const char* const kDeliveryCargoIcon = "clist_result_stashcargo.png";
const char* const kDeliveryIntelIcon = "clist_intel.png";
const char* const kDeliveryScienceIcon = "clist_intel_science.png";
const char* const kDeliveryLackIcon = "clist_result_warning.png";

// Units of one kind of goods over cargo rows (stash or hold).
template <typename CargoRow>
int deliveryUnitsOf(engine::CCArray* rows, int resource) {
    // One kind of goods may be spread over several rows, so the counts are summed; an empty array
    // or no matching row gives 0.
    int units = 0;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        // The cast is unchecked: the row type named by the caller must be the type the database
        // call puts into the array.
        auto* row = static_cast<CargoRow*>(rows->objectAtIndex(i));
        if (row->getCargoTypeId() == resource) {
            units += row->getCargoCount();
        }
    }
    return units;
}

}  // namespace

// A builder object is made for this one call and dropped afterwards. For a foreign action nothing
// has been added to the screen when false comes back, so the caller can go on to other kinds of
// steps.
bool KVMissionDeliveryApproach::build(KVZoneMissionRun& run, int action) {
    KVMissionDeliveryApproach kind(run);
    switch (action) {
    case 9:
        kind.buildStashDeliveryApproaches();
        return true;
    case 31:
        kind.buildHoldDeliveryApproaches();
        return true;
    case 703:
        kind.buildIntelDeliveryApproaches();
        return true;
    case 704:
        kind.buildScienceIntelDeliveryApproaches();
        return true;
    case 705:
        kind.buildConflictIntelDeliveryApproaches();
        return true;
    default:
        return false;
    }
}

KVMissionDeliveryApproach::KVMissionDeliveryApproach(KVZoneMissionRun& run) : terms(run) {}

// Stash and hold count together towards the need. With 50 required, 20 delivered, 10 in the stash
// and 25 in the hold, the sum is 55 and the full row appears; with only 5 in the hold it is 35,
// and the partial row offers 15 units. The checks run in the order enough, nothing, some, and each
// later text relies on the earlier ones having returned.
void KVMissionDeliveryApproach::buildStashDeliveryApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const char* goods = resourceName(run.getMissionStep()->getAltId());
    const std::string title = rowFormat("Stash %s", goods);
    const int stash = stashUnits();
    const int hold = holdUnits();
    // Both flags are false when each place holds some of the goods, which selects the wording that
    // names both.
    const bool stashOnly = stash >= 1 && hold == 0;
    const bool holdOnly = hold > 0 && stash == 0;
    if (delivered() + stash + hold >= required()) {
        const char* where = stashOnly  ? "in our wilderness Stash"
                            : holdOnly ? "in our Cargo Hold"
                                       : "between our wilderness Stash and our Cargo Hold";
        run.addOptionRow(title,
                         rowFormat("We have enough %s %s to complete our promised delivery. Every delivery to the "
                                   "hidden cache has some risk of discovery.",
                                   goods, where),
                         "", 9, kDeliveryCargoIcon);
        return;
    }
    // Past this check at least one place holds goods, so in the texts below "neither flag set" can
    // only mean that both do.
    if (stash + hold == 0) {
        addProcureRow(title);
        return;
    }
    // The wording changes with the source, but the number is the whole stock in each case. It is
    // less than the units still missing, because the check for enough has failed.
    std::string text;
    if (stashOnly) {
        text = rowFormat(
            "While we have some %s in our wilderness Stash, we lack the units to complete the full "
            "delivery. We can move %d units of %s permanently out of Stash into a hidden cache to make "
            "progress on our mission.",
            goods, stash, goods);
    } else if (holdOnly) {
        text = rowFormat(
            "While we have some %s in our Cargo Hold, we lack the units to complete the full delivery. "
            "We can move %d units of %s permanently out of Cargo Hold into a hidden cache to make "
            "progress on the mission.",
            goods, hold, goods);
    } else {
        text = rowFormat(
            "While we have some %s in our wilderness Stash and our Cargo Hold, we lack the units to "
            "complete the full delivery. We can move %d units of %s first out of our Stash and then our "
            "Cargo Hold to make progress on the mission.",
            goods, stash + hold, goods);
    }
    // The partial row carries the same option number as the full one. The amount stands only in
    // the text and is not passed along with the option.
    run.addOptionRow(title, text, "", 9, kDeliveryCargoIcon);
}

// Only the hold counts here. Goods lying in the zone's stash are ignored, so a full stash with an
// empty hold still leads to the procure row while units are missing.
void KVMissionDeliveryApproach::buildHoldDeliveryApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const char* goods = resourceName(run.getMissionStep()->getAltId());
    const std::string title = rowFormat("Unload %s", goods);
    const int hold = holdUnits();
    if (delivered() + hold >= required()) {
        run.addOptionRow(title,
                         rowFormat("We have enough %s in our Cargo Hold to complete our promised delivery.", goods), "",
                         31, kDeliveryCargoIcon);
    } else if (hold == 0) {
        addProcureRow(title);
    } else {
        // The whole hold can be offered without exceeding the need: this branch is reached only if
        // delivered plus hold is below the required number.
        run.addOptionRow(title,
                         rowFormat("While we have some %s in our Cargo Hold, we lack the units to complete our "
                                   "promised delivery. We can move %d units of %s permanently out of Cargo Hold to "
                                   "make progress on the mission.",
                                   goods, hold, goods),
                         "", 31, kDeliveryCargoIcon);
    }
}

// The step's alternative id is a faction here, and -1 accepts intel about any faction. The same
// value steers both the count and the wording, so the text names a faction exactly when the count
// is limited to one.
void KVMissionDeliveryApproach::buildIntelDeliveryApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const int faction = run.getMissionStep()->getAltId();
    // Without the conflict switch the last argument is not looked at and the unrelated count stays
    // 0.
    const IntelHeld held = countIntel(false, faction, false, 0);
    // The leading space belongs to the fragment, so that "Intel%s to" reads correctly with a
    // faction name and also without one.
    const std::string source = faction != -1 ? rowFormat(" from %s", factionShortName(faction)) : std::string();
    if (held.usable + delivered() >= required()) {
        // The number shown is what is still missing, not what we hold: with 10 required, 4
        // delivered and 8 usable records the text speaks of 6.
        run.addOptionRow("Divulge Intelligence",
                         rowFormat("We have stolen the required %d Intel%s to complete our promised transmission.",
                                   required() - delivered(), source.c_str()),
                         "", 703, kDeliveryIntelIcon);
    } else if (held.usable == 0) {
        // The row explains the cutoff date and mentions outdated records, so that a player who
        // does hold intel can see why none of it counts.
        run.addOptionRow("Lack of Intel",
                         rowFormat("We lack any of the Intel%s that our contact has requested. All Intel must be "
                                   "created after %s. %s",
                                   source.c_str(), createdDate().c_str(), oldSentence(held.old).c_str()),
                         "", -1, kDeliveryLackIcon);
    } else {
        run.addOptionRow(rowFormat("Deliver %d Intel", held.usable),
                         rowFormat("While we have gathered some Intel%s, we lack the full intelligence to complete "
                                   "our promised delivery. We can deliver %d Intel units to make progress on the "
                                   "mission. %s",
                                   source.c_str(), held.usable, oldSentence(held.old).c_str()),
                         "", 703, kDeliveryIntelIcon);
    }
}

// Scientific records count whatever faction they are about; their age is the one thing that can
// rule them out.
void KVMissionDeliveryApproach::buildScienceIntelDeliveryApproaches() {
    KVZoneMissionRun& run = terms.screen();
    const IntelHeld held = countIntel(true, -1, false, 0);
    if (held.usable + delivered() >= required()) {
        run.addOptionRow("Scientific Revelations",
                         "We have discovered enough Scientific Intel to complete our promised transmission.", "", 704,
                         kDeliveryScienceIcon);
    } else if (held.usable == 0) {
        run.addOptionRow("Lack of Revelations",
                         rowFormat("We lack any of the Scientific Intel that our contact has requested. All "
                                   "Scientific Intel must be created after %s. %s",
                                   createdDate().c_str(), oldSentence(held.old).c_str()),
                         "", -1, kDeliveryLackIcon);
    } else {
        run.addOptionRow("Partial Knowledge",
                         rowFormat("While we have gathered some Scientific Intel, we lack the full theoretical "
                                   "databank to complete our promised delivery. We can deliver %d Scientific Intel "
                                   "units to make progress on the mission. %s",
                                   held.usable, oldSentence(held.old).c_str()),
                         "", 704, kDeliveryScienceIcon);
    }
}

// The step's alternative id is a conflict here. Records about other conflicts are counted apart,
// and the two rows for missing intel mention them, so a stock of intel that does not help is
// explained.
void KVMissionDeliveryApproach::buildConflictIntelDeliveryApproaches() {
    KVZoneMissionRun& run = terms.screen();
    KVEGameMissionStepModel* step = run.getMissionStep();
    const IntelHeld held = countIntel(false, -1, true, step->getAltId());
    const std::string unrelated =
        held.unrelated > 0
            ? rowFormat("We have %d Intel records that are not related to the Conflict in question.", held.unrelated)
            : std::string();
    KVEGameConflictModel* conflict = run.getGameDb()->readGameConflict(step->getAltId());
    const char* forFaction = factionShortName(step->getForFactionId());
    const char* againstFaction = factionShortName(step->getAgainstFactionId());
    // A conflict id below 1 is taken to mean that the conflict is over. The faction names come
    // from the step and not from the conflict's row, so they can still be shown then. The count
    // above depends on the step's id alone, so matching records remain usable after the conflict
    // has ended.
    const std::string subject =
        conflict->getId() >= 1
            ? rowFormat(" about the %s between %s and %s", conflictTypeName(conflict->getConflictType()), forFaction,
                        againstFaction)
            : rowFormat(" about a Conflict that has already ended between %s and %s", forFaction, againstFaction);
    const std::string old = oldSentence(held.old);
    if (held.usable + delivered() >= required()) {
        run.addOptionRow("Conflict Intelligence",
                         rowFormat("We have stolen the required %d Intel%s to complete our promised transmission.",
                                   required() - delivered(), subject.c_str()),
                         "", 705, kDeliveryIntelIcon);
    } else if (held.usable == 0) {
        run.addOptionRow("Lack of Intel",
                         rowFormat("We lack any of the Intel%s that our contact has requested. All Intel must be "
                                   "created after %s. %s %s",
                                   subject.c_str(), createdDate().c_str(), old.c_str(), unrelated.c_str()),
                         "", -1, kDeliveryLackIcon);
    } else {
        run.addOptionRow(rowFormat("Deliver %d Intel", held.usable),
                         rowFormat("While we have gathered some Intel%s, we lack the full intelligence to complete "
                                   "our promised delivery. We can deliver %d Intel units to make progress on the "
                                   "mission. %s %s",
                                   subject.c_str(), held.usable, old.c_str(), unrelated.c_str()),
                         "", 705, kDeliveryIntelIcon);
    }
}

// Looks in the stash of the zone where the mission is being run; stashes in other zones do not
// count.
int KVMissionDeliveryApproach::stashUnits() const {
    KVZoneMissionRun& run = terms.screen();
    return deliveryUnitsOf<KVEStashCargoModel>(run.getGameDb()->readStashCargos(run.getZone()->getId()),
                                               run.getMissionStep()->getAltId());
}

// The hold is that of the ship shown on the region map, so the map and its ship sprite must exist
// when a goods step is listed.
int KVMissionDeliveryApproach::holdUnits() const {
    KVZoneMissionRun& run = terms.screen();
    const int shipId = run.getRegionMap()->getShipSprite()->getShip()->getId();
    return deliveryUnitsOf<KVEShipCargoModel>(run.getGameDb()->readShipCargos(shipId),
                                              run.getMissionStep()->getAltId());
}

// Fits the factory's supply text into the middle of a sentence, after "which are".
std::string KVMissionDeliveryApproach::supplySentence() const {
    KVZoneMissionRun& run = terms.screen();
    std::string sentence = KVMissionFactory::resourceSupplyText(
        run.getGameDb()->readResourcesByResource(run.getMissionStep()->getAltId()));
    // The first character is replaced by a small s, not converted, which suits only a text that
    // begins with a capital S. The check for empty text is needed because there would be no
    // character to overwrite.
    if (!sentence.empty()) {
        sentence[0] = 's';
    }
    return sentence;
}

// Both callers come here only after the check for enough has failed with no stock at all, so
// delivered is below required and the number asked for is at least 1.
void KVMissionDeliveryApproach::addProcureRow(const std::string& title) {
    KVZoneMissionRun& run = terms.screen();
    const std::string supply = supplySentence();
    run.addOptionRow(title,
                     rowFormat("We need to procure %d units of %s which are %s", required() - delivered(),
                               resourceName(run.getMissionStep()->getAltId()), supply.c_str()),
                     "", -1, "clist_result_loot.png");
}

// Sorts the records of one kind by their use for the mission. Suppose the mission dates from turn
// 120 and conflict 7 is wanted: 3 records on 7 from turn 120 are usable, 2 on 7 from turn 90 are
// old, and 4 on conflict 9 are unrelated whatever their turn. Each row adds its record count,
// since one row can stand for several records.
KVMissionDeliveryApproach::IntelHeld KVMissionDeliveryApproach::countIntel(bool scientific, int factionOnly,
                                                                           bool byConflict, int conflict) const {
    KVZoneMissionRun& run = terms.screen();
    const int since = run.getMission()->getCreatedTurn();
    engine::CCArray* records = run.getGameDb()->readGameRecordsByType(scientific);
    IntelHeld held;
    for (unsigned int i = 0; i < records->count(); ++i) {
        auto* record = static_cast<KVEGameRecordModel*>(records->objectAtIndex(i));
        // Records about another faction are left out of all three counts, so no sentence on the
        // screen mentions them.
        if (factionOnly != -1 && record->getFactionId() != factionOnly) {
            continue;
        }
        // This check must come before the one for age; otherwise old records about another
        // conflict would be reported as too old instead of unrelated.
        if (byConflict && record->getConflictId() != conflict) {
            held.unrelated += record->getRecordCount();
        } else if (record->getTurnCreated() >= since) {
            held.usable += record->getRecordCount();
        } else {
            held.old += record->getRecordCount();
        }
    }
    return held;
}

// Gives empty text when there is nothing old, so callers can put the result into their sentence
// without a check of their own.
std::string KVMissionDeliveryApproach::oldSentence(int old) {
    return old >= 1 ? rowFormat("We have %d Intel records that are too old to use for this mission.", old)
                    : std::string();
}

// Uses the same turn as the cutoff in countIntel, so the date the player reads and the records
// counted stay in step.
std::string KVMissionDeliveryApproach::createdDate() const {
    return formatGameDate(terms.screen().getMission()->getCreatedTurn());
}

// Units handed over earlier stay in the segment's counter, which is how a delivery can be made in
// several parts.
int KVMissionDeliveryApproach::delivered() const {
    return terms.screen().getMissionSegment()->getCounter();
}

int KVMissionDeliveryApproach::required() const {
    return terms.screen().getMissionSegment()->getCounterMax();
}
