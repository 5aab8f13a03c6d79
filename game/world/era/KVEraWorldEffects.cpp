#include "game/world/era/KVEraWorldEffects.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEGameBlockModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEQuestStateModel.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kStoryCounterFlag = 12;
constexpr int kZudorFactionId = 11;
constexpr int kCaptainsLogEntry = 10;

const char* const kZudenConcordNews =
    "Rychart, Ve Vuviri and Vidive have all joined into a massive Trade Alliance called the Zuden Tech Trade Concord. "
    "Built on a platform of technology interchange, the Concord has sparked an economic boom and the release of grade "
    "6 craft.";
const char* const kSkylineAccordNews =
    "Three powerful clans of Javat, Davuvo and Moklumnue have all joined into a massive Trade Alliance called the Clan "
    "Skyline Trade Accord. Built on a platform of technology interchange, the Accord has sparked an economic boom and "
    "the release of grade 7 craft.";
const char* const kZuchoMilAccordNews =
    "Three mighty Syndicates Ve Vuviri, Rezaz and Rychart have joined into a aggressive Alliance called the Zucho "
    "Mil-Accord. Built on a platform of common defense, military techonlogy interchange and sabre rattling against the "
    "Great Houses and Clans, the Accord has sparked an economic boom and the release of grade 8 craft.";

// A story-block turn pushed back: 721 to 1040 turns past the later of its
// old turn and now (the old turn's draw first).
int worldEffectsPostponedTurn(int oldTurn, int now) {
    const int fromOld = oldTurn + randomFrom1(320) + 720;
    const int fromNow = now + randomFrom1(320) + 720;
    return std::max(fromOld, fromNow);
}

void worldEffectsMoveQuestTimer(KVEraStoryKit& kit, int timer, int turn) {
    kit.flags.clearQuestTimer(timer);
    kit.flags.startQuestTimer(timer, turn);
}

}  // namespace

void KVEraWorldEffects::install(KVEraEvents& events) {
    events.setHandler(10, &counterFive);
    events.setHandler(11, &counterTwenty);
    events.setHandler(12, &counterFifty);
    events.setHandler(14, &zudorGain);
    events.setHandler(15, &factionLoss);
    events.setHandler(52, &factionLoss);
    events.setHandler(16, &factionGain);
    events.setHandler(53, &factionGain);
    events.setHandler(17, &contactCools);
    events.setHandler(18, &contactWarms);
    events.setHandler(20, &localContact);
    events.setHandler(21, &postponeZone);
    events.setHandler(23, &postponeGame);
    events.setHandler(50, &emptyNews);
    events.setHandler(163, &zudenConcord);
    events.setHandler(165, &skylineAccord);
    events.setHandler(166, &zuchoMilAccord);
}

void KVEraWorldEffects::raiseStoryCounter(KVRegionMap& map, int amount) {
    KVEraStoryKit kit(map);
    kit.flags.set(kStoryCounterFlag, kit.flagStatusOrZero(kStoryCounterFlag) + amount);
}

void KVEraWorldEffects::counterFive(KVRegionMap& map, int) {
    raiseStoryCounter(map, 5);
}

void KVEraWorldEffects::counterTwenty(KVRegionMap& map, int) {
    raiseStoryCounter(map, 20);
}

void KVEraWorldEffects::counterFifty(KVRegionMap& map, int) {
    raiseStoryCounter(map, 50);
}

void KVEraWorldEffects::zudorGain(KVRegionMap& map, int amount) {
    KVStoryEffects(map).gainReputation(kZudorFactionId, amount);
}

void KVEraWorldEffects::factionLoss(KVRegionMap& map, int factionId) {
    KVStoryEffects(map).loseReputation(factionId, 5);
}

void KVEraWorldEffects::factionGain(KVRegionMap& map, int factionId) {
    KVStoryEffects(map).gainReputation(factionId, 5);
}

void KVEraWorldEffects::contactCools(KVRegionMap& map, int storyId) {
    KVStoryEffects(map).changeStoryContact(
        storyId, [](KVEGameContactModel* contact) { contact->setContactRep(contact->getContactRep() - 25); });
}

void KVEraWorldEffects::contactWarms(KVRegionMap& map, int storyId) {
    KVStoryEffects(map).changeStoryContact(
        storyId, [](KVEGameContactModel* contact) { contact->setContactRep(contact->getContactRep() + 25); });
}

void KVEraWorldEffects::localContact(KVRegionMap& map, int contactType) {
    KVEraStoryKit kit(map);
    const int factionId = map.getLocalFactionId();
    const int zoneId = kit.effects.zoneByDistance(factionId, -9, 2, contactType);
    const int contactId = map.createContact(contactType, factionId, zoneId, "", -1);
    KVEGameContactModel* contact = kit.db.readGameContact(contactId);
    contact->setCharacterKnows(1);
    kit.writeContact(contact);
}

void KVEraWorldEffects::postponeZone(KVRegionMap& map, int blockId) {
    postponeZoneBlock(map, blockId);
}

void KVEraWorldEffects::postponeGame(KVRegionMap& map, int blockId) {
    postponeGameBlock(map, blockId);
}

void KVEraWorldEffects::postponeZoneBlock(KVRegionMap& map, int blockId) {
    KVEraStoryKit kit(map);
    KVEGameBlockZoneModel* old = kit.db.readGameBlockZoneByBlockId(blockId);
    if (old->getId() == -1) {
        return;
    }
    const int zoneId = old->getMapZoneId();
    const int turn = worldEffectsPostponedTurn(old->getTurn(), kit.now());
    kit.effects.removeBlock(blockId);
    kit.effects.addZoneBlock(zoneId, blockId, turn);
    if (blockId == KVStoryIds::kAmendmentVoteBlock && !kit.flags.isSet(24)) {
        if (kit.db.readQuestState(6000)->getId() != -1) {
            worldEffectsMoveQuestTimer(kit, 6000, turn);
        }
        if (kit.db.readQuestState(6001)->getId() != -1) {
            worldEffectsMoveQuestTimer(kit, 6001, turn);
            kit.flags.clearQuestTimer(6000);
        }
    }
    if (blockId == KVStoryIds::kPleadAtCourtBlock) {
        worldEffectsMoveQuestTimer(kit, 5004, turn);
    }
}

void KVEraWorldEffects::postponeGameBlock(KVRegionMap& map, int blockId) {
    KVEraStoryKit kit(map);
    engine::CCArray* blocks = kit.db.readGameBlocks();
    KVEGameBlockModel* old = nullptr;
    for (unsigned int i = 0; i < blocks->count() && old == nullptr; ++i) {
        auto* block = static_cast<KVEGameBlockModel*>(blocks->objectAtIndex(i));
        if (block->getBlockId() == blockId) {
            old = block;
        }
    }
    if (old == nullptr) {
        return;
    }
    const int regionId = old->getRegionId();
    const int turn = std::max(old->getTurn() + 460, kit.now() + 720);
    kit.effects.removeBlock(blockId);
    kit.effects.addGameBlock(blockId, regionId, turn);
}

void KVEraWorldEffects::emptyNews(KVRegionMap& map, int) {
    KVGalaxyNews(map).write("", KVNewsConflictResolved, kNewsGalaxyWide);
}

void KVEraWorldEffects::formAlliance(KVRegionMap& map, const int (&pairs)[3][2], int conflictType, const char* news) {
    KWGGameDb* gameDb = map.getGameDb();
    KVFactionConflicts conflicts(map);
    KVEGameConflictModel* old[3];
    for (int i = 0; i < 3; ++i) {
        old[i] = gameDb->readGameConflictBetween(pairs[i][0], pairs[i][1]);
        old[i]->retain();
    }
    const int now = map.getGameData()->getTurn();
    for (KVEGameConflictModel* conflict : old) {
        if (conflict->getId() != -1) {
            conflict->setTurnEnding(now - 100);
            conflicts.resolveConflict(conflict);
        }
        conflict->release();
    }
    for (const auto& pair : pairs) {
        const int firstSpan = halfPlusRandomHalf(200);
        const int secondSpan = halfPlusRandomHalf(1500);
        const int turnEnding = now + firstSpan + secondSpan + 200;
        const int scoreA = randomFrom1(20);
        const int scoreB = randomFrom1(20);
        conflicts.startStoryConflict(pair[0], pair[1], conflictType, scoreA, scoreB, turnEnding, 30);
    }
    KVGalaxyNews writer(map);
    writer.write(news, KVNewsConflictBegan, kNewsGalaxyWide);
    writer.writeCaptainsLog(news, kCaptainsLogEntry);
}

void KVEraWorldEffects::zudenConcord(KVRegionMap& map, int) {
    static const int pairs[3][2] = {{3, 1}, {4, 1}, {3, 4}};
    formAlliance(map, pairs, 6, kZudenConcordNews);
}

void KVEraWorldEffects::skylineAccord(KVRegionMap& map, int) {
    static const int pairs[3][2] = {{5, 7}, {7, 9}, {9, 5}};
    formAlliance(map, pairs, 6, kSkylineAccordNews);
}

void KVEraWorldEffects::zuchoMilAccord(KVRegionMap& map, int) {
    static const int pairs[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    formAlliance(map, pairs, 5, kZuchoMilAccordNews);
}
