#include "game/world/KVContactEntryStory.h"

#include <initializer_list>

#include "game/world/KVContactEntryPort.h"
#include "models/KVStoryIds.h"

namespace contactentry {

// The eras the triggers name: the first era, the plague's, the pirate
// queen's and the Coalition's consolidation.
constexpr int kFirstEra = 1;
constexpr int kPlagueEra = 3;
constexpr int kPirateQueenEra = 10;
constexpr int kConsolidationEra = 11;
constexpr int kOffersMissions = 2;

// The first era's opening: its block, the contact's follow-up, the zones'
// sequel 260 turns later, and the flags of where and with whom it began.
constexpr int kOpeningDoneFlag = 2001;
constexpr int kOpeningBlock = 2001;
constexpr int kOpeningFollowUp = 2002;
constexpr int kOpeningSequel = 2010;
constexpr int kOpeningSequelTurns = 260;
constexpr int kOpeningZoneFlag = 2007;
constexpr int kOpeningContactFlag = 2009;
// The plague's blocks of a doctor and of a conditioner of no story.
constexpr int kDoctorBlock = 8027;
constexpr int kConditionerBlock = 8026;
// The underworld's goals: the flag that opens them, the one that marks
// them begun, the least standing, the block and its follow-up with the
// flags of where and with whom, the flag of each kind of contact and of a
// man.
constexpr int kUnderworldFlag = KVStoryIds::kCoalitionRatifiedFlag;
constexpr int kUnderworldBegunFlag = 2081;
constexpr int kUnderworldBlock = 2081;
constexpr int kUnderworldRep = 10;
constexpr int kUnderworldFollowUp = 2082;
constexpr int kUnderworldZoneFlag = 2082;
constexpr int kUnderworldContactFlag = 2083;
constexpr int kSmugglerType = 1;
constexpr int kFenceType = 8;
constexpr int kSmugglerFlag = 2088;
constexpr int kFenceFlag = 2090;
constexpr int kBrokerFlag = 2089;
constexpr int kManFlag = 2091;
constexpr int kDueNow = -1;
constexpr int kAnyZone = -1;

bool ofType(KVContactEntryPort& story, std::initializer_list<int> types) {
    for (int type : types) {
        if (story.contactIsOfType(type)) return true;
    }
    return false;
}

bool offersMissions(KVContactEntryPort& story, int era) {
    return ((era == kPlagueEra || era == kPirateQueenEra) && ofType(story, {40, 76})) ||
           (era == kConsolidationEra && story.contactIsOfType(40));
}

void openFirstEra(KVContactEntryPort& story, KVContactEntryOutcome& outcome) {
    const int sequelTurn = story.now() + kOpeningSequelTurns;
    story.addBlock(KVStoryBlockPlace::Contact, story.contactId(), kOpeningFollowUp, kDueNow);
    story.addBlock(KVStoryBlockPlace::Zone, kAnyZone, kOpeningSequel, sequelTurn);
    story.addFlag(kOpeningZoneFlag, story.contactZone());
    story.addFlag(kOpeningContactFlag, story.contactId());
    outcome.openBlockId = kOpeningBlock;
}

void openUnderworld(KVContactEntryPort& story, KVContactEntryOutcome& outcome) {
    const int kindFlag = story.contactIsOfType(kSmugglerType)
                             ? kSmugglerFlag
                             : (story.contactIsOfType(kFenceType) ? kFenceFlag : kBrokerFlag);
    story.addFlag(kindFlag, 1);
    if (story.contactMale()) story.addFlag(kManFlag, 1);
    story.addBlock(KVStoryBlockPlace::Contact, story.contactId(), kUnderworldFollowUp, kDueNow);
    story.addFlag(kUnderworldZoneFlag, story.contactZone());
    story.addFlag(kUnderworldContactFlag, story.contactId());
    outcome.openBlockId = kUnderworldBlock;
}

KVContactEntryOutcome runTriggers(KVContactEntryPort& story) {
    KVContactEntryOutcome outcome;
    const int era = story.era();
    if (offersMissions(story, era)) {
        story.offerMissions();
        outcome.rebuildTiles = true;
    }
    if (story.contactBlockDue(story.contactId())) return outcome;
    if (era == kFirstEra && ofType(story, {5, 15, 17, 35}) && !story.flagSet(kOpeningDoneFlag) &&
        story.contactRep() > 0) {
        openFirstEra(story, outcome);
        return outcome;
    }
    if (era == kPlagueEra && ofType(story, {18, 51})) {
        outcome.forcedBlockId = kDoctorBlock;
        outcome.rebuildTiles = true;
        return outcome;
    }
    if (era == kPlagueEra && ofType(story, {19, 65}) && !story.storyContact()) {
        outcome.forcedBlockId = kConditionerBlock;
        outcome.rebuildTiles = true;
        return outcome;
    }
    if (ofType(story, {kSmugglerType, kFenceType, 28}) && story.flagSet(kUnderworldFlag) &&
        story.contactRep() >= kUnderworldRep && !story.flagSet(kUnderworldBegunFlag)) {
        openUnderworld(story, outcome);
    }
    if (const int block = story.goalBlock(); block > 0) {
        outcome.forcedBlockId = block;
        outcome.rebuildTiles = true;
    }
    return outcome;
}

}  // namespace contactentry

KVContactEntryOutcome KVContactEntryStory::run(KVContactEntryPort& story) {
    return contactentry::runTriggers(story);
}
