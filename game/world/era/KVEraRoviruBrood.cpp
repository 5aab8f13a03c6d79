#include "game/world/era/KVEraRoviruBrood.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVStoryIds.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kBroodArcRegionFlag = 9011;
constexpr int kFinalZoneFlag = 9013;
constexpr int kProgressKeptFlag = 9070;
constexpr int kPressureBlock = 9010;
constexpr int kBroodMission = 9031;
constexpr int kEndingPayment = 1240800;
constexpr int kEndings[] = {13024, 13025, 13026};
constexpr int kRazedRumor = 23;
constexpr int kSightingsRumor = 9;
constexpr int kBroodArcHomeRegion = 45;
constexpr int kOfficerLevelType = 2;

// The faction trait of a brood contact: the faction less one. Trait ids
// start at 1, so a contact of the Indies or Ve Vuviri has none.
int broodFactionTrait(int factionId) {
    return factionId - 1;
}

}  // namespace

void KVEraRoviruBrood::install(KVEraEvents& events) {
    events.setHandler(9001, &pressureScheduled);
    events.setHandler(9002, &broodBranch);
    events.setHandler(9005, &davuvoScout);
    events.setHandler(9007, &localHunter);
    events.setHandler(9009, &localSmuggler);
    events.setHandler(9011, &xenoCache);
    events.setHandler(9012, &localWarden);
    events.setHandler(9024, &broodAssault);
    events.setHandler(9030, &broodContactsMove);
    events.setHandler(9034, &broodBeaten);
    events.setHandler(9035, &pressurePushedBack);
    events.setHandler(9036, &officerJoins);
    events.setHandler(9038, &dadirerOfficer);
    events.setHandler(9039, &worldRazed);
    events.setHandler(9042, &shipMauled);
    events.setHandler(9044, &broodMissionsClosed);
    events.setHandler(13024, &missionEndsInBattle<13024>);
    events.setHandler(13025, &missionEndsInBattle<13025>);
    events.setHandler(13026, &missionEndsInFlight);
}

void KVEraRoviruBrood::pressureScheduled(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.addZoneBlock(-1, kPressureBlock, kit.now() + randomFrom1(2040) + 6160);
}

void KVEraRoviruBrood::broodBranch(KVRegionMap& map, int) {
    KVEraStoryKit(map).chooseBranchFlag(9005, 2);
}

// ---- Contacts

int KVEraRoviruBrood::createBroodContact(KVEraStoryKit& kit, KVStoryContactSketch& sketch, int zoneId) {
    if (kit.landedZone() == nullptr || kit.storyContactId(sketch.storyId) != 0) {
        return 0;
    }
    sketch.createdNow = true;
    sketch.faceId = sketch.storyId;
    sketch.mapZoneId = zoneId;
    return kit.effects.createStoryContact(sketch);
}

void KVEraRoviruBrood::createLocalContact(KVRegionMap& map, KVStoryContactSketch& sketch, int mission) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.landedZone();
    if (zone == nullptr) {
        return;
    }
    const int factionTrait = broodFactionTrait(zone->getFactionId());
    sketch.factionId = zone->getFactionId();
    if (factionTrait >= 1) {
        sketch.traits.emplace_back(factionTrait, KVTraitKnown::TwoInThree);
    }
    sketch.linkFaction = factionTrait;
    const int contactId = createBroodContact(kit, sketch, zone->getId());
    if (contactId != 0) {
        KVEraRequests(map).storyMission(mission, contactId, false);
    }
}

void KVEraRoviruBrood::davuvoScout(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVStoryContactSketch sketch;
    sketch.storyId = 9003;
    sketch.templateId = 78;
    sketch.displayName = "Hadrun Velk";
    sketch.contactRep = 28;
    sketch.influenceGain = 6;
    sketch.factionId = 9;
    sketch.traits = {{59, KVTraitKnown::TwoInThree},
                     {45, KVTraitKnown::TwoInThree},
                     {41, KVTraitKnown::TwoInThree},
                     {7, KVTraitKnown::TwoInThree}};
    sketch.linkFaction = 7;
    createBroodContact(kit, sketch, map.getLandedZoneId());
}

void KVEraRoviruBrood::localHunter(KVRegionMap& map, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = 9006;
    sketch.templateId = 46;
    sketch.displayName = "Corra Blacktide";
    sketch.contactRep = 12;
    sketch.influenceGain = 46;
    sketch.traits = {{53, KVTraitKnown::TwoInThree}, {45, KVTraitKnown::TwoInThree}, {41, KVTraitKnown::TwoInThree}};
    createLocalContact(map, sketch, 9008);
}

void KVEraRoviruBrood::localSmuggler(KVRegionMap& map, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = 9009;
    sketch.templateId = 7;
    sketch.displayName = "Janek Orsk";
    sketch.contactRep = 2;
    sketch.influenceGain = 36;
    sketch.traits = {{57, KVTraitKnown::TwoInThree}, {34, KVTraitKnown::TwoInThree}, {52, KVTraitKnown::TwoInThree}};
    createLocalContact(map, sketch, 9010);
}

void KVEraRoviruBrood::localWarden(KVRegionMap& map, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = 9012;
    sketch.templateId = 47;
    sketch.displayName = "Warden Isaveth Crane";
    sketch.contactRep = 6;
    sketch.influenceGain = 54;
    sketch.traits = {{49, KVTraitKnown::TwoInThree}, {45, KVTraitKnown::TwoInThree}, {22, KVTraitKnown::TwoInThree}};
    createLocalContact(map, sketch, 9013);
}

void KVEraRoviruBrood::dadirerOfficer(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVStoryContactSketch sketch;
    sketch.storyId = 9037;
    sketch.templateId = 84;
    sketch.displayName = "Commander Tal Veradun";
    sketch.contactRep = 252;
    sketch.influenceGain = 62;
    sketch.factionId = 10;
    sketch.traits = {{43, KVTraitKnown::Known},
                     {65, KVTraitKnown::Known},
                     {28, KVTraitKnown::TwoInThree},
                     {42, KVTraitKnown::TwoInThree},
                     {3, KVTraitKnown::TwoInThree}};
    sketch.linkFaction = 3;
    const int contactId = createBroodContact(kit, sketch, kit.db.lookupMapZoneByStoryId(13023));
    if (contactId != 0) {
        kit.effects.addContactBlock(contactId, 9094, -1);
    }
}

// ---- The brood's world

void KVEraRoviruBrood::xenoCache(KVRegionMap& map, int) {
    KVStoryEffects effects(map);
    effects.stashCargo(map.getLandedZoneId(), 61, 51, halfPlusRandomHalf(16) + 25);
}

void KVEraRoviruBrood::broodAssault(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(kBroodArcRegionFlag)) {
        kit.effects.addGameBlock(9034, kit.flags.status(kBroodArcRegionFlag), kit.now() + 1860);
    }
}

void KVEraRoviruBrood::broodContactsMove(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int zoneId = kit.db.lookupMapZoneByStoryId(6202);
    if (zoneId <= 0) {
        engine::CCLog("The brood's contacts have no story zone to move to.");
        return;
    }
    for (int storyId : {9026, 9025}) {
        kit.effects.changeStoryContact(storyId,
                                       [zoneId](KVEGameContactModel* contact) { contact->setMapZoneId(zoneId); });
    }
}

void KVEraRoviruBrood::broodBeaten(KVRegionMap& map, int) {
    KVEraStoryKit(map).setScoreFlag(KVStoryIds::kBroodScoreFlag, 100, kBroodProgressMax);
}

void KVEraRoviruBrood::pressurePushedBack(KVRegionMap& map, int) {
    KVStoryEffects(map).delayZoneBlock(kPressureBlock, randomFrom1(310) + 450);
}

void KVEraRoviruBrood::officerJoins(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.zoneById(kit.db.lookupMapZoneByStoryId(13023));
    int level = std::max(kit.captainLevel(), 31) + 1;
    // An officer joins at a level the level table holds: above its top a
    // member would have no experience, job rank or talents to read.
    while (level > 1 && map.getDataDb()->readCharacterLevel(level, kOfficerLevelType)->getId() == -1) {
        --level;
    }
    kit.recruitAtZone(9037, level, 10, true, zone);
}

void KVEraRoviruBrood::worldRazed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int zoneId = kit.db.lookupMapZoneByStoryId(13016);
    if (zoneId > 0) {
        int ending = kit.now() + randomFrom1(2000);
        ending += randomFrom1(500);
        kit.addZoneRumor(zoneId, kRazedRumor, 0, ending + 5200, false);
    }
    kit.replaceQuadrantRumor(kBroodArcHomeRegion, kSightingsRumor, 0, -1);
}

void KVEraRoviruBrood::shipMauled(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.dropPendingCombats();
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship != nullptr && ship->getShip() != nullptr) {
        KVEGameShipModel* row = ship->getShip();
        row->setHull(std::max(std::max(row->getHull() - 600, 0), 100));
        kit.db.updateGameShipCombat(row);
        engine::CCArray* compartments = ship->getCompartments();
        for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            if (compartment->getComponentType() == 3) {
                compartment->setComponentDamage(50);
                kit.db.updateShipDeckCompartment(compartment);
            }
        }
    }
    map.refreshHud();
}

// ---- The brood missions

void KVEraRoviruBrood::broodMissionsClosed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    engine::CCArray* missions = kit.db.readGameMissions();
    for (unsigned int i = 0; i < missions->count(); ++i) {
        auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i));
        if (mission->getMissionType() != kBroodMission) {
            continue;
        }
        engine::CCArray* steps = kit.db.readGameMissionStepsByMission(mission->getId(), 1);
        for (unsigned int s = 0; s < steps->count(); ++s) {
            kit.giveMoney(static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(s))->getPayment());
        }
        kit.db.deleteGameMission(mission->getId());
    }
    if (!kit.flags.isSet(kProgressKeptFlag)) {
        // The brood's score never passes its maximum.
        kit.setScoreFlag(KVStoryIds::kBroodScoreFlag, 101, kBroodProgressMax);
    }
}

void KVEraRoviruBrood::keepEnding(KVEraStoryKit& kit, int ending) {
    for (int action : kEndings) {
        KVEGameMissionStepModel* step = kit.db.readGameMissionStepSingle(action);
        if (step->getId() == -1) {
            continue;
        }
        if (action != ending) {
            kit.db.deleteGameMissionStep(step->getId());
            continue;
        }
        step->setCharacterKnows(2);
        step->setPayment(kEndingPayment);
        kit.db.updateGameMissionStep(step);
    }
}

void KVEraRoviruBrood::finalBlockAtMarkedZone(KVEraStoryKit& kit) {
    if (!kit.flags.isSet(kFinalZoneFlag)) {
        engine::CCLog("No zone is marked for the brood's last block.");
        return;
    }
    kit.effects.addZoneBlock(kit.flags.status(kFinalZoneFlag), 9109, -10);
}

void KVEraRoviruBrood::closeInBattle(KVRegionMap& map, int ending) {
    KVEraStoryKit kit(map);
    engine::CCArray* missions = kit.db.readGameMissions();
    for (unsigned int i = 0; i < missions->count(); ++i) {
        auto* mission = static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i));
        if (mission->getMissionType() != kBroodMission) {
            continue;
        }
        engine::CCArray* segments = kit.db.readGameMissionSegments(mission->getId());
        for (unsigned int s = 0; s < segments->count(); ++s) {
            auto* segment = static_cast<KVEGameMissionSegmentModel*>(segments->objectAtIndex(s));
            if (segment->getSegmentTypeId() == 9 || segment->getSegmentTypeId() == 11) {
                kit.db.deleteGameMissionStep(mission->getId(), segment->getId());
                kit.db.deleteGameMissionSegment(segment->getId());
            }
        }
    }
    keepEnding(kit, ending);
    kit.dropPendingCombats();
    finalBlockAtMarkedZone(kit);
}

void KVEraRoviruBrood::missionEndsInFlight(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    keepEnding(kit, 13026);
    kit.effects.addZoneBlock(-1, 9106, kit.now() + 520);
    finalBlockAtMarkedZone(kit);
}
