/*
 * Tells how a hunter took up the warrant, with the whole talk kept in one table. buildScript sets
 * the backdrop first and then queues the table with the issuer's name, which the lines need in
 * several places.
 */
#include "game/cinema/KVCinema4102.h"

#include "game/cinema/KVCinemaMaker.h"

namespace {

// Four rows carry %s for the issuer. The price is written twice, once in words and once as
// 350,000, and the two have to agree. Mirra Kask's name is typed out here too, apart from
// KVCinema4108::kHunterName, so renaming her means changing both.
const KVCinemaScriptLine kHailLines[] = {
    {2, 0, "Captain! Get everyone aboard and seal the hatch, now."},
    {2, 0, "The dockmaster pulled me aside while we were loading. He had news you need to hear."},
    {1, 0, "Out with it. What did he say?"},
    {2, 0, "A bounty hunter has accepted a death warrant on you, Captain."},
    {2, 0, "Not just any hunter. Mirra Kask. Every dock in the quadrant knows her name."},
    {1, 0, "A death warrant. Who would go that far?"},
    {1, 0, "Did he say who posted it?"},
    {2, 0, "He did. The warrant was paid for by %s."},
    {1, 0, "Then this is personal."},
    {1, 0, "How much is my head worth these days?"},
    {2, 0, "Over three hundred and fifty thousand credits."},
    {1, 0, "Enough to draw every cutthroat between here and the core worlds."},
    {2, 0,
     "Kask never strikes first. Her gang will hound the ship until we are worn down, and only then does she come."},
    {1, 0, "Can she be bought off?"},
    {2, 0, "Never. She has turned down bigger purses than yours. Her word is all she trades in."},
    {1, 0, "Then the hunter is not the one to deal with."},
    {2, 0, "Maybe not. But the one who paid her could be."},
    {2, 0, "If %s were paid enough, the warrant would be withdrawn."},
    {1, 2, "Clearing the warrant with %s would cost more than 350,000 credits."},
    {1, 2, "A heavy price, but it would end the hunt for good."},
    {1, 1, "An objective, Kask's Warrant, has been added to your mission list to help you find %s."},
};

}  // namespace

KVCinema4102::KVCinema4102() {
    setStepCount(1);
}

KVCinema4102* KVCinema4102::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4102(), blockId, regionMap);
}

void KVCinema4102::buildScript() {
    addBackdrop("planets/ship_grand_hallway.jpg");
    // One name is passed for the whole table, so %s can stand for the issuer only, not for the
    // hunter or the ship.
    queueScript(kHailLines, warrantIssuerName());
}

std::string KVCinema4102::titleText() {
    return "Starport - Docking In";
}
