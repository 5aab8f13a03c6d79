// What the victory's orders share: the beaten ship's worth, the crew's
// conscience, and reputation stored with its result row. The orders are in
// KVVictoryOutcomeOrders.cpp.
#include "game/outcomes/KVVictoryOutcome.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVConscienceTraitIds.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace {

// Both wordings must take the same single %d, because the callers pass one count whichever is
// picked. A count of 0 would get the plural.
const char* oneOrMany(int count, const char* one, const char* many) {
    return count == 1 ? one : many;
}

// The reputation a victory costs with the beaten captain's faction, by his
// kind: against the quadrant's dominant faction and against another.
struct TargetLoss {
    // chargeCaptainsKind draws H with halfPlusRandomHalf and R with randomFrom1.
    int dominantDraw;  // H of this
    bool dominantHalf;
    const char* dominantReason;
    int otherDraw;
    bool otherHalf;  // H, else R
    const char* otherReason;
};

// The order is fixed: captain kind n reads row n - 1, so kind 2 takes the illicit traders' row,
// with 6 for the dominant faction and 3 for another. A new kind needs a row at the end and a wider
// range check in chargeCaptainsKind.
const TargetLoss kTargetLosses[] = {
    {10, true, "For interfering with a lawful hunter of the quadrant's dominant faction", 6, true,
     "For interfering with a lawful hunter of the faction"},
    {6, true, "For damaging the illicit traders supporting the quadrant's dominant faction", 3, false,
     "For damaging the illicit traders supporting the faction"},
    {6, true, "For hampering a pirate who raided the enemies of the quadrant's dominant faction", 3, false,
     "For hampering a pirate who raided the enemies of the faction"},
    {12, true, "For attacking the military of the quadrant's dominant faction", 6, true,
     "For attacking the military of the faction"},
    {12, true, "For attacking the trading lanes of the quadrant's dominant faction", 6, true,
     "For attacking the trading lanes of the faction"},
    {8, true, "For assailing an explorer traveling under the banner of the quadrant's dominant faction", 4, true,
     "For assailing an explorer traveling under the banner of the faction"},
    {8, true, "For interfering with a spy of the banner of the quadrant's dominant faction", 4, true,
     "For interfering with a spy of the banner of the faction"},
    {10, true, "For refusing to yield to an overbearing zealot of the quadrant's dominant faction", 6, true,
     "For refusing to yield to an overbearing zealot of the faction"},
};

// The reputation methods below ask this before they touch the rank, so a call for faction 0 or a
// xeno faction leaves rank, tally and save as they were and adds no row.
bool keepsReputation(int faction) {
    return faction != 0 && !isXenoFaction(faction);
}

}  // namespace

// ---- The victory's opening

void KVVictoryOutcome::giveVictoryExperience() {
    KVVictoryTally& tally = *setup.tally;
    const int eachFirst = halfPlusRandomHalf(24);
    // The total adds up what the game reports as given, not the drawn amount. destroyShip later
    // tells this same running total, so the opening's experience is part of the figure it shows.
    tally.crewXpTotal += setup.game->giveXpToRandomCrew(eachFirst, 5);
    const int eachSecond = halfPlusRandomHalf(12);
    tally.crewXpTotal += setup.game->giveXpToRandomCrew(eachSecond, 6);
}

void KVVictoryOutcome::chargeCaptainsKind(int quadrantFactionId) {
    const int type = setup.pending->getAiType();
    // A kind outside 1 to 8 has no row in the table and costs nothing. The check also keeps the
    // index below within the table.
    if (type < 1 || type > 8) {
        return;
    }
    const TargetLoss& loss = kTargetLosses[type - 1];
    // When her faction rules the quadrant, the dearer loss is the whole result. The return skips
    // the thanks further down, which would otherwise come from the very faction we have just
    // wronged.
    if (quadrantFactionId == enemyFactionId()) {
        const int amount = halfPlusRandomHalf(loss.dominantDraw);
        reportReputationLoss(setup.enemyRank, amount, loss.dominantReason);
        return;
    }
    // A smuggler (kind 2) of another faction draws randomFrom1(3), while a military captain (kind
    // 4) draws halfPlusRandomHalf(6).
    const int amount = loss.otherHalf ? halfPlusRandomHalf(loss.otherDraw) : randomFrom1(loss.otherDraw);
    reportReputationLoss(setup.enemyRank, amount, loss.otherReason);
    // The draw is made even when the quadrant's faction keeps no reputation. reportReputationGain
    // then drops the gain, but the generator has moved on.
    if (type == 2) {
        const int gain = randomFrom1(3);
        reportReputationGain(setup.quadrantRank, gain,
                             "For persecuting a foreign Smuggler who was running illegal cargo");
    } else if (type == 3) {
        const int gain = randomFrom1(4);
        reportReputationGain(setup.quadrantRank, gain,
                             "For defeating a foreign Pirate who was raiding local shipping lanes");
    }
}

// ---- Shared by the orders

int KVVictoryOutcome::enemyFactionId() const {
    // Callers read the 0 of a missing row as an indie ship.
    return setup.enemyShip != nullptr ? setup.enemyShip->getFactionId() : 0;
}

void KVVictoryOutcome::report(const std::string& title, const std::string& text, const std::string& icon) {
    setup.reports->addReport(title, text, icon);
}

int KVVictoryOutcome::enemyComponentValue(double share) {
    // Needs enemyShip to be set, unlike enemyFactionId, which copes without it.
    engine::CCArray* rooms = setup.context.gameDb->readShipDeckCompartments(setup.enemyShip->getId());
    int value = 0;
    for (unsigned int i = 0; i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // A component at 100 % damage is worth nothing and is passed over. Each room is cut to
        // whole credits by itself before it is added: an install cost of 1255 at 50 % damage with
        // a share of 0.1 gives 62.75 and adds 62.
        if (room->getComponentDamage() <= 99) {
            value += static_cast<int>(((100 - room->getComponentDamage()) / 100.0) * room->getInstallCost() * share);
        }
    }
    return value;
}

// The sign of each spirit argument decides between raising and lowering morale. The amounts in the
// sentences are fixed text and don't follow the arguments, so both have to change together:
// destroyShip passes -10 and 10, which matches the wording used without a ransom.
std::string KVVictoryOutcome::crewConscienceNote(int peacemakerSpirit, int mercilessSpirit, bool ransom) {
    KVRunningGame* game = setup.game;
    engine::CCArray* traits =
        setup.context.gameDb->readGameCharacterTraitsByAction(kConscienceTraitsAction, game->ourShipId());
    int peacemakers = 0;
    int merciless = 0;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        const int member = trait->getGameCharacterId();
        if (trait->getTraitId() == kPeacemakerTrait) {
            // loseCrewSpirit is handed a positive amount, so a negative argument is turned round:
            // -10 becomes a loss of 10.
            if (peacemakerSpirit > 0) {
                game->raiseCrewSpirit(member, peacemakerSpirit, false);
            } else {
                game->loseCrewSpirit(member, -peacemakerSpirit);
            }
            ++peacemakers;
        } else if (trait->getTraitId() == kMercilessTrait) {
            KVEGameCharacterModel* holder = game->findCrewMember(member);
            // A holder who isn't found among the crew still loses morale and is counted, since the
            // exception needs a known faction to compare.
            if (ransom && holder != nullptr && holder->getFactionId() == enemyFactionId()) {
                continue;  // a ransom only galls the merciless of other factions
            }
            if (mercilessSpirit > 0) {
                game->raiseCrewSpirit(member, mercilessSpirit, false);
            } else {
                game->loseCrewSpirit(member, -mercilessSpirit);
            }
            ++merciless;
        }
    }
    std::string note;
    if (ransom) {
        // The Peacemakers' sentence ends in a space so that the Merciless one can follow it. With
        // no holder of either trait the note stays empty, and callers can print it as it is.
        if (peacemakers > 0) {
            note += rowFormat(oneOrMany(peacemakers, "%d crew with the Peacemaker Trait has gained 8 Morale. ",
                                        "%d crew with the Peacemaker Trait have gained 8 Morale. "),
                              peacemakers);
        }
        if (merciless > 0) {
            note += rowFormat(oneOrMany(merciless, "%d crew with the Merciless Trait has lost 3 Morale.",
                                        "%d crew with the Merciless Trait have lost 3 Morale."),
                              merciless);
        }
        return note;
    }
    if (peacemakers > 0) {
        note += rowFormat(oneOrMany(peacemakers, "%d Peacemaker crew has lost 10 Morale. ",
                                    "%d Peacemaker crew have lost 10 Morale. "),
                          peacemakers);
    }
    if (merciless > 0) {
        note += rowFormat(
            oneOrMany(merciless, "%d Merciless crew has gained 10 Morale.", "%d Merciless crew have gained 10 Morale."),
            merciless);
    }
    return note;
}

KVTraitHolders KVVictoryOutcome::traitHolders(int actionType, int traitId, int cap) {
    engine::CCArray* traits =
        setup.context.gameDb->readGameCharacterTraitsByAction(actionType, setup.game->ourShipId());
    KVTraitHolders holders;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // The rows are read by action type, so those of other traits are passed over here.
        if (trait->getTraitId() != traitId) {
            continue;
        }
        // The cap is applied at each step while the count runs on: with a cap of 30, four holders
        // give 10, 20, 30 and 30, and a count of 4.
        holders.bonus = std::min(holders.bonus + 10, cap);
        ++holders.count;
        KVEGameCharacterModel* member = setup.game->findCrewMember(trait->getGameCharacterId());
        // A holder who isn't found among the crew still counts, but leaves the name found before
        // him in place.
        holders.name = member != nullptr ? member->getDisplayName() : holders.name;
    }
    return holders;
}

// ---- Reputation

void KVVictoryOutcome::reportReputationLoss(KVECharacterRankModel* rank, int amount, const std::string& reason) {
    if (!keepsReputation(rank->getFactionId())) {
        return;
    }
    // The returned change tells whether a rank, permit or edict level fell with the reputation. It
    // may be null, which reportRankLoss accepts.
    KVECharacterRankModel* change = rank->applyReputationLoss(amount);
    setup.tally->reputationBalance -= amount;
    setup.context.gameDb->updateCharacterRank(rank);
    report(
        "Reputation Lost",
        rowFormat("%s, we lost %d Reputation with %s.", reason.c_str(), amount, factionShortName(rank->getFactionId())),
        "clist_result_reploss.png");
    // Comes after the row above, so the list shows the lost reputation first and then the level
    // that went with it.
    reportRankLoss(change);
}

void KVVictoryOutcome::reportReputationGain(KVECharacterRankModel* rank, int amount, const std::string& reason) {
    if (!keepsReputation(rank->getFactionId())) {
        return;
    }
    // A gain leaves reputationBalance alone, because that tally counts losses.
    rank->addReputation(amount);
    setup.context.gameDb->updateCharacterRank(rank);
    report("Reputation Gained",
           rowFormat("%s, we gained %d Reputation with %s.", reason.c_str(), amount,
                     factionShortName(rank->getFactionId())),
           "clist_result_repgain.png");
}

void KVVictoryOutcome::loseEnemyReputation(int amount) {
    KVECharacterRankModel* rank = setup.enemyRank;
    if (!keepsReputation(rank->getFactionId())) {
        return;
    }
    // The rank is changed before it is stored, so the save receives the lowered standing.
    rank->applyReputationLoss(amount);
    setup.tally->reputationBalance -= amount;
    setup.context.gameDb->updateCharacterRank(rank);
    report("Reputation Lost",
           rowFormat("We lost %d Reputation with %s.", amount, factionShortName(rank->getFactionId())),
           "clist_result_reploss.png");
}

int KVVictoryOutcome::takeEnemyCargo(int units) {
    const int left = setup.tally->enemyCargoUnits;
    // With 12 units aboard and 5 asked for, 5 are returned and 7 stay. With 3 aboard and 5 asked
    // for, 3 are returned and the count becomes 0, so it can't fall below zero here.
    if (left >= units) {
        setup.tally->enemyCargoUnits = left - units;
        return units;
    }
    setup.tally->enemyCargoUnits = 0;
    return left;
}

void KVVictoryOutcome::reportRankLoss(KVECharacterRankModel* change) {
    if (change == nullptr) {
        return;
    }
    // A field of -1 marks the level that fell. The fields are tried in the order rank, permit,
    // edict and the first match is told, so a change gives at most one row. With no match the
    // format stays null and nothing is reported.
    const char* format = change->getRank() == -1     ? "We lost one Military Rank with %s."
                         : change->getPermit() == -1 ? "We lost one level of Trade Permit with %s."
                         : change->getEdict() == -1  ? "We lost one level of Death Warrant with %s."
                                                     : nullptr;
    if (format != nullptr) {
        report("Reputation Lost", rowFormat(format, factionShortName(change->getFactionId())),
               "clist_result_reploss.png");
    }
}
