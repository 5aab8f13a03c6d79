// A turn's component damage: each ship's pool of hit points spread over its
// deck compartments, turned into the crew's wounds, morale loss and deaths;
// the death saves and what a death or a fatal wound writes; and the crew of
// a destroyed small craft.
#include <algorithm>
#include <cstdint>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCSequence.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/combat/KVShipComponentDamage.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameCrewDice.h"
#include "rules/GameValues.h"
#include "ui/widgets/KVCombatCraftSprite.h"

namespace {

constexpr int kCaptainType = 1;
constexpr int kOfficerType = 2;
constexpr float kEngineEffectDelay = 0.25f;
constexpr int kComponentTalent = 49;
constexpr int kCraftLossTalent = 109;
constexpr int kRestoringTalent = 19;
constexpr int kRevenantTrait = 93;
constexpr int kOurDeathsScore = 5;
constexpr int kEnemyDeathsScore = 35;
constexpr int kSaveLogType = 15;
constexpr int kOfficerLogType = 3;
constexpr int kCrewLogType = 2;
constexpr int kCaptainDownReason = 6;

bool noTalent(KVETalentModel* talent) {
    return talent == nullptr || talent->getId() == -1;
}

}  // namespace

// ---- The turn's component damage

void KVCombatShip::resolveComponentDamage() {
    KVEShipEffectModel* theirs = enemyShip->getEffectTotals();
    KVEShipEffectModel* ours = ourShip->getEffectTotals();
    enemyShip->addDamageTaken(theirs->getDotComponent());
    ourShip->addDamageTaken(ours->getDotComponent());
    if (enemyShip->getDamageTaken() > 0 || theirs->getDotComponent() > 0 || theirs->getDotCrew() > 0 ||
        theirs->getDotMorale() >= 1) {
        getGameDb()->updateGameShipCombat(enemyShip->getShip());
        applyComponentDamage(enemyShip, enemyShip->getDamageTaken());
        const int turn = pending()->getCombatTurn();
        if (turn >= 3 && turn <= 9 && randomCoin()) {
            const int amount = randomFrom1(3);
            const int picks = randomFrom1(3);
            regionMap->giveXpToRandomCrew(amount, picks);
        }
    }
    if (ourShip->getDamageTaken() < 1 && ours->getDotComponent() < 1 && ours->getDotCrew() < 1 &&
        ours->getDotMorale() < 1) {
        checkCombatEnd();
        return;
    }
    getGameDb()->updateGameShipCombat(ourShip->getShip());
    applyComponentDamage(ourShip, ourShip->getDamageTaken());
    checkCombatEnd();
}

void KVCombatShip::applyComponentDamage(KVMapShipSprite* ship, int points) {
    const KVComponentHits hits = shipFight->componentDamage(fightShip(ship), points);
    woundCrew(ship, hits.casualties.rolls, hits.casualties.health, hits.casualties.morale);
    if (hits.heavy) {
        refreshShipSystems(ship);
    }
}

// A hit engine sputters a moment later; one knocked past failing also turns
// its exhaust red.
void KVCombatShip::queueEngineEffects(KVMapShipSprite* ship, bool failing) {
    void* side = reinterpret_cast<void*>(static_cast<intptr_t>(ship->getShip()->getShipPlayerId()));
    engine::CCFiniteTimeAction* dying =
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showEngineDead), side);
    engine::CCFiniteTimeAction* damaged =
        failing ? engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showEngineDamaged), side)
                : nullptr;
    runAction(engine::CCSequence::create(engine::CCDelayTime::create(kEngineEffectDelay), dying, damaged, nullptr));
}

void KVCombatShip::engineStruck(KVFightShip* struck, bool failing) {
    KVMapShipSprite* ship = figureOf(struck);
    queueEngineEffects(ship, failing);
    if (!failing && ship == ourShip) {
        playSfx38Alt();
    }
}

void KVCombatShip::woundCrew(KVMapShipSprite* ship, int rolls, int health, int morale) {
    const int gameTurn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    KVETalentModel* saving = getGameDb()->readTalentUsableRandom(gameTurn, kComponentTalent, ship->getShip()->getId());
    const bool ours = ship == ourShip;
    int deaths = 0;
    for (int pass = 0; pass < rolls; ++pass) {
        engine::CCDictionary* crew = ship->getCrew();
        auto* member = crew != nullptr ? static_cast<KVEGameCharacterModel*>(crew->randomObject()) : nullptr;
        if (member == nullptr) {
            break;
        }
        member->retain();
        const bool captain = member->getCrewTypeId() == kCaptainType;
        const bool spared = pending()->getCombatTurn() <= 1 && captain;
        if (!spared && countLaunchedCraft(ship->getShip()->getShipPlayerId()) > 0 &&
            getGameDb()->countGameSmallCraftLaunchedByPilot(ship->getShip()->getId(), member->getGameCharacterId()) >
                0) {
            member->release();
            continue;
        }
        if (!spared) {
            int wound = randomFrom1(health);
            int shaken = randomFrom1(morale);
            if (const int limit = KVShipComponentDamage::woundLimit(member->getCrewTypeId())) {
                wound = std::min(wound, limit);
                shaken = std::min(shaken, KVShipComponentDamage::moraleLimit(member->getCrewTypeId()));
            }
            member->takeDamage(wound, GameCrewDice::shared());
            member->loseSpirit(shaken, GameCrewDice::shared());
        }
        if (member->getHealth() < 1) {
            if (noTalent(saving)) {
                deaths += applyCrewCasualties(ship, member);
            } else if (saving->getResultType() == kRestoringTalent) {
                KVEGameCharacterModel* holder = ship->findCrewMember(saving->getGameCharacterId());
                const int skill = holder != nullptr ? holder->getSkillByKey(saving->getSkillType()) : 0;
                member->setHealth(skill + 20 + 3 * ship->getComponentSummary()->getMedicalRating());
                getGameDb()->updateCharacterHealthSpirit(member);
                getGameDb()->updateTalentUsedTurn(gameTurn, saving->getGameTalentId());
                saving->setId(-1);
                if (ours) {
                    const std::string holderName = holder != nullptr ? holder->getDisplayName() : "";
                    addLogLine(rowFormat("%s's %s Talent saved %s from imminent death, restoring HP to %d.",
                                         holderName.c_str(), saving->getTalentName().c_str(),
                                         member->getDisplayName().c_str(), member->getHealth()));
                    logCaptainsLog(rowFormat("%s's %s Talent saved %s from imminent death during a ship combat.",
                                             holderName.c_str(), saving->getTalentName().c_str(),
                                             member->getDisplayName().c_str()),
                                   kSaveLogType);
                }
            }
        } else {
            getGameDb()->updateCharacterHealthSpirit(member);
        }
        member->release();
        if (captain) {
            break;
        }
    }
    if (deaths > 0) {
        KVCombatShipLoader::readJobSkills(ship, getGameDb());
    }
}

// ---- Fatal wounds

bool KVCombatShip::deathSave(KVEGameCharacterModel* member) {
    const int chance = regionMap->crewTraitBonus(member->getGameCharacterId());
    const int roll = randomFrom1(100);
    if (roll <= chance) {
        return true;
    }
    KVEGameCharacterTraitModel* revenant = member->findTrait(kRevenantTrait);
    if (revenant == nullptr) {
        return false;
    }
    getGameDb()->deleteGameCharacterTrait(revenant->getId());
    if (member->getTraits() != nullptr) {
        member->getTraits()->removeObject(revenant);
    }
    const std::string text = rowFormat(
        "%s, a level %d %s, survived a fatal wound because of their Revenant Trait, which has now faded away.",
        member->getDisplayName().c_str(), member->getLevel(), jobName(member).c_str());
    logCaptainsLog(text, kSaveLogType);
    addLogLine(text);
    return true;
}

void KVCombatShip::surviveWound(KVMapShipSprite* ship, KVEGameCharacterModel* member) {
    const int health = randomFrom1(10);
    member->setHealth(member->getAttFortitude() + health + 5);
    const int spirit = randomFrom1(15);
    member->setSpirit(member->getAttResilience() + spirit + 25);
    member->heal(3 * ship->getComponentSummary()->getMedicalRating());
    getGameDb()->updateCharacterHealthSpirit(member);
}

int KVCombatShip::applyCrewCasualties(KVMapShipSprite* ship, KVEGameCharacterModel* member) {
    const bool ours = ship == ourShip;
    const bool captain = member->getCrewTypeId() == kCaptainType;
    const bool officer = member->getCrewTypeId() == kOfficerType;
    const char* word = "mortally";
    bool survives = false;
    if (ours) {
        const int defeatMode = getGameData() != nullptr ? getGameData()->getDefeatMode() : 2;
        if ((defeatMode <= 1 && captain) || (defeatMode <= 0 && officer)) {
            survives = true;
            word = "grievously";
        } else {
            survives = deathSave(member);
        }
    }
    removeCraftOf(ship, member);
    if (captain) {
        if (!ours) {
            queueEnding(KVShipActionVictory, kCaptainDownReason);
            return 1;
        }
        queueEnding(KVShipActionDefeat, kCaptainDownReason);
        const std::string text =
            rowFormat("%s (%s) has been %s wounded during combat at level %d.", member->getDisplayName().c_str(),
                      jobName(member).c_str(), word, member->getLevel());
        logCaptainsLog(text, kOfficerLogType);
        addLogLine(text);
        if (survives) {
            surviveWound(ship, member);
        }
        return 0;
    }
    if (survives) {
        surviveWound(ship, member);
        addLogLine(rowFormat("%s, a level %d %s, has survived a fatal wound with Death Save %d%%.",
                             member->getDisplayName().c_str(), member->getLevel(), jobName(member).c_str(),
                             regionMap->crewTraitBonus(member->getGameCharacterId())));
        regionMap->checkCrewTraits(member, kComponentTalent, 0);
        return 0;
    }
    const int id = member->getGameCharacterId();
    getGameDb()->updateGameSmallCraftRemovePilot(id);
    engine::CCArray* rows = ship->getSmallCraft();
    for (int i = rows != nullptr ? static_cast<int>(rows->count()) - 1 : -1; i >= 0; --i) {
        auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
        if (row->getGameCharacterId() == id) {
            row->setGameCharacterId(0);
            break;
        }
    }
    if (ours) {
        regionMap->recoverCrewGear(id);
        countScore(kOurDeathsScore);
        const std::string text =
            rowFormat("%s, a level %d %s, has died during a combat.", member->getDisplayName().c_str(),
                      member->getLevel(), jobName(member).c_str());
        addLogLine(text);
        logCaptainsLog(officer ? rowFormat("Officer %s", text.c_str()) : text,
                       officer ? kOfficerLogType : kCrewLogType);
    } else {
        countScore(kEnemyDeathsScore);
    }
    if (member->getStoryCharacterId() > 0) {
        regionMap->applyBlockCode(member);
    }
    getGameDb()->deleteGameCharacter(id);
    ship->getCrew()->removeObjectForIntKey(id);
    return 1;
}

void KVCombatShip::removeCraftOf(KVMapShipSprite* ship, KVEGameCharacterModel* member) {
    engine::CCArray* list = craftListOf(ship);
    for (int i = list != nullptr ? static_cast<int>(list->count()) - 1 : -1; i >= 0; --i) {
        auto* craft = static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
        if (craft->getSmallCraft()->getGameCharacterId() == member->getGameCharacterId()) {
            explodeCraft(craft);
            removeCraft(craft);
        }
    }
}

// The craft's row leaves the save, its ship's list and its side's list.
void KVCombatShip::removeCraft(KVCombatCraftSprite* craft) {
    craft->retain();
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    getGameDb()->deleteGameSmallCraft(row->getId());
    KVMapShipSprite* owner = row->getGameShipId() == ourShip->getShip()->getId() ? ourShip : enemyShip;
    if (owner->getSmallCraft() != nullptr) {
        owner->getSmallCraft()->removeObject(row);
    }
    removeExplodedCraft(craft);
    for (engine::CCArray* list : {ourCraft, enemyCraft}) {
        list->removeObject(craft);
    }
    craft->release();
}

// ---- A destroyed small craft

void KVCombatShip::destroyCraft(KVShipCombatAction action) {
    if (action.targetCraft == nullptr) {
        return;
    }
    action.targetCraft->retain();  // released with its crew's fate
    explodeCraft(action.targetCraft);
    action.type = KVShipActionCraftCrewFate;
    queueFollowUp(action);
}

void KVCombatShip::resolveCraftDestructionCasualties(const KVShipCombatAction& action) {
    KVCombatCraftSprite* craft = action.targetCraft;
    if (craft == nullptr) {
        return;
    }
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    const int pilotId = row->getGameCharacterId();
    KVEGameCharacterModel* pilot = ourShip->findCrewMember(pilotId);
    if (row->getGameShipId() != ourShip->getShip()->getId()) {
        countScore(kEnemyDeathsScore);
        getGameDb()->deleteGameCharacter(pilotId);
        // The dead pilot leaves the enemy's crew too, or the crew checks
        // would still count them aboard.
        if (enemyShip->getCrew() != nullptr) {
            enemyShip->getCrew()->removeObjectForIntKey(pilotId);
        }
    } else if (pilot != nullptr) {
        pilot->retain();
        const bool saved = deathSave(pilot);
        const int gameTurn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
        KVETalentModel* talent =
            getGameDb()->readTalentUsableRandom(gameTurn, kCraftLossTalent, ourShip->getShip()->getId());
        const bool officer = pilot->getCrewTypeId() == kOfficerType;
        if (noTalent(talent) && !saved) {
            const std::string text =
                rowFormat("%s, a level %d %s, has died during craft destruction.", pilot->getDisplayName().c_str(),
                          pilot->getLevel(), jobName(pilot).c_str());
            logCaptainsLog(officer ? rowFormat("Officer %s", text.c_str()) : text,
                           officer ? kOfficerLogType : kCrewLogType);
            addLogLine(text);
            countScore(kOurDeathsScore);
            getGameDb()->deleteGameCharacter(pilotId);
            ourShip->getCrew()->removeObjectForIntKey(pilotId);
        } else {
            if (!noTalent(talent)) {
                getGameDb()->updateTalentUsedTurn(gameTurn, talent->getGameTalentId());
                KVEGameCharacterModel* holder = ourShip->findCrewMember(talent->getGameCharacterId());
                const std::string text = rowFormat(
                    "%s's %s Talent saved %s from imminent death in the destruction of the %s.",
                    holder != nullptr ? holder->getDisplayName().c_str() : "", talent->getTalentName().c_str(),
                    pilot->getDisplayName().c_str(), row->getCraftName().c_str());
                addLogLine(text);
                logCaptainsLog(text, kSaveLogType);
            }
            const std::string text =
                rowFormat("%s, a level %d %s, survived a craft destruction.", pilot->getDisplayName().c_str(),
                          pilot->getLevel(), jobName(pilot).c_str());
            logCaptainsLog(officer ? rowFormat("Officer %s", text.c_str()) : text,
                           officer ? kOfficerLogType : kCrewLogType);
            addLogLine(text);
            const int health = randomFrom1(10);
            pilot->setHealth(pilot->getAttFortitude() + health + 5);
            const int spirit = randomFrom1(15);
            pilot->setSpirit(pilot->getAttResilience() + spirit + 25);
            pilot->heal(3 * ourShip->getComponentSummary()->getMedicalRating());
            regionMap->checkCrewTraits(pilot, kComponentTalent, 0);
            getGameDb()->updateCharacterHealthSpirit(pilot);
        }
        pilot->release();
    }
    removeCraft(craft);
    craft->release();
}

// ---- Records

void KVCombatShip::logCaptainsLog(const std::string& text, int entryType) {
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(getGameData() != nullptr ? getGameData()->getTurn() : 0);
    entry->setLogEntry(text);
    entry->setEntryTypeId(entryType);
    KVERegionModel* region = regionMap->getCurrentRegion();
    entry->setRegionId(region != nullptr ? region->getId() : 0);
    getGameDb()->insertCaptainsLog(entry);
}

void KVCombatShip::countScore(int scoreType) {
    KVEGameScoreModel* score = getGameDb()->readGameScore(scoreType);
    if (score == nullptr) {
        return;
    }
    score->setScoreValue(score->getScoreValue() + 1);
    getGameDb()->updateGameScore(score);
    regionMap->checkAwards(score);
}

std::string KVCombatShip::jobName(KVEGameCharacterModel* member) {
    return getDataDb()->readJobConfigName(member->getJobType(), false);
}
