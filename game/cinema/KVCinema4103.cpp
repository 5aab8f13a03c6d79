/*
 * Tells of the capture warrant line by line instead of from a table, because the talk needs two
 * names, the ship's and the issuer's, while queueScript is given one. buildScript fetches both
 * names first and joins them into the lines that use them.
 */
#include "game/cinema/KVCinema4103.h"

#include "game/cinema/KVCinemaMaker.h"
#include "models/KVEGameShipModel.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"

KVCinema4103::KVCinema4103() {
    setStepCount(1);
}

KVCinema4103* KVCinema4103::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4103(), blockId, regionMap);
}

// Goes from the region map to its ship sprite and on to the ship, and a null at either of these
// two steps gives an empty name. The map itself is not tested, so the scene must have one by the
// time its script is built.
std::string KVCinema4103::shipName() {
    KVMapShipSpriteBase* sprite = getRegionMap()->getShipSprite();
    KVEGameShipModel* ship = sprite != nullptr ? sprite->getShip() : nullptr;
    return ship != nullptr ? ship->getDisplayName() : std::string();
}

void KVCinema4103::buildScript() {
    addBackdrop("planets/ship_grand_hallway.jpg");
    const std::string ship = shipName();
    const std::string issuer = warrantIssuerName();
    queueLine("Captain, we got a tip from the dockmaster. A bad one.", 2, 0);
    queueLine("How bad?", 1, 0);
    // The joined string is a temporary that lives to the end of this statement, so its c_str()
    // pointer holds for the length of the call. An empty ship name just drops out of the sentence,
    // and the line is queued all the same.
    queueLine(("He knew us by our tags the moment we docked. He asked whether the " + ship +
               " was the ship with the warrant on her captain.")
                  .c_str(),
              2, 0);
    queueLine("There is a warrant out on you, Captain, and a bounty hunter has taken it up.", 2, 0);
    queueLine("Who is he?", 1, 0);
    // The name is typed out here and again in KVCinema4109's cause of death, so the two must
    // change together.
    queueLine("Tovan Grell. He was hunting captains before any of us was born.", 2, 0);
    queueLine(("And the warrant was issued by " + issuer + ".").c_str(), 2, 0);
    queueLine("I have heard of Grell. They say he has never lost a mark.", 1, 0);
    queueLine("Sixty years in the trade, and every one of his marks brought in.", 2, 0);
    queueLine("Dead or alive?", 1, 0);
    queueLine("Only alive, this time. It is a capture warrant, not a death warrant.", 2, 0);
    queueLine("Then it comes down to prison, or a fight.", 1, 0);
    queueLine("His ship is famous in every quadrant, and his spies sit in every spice hall.", 2, 0);
    queueLine("He will catch up with us sooner or later.", 1, 0);
    queueLine("When he does, we fight him, or we surrender.", 1, 0);
    queueLine("Prison would keep the charter, the ship and the crew waiting for years, but it would end the hunt.", 1,
              1);
    queueLine("Otherwise, expect a ship battle when he finds you, or try to escape him.", 1, 1);
}

std::string KVCinema4103::titleText() {
    return "Starport - Docking Area";
}
