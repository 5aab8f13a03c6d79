// The small craft of a ship fight on the move as the screen shows what the
// fight reports: a launch from the bay, a landing, and closing in on the
// other ship or falling back.
#include "game/combat/KVCombatShip.h"

#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVFightCraft.h"
#include "models/KVEGameSmallCraftModel.h"

namespace {

constexpr float kLaunchPause = 1.05f;

}  // namespace

// ---- Code 18: the launch

void KVCombatShip::craftLaunched(KVFightShip*, KVFightCraft* craft) {
    if (craft != nullptr) {
        createCraftSpine(craftFigure(craft));
        animateCraftLaunch(craftFigure(craft));
    }
    pauseFor(kLaunchPause);
}

void KVCombatShip::craftCalledOut(KVFightShip* ship, KVFightCraft* craft, const std::string& text) {
    showShipCallout(figureOf(ship), craft->getSmallCraft()->topImagePath(), text, "");
}

// ---- Code 21: the landing

void KVCombatShip::craftDocked(KVFightCraft* craft) {
    animateCraftDocking(craftFigure(craft));
    dropCraftFigure(craft);
}

// ---- Codes 22 and 24: to the other position and back

void KVCombatShip::craftMoved(KVFightCraft* craft) {
    moveCraftFigure(craft);
}
