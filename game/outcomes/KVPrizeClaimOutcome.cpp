/*
 * Lets the player claim a beaten ship through the court of a faction in conflict with her own.
 * offerClaims writes the terms of each claim onto the talent itself, and claimPrize reads the fee,
 * court, risk and conflict back from it, so a talent has to pass through the first before the
 * second. A claim is refused for want of money or of a court before the ship, money or turn
 * change. Once it goes through, the ship is handed over first, then come payment and time, the
 * score, the gain with the court and the losses with the enemy and her allies.
 */
#include "game/outcomes/KVPrizeClaimOutcome.h"

#include <algorithm>
#include <initializer_list>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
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
    // Types 2 and 4 ask for rank 5 or more, type 3 for an edict of at least 1 whatever the rank.
    // The captain's kind must match as well: under type 2, kind 5 qualifies at rank 5 but kind 7
    // at no rank.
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

// What a claim by one talent type costs: the reputation put at risk with the enemy faction, and
// the court's fee as a share of the ship's cost.
struct PrizeTerms {
    int talentType;
    int risk;
    double feeFactor;
};

// For a ship costing 10000, type 359 asks a fee of 3000 and risks 70 reputation, while type 361
// asks 7500 and risks none.
constexpr PrizeTerms kPrizeTerms[] = {{359, 70, 0.3}, {360, 10, 0.6}, {361, 0, 0.75},
                                      {497, 40, 0.5}, {510, 40, 0.5}, {704, 70, 0.6}};

}  // namespace

// Without a ship type the cost is 0, and so are the fees worked out from it.
int KVPrizeClaimOutcome::shipCost() const {
    return setup.enemyShipType != nullptr ? setup.enemyShipType->getShipCost() : 0;
}

std::string KVPrizeClaimOutcome::shipTypeName() const {
    return setup.enemyShipType != nullptr ? setup.enemyShipType->getShipTypeName() : std::string();
}

// ---- The offers

void KVPrizeClaimOutcome::offerClaims(engine::CCArray* talents) {
    const KVVictoryOutcomeSetup& rules = setup.victory;
    const int faction = victory.enemyFactionId();
    const int cost = shipCost();
    const std::string typeName = shipTypeName();
    engine::CCArray* conflicts = rules.context.gameDb->readGameConflictsByFaction(faction);
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
        // The court is that of the enemy's opponent in this conflict, and it is our standing there
        // that decides, not the one with the enemy.
        const int other = conflict->opponentOf(faction);
        KVECharacterRankModel* rank = rules.game->characterRank(other);
        if (rank == nullptr || !prizeQualifies(conflict->getConflictType(), rules.pending->getAiType(), *rank)) {
            continue;
        }
        // Read inside the loop, since the same talent may be offered under several conflicts and
        // its terms differ with the court.
        engine::CCArray* claims = rules.context.gameDb->readTalentsUsableByAction(
            rules.context.gameData->getTurn(), kPrizeTalentAction, rules.game->ourShipId());
        for (unsigned int j = 0; j < claims->count(); ++j) {
            auto* talent = static_cast<KVETalentModel*>(claims->objectAtIndex(j));
            // Has to come before the offer's text, which prints the fee and risk set here.
            prepareCourtClaim(rank, talent, cost, conflict);
            talent->setTalentName2(rowFormat(
                "Claim the %s as a Prize Ship during the %s between %s and %s, paying %s in Court Fees and risking "
                "%d Reputation.",
                typeName.c_str(), conflictTypeName(conflict->getConflictType()), factionShortName(faction),
                factionShortName(other), formatMoney(talent->getCourtFee()), talent->getReputationRisk()));
            talents->addObject(talent);
        }
    }
}

// The conflict is noted for any talent, but the fee, court and risk are set just for types found
// in the table, so a new claim talent needs a row there. The fee is truncated: 0.3 of 999 gives
// 299.
void KVPrizeClaimOutcome::prepareCourtClaim(KVECharacterRankModel* rank, KVETalentModel* talent, int cost,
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

// ---- The claim

KVPrizeClaimEnd KVPrizeClaimOutcome::claimPrize(KVETalentModel* talent) {
    const KVVictoryOutcomeSetup& rules = setup.victory;
    KWGGameDb* gameDb = rules.context.gameDb;
    KVXGameDataModel* game = rules.context.gameData;
    const int fee = talent->getCourtFee();
    const int court = talent->getCourtFaction();
    // Money equal to the fee is enough.
    if (game->getMoney() < fee) {
        return KVPrizeClaimEnd::Unaffordable;
    }
    KVEGameCharacterModel* member = rules.game->findCrewMember(talent->getGameCharacterId());
    const std::string holder = member != nullptr ? member->getDisplayName() : std::string();
    const int region = rules.game->currentRegionId();
    KVEMapZoneModel* zone =
        gameDb->readMapZoneBestByNotTypeRandomInRegion(kPrizeCourtlessZoneType, region != 0 ? region : -1, court);
    // Null and id -1 both mean that no court was found. Returning here reports the failure but
    // takes no fee, passes no time and leaves the talent's used turn as it was.
    if (zone == nullptr || zone->getId() == -1) {
        victory.report("Faction Court Not Found",
                       rowFormat("There is no %s Faction Court within this quadrant, so %s's %s Talent did not "
                                 "activate.",
                                 factionShortName(court), holder.c_str(), talent->getTalentName().c_str()),
                       talent->getPngPath());
        return KVPrizeClaimEnd::NoCourt;
    }
    takePrizeShip(zone);
    game->setMoney(std::max(game->getMoney() - fee, 0));
    // Passes 16 turns, but never ends before turn 35: turn 5 becomes 35, 19 becomes 35 and 20
    // becomes 36.
    game->setTurn(game->getTurn() < 20 ? 35 : game->getTurn() + 16);
    gameDb->updateGameDataPosition(game);
    victory.report("Prize Ship Claimed",
                   rowFormat("At the nearby %s Faction Court on %s, %s's %s Talent claimed the %s as a prize ship.",
                             factionShortName(court), zone->getName().c_str(), holder.c_str(),
                             talent->getTalentName().c_str(), shipTypeName().c_str()),
                   talent->getPngPath());
    countScore(kPrizeScore);
    KVEGameConflictModel* conflict = gameDb->readGameConflict(talent->getConflictId());
    // A conflict that can no longer be read costs us the score and the court's thanks, but the
    // enemy's anger below still follows.
    if (conflict != nullptr && conflict->getId() != -1) {
        scorePrizeInConflict(conflict, court);
    }
    chargeCourtReputation(talent, court, fee);
    // Takes the turn after the advance: a claim begun on turn 40 marks the talent as used on turn
    // 56.
    gameDb->updateTalentUsedTurn(game->getTurn(), talent->getGameTalentId());
    return KVPrizeClaimEnd::Claimed;
}

void KVPrizeClaimOutcome::takePrizeShip(KVEMapZoneModel* zone) {
    KWGGameDb* gameDb = setup.victory.context.gameDb;
    KVEGameShipModel* prize = setup.victory.enemyShip;
    KVEGameCombatPendingModel* pending = setup.victory.pending;
    pending->setResTypeId(KVVictoryPrize);
    // Clearing the ship id detaches the prize from the fight: KVFightEndRecords deletes the ship
    // named here when it closes a ship fight, and would otherwise delete the prize.
    pending->setCombatShipId(0);
    prize->setMapZoneId(zone->getId());
    prize->setShipPlayerId(-1);
    gameDb->updateShipMapZone(prize->getId(), zone->getId());
    // The prize gives up her own name for that of her type, in the model and the save alike;
    // without a type she keeps it.
    if (setup.enemyShipType != nullptr) {
        prize->setDisplayName(setup.enemyShipType->getShipTypeName());
        gameDb->updateGameShipName(prize->getId(), setup.enemyShipType->getShipTypeName().c_str());
    }
    gameDb->updateGameShipBuild(prize);
    gameDb->deleteGameShipCrew(prize->getId());
}

void KVPrizeClaimOutcome::scorePrizeInConflict(KVEGameConflictModel* conflict, int court) {
    const KVVictoryOutcomeSetup& rules = setup.victory;
    const int other = conflict->opponentOf(court);
    int gain = halfPlusRandomHalf(20);
    // Called before the score is added because it may raise gain through the reference: a gain of
    // 15 with an extra 2 is stored and reported as 17.
    const std::string note = warhawkNote(gain);
    rules.game->addConflictScore(conflict, court, gain);
    rules.context.gameDb->updateGameConflict(conflict);
    // Relies on offerClaims, which offers a claim only where we have a rank with the court.
    KVECharacterRankModel* courtRank = rules.game->characterRank(court);
    const int rep = halfPlusRandomHalf(30);
    courtRank->addReputation(rep);
    rules.context.gameDb->updateCharacterRank(courtRank);
    victory.report("Conflict Victory",
                   rowFormat("Our actions have added +%d Conflict Score for %s in their %s against %s and we have "
                             "gained +%d Rep with %s. %s",
                             gain, factionName(court), conflictTypeName(conflict->getConflictType()),
                             factionShortName(other), rep, factionShortName(court), note.c_str()),
                   "clist_prize_ship.png");
}

// Without a captain, or without his trait, it returns early with no draws, leaves gain alone and
// gives an empty note. The XP draw comes before the extra score's, and swapping them would change
// both results.
std::string KVPrizeClaimOutcome::warhawkNote(int& gain) {
    const KVVictoryOutcomeSetup& rules = setup.victory;
    KVEGameCharacterModel* captain = rules.game->captain();
    if (captain == nullptr || !captain->hasTrait(kPrizeWarhawkTrait)) {
        return std::string();
    }
    const int drawn = halfPlusRandomHalf(12);
    // Truncated after scaling: a scale of 1.5 and a draw of 9 give 13 XP.
    const int xp = static_cast<int>(rules.context.gameData->getXpScale() * drawn);
    rules.game->giveCrewXp(captain->getId(), xp);
    const int extraDraw = randomFrom1(2);
    // The draw is 1 or 2, so the trait adds 2 or 3.
    const int extra = 1 + extraDraw;
    gain += extra;
    return rowFormat(
        "%s's Warhawk Trait has increased our impact to the Conflict Score by +%d and earned %d personal XP.",
        captain->getDisplayName().c_str(), extra, xp);
}

void KVPrizeClaimOutcome::chargeCourtReputation(KVETalentModel* talent, int court, int fee) {
    const KVVictoryOutcomeSetup& rules = setup.victory;
    const int faction = victory.enemyFactionId();
    const int risk = talent->getReputationRisk();
    // The loss changes the enemy rank in place; the returned change serves the report, which waits
    // until the rank is stored.
    KVECharacterRankModel* change = rules.enemyRank->applyReputationLoss(risk);
    rules.context.gameDb->updateCharacterRank(rules.enemyRank);
    victory.reportRankLoss(change);
    victory.report("Court Reputation Loss",
                   rowFormat("While our claim is justified by the ongoing Conflict, the %s are enraged by our "
                             "action. We lost %d Reputation.",
                             factionShortName(faction), risk),
                   "clist_result_reploss.png");
    // Tells of the payment only; claimPrize has already taken the money.
    victory.report("Court Fees Paid",
                   rowFormat("Our claim is judged valid, but the %s must be paid. We have tithed %s for the towing, "
                             "docking and court fees.",
                             factionShortName(court), formatMoney(fee)),
                   "clist_result_tribute.png");
    engine::CCArray* alliances = rules.context.gameDb->readGameConflicts(faction, kPrizeAllianceConflict);
    for (unsigned int i = 0; i < alliances->count(); ++i) {
        const int ally = static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i))->opponentOf(faction);
        // Drawn anew for each ally and independent of the talent's risk, so even a claim with risk
        // 0 can cost reputation with the enemy's allies.
        const int loss = halfPlusRandomHalf(30);
        victory.reportReputationLoss(rules.game->characterRank(ally), loss,
                                     rowFormat("Our actions echo through the %s and %s Alliance",
                                               factionShortName(faction), factionShortName(ally)));
    }
}

void KVPrizeClaimOutcome::countScore(int scoreType) {
    // Leaves the amount at its default, so the counter goes up by 1.
    raiseOutcomeScore(setup.victory.context.gameDb, setup.victory.game, scoreType);
}
