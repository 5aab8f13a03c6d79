/*
 * Tells the news of the death warrant from a fixed table of lines. buildScript puts up the hallway
 * and passes the table to queueScript along with the name of whoever issued the warrant, so one
 * text serves for any issuer.
 */
#include "game/cinema/KVCinema4100.h"

#include "game/cinema/KVCinemaMaker.h"

namespace {

// Each row holds two numbers and then the text, whereas queueLine takes the text first. The
// issuer's name belongs at %s, which stands in three rows: the second, the eleventh and the last.
// The sum is plain text, so a change to the price has to be made here by hand.
const KVCinemaScriptLine kWarrantLines[] = {
    {2, 0, "Captain, we heard something in the spice hall you need to know."},
    {2, 0, "%s has put a death warrant on your head. Three hundred and fifty thousand credits."},
    {1, 0, "That is a great deal of money for one captain."},
    {2, 0, "It is enough to bring out the best. A hunter has already taken the contract."},
    {2, 0, "Not just any hunter. He comes from a family of them, and his name is known in every port."},
    {1, 0, "Does he work alone?"},
    {2, 0, "Never. He hires gangs in every quadrant he passes through."},
    {1, 0, "Then they will be watching the ports, waiting for us to land."},
    {1, 0, "Then we keep our eyes open and our guns close."},
    {2, 0, "There may be another way, Captain. A warrant can be paid off."},
    {2, 0, "If you find %s and pay, the warrant is withdrawn and the hunter goes home."},
    {1, 0, "Pay the one who wants me dead? I will think on it."},
    {2, 0, "Whatever you decide, decide soon. Hunters do not wait."},
    {1, 2, "Paying would be the safe road. It would also tell every rival that I can be bought off."},
    {1, 2, "But a hunter and his gangs at every port would bleed the crew dry."},
    {2, 0, "We are with you, Captain, whichever way you choose."},
    {1, 1, "An objective to locate %s has been added to your mission list."},
};

}  // namespace

KVCinema4100::KVCinema4100() {
    setStepCount(1);
}

KVCinema4100* KVCinema4100::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4100(), blockId, regionMap);
}

void KVCinema4100::buildScript() {
    addBackdrop("planets/ship_grand_hallway.jpg");
    // The call gives no row count, so rows can be added to the table without touching it.
    queueScript(kWarrantLines, warrantIssuerName());
}

std::string KVCinema4100::titleText() {
    return "Starport - Docking In";
}
