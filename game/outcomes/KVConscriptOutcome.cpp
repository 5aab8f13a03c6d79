/*
 * Moves a beaten ship's crew member into our crew, writing each change both to the model in hand
 * and to the save. The pressing first checks for a berth, then settles ship, morale, traits, pay
 * and home zone, and only then hands the member to the running game and reports it. Morale comes
 * first because the talent that sets it also decides whether the press traits are rolled. The
 * steps share the victory setup and draw random numbers as they go, so changing their order
 * changes the results for a given run of draws.
 */
#include "game/outcomes/KVConscriptOutcome.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RecruitTraits.h"

namespace {

// The character type that marks plain crew; candidates() reads no other type from the beaten ship.
constexpr int kConscriptCrewType = 3;
constexpr int kStarColours = 4;
constexpr int kPressTalentAction = 84;
constexpr int kCharismaTalentResult = 1;
constexpr int kPressedScore = 23;
constexpr int kPressedLogEntry = 14;
// The one home zone trait the newcomer is recorded as knowing from the start.
constexpr int kHomeTraitKnown = 50;

// Pairs of trait id and weight. The weights add up to 66, so trait 108 with 10 holds about 15
// percent of the total. No id stands in both tables, so the two rolls cannot give the same trait
// twice.
const std::vector<std::pair<int, int>> kPressFirstTraits = {{108, 10}, {110, 8}, {59, 8}, {139, 8},
                                                            {42, 8},   {196, 8}, {97, 8}, {31, 8}};
const std::vector<std::pair<int, int>> kPressSecondTraits = {{95, 5},  {105, 10}, {85, 8}, {79, 16},
                                                             {96, 10}, {145, 4},  {89, 10}};

// Builds a new roller for each roll, so no weights carry over from one table to the other.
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

// The members come from the save as bare rows, so each is filled in here with what the list shows.
// Members already pressed have had their ship changed in the save and no longer count as aboard
// her.
engine::CCArray* KVConscriptOutcome::candidates() {
    KWGGameDb* gameDb = victory.context.gameDb;
    engine::CCArray* crew = gameDb->readGameCharactersByShip(victory.pending->getCombatShipId(), kConscriptCrewType);
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        member->setCharacterType(dataDb->readCharacterType(member->getCharacterId()));
        member->setJobBonus(gameDb->readGameJobSkillBonus(member->getId()));
        member->loadDataModels(*dataDb);
        member->setJobTitle(dataDb->readJobConfigName(member->getJobType(), true));
    }
    return crew;
}

int KVConscriptOutcome::star(KVEGameCharacterModel* member) {
    // Steps through 0 to 4 and wraps: 3 becomes 4, and 4 becomes 0, which is no star.
    const int star = member->getIsStarred() + 1 > kStarColours ? 0 : member->getIsStarred() + 1;
    member->setIsStarred(star);
    // The save's star setter finds the member by its crew row.
    victory.context.gameDb->updateCharacterStarred(member->getId(), star);
    return star;
}

// Capacity comes from the running game but the head count from the save. With room for 30 and 28
// aboard it gives 2; an overfull ship gives a negative number, which press() refuses just like 0.
int KVConscriptOutcome::freeBerths() {
    return victory.game->crewCapacity() -
           victory.context.gameDb->countGameCharacterCrewByShip(victory.game->ourShipId());
}

bool KVConscriptOutcome::press(KVEGameCharacterModel* member) {
    // Checked before the first write, so a refused pressing leaves both the member and the save as
    // they were.
    if (freeBerths() <= 0) {
        return false;
    }
    KWGGameDb* gameDb = victory.context.gameDb;
    const int shipId = victory.game->ourShipId();
    const int turn = victory.context.gameData->getTurn();
    member->setGameShipId(shipId);
    member->setCreatedTurn(turn);
    gameDb->updateCharacterGameShip(member->getGameCharacterId(), shipId, turn);
    // Stays true unless a charisma talent sets the morale.
    bool traitsRolled = true;
    setConscriptMorale(member, traitsRolled);
    member->setCharacterType(dataDb->readCharacterType(member->getCharacterId()));
    if (traitsRolled) {
        rollConscriptTraits(member);
    }
    // Comes after the rolled traits are inserted, because it reads trait effects back from the
    // save.
    settleConscript(member);
    addHomeZone(member);
    // Read only now, so that the model holds the press traits and the home zone's traits together.
    member->setTraits(gameDb->readGameCharacterTraits(member->getGameCharacterId()));
    victory.game->takeAboard(member);
    reportPressing(member);
    return true;
}

// A conscription talent of the crew sets the newcomer's morale; without one
// it starts at 25. However high the talent lifts it, morale stays within
// the member's maximum.
void KVConscriptOutcome::setConscriptMorale(KVEGameCharacterModel* member, bool& traitsRolled) {
    KWGGameDb* gameDb = victory.context.gameDb;
    const int turn = victory.context.gameData->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kPressTalentAction, victory.game->ourShipId());
    // No talent may come back as null or as a model with id -1; both count as none.
    const bool found = talent != nullptr && talent->getId() != -1;
    int spirit = 25;
    if (found && talent->getResultType() == kCharismaTalentResult) {
        KVEGameCharacterModel* holder = victory.game->findCrewMember(talent->getGameCharacterId());
        // A holder with charisma 15 gives 75; a holder not found among the crew gives the plain
        // 60.
        spirit = (holder != nullptr ? holder->getAttCharisma() : 0) + 60;
        traitsRolled = false;
    } else if (found) {
        spirit = 45;
    }
    // Capped before it is saved, so the save and the model agree. A member whose maximum is 40
    // gets 40 from a talent worth 75.
    spirit = std::min(spirit, member->getMaxSpirit());
    gameDb->updateCharacterSpirit(member->getGameCharacterId(), spirit);
    member->setSpirit(spirit);
    // Any talent found is marked as used this turn, even when the member's maximum swallowed its
    // gain.
    if (found) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
}

void KVConscriptOutcome::rollConscriptTraits(KVEGameCharacterModel* member) {
    const int first = rollPressTrait(kPressFirstTraits);
    insertTrait(victory.context.gameDb, member->getGameCharacterId(), first, 1);
    const int second = rollPressTrait(kPressSecondTraits);
    insertTrait(victory.context.gameDb, member->getGameCharacterId(), second, 1);
}

// Brings the model's derived values up to date and sets the pay. The data models are loaded before
// the effects are rebuilt, and the trait effects are added last, on top of the rebuilt ones.
void KVConscriptOutcome::settleConscript(KVEGameCharacterModel* member) {
    KWGGameDb* gameDb = victory.context.gameDb;
    const int id = member->getId();
    member->setJobBonus(gameDb->readGameJobSkillBonus(id));
    member->loadDataModels(*dataDb);
    member->rebuildEffects(*dataDb);
    member->setTalentCount(gameDb->countGameTalents(id));
    member->setJobLevelTotal(gameDb->sumGameJobLevels(id));
    const int turn = victory.context.gameData->getTurn();
    member->setPayTurn(turn);
    gameDb->updateCharacterPayTurn(id, turn);
    const int level = member->getLevel();
    const int extra = randomFrom1(level);
    // The cast drops the fraction: level 4, a draw of 3 and a scale of 1.5 give 37 times 1.5, or
    // 55.5, paid as 55.
    const int pay = static_cast<int>(victory.context.gameData->getLvlScale() * (level + extra + 30));
    member->setPayRate(pay);
    gameDb->updateCharacterPayRate(id, pay);
    if (engine::CCArray* effects = gameDb->readTraitEffects(id)) {
        for (unsigned int i = 0; i < effects->count(); ++i) {
            member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
        }
    }
}

void KVConscriptOutcome::addHomeZone(KVEGameCharacterModel* member) {
    KWGGameDb* gameDb = victory.context.gameDb;
    KVEMapZoneModel* zone = gameDb->readMapZoneRandomByFaction(member->getFactionId(), 0);
    // With no zone found for the faction, -1 is stored in the model and the save, and the check
    // below then ends the method without any home traits.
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

// Runs last, once the member is aboard: raises the score, shows the report, lowers the reputation
// and writes the log. The job name is read once so that the report and the log use the same words.
void KVConscriptOutcome::reportPressing(KVEGameCharacterModel* member) {
    raiseOutcomeScore(victory.context.gameDb, victory.game, kPressedScore);

    KVVictoryOutcome rules(victory);
    const std::string job = dataDb->readJobConfigName(member->getJobType(), false);
    rules.report("Crew Pressed",
                 rowFormat("We have pressed a level %d %s into service in our Crew.", member->getLevel(), job.c_str()),
                 "clist_result_presscrew.png");
    const int loss = randomFrom1(6);
    rules.loseEnemyReputation(loss);

    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(victory.context.gameData->getTurn());
    log->setEntryTypeId(kPressedLogEntry);
    log->setRegionId(victory.game->currentRegionId());
    log->setLogEntry(rowFormat(
        "Pressed %s, a level %d %s, into service from the %s %s.", member->getDisplayName().c_str(), member->getLevel(),
        job.c_str(), factionShortName(member->getFactionId()), characterTypeName(victory.pending->getAiType())));
    victory.context.gameDb->insertCaptainsLog(log);
}
