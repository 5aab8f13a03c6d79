// The conscript screen's pressing of a member into our crew.
#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResoVicDel.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RecruitTraits.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kPressTalentAction = 84;
constexpr int kCharismaTalentResult = 1;
constexpr int kPressedScore = 23;
constexpr int kPressedLogEntry = 14;
constexpr int kHomeTraitKnown = 50;

const std::vector<std::pair<int, int>> kPressFirstTraits = {{108, 10}, {110, 8}, {59, 8}, {139, 8},
                                                            {42, 8},   {196, 8}, {97, 8}, {31, 8}};
const std::vector<std::pair<int, int>> kPressSecondTraits = {{95, 5},  {105, 10}, {85, 8}, {79, 16},
                                                             {96, 10}, {145, 4},  {89, 10}};

int rollPressTrait(const std::vector<std::pair<int, int>>& weights) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const auto& each : weights) {
        roller->setWeight(each.first, each.second);
    }
    return roller->roll();
}

void insertTrait(KWGGameDb* gameDb, int gameCharacterId, int traitId, int known) {
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->setGameCharacterId(gameCharacterId);
    trait->setTraitId(traitId);
    trait->setCharacterKnows(known);
    gameDb->insertGameCharacterTrait(trait);
}

}  // namespace

bool KVCombatResolutionVictoryEnslave::pressMember(int index) {
    KVMapShipSprite* ours = regionMap->getShipSprite();
    KWGGameDb* gameDb = getGameDb();
    const int shipId = ours->getShip()->getId();
    const int count = gameDb->countGameCharacterCrewByShip(shipId);
    const int capacity = ours->crewCapacity();
    if (index < 0 || index >= static_cast<int>(shownCrew->count()) || count >= capacity) {
        return false;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
    member->retain();
    showToast("Crew conscripted!");
    const int turn = getGameData()->getTurn();
    member->setGameShipId(shipId);
    member->setCreatedTurn(turn);
    gameDb->updateCharacterGameShip(member->getGameCharacterId(), shipId, turn);
    bool traitsRolled = true;
    setConscriptMorale(member, traitsRolled);
    member->setCharacterType(getDataDb()->readCharacterType(member->getCharacterId()));
    if (traitsRolled) {
        rollConscriptTraits(member);
    }
    settleConscript(member);
    addHomeZone(member);
    member->setTraits(gameDb->readGameCharacterTraits(member->getGameCharacterId()));
    ours->getCrew()->setObjectForIntKey(member, member->getGameCharacterId());
    regionMap->rebuildShipJobs();
    reportPressing(member);
    if (count + 1 < capacity) {
        selectedIndex = -1;
        candidates->removeObject(member);
        reloadCrew(false);
    } else {
        navigateBack(false);
    }
    member->release();
    return true;
}

// A conscription talent of the crew sets the newcomer's morale; without one
// it starts at 25. However high the talent lifts it, morale stays within
// the member's maximum.
void KVCombatResolutionVictoryEnslave::setConscriptMorale(KVEGameCharacterModel* member, bool& traitsRolled) {
    KWGGameDb* gameDb = getGameDb();
    KVMapShipSprite* ours = regionMap->getShipSprite();
    const int turn = getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kPressTalentAction, ours->getShip()->getId());
    const bool found = talent != nullptr && talent->getId() != -1;
    int spirit = 25;
    if (found && talent->getResultType() == kCharismaTalentResult) {
        KVEGameCharacterModel* holder = ours->findCrewMember(talent->getGameCharacterId());
        spirit = (holder != nullptr ? holder->getAttCharisma() : 0) + 60;
        traitsRolled = false;
    } else if (found) {
        spirit = 45;
    }
    spirit = std::min(spirit, member->getMaxSpirit());
    gameDb->updateCharacterSpirit(member->getGameCharacterId(), spirit);
    member->setSpirit(spirit);
    if (found) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
}

void KVCombatResolutionVictoryEnslave::rollConscriptTraits(KVEGameCharacterModel* member) {
    const int first = rollPressTrait(kPressFirstTraits);
    insertTrait(getGameDb(), member->getGameCharacterId(), first, 1);
    const int second = rollPressTrait(kPressSecondTraits);
    insertTrait(getGameDb(), member->getGameCharacterId(), second, 1);
}

void KVCombatResolutionVictoryEnslave::settleConscript(KVEGameCharacterModel* member) {
    KWGGameDb* gameDb = getGameDb();
    KWGDataDb* dataDb = getDataDb();
    const int id = member->getId();
    member->setJobBonus(gameDb->readGameJobSkillBonus(id));
    member->loadDataModels(*dataDb);
    member->rebuildEffects(*dataDb);
    member->setTalentCount(gameDb->countGameTalents(id));
    member->setJobLevelTotal(gameDb->sumGameJobLevels(id));
    const int turn = getGameData()->getTurn();
    member->setPayTurn(turn);
    gameDb->updateCharacterPayTurn(id, turn);
    const int level = member->getLevel();
    const int extra = randomFrom1(level);
    const int pay = static_cast<int>(getGameData()->getLvlScale() * (level + extra + 30));
    member->setPayRate(pay);
    gameDb->updateCharacterPayRate(id, pay);
    if (engine::CCArray* effects = gameDb->readTraitEffects(id)) {
        for (unsigned int i = 0; i < effects->count(); ++i) {
            member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
        }
    }
}

void KVCombatResolutionVictoryEnslave::addHomeZone(KVEGameCharacterModel* member) {
    KWGGameDb* gameDb = getGameDb();
    KVEMapZoneModel* zone = gameDb->readMapZoneRandomByFaction(member->getFactionId(), 0);
    const int homeId = zone != nullptr ? zone->getId() : -1;
    member->setHomeMapZoneId(homeId);
    gameDb->updateGameCharacterHomeZone(member->getGameCharacterId(), homeId);
    KVEMapZoneModel* home = gameDb->readMapZone(homeId);
    if (home == nullptr || home->getId() == -1) {
        return;
    }
    for (int traitId : rollRecruitTraits(*home, false, -1)) {
        insertTrait(gameDb, member->getGameCharacterId(), traitId, traitId == kHomeTraitKnown ? 1 : 0);
    }
}

void KVCombatResolutionVictoryEnslave::reportPressing(KVEGameCharacterModel* member) {
    KWGGameDb* gameDb = getGameDb();
    KVEGameScoreModel* score = gameDb->readGameScore(kPressedScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    regionMap->checkAwards(score);

    const std::string job = getDataDb()->readJobConfigName(member->getJobType(), false);
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setTitle("Crew Pressed");
    row->setText(rowFormat("We have pressed a level %d %s into service in our Crew.", member->getLevel(), job.c_str()));
    row->setImageName("clist_result_presscrew.png");
    row->setItemId(1);
    row->setType(1);
    row->setRefId(-1);
    row->setDisabled(1);
    victoryDelegate->addReportRow(row);
    const int loss = randomFrom1(6);
    victoryDelegate->loseEnemyReputation(loss);

    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(getGameData()->getTurn());
    log->setEntryTypeId(kPressedLogEntry);
    log->setRegionId(regionMap->getCurrentRegion() != nullptr ? regionMap->getCurrentRegion()->getId() : 0);
    log->setLogEntry(rowFormat("Pressed %s, a level %d %s, into service from the %s %s.",
                               member->getDisplayName().c_str(), member->getLevel(), job.c_str(),
                               factionShortName(member->getFactionId()),
                               characterTypeName(combatDelegate->getCombatPending()->getAiType())));
    gameDb->insertCaptainsLog(log);
}
