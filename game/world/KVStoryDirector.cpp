#include "game/world/KVStoryDirector.h"

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockRules.h"
#include "game/world/KVMapStoryCallbacks.h"
#include "game/world/KVStoryConditions.h"
#include "game/world/KVStoryEffects.h"
#include "game/world/KVStoryFlags.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"

namespace {

constexpr int kDirectorBlock = 15;
constexpr int kBroodHomeRegion = 45;

// A vignette's flag that marks it played, and whether it halves the delay.
struct KVVignetteMark {
    int vignette;
    int flag;
    bool halves;
};

const KVVignetteMark kVignetteMarks[] = {
    {157, 128, false},   {163, 132, true},    {164, 131, true},    {165, 145, true},    {265, 239, false},
    {333, 340, false},   {2200, 2201, false}, {2301, 2301, false}, {2302, 2302, false}, {2303, 2303, false},
    {2309, 2304, false}, {2310, 2305, false}, {3101, 3100, false}, {3145, 3130, false}, {3200, 3200, false},
    {4000, 4009, true},  {4022, 4011, false}, {4026, 4012, false}, {4040, 4040, false},
};

}  // namespace

int KVStoryDirector::nextRunDelay(int turn, bool halved) {
    int delay = 2840;
    if (turn > 30000) {
        delay = 520;
    } else if (turn > 15600) {
        delay = 1040;
    } else if (turn > 10400) {
        delay = 1560;
    } else if (turn > 5200) {
        delay = 2080;
    }
    return halved ? delay / 2 : delay;
}

void KVStoryDirector::run() {
    KVStoryEffects effects(map);
    plantPendingBlock();
    bool halfInterval = false;
    const bool picked = runEraStage(halfInterval);
    followUpCoalitionEra();
    if (!picked) {
        runVignetteStage(halfInterval);
    }
    effects.removeBlock(kDirectorBlock);
    effects.addGameBlock(kDirectorBlock, -1, effects.now() + nextRunDelay(effects.now(), halfInterval));
}

void KVStoryDirector::plantPendingBlock() {
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    if (flags.isSet(3149) && !flags.isSet(KVStoryIds::kCollectorsTokenFlag) && !effects.hasZoneBlock(3185)) {
        effects.addZoneBlock(-1, 3185, -1);
    }
}

void KVStoryDirector::addDataRows(KVEWeightedRoller* roller, const char* eventType, int weight) {
    engine::CCArray* rows = map.getDataDb()->readBlock2sByEventType(eventType);
    if (rows == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* block = static_cast<KVEBlock2Model*>(rows->objectAtIndex(i));
        if (blockPreconditionsMet(block, map.gameContext(), &map, nullptr, nullptr)) {
            roller->setWeight(block->getId(), weight);
        }
    }
}

// ---- The era stage

bool KVStoryDirector::runEraStage(bool& halfInterval) {
    KVStoryFlags flags(*map.getGameDb());
    KVEWeightedRoller* eras = KVEWeightedRoller::create();
    addDataRows(eras, "EraEvent", 100);
    const int era = map.getCurrentEra();
    if (!flags.isSet(26) || flags.isSet(10002) || (era != 0 && era != 9)) {
        return false;
    }
    if (!flags.isSet(kEraPauseFlag)) {
        halfInterval = true;
        flags.set(kEraPauseFlag);
    } else {
        KVMapStoryCallbacks callbacks(map);
        for (int offered : KVStoryConditions::eraOffers(callbacks)) {
            eras->setWeight(offered, 100);
        }
    }
    const int pick = eras->roll();
    return applyEraPick(pick);
}

bool KVStoryDirector::applyEraPick(int pick) {
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    switch (pick) {
    case 0:
        startEraNine();
        return false;
    case 3:
        effects.addZoneBlock(-1, 8000, -1);
        flags.add(8002 + randomBelow(3));
        flags.set(28);
        return true;
    case 4: {
        effects.addZoneBlock(-1, 9001, -1);
        flags.add(9002 + randomBelow(2));
        flags.set(31);
        int factionId = 0;
        int regionId = 0;
        if (chooseBroodQuadrant(factionId, regionId)) {
            flags.set(9030 + factionId);
            flags.set(9011, regionId);
        }
        return true;
    }
    case 10:
        if (flags.isSet(2306) || flags.isSet(2320)) {
            startEraNine();
            return false;
        }
        startStageChain();
        return true;
    case 11:
        effects.addZoneBlock(-1, 2048, -1);
        flags.add(2022);
        flags.set(10002);
        return true;
    default:
        effects.addZoneBlock(-1, pick, -1);
        return true;
    }
}

void KVStoryDirector::startEraNine() {
    KVStoryFlags flags(*map.getGameDb());
    if (KVStoryEffects(map).now() <= 51999 && map.getCurrentEra() != 9) {
        flags.set(kCurrentEraFlag, 9);
        flags.set(27);
    }
}

void KVStoryDirector::startStageChain() {
    KVStoryFlags flags(*map.getGameDb());
    static const int kChain[][2] = {{2301, 2301}, {2302, 2302}, {2303, 2303}, {2304, 2309}, {2305, 2310}};
    for (const auto& stage : kChain) {
        if (!flags.isSet(stage[0])) {
            KVStoryEffects(map).addZoneBlock(-1, stage[1], 0);
            flags.set(stage[0]);
            return;
        }
    }
}

bool KVStoryDirector::chooseBroodQuadrant(int& factionId, int& regionId) {
    KWGGameDb* gameDb = map.getGameDb();
    KVEMapQuadrantModel* home = gameDb->readMapQuadrantByRegion(kBroodHomeRegion);
    if (home->getId() == -1) {
        return false;
    }
    engine::CCArray* joined = gameDb->readMapQuadrantsConnectedTo(home->getId());
    if (joined == nullptr || joined->count() == 0) {
        return false;  // no quadrant to awaken in: the pick leaves it out
    }
    KVEMapQuadrantModel* chosen = nullptr;
    for (unsigned int i = 0; i < joined->count(); ++i) {
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(joined->objectAtIndex(i));
        const int faction = quadrant->getFactionId();
        if (faction >= 1 && faction <= 3) {
            chosen = quadrant;
        } else if (chosen == nullptr &&
                   (faction == 4 || faction == 5 || faction == 7 || faction == 8 || faction == 9)) {
            chosen = quadrant;
        }
    }
    if (chosen == nullptr) {
        chosen = static_cast<KVEMapQuadrantModel*>(joined->lastObject());
    }
    factionId = chosen->getFactionId();
    regionId = chosen->getRegionId();
    return true;
}

void KVStoryDirector::followUpCoalitionEra() {
    KVStoryFlags flags(*map.getGameDb());
    if (map.getCurrentEra() != 2 || flags.isSet(6082)) {
        return;
    }
    KVStoryEffects effects(map);
    effects.addZoneBlock(-1, 6077, effects.now() + randomFrom1(1040) + 2080);
    flags.add(6082);
    if (effects.findStoryContact(6000) == nullptr) {
        map.runEraEvent(6011, 0);
    }
    effects.changeStoryContact(6000, [](KVEGameContactModel* contact) {
        contact->setFactionId(kCoalitionFactionId);
        contact->setMissionGoalId(6022);
        contact->setMissionGoalType(4);
    });
}

// ---- The vignette stage

void KVStoryDirector::runVignetteStage(bool& halfInterval) {
    KVStoryEffects effects(map);
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship != nullptr && ship->findCrewByStoryCharacter(5000) != nullptr && !effects.hasZoneBlock(5213) &&
        !effects.hasZoneBlock(5214) && !effects.hasZoneBlock(5217)) {
        effects.addZoneBlock(-1, 5217, -1);
    }
    KVEWeightedRoller* vignettes = KVEWeightedRoller::create();
    fillVignettes(vignettes);
    applyVignette(vignettes->roll(), halfInterval);
}

void KVStoryDirector::fillVignettes(KVEWeightedRoller* roller) {
    KVStoryFlags flags(*map.getGameDb());
    const int now = KVStoryEffects(map).now();
    if (now >= 1001) {
        addDataRows(roller, "VignetteEvent", 10);
        if (flags.isSet(24)) {
            if (!flags.isSet(132)) {
                roller->setWeight(163, 100);
            } else if (!flags.isSet(131)) {
                roller->setWeight(164, 50);
            } else if (!flags.isSet(145)) {
                roller->setWeight(165, 20);
            }
        }
        const int fixed[][2] = {{4000, 4009}, {4022, 4011}, {4026, 4012}, {4032, 4020}};
        for (const auto& vignette : fixed) {
            if (!flags.isSet(vignette[1])) {
                roller->setWeight(vignette[0], 10);
            }
        }
    }
    if (now >= 2501 && !flags.isSet(4040)) {
        roller->setWeight(4040, 10);
    }
    if (now >= 5001) {
        const int late[][2] = {{157, 128}, {265, 239}, {333, 340}};
        for (const auto& vignette : late) {
            if (!flags.isSet(vignette[1])) {
                roller->setWeight(vignette[0], 10);
            }
        }
    }
    if (flags.isSet(26)) {
        if (!flags.isSet(3100)) {
            roller->setWeight(3101, 15);
        }
        if (!flags.isSet(3200) && flags.isSet(239)) {
            roller->setWeight(3200, 15);
        }
        if (!flags.isSet(3130)) {
            roller->setWeight(3145, 15);
        }
    }
    if (flags.isSet(27) && !flags.isSet(2201)) {
        roller->setWeight(2200, 10);
    }
}

void KVStoryDirector::applyVignette(int pick, bool& halfInterval) {
    if (pick < 1) {
        return;
    }
    KVStoryFlags flags(*map.getGameDb());
    KVStoryEffects effects(map);
    if (pick == KVStoryIds::kCollectivesCourierBlock) {
        effects.addGameBlock(KVStoryIds::kCollectivesCourierBlock, -1, -1);
        flags.set(4020);
        return;
    }
    effects.addZoneBlock(-1, pick, 0);
    for (const KVVignetteMark& mark : kVignetteMarks) {
        if (mark.vignette == pick) {
            flags.set(mark.flag);
            halfInterval = halfInterval || mark.halves;
            return;
        }
    }
}
