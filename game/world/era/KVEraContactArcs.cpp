#include "game/world/era/KVEraContactArcs.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/CharacterNames.h"

namespace {

constexpr int kRychartFactionId = 3;

// The level a story companion joins at: the captain's, at least 5, less 1.
int contactArcsCompanionLevel(KVEraStoryKit& kit) {
    return std::max(kit.captainLevel(), 5) - 1;
}

}  // namespace

void KVEraContactArcs::install(KVEraEvents& events) {
    events.setHandler(100, &firstBroker);
    events.setHandler(101, &companionJoins);
    events.setHandler(102, &brokerTriumphs);
    events.setHandler(103, &firstMissionsEnd);
    events.setHandler(105, &firstBlockEnds);
    events.setHandler(106, &firstArcClosed);
    events.setHandler(107, &clanPatron);
    events.setHandler(108, &brokerShamed);
    events.setHandler(200, &syndicateAgent);
    events.setHandler(201, &davuvoCompanion);
    events.setHandler(202, &secondArcReady);
    events.setHandler(203, &secondBlocksEnd);
    events.setHandler(204, &viruiPatron);
    events.setHandler(205, &weaponCheck);
}

void KVEraContactArcs::firstBroker(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(101) != 0) {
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
    sketch.faceId = randomContactFaceId(true, kRychartFactionId, sketch.templateId);
    sketch.mapZoneId = kit.effects.zoneByDistance(kRychartFactionId, -9, 2, 5);
    sketch.traits = {{7, KVTraitKnown::Known},
                     {28, KVTraitKnown::Known},
                     {36, KVTraitKnown::OneInThree},
                     {24, KVTraitKnown::OneInThree}};
    sketch.linkFaction = 7;
    kit.effects.createStoryContact(sketch);
}

void KVEraContactArcs::companionJoins(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.zoneById(kit.readStoryContact(100)->getMapZoneId());
    kit.recruitAtZone(102, contactArcsCompanionLevel(kit), 7, true, zone);
    kit.effects.addGameBlock(kit.flags.isSet(113) ? 129 : 136, -1, kit.now() - 1);
}

void KVEraContactArcs::brokerTriumphs(KVRegionMap& map, int) {
    KVStoryEffects effects(map);
    effects.changeStoryContact(101, [](KVEGameContactModel* contact) {
        contact->setContactRep(contact->getContactRep() + 60);
        contact->addInfluence(20);
    });
    effects.changeStoryContact(100, [](KVEGameContactModel* contact) {
        contact->setContactRep(contact->getContactRep() - 400);
        contact->addInfluence(-10);
        contact->setCharacterKnows(0);
    });
}

void KVEraContactArcs::firstMissionsEnd(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({1101, 1100});
}

void KVEraContactArcs::firstBlockEnds(KVRegionMap& map, int) {
    KVStoryEffects(map).removeBlock(151);
}

void KVEraContactArcs::firstArcClosed(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({1101});
    KVStoryEffects(map).raiseScore(121, 1);
}

void KVEraContactArcs::clanPatron(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(100) != 0 || map.getLandedZone() == nullptr) {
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
    sketch.mapZoneId = map.getLandedZoneId();
    sketch.traits = {{22, KVTraitKnown::OneInThree},
                     {41, KVTraitKnown::OneInThree},
                     {33, KVTraitKnown::OneInThree},
                     {3, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 110;
    const int contactId = kit.effects.createStoryContact(sketch);
    kit.effects.addZoneBlock(sketch.mapZoneId, 100, -1);
    map.linkContacts(kit.db.readGameContact(contactId), kRychartFactionId);
}

void KVEraContactArcs::brokerShamed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.changeStoryContact(101, [](KVEGameContactModel* contact) {
        contact->setContactRep(contact->getContactRep() - 100);
        contact->addInfluence(-5);
    });
    KVECharacterRankModel* rank = map.getCharacterRank(kRychartFactionId);
    rank->setRep(std::min(rank->getRep(), 0) - 60);
    kit.writeRank(rank);
}

void KVEraContactArcs::syndicateAgent(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(200) != 0) {
        return;
    }
    KVEGameContactModel* patron = kit.readStoryContact(201);
    KVStoryContactSketch sketch;
    sketch.storyId = 200;
    sketch.templateId = 39;
    sketch.createdNow = true;
    sketch.displayName = "Sabrin Tal-Ostrec";
    sketch.faceId = 200;
    sketch.factionId = 2;
    sketch.mapZoneId = patron->getId() != -1 ? patron->getMapZoneId() : -1;
    sketch.traits = {{3, KVTraitKnown::Known}, {12, KVTraitKnown::Known}};
    sketch.contactBlock = 202;
    kit.effects.createStoryContact(sketch);
}

void KVEraContactArcs::davuvoCompanion(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.zoneById(kit.db.readMapZoneByNotTypeRandomInFaction(0, 9)->getId());
    kit.recruitAtZone(202, contactArcsCompanionLevel(kit), 0, true, zone);
}

void KVEraContactArcs::secondArcReady(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(208) && kit.flags.isSet(232)) {
        kit.addFlagOnce(233);
    }
}

void KVEraContactArcs::secondBlocksEnd(KVRegionMap& map, int) {
    KVStoryEffects effects(map);
    effects.removeBlock(263);
    effects.removeBlock(264);
}

void KVEraContactArcs::viruiPatron(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(201) != 0 || map.getLandedZone() == nullptr) {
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
    sketch.mapZoneId = map.getLandedZoneId();
    sketch.traits = {{22, KVTraitKnown::OneInThree},
                     {23, KVTraitKnown::OneInThree},
                     {48, KVTraitKnown::OneInThree},
                     {2, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 201;
    const int contactId = kit.effects.createStoryContact(sketch);
    kit.effects.addZoneBlock(sketch.mapZoneId, 200, -1);
    map.linkContacts(kit.db.readGameContact(contactId), 2);
}

void KVEraContactArcs::weaponCheck(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int held = kit.db.countGameWeapon(200) + kit.db.countGameCharacterByWeapon(200);
    kit.flags.remove(240);
    if (held >= 1) {
        kit.flags.add(240, 1);
    }
    if (kit.flags.isSet(207) && kit.flags.isSet(232)) {
        kit.flags.set(241, 1);
        if (held >= 1) {
            kit.flags.set(242, 1);
        } else {
            kit.flags.remove(242);
        }
    } else {
        kit.flags.remove(241);
        kit.flags.remove(242);
    }
}
