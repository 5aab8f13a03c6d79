// The end of a crew fight on screen: a fighter leaving the field, the end
// banner over the fighters, and the hand-over to the result screens once
// the fight's row holds its result.
#include <string>

#include "engine/CCLayer.h"
#include "game/combat/KVFightBanner.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;

void KVCombatCrew::fighterLeft(KVEGameCharacterModel* fighter) {
    takeOffField(figureOf(fighter));
}

void KVCombatCrew::fightDecided(bool won, const std::string& title, const std::string& subtitle) {
    showEndBanner(won ? KVCrewActionVictory : KVCrewActionDefeat, title, subtitle);
    uiLayer->setVisible(false);
    setInputEnabled(false);
}

void KVCombatCrew::fightClosed() {
    navigateBack(false);
}

// The end banner hangs from the top of the screen, over the fighters.
void KVCombatCrew::showEndBanner(int kind, const std::string& title, const std::string& subtitle) {
    const float H = getContentSize().height;
    KVFightBanner::show(
        this, {H - 246, H - 196, 1.15f, H - 146, H - 111, H - 196}, kind == KVCrewActionDefeat, title, subtitle,
        [this](const char* file, const CCPoint& at, float rotation) { playParticle(file, at, 100, 0.8f, rotation); });
}
