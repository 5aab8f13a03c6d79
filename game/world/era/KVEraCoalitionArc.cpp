#include "game/world/era/KVEraCoalitionArc.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryNames.h"
#include "rules/GameLabels.h"

namespace {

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

const char* const kUnrestNews =
    "The firebrand Radomir Venhale has fomented near open rebellion against the %s on the system of %s. The "
    "urban zone has fallen into the chaos of civil unrest.";

}  // namespace

void KVEraCoalitionArc::install(KVEraEvents& events) {
    events.setHandler(2000, &civilUnrest);
    events.setHandler(2022, &envoyMission);
    events.setHandler(2025, &envoyMissionsDropped);
    events.setHandler(2026, &envoyEpisodeClosed);
    events.setHandler(2027, &envoyAndBrokerAppear);
    events.setHandler(2030, &envoyDeadlinePushed);
    events.setHandler(2039, &envoyDisgraced);
    events.setHandler(2040, &envoyHonoured);
    events.setHandler(10015, &dissensionContact);
}

void KVEraCoalitionArc::civilUnrest(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (!kit.flags.isSet(kUnrestZoneFlag)) {
        return;
    }
    const int zoneId = kit.flags.status(kUnrestZoneFlag);
    const int now = kit.now();
    kit.effects.addZoneBlock(zoneId, 2009, -1);
    const int ending = now + randomFrom1(260) + 520;
    kit.addZoneRumor(zoneId, kCivilUnrestRumor, 0, ending, false);
    kit.effects.addGameBlock(2011, -1, ending);
    punishUnrestContact(kit);
    KVEMapZoneModel* zone = kit.db.readMapZone(zoneId);
    KVGalaxyNews(map).write(
        KVGalaxyNews::format(kUnrestNews, factionName(zone->getFactionId()), zone->getName().c_str()), kEraNews, -1);
    kit.dropPendingCombats(2013);
}

void KVEraCoalitionArc::punishUnrestContact(KVEraStoryKit& kit) {
    const int contactId = kit.flagStatusOrZero(kUnrestContactFlag);
    if (kit.flags.isSet(kUnrestRemovesFlag)) {
        if (contactId > 0) {
            kit.map.deleteContact(contactId);
        }
        return;
    }
    KVEGameContactModel* contact = kit.db.readGameContact(contactId);
    if (contact->getId() == -1) {
        return;
    }
    KVEraRequests(kit.map).dropMissions({2001});
    contact->setContactRep(contact->getContactRep() - 40);
    kit.writeContact(contact);
}

void KVEraCoalitionArc::envoyMission(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests(map).storyMission(2022, kit.storyContactId(kEnvoyId), false);
    kit.flags.startQuestTimer(2022, kit.now() + 1560);
}

void KVEraCoalitionArc::envoyMissionsDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({2022, 2023, 2024});
}

void KVEraCoalitionArc::envoyEpisodeClosed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.removeBlock(2146);
    kit.effects.removeBlock(2147);
    kit.flags.set(kEpisodeOverFlag);
}

void KVEraCoalitionArc::envoyAndBrokerAppear(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kEnvoyId) == 0 && kit.landedZone() != nullptr) {
        createEnvoy(kit);
    }
    if (kit.storyContactId(kBrokerId) == 0) {
        createBroker(kit);
    }
}

void KVEraCoalitionArc::createEnvoy(KVEraStoryKit& kit) {
    const int zoneId = kit.landedZone()->getId();
    kit.flags.add(2023, zoneId);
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
    kit.effects.createStoryContact(sketch);
}

void KVEraCoalitionArc::createBroker(KVEraStoryKit& kit) {
    KVEMapZoneModel* zone = kit.db.readMapZoneByNotTypeRandomInFaction(9, 7);
    const int zoneId = zone->getId() > 0 ? zone->getId() : 0;
    kit.flags.add(2106, zoneId);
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
    kit.effects.createStoryContact(sketch);
}

void KVEraCoalitionArc::envoyDeadlinePushed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.delayZoneBlock(2031, 1040);
    kit.effects.delayZoneBlock(2034, 1040);
    kit.flags.delayQuestTimer(2022, 1040);
}

void KVEraCoalitionArc::envoyDisgraced(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int now = kit.now();
    kit.effects.addGameBlock(2153, -1, now + 280);
    kit.effects.addGameBlock(2154, -1, now + 980);
    kit.effects.changeStoryContact(
        kArcArbiterId, [](KVEGameContactModel* arbiter) { arbiter->setContactRep(arbiter->getContactRep() + 100); });
    const int envoy = kit.storyContactId(kEnvoyId);
    if (envoy != 0) {
        map.deleteContact(envoy);
    }
    kit.effects.loseReputation(kArcHouseVidive, 100);
    kit.flags.set(kEpisodeOverFlag);
}

void KVEraCoalitionArc::envoyHonoured(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.changeStoryContact(kEnvoyId, [](KVEGameContactModel* envoy) {
        envoy->setContactId(44);
        envoy->setContactRep(envoy->getContactRep() + 100);
    });
    kit.flags.set(kEpisodeOverFlag);
}

void KVEraCoalitionArc::dissensionContact(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kDissensionId) != 0) {
        return;
    }
    const bool veVuviri = kit.flags.isSet(10011);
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
    sketch.mapZoneId = kit.db.lookupMapZoneByStoryId(6000);
    const int traits[2][4] = {{12, 42, 58, 1}, {35, 42, 31, 4}};
    for (int trait : traits[veVuviri ? 1 : 0]) {
        sketch.traits.emplace_back(trait, KVTraitKnown::Hidden);
    }
    sketch.contactBlock = 10009;
    sketch.linkFaction = veVuviri ? 4 : 1;
    kit.effects.createStoryContact(sketch);
}
