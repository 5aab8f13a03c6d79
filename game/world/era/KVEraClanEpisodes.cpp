#include "game/world/era/KVEraClanEpisodes.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kClanDavuvoContact = 6100;
constexpr int kClanDavuvo = 9;
constexpr int kSpecialistContact = 6200;
constexpr int kSpecialistCharacter = 6201;
constexpr int kSpecialistTimer = 6206;
constexpr int kSpecialistBlocks[][2] = {{6218, 150}, {6219, 420}, {6220, 620}, {6221, 1040}, {6222, 1580}};
constexpr int kClanMoklumnue = 7;
constexpr int kSyndicateRychart = 3;
constexpr int kSolarWar = 4;

}  // namespace

void KVEraClanEpisodes::install(KVEraEvents& events) {
    events.setHandler(6107, &davuvoFavour);
    events.setHandler(6108, &smallDavuvoFavour);
    events.setHandler(6200, &specialistJoins);
    events.setHandler(6201, &specialistCancelled);
    events.setHandler(6605, &branchesCut);
    events.setHandler(6606, &solarWar);
    events.setHandler(6607, &quarrelEnds);
}

void KVEraClanEpisodes::favourDavuvo(KVRegionMap& map, int influence, int rep) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* contact = kit.readStoryContact(kClanDavuvoContact);
    contact->addInfluence(influence);
    contact->setContactRep(contact->getContactRep() + rep);
    kit.writeContact(contact);
    kit.effects.gainReputation(kClanDavuvo, 10);
}

void KVEraClanEpisodes::davuvoFavour(KVRegionMap& map, int) {
    favourDavuvo(map, 10, 20);
}

void KVEraClanEpisodes::smallDavuvoFavour(KVRegionMap& map, int) {
    favourDavuvo(map, -5, 10);
}

void KVEraClanEpisodes::specialistJoins(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int now = kit.now();
    kit.flags.startQuestTimer(kSpecialistTimer, now + 1040);
    KVEGameContactModel* contact = kit.readStoryContact(kSpecialistContact);
    const int level = std::max(4, static_cast<int>(0.5 * kit.captainLevel()));
    kit.recruitAtZone(kSpecialistCharacter, level, 2, false, kit.zoneById(contact->getMapZoneId()));
    for (const auto& block : kSpecialistBlocks) {
        kit.effects.addZoneBlock(-1, block[0], now + block[1]);
    }
}

void KVEraClanEpisodes::specialistCancelled(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.clearQuestTimer(kSpecialistTimer);
    for (const auto& block : kSpecialistBlocks) {
        kit.effects.removeBlock(block[0]);
    }
}

void KVEraClanEpisodes::branchesCut(KVRegionMap& map, int) {
    KWGGameDb* gameDb = map.getGameDb();
    engine::CCArray* steps = gameDb->readGameMissionStepsByStatus(0);
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getPreBlockId() == KVStoryIds::kPirateBranchBlocks[0] ||
            step->getPreBlockId() == KVStoryIds::kPirateBranchBlocks[1]) {
            gameDb->deleteGameMissionSegment(step->getMissionSegmentId());
            gameDb->deleteGameMissionStep(step->getId());
        }
    }
}

void KVEraClanEpisodes::solarWar(KVRegionMap& map, int) {
    KVFactionConflicts conflicts(map);
    const int now = KVEraStoryKit(map).now();
    const int ending = now + randomFrom1(500) + 1024;
    const int moklumnueScore = halfPlusRandomHalf(30) + 40;
    const int rychartScore = randomFrom1(10);
    conflicts.startStoryConflict(kClanMoklumnue, kSyndicateRychart, kSolarWar, moklumnueScore, rychartScore, ending);
}

void KVEraClanEpisodes::quarrelEnds(KVRegionMap& map, int outcome) {
    KVEraStoryKit kit(map);
    kit.flags.clearQuestTimer(6600);
    if (outcome == 3) {
        kit.effects.loseReputation(kSyndicateRychart, 25);
    }
}
