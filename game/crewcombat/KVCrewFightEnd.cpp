// The end of a crew fight: a fighter's fall, a surrender, victory and
// defeat, and the results they leave in the fight's row.
#include <string>

#include "db/KWGGameDb.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/crewcombat/KVCrewFightSteps.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVGameTypes.h"
#include "rules/GameValues.h"

namespace {

// The fight row's aiType of a staged fight, and of a vault's defence: no
// surrender in either; a lost vault blows up its machines.
constexpr int kStagedAiType = 8;
constexpr int kVaultAiType = 9;
// The fighters of this kind blow up when they fall.
constexpr int kAttackMachine = 5;
constexpr int kVictoryResult = 3;

}  // namespace

// A second fall of our captain finds the game over and the fight's row
// gone with its screens: it must not reach for the row.
void KVCrewFightSteps::fallFighter(const KVCrewCombatAction& entry) {
    if (!fight.onField(entry.target)) {
        return;
    }
    fight.fall(entry.target, entry.side, game.fightRow(), game);
}

bool KVCrewFightSteps::maySurrender(KVCrewFight::Refusal& refusal) {
    const int aiType = game.fightRow()->getAiType();
    if (aiType == kStagedAiType) {
        refusal = {"Cannot Surrender", "We must fight this fight to the end and make it look real!"};
        return false;
    }
    if (aiType == kVaultAiType) {
        refusal = {"Cannot Surrender", "There is no chance to escape the vault!"};
        return false;
    }
    return true;
}

void KVCrewFightSteps::surrender() {
    const int faction = game.fightRow()->getCombatFactionId();
    int chance = 100;
    if (!isXenoFaction(faction)) {
        KVECharacterRankModel* rank = game.characterRank(faction);
        chance = surrenderCasualtyChance(false, rank != nullptr ? rank->getRep() : 0,
                                         rank != nullptr ? rank->getRank() : 0, rank != nullptr ? rank->getEdict() : 0);
    }
    KVCrewFightView* view = fight.getView();
    for (int slot = 0; slot < KVCrewFight::kSlots; ++slot) {
        KVEGameCharacterModel* fighter = fight.fighterAt(kCrewSideOurs, slot);
        if (fighter == nullptr) {
            continue;
        }
        const int roll = randomBelow(100);
        if (roll >= chance) {
            continue;
        }
        fighter->setHealth(0);
        fight.getGameDb()->updateCharacterHealthSpirit(fighter);
        if (fighter->getCharacterId() == kAttackMachine) {
            const KVCrewFightView::Blasts blasts = KVCrewFight::drawBlasts();
            if (view != nullptr) {
                view->fighterCollapsed(fighter, &blasts, KVCrewFightView::Surrendered);
            }
        } else if (view != nullptr) {
            view->fighterCollapsed(fighter, nullptr, KVCrewFightView::Surrendered);
        }
        KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
        fall.target = fighter;
        fall.side = kCrewSideOurs;
        push(KVCrewCombatQueues::Urgent, fall);
    }
    KVCrewCombatAction defeat = KVCrewCombatAction::bare(KVCrewActionDefeat);
    defeat.secondId = kCrewSurrenderMark;
    push(KVCrewCombatQueues::Main, defeat);
}

void KVCrewFightSteps::clearEndEffects() {
    for (int slot = 0; slot < KVCrewFight::kSlots; ++slot) {
        if (KVEGameCharacterModel* fighter = fight.fighterAt(kCrewSideOurs, slot)) {
            fight.deleteEffectKinds(fighter, {2, 1, 8});  // harmful, helpful and stealth
            fight.reloadEffects(fighter);
        }
    }
}

void KVCrewFightSteps::collapseVaultMachines() {
    if (game.fightRow()->getAiType() != kVaultAiType) {
        return;
    }
    KVCrewFightView* view = fight.getView();
    for (int slot = 0; slot < KVCrewFight::kSlots; ++slot) {
        KVEGameCharacterModel* fighter = fight.fighterAt(kCrewSideEnemy, slot);
        if (fighter == nullptr || fighter->getCharacterId() != kAttackMachine) {
            continue;
        }
        const KVCrewFightView::Blasts blasts = KVCrewFight::drawBlasts();
        if (view != nullptr) {
            view->fighterCollapsed(fighter, &blasts, KVCrewFightView::VaultLost);
        }
    }
}

void KVCrewFightSteps::declareVictory() {
    if (ended) {
        return;
    }
    ended = true;
    KVEGameCombatPendingModel* row = game.fightRow();
    row->setCombatState(KVCombatStateVictory);
    row->setResTypeId(kVictoryResult);
    clearEndEffects();
    game.holdSave(false);
    game.commit();
    if (KVCrewFightView* view = fight.getView()) {
        view->fightDecided(true, "Victory!", "Enemy defeated");
    }
    hold(2.0f, 2.0f);
    push(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionVictoryResult));
}

void KVCrewFightSteps::declareDefeat(const KVCrewCombatAction& entry) {
    if (ended) {
        return;
    }
    ended = true;
    collapseVaultMachines();
    clearEndEffects();
    fight.writeDefeat(game.fightRow());
    game.holdSave(false);
    game.commit();
    if (KVCrewFightView* view = fight.getView()) {
        if (entry.secondId == kCrewSurrenderMark) {
            view->fightDecided(false, "Surrendered!", "Our combat team has laid down their weapons");
        } else {
            view->fightDecided(false, "Defeated!", "Our combat crew has fallen");
        }
    }
    hold(2.5f, 2.5f);
    push(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionDefeatResult));
}

// The result screens are served by the combat router from the row, which it
// reads again from the save: a won fight's row is written here so the router
// hands it on instead of opening the won fight anew.
void KVCrewFightSteps::closeWon() {
    fight.getGameDb()->updateGameCombatPending(game.fightRow());
    game.commit();
    closeLost();
}

void KVCrewFightSteps::closeLost() {
    fight.queues().clear();
    if (KVCrewFightView* view = fight.getView()) {
        view->fightClosed();
    }
}
