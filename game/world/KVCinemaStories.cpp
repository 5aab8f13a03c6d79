#include "game/world/KVCinemaStories.h"

#include "game/world/KVCinemaStoryFlags.h"
#include "game/world/KVCinemaStoryPort.h"
#include "game/world/KVStoryEffects.h"
#include "game/world/KVStoryEventPort.h"
#include "models/KVStoryIds.h"

namespace {

// True the first time the effects of the event id are claimed in this save
// (and records the claim); false once they have been applied.
bool claimEffects(KVStoryEventPort& story, int eventId) {
    const int marker = KVCinemaStories::kEffectsAppliedStateBase + eventId;
    if (story.flagSet(marker)) return false;
    story.addFlag(marker, 1);
    return true;
}

// ---- The vault break-in

// The safecracker stayed loyal; the crew freed him of his shackles; he
// escaped through the tunnel.
constexpr int kLoyalSafecrackerFlag = KVCinemaStoryFlags::stateType(KVCinemaFlag::LoyalSafecracker);
constexpr int kSafecrackerFreedFlag = KVCinemaStoryFlags::stateType(KVCinemaFlag::SafecrackerFreed);
constexpr int kSafecrackerEscapedFlag = 10014;

// ---- The founding and the cure

constexpr int kFoundingEvent = 6000;
constexpr int kArbiterSupportedFlag = 6025;
constexpr int kFoundingSupportScore = 125;  // the founding's supporters
constexpr int kCureEvent = 8000;
constexpr int kCureSupportScore = 124;  // the cure's supporters

// ---- The quadrant arrival

constexpr int kArcQuadrantFlag = KVCinemaStoryFlags::stateType(KVCinemaFlag::BroodQuadrant);
constexpr int kHeadquartersFlag = KVCinemaStoryFlags::stateType(KVCinemaFlag::Headquarters);
constexpr int kExcludedZoneType = 9;
constexpr int kHeadquartersZoneBlocks[] = {9035, 9036};
constexpr int kHeadquartersPlanetBlocks[] = {9057, 9065};

// A story contact the arrival may bring.
struct ArrivalContact {
    int storyId;
    const char* name;
    int contactId;  // the data.Contact row
    int factionId;
    int contactRep;
    int influence;
    int traits[4];
    int linkFaction;
    int blockId;  // waits at the contact
    int questState;
    // The flags that bring the contact: one of them standing, or, when
    // `whileSet` is false, none of them.
    int flags[2];
    bool whileSet;
};

// The story contacts the arrival brings, in the order it brings them: the
// fleet commander of the branch the earlier story took, and the Coalition's
// envoy while the Coalition stands.
const ArrivalContact kArrivalContacts[] = {
    {9025, "Fleet Commander Garrick Dane", 79, 2, 98, 32, {55, 19, 15, 1}, 1, 9058, 9001, {6210, 6213}, true},
    {9026, "Fleet Commander Casimir Vey", 79, 2, 4, 22, {55, 35, 23, 1}, 1, 9058, 9002, {6210, 6213}, false},
    {9027, "Envoy Selka Roor", 55, 12, 2, 66, {60, 20, 42, 3}, 3, 9059, 9003, {KVStoryIds::kCoalitionStandsFlag}, true},
};
const ArrivalContact& kFirstCommander = kArrivalContacts[0];
const ArrivalContact& kSecondCommander = kArrivalContacts[1];
const ArrivalContact& kCoalitionEnvoy = kArrivalContacts[2];

// Whether the save's flags bring this story contact.
bool bringsBy(const std::function<bool(int)>& flagSet, const ArrivalContact& contact) {
    bool stands = false;
    for (int flag : contact.flags) stands = stands || (flag != 0 && flagSet(flag));
    return stands == contact.whileSet;
}

bool brings(KVStoryEventPort& story, const ArrivalContact& contact) {
    return bringsBy([&story](int flag) { return story.flagSet(flag); }, contact);
}

// The headquarters' blocks, scheduled once however often the scene plays.
void scheduleHeadquartersBlocks(KVStoryEventPort& story, int zoneId) {
    // A second arrival must not schedule the same block twice.
    for (int blockId : kHeadquartersZoneBlocks) story.removeBlock(blockId);
    for (int blockId : kHeadquartersPlanetBlocks) story.removeBlock(blockId);
    for (int blockId : kHeadquartersZoneBlocks) story.addBlock(KVStoryBlockPlace::Zone, zoneId, blockId, -1);
    const int planetId = story.planetOfZone(zoneId);
    for (int blockId : kHeadquartersPlanetBlocks) story.addBlock(KVStoryBlockPlace::Planet, planetId, blockId, -1);
}

// The earlier story's outcome the arrival remembers.
void recordEarlierOutcomes(KVStoryEventPort& story) {
    if (story.flagSet(97)) {
        story.setFlag(9029, 1);
    } else if (story.flagSet(98)) {
        story.setFlag(9030, 1);
    } else if (!story.flagSet(KVStoryIds::kCoalitionStandsFlag)) {
        story.setFlag(9023, 1);
    }
}

// The story contact at the headquarters, with its traits, links, waiting
// block and objective, unless one already carries its story id.
void bringContact(KVCinemaStoryPort& port, const ArrivalContact& contact, int zoneId) {
    KVStoryContactSketch sketch;
    sketch.storyId = contact.storyId;
    sketch.templateId = contact.contactId;
    sketch.createdNow = true;
    sketch.displayName = contact.name;
    sketch.faceId = contact.storyId;
    sketch.contactRep = contact.contactRep;
    sketch.influenceGain = contact.influence;
    sketch.factionId = contact.factionId;
    sketch.mapZoneId = zoneId;
    for (int traitId : contact.traits) sketch.traits.push_back({traitId, KVTraitKnown::TwoInThree});
    sketch.contactBlock = contact.blockId;
    sketch.linkFaction = contact.linkFaction;
    if (port.bringStoryContact(sketch) != 0) port.story().addQuestMark(contact.questState);
}

// ---- The victory over the brood

constexpr int kWarRewardsPaidFlag = 9019;

// ---- The plaza address

constexpr int kElectionEvent = 10001;
// The election was held; House Vidive won it.
constexpr int kElectionFlag = KVCinemaStoryFlags::stateType(KVCinemaFlag::ElectionHeld);
constexpr int kVidiveWonFlag = KVCinemaStoryFlags::stateType(KVCinemaFlag::VidiveLeads);
// The two candidates' factions and the winner's follow-up blocks.
constexpr int kValtosFaction = 1;
constexpr int kVidiveFaction = 4;
constexpr int kValtosFollowUpBlock = 2180;
constexpr int kVidiveFollowUpBlock = 2181;
constexpr int kFollowUpTurns = 210;
constexpr int kElectionLoss = 6;

}  // namespace

bool KVCinemaStories::firstCommanderLeads(const std::function<bool(int)>& flagSet) {
    return bringsBy(flagSet, kFirstCommander);
}

const char* KVCinemaStories::commanderName(bool first) {
    return first ? kFirstCommander.name : kSecondCommander.name;
}

void KVCinemaStories::vaultBreakIn(KVCinemaStoryPort& port) {
    KVStoryEventPort& story = port.story();
    if (story.flagSet(kLoyalSafecrackerFlag)) return;
    // Written anew, so that the story holds one such flag however often the
    // scene plays.
    if (story.flagSet(kSafecrackerFreedFlag)) story.setFlag(kSafecrackerEscapedFlag, 1);
}

void KVCinemaStories::starportRaid(KVCinemaStoryPort& port) {
    port.playBlockNext(KVCinemaStories::kRaidFollowUpBlock);
}

void KVCinemaStories::founding(KVCinemaStoryPort& port) {
    KVStoryEventPort& story = port.story();
    if (story.flagSet(kArbiterSupportedFlag) && claimEffects(story, kFoundingEvent))
        story.raiseScore(kFoundingSupportScore, 1);
}

void KVCinemaStories::cure(KVCinemaStoryPort& port) {
    KVStoryEventPort& story = port.story();
    const bool supported = story.flagStatusAbove(KVStoryIds::kPlagueScoreFlag, KVCinemaStories::kCureSupportFull - 1);
    if (supported && claimEffects(story, kCureEvent)) story.raiseScore(kCureSupportScore, 1);
}

void KVCinemaStories::quadrantArrival(KVCinemaStoryPort& port) {
    KVStoryEventPort& story = port.story();
    const int zoneId = port.bestQuadrantZone(story.flagStatus(kArcQuadrantFlag), kExcludedZoneType);
    story.setFlag(kHeadquartersFlag, zoneId);
    scheduleHeadquartersBlocks(story, zoneId);
    recordEarlierOutcomes(story);

    const bool firstBranch = brings(story, kFirstCommander);
    story.setFlag(firstBranch ? 9048 : 9049, 1);
    for (const ArrivalContact& contact : kArrivalContacts) {
        if (brings(story, contact)) bringContact(port, contact, zoneId);
    }
    if (!brings(story, kCoalitionEnvoy)) {
        story.setFlag(firstBranch ? 9024 : 9025, 1);
    } else {
        story.setFlag(firstBranch ? 9026 : 9027, 1);
    }
}

void KVCinemaStories::broodVictory(KVCinemaStoryPort& port) {
    KVStoryEventPort& story = port.story();
    // The block may come round again (or the scene be opened anew); the war
    // is won once, and so are its rewards.
    if (story.flagSet(kWarRewardsPaidFlag)) return;
    port.payWarRewards();
    story.addFlag(kWarRewardsPaidFlag, 1);
}

void KVCinemaStories::plazaAddress(KVCinemaStoryPort& port) {
    KVStoryEventPort& story = port.story();
    if (!story.flagSet(kElectionFlag)) return;
    const bool valtosWon = !story.flagSet(kVidiveWonFlag);
    if (!claimEffects(story, kElectionEvent)) return;
    const int winner = valtosWon ? kValtosFaction : kVidiveFaction;
    const int loser = valtosWon ? kVidiveFaction : kValtosFaction;
    port.shiftFactionInfluence(winner, story.randomFrom1(6) + 6);
    port.shiftFactionInfluence(loser, -kElectionLoss);
    story.addBlock(KVStoryBlockPlace::Zone, -1, valtosWon ? kValtosFollowUpBlock : kVidiveFollowUpBlock,
                   story.now() + kFollowUpTurns);
}
