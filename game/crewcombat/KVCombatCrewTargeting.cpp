// The player's aim in a crew fight: the checks a talent must pass to be
// chosen and the target cells it lights, the checks of the chosen cell and
// the action it queues, the move between adjacent slots (its two queue
// actions), and the fighter hover of a tapped cell.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "db/KWGGameDb.h"
#include "engine/CCActionInterval.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "game/advice/KVHoverCrew.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowText.h"

using engine::CCPoint;

namespace {

constexpr int kAimMoveTalentType = 1;
constexpr int kAimHoverTag = 5011;
constexpr int kAimFighterHoverPopup = 4;
constexpr int kAimTalentTextPopup = 1;

// Our slots take offsets 0 to 3 and the enemy's 4 to 7 from the first tag: our slot 2 is offset 2,
// enemy slot 2 is offset 6. onTargetTapped undoes this sum, so the two must change together.
int cellTag(int side, int slot) {
    return kCrewSelectorFirstTag + (side == kCrewSideOurs ? slot : 4 + slot);
}

// The size a fighter's figure is drawn at before the screen's own scale.
float figureBaseScale(const KVEGameCharacterModel* member) {
    // Listed characters have a fixed scale; the others go by the last three digits of the skin id.
    // Skin 2101 leaves 101 and gives 0.44, while 2100 leaves 100 and gives 0.5. passScale needs
    // this value above zero because it divides by it.
    switch (member->getCharacterId()) {
    case 3:
    case 4:
    case 7:
        return 0.32f;
    case 5:
        return 0.42f;
    default:
        return member->getCrewSkinId() % 1000 > 100 ? 0.44f : 0.5f;
    }
}

}  // namespace

// ---- Target cells

engine::CCMenuItemSprite* KVCombatCrew::targetCell(int side, int slot) {
    // Each cell sits in a menu of its own, tagged 100 above the cell's tag. The result is null if
    // the menu is absent or its child is not a sprite item, and callers check for that.
    engine::CCNode* menu = uiLayer->getChildByTag(100 + cellTag(side, slot));
    return menu != nullptr ? dynamic_cast<engine::CCMenuItemSprite*>(menu->getChildByTag(cellTag(side, slot)))
                           : nullptr;
}

void KVCombatCrew::lightCell(int side, int slot, bool lit) {
    if (engine::CCMenuItemSprite* cell = targetCell(side, slot)) {
        // The opacity is also the record of the lit state: isCellLit takes exactly 255 as lit, so
        // a partial fade here would read as dark.
        cell->setOpacity(lit ? 255 : 0);
        // A dark cell still takes taps, but its pictures are not drawn.
        for (engine::CCNode* image : {cell->getNormalImage(), cell->getSelectedImage(), cell->getDisabledImage()}) {
            if (image != nullptr) {
                image->setVisible(lit);
            }
        }
    }
}

// A cell that does not exist counts as dark.
bool KVCombatCrew::isCellLit(int side, int slot) {
    engine::CCMenuItemSprite* cell = targetCell(side, slot);
    return cell != nullptr && cell->getOpacity() == 255;
}

bool KVCombatCrew::anyCellLit(int side) {
    for (int slot = 0; slot < 4; ++slot) {
        if (isCellLit(side, slot)) return true;
    }
    return false;
}

void KVCombatCrew::darkenCells() {
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        for (int slot = 0; slot < 4; ++slot) {
            lightCell(side, slot, false);
        }
    }
}

// ---- Choosing a talent

bool KVCombatCrew::friendlyTalent(KVETalentModel* talent) const {
    // Both of these target types are aimed at our own line. The texts must match those tested in
    // lightTalentCells and chooseTarget.
    return talent->getTargetType() == "TARGET_SELF" || talent->getTargetType() == "FRIEND_CREW";
}

KVETalentModel* KVCombatCrew::getSelectedTalent() {
    return currentFighter != nullptr ? currentFighter->getSelectedTalent() : nullptr;
}

// Runs from a tapped talent button to lit target cells. The tap is dropped while a step is being
// shown, outside our fighter's turn, in auto combat, or when the index is past the shown talents.
// Nothing is queued here; that waits for chooseTarget.
void KVCombatCrew::chooseTalent(int index) {
    KVCombatCharacterSprite* actor = currentFighter;
    if (busy || actor == nullptr || actor->getSide() != kCrewSideOurs || autoCombat || index < 0 ||
        index >= static_cast<int>(shownTalents->count())) {
        return;
    }
    auto* talent = static_cast<KVETalentModel*>(shownTalents->objectAtIndex(static_cast<unsigned int>(index)));
    // A second tap on the chosen talent takes the choice back.
    if (index == selectedTalentIndex) {
        selectedTalentIndex = -1;
        clearTalentSelection();
        return;
    }
    // The use window is about where the actor stands; the other window, getMinPos to getMaxPos, is
    // about the target's slot. This check comes before the clearing below, so a talent refused
    // here leaves an earlier choice standing.
    if (!inWindow(talent->getUseMinPos(), talent->getUseMaxPos(), kCrewSideOurs, actor->getSlot())) {
        showCombatToast("BAD POSITION", "Character is not in a valid position to use this Talent");
        return;
    }
    // Must come before the new index is stored, because clearing resets the index to -1, drops the
    // figure's talent and darkens the cells.
    clearTalentSelection();
    selectedTalentIndex = index;
    reloadTalentGrid(true);
    if (!talentChoiceAllowed(actor, talent)) {
        // The index was set ahead of the check, so a refusal has to undo it and reload the grid
        // once more.
        selectedTalentIndex = -1;
        reloadTalentGrid(true);
        return;
    }
    // Set only after the fight allows the choice, since chooseTarget acts on whatever talent the
    // figure holds.
    actor->setSelectedTalent(talent);
    // Only a weapon attack looks up a weapon; for other talents the initiative cost is asked with
    // null.
    const KVEWeaponModel* weapon = talent->isWeaponAttack() ? weaponFor(actor, talent) : nullptr;
    if (talent->getTalentType() == kAimMoveTalentType) {
        if (actor->getMember()->getEffectSum()->getPinned() >= 1) {
            showCombatToast("PINNED!", "Cannot move while Pinned!");
            selectedTalentIndex = -1;
            reloadTalentGrid(true);
            return;
        }
        talentNameLabel->setString(rowFormat("Costs %d Initiative", talent->initiativeCost(weapon)).c_str());
        showMoveCells();
        return;
    }
    talentNameLabel->setString(rowFormat("Costs %d Initiative", talent->initiativeCost(weapon)).c_str());
    lightTalentCells(talent, actor);
}

// The weapon and boarding-craft checks of a talent choice; a failure says
// why in a toast.
bool KVCombatCrew::talentChoiceAllowed(KVCombatCharacterSprite* actor, KVETalentModel* talent) {
    // The fight decides and fills in the refusal, which is read only when the answer is no.
    KVCrewFight::Refusal refusal;
    if (!crewFight.mayChooseTalent(actor->getMember(), talent, pending(), refusal)) {
        showCombatToast(refusal.title, refusal.text);
        return false;
    }
    return true;
}

void KVCombatCrew::lightTalentCells(KVETalentModel* talent, KVCombatCharacterSprite* actor) {
    const std::string& kind = talent->getTargetType();
    // A talent on oneself lights the actor's own cell and ignores the position window.
    if (kind == "TARGET_SELF") {
        lightCell(kCrewSideOurs, actor->getSlot(), true);
        return;
    }
    // Side 0 stands for no side here: an unknown target type lights nothing.
    const int side = kind == "FRIEND_CREW" ? kCrewSideOurs : kind == "ENEMY_CREW" ? kCrewSideEnemy : 0;
    if (side == 0) {
        return;
    }
    const int count = fighterCount(side);
    // The window is clamped to slots 0 to 3, and slots beyond the line's end stay dark. With
    // positions 1 to 5 and three fighters, k runs from 1 to 3 and cells 1 and 2 are lit.
    for (int k = std::max(talent->getMinPos(), 0); k <= std::min(talent->getMaxPos(), 3); ++k) {
        if (count > k) {
            lightCell(side, k, true);
        }
    }
    // A lone enemy is lit even when the window starts further back. With a least position of 2 the
    // loop lights nothing for a count of 1, and this line lights slot 0.
    if (side == kCrewSideEnemy && count == 1) {
        lightCell(side, 0, true);
    }
}

void KVCombatCrew::showMoveCells() {
    KVCombatCharacterSprite* actor = currentFighter;
    setInputEnabled(false);
    // Move mode is what makes chooseTarget read a tap on our side as a step instead of a talent's
    // target.
    actor->setMoveMode(true);
    const int slot = actor->getSlot();
    // A step swaps places with a neighbour, so the cell behind is lit only if the line reaches it.
    // From slot 1 with two fighters, cell 0 is lit and cell 2 is set dark. The cell in front needs
    // no count, as the line is taken to have no gaps.
    const int count = fighterCount(kCrewSideOurs);
    switch (slot) {
    case 0:
        lightCell(kCrewSideOurs, 1, count >= 2);
        break;
    case 1:
        lightCell(kCrewSideOurs, 0, true);
        lightCell(kCrewSideOurs, 2, count >= 3);
        break;
    case 2:
        lightCell(kCrewSideOurs, 1, true);
        lightCell(kCrewSideOurs, 3, count >= 4);
        break;
    default:
        lightCell(kCrewSideOurs, 2, true);
        break;
    }
    setInputEnabled(true);
}

void KVCombatCrew::clearTalentSelection() {
    // Only the talent text popup is forgotten here; another kind of open popup keeps its mark.
    if (openPopupKind == kAimTalentTextPopup) {
        openPopupKind = 0;
    }
    if (currentFighter != nullptr) {
        currentFighter->setMoveMode(false);
    }
    // The index is reset before the grid reload, so the reload no longer finds a chosen talent.
    selectedTalentIndex = -1;
    if (talentNameLabel != nullptr) {
        talentNameLabel->setString("");
    }
    reloadTalentGrid(true);
    if (currentFighter != nullptr) {
        currentFighter->setSelectedTalent(nullptr);
    }
    darkenCells();
}

// ---- Choosing a target

void KVCombatCrew::onTargetTapped(engine::CCObject* sender) {
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    if (node == nullptr) {
        return;
    }
    // Turns the tag back into side and slot: offset 6 is not below 4, so it is the enemy side, and
    // 6 % 4 gives slot 2.
    const int index = node->getTag() - kCrewSelectorFirstTag;
    chooseTarget(index < 4 ? kCrewSideOurs : kCrewSideEnemy, index % 4);
}

void KVCombatCrew::chooseTarget(int side, int slot) {
    // Input goes off first so a second tap cannot queue another action. Each path that queues
    // nothing must switch it on again; the paths that queue leave it off, and fighterActs switches
    // it on when a fighter's turn comes. A new early return has to keep to this.
    setInputEnabled(false);
    KVCombatCharacterSprite* actor = currentFighter;
    if (actor == nullptr) {
        setInputEnabled(true);
        return;
    }
    KVCombatCharacterSprite* target = fighterAt(side, slot);
    const int own = actor->getSide();
    // Handled before the null check on the target, because a step may be queued without a partner.
    // Only a slot right beside the actor's own counts: from slot 1 that is 0 or 2.
    if (actor->isMoveMode() && side == own) {
        if (std::abs(slot - actor->getSlot()) == 1) {
            pushAimedAction(KVCrewActionStartMove, actor, target, nullptr, slot, side);
        } else {
            setInputEnabled(true);
            showCombatToast("Cannot move there.", "");
        }
        return;
    }
    KVETalentModel* talent = actor->getSelectedTalent();
    if (target == nullptr) {
        setInputEnabled(true);
        return;
    }
    // With no talent chosen, a tap on a fighter only opens its hover.
    if (talent == nullptr) {
        showFighterHover(target, side);
        setInputEnabled(true);
        return;
    }
    // Talents with these two result types need the actor stealthed. A refusal keeps the talent
    // selected and gives input back, so the player can go on from there.
    if ((talent->getResultType() == 10 || talent->getResultType() == 25) && !isStealthed(actor)) {
        setInputEnabled(true);
        showCombatToast("Stealth Mode required", "This Talent requires an active Stealth Buff");
        return;
    }
    const bool inAim = inWindow(talent->getMinPos(), talent->getMaxPos(), side, slot);
    // On the actor's own side a tap that fits neither target type is dropped without a toast.
    if (side == own) {
        if (talent->getTargetType() == "FRIEND_CREW" && inAim) {
            pushAimedAction(KVCrewActionBeginFriendlyTalent, actor, target, talent, slot, side);
        } else if (talent->getTargetType() == "TARGET_SELF" && slot == actor->getSlot()) {
            pushAimedAction(KVCrewActionBeginFriendlyTalent, actor, actor, talent, slot, side);
        } else {
            setInputEnabled(true);
        }
        return;
    }
    // attackAllowed must stay last: it can show a toast, and the tests before it keep a tap on the
    // wrong kind of target or outside the window silent.
    if (talent->getTargetType() != "ENEMY_CREW" || !inAim || !attackAllowed(actor, talent, target)) {
        setInputEnabled(true);
        return;
    }
    // The fight names the action type for an attack, while moves and friendly talents have fixed
    // types above.
    pushAimedAction(KVCrewFight::actionTypeOf(talent), actor, target, talent, slot, side);
}

// A refused attack says why in a toast.
bool KVCombatCrew::attackAllowed(KVCombatCharacterSprite* actor, KVETalentModel* talent,
                                 KVCombatCharacterSprite* target) {
    KVCrewFight::Refusal refusal;
    if (!crewFight.mayAttack(actor->getMember(), talent, target->getMember(), refusal)) {
        showCombatToast(refusal.title, refusal.text);
        return false;
    }
    return true;
}

// Translates figures into the fight's members, since the queue deals in members only. The target
// may be null, as for a step without a partner, but the actor may not. The action waits in the
// main queue until update serves it.
void KVCombatCrew::pushAimedAction(int type, KVCombatCharacterSprite* actor, KVCombatCharacterSprite* target,
                                   KVETalentModel* talent, int slot, int side) {
    KVCrewCombatAction action = KVCrewCombatAction::bare(type);
    action.actor = actor->getMember();
    action.target = target != nullptr ? target->getMember() : nullptr;
    action.talent = talent;
    action.slot = slot;
    action.side = side;
    pushAction(KVCrewCombatQueues::Main, action);
}

void KVCombatCrew::showFighterHover(KVCombatCharacterSprite* fighter, int side) {
    // A false answer means there is no hover to put up now.
    if (!togglePopup(kAimFighterHoverPopup, 1)) {
        return;
    }
    KVHoverCrew* hover =
        KVHoverCrew::create(side == kCrewSideOurs ? ourFighters : enemyFighters, fighter->getSlot(), keyNameByShortcut);
    if (hover == nullptr) {
        // The popup was already marked open by togglePopup, so a failed create has to close it
        // again.
        closePopup(nullptr);
        return;
    }
    const CCPoint at = positionForSlot(side, fighter->getSlot());
    const engine::CCSize size = getContentSize();
    // The hover grows towards the middle of the screen. On a width of 1000, a fighter at x 700
    // gives anchor 1, so the hover extends to the left; one at x 300 gives anchor 0 and it extends
    // to the right.
    hover->setAnchorPoint(CCPoint(at.x > size.width / 2 ? 1.0f : 0.0f, at.y > size.height / 2 ? 1.0f : 0.0f));
    hover->setPosition(at);
    uiLayer->addChild(hover, 24, kAimHoverTag);
    hover->setVisible(true);
}

// ---- What the fight's steps show of a move

void KVCombatCrew::moveStarted(KVEGameCharacterModel* mover, KVEGameCharacterModel* partner, int side, int slot) {
    // Must run while the members still hold their old slots: the partner glides to the slot read
    // from the mover, and the mover to the slot passed in. slotsSwapped shows the result once the
    // slots have changed.
    KVCombatCharacterSprite* figure = figureOf(mover);
    KVCombatCharacterSprite* passed = figureOf(partner);
    // Fast mode shortens the glide to 0.2 seconds and leaves out the scaling, whose two halves of
    // 0.3 seconds fit only the 0.6 second glide.
    if (fast()) {
        if (passed != nullptr) {
            passed->runAction(engine::CCMoveTo::create(0.2f, positionForSlot(side, mover->getSlot())));
        }
        figure->runAction(engine::CCMoveTo::create(0.2f, positionForSlot(side, slot)));
    } else {
        if (passed != nullptr) {
            passed->runAction(engine::CCMoveTo::create(0.6f, positionForSlot(side, mover->getSlot())));
            passScale(passed, -0.01f);
        }
        figure->runAction(engine::CCMoveTo::create(0.6f, positionForSlot(side, slot)));
        passScale(figure, 0.01f);
    }
    figure->setMoveMode(false);
}

// The stepping fighter grows a little and the partner shrinks a little
// while they pass each other.
void KVCombatCrew::passScale(KVCombatCharacterSprite* figure, float change) {
    // The change is meant for the unscaled figure, so it is applied as a ratio. With s at 0.5, a
    // change of 0.01 and a current scale of 0.5, the figure grows to 0.51 and then returns to 0.5.
    const float s = figureBaseScale(figure->getMember()) * figureScale;
    // A figure facing the other way has a negative x scale. The sign is kept apart and put back on
    // both steps, or the figure would flip while scaling; the size itself is read from y.
    const float facing = figure->getScaleX() < 0 ? -1.0f : 1.0f;
    const float base = figure->getScaleY();
    const float passing = base * (s + change) / s;
    figure->runAction(
        engine::CCSequence::createWithTwoActions(engine::CCScaleTo::createXY(0.3f, facing * passing, passing),
                                                 engine::CCScaleTo::createXY(0.3f, facing * base, base)));
}

void KVCombatCrew::slotsSwapped(KVEGameCharacterModel* mover, KVEGameCharacterModel* partner) {
    // The members already hold their new slots here, so the lines can be rebuilt from the fight.
    mirrorLines();
    for (KVEGameCharacterModel* fighter : {mover, partner}) {
        if (fighter != nullptr) {
            // The drawing order follows the slot: slot 0 is drawn at 13 and slot 3 at 16, so a
            // higher slot lies in front.
            figureOf(fighter)->setZOrder(fighter->getSlot() + 13);
        }
    }
}
