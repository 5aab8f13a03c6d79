/*
 * Each run passes one fresh state through the stages in a fixed order. A picked era event leaves
 * no room for a vignette in that run, and both the era and the vignette stage may shorten the wait
 * that the last stage works out. Between runs nothing is kept but the story's own flags and
 * pending blocks. Planting an episode's block and raising its flag therefore belong together,
 * since the flag is what closes that row or step to later runs.
 */
#include "game/world/KVStoryDirector.h"

#include <iterator>
#include <vector>

#include "game/world/KVEraTransition.h"
#include "game/world/KVStoryConditions.h"
#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "game/world/KVStoryFlags.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kDirectorBlock = 15;
constexpr int kBroodHomeRegion = 45;
// The turn from which the director rolls the data's vignette rows.
constexpr int kVignettesTurn = 1001;

// A vignette's flag that marks it played, and whether it halves the delay.
struct KVVignetteMark {
    int vignette;
    int flag;
    bool halves;
};

// A flag's number need not equal its block's: block 2309 is marked by flag 2304. A row of
// fixedVignettes needs an entry here with the flag it tests as negative (157 raises 128, its row
// holds -128), or it could be rolled again. The courier block is the exception, marked in
// applyVignette itself.
const KVVignetteMark kVignetteMarks[] = {
    {157, 128, false},   {163, 132, true},    {164, 131, true},    {165, 145, true},    {265, 239, false},
    {333, 340, false},   {2200, 2201, false}, {2301, 2301, false}, {2302, 2302, false}, {2303, 2303, false},
    {2309, 2304, false}, {2310, 2305, false}, {3101, 3100, false}, {3145, 3130, false}, {3200, 3200, false},
    {4000, 4009, true},  {4022, 4011, false}, {4026, 4012, false}, {4040, 4040, false},
};

// The vignettes the director weighs after the data's rows, in the order it
// weighs them: the Coalition's three after its founding, one after the
// other; the small episodes; the later ones; the third century's.
const std::vector<KVStoryRollRow>& fixedVignettes() {
    // A row holds the block, its weight, the turn it opens and its flag tests: a positive number
    // must be set, a negative one must not. Block 164 waits for flag 132, which picking 163
    // raises, and closes on its own flag 131. Likewise 3200 waits for flag 239, raised by 265.
    static const std::vector<KVStoryRollRow> rows = {
        {163, 100, kVignettesTurn, {24, -132}},
        {164, 50, kVignettesTurn, {24, 132, -131}},
        {165, 20, kVignettesTurn, {24, 132, 131, -145}},
        {4000, 10, kVignettesTurn, {-4009}},
        {4022, 10, kVignettesTurn, {-4011}},
        {4026, 10, kVignettesTurn, {-4012}},
        {KVStoryIds::kCollectivesCourierBlock, 10, kVignettesTurn, {-4020}},
        {4040, 10, 2501, {-4040}},
        {157, 10, 5001, {-128}},
        {265, 10, 5001, {-239}},
        {333, 10, 5001, {-340}},
        {3101, 15, 0, {26, -3100}},
        {3200, 15, 0, {26, -3200, 239}},
        {3145, 15, 0, {26, -3130}},
        {2200, 10, 0, {27, -2201}},
    };
    return rows;
}

// The data's rows of the event kind that may run now, each with the weight.
void addDataRows(KVStoryEventPort& story, std::vector<KVStoryRollRow>& rows, const char* eventType, int weight) {
    // The rows carry no turn or flag test of their own, because readyStoryRows has already chosen
    // those that may run.
    for (int id : story.readyStoryRows(eventType)) {
        rows.push_back({id, weight, 0, {}});
    }
}

}  // namespace

// scheduleNextRun must stay last, as it reads the halfInterval that earlier stages may set. A
// stage added here also gets a handler of its own through install.
const KVStoryDirector::Stage KVStoryDirector::kStages[] = {
    &plantPendingBlock, &runEraStage, &followUpCoalitionEra, &runVignetteStage, &scheduleNextRun,
};

template <std::size_t stage>
void KVStoryDirector::alone(KVStoryEventPort& story, int) {
    // With a fresh state the stage sees no era pick and no halving, so the scheduling stage run
    // alone gives the full delay.
    KVDirectorRun first;
    kStages[stage](story, first);
}

template <std::size_t... stage>
std::vector<void (*)(KVStoryEventPort&, int)> KVStoryDirector::eachAlone(std::index_sequence<stage...>) {
    return {&alone<stage>...};
}

void KVStoryDirector::install(KVStoryEvents& events) {
    events.add(1, &run);
    // std::size needs the array's length, which the definition above supplies; the header declares
    // the array without one.
    events.addStages(1, eachAlone(std::make_index_sequence<std::size(kStages)>()));
}

// Each limit still belongs to the longer wait: turn 5200 gives 2840, turn 5201 gives 2080. Halving
// comes last, so a halved run at turn 31000 waits 260.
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

void KVStoryDirector::run(KVStoryEventPort& story, int) {
    KVDirectorRun state;
    for (Stage stage : kStages) {
        stage(story, state);
    }
}

void KVStoryDirector::plantPendingBlock(KVStoryEventPort& story, KVDirectorRun&) {
    // The pending check keeps a second copy from being planted while the first still waits.
    if (story.flagSet(3149) && !story.flagSet(KVStoryIds::kCollectorsTokenFlag) && !story.hasZoneBlock(3185)) {
        story.addBlock(KVStoryBlockPlace::Zone, -1, 3185, -1);
    }
}

void KVStoryDirector::scheduleNextRun(KVStoryEventPort& story, KVDirectorRun& state) {
    // The old row must go before the new one is added, since removal goes by block number and
    // would take the new row too. A halved run at turn 6000 plants the block for turn 7040.
    story.removeBlock(kDirectorBlock);
    story.addBlock(KVStoryBlockPlace::Region, -1, kDirectorBlock,
                   story.now() + nextRunDelay(story.now(), state.halfInterval));
}

// ---- The era stage

void KVStoryDirector::runEraStage(KVStoryEventPort& story, KVDirectorRun& state) {
    std::vector<KVStoryRollRow> eras;
    addDataRows(story, eras, "EraEvent", 100);
    if (!story.flagSet(26) || story.flagSet(10002) || !story.betweenEras()) {
        return;
    }
    // A run that finds the pause flag down raises it and rolls the data's rows alone; the offers
    // from KVStoryConditions join only in a run that finds it up.
    if (!story.flagSet(kEraPauseFlag)) {
        state.halfInterval = true;
        story.setFlag(kEraPauseFlag, 1);
    } else {
        for (int offered : KVStoryConditions::eraOffers(story)) {
            eras.push_back({offered, 100, 0, {}});
        }
    }
    const int pick = story.rollEra(eras);
    state.picked = applyEraPick(story, pick);
}

// The result becomes state.picked. Where the pick leads to startEraNine it is false, so a vignette
// may still be rolled in the same run. A pick without a case of its own is itself the number of
// the zone block to plant.
bool KVStoryDirector::applyEraPick(KVStoryEventPort& story, int pick) {
    switch (pick) {
    case 0:
        startEraNine(story);
        return false;
    case 3:
        story.addBlock(KVStoryBlockPlace::Zone, -1, 8000, -1);
        story.drawBranchFlag(8002, 3);
        story.setFlag(28, 1);
        return true;
    case 4: {
        story.addBlock(KVStoryBlockPlace::Zone, -1, 9001, -1);
        story.drawBranchFlag(9002, 2);
        story.setFlag(31, 1);
        int factionId = 0;
        int regionId = 0;
        if (story.quadrantBeside(kBroodHomeRegion, factionId, regionId)) {
            // The faction is coded in the flag's number (faction 3 raises 9033), while flag 9011
            // holds the region's id as its value.
            story.setFlag(9030 + factionId, 1);
            story.setFlag(9011, regionId);
        }
        return true;
    }
    case 10:
        if (story.flagSet(2306) || story.flagSet(2320)) {
            startEraNine(story);
            return false;
        }
        startStageChain(story);
        return true;
    case 11:
        story.addBlock(KVStoryBlockPlace::Zone, -1, 2048, -1);
        story.addFlag(2022, 1);
        // This flag shuts runEraStage's gate for as long as it stays set.
        story.setFlag(10002, 1);
        return true;
    default:
        story.addBlock(KVStoryBlockPlace::Zone, -1, pick, -1);
        return true;
    }
}

void KVStoryDirector::startEraNine(KVStoryEventPort& story) {
    // Repeated picks change nothing once era 9 is current. Flag 27 also opens vignette 2200.
    if (!story.turnReached(52000) && !story.flagStatusIs(kCurrentEraFlag, 9)) {
        story.setFlag(kCurrentEraFlag, 9);
        story.setFlag(27, 1);
    }
}

void KVStoryDirector::startStageChain(KVStoryEventPort& story) {
    // Pairs of flag and block. Each call plants only the first link whose flag is down: with 2301
    // to 2303 set, it plants block 2309 and raises 2304. With all five set it plants nothing.
    static const int kChain[][2] = {{2301, 2301}, {2302, 2302}, {2303, 2303}, {2304, 2309}, {2305, 2310}};
    for (const auto& stage : kChain) {
        if (!story.flagSet(stage[0])) {
            story.addBlock(KVStoryBlockPlace::Zone, -1, stage[1], 0);
            story.setFlag(stage[0], 1);
            return;
        }
    }
}

void KVStoryDirector::followUpCoalitionEra(KVStoryEventPort& story, KVDirectorRun&) {
    if (!story.flagStatusIs(kCurrentEraFlag, 2) || story.flagSet(6082)) {
        return;
    }
    story.addBlock(KVStoryBlockPlace::Zone, -1, 6077, story.now() + story.randomFrom1(1040) + 2080);
    // Raising 6082 makes this follow-up happen once, though the era flag may stay at 2 for many
    // runs.
    story.addFlag(6082, 1);
    KVEraTransition::enlistCoalitionArbiter(story);
}

// ---- The vignette stage

void KVStoryDirector::runVignetteStage(KVStoryEventPort& story, KVDirectorRun& state) {
    if (state.picked) {
        return;
    }
    // Any one of the three blocks still pending holds 5217 back.
    if (story.storyCrewAboard(5000) && !story.hasZoneBlock(5213) && !story.hasZoneBlock(5214) &&
        !story.hasZoneBlock(5217)) {
        story.addBlock(KVStoryBlockPlace::Zone, -1, 5217, -1);
    }
    std::vector<KVStoryRollRow> vignettes;
    if (story.turnReached(kVignettesTurn)) {
        addDataRows(story, vignettes, "VignetteEvent", 10);
    }
    const std::vector<KVStoryRollRow>& fixed = fixedVignettes();
    // The fixed rows join at every turn, because each carries its own opening turn and flags.
    vignettes.insert(vignettes.end(), fixed.begin(), fixed.end());
    applyVignette(story, story.rollStoryRows(vignettes), state.halfInterval);
}

void KVStoryDirector::applyVignette(KVStoryEventPort& story, int pick, bool& halfInterval) {
    if (pick < 1) {
        return;
    }
    // The courier is planted in a region instead of a zone, so it is handled before the common
    // path.
    if (pick == KVStoryIds::kCollectivesCourierBlock) {
        story.addBlock(KVStoryBlockPlace::Region, -1, KVStoryIds::kCollectivesCourierBlock, -1);
        story.setFlag(4020, 1);
        return;
    }
    story.addBlock(KVStoryBlockPlace::Zone, -1, pick, 0);
    for (const KVVignetteMark& mark : kVignetteMarks) {
        if (mark.vignette == pick) {
            story.setFlag(mark.flag, 1);
            // A halving that the era stage asked for is kept; a vignette can add one but not
            // cancel it.
            halfInterval = halfInterval || mark.halves;
            return;
        }
    }
}
