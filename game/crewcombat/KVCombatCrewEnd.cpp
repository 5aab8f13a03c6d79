// The end of a crew fight and the fate of those who fall in it: the fall of
// a fighter (an enemy removed from the game; one of ours dying for good or
// surviving by the game's defeat mode, a death save and the Revenant trait,
// the captain's death ending the game), the surrender, victory and defeat,
// the end banner and the hand-over to the result screens.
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

constexpr int kFateCaptain = 1;
constexpr int kFateOfficer = 2;
constexpr int kRevenantTrait = 93;
constexpr int kOurLossScore = 5;
constexpr int kEnemyKillScore = 35;
constexpr int kRevenantEntry = 15;
constexpr int kOfficerEntry = 3;
constexpr int kCrewEntry = 2;
constexpr int kSurvivorTraitAction = 49;

}  // namespace

// ---- Death and survival (14)

// Whether our member survives its fall; save is the death save when one was
// rolled.
bool KVCombatCrew::rollSurvival(KVEGameCharacterModel* member, int& save, bool& rolled) {
    const int mode = getGameData() != nullptr ? getGameData()->getDefeatMode() : 0;
    const int crewType = member->getCrewTypeId();
    if ((crewType == kFateCaptain && mode <= 1) || (crewType == kFateOfficer && mode <= 0)) {
        rolled = false;
        return true;
    }
    rolled = true;
    save = regionMap->crewTraitBonus(member->getGameCharacterId());
    if (rollDeathSave(save)) {
        return true;
    }
    KVEGameCharacterTraitModel* revenant =
        member->hasTrait(kRevenantTrait) ? member->findTrait(kRevenantTrait) : nullptr;
    if (revenant == nullptr || revenant->getId() == -1) {
        return false;
    }
    getGameDb()->deleteGameCharacterTrait(revenant->getId());
    if (engine::CCArray* traits = member->getTraits()) {
        traits->removeObject(revenant);
    }
    const std::string job = getDataDb()->readJobConfigName(member->getJobType(), false);
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(getGameData()->getTurn());
    entry->setRegionId(regionMap->getCurrentRegion() != nullptr ? regionMap->getCurrentRegion()->getId() : 0);
    entry->setEntryTypeId(kRevenantEntry);
    entry->setLogEntry(
        rowFormat("%s, a level %d %s, survived a fatal wound because of their Revenant Trait, which "
                  "has now faded away.",
                  member->getDisplayName().c_str(), member->getLevel(), job.c_str()));
    getGameDb()->insertCaptainsLog(entry);
    return true;
}

void KVCombatCrew::writeFate(KVEGameCharacterModel* member, bool died, bool rolled, int save) {
    const std::string& name = member->getDisplayName();
    if (died) {
        addLogLine(rowFormat("%s failed %d%% Death Save and has died from grievous wounds.", name.c_str(), save), 2);
    } else if (!rolled) {
        addLogLine(rowFormat("%s was defeated in combat but survived to fight another day.", name.c_str()), 0);
    } else {
        addLogLine(rowFormat("%s passed %d%% Death Chance and survived to fight another day.", name.c_str(), save), 0);
    }
    const std::string job = getDataDb()->readJobConfigName(member->getJobType(), false);
    std::string text = rowFormat(died ? "%s, a level %d %s, has died during a combat."
                                      : "%s, a level %d %s, was defeated during a combat but survived.",
                                 name.c_str(), member->getLevel(), job.c_str());
    const bool officer = member->getCrewTypeId() == kFateOfficer;
    if (officer) {
        text = "Officer " + text;
    }
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(getGameData()->getTurn());
    entry->setRegionId(regionMap->getCurrentRegion() != nullptr ? regionMap->getCurrentRegion()->getId() : 0);
    entry->setEntryTypeId(officer ? kOfficerEntry : kCrewEntry);
    entry->setLogEntry(text);
    getGameDb()->insertCaptainsLog(entry);
}

void KVCombatCrew::countScore(int scoreType) {
    KVEGameScoreModel* score = getGameDb()->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    getGameDb()->updateGameScore(score);
    regionMap->checkAwards(score);
}

void KVCombatCrew::restoreSurvivor(KVEGameCharacterModel* member) {
    const int healthRoll = randomFrom1(10);
    member->setHealth(member->getAttFortitude() + healthRoll + 5);
    const int spiritRoll = randomFrom1(15);
    member->setSpirit(member->getAttResilience() + spiritRoll + 25);
    KVEShipComponentModel* summary = regionMap->getShipSprite()->getComponentSummary();
    member->heal(3 * (summary != nullptr ? summary->getMedicalRating() : 0));
    regionMap->checkCrewTraits(member, kSurvivorTraitAction, 0);
    getGameDb()->updateCharacterHealthSpirit(member);
}

void KVCombatCrew::resolveFallenFighter(const KVCrewCombatAction& entry) {
    KVEGameCharacterModel* member = entry.target;
    if (!onField(member)) {
        return;  // a fighter already taken off the field falls only once
    }
    member->retain();
    bool died = true;
    bool rolled = false;
    int save = 0;
    if (entry.side == kCrewSideEnemy) {
        if (member->getStoryCharacterId() >= 1) {
            regionMap->applyBlockCode(member);
        }
    } else {
        died = !rollSurvival(member, save, rolled);
    }
    takeOffField(figureOf(member));
    // A dead captain ends the game and takes the fight's screens with it.
    const bool gameOver = entry.side != kCrewSideEnemy && died && member->getCrewTypeId() == kFateCaptain;
    if (entry.side != kCrewSideEnemy && died) {
        if (gameOver) {
            regionMap->killCaptain("Killed in crew combat.");
            regionMap->commitGame();
            engine::CCDirector::sharedDirector()->popToRootScene();
        } else {
            regionMap->recoverCrewGear(member->getGameCharacterId());
            if (member->getStoryCharacterId() >= 1) {
                regionMap->applyBlockCode(member);
            }
        }
        for (int kind : {2, 1, 8}) {
            getGameDb()->deleteCharacterEffectsByEffectType(member->getGameCharacterId(), kind);
        }
        if (engine::CCDictionary* crew = regionMap->getShipSprite()->getCrew();
            crew != nullptr && member->getCrewTypeId() != kFateCaptain) {
            crew->removeObjectForIntKey(member->getGameCharacterId());
        }
        writeFate(member, true, rolled, save);
    } else if (entry.side != kCrewSideEnemy) {
        writeFate(member, false, rolled, save);
    }
    getGameDb()->deleteGameCombatCharacter(member->getGameCharacterId());
    if (died) {
        countScore(entry.side == kCrewSideEnemy ? kEnemyKillScore : kOurLossScore);
        // A dead captain's rows stay: the game-over screen reads them.
        if (entry.side == kCrewSideEnemy || member->getCrewTypeId() != kFateCaptain) {
            getGameDb()->deleteGameCharacter(member->getGameCharacterId());
        }
    } else {
        restoreSurvivor(member);
    }
    if (entry.side != kCrewSideEnemy && crewFight.fighterCount(kCrewSideOurs) == 0 && !gameOver) {
        writeDefeat();
    }
    regionMap->commitGame();
    member->release();
}

// The fall of our last fighter loses the fight: the row says so in the
// fall's own commit, so a game closed before the banner goes on at the
// result, never at a choice of fighters for a fight already lost.
void KVCombatCrew::writeDefeat() {
    KVEGameCombatPendingModel* row = pending();
    row->setCombatState(KVCombatStateDefeat);
    row->setResTypeId(5);
    getGameDb()->updateGameCombatPending(row);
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
    writeDefeat();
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
