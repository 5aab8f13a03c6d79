// Prize claims on the victory screen: while a conflict of the beaten faction
// runs and the captain stands high enough with the other side, the crew's
// prize-claim talents offer to take the disabled ship before that side's
// faction court; a claim pays the court's fee, makes the ship ours (docked
// at the court's zone, her crew and cargo gone), moves the conflict on and
// costs reputation with the beaten faction and its allies.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

constexpr int kPrizeTalentAction = 97;
constexpr int kPrizeCourtlessZoneType = 9;
constexpr int kPrizeScore = 6;
constexpr int kPrizeWarhawkTrait = 178;
constexpr int kPrizeAllianceConflict = 5;

// Whether a conflict lets a captain of this standing with the other side
// claim a ship of this captain kind.
bool prizeQualifies(int conflictType, int aiType, const KVECharacterRankModel& rank) {
    auto kindIn = [aiType](std::initializer_list<int> kinds) {
        return std::find(kinds.begin(), kinds.end(), aiType) != kinds.end();
    };
    switch (conflictType) {
    case 2:
        return kindIn({5, 2, 3}) && rank.getRank() >= 5;
    case 3:
        return kindIn({7, 3, 8}) && rank.getEdict() >= 1;
    case 4:
        return kindIn({4, 1, 8, 3}) && rank.getRank() >= 5;
    default:
        return false;
    }
}

struct PrizeTerms {
    int talentType;
    int risk;
    double feeFactor;
};

constexpr PrizeTerms kPrizeTerms[] = {{359, 70, 0.3}, {360, 10, 0.6}, {361, 0, 0.75},
                                      {497, 40, 0.5}, {510, 40, 0.5}, {704, 70, 0.6}};

}  // namespace

void KVCombatResolutionVictory::addPrizeClaims() {
    KWGGameDb* gameDb = getGameDb();
    const int faction = enemyFactionId();
    KVEShipTypeModel* shipType = getEnemyShip()->getShipType();
    const int cost = shipType != nullptr ? shipType->getShipCost() : 0;
    const std::string typeName = shipType != nullptr ? shipType->getShipTypeName() : std::string();
    engine::CCArray* conflicts = gameDb->readGameConflictsByFaction(faction);
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
        const int other = conflict->opponentOf(faction);
        KVECharacterRankModel* rank = getGameMap()->getCharacterRank(other);
        if (rank == nullptr || !prizeQualifies(conflict->getConflictType(), getPending()->getAiType(), *rank)) {
            continue;
        }
        engine::CCArray* claims = gameDb->readTalentsUsableByAction(getGameData()->getTurn(), kPrizeTalentAction,
                                                                    ourShip()->getShip()->getId());
        for (unsigned int j = 0; j < claims->count(); ++j) {
            auto* talent = static_cast<KVETalentModel*>(claims->objectAtIndex(j));
            prepareCourtClaim(rank, talent, cost, conflict);
            talent->setTalentName2(rowFormat(
                "Claim the %s as a Prize Ship during the %s between %s and %s, paying %s in Court Fees and risking "
                "%d Reputation.",
                typeName.c_str(), conflictTypeName(conflict->getConflictType()), factionShortName(faction),
                factionShortName(other), formatMoney(talent->getCourtFee()), talent->getReputationRisk()));
            getTalents()->addObject(talent);
        }
    }
}

void KVCombatResolutionVictory::prepareCourtClaim(KVECharacterRankModel* rank, KVETalentModel* talent, int cost,
                                                  KVEGameConflictModel* conflict) {
    talent->setConflictId(conflict->getId());
    for (const PrizeTerms& terms : kPrizeTerms) {
        if (terms.talentType == talent->getTalentType()) {
            talent->setCourtFee(static_cast<int>(terms.feeFactor * cost));
            talent->setCourtFaction(rank->getFactionId());
            talent->setReputationRisk(terms.risk);
            return;
        }
    }
}

void KVCombatResolutionVictory::claimPrize(KVETalentModel* talent) {
    KWGGameDb* gameDb = getGameDb();
    KVXGameDataModel* game = getGameData();
    const int fee = talent->getCourtFee();
    const int court = talent->getCourtFaction();
    if (game->getMoney() < fee) {
        showToast("We cannot afford the court fees to claim this ship as a prize ship.");
        buildCommands();
        return;
    }
    KVEGameCharacterModel* member = ourShip()->findCrewMember(talent->getGameCharacterId());
    const std::string holder = member != nullptr ? member->getDisplayName() : std::string();
    KVERegionModel* region = getGameMap()->getCurrentRegion();
    KVEMapZoneModel* zone = gameDb->readMapZoneBestByNotTypeRandomInRegion(
        kPrizeCourtlessZoneType, region != nullptr ? region->getId() : -1, court);
    if (zone == nullptr || zone->getId() == -1) {
        addReport("Faction Court Not Found",
                  rowFormat("There is no %s Faction Court within this quadrant, so %s's %s Talent did not activate.",
                            factionShortName(court), holder.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    takePrizeShip(zone);
    game->setMoney(std::max(game->getMoney() - fee, 0));
    game->setTurn(game->getTurn() < 20 ? 35 : game->getTurn() + 16);
    gameDb->updateGameDataPosition(game);
    KVEShipTypeModel* shipType = getEnemyShip()->getShipType();
    const std::string typeName = shipType != nullptr ? shipType->getShipTypeName() : std::string();
    addReport("Prize Ship Claimed",
              rowFormat("At the nearby %s Faction Court on %s, %s's %s Talent claimed the %s as a prize ship.",
                        factionShortName(court), zone->getName().c_str(), holder.c_str(),
                        talent->getTalentName().c_str(), typeName.c_str()),
              talent->getPngPath());
    countScore(kPrizeScore);
    KVEGameConflictModel* conflict = gameDb->readGameConflict(talent->getConflictId());
    if (conflict != nullptr && conflict->getId() != -1) {
        scorePrizeInConflict(conflict, court);
    }
    chargeCourtReputation(talent, court, fee);
    storeOrderState();
    finishTalent(talent, true, true);
}

// The beaten ship becomes ours, docked at the court's zone; the fight's
// end keeps her.
void KVCombatResolutionVictory::takePrizeShip(KVEMapZoneModel* zone) {
    KWGGameDb* gameDb = getGameDb();
    KVEGameShipModel* prize = getEnemyShip()->getShip();
    KVEGameCombatPendingModel* pending = getPending();
    pending->setResTypeId(KVVictoryPrize);
    pending->setCombatShipId(0);
    prize->setMapZoneId(zone->getId());
    prize->setShipPlayerId(-1);
    gameDb->updateShipMapZone(prize->getId(), zone->getId());
    KVEShipTypeModel* shipType = getEnemyShip()->getShipType();
    if (shipType != nullptr) {
        prize->setDisplayName(shipType->getShipTypeName());
        gameDb->updateGameShipName(prize->getId(), shipType->getShipTypeName().c_str());
    }
    gameDb->updateGameShipBuild(prize);
    gameDb->deleteGameShipCrew(prize->getId());
}

void KVCombatResolutionVictory::scorePrizeInConflict(KVEGameConflictModel* conflict, int court) {
    KVRegionMap* map = getGameMap();
    const int other = conflict->opponentOf(court);
    int gain = halfPlusRandomHalf(20);
    std::string note;
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    if (captain != nullptr && captain->hasTrait(kPrizeWarhawkTrait)) {
        const int drawn = halfPlusRandomHalf(12);
        const int xp = static_cast<int>(getGameData()->getXpScale() * drawn);
        map->giveCrewXp(captain->getId(), xp);
        map->refreshShipJobs();
        const int extraDraw = randomFrom1(2);
        const int extra = 1 + extraDraw;
        gain += extra;
        note = rowFormat(
            "%s's Warhawk Trait has increased our impact to the Conflict Score by +%d and earned %d "
            "personal XP.",
            captain->getDisplayName().c_str(), extra, xp);
    }
    map->addConflictScore(conflict, court, gain);
    getGameDb()->updateGameConflict(conflict);
    KVECharacterRankModel* courtRank = map->getCharacterRank(court);
    const int rep = halfPlusRandomHalf(30);
    courtRank->addReputation(rep);
    getGameDb()->updateCharacterRank(courtRank);
    addReport("Conflict Victory",
              rowFormat("Our actions have added +%d Conflict Score for %s in their %s against %s and we have gained "
                        "+%d Rep with %s. %s",
                        gain, factionName(court), conflictTypeName(conflict->getConflictType()),
                        factionShortName(other), rep, factionShortName(court), note.c_str()),
              "clist_prize_ship.png");
}

void KVCombatResolutionVictory::chargeCourtReputation(KVETalentModel* talent, int court, int fee) {
    KWGGameDb* gameDb = getGameDb();
    const int faction = enemyFactionId();
    const int risk = talent->getReputationRisk();
    KVECharacterRankModel* enemyRank = getEnemyRank();
    KVECharacterRankModel* change = enemyRank->applyReputationLoss(risk);
    gameDb->updateCharacterRank(enemyRank);
    reportRankLoss(change);
    addReport("Court Reputation Loss",
              rowFormat("While our claim is justified by the ongoing Conflict, the %s are enraged by our action. We "
                        "lost %d Reputation.",
                        factionShortName(faction), risk),
              "clist_result_reploss.png");
    addReport("Court Fees Paid",
              rowFormat("Our claim is judged valid, but the %s must be paid. We have tithed %s for the towing, "
                        "docking and court fees.",
                        factionShortName(court), formatMoney(fee)),
              "clist_result_tribute.png");
    engine::CCArray* alliances = gameDb->readGameConflicts(faction, kPrizeAllianceConflict);
    for (unsigned int i = 0; i < alliances->count(); ++i) {
        const int ally = static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i))->opponentOf(faction);
        const int loss = halfPlusRandomHalf(30);
        reportReputationLoss(getGameMap()->getCharacterRank(ally), loss,
                             rowFormat("Our actions echo through the %s and %s Alliance", factionShortName(faction),
                                       factionShortName(ally)));
    }
}
