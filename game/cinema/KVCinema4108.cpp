/*
 * Plays the surrender and the years in prison as one run of lines, the hunter's with her portrait
 * and the captain's without. Her name and picture are public because KVCinema4105 uses them as
 * well.
 */
#include "game/cinema/KVCinema4108.h"

#include "game/cinema/KVCinemaMaker.h"

// Both pointers are set from literals before any code runs, so other source files can read them at
// any time.
const char* const KVCinema4108::kHunterName = "Mirra Kask";
const char* const KVCinema4108::kHunterPicture = "dialogs/contact_varrow.jpg";

KVCinema4108::KVCinema4108() {
    setStepCount(1);
}

KVCinema4108* KVCinema4108::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4108(), blockId, regionMap);
}

void KVCinema4108::buildScript() {
    addBackdrop("planets/landed_orbital_2.jpg");
    queuePictureLine("You made the only choice you had, Captain. Few in your place are wise enough to make it.",
                     kHunterPicture, kHunterName, 0);
    queueLine("Then hold to your end of the bargain. My crew walks free.", 1, 0);
    queuePictureLine("The bargain will be honoured. No one aboard your ship will be harmed.", kHunterPicture,
                     kHunterName, 0);
    queuePictureLine("I live by my honour, Captain. It is the one thing in my trade that cannot be bought.",
                     kHunterPicture, kHunterName, 0);
    // The jump in time falls here: the bargain is struck before this line, and the sentence is
    // over after it.
    queueLine("...", 1, 2);
    queueLine(
        "Five years in a cell. The charter suspended, the ship moored, the crew locked up beside me. More "
        "prison than I ever wished for.",
        1, 2);
    queueLine("The sentence is served and the charter is yours again. The crew badly needs a spice hall.", 1, 1);
    // The 120 is only text, so it has to be kept equal to what the block awards.
    queueLine("Moderate experience reward: 120 XP shared across the crew.", 1, 1);
}

std::string KVCinema4108::titleText() {
    return "Imprisoned";
}
