// The ship combat screen's small craft that are already out of their bays
// when the screen is built (a fight resumed from the save): each gets its
// state object with its pilot, weapon, talent and order, unless its pilot is
// no longer aboard, in which case the craft is grounded.
#include "game/combat/KVCombatShip.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVETalentModel.h"
#include "ui/widgets/KVCombatCraftSprite.h"

namespace {

void addMemberEffects(KVEGameCharacterModel* member, engine::CCArray* effects) {
    for (unsigned int i = 0; i < effects->count(); ++i) {
        member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
}

}  // namespace

void KVCombatShip::restoreLaunchedCraft(KVMapShipSprite* ship, engine::CCArray* list) {
    engine::CCArray* crafts = ship->getSmallCraft();
    const unsigned int count = crafts != nullptr ? crafts->count() : 0;
    KWGGameDb* gameDb = getGameDb();
    for (unsigned int i = 0; i < count; ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        if (craft->getCraftLaunched() != 1) {
            continue;
        }
        KVEGameCharacterModel* pilot = ship->findCrewMember(craft->getGameCharacterId());
        if (pilot == nullptr) {
            // Its pilot is gone (dead, dismissed or never there): the craft
            // is back in its bay rather than flying without anyone aboard.
            craft->setCraftLaunched(0);
            craft->setGameCharacterId(0);
            gameDb->updateGameSmallCraftCombat(craft);
            continue;
        }
        KVCombatCraftSprite* state = KVCombatCraftSprite::create(craft);
        craft->setOwnerPlayerId(ship->getShip()->getShipPlayerId());
        KVETalentModel* talent = gameDb->readTalent(craft->getCombatTalentId());
        state->setTalent(talent);
        KVEShipWeaponModel* weapon = getDataDb()->readShipWeapon(craft->getShipWeaponId());
        state->setWeapon(weapon);
        craft->setWeapon(weapon);
        state->resetEffects();
        state->setOrderCode(craftOrderCode(talent != nullptr ? talent->getTalentType() : 0, craft->getActionPoints()));
        pilot->rebuildEffects(*getDataDb());
        addMemberEffects(pilot, gameDb->readTraitEffects(pilot->getId()));
        addMemberEffects(pilot, gameDb->readCharacterEffects(pilot->getId()));
        state->setPilot(pilot);
        list->addObject(state);
    }
}
