#include "game/world/era/KVEraWarrantsAndFights.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kWarrantGiverFlag = 4102;
constexpr int kPrisonSentence = 2520;

}  // namespace

void KVEraWarrantsAndFights::install(KVEraEvents& events) {
    events.setHandler(4104, &huntCalledOff);
    events.setHandler(4105, &giverSoftened);
    events.setHandler(4106, &giverSoftenedAndPaid);
    events.setHandler(4107, &bountyPaid);
    events.setHandler(4109, &captureEnded);
    events.setHandler(4110, &prison);
    events.setHandler(4207, &fightMissionEnds);
    events.setHandler(4208, &xenoHaul);
    events.setHandler(4209, &smallXenoHaul);
    events.setHandler(4220, &ambushWithCache);
    events.setHandler(4221, &ambush);
    events.setHandler(4222, &newInformant);
    events.setHandler(4223, &factionThanks);
}

void KVEraWarrantsAndFights::removeBlocks(KVRegionMap& map, std::initializer_list<int> blocks, int questTimer) {
    KVEraStoryKit kit(map);
    for (int block : blocks) {
        kit.effects.removeBlock(block);
    }
    kit.db.deleteQuestState(questTimer);
}

void KVEraWarrantsAndFights::softenWarrantGiver(KVRegionMap& map) {
    KVEraStoryKit kit(map);
    if (!kit.flags.isSet(kWarrantGiverFlag)) {
        return;
    }
    KVEGameContactModel* giver = kit.db.readGameContact(kit.flags.status(kWarrantGiverFlag));
    if (giver->getContactRep() <= 4) {
        giver->setContactRep(5);
        kit.writeContact(giver);
    }
}

void KVEraWarrantsAndFights::huntCalledOff(KVRegionMap& map, int) {
    removeBlocks(map, {4105, 4106, 4107, 4111, 4118}, 4100);
}

void KVEraWarrantsAndFights::giverSoftened(KVRegionMap& map, int) {
    softenWarrantGiver(map);
    huntCalledOff(map, 0);
}

void KVEraWarrantsAndFights::giverSoftenedAndPaid(KVRegionMap& map, int) {
    softenWarrantGiver(map);
    bountyPaid(map, 0);
}

void KVEraWarrantsAndFights::bountyPaid(KVRegionMap& map, int) {
    removeBlocks(map, {4148, 4149, 4150, 4151, 4142, 4160}, 4102);
}

void KVEraWarrantsAndFights::captureEnded(KVRegionMap& map, int) {
    removeBlocks(map, {4161, 4171, 4162}, 4103);
}

void KVEraWarrantsAndFights::prison(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVXGameDataModel* gameData = map.getGameData();
    gameData->setTurn(gameData->getTurn() + kPrisonSentence);
    kit.db.updateGameDataPosition(gameData);
    KVECharacterRankModel* rank = nullptr;
    if (kit.flags.isSet(kWarrantGiverFlag)) {
        const int giverFaction = kit.db.readGameContact(kit.flags.status(kWarrantGiverFlag))->getFactionId();
        rank = map.getCharacterRank(giverFaction);
    }
    int left = kPrisonSentence;
    do {
        map.runRumorLifecycle();
        left = left - randomFrom1(150) - 150;
        if (rank != nullptr && rank->getRep() <= -31 && randomCoin()) {
            rank->addReputation(5);
        }
    } while (left > 0);
    if (rank != nullptr) {
        kit.writeRank(rank);
    }
    captureEnded(map, 0);
}

void KVEraWarrantsAndFights::fightMissionEnds(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({4200});
}

void KVEraWarrantsAndFights::xenoHaul(KVRegionMap& map, int) {
    KVStoryEffects(map).stashCargo(map.getLandedZoneId(), 51, 50, randomFrom1(50) + 86);
}

void KVEraWarrantsAndFights::smallXenoHaul(KVRegionMap& map, int) {
    KVStoryEffects(map).stashCargo(map.getLandedZoneId(), 51, 50, randomFrom1(20) + 40);
}

int KVEraWarrantsAndFights::factionOfFlag(KVRegionMap& map, int flag) {
    const int drawn = randomFrom1(9);
    KVStoryFlags flags(*map.getGameDb());
    return flags.isSet(flag) ? flags.status(flag) : drawn;
}

void KVEraWarrantsAndFights::twoShipCombats(KVRegionMap& map, int factionId) {
    KVEraRequests requests(map);
    requests.shipCombat(factionId, 4226, 4227, 4227);
    requests.shipCombat(factionId, 0, 0, 0);
}

void KVEraWarrantsAndFights::ambushWithCache(KVRegionMap& map, int) {
    twoShipCombats(map, factionOfFlag(map, 4231));
    KVStoryEffects effects(map);
    const int zoneId = effects.zoneByDistance(0, 9, 0, -1);
    const int count = randomFrom1(8) + 40;
    const int cargoFaction = randomFrom1(9);
    effects.stashCargo(zoneId, 47, cargoFaction, count);
}

void KVEraWarrantsAndFights::ambush(KVRegionMap& map, int) {
    twoShipCombats(map, factionOfFlag(map, 4231));
}

void KVEraWarrantsAndFights::newInformant(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int factionId = factionOfFlag(map, 4234);
    const int zoneId = kit.flags.isSet(4235) ? kit.flags.status(4235) : map.getLandedZoneId();
    const int contactId = map.createContact(1, factionId, zoneId, "Pell Orsaway", 1);
    KVEGameContactModel* contact = kit.db.readGameContact(contactId);
    contact->setFaceId(2);
    contact->setContactRep(42);
    contact->setInfluenceScore(48);
    contact->setInfluenceScoreMax(72);
    contact->setCharacterKnows(1);
    kit.writeContact(contact);
}

void KVEraWarrantsAndFights::factionThanks(KVRegionMap& map, int) {
    KVStoryEffects(map).gainReputation(factionOfFlag(map, 4231), 20);
}
