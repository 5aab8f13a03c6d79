/*
 * Fills in the backdrop, the lines and the cause of death that KVCinemaDefeat asks for. The
 * hunter's name and picture are borrowed from KVCinema4108, so both scenes show the same woman.
 */
#include "game/cinema/KVCinema4105.h"

#include "game/cinema/KVCinema4108.h"
#include "game/cinema/KVCinemaMaker.h"
#include "models/KVEDialog2Model.h"

KVCinema4105* KVCinema4105::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4105(), blockId, regionMap);
}

std::string KVCinema4105::titleText() {
    return "Spice Hall - Defeated";
}

const char* KVCinema4105::backdropFile() {
    return "planets/ship_grand_hallway.jpg";
}

void KVCinema4105::queueDefeatLines() {
    // These are full strings because the last one is joined with the issuer's name. They outlive
    // the loop, which keeps each c_str() pointer good while its line is queued.
    const std::string lines[] = {
        "My blade must taste blood, Captain. That is the way of the warrant.",
        "All your preparation was in vain. My gang wore you down exactly as I meant them to.",
        "In the name of my badge and of the warrant, I execute you for your crimes against " + warrantIssuerName() +
            ".",
    };
    for (const std::string& text : lines) {
        // The hunter speaks from her own picture.
        KVEDialog2Model* line = queueLine(text.c_str(), 0, 0);
        line->setPngPath(KVCinema4108::kHunterPicture);
        line->setPngTitle(KVCinema4108::kHunterName);
    }
}

std::string KVCinema4105::causeOfDeath() {
    // The first piece must be a std::string, as two plain literals or pointers cannot be added.
    return std::string("Executed by ") + KVCinema4108::kHunterName + ".";
}
