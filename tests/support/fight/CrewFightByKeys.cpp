/*
 * Plays a crew fight through key presses and taps alone, asking the screen only whose turn it is,
 * which cells are lit and what is selected or queued. playUntilItEnds looks the screen up afresh
 * on each step, since it may be gone after any advance.
 */
#include "tests/support/fight/CrewFightByKeys.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/fight/CrewFightSetup.h"

bool CrewFightByKeys::ourTurnWaits(KVCombatCrew* screen) {
    KVCombatCharacterSprite* acting = screen->getCurrentFighter();
    return acting != nullptr && acting->getSide() == -1 && !screen->isBusy() && screen->getQueues().isEmpty() &&
           !screen->hasEnded();
}

int CrewFightByKeys::litSlot(KVCombatCrew* screen, int side) {
    for (int slot = 0; slot < 4; ++slot) {
        if (screen->isCellLit(side, slot)) {
            return slot;
        }
    }
    return -1;
}

bool CrewFightByKeys::playOurTurn(KVCombatCrew* screen) {
    // Ten at most, as talentKey has only ten keys: index 0 is '1', 8 is '9' and 9 is '0'.
    const int talents = std::min(static_cast<int>(screen->getShownTalents()->count()), 10);
    // Side 1 tries the talents from index 1 up; side -1 tries only index 0.
    for (int side : {1, -1}) {
        const int first = side == 1 ? 1 : 0;
        const int last = side == 1 ? talents : 1;
        for (int i = first; i < last; ++i) {
            pressKey_(talentKey(i));
            const int slot = litSlot(screen, side);
            if (slot < 0) {
                // A key that selected nothing is not pressed again, since that could select the
                // talent.
                if (screen->getSelectedTalentIndex() == i) {
                    pressKey_(talentKey(i));  // let it go again
                }
                continue;
            }
            tap_(worldCentre(screen->targetCell(side, slot)));
            return !screen->getQueues().isEmpty();
        }
    }
    return false;
}

bool CrewFightByKeys::playUntilItEnds(const std::function<void(float seconds)>& advance) {
    for (float t = 0; t < 900; t += 0.25f) {
        KVCombatCrew* screen = runningCrewFight();
        if (screen == nullptr) {
            // No fight at the very first look is a failure, not an end.
            return t > 0;
        }
        if (ourTurnWaits(screen) && !playOurTurn(screen)) {
            ADD_FAILURE() << "no talent of our fighter could be used";
            return false;
        }
        advance(0.25f);
    }
    return false;
}
