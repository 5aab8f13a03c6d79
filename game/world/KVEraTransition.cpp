#include "game/world/KVEraTransition.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/KVStoryEffects.h"
#include "game/world/KVStoryFlags.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kArbiterStoryId = 6000;
constexpr int kPlagueDoctorStoryId = 8007;
constexpr int kBroodRegionFlag = 9011;
constexpr int kBroodAwakening = 8;
constexpr int kBroodSightings = 9;
constexpr int kLogEntryType = 10;

const char* const kSecondFoundingNews =
    "Across the galaxy, supporters of a United Coalition are pushing amendment votes into the quadrant Senates. "
    "Should they succeed, a new galactic authority would be born, owing much to the political crusade of Arbiter "
    "Ysolde Marenne.";
const char* const kEarlyCoalitionNews =
    "All the Senates have ratified a new galactic authority: the United Coalition is born. Never have the laws laid "
    "down by the lawgiver Ostrem changed so much, and the galaxy is unsure what comes next.";
const char* const kCoalitionFadesNews =
    "The United Coalitions early calming effect has begun to fade. Momentarily restrained while observing the "
    "Coalition's effect, the factions are beginning to flex their muscle once again.";
const char* const kPlagueNews =
    "Across the galaxy, a new killer has emerged -- the crimson pox. Fevers, chills, sweats and a hacking cough "
    "tinged with blood all warn of coming waves of fever that will steam brains and burst blood vessels in the "
    "lungs. It is spreading faster than any would like to admit. ";
const char* const kCureWithHelpNews =
    "With our captain's help, Doctor Aveline Strand has synthesized a cure for the crimson pox. The Chaesin Doctors "
    "have shared the formula publicly, and the era of the plague has ended.";
const char* const kChaesinCureNews =
    "The order of Chaesin Doctors has announced their success in synthesizing a curing agent for the crimson pox. In "
    "order to reach as many as possible, they have shared the formula publicly. While the crimson pox may hold on a "
    "little longer, the era of the plague has ended. ";
const char* const kBroodNews =
    "Swelling like a tide from hidden brood sites, the roviru xeno have awoken in another deadly cycle of breeding "
    "and destruction. At the center of their resurgence is the %s.";
const char* const kConsolidationNews =
    "As the United Coalition's influence spreads, Arbiter Ysolde Marenne leads a second push to consolidate and expand "
    "unionist power. Rumors tell of a UCF fleet preparing to launch.";
const char* const kDissensionNews =
    "With damaging evidence against Arbiter Ysolde Marenne spreading, the United Coalition is faltering. Among the "
    "Great Houses and Syndicates, Vidive and Ve Vuviri are stepping forward to lead.";

}  // namespace

void KVEraTransition::run(int era) {
    KVStoryFlags flags(*map.getGameDb());
    if (flags.isSet(kCurrentEraFlag)) {
        closeEra(flags.status(kCurrentEraFlag));
    }
    openEra(era);
    flags.set(kCurrentEraFlag, era);
}

void KVEraTransition::writeEraNews(const char* text) {
    KVGalaxyNews(map).write(text, KVNewsEra, kNewsGalaxyWide);
}

// ---- Closing

void KVEraTransition::closeEra(int era) {
    KVStoryFlags flags(*map.getGameDb());
    switch (era) {
    case 1:
        KVStoryEffects(map).removeBlock(2002);
        break;
    case 2:
        closeCoalitionEra();
        break;
    case 3:
        closePlagueEra();
        break;
    case 4:
        closeBroodEra();
        break;
    case 11:
    case 12:
        flags.remove(10002);
        if (randomCoin()) {
            flags.remove(kEraPauseFlag);
        }
        break;
    default:
        break;
    }
}

void KVEraTransition::closeCoalitionEra() {
    KWGGameDb* gameDb = map.getGameDb();
    const bool arbiterChanged = KVStoryEffects(map).changeStoryContact(kArbiterStoryId, [](KVEGameContactModel* c) {
        c->setFactionId(kCoalitionFactionId);
        c->setMissionGoalId(0);
        c->setMissionGoalType(0);
    });
    if (arbiterChanged) {
        for (int i = 0; i < 8; ++i) {
            gameDb->deleteGameMissionPendingByType(6020);
            gameDb->deleteGameMissionPendingByType(6021);
        }
    }
    if (KVStoryFlags(*gameDb).isSet(6082)) {
        return;
    }
    for (int contactType : {55, 55, 56, 56}) {
        KVEMapZoneModel* zone = gameDb->readMapZoneByNotTypeRandomInFaction(randomFrom1(9), 9);
        if (zone->getId() != -1) {
            map.createContact(contactType, kCoalitionFactionId, zone->getId(), "", -1);
        }
    }
    writeEraNews(kCoalitionFadesNews);
}

void KVEraTransition::closePlagueEra() {
    KVStoryFlags flags(*map.getGameDb());
    if (randomCoin()) {
        flags.remove(kEraPauseFlag);
    }
    flags.set(29, 1);
    KVStoryEffects(map).changeStoryContact(kPlagueDoctorStoryId, [](KVEGameContactModel* c) {
        c->setMissionGoalId(0);
        c->setMissionGoalType(0);
    });
    if (flags.isSet(8020) && flags.status(8020) >= 100) {
        flags.set(30, 1);
        writeEraNews(kCureWithHelpNews);
        rewardPlagueCure();
    } else {
        writeEraNews(kChaesinCureNews);
    }
}

void KVEraTransition::rewardPlagueCure() {
    KVGalaxyNews news(map);
    for (int faction : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
        KVECharacterRankModel* rank = map.getCharacterRank(faction);
        const int rep = rank->getRep();
        int gain = 0;
        if (rep <= -51) {
            gain = 50 + randomBelow(10);
        } else if (rep >= 0) {
            gain = 35 + randomBelow(10);
        } else {
            gain = -rep + randomBelow(10);
        }
        rank->addReputation(gain);
        map.getGameDb()->updateCharacterRank(rank);
        news.writeCaptainsLog(KVGalaxyNews::format("For our part in taking on the crimson pox, we have gained %d Rep "
                                                   "with %s.",
                                                   gain, factionShortName(faction)),
                              kLogEntryType);
    }
}

void KVEraTransition::closeBroodEra() {
    KWGGameDb* gameDb = map.getGameDb();
    KVStoryFlags flags(*gameDb);
    KVStoryEffects effects(map);
    if (randomCoin()) {
        flags.remove(kEraPauseFlag);
    }
    for (int timer = 9000; timer <= 9004; ++timer) {
        flags.clearQuestTimer(timer);
    }
    effects.removeBlock(9026);
    flags.set(32, 1);
    for (int block : {9036, 9035, 9054, 9057, 9065}) {
        effects.removeBlock(block);
    }
    KVERumorQuadrantModel* awakening = gameDb->readRumorQuadrantByType(kBroodAwakening);
    if (awakening->getId() != -1) {
        gameDb->deleteRumorQuadrant(awakening->getId());
    }
}

// ---- Opening

void KVEraTransition::openEra(int era) {
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    switch (era) {
    case 1:
        flags.set(24, 1);
        writeEraNews(kSecondFoundingNews);
        effects.addZoneBlock(-1, 6068, effects.now() + randomFrom1(1040) + 2560);
        effects.removeBlock(6057);
        break;
    case 2:
        openCoalitionEra();
        break;
    case 3:
        openPlagueEra();
        break;
    case 4:
        openBroodEra();
        break;
    case 9:
        flags.set(27, 9);
        break;
    case 11:
        openConsolidation();
        break;
    case 12:
        openDissension();
        break;
    default:
        break;
    }
}

void KVEraTransition::enlistCoalitionArbiter() {
    KVStoryEffects effects(map);
    if (effects.findStoryContact(kArbiterStoryId) == nullptr) {
        map.runEraEvent(6011, 0);
    }
    effects.changeStoryContact(kArbiterStoryId, [](KVEGameContactModel* c) {
        c->setFactionId(kCoalitionFactionId);
        c->setMissionGoalId(6022);
        c->setMissionGoalType(4);
    });
}

void KVEraTransition::openCoalitionEra() {
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    enlistCoalitionArbiter();
    flags.add(25);
    writeEraNews(kEarlyCoalitionNews);
    effects.addZoneBlock(-1, 6077, effects.now() + halfPlusRandomHalf(1040) + 2080);
    flags.add(6082);
}

void KVEraTransition::openPlagueEra() {
    KWGGameDb* gameDb = map.getGameDb();
    KVStoryFlags flags(*gameDb);
    writeEraNews(kPlagueNews);
    flags.set(28, 3);
    flags.set(8019, 1);
    const int zoneId = map.getLandedZoneId();
    if (zoneId <= 0) {
        return;
    }
    KVERumorZoneModel* old = gameDb->readRumorZone(zoneId);
    if (old->getId() != -1) {
        gameDb->deleteRumorZone(old->getId());
    }
    const int now = KVStoryEffects(map).now();
    int ending = now + randomFrom1(200);
    ending += randomFrom1(500);
    KVERumorZoneModel* outbreak = KVERumorZoneModel::create();
    outbreak->setMapZoneId(zoneId);
    outbreak->setRumorType(kZoneRumorCrimsonPoxOutbreak);
    outbreak->setTurnStarted(now);
    outbreak->setTurnEnding(ending + 500);
    outbreak->setCharacterKnows(1);
    gameDb->insertRumorZone(outbreak);
    gameDb->deleteGameZoneEconByMapZone(zoneId);
}

void KVEraTransition::openBroodEra() {
    KWGGameDb* gameDb = map.getGameDb();
    KVStoryFlags flags(*gameDb);
    KVStoryEffects effects(map);
    const int now = effects.now();
    const int broodRegion = flags.status(kBroodRegionFlag);
    auto replaceQuadrantRumor = [&](int regionId, int type, int ending, int knows) {
        KVERumorQuadrantModel* old = gameDb->readRumorQuadrantByRegion(regionId);
        if (old->getId() != -1) {
            gameDb->deleteRumorQuadrant(old->getId());
        }
        KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
        rumor->setRegionId(regionId);
        rumor->setRumorType(type);
        rumor->setTurnStarted(now);
        rumor->setTurnEnding(ending);
        rumor->setCharacterKnows(knows);
        gameDb->insertRumorQuadrant(rumor);
    };
    replaceQuadrantRumor(broodRegion, kBroodAwakening, -1, 1);
    for (int pick = 0; pick < 3; ++pick) {
        KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrantRandomActive();
        if (quadrant->getId() == -1 || quadrant->getRegionId() == broodRegion) {
            continue;
        }
        replaceQuadrantRumor(quadrant->getRegionId(), kBroodSightings, now + randomFrom1(600) + 1200, 0);
    }
    effects.addGameBlock(9026, broodRegion, -1);
    flags.set(9012, 0);
    writeEraNews(
        KVGalaxyNews::format(kBroodNews, gameDb->readMapQuadrantByRegion(broodRegion)->getName().c_str()).c_str());
    flags.set(31, 1);
    flags.remove(32);
    flags.remove(33);
    flags.set(9008, 1);
    effects.addZoneBlock(-1, 9010, now + randomFrom1(1040) + 4160);
    effects.addGameBlock(9083, -1, -1);
}

void KVEraTransition::openConsolidation() {
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    flags.set(13, flags.isSet(13) ? flags.status(13) + 1 : 1);
    flags.set(KVStoryFlags::eraOccurredFlag(11), 1);
    for (int timer = 2022; timer <= 2025; ++timer) {
        flags.clearQuestTimer(timer);
    }
    writeEraNews(kConsolidationNews);
    const int due = effects.now() + randomFrom1(1500) + 5200;
    effects.addZoneBlock(-1, 10002, due);
    effects.addZoneBlock(-1, 10008, due - 520);
}

void KVEraTransition::openDissension() {
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    flags.set(13, flags.isSet(13) ? flags.status(13) - 2 : -2);
    flags.set(KVStoryFlags::eraOccurredFlag(12), 1);
    flags.set(10003, 0);
    flags.set(10004, 8);
    for (int timer = 2022; timer <= 2025; ++timer) {
        flags.clearQuestTimer(timer);
    }
    writeEraNews(kDissensionNews);
    const int due = effects.now() + randomFrom1(1500) + 5200;
    effects.addZoneBlock(-1, 10004, due);
    effects.addZoneBlock(-1, 10007, due - 520);
}
