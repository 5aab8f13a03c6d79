// The end of a crew fight: a fighter's fall (its fate is the fight's; the
// screen answers for the game around it), the surrender, victory and
// defeat, the end banner and the hand-over to the result screens.
#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCActionMove.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVFightBanner.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCPoint;

namespace {

constexpr int kSurvivorTraitAction = 49;

}  // namespace

// ---- A fall (14)

void KVCombatCrew::resolveFallenFighter(const KVCrewCombatAction& entry) {
    // A second fall of our captain finds the game over and the fight's row
    // gone with its screens: it must not reach for the row.
    if (!onField(entry.target)) {
        return;
    }
    crewFight.fall(entry.target, entry.side, pending(), *this);
}

// ---- What the game around the fight does

int KVCombatCrew::deathSave(KVEGameCharacterModel* member) {
    return regionMap->crewTraitBonus(member->getGameCharacterId());
}

void KVCombatCrew::storyCharacterFell(KVEGameCharacterModel* member) {
    regionMap->applyBlockCode(member);
}

// A dead captain ends the game and takes the fight's screens with it.
void KVCombatCrew::captainDied() {
    regionMap->killCaptain("Killed in crew combat.");
    regionMap->commitGame();
    engine::CCDirector::sharedDirector()->popToRootScene();
}

void KVCombatCrew::recoverGear(KVEGameCharacterModel* member) {
    regionMap->recoverCrewGear(member->getGameCharacterId());
}

void KVCombatCrew::leaveCrew(KVEGameCharacterModel* member) {
    if (engine::CCDictionary* crew = regionMap->getShipSprite()->getCrew()) {
        crew->removeObjectForIntKey(member->getGameCharacterId());
    }
}

void KVCombatCrew::scoreRaised(KVEGameScoreModel* score) {
    regionMap->checkAwards(score);
}

void KVCombatCrew::memberSurvived(KVEGameCharacterModel* member) {
    regionMap->checkCrewTraits(member, kSurvivorTraitAction, 0);
}

int KVCombatCrew::medicalRating() {
    KVEShipComponentModel* summary = regionMap->getShipSprite()->getComponentSummary();
    return summary != nullptr ? summary->getMedicalRating() : 0;
}

int KVCombatCrew::regionId() {
    return regionMap->getCurrentRegion() != nullptr ? regionMap->getCurrentRegion()->getId() : 0;
}

void KVCombatCrew::commit() {
    regionMap->commitGame();
}

void KVCombatCrew::fighterLeft(KVEGameCharacterModel* fighter) {
    takeOffField(figureOf(fighter));
}

// ---- Surrender

void KVCombatCrew::surrenderCasualties() {
    KVEGameCombatPendingModel* row = pending();
    const int faction = row->getCombatFactionId();
    int chance = 100;
    if (!isXenoFaction(faction)) {
        KVECharacterRankModel* rank = regionMap->getCharacterRank(faction);
        chance = surrenderCasualtyChance(false, rank != nullptr ? rank->getRep() : 0,
                                         rank != nullptr ? rank->getRank() : 0, rank != nullptr ? rank->getEdict() : 0);
    }
    for (int slot = 0; slot < 4; ++slot) {
        KVCombatCharacterSprite* figure = fighterAt(kCrewSideOurs, slot);
        if (figure == nullptr) {
            continue;
        }
        const int roll = randomBelow(100);
        if (roll >= chance) {
            continue;
        }
        figure->getMember()->setHealth(0);
        getGameDb()->updateCharacterHealthSpirit(figure->getMember());
        showFallWithoutHit(figure, 0.3f, 0, 0.2f);
        KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
        fall.target = figure->getMember();
        fall.side = kCrewSideOurs;
        pushAction(KVCrewCombatQueues::Urgent, fall);
    }
}

// ---- Victory and defeat (16 to 19)

void KVCombatCrew::clearEndEffects() {
    for (int slot = 0; slot < 4; ++slot) {
        if (KVCombatCharacterSprite* figure = fighterAt(kCrewSideOurs, slot)) {
            deleteEffectKinds(figure, {2, 1, 8});
            reloadCharacterEffects(figure);
        }
    }
}

void KVCombatCrew::declareVictory(const KVCrewCombatAction&) {
    if (ended) {
        return;
    }
    ended = true;
    pending()->setCombatState(KVCombatStateVictory);
    pending()->setResTypeId(3);
    clearEndEffects();
    regionMap->commitGame();
    showEndBanner(KVCrewActionVictory, "Victory!", "Enemy defeated");
    uiLayer->setVisible(false);
    setInputEnabled(false);
    busy = true;
    hoverLayer->setVisible(false);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionVictoryResult));
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(2.0f), engine::CCCallFunc::create(this, callfunc_selector(KVCombatCrew::endBusy))));
}

void KVCombatCrew::declareDefeat(const KVCrewCombatAction& entry) {
    if (ended) {
        return;
    }
    ended = true;
    explodeVaultMachines();
    clearEndEffects();
    crewFight.writeDefeat(pending());
    regionMap->commitGame();
    if (entry.secondId == kCrewSurrenderMark) {
        showEndBanner(KVCrewActionDefeat, "Surrendered!", "Our combat team has laid down their weapons");
    } else {
        showEndBanner(KVCrewActionDefeat, "Defeated!", "Our combat crew has fallen");
    }
    uiLayer->setVisible(false);
    setInputEnabled(false);
    holdQueue(2.5f, 2.5f);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionDefeatResult));
}

// The result screens are served by the combat router from the row, which it
// reads again from the save: a won fight's row is written here so the router
// hands it on instead of opening the won fight anew.
void KVCombatCrew::showVictoryResult() {
    getGameDb()->updateGameCombatPending(pending());
    regionMap->commitGame();
    crewFight.queues().clear();
    navigateBack(false);
}

void KVCombatCrew::showDefeatResult() {
    crewFight.queues().clear();
    navigateBack(false);
}

// The end banner hangs from the top of the screen, over the fighters.
void KVCombatCrew::showEndBanner(int kind, const std::string& title, const std::string& subtitle) {
    const float H = getContentSize().height;
    KVFightBanner::show(
        this, {H - 246, H - 196, 1.15f, H - 146, H - 111, H - 196}, kind == KVCrewActionDefeat, title, subtitle,
        [this](const char* file, const CCPoint& at, float rotation) { playParticle(file, at, 100, 0.8f, rotation); });
}
