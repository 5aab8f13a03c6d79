/*
 * Supplies KVCinemaDefeat with a defeat out in space, so the backdrop is a space picture and not
 * the ship's hallway of the spice hall defeats.
 */
#include "game/cinema/KVCinema4109.h"

#include "game/cinema/KVCinemaMaker.h"

namespace {

// The rows say only "he"; within this scene the hunter's name appears in causeOfDeath alone.
const KVCinemaScriptLine kVoidLines[] = {
    {2, 0, "He was older than any hunter we have ever faced, Captain, and nothing we did could touch him."},
    {2, 0, "He offered us surrender. We should have taken it."},
};

}  // namespace

KVCinema4109* KVCinema4109::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4109(), blockId, regionMap);
}

std::string KVCinema4109::titleText() {
    return "The Void - Executed";
}

const char* KVCinema4109::backdropFile() {
    return "tiles/Spacebox_1.jpg";
}

void KVCinema4109::queueDefeatLines() {
    queueScript(kVoidLines, std::string());
}

std::string KVCinema4109::causeOfDeath() {
    return "Executed in the void by the old bounty hunter Tovan Grell.";
}
