/*
 * Maps story event codes to short handlers that change the world through the story port, with the
 * event's argument serving as an amount, a faction, a contact or a block. Postponing a block reads
 * its pending entry first, works out a later turn and, for two particular blocks, moves the quest
 * timers that belong to them to the same turn. The alliance handlers differ in their pairs,
 * conflict type and news text and share one routine for the rest.
 */
#include "game/world/era/KVEraWorldEffects.h"

#include <algorithm>
#include <optional>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kStoryCounterFlag = 12;
constexpr int kZudorFactionId = 11;
constexpr int kCaptainsLogEntry = 10;

const char* const kZudenConcordNews =
    "Rychart, Ve Vuviri and Vidive have all joined into a massive Trade Alliance called the Zuden Tech Trade Concord. "
    "Built on a platform of technology interchange, the Concord has sparked an economic boom and the release of grade "
    "6 craft.";
const char* const kSkylineAccordNews =
    "Three powerful clans of Javat, Davuvo and Moklumnue have all joined into a massive Trade Alliance called the Clan "
    "Skyline Trade Accord. Built on a platform of technology interchange, the Accord has sparked an economic boom and "
    "the release of grade 7 craft.";
const char* const kZuchoMilAccordNews =
    "Three mighty Syndicates Ve Vuviri, Rezaz and Rychart have joined into a aggressive Alliance called the Zucho "
    "Mil-Accord. Built on a platform of common defense, military techonlogy interchange and sabre rattling against the "
    "Great Houses and Clans, the Accord has sparked an economic boom and the release of grade 8 craft.";

}  // namespace

void KVEraWorldEffects::install(KVStoryEvents& events) {
    events.add(10, &counterFive);
    events.add(11, &counterTwenty);
    events.add(12, &counterFifty);
    events.add(14, &zudorGain);
    // Codes 15 and 52 share one handler, as do 16 and 53, so both codes of a pair have the same
    // effect.
    events.add(15, &factionLoss);
    events.add(52, &factionLoss);
    events.add(16, &factionGain);
    events.add(53, &factionGain);
    events.add(17, &contactCools);
    events.add(18, &contactWarms);
    events.add(20, &localContact);
    events.add(21, &postponeZone);
    events.add(23, &postponeGame);
    events.add(50, &emptyNews);
    events.add(163, &zudenConcord);
    events.add(165, &skylineAccord);
    events.add(166, &zuchoMilAccord);
}

void KVEraWorldEffects::raiseStoryCounter(KVStoryEventPort& story, int amount) {
    // A counter that was never set starts from 0: counterFive then leaves 5, and counterTwenty
    // after it leaves 25.
    story.setFlag(kStoryCounterFlag, story.flagStatusOrZero(kStoryCounterFlag) + amount);
}

void KVEraWorldEffects::counterFive(KVStoryEventPort& story, int) {
    raiseStoryCounter(story, 5);
}

void KVEraWorldEffects::counterTwenty(KVStoryEventPort& story, int) {
    raiseStoryCounter(story, 20);
}

void KVEraWorldEffects::counterFifty(KVStoryEventPort& story, int) {
    raiseStoryCounter(story, 50);
}

void KVEraWorldEffects::zudorGain(KVStoryEventPort& story, int amount) {
    story.gainReputation(kZudorFactionId, amount);
}

void KVEraWorldEffects::factionLoss(KVStoryEventPort& story, int factionId) {
    story.loseReputation(factionId, 5);
}

void KVEraWorldEffects::factionGain(KVStoryEventPort& story, int factionId) {
    story.gainReputation(factionId, 5);
}

void KVEraWorldEffects::contactCools(KVStoryEventPort& story, int storyId) {
    story.changeStoryContactRep(storyId, -25);
}

void KVEraWorldEffects::contactWarms(KVStoryEventPort& story, int storyId) {
    story.changeStoryContactRep(storyId, 25);
}

void KVEraWorldEffects::localContact(KVStoryEventPort& story, int contactType) {
    const int factionId = story.localFactionId();
    const int zoneId = story.zoneByDistance(factionId, -9, 2, contactType);
    const int contactId = story.createContact(contactType, factionId, zoneId, "", -1);
    story.makeContactKnown(contactId);
}

int KVEraWorldEffects::postponedTurn(KVStoryEventPort& story, int oldTurn) {
    // Taking the later of two turns keeps an overdue block out of the past. With an old turn of
    // 200 and now at 5000, the first sum is at most 1240 and the second at least 5721, so the
    // second wins. Both draws are made on each call, whichever sum is used.
    const int fromOld = oldTurn + story.randomFrom1(320) + 720;
    const int fromNow = story.now() + story.randomFrom1(320) + 720;
    return std::max(fromOld, fromNow);
}

// Starts the timer even when it was not running, which is why postponeZone asks whether 6000 and
// 6001 exist before it moves them.
void KVEraWorldEffects::moveQuestTimer(KVStoryEventPort& story, int timer, int turn) {
    story.clearQuestTimer(timer);
    story.startQuestTimer(timer, turn);
}

void KVEraWorldEffects::postponeZone(KVStoryEventPort& story, int blockId) {
    const std::optional<KVStoryPendingBlock> old = story.pendingZoneBlock(blockId);
    // A block that is not pending has no old turn or place to work from, so nothing is moved.
    if (!old) {
        return;
    }
    const int turn = postponedTurn(story, old->turn);
    story.postponeBlock(KVStoryBlockPlace::Zone, old->placeId, blockId, turn);
    if (blockId == KVStoryIds::kAmendmentVoteBlock && !story.flagSet(24)) {
        if (story.questTimerExists(6000)) {
            moveQuestTimer(story, 6000, turn);
        }
        // When both timers exist, 6000 has just been moved above and is now cleared, which leaves
        // 6001 alone on the new turn.
        if (story.questTimerExists(6001)) {
            moveQuestTimer(story, 6001, turn);
            story.clearQuestTimer(6000);
        }
    }
    // Timer 5004 is set without asking whether it exists, so it runs to the new turn in either
    // case.
    if (blockId == KVStoryIds::kPleadAtCourtBlock) {
        moveQuestTimer(story, 5004, turn);
    }
}

void KVEraWorldEffects::postponeGame(KVStoryEventPort& story, int blockId) {
    const std::optional<KVStoryPendingBlock> old = story.pendingRegionBlock(blockId);
    if (!old) {
        return;
    }
    // No draw is made here. With now at 900, an old turn of 1000 gives the later of 1460 and 1620,
    // so 1620; an old turn of 2000 gives 2460. The second term keeps the block at least 720 turns
    // ahead.
    const int turn = std::max(old->turn + 460, story.now() + 720);
    story.postponeBlock(KVStoryBlockPlace::Region, old->placeId, blockId, turn);
}

void KVEraWorldEffects::emptyNews(KVStoryEventPort& story, int) {
    story.writeNews("", KVNewsConflictResolved, kNewsGalaxyWide);
}

void KVEraWorldEffects::formAlliance(KVStoryEventPort& story, const int (&pairs)[3][2], int conflictType,
                                     const char* news) {
    // All three old relations end before the first new one starts, so no ending can touch an
    // alliance formed below.
    for (const auto& pair : pairs) {
        story.endConflict(pair[0], pair[1], -1);
    }
    const int now = story.now();
    for (const auto& pair : pairs) {
        // Both spans are drawn anew for each pair, so the three bonds of one alliance can run out
        // on different turns; the fixed 200 turns come on top of the draws.
        const int firstSpan = story.halfPlusRandomHalf(200);
        const int secondSpan = story.halfPlusRandomHalf(1500);
        const int turnEnding = now + firstSpan + secondSpan + 200;
        const int scoreA = story.randomFrom1(20);
        const int scoreB = story.randomFrom1(20);
        story.startStoryConflict(pair[0], pair[1], conflictType, scoreA, scoreB, turnEnding, 30);
    }
    story.writeNews(news, KVNewsConflictBegan, kNewsGalaxyWide);
    story.writeCaptainsLog(news, kCaptainsLogEntry);
}

void KVEraWorldEffects::zudenConcord(KVStoryEventPort& story, int) {
    // The pairs close a ring: factions 3, 1 and 4 are each bound to the other two. The other
    // alliances follow the same pattern.
    static const int pairs[3][2] = {{3, 1}, {4, 1}, {3, 4}};
    formAlliance(story, pairs, 6, kZudenConcordNews);
}

void KVEraWorldEffects::skylineAccord(KVStoryEventPort& story, int) {
    static const int pairs[3][2] = {{5, 7}, {7, 9}, {9, 5}};
    formAlliance(story, pairs, 6, kSkylineAccordNews);
}

void KVEraWorldEffects::zuchoMilAccord(KVStoryEventPort& story, int) {
    static const int pairs[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    formAlliance(story, pairs, 5, kZuchoMilAccordNews);
}
