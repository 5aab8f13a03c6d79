// The orders of a step that hands over a quantity: goods into a hidden
// cache (from the zone's stash and the hold), goods unloaded from the hold,
// or intel records (about a faction, scientific, or about a conflict). Each
// compares what we hold with what the segment still needs and lists one
// row: the delivery, which finishes or advances the segment, or an
// information row saying what is missing. The mission run asks it for the
// rows of steps 9, 31, 703, 704 and 705.
#pragma once

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"

class KVZoneMissionRun;

class KVMissionDeliveryApproach {
public:
    // Lists the step's rows; false when the action is not a delivery.
    static bool build(KVZoneMissionRun& run, int action);
    explicit KVMissionDeliveryApproach(KVZoneMissionRun& run);

    // ---- The builders, one per step action
    void buildStashDeliveryApproaches();          // 9
    void buildHoldDeliveryApproaches();           // 31
    void buildIntelDeliveryApproaches();          // 703
    void buildScienceIntelDeliveryApproaches();   // 704
    void buildConflictIntelDeliveryApproaches();  // 705

private:
    // Intel records we hold, by use for the mission.
    struct IntelHeld {
        int usable = 0;     // made since the mission was offered
        int old = 0;        // older, too old to count
        int unrelated = 0;  // about another conflict (conflict intel only)
    };
    // Units of the step's goods in the zone's stash and in the hold.
    int stashUnits() const;
    int holdUnits() const;
    // "supplied by ..." of the step's goods.
    std::string supplySentence() const;
    // The information row asking for the units still missing.
    void addProcureRow(const std::string& title);
    // Records of a kind; factionOnly -1 counts every faction; byConflict
    // sets the records about another conflict apart as unrelated.
    IntelHeld countIntel(bool scientific, int factionOnly, bool byConflict, int conflict) const;
    static std::string oldSentence(int old);
    std::string createdDate() const;
    int delivered() const;
    int required() const;

    KVMissionApproachTerms terms;  // the screen's words and standing
};
