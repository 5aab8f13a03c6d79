/*
 * Sets up a local contact with a deadline and runs the fights, payments and favours that follow.
 * Later favours find the contact by its story id, so the handlers pass no state between
 * themselves. The size of a payment depends on story flags that this code reads but does not set.
 * A separate event adds two more contacts, independent of the first.
 */
#include "game/world/era/KVEraVignette2200.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

namespace {

constexpr int kFixerId = 2202;
constexpr int kSecondFightsCounter = 31;
constexpr int kSmallReward = 60000;
constexpr int kLargeReward = 130000;
const char* const kAcquaintanceNames[2] = {"Tomas Greyvine", "Sella Marrow"};

}  // namespace

void KVEraVignette2200::install(KVStoryEvents& events) {
    events.add(2201, &fixerAppears);
    events.add(2203, &fixerBlockRemoved);
    events.add(2204, &fixerMissionsDropped);
    // Each template instance is a distinct function with its row built in, because the handler
    // itself gets no row. The row is the code minus 2200 for 2219 to 2224, and the code minus 2208
    // for 2233 to 2236.
    events.add(2219, &crewFight<2219, 19>);
    events.add(2220, &crewFight<2220, 20>);
    events.add(2221, &crewFight<2221, 21>);
    events.add(2222, &crewFight<2222, 22>);
    events.add(2223, &crewFight<2223, 23>);
    events.add(2224, &crewFight<2224, 24>);
    events.add(2225, &firstReward);
    for (int code : {2226, 2227, 2228, 2230}) {
        events.add(code, &favour);
    }
    events.add(2229, &secondReward);
    events.add(2233, &crewFight<2233, 25>);
    events.add(2234, &crewFight<2234, 26>);
    events.add(2235, &crewFight<2235, 27>);
    events.add(2236, &crewFight<2236, 28>);
    // Codes 2231 and 2232 close story branches that change nothing here.
    events.add(2231, &noChange);
    events.add(2232, &noChange);
    events.add(2237, &twoAcquaintances);
}

void KVEraVignette2200::fixerAppears(KVStoryEventPort& story, int) {
    // The landed check must come before the sketch is filled, since faction and zone are taken
    // from the landing place. The deadline timer at the end is also skipped when no fixer is made.
    if (story.storyContactExists(kFixerId) || !story.landed()) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kFixerId;
    sketch.templateId = 46;
    sketch.createdNow = true;
    sketch.displayName = "Marrec Dunhollow";
    sketch.faceId = kFixerId;
    sketch.contactRep = 5;
    sketch.influenceGain = 38;
    sketch.factionId = story.zoneFaction();
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {{12, KVTraitKnown::Known},
                     {16, KVTraitKnown::OneInThree},
                     {50, KVTraitKnown::OneInThree},
                     {49, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 2201;
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
    story.startQuestTimer(2200, story.now() + 2040);
}

void KVEraVignette2200::fixerBlockRemoved(KVStoryEventPort& story, int) {
    story.removeBlock(2201);
}

void KVEraVignette2200::fixerMissionsDropped(KVStoryEventPort& story, int) {
    for (int type : {2210, 2211, 2212, 2213}) {
        story.dropMission(type);
    }
}

void KVEraVignette2200::startCrewFight(KVStoryEventPort& story, int row, bool countSecond) {
    const int pendingId = story.startCrewFight(row, 0);
    // A fight that was not set up returns no positive id and is not counted. Only code 2220 asks
    // for this count.
    if (countSecond && pendingId > 0) {
        story.raiseScore(kSecondFightsCounter, 1);
    }
}

void KVEraVignette2200::rewardThenFavour(KVStoryEventPort& story, int smallFlag, int largeFlag) {
    // The small flag wins when both are set: with 2207 and 2208 present, firstReward pays 60000,
    // not 130000. With neither set no money is paid, but the favour is still done.
    if (story.flagSet(smallFlag)) {
        story.giveMoney(kSmallReward);
    } else if (story.flagSet(largeFlag)) {
        story.giveMoney(kLargeReward);
    }
    favour(story, 0);
}

void KVEraVignette2200::firstReward(KVStoryEventPort& story, int) {
    rewardThenFavour(story, 2207, 2208);
}

void KVEraVignette2200::secondReward(KVStoryEventPort& story, int) {
    rewardThenFavour(story, 2215, 2216);
}

void KVEraVignette2200::noChange(KVStoryEventPort&, int) {}

void KVEraVignette2200::favour(KVStoryEventPort& story, int) {
    story.favourStoryContact(kFixerId, 10, 10);
}

void KVEraVignette2200::twoAcquaintances(KVStoryEventPort& story, int) {
    for (int sex = 1; sex >= 0; --sex) {
        const int factionId = story.randomFrom1(9);
        const int zoneId = story.zoneByDistance(factionId, -9, 4, -1);
        if (zoneId == 0) {
            story.logLine("No zone of faction " + std::to_string(factionId) + " for a new acquaintance.");
            continue;
        }
        // The contact takes the faction of the zone found, not the number drawn. The name index is
        // 1 - sex, so sex 1 gets entry 0 and sex 0 gets entry 1.
        const int contactId =
            story.createContact(38, story.zoneFactionOf(zoneId), zoneId, kAcquaintanceNames[1 - sex], sex);
        story.makeContactKnown(contactId);
    }
}
