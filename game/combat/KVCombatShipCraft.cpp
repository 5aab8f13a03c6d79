// The small craft of a ship fight on the move: the craft already out of
// their bays when the screen is built (a fight resumed from the save), the
// launch from the bay and its flight plan's launch effect (codes 18 and 19),
// the landing (20 and 21), closing in on the other ship or falling back
// (22 to 25), and the eight slots of each ship's position.
#include "game/combat/KVCombatShip.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCNodeRGBA.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVFightCraft.h"

namespace {

constexpr int kDaredevilTrait = 211;
constexpr int kDaredevilTraitAlt = 212;
constexpr int kLaunchEffectResult = 36;
constexpr float kLaunchPause = 1.05f;
constexpr int kSlotsPerPosition = 8;

void addMemberEffects(KVEGameCharacterModel* member, engine::CCArray* effects) {
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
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
        KVFightCraft* state = KVFightCraft::create(craft);
        craft->setOwnerPlayerId(ship->getShip()->getShipPlayerId());
        KVETalentModel* talent = gameDb->readTalent(craft->getCombatTalentId());
        state->setTalent(talent);
        KVEShipWeaponModel* weapon = getDataDb()->readShipWeapon(craft->getShipWeaponId());
        state->setWeapon(weapon);
        craft->setWeapon(weapon);
        state->resetEffects();
        state->setOrderCode(craftOrderCode(talent != nullptr ? talent->getTalentType() : 0, craft->getActionPoints()));
        rebuildPilotEffects(pilot);
        state->setPilot(pilot);
        list->addObject(state);
        KVCombatCraftSprite* figure = craftFigure(state);
        if (craft->getCraftSlot() >= 1 && createCraftSpine(figure) != nullptr) {
            if (auto* skeleton = dynamic_cast<engine::CCNodeRGBA*>(figure->getChildByTag(5002))) {
                skeleton->setOpacity(255);
            }
        }
    }
}

void KVCombatShip::rebuildPilotEffects(KVEGameCharacterModel* pilot) {
    pilot->rebuildEffects(*getDataDb());
    addMemberEffects(pilot, getGameDb()->readTraitEffects(pilot->getId()));
    addMemberEffects(pilot, getGameDb()->readCharacterEffects(pilot->getId()));
}

// ---- Slots

int KVCombatShip::findFreeCraftSlot(KVFightCraft* craft, int position) {
    bool taken[kSlotsPerPosition + 1] = {};
    for (engine::CCArray* list : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < list->count(); ++i) {
            KVEGameSmallCraftModel* row = static_cast<KVFightCraft*>(list->objectAtIndex(i))->getSmallCraft();
            const int slot = row->getCraftSlot();
            if (row->getCraftLaunched() == 1 && row->getCraftSide() == position && slot >= 1 &&
                slot <= kSlotsPerPosition) {
                taken[slot] = true;
            }
        }
    }
    static const int kHomeOrder[kSlotsPerPosition] = {4, 3, 2, 1, 8, 7, 6, 5};
    static const int kAwayOrder[kSlotsPerPosition] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int* order = position == craft->getSmallCraft()->getOwnerPlayerId() ? kHomeOrder : kAwayOrder;
    for (int i = 0; i < kSlotsPerPosition; ++i) {
        if (!taken[order[i]]) {
            return order[i];
        }
    }
    return -1;
}

// ---- Code 18: the launch

void KVCombatShip::launchCraft(KVShipCombatAction action) {
    KVFightCraft* craft = action.targetCraft;
    KVMapShipSprite* owner = action.actorShip;
    if (craft != nullptr && owner != nullptr) {
        KVEGameSmallCraftModel* row = craft->getSmallCraft();
        const int side = owner->getShip()->getShipPlayerId();
        row->setOwnerPlayerId(side);
        const int slot = findFreeCraftSlot(craft, side);
        if (slot < 1) {
            // Every slot of the position is held: the craft stays in its bay
            // rather than fly at a slot that is not there.
            row->setLaunching(false);
            saveCraft(craft);
            craft->release();
            action.targetCraft = nullptr;
        } else {
            row->setCraftSide(side);
            row->setLaunching(false);
            row->setCraftLaunched(1);
            craft->setTalent(getGameDb()->readTalent(row->getCombatTalentId()));
            KVEShipWeaponModel* weapon = getDataDb()->readShipWeapon(row->getShipWeaponId());
            craft->setWeapon(weapon);
            row->setWeapon(weapon);
            craft->resetEffects();
            KVEGameCharacterModel* pilot = owner->findCrewMember(row->getGameCharacterId());
            if (pilot != nullptr && (pilot->hasTrait(kDaredevilTrait) || pilot->hasTrait(kDaredevilTraitAlt))) {
                const int morale = halfPlusRandomHalf(10);
                pilot->restoreSpirit(morale);
                addLogLine(
                    rowFormat("%s gains +%d Morale from Daredevil Trait", pilot->getDisplayName().c_str(), morale));
                getGameDb()->updateCharacterHealthSpirit(pilot);
            }
            if (pilot != nullptr) {
                rebuildPilotEffects(pilot);
            }
            craft->setPilot(pilot);
            row->setCraftSlot(slot);
            createCraftSpine(craftFigure(craft));
            craftListOf(owner)->addObject(craft);
            animateCraftLaunch(craftFigure(craft));
            row->setActionPoints(row->getBaseActionPoints());
            showShipCallout(owner, row->topImagePath(),
                            rowFormat("%s launches from its launch bay!", row->getCraftName().c_str()), "");
            craft->release();  // the side's list keeps it from here
        }
    } else if (craft != nullptr) {
        craft->release();
        action.targetCraft = nullptr;
    }
    pending()->changeHostility(-1);
    if (!regionMap->isShipCombatFast()) {
        pauseFor(kLaunchPause);
    }
    action.type = KVShipActionCraftLaunched;
    queueFollowUp(action);
}

// ---- Code 19: the flight plan's launch effect

void KVCombatShip::applyLaunchTalent(const KVShipCombatAction& action) {
    KVFightCraft* craft = action.targetCraft;
    if (craft == nullptr) {
        return;
    }
    saveCraft(craft);
    KVETalentModel* talent = craft->getTalent();
    if (talent == nullptr || talent->getResultType() != kLaunchEffectResult) {
        return;
    }
    const std::string target = talent->getTargetType();
    if (target == "SELF_SHIP" && talent->getEffect() != 0 && talent->getDuration() >= 1) {
        KVShipCombatAction buff = KVShipCombatAction::make(KVShipActionCrewTalentAnnounce, -1);
        buff.actorShip = action.actorShip;
        buff.targetShip = action.actorShip;
        buff.targetCraft = craft;
        buff.talent = talent;
        buff.value1 = 0;
        queueFollowUp(buff);
    } else if (target == "FRIEND_CRAFT" && talent->getTargetEffect() != 0 && talent->getTargetDuration() >= 1) {
        KVShipCombatAction buff = KVShipCombatAction::make(KVShipActionTalentAnnounce, -1);
        buff.actorShip = action.actorShip;
        buff.targetCraft = craft;
        buff.talent = talent;
        buff.value1 = 0;
        queueAction(buff);
    }
}

// ---- Codes 20 and 21: the landing

void KVCombatShip::queueCraftLanding(KVShipCombatAction action) {
    action.type = KVShipActionCraftLands;
    queueFollowUp(action);
}

void KVCombatShip::landCraft(const KVShipCombatAction& action) {
    KVFightCraft* craft = action.targetCraft;
    KVMapShipSprite* owner = action.actorShip;
    if (craft == nullptr || owner == nullptr || !isCraftLaunched(craft->getSmallCraft()->getId(), owner == ourShip)) {
        return;
    }
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    if (owner == ourShip) {
        const int xp = halfPlusRandomHalf(24);
        regionMap->giveCrewXp(row->getGameCharacterId(), xp);
        const std::string text = rowFormat("%s lands successfully back in its hangar.", row->getCraftName().c_str());
        showShipCallout(owner, row->topImagePath(), text, "");
        addLogLine(text);
    }
    animateCraftDocking(craftFigure(craft));
    dropCraftFigure(craft);
    row->setCraftLaunched(0);
    row->setActionPoints(0);
    row->setCombatTalentId(0);
    row->setCraftSlot(0);
    row->setCraftSide(0);
    saveCraft(craft);
    row->setLaunching(false);
    craftListOf(owner)->removeObject(craft);
}

// ---- Codes 22 and 24: to the other position and back

void KVCombatShip::closeOnEnemyShip(KVShipCombatAction action, bool callout) {
    KVFightCraft* craft = action.targetCraft;
    KVMapShipSprite* owner = action.actorShip;
    if (craft == nullptr || owner == nullptr || !isCraftLaunched(craft->getSmallCraft()->getId(), owner == ourShip)) {
        return;
    }
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    if (callout) {
        showShipCallout(owner, row->topImagePath(),
                        rowFormat("%s closes on the enemy ship!", row->getCraftName().c_str()), "");
    }
    const int position = -row->getCraftSide();
    const int slot = findFreeCraftSlot(craft, position);
    if (slot >= 1) {
        moveCraftToSlot(craft, slot, position);
    }
    action.type = callout ? KVShipActionSaveCraft : KVShipActionSaveCraftAgain;
    queueFollowUp(action);
}
