/*
 * Runs a quest episode whose state lives in story flags, so each handler works from what earlier
 * ones left there. The start gives the contact a goal, stores two zones and starts timers. Later
 * events raise a counter and record a condition, in either order, until the goal flag is set. The
 * goal handler then settles the contact and leaves rumors at the stored zones, while the drop
 * handler takes back the goal, the mission and the timers.
 */
#include "game/world/era/KVEraUnderworldGoals.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

namespace {

constexpr int kEpisodeContactFlag = 2083;
constexpr int kGoalReachedFlag = 2085;
constexpr int kProgressFlag = 2086;
constexpr int kConditionFlag = 2087;
constexpr int kFirstZoneFlag = 2092;
constexpr int kSecondZoneFlag = 2093;
constexpr int kFrozenFlag = 2097;
constexpr int kShortageRumor = 1;
// The factions nearby are those within this many jumps.
constexpr int kNearbyJumps = 2;

}  // namespace

void KVEraUnderworldGoals::install(KVStoryEvents& events) {
    events.add(2080, &episodeStarts);
    events.add(2083, &stageReached);
    events.add(2084, &conditionMet);
    events.add(2085, &goalReached);
    events.add(2089, &episodeDropped);
}

// The status is checked against the contacts that exist, so callers can treat an unset flag and a
// contact that is gone alike, as 0.
int KVEraUnderworldGoals::episodeContact(KVStoryEventPort& story) {
    if (!story.flagSet(kEpisodeContactFlag)) {
        return 0;
    }
    const int contactId = story.flagStatus(kEpisodeContactFlag);
    return story.contactExists(contactId) ? contactId : 0;
}

void KVEraUnderworldGoals::episodeStarts(KVStoryEventPort& story, int) {
    const int contactId = episodeContact(story);
    if (contactId == 0) {
        return;
    }
    story.giveContactGoal(contactId, 4, 2081);
    story.setContactStoryId(contactId, 2090);
    const std::vector<int> factions = story.nearbyZoneFactions(kNearbyJumps);
    if (factions.empty()) {
        story.logLine("No faction nearby owns a zone: the underworld episode marks no zones.");
    } else {
        // The two calls draw independently from the same list, so both flags can end up with zones
        // of one faction.
        markZone(story, factions, kFirstZoneFlag);
        markZone(story, factions, kSecondZoneFlag);
    }
    // The timers share one deadline and start even when no zone was marked.
    const int deadline = story.now() + 6240;
    for (int timer : {2092, 2093, 2097}) {
        story.startQuestTimer(timer, deadline);
    }
}

void KVEraUnderworldGoals::markZone(KVStoryEventPort& story, const std::vector<int>& factions, int flag) {
    const int factionId = story.randomPick(factions);
    const int zoneId = story.zoneByDistance(factionId, -9, 0, -1);
    if (zoneId == 0) {
        story.logLine("No zone of faction " + std::to_string(factionId) +
                      " could be marked for the underworld episode.");
        return;
    }
    // One marked zone per flag: a replayed start moves the mark.
    story.setFlag(flag, zoneId);
}

void KVEraUnderworldGoals::stageReached(KVStoryEventPort& story, int) {
    if (story.flagSet(kFrozenFlag)) {
        return;
    }
    if (!story.flagSet(kProgressFlag)) {
        story.setFlag(kProgressFlag, 1);
        return;
    }
    const int stage = story.flagStatus(kProgressFlag);
    // The test sees the stage before this call raises it. The first call stores 1, so the fifth
    // reads 4, passes the test if the condition is already met, and then stores 5.
    if (story.flagStatusAbove(kProgressFlag, 3) && story.flagSet(kConditionFlag)) {
        story.addFlagOnce(kGoalReachedFlag);
        story.clearQuestTimer(2096);
        story.addQuestMark(2096);
        story.clearQuestTimer(2097);
    }
    story.setFlag(kProgressFlag, stage + 1);
}

void KVEraUnderworldGoals::conditionMet(KVStoryEventPort& story, int) {
    story.addFlagOnce(kConditionFlag);
    // This covers the condition arriving after the stages. The limit is 4 rather than 3 because
    // the counter has already been raised: the fifth stage call leaves 5 behind.
    if (story.flagSet(kProgressFlag) && story.flagStatusAbove(kProgressFlag, 4)) {
        story.setFlag(kGoalReachedFlag, 1);
    }
}

void KVEraUnderworldGoals::goalReached(KVStoryEventPort& story, int) {
    // The timers are cleared before the contact is looked up, so they stop even when the contact
    // is gone.
    story.clearQuestTimer(2096);
    story.clearQuestTimer(2097);
    const int contactId = episodeContact(story);
    if (contactId == 0) {
        return;
    }
    story.settleContact(contactId, 20, 38);
    story.removeBlock(2082);
    shortageAt(story, kFirstZoneFlag);
    shortageAt(story, kSecondZoneFlag);
}

void KVEraUnderworldGoals::shortageAt(KVStoryEventPort& story, int flag) {
    if (!story.flagSet(flag)) {
        return;
    }
    const int zoneId = story.flagStatus(flag);
    if (!story.zoneExists(zoneId)) {
        return;
    }
    const int ending = story.now() + 562;
    // A zone that already has a rumor gets it replaced instead of a further one added.
    if (story.zoneRumors(zoneId) >= 1) {
        story.replaceZoneRumor(zoneId, kShortageRumor, 1, ending);
    } else {
        story.leaveZoneRumor(zoneId, kShortageRumor, 1, ending);
    }
}

void KVEraUnderworldGoals::episodeDropped(KVStoryEventPort& story, int) {
    if (const int contactId = episodeContact(story)) {
        story.giveContactGoal(contactId, 0, 0);
    }
    story.dropMission(2084);
    for (int timer : {2092, 2093, 2096, 2097}) {
        story.clearQuestTimer(timer);
    }
}
