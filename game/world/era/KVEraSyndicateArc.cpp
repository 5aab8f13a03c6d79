#include "game/world/era/KVEraSyndicateArc.h"

#include <algorithm>
#include <map>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kRezazFactionId = 2;
constexpr int kSteelSongFactionId = 6;
constexpr int kDavuvoFactionId = 9;
constexpr int kTrooperStoryId = 300;
constexpr int kHandlerStoryId = 301;
constexpr int kEnvoyStoryId = 302;
constexpr const char* kTrooperName = "Wendel Harrowgate";
constexpr const char* kPrisonerDesc =
    "Freed from a death sentence in a secretive Redi Diri torture prison, the shock trooper is headed to an indie safe "
    "haven.";

// The freed prisoners the mission carries already.
int syndicateArcPrisoners(KWGGameDb& db, int missionId) {
    engine::CCArray* items = db.readGameMissionItemsByMission(missionId);
    int prisoners = 0;
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<KVEGameMissionItemModel*>(items->objectAtIndex(i));
        if (item->getItemType() == 2 && item->getItemName() == kTrooperName) {
            ++prisoners;
        }
    }
    return prisoners;
}

}  // namespace

void KVEraSyndicateArc::install(KVEraEvents& events) {
    events.setHandler(303, &steelSongEnvoy);
    events.setHandler(304, &handlerBlock);
    events.setHandler(306, &envoyDisgraced);
    events.setHandler(307, &syndicateMissions);
    events.setHandler(310, &ambushLifted);
    events.setHandler(312, &davuvoAllies);
    events.setHandler(313, &spyWar);
    events.setHandler(314, &steelSongBetrayed);
    events.setHandler(316, &trooperFreed);
    events.setHandler(317, &trooperJoins);
    events.setHandler(318, &rezazAngered);
    events.setHandler(319, &prisonerItem);
    events.setHandler(320, &syndicateHandler);
}

void KVEraSyndicateArc::steelSongEnvoy(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kEnvoyStoryId) != 0) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kEnvoyStoryId;
    sketch.templateId = 14;
    sketch.displayName = "Envoy Teodric Vane";
    sketch.faceId = 302;
    sketch.contactRep = 10;
    sketch.influenceScore = 35;
    sketch.influenceScoreMax = 50;
    sketch.factionId = kSteelSongFactionId;
    sketch.mapZoneId = kit.effects.zoneByDistance(kSteelSongFactionId, -9, 2, -1);
    sketch.traits = {{27, KVTraitKnown::Known}, {42, KVTraitKnown::OneInThree}, {4, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 302;
    const int contactId = kit.effects.createStoryContact(sketch);
    kit.effects.addZoneBlock(sketch.mapZoneId, 326, -1);
    map.linkContacts(kit.db.readGameContact(contactId), kRezazFactionId);
}

void KVEraSyndicateArc::handlerBlock(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.addZoneBlock(kit.readStoryContact(kHandlerStoryId)->getMapZoneId(), 327, kit.now() - 1);
}

void KVEraSyndicateArc::envoyDisgraced(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* envoy = kit.readStoryContact(kEnvoyStoryId);
    envoy->setContactRep(-1);
    envoy->addInfluence(-30);
    kit.writeContact(envoy);
}

void KVEraSyndicateArc::syndicateMissions(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests requests(map);
    requests.dropMissions({1300});
    requests.storyMission(1304, -6100, true);
    requests.storyMission(1307, kit.readStoryContact(kHandlerStoryId)->getId(), true);
}

void KVEraSyndicateArc::ambushLifted(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    engine::CCArray* pendings = kit.db.readGameCombatPendings();
    for (unsigned int i = 0; i < pendings->count(); ++i) {
        auto* pending = static_cast<KVEGameCombatPendingModel*>(pendings->objectAtIndex(i));
        if (pending->getLossBlockId() == KVStoryIds::kBeatenBackInTheTunnelBlock) {
            kit.db.deleteGameCombatPending(pending->getId());
        }
    }
    kit.punishFaction(kSteelSongFactionId, 120, true);
}

void KVEraSyndicateArc::davuvoAllies(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.gainReputation(kDavuvoFactionId, 10);
    kit.effects.changeStoryContact(6100, [](KVEGameContactModel* contact) {
        contact->setCharacterKnows(1);
        contact->setContactRep(contact->getContactRep() + 20);
    });
    kit.effects.addZoneBlock(-1, 370, kit.now() + 380);
    kit.effects.addGameBlock(371, -1, kit.now() + 120);
}

void KVEraSyndicateArc::spyWar(KVRegionMap& map, int) {
    const int now = map.getGameData()->getTurn();
    const int turnEnding = now + randomFrom1(500) + 1024;
    const int davuvoScore = halfPlusRandomHalf(30) + 20;
    const int steelSongScore = randomFrom1(10);
    KVFactionConflicts(map).startStoryConflict(kDavuvoFactionId, kSteelSongFactionId, 3, davuvoScore, steelSongScore,
                                               turnEnding);
}

void KVEraSyndicateArc::steelSongBetrayed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests requests(map);
    requests.dropMissions({1301});
    requests.storyMission(1306, kit.readStoryContact(kHandlerStoryId)->getId(), true);
    kit.punishFaction(kSteelSongFactionId, 100, true);
}

void KVEraSyndicateArc::trooperFreed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    // The trooper is freed once: a replayed block finds the trooper's
    // contact and changes nothing.
    if (kit.storyContactId(kTrooperStoryId) != 0) {
        return;
    }
    KVECharacterRankModel* rank = map.getCharacterRank(kRezazFactionId);
    rank->setRep(std::max(rank->getRep(), 0) + 20);
    kit.writeRank(rank);
    KVEGameContactModel* handler = kit.readStoryContact(kHandlerStoryId);
    handler->setContactRep(handler->getContactRep() + 30);
    kit.writeContact(handler);
    if (!kit.flags.isSet(331)) {
        kit.db.insertQuestState(302);
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kTrooperStoryId;
    sketch.templateId = 46;
    sketch.displayName = kTrooperName;
    sketch.faceId = 300;
    sketch.contactRep = 100;
    sketch.influenceScore = 20;
    sketch.influenceScoreMax = 20;
    sketch.factionId = kRezazFactionId;
    sketch.mapZoneId = map.getLandedZoneId() != 0 ? map.getLandedZoneId() : kit.effects.zoneByDistance(0, -9, 2, -1);
    sketch.traits = {
        {19, KVTraitKnown::Known}, {6, KVTraitKnown::Known}, {27, KVTraitKnown::Known}, {46, KVTraitKnown::Known}};
    sketch.contactBlock = 362;
    kit.effects.createStoryContact(sketch);
}

void KVEraSyndicateArc::trooperJoins(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.zoneById(kit.readStoryContact(kTrooperStoryId)->getMapZoneId());
    kit.recruitAtZone(kTrooperStoryId, std::max(kit.captainLevel(), 5) - 1, kRezazFactionId, true, zone);
}

void KVEraSyndicateArc::rezazAngered(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVECharacterRankModel* rank = map.getCharacterRank(kRezazFactionId);
    rank->applyReputationLoss(100);
    rank->setEdict(0);
    kit.writeRank(rank);
}

void KVEraSyndicateArc::prisonerItem(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    // One prisoner per matching step: a replayed block finds the steps'
    // prisoners aboard and frees no more.
    std::map<int, int> stepsOfMission;
    engine::CCArray* steps = kit.db.readGameMissionStepsByStatus(0);
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getWinBlockId() != KVStoryIds::kPrisonerFreedBlock) {
            continue;
        }
        const int nth = ++stepsOfMission[step->getMissionId()];
        if (syndicateArcPrisoners(kit.db, step->getMissionId()) >= nth) {
            continue;
        }
        KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
        item->setMissionId(step->getMissionId());
        item->setItemType(2);
        item->setFactionId(kRezazFactionId);
        item->setAgainstFactionId(kSteelSongFactionId);
        item->setLegal(4 + randomBelow(4));
        item->setItemName(kTrooperName);
        item->setItemDesc(kPrisonerDesc);
        kit.db.insertGameMissionItem(item);
    }
}

void KVEraSyndicateArc::syndicateHandler(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kHandlerStoryId) != 0 || map.getLandedZone() == nullptr) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kHandlerStoryId;
    sketch.templateId = 15;
    sketch.createdNow = true;
    sketch.displayName = "Mireth Kassolan";
    sketch.faceId = 301;
    sketch.characterKnows = 0;
    sketch.influenceGain = 26;
    sketch.factionId = kRezazFactionId;
    sketch.mapZoneId = map.getLandedZoneId();
    sketch.traits = {{30, KVTraitKnown::OneInThree},
                     {48, KVTraitKnown::OneInThree},
                     {25, KVTraitKnown::OneInThree},
                     {6, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 301;
    const int contactId = kit.effects.createStoryContact(sketch);
    kit.effects.addZoneBlock(sketch.mapZoneId, 300, -1);
    map.linkContacts(kit.db.readGameContact(contactId), kSteelSongFactionId);
}
