#include "game/world/era/KVEraVignettes.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kVignetteZudorId = 11;
constexpr int kFixerStoryId = 4042;
constexpr int kSiblingStoryId = 4056;
constexpr int kPirateFleetRumor = 1;

}  // namespace

void KVEraVignettes::install(KVEraEvents& events) {
    events.setHandler(4000, &zudorAgent);
    events.setHandler(4001, &deckHit);
    events.setHandler(4002, &salvagePayout);
    events.setHandler(4003, &coinFlag);
    events.setHandler(4004, &xenoSamples);
    events.setHandler(4005, &localFavour);
    events.setHandler(4006, &smallLocalFavour);
    events.setHandler(4007, &localGrudge);
    events.setHandler(4008, &smallLocalGrudge);
    events.setHandler(4010, &boughtCargo);
    events.setHandler(4011, &hiddenCache);
    events.setHandler(4033, &companionJoins);
    events.setHandler(4035, &landedGain);
    events.setHandler(4037, &secondAgent);
    events.setHandler(4040, &fixerAndSiblings);
    events.setHandler(4047, &fixerGone);
    events.setHandler(4048, &fixerCools);
    events.setHandler(4049, &fixerWorldBlock);
    events.setHandler(4050, &fixerMissionEnds);
    events.setHandler(4051, &fortune);
    events.setHandler(4055, &siblingTrusts);
    events.setHandler(4057, &stashWeapon);
}

void KVEraVignettes::addMoney(KVEraStoryKit& kit, int amount) {
    kit.giveMoney(amount);
}

void KVEraVignettes::zudorAgent(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(4000) != 0) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = 4000;
    sketch.templateId = 42;
    sketch.displayName = "Agent Hesk Oruvane";
    sketch.faceId = 4000;
    sketch.contactRep = 20;
    sketch.influenceScore = 30;
    sketch.influenceScoreMax = 50;
    sketch.factionId = kVignetteZudorId;
    sketch.mapZoneId = kit.effects.zoneByDistance(0, -9, 2, -1);
    sketch.traits = {{44, KVTraitKnown::Known}, {32, KVTraitKnown::OneInThree}};
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}

void KVEraVignettes::deckHit(KVRegionMap& map, int) {
    map.damageCompartment(40);
}

void KVEraVignettes::salvagePayout(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    addMoney(kit, 4688);
    const int count = halfPlusRandomHalf(kit.effects.freeHold());
    kit.effects.giveShipCargo(26, map.getLocalFactionId(), count);
}

void KVEraVignettes::coinFlag(KVRegionMap& map, int) {
    if (randomCoin()) {
        KVEraStoryKit(map).addFlagOnce(4008);
    }
}

void KVEraVignettes::xenoSamples(KVRegionMap& map, int) {
    KVStoryEffects effects(map);
    effects.giveShipCargo(51, 50, std::min(halfPlusRandomHalf(effects.freeHold()), 10));
}

void KVEraVignettes::landedThenZudor(KVRegionMap& map, int landedChange, bool landedLoss, int zudorGain) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.landedZone();
    if (zone != nullptr) {
        if (landedLoss) {
            kit.effects.loseReputation(zone->getFactionId(), landedChange);
        } else {
            kit.effects.gainReputation(zone->getFactionId(), landedChange);
        }
    }
    kit.effects.gainReputation(kVignetteZudorId, zudorGain);
}

void KVEraVignettes::localFavour(KVRegionMap& map, int) {
    landedThenZudor(map, 15, false, -15);
}

void KVEraVignettes::smallLocalFavour(KVRegionMap& map, int) {
    landedThenZudor(map, 5, false, -10);
}

void KVEraVignettes::localGrudge(KVRegionMap& map, int) {
    landedThenZudor(map, 15, true, 15);
}

void KVEraVignettes::smallLocalGrudge(KVRegionMap& map, int) {
    landedThenZudor(map, 15, true, 5);
}

void KVEraVignettes::boughtCargo(KVRegionMap& map, int) {
    KVStoryEffects(map).giveShipCargo(41, 0, 25, 4000);
}

void KVEraVignettes::hiddenCache(KVRegionMap& map, int) {
    KVStoryEffects effects(map);
    const int zoneId = effects.zoneByDistance(0, 9, 2, -1);
    const int count = halfPlusRandomHalf(50) + 150;
    effects.stashCargo(zoneId, 31, 0, count);
}

void KVEraVignettes::companionJoins(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.landedZone();
    if (zone == nullptr) {
        return;
    }
    const int level = std::max(4, static_cast<int>(0.8 * kit.captainLevel()));
    kit.recruitAtZone(4034, level, zone->getFactionId(), false, zone);
}

void KVEraVignettes::landedGain(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (KVEMapZoneModel* zone = kit.landedZone()) {
        kit.effects.gainReputation(zone->getFactionId(), 8);
    }
}

void KVEraVignettes::secondAgent(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVStoryContactSketch sketch;
    sketch.templateId = 34;
    sketch.displayName = "Agent Lio Maskarin";
    sketch.faceId = 39;
    sketch.contactRep = 8;
    sketch.influenceScore = 30;
    sketch.influenceScoreMax = 35;
    sketch.factionId = kVignetteZudorId;
    sketch.mapZoneId = map.getLandedZoneId();
    sketch.traits = {{50, KVTraitKnown::Known}, {32, KVTraitKnown::OneInThree}, {16, KVTraitKnown::Hidden}};
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}

void KVEraVignettes::fixerAndSiblings(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kFixerStoryId) == 0 && kit.landedZone() != nullptr) {
        createFixer(kit);
    }
    if (kit.storyContactId(kSiblingStoryId) == 0 && kit.landedZone() != nullptr) {
        createSibling(kit);
    }
}

void KVEraVignettes::createFixer(KVEraStoryKit& kit) {
    KVEMapZoneModel* zone = kit.landedZone();
    KVStoryContactSketch sketch;
    sketch.storyId = kFixerStoryId;
    sketch.templateId = 2;
    sketch.displayName = "Brannoc Vell";
    sketch.contactRep = 8;
    sketch.influenceScore = 30;
    sketch.influenceScoreMax = 35;
    sketch.factionId = zone->getFactionId();
    sketch.mapZoneId = zone->getId();
    sketch.traits = {
        {11, KVTraitKnown::Hidden}, {36, KVTraitKnown::Hidden}, {22, KVTraitKnown::Known}, {33, KVTraitKnown::Hidden}};
    sketch.contactBlock = 4061;
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}

void KVEraVignettes::createSibling(KVEraStoryKit& kit) {
    KVEMapZoneModel* zone = kit.landedZone();
    const bool elder = randomCoin();
    kit.addFlagOnce(elder ? 4046 : 4047);
    KVStoryContactSketch sketch;
    sketch.storyId = kSiblingStoryId;
    sketch.templateId = 5;
    sketch.displayName = elder ? "Tamsin Quarrow" : "Edric Quarrow";
    sketch.characterKnows = 0;
    sketch.influenceScore = 60;
    sketch.influenceScoreMax = 65;
    sketch.factionId = zone->getFactionId();
    sketch.mapZoneId = zone->getId();
    sketch.traits = {{37, KVTraitKnown::Hidden},
                     {36, KVTraitKnown::Hidden},
                     {42, KVTraitKnown::Hidden},
                     {45, KVTraitKnown::Hidden},
                     {33, KVTraitKnown::Hidden}};
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}

void KVEraVignettes::fixerGone(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* fixer = kit.effects.findStoryContact(kFixerStoryId);
    if (fixer != nullptr) {
        KVEMapPlanetModel* planet = kit.planetOfZone(kit.zoneById(fixer->getMapZoneId()));
        const int now = kit.now();
        const int firstSpan = randomFrom1(200);
        const int secondSpan = randomFrom1(500);
        if (planet != nullptr) {
            KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
            rumor->setRegionId(planet->getRegionId());
            rumor->setRumorType(kPirateFleetRumor);
            rumor->setTurnEnding(now + firstSpan + secondSpan + 250);
            rumor->setTurnStarted(now);
            rumor->setCharacterKnows(0);
            kit.db.insertRumorQuadrant(rumor);
        } else {
            engine::CCLog("The fixer's quadrant is unknown; no pirate fleet rumor starts.");
        }
        KVEraRequests(map).dropMissions({4041});
        map.deleteContact(fixer->getId());
    }
    kit.effects.removeBlock(4051);
}

void KVEraVignettes::fixerCools(KVRegionMap& map, int) {
    KVStoryEffects(map).changeStoryContact(
        kFixerStoryId, [](KVEGameContactModel* contact) { contact->setContactRep(contact->getContactRep() - 5); });
}

void KVEraVignettes::fixerWorldBlock(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* fixer = kit.effects.findStoryContact(kFixerStoryId);
    if (fixer == nullptr) {
        return;
    }
    KVEMapPlanetModel* planet = kit.planetOfZone(kit.zoneById(fixer->getMapZoneId()));
    if (planet == nullptr) {
        engine::CCLog("The fixer's world is unknown; its story block is not placed.");
        return;
    }
    kit.effects.addPlanetBlock(planet->getId(), 4051, -1);
}

void KVEraVignettes::fixerMissionEnds(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({4041});
}

void KVEraVignettes::fortune(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    addMoney(kit, kit.flags.isSet(4050) ? kit.flags.status(4050) + 50000 : 274000);
    KVEGameGearModel* gear = KVEGameGearModel::create();
    gear->setItemId(32);
    gear->setItemQty(1);
    gear->setGameCharacterId(0);
    gear->setOptionId(0);
    kit.db.insertGameGear(gear);
}

void KVEraVignettes::siblingTrusts(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* sibling = kit.effects.findStoryContact(kSiblingStoryId);
    if (sibling == nullptr) {
        return;
    }
    sibling->setContactRep(sibling->getContactRep() + 60);
    sibling->setCharacterKnows(1);
    kit.writeContact(sibling);
    kit.effects.gainReputation(sibling->getFactionId(), 60);
}

void KVEraVignettes::stashWeapon(KVRegionMap& map, int) {
    KVEGameWeaponModel* weapon = KVEGameWeaponModel::create();
    weapon->setItemId(201);
    weapon->setItemQty(1);
    weapon->setGameCharacterId(0);
    weapon->setOptionId(0);
    map.getGameDb()->insertGameWeapon(weapon);
}
