#include "game/world/era/KVEraCourtFeud.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCTMXLayer.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/CCLog.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

constexpr int kCourtPatronStoryId = 5001;
constexpr int kCourtRivalStoryId = 5004;
constexpr int kCourtNobleStoryId = 5100;
constexpr int kDuelOfAssassins = 7;

const char* const kVerdictNews =
    "As the court rules against Lord Aldous Rennick and Lady Veshka Morrow refuses just compensation, the %s and the "
    "%s spiral into a bloody %s Conflict.";

}  // namespace

void KVEraCourtFeud::install(KVEraEvents& events) {
    events.setHandler(5100, &courtNoble);
    events.setHandler(5111, &verdict);
    events.setHandler(5116, &courtTimer);
    events.setHandler(5131, &courtMissionEnds);
    events.setHandler(5200, &courtClosed);
    events.setHandler(5202, &patronShamed);
    events.setHandler(5203, &patronSlighted);
    events.setHandler(5204, &duelEnds);
    events.setHandler(5205, &heirMissionEnds);
}

int KVEraCourtFeud::zoneUnderShip(KVRegionMap& map, int fallback) {
    KVMapShipSprite* ship = map.getShipSprite();
    engine::CCTMXLayer* worlds = map.getWorldLayer();
    if (ship == nullptr || worlds == nullptr) {
        return -1;
    }
    const engine::CCPoint tile(static_cast<float>(ship->getTileX()), static_cast<float>(ship->getTileY()));
    const int worldId = map.isTileInsideMap(tile) ? static_cast<int>(worlds->tileGIDAt(tile)) : 0;
    if (worldId == 0) {
        return -1;
    }
    KWGGameDb* gameDb = map.getGameDb();
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrant(map.getGameData()->getRegionId());
    KVEMapPlanetModel* planet = gameDb->readMapPlanet(quadrant->getRegionId(), worldId);
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(planet->getId());
    int zoneId = fallback;
    for (unsigned int i = 0; i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getZoneType() != 9) {
            zoneId = zone->getId();
        }
    }
    return zoneId;
}

void KVEraCourtFeud::courtNoble(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kCourtNobleStoryId) != 0) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kCourtNobleStoryId;
    sketch.templateId = 1;
    sketch.createdNow = true;
    sketch.displayName = "Magistrate Corwenna Thale";
    sketch.faceId = 5100;
    sketch.contactRep = 2;
    sketch.influenceGain = 42;
    sketch.factionId = 3;
    sketch.mapZoneId = zoneUnderShip(map, 0);
    if (sketch.mapZoneId == -1) {
        sketch.mapZoneId = kit.effects.zoneByDistance(kit.captainFactionId(), -9, 1, -1);
    }
    sketch.traits = {{44, KVTraitKnown::Known},
                     {12, KVTraitKnown::OneInThree},
                     {20, KVTraitKnown::OneInThree},
                     {24, KVTraitKnown::OneInThree}};
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}

void KVEraCourtFeud::verdict(KVRegionMap& map, int argument) {
    KVEraStoryKit kit(map);
    KVEraRequests requests(map);
    KVFactionConflicts conflicts(map);
    const int captainFaction = kit.captainFactionId();
    KVEGameContactModel* rival = kit.readStoryContact(kCourtRivalStoryId);
    rival->addInfluence(10);
    kit.writeContact(rival);
    const int rivalFaction = rival->getFactionId();
    conflicts.endConflictNow(captainFaction, rivalFaction, -1);
    requests.dropOfferedMissions({5112, 5113, 5114, 5115});
    requests.dropMissions({5310, 5311, 5312, 5313});
    kit.effects.removeBlock(5318);
    kit.effects.removeBlock(5337);
    if (!kit.flags.isSet(5404) && kit.flags.isSet(5414) && !kit.flags.isSet(5403)) {
        requests.dropMissions({5120});
        kit.db.insertQuestState(5400);
    }
    for (int timer : {5300, 5301, 5302, 5303}) {
        kit.db.deleteQuestState(timer);
    }
    if (kit.flags.isSet(5001)) {
        kit.flags.startQuestTimer(5100, kit.now() + 1040);
    }
    kit.effects.removeBlock(5049);
    kit.effects.removeBlock(5252);
    KVEGameContactModel* patron = kit.readStoryContact(kCourtPatronStoryId);
    patron->setMissionGoalType(4);
    patron->setMissionGoalId(5011);
    patron->addInfluence(-10);
    kit.writeContact(patron);
    const int captainScore = randomFrom1(5);
    const int rivalScore = halfPlusRandomHalf(60);
    conflicts.startStoryConflict(captainFaction, rivalFaction, kDuelOfAssassins, captainScore, rivalScore, -1, 30);
    KVGalaxyNews(map).write(KVGalaxyNews::format(kVerdictNews, factionName(captainFaction), factionName(rivalFaction),
                                                 conflictTypeName(kDuelOfAssassins)),
                            KVNewsConflictBegan, kNewsGalaxyWide);
    kit.effects.addZoneBlock(-1, argument != 0 ? 5253 : 5203, kit.now() + randomFrom1(200) + 2080);
}

void KVEraCourtFeud::courtTimer(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(5200, kit.now() + 260);
}

void KVEraCourtFeud::courtMissionEnds(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({5110});
}

void KVEraCourtFeud::courtClosed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests requests(map);
    requests.dropMissions({5101, 5110});
    kit.addFlagOnce(kit.flags.isSet(5322) ? 5321 : 5324);
    requests.dropMissions({5310, 5311, 5312, 5313, 5315, 5317});
    kit.addFlagOnce(kit.flags.isSet(5414) ? 5410 : 5411);
    requests.dropMissions({5120, 5402, 5403});
    kit.flags.set(5140);
    kit.effects.changeStoryContact(kCourtPatronStoryId, [](KVEGameContactModel* contact) {
        contact->setContactRep(contact->getContactRep() + 100);
    });
    if (KVEGameContactModel* rival = kit.effects.findStoryContact(kCourtRivalStoryId)) {
        KVECharacterRankModel* rank = map.getCharacterRank(rival->getFactionId());
        rank->applyReputationLoss(halfPlusRandomHalf(30));
        rival->setContactRep(rival->getContactRep() - halfPlusRandomHalf(100));
        kit.writeRank(rank);
        kit.writeContact(rival);
    }
    KVEGameContactModel* patron = kit.readStoryContact(kCourtPatronStoryId);
    KVEMapZoneModel* zone = kit.zoneById(patron->getMapZoneId());
    KVEMapPlanetModel* planet = kit.planetOfZone(zone);
    const int level = std::max(4, static_cast<int>(0.8 * kit.captainLevel()));
    kit.recruitAtZone(5000, level, patron->getFactionId(), false, zone);
    if (planet != nullptr) {
        kit.effects.addPlanetBlock(planet->getId(), 5201, -1);
        kit.effects.addPlanetBlock(planet->getId(), 5205, kit.now() + 100);
    } else {
        engine::CCLog("The court's patron has no world; its story blocks are not placed.");
    }
    kit.effects.addGameBlock(5212, -1, kit.now() + 140);
    kit.effects.addGameBlock(5226, -1, -1);
    kit.effects.removeBlock(5203);
    kit.effects.addZoneBlock(-1, 5203, kit.now() + randomFrom1(200) + 2080);
}

void KVEraCourtFeud::patronSlightedBy(KVRegionMap& map, int repLoss, int standingLoss, int rivalInfluence) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* patron = kit.readStoryContact(kCourtPatronStoryId);
    if (patron->getId() != -1) {
        patron->setContactRep(patron->getContactRep() - repLoss);
        kit.writeContact(patron);
    }
    kit.effects.loseReputation(patron->getFactionId(), standingLoss);
    KVEGameContactModel* rival = kit.readStoryContact(kCourtRivalStoryId);
    rival->addInfluence(rivalInfluence);
    kit.writeContact(rival);
}

void KVEraCourtFeud::patronShamed(KVRegionMap& map, int) {
    patronSlightedBy(map, 150, 20, 25);
}

void KVEraCourtFeud::patronSlighted(KVRegionMap& map, int) {
    patronSlightedBy(map, 120, 10, 15);
}

void KVEraCourtFeud::duelEnds(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int patronFaction = kit.readStoryContact(kCourtPatronStoryId)->getFactionId();
    const int rivalFaction = kit.readStoryContact(kCourtRivalStoryId)->getFactionId();
    KVEraRequests(map).dropMissions({5315, 5317, 5402, 5403});
    KVFactionConflicts(map).endConflictNow(patronFaction, rivalFaction, kDuelOfAssassins);
}

void KVEraCourtFeud::heirMissionEnds(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({5201});
}
