/*
 * Plays two contact arcs through the story port, with event codes bound to handlers in install. In
 * each arc a patron appears where the captain has landed and a second contact is tied to the
 * patron's side, while other events recruit a companion, drop missions or shift regard. The
 * handlers hold no state; they look at story contacts and flags to decide whether a step applies.
 * The second arc's agent takes its zone from the patron, so it matters which of the two comes
 * first.
 */
#include "game/world/era/KVEraContactArcs.h"

#include <algorithm>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

namespace {

constexpr int kRychartFactionId = 3;

// The level a story companion joins at: the captain's, at least 5, less 1.
int contactArcsCompanionLevel(KVStoryEventPort& story) {
    // The floor of 5 applies before the 1 is taken off, so the result is never below 4: captain
    // level 3 gives 4, level 8 gives 7.
    return std::max(story.captainLevel(), 5) - 1;
}

}  // namespace

void KVEraContactArcs::install(KVStoryEvents& events) {
    events.add(100, &firstBroker);
    events.add(101, &companionJoins);
    events.add(102, &brokerTriumphs);
    events.add(103, &firstMissionsEnd);
    events.add(105, &firstBlockEnds);
    events.add(106, &firstArcClosed);
    events.add(107, &clanPatron);
    events.add(108, &brokerShamed);
    events.add(200, &syndicateAgent);
    events.add(201, &davuvoCompanion);
    events.add(202, &secondArcReady);
    events.add(203, &secondBlocksEnd);
    events.add(204, &viruiPatron);
    events.add(205, &weaponCheck);
}

// Needs no landing, unlike the patrons, because the zone is looked up from the faction. The linked
// faction 7 is the patron's own, just as clanPatron links the patron to this broker's faction.
void KVEraContactArcs::firstBroker(KVStoryEventPort& story, int) {
    if (story.storyContactExists(101)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = 101;
    sketch.templateId = 5;
    sketch.createdNow = true;
    sketch.displayName = "Perrin Askeld";
    sketch.influenceGain = 66;
    sketch.factionId = kRychartFactionId;
    // The portrait is drawn before the zone, as the contact is made.
    sketch.faceId = story.randomContactFace(true, kRychartFactionId, sketch.templateId);
    sketch.mapZoneId = story.zoneByDistance(kRychartFactionId, -9, 2, 5);
    sketch.traits = {{7, KVTraitKnown::Known},
                     {28, KVTraitKnown::Known},
                     {36, KVTraitKnown::OneInThree},
                     {24, KVTraitKnown::OneInThree}};
    sketch.linkFaction = 7;
    story.createStoryContact(sketch);
}

// The companion joins from the zone of story contact 100, the arc's patron.
void KVEraContactArcs::companionJoins(KVStoryEventPort& story, int) {
    const int zoneId = story.storyContactZone(100);
    story.recruitStoryCrew(102, contactArcsCompanionLevel(story), 7, true, zoneId);
    // Flag 113 picks which block follows: 129 when set, 136 when not. Its time is one before now,
    // so it is already past when the block is placed.
    story.addBlock(KVStoryBlockPlace::Region, -1, story.flagSet(113) ? 129 : 136, story.now() - 1);
}

// The arc's two contacts move in opposite directions: the broker gains 20 influence and 60 regard,
// while the patron loses 10 and 400 and becomes unknown.
void KVEraContactArcs::brokerTriumphs(KVStoryEventPort& story, int) {
    story.favourStoryContact(101, 20, 60);
    story.favourStoryContact(100, -10, -400);
    story.makeStoryContactUnknown(100);
}

void KVEraContactArcs::firstMissionsEnd(KVStoryEventPort& story, int) {
    story.dropMission(1101);
    story.dropMission(1100);
}

void KVEraContactArcs::firstBlockEnds(KVStoryEventPort& story, int) {
    story.removeBlock(151);
}

// Drops only mission 1101, where firstMissionsEnd drops 1100 as well, and adds 1 to score 121.
void KVEraContactArcs::firstArcClosed(KVStoryEventPort& story, int) {
    story.dropMission(1101);
    story.raiseScore(121, 1);
}

void KVEraContactArcs::clanPatron(KVStoryEventPort& story, int) {
    // The landed zone becomes the patron's home, so the event does nothing in flight. It also does
    // nothing if the patron exists.
    if (story.storyContactExists(100) || !story.landed()) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = 100;
    sketch.templateId = 4;
    sketch.createdNow = true;
    sketch.displayName = "Matriarch Ondra Veil";
    sketch.faceId = 100;
    sketch.influenceGain = 22;
    sketch.factionId = 7;
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {{22, KVTraitKnown::OneInThree},
                     {41, KVTraitKnown::OneInThree},
                     {33, KVTraitKnown::OneInThree},
                     {3, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 110;
    // The returned id is needed for the link below, so the contact has to be created first. Block
    // 100 goes to the same zone as the contact.
    const int contactId = story.createStoryContact(sketch);
    story.addBlock(KVStoryBlockPlace::Zone, sketch.mapZoneId, 100, -1);
    story.linkContact(contactId, kRychartFactionId);
}

// Touches only the broker and the broker's faction; the patron's regard stays as it was.
void KVEraContactArcs::brokerShamed(KVStoryEventPort& story, int) {
    story.favourStoryContact(101, -5, -100);
    story.dropStandingBelowZero(kRychartFactionId, 60);
}

void KVEraContactArcs::syndicateAgent(KVStoryEventPort& story, int) {
    if (story.storyContactExists(200)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = 200;
    sketch.templateId = 39;
    sketch.createdNow = true;
    sketch.displayName = "Sabrin Tal-Ostrec";
    sketch.faceId = 200;
    sketch.factionId = 2;
    // The agent shares the zone of contact 201 when that patron exists and gets -1 otherwise. If
    // the patron appears later, nothing here moves the agent.
    sketch.mapZoneId = story.storyContactExists(201) ? story.storyContactZone(201) : -1;
    sketch.traits = {{3, KVTraitKnown::Known}, {12, KVTraitKnown::Known}};
    sketch.contactBlock = 202;
    story.createStoryContact(sketch);
}

// The companion comes from a random zone of faction 9 and depends on neither of the arc's
// contacts.
void KVEraContactArcs::davuvoCompanion(KVStoryEventPort& story, int) {
    const int zoneId = story.randomZoneOfFaction(9, 0);
    story.recruitStoryCrew(202, contactArcsCompanionLevel(story), 0, true, zoneId);
}

// Both flags are required, and they may be set in either order as long as this event runs after
// the second. Adding flag 233 once lets the event repeat.
void KVEraContactArcs::secondArcReady(KVStoryEventPort& story, int) {
    if (story.flagSet(208) && story.flagSet(232)) {
        story.addFlagOnce(233);
    }
}

void KVEraContactArcs::secondBlocksEnd(KVStoryEventPort& story, int) {
    story.removeBlock(263);
    story.removeBlock(264);
}

// Built like clanPatron: it needs a landing, places a zone block with the contact, and then links
// the contact by its returned id, here to faction 2, the agent's faction.
void KVEraContactArcs::viruiPatron(KVStoryEventPort& story, int) {
    if (story.storyContactExists(201) || !story.landed()) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = 201;
    sketch.templateId = 7;
    sketch.createdNow = true;
    sketch.displayName = "Ilvane Sorrow-Vuvir";
    sketch.faceId = 201;
    sketch.influenceGain = 42;
    sketch.factionId = 1;
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {{22, KVTraitKnown::OneInThree},
                     {23, KVTraitKnown::OneInThree},
                     {48, KVTraitKnown::OneInThree},
                     {2, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 201;
    const int contactId = story.createStoryContact(sketch);
    story.addBlock(KVStoryBlockPlace::Zone, sketch.mapZoneId, 200, -1);
    story.linkContact(contactId, 2);
}

// Works out three flags afresh on each run, so a weapon gained or lost since the last check is
// picked up. Flag 240 says the weapon is held, 241 that flags 207 and 232 are both set, and 242
// that all of this is true at once.
void KVEraContactArcs::weaponCheck(KVStoryEventPort& story, int) {
    const int held = story.weaponsHeld(200);
    story.removeFlag(240);
    if (held >= 1) {
        story.addFlag(240, 1);
    }
    if (story.flagSet(207) && story.flagSet(232)) {
        story.setFlag(241, 1);
        // With both flags set and no weapon held, 241 is set while 240 and 242 are absent.
        if (held >= 1) {
            story.setFlag(242, 1);
        } else {
            story.removeFlag(242);
        }
    } else {
        // Without both flags, the results of an earlier check are taken back, whether or not the
        // weapon is held.
        story.removeFlag(241);
        story.removeFlag(242);
    }
}
