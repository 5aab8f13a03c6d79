/*
 * Carries out the events of the Coalition arc through the story port. install binds the codes to
 * stateless handlers, so everything that links one event to the next lives in the story's flags,
 * timers, blocks and contacts. Contacts are built as a sketch, filled in field by field and then
 * handed to createStoryContact. The envoy's closing, disgrace and honour all end by setting the
 * same flag, 2049.
 */
#include "game/world/era/KVEraCoalitionArc.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryNames.h"
#include "rules/GameLabels.h"

namespace {

// The same number can name different things: 2022 is a story contact here, and also an event code,
// a mission and a quest timer below. Changing one use does not call for changing the others.
constexpr int kEnvoyId = 2022;
constexpr int kBrokerId = 2029;
constexpr int kDissensionId = 10015;
constexpr int kArcArbiterId = 6000;
constexpr int kUnrestZoneFlag = 2007;
constexpr int kUnrestRemovesFlag = 2004;
constexpr int kUnrestContactFlag = 2009;
constexpr int kEpisodeOverFlag = 2049;
constexpr int kArcHouseVidive = 4;
constexpr int kCivilUnrestRumor = 7;
constexpr int kEraNews = 8;

std::string unrestNews(const char* faction, const std::string& system) {
    return std::string("The firebrand Radomir Venhale has fomented near open rebellion against the ") + faction +
           " on the system of " + system + ". The urban zone has fallen into the chaos of civil unrest.";
}

}  // namespace

void KVEraCoalitionArc::install(KVStoryEvents& events) {
    events.add(2000, &civilUnrest);
    events.add(2022, &envoyMission);
    events.add(2025, &envoyMissionsDropped);
    events.add(2026, &envoyEpisodeClosed);
    events.add(2027, &envoyAndBrokerAppear);
    events.add(2030, &envoyDeadlinePushed);
    events.add(2039, &envoyDisgraced);
    events.add(2040, &envoyHonoured);
    events.add(10015, &dissensionContact);
}

// Flag 2007 must be set beforehand, since its status is the id of the zone that suffers the
// unrest. Without it nothing happens at all: no blocks, no news and no punished contact.
void KVEraCoalitionArc::civilUnrest(KVStoryEventPort& story, int) {
    if (!story.flagSet(kUnrestZoneFlag)) {
        return;
    }
    const int zoneId = story.flagStatus(kUnrestZoneFlag);
    const int now = story.now();
    story.addBlock(KVStoryBlockPlace::Zone, zoneId, 2009, -1);
    // One end time serves both the rumor and the region block 2011, so the two stay in step. It is
    // the current time plus 520 plus a random draw.
    const int ending = now + story.randomFrom1(260) + 520;
    story.leaveZoneRumor(zoneId, kCivilUnrestRumor, 0, ending);
    story.addBlock(KVStoryBlockPlace::Region, -1, 2011, ending);
    punishUnrestContact(story);
    story.writeNews(unrestNews(factionName(story.zoneFactionOf(zoneId)), story.zoneName(zoneId)), kEraNews, -1);
    story.dropPendingFights(2013);
}

// Flag 2009 holds the contact's id and flag 2004 chooses the punishment. With 2004 set the contact
// is deleted; otherwise it stays and loses 40 regard.
void KVEraCoalitionArc::punishUnrestContact(KVStoryEventPort& story) {
    const int contactId = story.flagStatusOrZero(kUnrestContactFlag);
    if (story.flagSet(kUnrestRemovesFlag)) {
        // An absent contact flag reads as 0, which is not a contact to delete.
        if (contactId > 0) {
            story.deleteContact(contactId);
        }
        return;
    }
    // Mission 2001 is dropped only on this path, and only while the contact still exists.
    if (!story.contactExists(contactId)) {
        return;
    }
    story.dropMission(2001);
    story.changeContactRep(contactId, -40);
}

// The mission is given by the envoy, so the envoy's contact id is looked up from its story id
// first. Timer 2022 starts with it, 1560 ahead: begun at 1000, it stands at 2560.
void KVEraCoalitionArc::envoyMission(KVStoryEventPort& story, int) {
    story.startStoryMission(2022, story.storyContactId(kEnvoyId), false);
    story.startQuestTimer(2022, story.now() + 1560);
}

void KVEraCoalitionArc::envoyMissionsDropped(KVStoryEventPort& story, int) {
    story.dropMission(2022);
    story.dropMission(2023);
    story.dropMission(2024);
}

void KVEraCoalitionArc::envoyEpisodeClosed(KVStoryEventPort& story, int) {
    story.removeBlock(2146);
    story.removeBlock(2147);
    story.setFlag(kEpisodeOverFlag, 1);
}

void KVEraCoalitionArc::envoyAndBrokerAppear(KVStoryEventPort& story, int) {
    // The envoy is placed in the zone where the captain has landed, so it can't be made in flight.
    // The broker needs no landing and may appear without the envoy; the existence checks let the
    // event run again without doubling either.
    if (!story.storyContactExists(kEnvoyId) && story.landed()) {
        createEnvoy(story);
    }
    if (!story.storyContactExists(kBrokerId)) {
        createBroker(story);
    }
}

void KVEraCoalitionArc::createEnvoy(KVStoryEventPort& story) {
    const int zoneId = story.landedZoneId();
    // Flag 2023 keeps the same zone the sketch gets below, so that later story steps can read it.
    story.addFlag(2023, zoneId);
    KVStoryContactSketch sketch;
    sketch.storyId = kEnvoyId;
    sketch.templateId = 16;
    sketch.createdNow = true;
    sketch.displayName = "Envoy Caelith Morvane";
    sketch.faceId = kEnvoyId;
    sketch.influenceGain = 52;
    sketch.factionId = kArcHouseVidive;
    sketch.mapZoneId = zoneId;
    sketch.traits = {{31, KVTraitKnown::OneInThree},
                     {52, KVTraitKnown::OneInThree},
                     {24, KVTraitKnown::OneInThree},
                     {1, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 2023;
    sketch.linkFaction = 1;
    story.createStoryContact(sketch);
}

void KVEraCoalitionArc::createBroker(KVStoryEventPort& story) {
    const int found = story.randomZoneOfFaction(7, 9);
    // A result that is not positive becomes zone 0, and both the flag and the contact then carry
    // 0.
    const int zoneId = found > 0 ? found : 0;
    story.addFlag(2106, zoneId);
    KVStoryContactSketch sketch;
    sketch.storyId = kBrokerId;
    sketch.templateId = 5;
    sketch.createdNow = true;
    sketch.displayName = "Dorrek Ashmantle";
    sketch.faceId = kBrokerId;
    sketch.characterKnows = 0;
    sketch.influenceGain = 72;
    sketch.factionId = 7;
    sketch.mapZoneId = zoneId;
    sketch.traits = {
        {20, KVTraitKnown::Hidden}, {47, KVTraitKnown::Hidden}, {24, KVTraitKnown::Hidden}, {4, KVTraitKnown::Hidden}};
    sketch.contactBlock = 2122;
    sketch.linkFaction = 4;
    story.createStoryContact(sketch);
}

// The two zone blocks and the timer from envoyMission are delayed by the same amount, which keeps
// the gaps between them. Changing one value alone would shift the timer against the blocks.
void KVEraCoalitionArc::envoyDeadlinePushed(KVStoryEventPort& story, int) {
    story.delayZoneBlock(2031, 1040);
    story.delayZoneBlock(2034, 1040);
    story.delayQuestTimer(2022, 1040);
}

void KVEraCoalitionArc::envoyDisgraced(KVStoryEventPort& story, int) {
    const int now = story.now();
    story.addBlock(KVStoryBlockPlace::Region, -1, 2153, now + 280);
    story.addBlock(KVStoryBlockPlace::Region, -1, 2154, now + 980);
    story.changeStoryContactRep(kArcArbiterId, 100);
    const int envoy = story.storyContactId(kEnvoyId);
    // An id of 0 means there is no envoy to delete; the standing loss and the closing flag apply
    // either way.
    if (envoy != 0) {
        story.deleteContact(envoy);
    }
    story.loseReputation(kArcHouseVidive, 100);
    story.setFlag(kEpisodeOverFlag, 1);
}

// Unlike the disgrace, this ending keeps the contact: it takes type 44 and gains 100 regard.
void KVEraCoalitionArc::envoyHonoured(KVStoryEventPort& story, int) {
    story.retypeStoryContact(kEnvoyId, 44);
    story.changeStoryContactRep(kEnvoyId, 100);
    story.setFlag(kEpisodeOverFlag, 1);
}

void KVEraCoalitionArc::dissensionContact(KVStoryEventPort& story, int) {
    if (story.storyContactExists(kDissensionId)) {
        return;
    }
    // Flag 10011 settles the name, face, faction, traits and linked faction together, so a change
    // to one choice must keep the others matching. Set, it gives face 10011, faction 1 and link 4;
    // unset, it gives face 10010, faction 4 and link 1. Unset is the fallback, whether or not the
    // other contender's flag is set.
    const bool veVuviri = story.flagSet(10011);
    KVStoryContactSketch sketch;
    sketch.storyId = kDissensionId;
    sketch.templateId = 76;
    sketch.createdNow = true;
    // The councilor the plaza address names the winner of the council's vote,
    // with that councilor's face.
    sketch.displayName = veVuviri ? KVStoryNames::kVeVuviriCouncilor : KVStoryNames::kVidiveCouncilor;
    sketch.faceId = veVuviri ? 10011 : 10010;
    sketch.influenceGain = 72;
    sketch.factionId = veVuviri ? 1 : kArcHouseVidive;
    sketch.mapZoneId = story.storyZone(6000);
    // Row 0 belongs to House Vidive and row 1 to the Ve Vuviri, the reverse of the order in the
    // choices above.
    const int traits[2][4] = {{12, 42, 58, 1}, {35, 42, 31, 4}};
    for (int trait : traits[veVuviri ? 1 : 0]) {
        sketch.traits.emplace_back(trait, KVTraitKnown::Hidden);
    }
    sketch.contactBlock = 10009;
    sketch.linkFaction = veVuviri ? 4 : 1;
    story.createStoryContact(sketch);
}
