/*
 * Supplies KVCinemaDefeat with the crew's account of losing to the gangs, from a table of two
 * rows.
 */
#include "game/cinema/KVCinema4106.h"

#include "game/cinema/KVCinemaMaker.h"

namespace {

const KVCinemaScriptLine kGangLines[] = {
    {2, 0, "They caught us at the docks, Captain. Gang after gang, every port we ran to."},
    {2, 0, "We held them off as long as we could, but there were too many. We could not protect you."},
};

}  // namespace

KVCinema4106* KVCinema4106::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4106(), blockId, regionMap);
}

std::string KVCinema4106::titleText() {
    return "Spice Hall - Defeated";
}

const char* KVCinema4106::backdropFile() {
    return "planets/ship_grand_hallway.jpg";
}

void KVCinema4106::queueDefeatLines() {
    // Neither row has %s, so no issuer is looked up; a row that names one would need
    // warrantIssuerName() here.
    queueScript(kGangLines, std::string());
}

std::string KVCinema4106::causeOfDeath() {
    return "Executed by the gang of the bounty hunter Mirra Kask.";
}
