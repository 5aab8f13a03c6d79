/*
 * Registers four story events and runs the fleet's episode through them. The return picks a
 * quadrant and leaves its region, the turn of the next stage and the era in story flags; the
 * departure and the two deadline handlers read what they need back from those flags, since the
 * class holds no state. The return's variant decides which blocks are added, so the departure must
 * be given the same variant to find the quadrant block again.
 */
#include "game/world/era/KVEraVozezeri.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "game/world/KVStoryFlags.h"

namespace {

constexpr int kFleetOutFlag = 2306;
constexpr int kFleetRegionFlag = 2307;
constexpr int kStageTurnFlag = 2321;
constexpr int kFleetRumor = 7;
constexpr int kFleetEra = 10;
constexpr int kFleetNewsEntry = 8;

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

// The news of the return, before the quadrant's name.
const char* const kFleetNews =
    "The destructive pirate fleet known as the Vozezeri has re-assembled under the leadership of its Pirate Queen, "
    "Vashti Morr, and is terrorizing the ";

}  // namespace

void KVEraVozezeri::install(KVStoryEvents& events) {
    events.add(2301, &fleetReturns);
    events.add(2302, &fleetLeaves);
    events.add(2309, &nextStageDeadline);
    events.add(2310, &leaderStageDeadline);
}

void KVEraVozezeri::fleetReturns(KVStoryEventPort& story, int variant) {
    // One draw from 1 to 9 picks the quadrant. When none is found the handler leaves before any
    // flag or block is written, so the era stays as it was.
    const KVStoryQuadrant quadrant = story.activeQuadrantOf(story.randomFrom1(9));
    if (!quadrant.found) {
        story.logLine("The Vozezeri find no quadrant to terrorize.");
        return;
    }
    const int regionId = quadrant.regionId;
    const int now = story.now();
    story.leaveQuadrantRumor(regionId, kFleetRumor, 1, -1);
    story.setFlag(kFleetRegionFlag, regionId);
    story.setFlag(kFleetOutFlag, 1);
    // Due 3201 to 4224 turns from now. The turn is also kept in a flag, so that the deadline
    // handlers can end their quest timers on the same turn as the stage block.
    const int dueTurn = now + story.randomFrom1(1024) + 3200;
    story.setFlag(kStageTurnFlag, dueTurn);
    // A variant the story does not have has no blocks: a block row of id 0
    // would wait for a story that never plays.
    for (const KVVozezeriVariant& row : kVariants) {
        if (row.variant == variant) {
            story.addBlock(KVStoryBlockPlace::Zone, -1, row.stageBlock, dueTurn);
            story.addBlock(KVStoryBlockPlace::Region, regionId, row.quadrantBlock, -1);
        }
    }
    story.writeNews(kFleetNews + quadrant.name + ".", kFleetNewsEntry, -1);
    story.setFlag(kCurrentEraFlag, kFleetEra);
}

void KVEraVozezeri::fleetLeaves(KVStoryEventPort& story, int variant) {
    // The rumor goes before the flag, because the flag supplies the region id it is dropped from.
    story.dropQuadrantRumor(story.flagStatusOrZero(kFleetRegionFlag));
    story.removeFlag(kFleetRegionFlag);
    story.removeFlag(kFleetOutFlag);
    for (const KVVozezeriVariant& row : kVariants) {
        if (row.variant == variant) {
            story.removeRegionBlock(row.quadrantBlock);
        }
    }
    story.removeFlag(kCurrentEraFlag);
}

void KVEraVozezeri::nextStageDeadline(KVStoryEventPort& story, int) {
    story.startQuestTimer(2302, story.flagStatusOrZero(kStageTurnFlag));
}

void KVEraVozezeri::leaderStageDeadline(KVStoryEventPort& story, int) {
    const int dueTurn = story.flagStatusOrZero(kStageTurnFlag);
    int timer = 2300;
    // Flag 10011 wins when 10012 is set too; with neither, timer 2300 is started.
    if (story.flagSet(10011)) {
        timer = 2301;
    } else if (story.flagSet(10012)) {
        timer = 2303;
    }
    story.startQuestTimer(timer, dueTurn);
}
