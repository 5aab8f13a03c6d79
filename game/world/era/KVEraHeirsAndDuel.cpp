#include "game/world/era/KVEraHeirsAndDuel.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVStoryIds.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kHeirsPatronStoryId = 5001;
constexpr int kHeirsRivalStoryId = 5004;
constexpr int kFirstHeirStoryId = 5003;
constexpr int kSecondHeirStoryId = 5002;

void heirsLinkOneWay(KVEraStoryKit& kit, int fromId, int toId) {
    KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
    link->setGameContactId1(fromId);
    link->setGameContactId2(toId);
    link->setCharacterKnows(1);
    link->setCreatedTurn(kit.now());
    link->setLinkTypeId(1);
    link->setLinkScore(-70 - randomBelow(10));
    kit.db.deleteGameContactLink(fromId, toId);
    kit.db.insertGameContactLink(link);
}

}  // namespace

void KVEraHeirsAndDuel::install(KVEraEvents& events) {
    events.setHandler(5310, &heirsMission);
    events.setHandler(5330, &ambushMissionEnds);
    events.setHandler(5332, &heirsStageCloses);
    events.setHandler(5333, &omen);
    events.setHandler(5334, &firstHeir);
    events.setHandler(5335, &duelBlow);
    events.setHandler(5401, &secondStageCloses);
    events.setHandler(5410, &secondHeir);
    events.setHandler(5411, &escortMissionEnds);
    events.setHandler(5412, &escortMissionEnds);
    events.setHandler(5413, &courtyardFight);
    events.setHandler(5414, &missionFight);
}

void KVEraHeirsAndDuel::swearEnmity(KVEraStoryKit& kit, KVEGameContactModel* heir, KVEGameContactModel* rival) {
    if (heir->getId() <= 0 || rival->getId() <= 0) {
        engine::CCLog("An heir's enmity needs both contacts; no links are sworn.");
        return;
    }
    heirsLinkOneWay(kit, heir->getId(), rival->getId());
    heirsLinkOneWay(kit, rival->getId(), heir->getId());
}

void KVEraHeirsAndDuel::heirsMission(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(5355)) {
        return;
    }
    kit.flags.add(5355);
    KVEraRequests(map).storyMission(5310, kit.storyContactId(kHeirsPatronStoryId), false);
}

void KVEraHeirsAndDuel::ambushMissionEnds(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({5312});
}

void KVEraHeirsAndDuel::heirsStageCloses(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests(map).dropMissions({5310, 5311, 5312, 5313, 5314, 5315, 5316});
    kit.db.deleteQuestState(5300);
    kit.db.deleteQuestState(5301);
    kit.flags.remove(5005);
}

void KVEraHeirsAndDuel::omen(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    // The omen is read once: a replayed block finds a branch chosen and
    // draws nothing.
    if (kit.flags.isSet(5342) || kit.flags.isSet(5343)) {
        return;
    }
    const bool first = randomCoin();
    kit.flags.add(first ? 5342 : 5343);
}

KVEGameContactModel* KVEraHeirsAndDuel::seatHeir(KVEraStoryKit& kit, int storyId, int templateId, const char* name,
                                                 int influence, int rep, int zoneId, int contactBlock,
                                                 const int (&traits)[3]) {
    KVEGameContactModel* rival = kit.readStoryContact(kHeirsRivalStoryId);
    KVStoryContactSketch sketch;
    sketch.storyId = storyId;
    sketch.templateId = templateId;
    sketch.createdNow = true;
    sketch.displayName = name;
    sketch.faceId = storyId;
    sketch.contactRep = rep;
    sketch.influenceGain = influence;
    sketch.factionId = kit.captainFactionId();
    sketch.mapZoneId = zoneId;
    sketch.traits = {{rival->getFactionId(), KVTraitKnown::Known},
                     {traits[0], KVTraitKnown::Known},
                     {traits[1], KVTraitKnown::Known},
                     {traits[2], KVTraitKnown::Known}};
    sketch.contactBlock = contactBlock;
    sketch.linkFaction = rival->getFactionId();
    KVEGameContactModel* heir = kit.db.readGameContact(kit.effects.createStoryContact(sketch));
    swearEnmity(kit, heir, rival);
    return heir;
}

void KVEraHeirsAndDuel::firstHeir(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kFirstHeirStoryId) != 0) {
        return;
    }
    KVEGameContactModel* patron = kit.readStoryContact(kHeirsPatronStoryId);
    int influence = kit.flags.isSet(5348) ? 50 + halfPlusRandomHalf(18) : 50;
    if (kit.flags.isSet(5349)) {
        influence -= halfPlusRandomHalf(18);
    }
    int rep = 120;
    if (kit.flags.isSet(5325)) {
        rep = halfPlusRandomHalf(68) + 120;
    } else {
        influence -= halfPlusRandomHalf(10);
    }
    static const int traits[3] = {30, 24, 48};
    seatHeir(kit, kFirstHeirStoryId, 52, "Lord Ysander Varrance", influence, rep, patron->getMapZoneId(), 5373, traits);
    KVEraRequests(map).storyMission(5316, kit.storyContactId(kFirstHeirStoryId), false);
}

void KVEraHeirsAndDuel::duelBlow(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int patronFaction = kit.readStoryContact(kHeirsPatronStoryId)->getFactionId();
    KVEGameContactModel* rival = kit.readStoryContact(kHeirsRivalStoryId);
    KVEGameConflictModel* duel = kit.db.readGameConflictBetweenByType(patronFaction, rival->getFactionId(), 7);
    const int duelScore = randomFrom1(10) + 60;
    map.addConflictScore(duel, patronFaction, duelScore);
    kit.db.updateGameConflict(duel);
    rival->addInfluence(-20);
    kit.writeContact(rival);
    kit.effects.loseReputation(rival->getFactionId(), 200);
}

void KVEraHeirsAndDuel::secondStageCloses(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests(map).dropMissions({5120, 5402, 5403});
    for (int timer : {5400, 5401, 5402, 5403}) {
        kit.db.deleteQuestState(timer);
    }
    kit.flags.remove(5006);
    kit.flags.set(5403);
}

void KVEraHeirsAndDuel::secondHeir(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.remove(5006);
    KVEGameStateModel* zoneFlag = kit.db.readGameState(5453);
    if (kit.storyContactId(kSecondHeirStoryId) != 0) {
        return;
    }
    // Without a zone of her own the second heir sits at the court of the
    // house's patron, as her brother does, never at a zone that is none.
    const int zoneId = zoneFlag->getId() != -1 ? zoneFlag->getStateStatus()
                                               : kit.readStoryContact(kHeirsPatronStoryId)->getMapZoneId();
    int influence = 50;
    if (kit.flags.isSet(5450)) {
        influence -= halfPlusRandomHalf(18);
    }
    int rep = 120;
    if (kit.flags.isSet(5451)) {
        influence += halfPlusRandomHalf(30);
        rep = halfPlusRandomHalf(100) + 120;
    }
    if (kit.flags.isSet(5452)) {
        rep -= halfPlusRandomHalf(30);
    }
    if (kit.flags.isSet(5443)) {
        influence -= halfPlusRandomHalf(10);
        rep -= halfPlusRandomHalf(20);
    }
    static const int traits[3] = {36, 45, 46};
    seatHeir(kit, kSecondHeirStoryId, 53, "Lady Cassia Varrance", influence, rep, zoneId, 5407, traits);
}

void KVEraHeirsAndDuel::escortMissionEnds(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({5403});
}

void KVEraHeirsAndDuel::courtyardFight(KVRegionMap& map, int) {
    KVEraRequests(map).crewCombat(15, 0);
}

// Fight 16 joins the laboratory assault's step when one is under way (the
// last listed, when several are). The second duel fights row 16 from its
// own block, without the step.
void KVEraHeirsAndDuel::missionFight(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    engine::CCArray* steps = kit.db.readGameMissionStepsByStatus(0);
    int stepId = 0;
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step->getWinBlockId() == KVStoryIds::kLabAssaultWinBlock) {
            stepId = step->getId();
        }
    }
    KVEraRequests(map).crewCombat(16, stepId);
}
