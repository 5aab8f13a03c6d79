// The screen's figures in the crew fight model's orders (the computer's
// turn and the automatic talents are the fight's steps).
#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"

// ---- Windows, marks and orders

bool KVCombatCrew::inWindow(int lo, int hi, int side, int slot) {
    return crewFight.inWindow(lo, hi, side, slot);
}

// The figure is only a wrapper here: the answer comes from its member, so the screen keeps no
// stealth state of its own. The figure must not be null.
bool KVCombatCrew::isStealthed(KVCombatCharacterSprite* fighter) {
    return KVCrewFight::isStealthed(fighter->getMember());
}

// This and the next two comparisons unwrap both figures and leave the ordering, ties included, to
// the model, so figures and members are ranked by one rule.
bool KVCombatCrew::compareInitiative(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareInitiative(a->getMember(), b->getMember());
}

bool KVCombatCrew::compareMorale(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareMorale(a->getMember(), b->getMember());
}

bool KVCombatCrew::compareHealthFraction(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareHealthFraction(a->getMember(), b->getMember());
}

// Linear scan by the member's id, where the first match wins. An id that no figure carries gives
// null, so callers have to test the result.
KVCombatCharacterSprite* KVCombatCrew::fighterByCharacterId(int gameCharacterId) {
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
        if (figure->getMember()->getGameCharacterId() == gameCharacterId) {
            return figure;
        }
    }
    return nullptr;
}

// Narrows weaponFor to weapons with a positive id: id 12 comes back as it is, while id 0, a
// negative id or no weapon all give null.
KVEWeaponModel* KVCombatCrew::realWeaponFor(KVCombatCharacterSprite* fighter, KVETalentModel* talent) {
    KVEWeaponModel* weapon = weaponFor(fighter, talent);
    return weapon != nullptr && weapon->getId() > 0 ? weapon : nullptr;
}
