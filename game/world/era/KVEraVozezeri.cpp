#include "game/world/era/KVEraVozezeri.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kFleetOutFlag = 2306;
constexpr int kFleetRegionFlag = 2307;
constexpr int kStageTurnFlag = 2321;
constexpr int kFleetRumor = 7;
constexpr int kFleetEra = 10;

// The blocks of each variant of the return: its leader's stage, due
// anywhere, and its word in the quadrant the fleet terrorizes.
struct KVVozezeriVariant {
    int variant;
    int stageBlock;
    int quadrantBlock;
};

const KVVozezeriVariant kVariants[] = {
    {1, 2311, 2326}, {2, 2312, 2327}, {3, 2313, 2328}, {4, 2314, 2329}, {5, 2315, 2330},
};

const char* const kFleetNews =
    "The destructive pirate fleet known as the Vozezeri has re-assembled under the leadership of its Pirate Queen, "
    "Vashti Morr, and is terrorizing the %s.";

}  // namespace

void KVEraVozezeri::install(KVEraEvents& events) {
    events.setHandler(2301, &fleetReturns);
    events.setHandler(2302, &fleetLeaves);
    events.setHandler(2309, &nextStageDeadline);
    events.setHandler(2310, &leaderStageDeadline);
}

void KVEraVozezeri::fleetReturns(KVRegionMap& map, int variant) {
    KVEraStoryKit kit(map);
    KVEMapQuadrantModel* quadrant = kit.db.readMapQuadrantRandomActive(randomFrom1(9));
    if (quadrant->getId() == -1) {
        engine::CCLog("The Vozezeri find no quadrant to terrorize.");
        return;
    }
    const int regionId = quadrant->getRegionId();
    const int now = kit.now();
    kit.replaceQuadrantRumor(regionId, kFleetRumor, 1, -1);
    kit.flags.set(kFleetRegionFlag, regionId);
    kit.flags.set(kFleetOutFlag, 1);
    const int dueTurn = now + randomFrom1(1024) + 3200;
    kit.flags.set(kStageTurnFlag, dueTurn);
    // A variant the story does not have has no blocks: a block row of id 0
    // would wait for a story that never plays.
    for (const KVVozezeriVariant& row : kVariants) {
        if (row.variant == variant) {
            kit.effects.addZoneBlock(-1, row.stageBlock, dueTurn);
            kit.effects.addGameBlock(row.quadrantBlock, regionId, -1);
        }
    }
    KVGalaxyNews(map).write(KVGalaxyNews::format(kFleetNews, quadrant->getName().c_str()), 8, -1);
    kit.flags.set(kCurrentEraFlag, kFleetEra);
}

void KVEraVozezeri::fleetLeaves(KVRegionMap& map, int variant) {
    KVEraStoryKit kit(map);
    KVERumorQuadrantModel* rumor = kit.db.readRumorQuadrantByRegion(kit.flagStatusOrZero(kFleetRegionFlag));
    if (rumor->getId() != -1) {
        kit.db.deleteRumorQuadrant(rumor->getId());
    }
    kit.flags.remove(kFleetRegionFlag);
    kit.flags.remove(kFleetOutFlag);
    for (const KVVozezeriVariant& row : kVariants) {
        if (row.variant == variant) {
            kit.db.deleteGameBlock(row.quadrantBlock);
        }
    }
    kit.flags.remove(kCurrentEraFlag);
}

void KVEraVozezeri::nextStageDeadline(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(2302, kit.flagStatusOrZero(kStageTurnFlag));
}

void KVEraVozezeri::leaderStageDeadline(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int dueTurn = kit.flagStatusOrZero(kStageTurnFlag);
    int timer = 2300;
    if (kit.flags.isSet(10011)) {
        timer = 2301;
    } else if (kit.flags.isSet(10012)) {
        timer = 2303;
    }
    kit.flags.startQuestTimer(timer, dueTurn);
}
