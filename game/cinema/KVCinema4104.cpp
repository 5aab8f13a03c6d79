/*
 * Tells of the assassin's contract from a single table. Whoever placed the warrant is looked up
 * when the script is built and handed to queueScript with the rows, after the backdrop is set.
 */
#include "game/cinema/KVCinema4104.h"

#include "game/cinema/KVCinemaMaker.h"

namespace {

// Only the sixth row has %s; the last one speaks of "the one who placed the warrant" and needs no
// name. The assassin stays unnamed throughout, as the crew could not find out who it is. The two
// closing rows have 1 as their second number, like the objective rows that end the tables of
// KVCinema4100 and KVCinema4102.
const KVCinemaScriptLine kAssassinLines[] = {
    {2, 0, "Captain, a word before we cast off."},
    {2, 0, "The spice hall was buzzing tonight, and your name was on every tongue."},
    {1, 0, "Good news, I hope."},
    {2, 0, "I am afraid not. An assassin has accepted a death warrant on your head."},
    {1, 0, "An assassin. Who would pay for that?"},
    {2, 0, "The warrant was placed by %s."},
    {1, 0, "I should have expected it."},
    {2, 0, "The assassins' guild does not hunt like bounty hunters. No gangs, no noise."},
    {1, 0, "Just one knife in a crowded port."},
    {1, 0, "Do we know who took the contract?"},
    {2, 0, "No one would say. Those who knew were too afraid to speak."},
    {1, 0, "Then we trust no stranger aboard and none on the docks."},
    {2, 0, "I will double the watch at the airlock."},
    {1, 0, "And the crew?"},
    {2, 0, "They will stand by you. Most of them, at least."},
    {1, 0, "Most is enough. Make ready to leave."},
    {2, 0, "Aye, Captain."},
    {1, 0, "Let the assassin come. We will be waiting."},
    {1, 1, "An assassin now hunts you. Watch every port you land in."},
    {1, 1, "Dealing with the one who placed the warrant may end the hunt."},
};

}  // namespace

KVCinema4104::KVCinema4104() {
    setStepCount(1);
}

KVCinema4104* KVCinema4104::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4104(), blockId, regionMap);
}

void KVCinema4104::buildScript() {
    addBackdrop("planets/ship_grand_hallway.jpg");
    // The name is fetched at this point and not stored, so each build of the script asks for the
    // issuer afresh.
    queueScript(kAssassinLines, warrantIssuerName());
}

std::string KVCinema4104::titleText() {
    return "Starport - Docking In";
}
