/*
 * Gives KVCinemaDefeat a gloating hunter who speaks under his own picture and name. Each line is
 * queued first and given its portrait afterwards.
 */
#include "game/cinema/KVCinema4107.h"

#include "engine/CCArray.h"
#include "game/cinema/KVCinemaMaker.h"
#include "models/KVEDialog2Model.h"

namespace {

const char* const kHunterName = "Orrin Vashel";
const char* const kHunterPortrait = "dialogs/contact_werewolf.jpg";
const char* const kHunterLines[] = {
    "So this is the captain who led my family on such a chase. Not much to look at.",
    "You have crimes to answer for, Captain. %s paid well to see them answered.",
    "The warrant says dead. I always honour the warrant.",
};

}  // namespace

KVCinema4107* KVCinema4107::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4107(), blockId, regionMap);
}

std::string KVCinema4107::titleText() {
    return "Spice Hall - Defeated";
}

const char* KVCinema4107::backdropFile() {
    return "planets/ship_grand_hallway.jpg";
}

void KVCinema4107::queueDefeatLines() {
    const std::string issuer = warrantIssuerName();
    for (const char* text : kHunterLines) {
        const KVCinemaScriptLine line{0, 0, text};
        // Rows go in one at a time so that each can be dressed before the next. queueScript is
        // used for the %s in the second line, and the model is then taken from the end of the
        // queue, which relies on the row just added being the last object there.
        queueScript(&line, 1, issuer);
        // The hunter speaks from his own picture.
        auto* queued = static_cast<KVEDialog2Model*>(getLineQueue()->lastObject());
        queued->setPngPath(kHunterPortrait);
        queued->setPngTitle(kHunterName);
    }
}

std::string KVCinema4107::causeOfDeath() {
    // The name is spelled out apart from kHunterName, so a new name has to go in both places.
    return "Executed by the bounty hunter Orrin Vashel.";
}
