#include "game/world/era/KVEraCrimsonPox.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"

namespace {

constexpr int kMedicId = 8007;
constexpr int kPassengerId = 8010;
constexpr int kFirstInfectionsRumor = 15;
constexpr int kOutbreakRumor = 16;
constexpr int kBlockadeRumor = 7;
constexpr int kPoxTrait = 180;
constexpr int kSpreadTries = 10;
constexpr int kSpreadZones = 2;

const char* const kOutbreakNews =
    "An outbreak of the crimson pox has exploded on %s, where our crew recently delivered the passenger Liesl "
    "Amberwick. Could she have been contagious?";

// The faction trait of a plague contact: the faction plus one, 1 above 8.
int poxFactionTrait(int factionId) {
    return factionId > 8 ? 1 : factionId + 1;
}

}  // namespace

void KVEraCrimsonPox::install(KVEraEvents& events) {
    events.setHandler(8001, &plagueBranch);
    events.setHandler(8003, &quietTurn);
    events.setHandler(8004, &doctorLeaves);
    events.setHandler(8005, &crewFallsIll);
    events.setHandler(8007, &medicAppears);
    events.setHandler(8010, &passengerAppears);
    events.setHandler(8011, &passengerOutbreak);
    events.setHandler(8012, &blockade);
    events.setHandler(8013, &contagionTouchesCrew);
    events.setHandler(8022, &localMedic);
    events.setHandler(8024, &nextPlagueTurn);
    events.setHandler(8025, &infectionsSpread);
}

int KVEraCrimsonPox::plagueRumorEnding(KVEraStoryKit& kit) {
    int ending = kit.now() + randomFrom1(200);
    ending += randomFrom1(500);
    return ending + 500;
}

int KVEraCrimsonPox::spreadFirstInfections(KVRegionMap& map) {
    KVEraStoryKit kit(map);
    int infected = 0;
    for (int attempt = 0; attempt < kSpreadTries && infected < kSpreadZones; ++attempt) {
        KVEMapZoneModel* zone = kit.db.readMapZoneRandom();
        if (zone->getId() <= 0 || zone->getZoneType() == 9 || kit.db.countRumorZoneByZone(zone->getId()) != 0) {
            continue;
        }
        kit.addZoneRumor(zone->getId(), kFirstInfectionsRumor, 0, plagueRumorEnding(kit), false);
        ++infected;
    }
    return infected;
}

void KVEraCrimsonPox::plagueBranch(KVRegionMap& map, int) {
    KVEraStoryKit(map).chooseBranchFlag(8005, 3);
}

void KVEraCrimsonPox::quietTurn(KVRegionMap&, int) {}

void KVEraCrimsonPox::doctorLeaves(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int zoneId = map.getLandedZoneId();
    if (zoneId <= 0) {
        return;
    }
    // Only a zone with a stored state has a doctor to lose.
    KVEGameZoneStateModel* state = kit.db.readGameZoneState(zoneId);
    if (state->getId() != -1) {
        state->setZoneDoctor(0);
        kit.db.updateGameZoneState(state);
    }
}

void KVEraCrimsonPox::crewFallsIll(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVMapShipSprite* ship = map.getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->pickRandomCrew(false) : nullptr;
    if (member != nullptr && member->getTraits() != nullptr && member->getTraits()->count() >= 5) {
        const int memberId = member->getGameCharacterId();
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(memberId);
        trait->setTraitId(kPoxTrait);
        trait->setCharacterKnows(0);
        kit.db.insertGameCharacterTrait(trait);
        member->setTraits(kit.db.readGameCharacterTraits(memberId));
        KWGDataDb& dataDb = *map.getDataDb();
        member->loadDataModels(dataDb);
        member->rebuildEffects(dataDb);
        engine::CCArray* effects = kit.db.readTraitEffects(memberId);
        for (unsigned int i = 0; i < effects->count(); ++i) {
            member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
        }
    }
    spreadFirstInfections(map);
}

int KVEraCrimsonPox::createPlagueContact(KVEraStoryKit& kit, KVStoryContactSketch& sketch) {
    KVEMapZoneModel* zone = kit.landedZone();
    if (zone == nullptr || kit.storyContactId(sketch.storyId) != 0) {
        return 0;
    }
    const int factionTrait = poxFactionTrait(zone->getFactionId());
    sketch.createdNow = true;
    sketch.factionId = zone->getFactionId();
    sketch.mapZoneId = zone->getId();
    sketch.traits.emplace_back(factionTrait, KVTraitKnown::TwoInThree);
    sketch.linkFaction = factionTrait;
    return kit.effects.createStoryContact(sketch);
}

void KVEraCrimsonPox::medicAppears(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVStoryContactSketch sketch;
    sketch.storyId = kMedicId;
    sketch.templateId = 19;
    sketch.displayName = "Doctor Anwen Solace";
    sketch.faceId = kMedicId;
    sketch.contactRep = 5;
    sketch.influenceGain = 36;
    sketch.traits = {{35, KVTraitKnown::TwoInThree}, {33, KVTraitKnown::TwoInThree}, {50, KVTraitKnown::TwoInThree}};
    sketch.contactBlock = 8025;
    const int contactId = createPlagueContact(kit, sketch);
    if (contactId == 0) {
        return;
    }
    KVEGameContactModel* medic = kit.db.readGameContact(contactId);
    medic->setMissionGoalId(8014);
    medic->setMissionGoalType(4);
    kit.writeContact(medic);
    map.runEraEvent(8024, 0);
    kit.effects.addZoneBlock(sketch.mapZoneId, 8054, -1);
}

void KVEraCrimsonPox::passengerAppears(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVStoryContactSketch sketch;
    sketch.storyId = kPassengerId;
    sketch.templateId = 12;
    sketch.displayName = "Liesl Amberwick";
    sketch.faceId = 71;
    sketch.contactRep = 32;
    sketch.influenceGain = 18;
    sketch.traits = {{34, KVTraitKnown::TwoInThree}, {49, KVTraitKnown::TwoInThree}, {50, KVTraitKnown::TwoInThree}};
    createPlagueContact(kit, sketch);
}

void KVEraCrimsonPox::passengerOutbreak(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* passenger = kit.effects.findStoryContact(kPassengerId);
    if (passenger == nullptr) {
        return;
    }
    const int zoneId = passenger->getMapZoneId();
    kit.addZoneRumor(zoneId, kOutbreakRumor, 1, plagueRumorEnding(kit), true);
    KVEMapZoneModel* zone = kit.db.readMapZone(zoneId);
    KVGalaxyNews(map).write(KVGalaxyNews::format(kOutbreakNews, zone->getName().c_str()), 8, -1);
}

void KVEraCrimsonPox::blockade(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.landedZone();
    KVEMapPlanetModel* planet = kit.planetOfZone(zone);
    if (planet != nullptr) {
        KVERumorPlanetModel* old = kit.db.readRumorPlanet(planet->getId());
        if (old->getId() != -1) {
            kit.db.deleteRumorPlanet(old->getId());
        }
        KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
        rumor->setMapPlanetId(planet->getId());
        rumor->setRumorType(kBlockadeRumor);
        rumor->setCharacterKnows(1);
        rumor->setTurnStarted(kit.now());
        rumor->setTurnEnding(plagueRumorEnding(kit));
        kit.db.insertRumorPlanet(rumor);
        kit.db.deleteGameZoneEconByMapZone(zone->getId());
    }
    map.runEraEvent(8024, 0);
}

void KVEraCrimsonPox::contagionTouchesCrew(KVRegionMap& map, int) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr;
    if (member != nullptr) {
        map.checkCrewTraits(member, 100, 0);
    }
}

void KVEraCrimsonPox::localMedic(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.landedZone();
    if (zone == nullptr) {
        return;
    }
    const int contactId = map.createContact(19, zone->getFactionId(), zone->getId(), "", -1);
    KVEGameContactModel* contact = kit.db.readGameContact(contactId);
    if (contact->getId() != -1) {
        contact->setCharacterKnows(1);
        kit.writeContact(contact);
    }
}

void KVEraCrimsonPox::nextPlagueTurn(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.addZoneBlock(-1, 8021, kit.now() + randomFrom1(1040) + 4160);
}

void KVEraCrimsonPox::infectionsSpread(KVRegionMap& map, int) {
    spreadFirstInfections(map);
}
