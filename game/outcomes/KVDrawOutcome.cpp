/*
 * Settles an encounter that ends without a winner: reputation lost or gained, crew experience and
 * morale, score counters, and the result rows that tell the player. applyConsequences drives it in
 * a fixed order. A talent ending comes first, because it sets endedByTalent and rewrites the
 * pending row's resAltTypeId, and the outcome steps read both. Hostility, captain kind and faction
 * then choose one of four outcomes, and scores and morale follow whichever was chosen. Changes are
 * made on the shared models in setup and written to the save through the game database as they
 * happen.
 */
#include "game/outcomes/KVDrawOutcome.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVConscienceTraitIds.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/combat/KVOutcomeReports.h"
#include "game/outcomes/KVOutcomeRumors.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"

namespace {

// kNodTalent and kSkipTalent do double duty: they are compared with the pending row's resAltTypeId
// to recognise a talent ending, and with the talent type when the crew member's talent is looked
// up.
constexpr int kNodTalent = 373;
constexpr int kNodAction = 103;
constexpr int kSkipTalent = 215;
constexpr int kSkipAction = 70;
constexpr int kHideAction = 64;
constexpr int kHyperwarpType = 9;
constexpr int kDrawScore = 16;
constexpr int kDrawXenoScore = 41;
// Conflicts share one numbering, so this is the same 5 that acknowledgmentEffect handles as a
// case.
constexpr int kAllianceType = 5;
const char* const kNodIcon = "talent_smuggler_dubious_nod";
const char* const kSkipIcon = "talent_nav_skipvoid";

// Tests the captain's kind, while untouchable below tests a faction id. The two are not
// interchangeable: kind 3 counts here, but faction 3 can still gain and lose reputation.
bool isXenoOrPirate(int aiType) {
    return aiType == 50 || aiType == 51 || aiType == 3;
}

// Factions whose reputation loseFactionReputation and gainFactionReputation leave alone; for these
// both return before touching the rank or the save.
bool untouchable(int faction) {
    return faction == 0 || faction == 50 || faction == 51;
}

// The effect of a conflict of the acknowledged ship's faction on us, by the
// conflict and her captain's kind: 1 a gain, -1 a loss, 0 none.
int acknowledgmentEffect(int conflictType, int aiType) {
    // The conditional binds looser than ||, so each line reads as (kind matches) ? effect : 0.
    // Conflict 4 costs us whoever commands the ship; conflict 6 is a gain with captain kind 5 and
    // nothing with any other.
    switch (conflictType) {
    case 4:
        return -1;
    case 6:
        return aiType == 5 ? 1 : 0;
    case 5:
        return aiType == 4 ? 1 : 0;
    case 3:
        return aiType == 7 || aiType == 8 ? -1 : 0;
    case 7:
        return aiType == 1 || aiType == 7 ? -1 : 0;
    case 2:
        return aiType == 5 || aiType == 2 ? -1 : 0;
    default:
        return 0;
    }
}

// The last talent of a type among a list.
KVETalentModel* lastOfType(engine::CCArray* talents, int type) {
    // The scan goes on after a match, so the order of the list decides which holder is used. Stays
    // null when no entry matches, and both callers have to handle that.
    KVETalentModel* found = nullptr;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getTalentType() == type) {
            found = talent;
        }
    }
    return found;
}

}  // namespace

// Maps hostility from -5 to 5 to an outcome, with the captain's kind shifting the middle values.
// At -3, kind 5 is Hostile but kind 1 is Wary; at 2, kind 5 is Neutral but kind 1 is Friendly. A
// hostility outside the range gives None, which skips the outcome step but not the scores and
// morale.
KVDrawKind KVDrawOutcome::outcomeFor(int hostility, int aiType, bool ownFactionShip) {
    switch (hostility) {
    case -5:
    case -4:
        return KVDrawKind::Hostile;
    case -3:
        return aiType == 2 || aiType == 5 ? KVDrawKind::Hostile : KVDrawKind::Wary;
    case -2:
        return KVDrawKind::Wary;
    case -1:
        return aiType == 1 || aiType == 4 || aiType == 7 || aiType == 8 ? KVDrawKind::Wary : KVDrawKind::Neutral;
    case 0:
        return aiType == 4 || aiType == 7 ? KVDrawKind::Wary : KVDrawKind::Neutral;
    case 1:
        // Hostility 1 is the only value where the faction matters: a ship that is not of our own
        // faction cannot be Friendly until hostility reaches 2.
        if (!ownFactionShip) {
            return KVDrawKind::Neutral;
        }
        return aiType == 2 || aiType == 5 ? KVDrawKind::Neutral : KVDrawKind::Friendly;
    case 2:
    case 3:
    case 4:
    case 5:
        return aiType == 2 || aiType == 5 ? KVDrawKind::Neutral : KVDrawKind::Friendly;
    default:
        return KVDrawKind::None;
    }
}

// applyConsequences does not run this, so a caller that wants rumors to advance has to call it
// separately.
void KVDrawOutcome::stepRumors() {
    setup.game->runRumorLifecycle();
}

bool KVDrawOutcome::applyConsequences() {
    KVEGameCombatPendingModel* pending = setup.pending;
    // Must precede the outcome: the talent endings replace the talent id in resAltTypeId with 9 or
    // 7, the codes applyNeutralOutcome has rows for.
    if (pending->getResAltTypeId() == kNodTalent) {
        endBySmugglersNod();
    } else if (pending->getResAltTypeId() == kSkipTalent) {
        endByVoidSkip();
    }
    // Sharing a faction is not enough; our reputation with it must be -9 or better. At -10 a ship
    // of our own faction with hostility 1 is treated as Neutral.
    const bool ownFactionShip =
        setup.enemyFactionId == setup.game->ourShipRow()->getFactionId() && setup.enemyRank->getRep() >= -9;
    switch (outcomeFor(pending->getHostilityIndex(), pending->getAiType(), ownFactionShip)) {
    case KVDrawKind::Hostile:
        applyHostileOutcome();
        break;
    case KVDrawKind::Wary:
        applyWaryOutcome();
        break;
    case KVDrawKind::Neutral:
        applyNeutralOutcome();
        break;
    case KVDrawKind::Friendly:
        applyFriendlyOutcome();
        break;
    case KVDrawKind::None:
        break;
    }
    applyScores();
    applyMoraleOrXenoExperience();
    return endedByTalent;
}

// ---- Talent endings

void KVDrawOutcome::endBySmugglersNod() {
    // Set before the lookup, so the encounter counts as ended by talent even when no usable talent
    // is found. In that case resAltTypeId keeps its value and no withdrawal row appears later.
    endedByTalent = true;
    KWGGameDb* gameDb = setup.context.gameDb;
    const int turn = setup.context.gameData->getTurn();
    KVETalentModel* talent =
        lastOfType(gameDb->readTalentsUsableRandomOrder(turn, kNodAction, setup.game->ourShipId()), kNodTalent);
    if (talent == nullptr) {
        return;
    }
    // Stamped before the roll, so the talent is spent whether or not a rumor is learned.
    gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    KVEGameCharacterModel* member = setup.game->findCrewMember(talent->getGameCharacterId());
    // Without a crew member the skill is 0, which leaves only the base chance: a roll below 30.
    // With skill 20 a roll of 49 succeeds and 50 fails.
    const int skill = member != nullptr ? member->skillForTalent(talent) : 0;
    const int roll = randomFrom1(100);
    std::string rumorTitle;
    std::string rumorText;
    // The roll is tested first, so a failed roll never learns a rumor. A good roll can still end
    // in the plain row when learnRumorByTalent returns false; on success it fills the title and
    // text used below.
    if (roll < skill + 30 && setup.rumors->learnRumorByTalent(talent, turn, rumorTitle, rumorText)) {
        const std::string name = member != nullptr ? member->getDisplayName() : std::string("Our smuggler");
        addResult(rowFormat("Dubious Handshake and %s", rumorText.c_str()),
                  rowFormat("%s executes a cunning greeting between criminals and the exchange of information has "
                            "revealed a new Rumor: %s.",
                            name.c_str(), rumorTitle.c_str()),
                  kNodIcon);
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    } else {
        addResult("Dubious Handshake",
                  "A cunning greeting between criminals has eased tensions and both ships have continued. No Rumor "
                  "was learned.",
                  kNodIcon);
    }
    // Code 9 makes applyNeutralOutcome report a mutual withdrawal, and being other than 12 it
    // keeps a friendly ship out of the acknowledgment branch.
    setup.pending->setResAltTypeId(9);
}

void KVDrawOutcome::endByVoidSkip() {
    endedByTalent = true;
    KWGGameDb* gameDb = setup.context.gameDb;
    KVETalentModel* talent = lastOfType(
        gameDb->readTalentsUsableRandomOrder(setup.context.gameData->getTurn(), kSkipAction, setup.game->ourShipId()),
        kSkipTalent);
    // Unlike the smuggler's ending, this one goes on without a talent or its owner, using skill
    // 10, so the drive damage and fuel cost still apply.
    KVEGameCharacterModel* member =
        talent != nullptr ? setup.game->findCrewMember(talent->getGameCharacterId()) : nullptr;
    const int skill = member != nullptr ? member->skillForTalent(talent) : 10;
    const int saved = halfPlusRandomHalf(skill);
    // Skill softens the damage but never below 30: a saving of 20 leaves 40, and a saving of 45
    // would leave 15 but is held at 30.
    const int damage = std::max(60 - saved, 30);
    engine::CCArray* rooms = setup.game->ourCompartments();
    for (unsigned int i = 0; rooms != nullptr && i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        if (room->getComponentType() == kHyperwarpType) {
            // The damage is added to the room first, so the value written to the save is the new
            // total. The loop then stops, and any further hyperwarp room stays unharmed.
            room->addDamage(damage);
            gameDb->updateShipDeckCompartmentDamage(room->getId(), room->getComponentDamage());
            break;
        }
    }
    KVEGameShipModel* ship = setup.game->ourShipRow();
    // At least 5 fuel, but no more than is aboard, so the row reports what was really burned. A
    // jump cost of 3 with 20 fuel burns 5; with 2 fuel left it burns 2 and empties the tank.
    const int cost = std::min(std::max(setup.game->jumpCost(), 5), ship->getFuel());
    ship->setFuel(std::max(ship->getFuel() - cost, 0));
    gameDb->updateGameShipCombat(ship);
    addResult("Skip Off the Void",
              rowFormat("Our Hyperwarp Drive suffered %d%% damage and burned %d Fuel to escape.", damage, cost),
              kSkipIcon);
    // Code 7 selects the "Escaped Battle" row in applyNeutralOutcome.
    setup.pending->setResAltTypeId(7);
}

// ---- Outcomes

// A hiding talent may cut the loss with the enemy (and, for a hostile
// encounter without it, the enemy's allies lose the same). False when the
// captain kind or an independent ship leaves nothing to lose.
bool KVDrawOutcome::applyIdentityLoss(bool alliesToo, bool cooldownAlways) {
    // Callers also take false as a sign to award no experience, so the captain kinds and
    // independents excluded here give neither loss nor experience in the hostile and wary
    // outcomes.
    const int aiType = setup.pending->getAiType();
    if (isXenoOrPirate(aiType) || setup.enemyFactionId == 0) {
        return false;
    }
    KWGGameDb* gameDb = setup.context.gameDb;
    const int loss = randomFrom1(6);
    const int turn = setup.context.gameData->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kHideAction, setup.game->ourShipId());
    // An id of -1 marks that no usable talent was found. A loss of 1 also goes this way, because
    // hiding must leave at least one point lost; the talent is then not spent.
    if (talent->getId() == -1 || loss < 2) {
        loseFactionReputation(setup.enemyRank, loss, true);
        if (!alliesToo) {
            return true;
        }
        engine::CCArray* alliances = gameDb->readGameConflicts(setup.enemyFactionId, kAllianceType);
        for (unsigned int i = 0; i < alliances->count(); ++i) {
            const int other =
                static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i))->opponentOf(setup.enemyFactionId);
            // The row with the amount is added here, so the loss is applied with report off; that
            // call adds a second row only if a rank, permit or edict grade was lost as well.
            KVECharacterRankModel* rank = setup.game->characterRank(other);
            addResult("Conflict Reputation Lost",
                      rowFormat("Lost %d Reputation with %s from Alliance", loss, factionName(rank->getFactionId())),
                      "clist_result_reploss.png");
            loseFactionReputation(rank, loss, false);
        }
        return true;
    }
    KVEGameCharacterModel* owner = setup.game->findCrewMember(talent->getGameCharacterId());
    if (talent->getResultType() == 1) {
        const int skill = owner != nullptr ? owner->getSkillByKey(talent->getSkillType()) : 0;
        // At least one point gets through. With a loss of 5, skill 3 hides 3 and costs 2, while
        // skill 9 hides 4 and costs 1. Skill 0 hides nothing, and the full loss stands without a
        // talent row.
        const int hidden = std::min(skill, loss - 1);
        loseFactionReputation(setup.enemyRank, loss - hidden, true);
        if (hidden >= 1) {
            const std::string name = owner != nullptr ? owner->getDisplayName() : std::string();
            addResult(talent->getTalentName(),
                      rowFormat("%s's Talent %s prevented identification and %d Reputation loss.", name.c_str(),
                                talent->getTalentName().c_str(), hidden),
                      talent->getPngPath());
            gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
        }
    }
    // The hostile outcome passes true, so the talent is used up even if it hid nothing; the wary
    // outcome passes false and spends it only when it saved a point.
    if (cooldownAlways) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    return true;
}

void KVDrawOutcome::applyHostileOutcome() {
    // The loss call stands first in the condition because it must run even after a talent ending;
    // endedByTalent only withholds the experience.
    if (!applyIdentityLoss(true, true) || endedByTalent) {
        return;
    }
    // Longer fights teach more, up to turn 10: turn 3 gives a base of 8, and turn 25 gives 15, the
    // same as turn 10.
    const int each = halfPlusRandomHalf(std::min(setup.pending->getCombatTurn(), 10) + 5);
    const int xp = setup.game->giveXpToRandomCrew(each, 4);
    addResult("Crew Experience", rowFormat("Crew gained %d experience points.", xp), "clist_result_gainxp.png");
}

void KVDrawOutcome::applyWaryOutcome() {
    // Same order as in the hostile outcome, but allies of the enemy are left out and an idle
    // talent is not spent.
    if (!applyIdentityLoss(false, false) || endedByTalent) {
        return;
    }
    // A smaller base than in a hostile encounter: turn 3 gives 5, and the cap is 12.
    const int each = halfPlusRandomHalf(std::min(setup.pending->getCombatTurn(), 10) + 2);
    const int xp = setup.game->giveXpToRandomCrew(each, 5);
    addResult("Crew Experience", rowFormat("The crew gained %d experience points.", xp), "clist_result_gainxp.png");
}

void KVDrawOutcome::applyNeutralOutcome() {
    KVEGameCombatPendingModel* pending = setup.pending;
    const std::string ship = setup.game->ourShipRow()->getDisplayName();
    const char* faction = factionName(setup.enemyFactionId);
    const char* type = characterTypeName(pending->getAiType());
    // Codes 9 and 7 may come from the talent endings above; a code without a case adds no row. The
    // acknowledgment row for 12 shows only in the Neutral outcome, since applyFriendlyOutcome
    // handles that code itself.
    switch (pending->getResAltTypeId()) {
    case 9:
        addResult("Mutual Withdraw",
                  rowFormat("Our %s and the %s %s are leaving the area.", ship.c_str(), faction, type),
                  "clist_result_success.png");
        break;
    case 12:
        addResult("Friendly Acknowledgment",
                  rowFormat("Our %s and the %s %s leave the area after an exchange of valuable intel.", ship.c_str(),
                            faction, type),
                  "clist_result_success.png");
        break;
    case 8:
        addResult("Enemy Escaped", rowFormat("The %s %s has fled the area.", faction, type),
                  "clist_result_warning.png");
        break;
    case 7:
        addResult("Escaped Battle", rowFormat("We have escaped from the %s %s.", faction, type),
                  "clist_result_success.png");
        break;
    default:
        break;
    }
    // Placed after the switch so that a talent ending still gets its withdrawal or escape row, but
    // no experience.
    if (endedByTalent) {
        return;
    }
    const int each = halfPlusRandomHalf(6);
    const int xp = setup.game->giveXpToRandomCrew(each, 5);
    addResult("Crew Experience", rowFormat("The crew gained %d experience points.", xp), "clist_result_gainxp.png");
}

void KVDrawOutcome::applyFriendlyOutcome() {
    KVEGameCombatPendingModel* pending = setup.pending;
    const int aiType = pending->getAiType();
    if (isXenoOrPirate(aiType)) {
        return;
    }
    // Only an acknowledgment, code 12, brings the friendly rewards. Other endings, including those
    // by talent, are settled as neutral.
    if (pending->getResAltTypeId() != 12) {
        applyNeutralOutcome();
        return;
    }
    setup.game->shiftLastEncounterTurn(-6);
    const int each = halfPlusRandomHalf(6);
    const int xp = setup.game->giveXpToRandomCrew(each, 5);
    if (xp > 0) {
        addResult("Crew Experience", rowFormat("Crew gained %d experience points.", xp), "clist_result_gainxp.png");
    }
    const int faction = setup.enemyFactionId;
    // An independent ship has no faction to please and no conflicts to follow, so the experience
    // above is all it gives.
    if (faction == 0) {
        return;
    }
    const int gain = randomFrom1(4);
    // The rank is changed in memory first, then written, so the save holds the reputation after
    // the gain.
    setup.enemyRank->addReputation(gain);
    setup.context.gameDb->updateCharacterRank(setup.enemyRank);
    addResult("Reputation Gained",
              rowFormat("A friendly acknowledgment has passed between the %s %s and our ship. We are both traveling "
                        "under good terms. \nWe have gained %d Reputation with %s.",
                        factionName(faction), characterTypeName(aiType), gain, factionName(faction)),
              "clist_result_repgain.png");
    // The greeting also reaches the other party of each conflict the faction is in. For conflict
    // type 3 and captain kind 7 the effect is -1, so a draw of 2 costs 2 reputation with that
    // other faction.
    engine::CCArray* conflicts = setup.context.gameDb->readGameConflictsByFaction(faction);
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
        const int other = conflict->opponentOf(faction);
        KVECharacterRankModel* rank = setup.game->characterRank(other);
        const int effect = acknowledgmentEffect(conflict->getConflictType(), aiType);
        // Tested before the draw, so a conflict that has no effect uses up no random number.
        if (effect == 0) {
            continue;
        }
        const int amount = randomBelow(3);
        // A draw of 0 leaves the faction unmoved, with no row and no write to the save.
        if (amount == 0) {
            continue;
        }
        const char* kind = conflictTypeName(conflict->getConflictType());
        if (effect < 0) {
            addResult("Conflict Reputation Loss",
                      rowFormat("We have lost %d Reputation (%s) with %s.", amount, kind, factionName(other)),
                      "clist_result_reploss.png");
            // Report is off because the row above already names the amount; a lost grade still
            // gets its own row.
            loseFactionReputation(rank, amount, false);
        } else {
            addResult("Conflict Reputation Gain",
                      rowFormat("We have gained %d Reputation (%s) with %s.", amount, kind, factionName(other)),
                      "clist_result_repgain.png");
            gainFactionReputation(rank, amount);
        }
    }
}

// ---- Reputation

void KVDrawOutcome::loseFactionReputation(KVECharacterRankModel* rank, int amount, bool report) {
    const int faction = rank->getFactionId();
    if (untouchable(faction)) {
        return;
    }
    // The loss is applied to rank itself, which is what gets written; the returned model only
    // tells what dropped, with -1 marking a lost grade.
    KVECharacterRankModel* change = rank->applyReputationLoss(amount);
    setup.context.gameDb->updateCharacterRank(rank);
    const char* name = factionShortName(faction);
    if (report) {
        // The first match wins in the order rank, permit, edict, so if both a rank and a permit
        // grade fell, the text names only the rank.
        const char* format = change->getRank() == -1     ? "We lost %d Rep and one Military Rank with %s."
                             : change->getPermit() == -1 ? "We lost %d Rep and one grade of our Trade Permit with %s."
                             : change->getEdict() == -1  ? "We lost %d Rep and one grade of our Edict with %s."
                                                         : "We lost %d Reputation with %s.";
        addResult("Reputation Lost", rowFormat(format, amount, name), "clist_result_reploss.png");
        return;
    }
    // These texts take the name alone, while those above take the amount first, so the two sets
    // cannot be swapped without changing the arguments. With no grade lost the format stays null
    // and no row is added.
    const char* format = change->getRank() == -1     ? "We lost one Military Rank with %s."
                         : change->getPermit() == -1 ? "We lost one grade of Trade Permit with %s."
                         : change->getEdict() == -1  ? "We lost one grade of our Edict with %s."
                                                     : nullptr;
    if (format != nullptr) {
        addResult("Reputation Lost", rowFormat(format, name), "clist_result_reploss.png");
    }
}

void KVDrawOutcome::gainFactionReputation(KVECharacterRankModel* rank, int amount) {
    if (untouchable(rank->getFactionId())) {
        return;
    }
    rank->addReputation(amount);
    setup.context.gameDb->updateCharacterRank(rank);
}

// ---- Scores and morale

void KVDrawOutcome::applyScores() {
    // Counted for any draw, even when outcomeFor gave None; a fight with faction 50 or 51 raises a
    // second counter as well.
    countScore(kDrawScore);
    const int faction = setup.enemyRank->getFactionId();
    if (faction == 50 || faction == 51) {
        countScore(kDrawXenoScore);
    }
}

void KVDrawOutcome::applyMoraleOrXenoExperience() {
    const int faction = setup.enemyRank->getFactionId();
    const bool xeno = faction == 50 || faction == 51;
    // Surviving the xeno earns experience in place of the trait effects, hence the return below.
    // If a talent ended the meeting there is no such award, and the traits are handled as for
    // other ships.
    if (xeno && !endedByTalent) {
        const int each = halfPlusRandomHalf(24);
        const int xp = setup.game->giveXpToRandomCrew(each, 10);
        addResult("Crew Experience", rowFormat("We have faced the xeno and survived. Gained %d experience points.", xp),
                  "clist_result_gainxp.png");
        return;
    }
    engine::CCArray* traits =
        setup.context.gameDb->readGameCharacterTraitsByAction(kConscienceTraitsAction, setup.game->ourShipId());
    int peacemakers = 0;
    int merciless = 0;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        const int member = trait->getGameCharacterId();
        if (trait->getTraitId() == kPeacemakerTrait) {
            // Peacemakers gain whoever the other ship was, with no test of faction or hostility,
            // unlike the merciless below.
            setup.game->raiseCrewSpirit(member, 6, false);
            ++peacemakers;
        } else if (trait->getTraitId() == kMercilessTrait) {
            KVEGameCharacterModel* holder = setup.game->findCrewMember(member);
            // A holder who cannot be found counts as faction 0, so the comparison below still
            // works.
            const int holderFaction = holder != nullptr ? holder->getFactionId() : 0;
            // The merciless resent letting a hostile ship go, unless it is of their own faction.
            // At hostility -2 against faction 7, a holder from faction 4 loses 3 morale and one
            // from faction 7 loses none; at hostility 0 neither does.
            if (holderFaction != setup.enemyFactionId && setup.pending->getHostilityIndex() < 0) {
                setup.game->loseCrewSpirit(member, 3);
                ++merciless;
            }
        }
    }
    if (peacemakers == 0 && merciless == 0) {
        return;
    }
    std::string text;
    if (peacemakers > 0) {
        // The sentence ends in a space so that the merciless one can follow it in the same row.
        text += rowFormat(peacemakers == 1 ? "%d crew with the Peacemaker Trait has gained 6 Morale. "
                                           : "%d crew with the Peacemaker Trait have gained 6 Morale. ",
                          peacemakers);
    }
    if (merciless > 0) {
        text += rowFormat(merciless == 1 ? "%d crew with the Merciless Trait has lost 3 Morale."
                                         : "%d crew with the Merciless Trait have lost 3 Morale.",
                          merciless);
    }
    addResult("Crew Morale", text, "clist_morale.png");
}

void KVDrawOutcome::countScore(int scoreType) {
    raiseOutcomeScore(setup.context.gameDb, setup.game, scoreType);
}

// The steps above report their rows through here rather than calling setup.reports themselves.
void KVDrawOutcome::addResult(const std::string& title, const std::string& text, const std::string& icon) {
    setup.reports->addReport(title, text, icon);
}
