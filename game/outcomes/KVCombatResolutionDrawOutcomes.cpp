// What a ship encounter that ended without a winner costs or earns, applied
// once as the draw screen opens: the crew talents that ended it, reputation
// by the encountered captain's hostility and kind, experience, the score
// counters, and crew morale (or experience against the xeno).
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "ui/lists/KVActivityLogReports.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Talent numbers 373 and 215 also arrive as the pending combat's alternate result type, which is
// how applyConsequences knows that a talent ended the encounter. The two talent endings then
// replace them with the plain end reasons 9 and 7.
constexpr int kNodTalent = 373;
// An action number fetches the candidate talents from the database; the talent number beside it
// then picks the exact one from that list.
constexpr int kNodAction = 103;
constexpr int kSkipTalent = 215;
constexpr int kSkipAction = 70;
constexpr int kHideAction = 64;
constexpr int kHyperwarpType = 9;
constexpr int kDrawScore = 16;
constexpr int kDrawXenoScore = 41;
constexpr int kMoraleAction = 86;
constexpr int kPeacemaker = 45;
constexpr int kMerciless = 78;
constexpr int kAllianceType = 5;
const char* const kNodIcon = "talent_smuggler_dubious_nod";
const char* const kSkipIcon = "talent_nav_skipvoid";

// Tests the captain's kind, not the faction. The numbers 50 and 51 serve in both roles, so pass
// getAiType() here and a faction id to untouchable().
bool isXenoOrPirate(int aiType) {
    return aiType == 50 || aiType == 51 || aiType == 3;
}

// Factions whose reputation neither loseFactionReputation nor gainFactionReputation will change;
// both return before touching the rank or the database.
bool untouchable(int faction) {
    return faction == 0 || faction == 50 || faction == 51;
}

// The effect of a conflict of the acknowledged ship's faction on us, by the
// conflict and her captain's kind: 1 a gain, -1 a loss, 0 none.
int acknowledgmentEffect(int conflictType, int aiType) {
    // The same captain can please one faction and anger another: kind 5 gives a gain under a type
    // 6 conflict but a loss under type 2. Type 4 costs us with any kind of captain.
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
    // The scan runs on past the first match, so when several crew hold the talent the last in the
    // list is used. The result is null when nobody holds it, and both callers allow for that.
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

// Grades the parting from hostility -5 to 5; a value outside that range gives None, which has no
// outcome of its own. Kinds 2 and 5 are the coldest: at -3 they are already Hostile where others
// are Wary, and from 1 upward they stay Neutral where others can be Friendly.
KVDrawOutcome KVCombatResolutionDraw::outcomeFor(int hostility, int aiType, bool ownFactionShip) {
    switch (hostility) {
    case -5:
    case -4:
        return KVDrawOutcome::Hostile;
    case -3:
        return aiType == 2 || aiType == 5 ? KVDrawOutcome::Hostile : KVDrawOutcome::Wary;
    case -2:
        return KVDrawOutcome::Wary;
    case -1:
        // Kinds 1 and 8 are wary at -1 but neutral at 0, while kinds 4 and 7 remain wary at both.
        return aiType == 1 || aiType == 4 || aiType == 7 || aiType == 8 ? KVDrawOutcome::Wary : KVDrawOutcome::Neutral;
    case 0:
        return aiType == 4 || aiType == 7 ? KVDrawOutcome::Wary : KVDrawOutcome::Neutral;
    case 1:
        // Hostility 1 is the one grade where ownFactionShip counts: a foreign ship stays Neutral
        // here, and from 2 upward the faction no longer matters.
        if (!ownFactionShip) {
            return KVDrawOutcome::Neutral;
        }
        return aiType == 2 || aiType == 5 ? KVDrawOutcome::Neutral : KVDrawOutcome::Friendly;
    case 2:
    case 3:
    case 4:
    case 5:
        return aiType == 2 || aiType == 5 ? KVDrawOutcome::Neutral : KVDrawOutcome::Friendly;
    default:
        return KVDrawOutcome::None;
    }
}

// Must run once per fight, because reputation, fuel, compartment damage and talent use are written
// to the database along the way.
void KVCombatResolutionDraw::applyConsequences() {
    KVEGameCombatPendingModel* pending = getPending();
    // Talent endings come first because the outcomes below depend on them: they set endedByTalent,
    // which withholds experience, and store the end reason that applyNeutralOutcome turns into a
    // row.
    if (pending->getResAltTypeId() == kNodTalent) {
        endBySmugglersNod();
    } else if (pending->getResAltTypeId() == kSkipTalent) {
        endByVoidSkip();
    }
    // A ship of our own faction counts as ours while our reputation there is -9 or better; at -10
    // she is graded like a foreign ship.
    const bool ownFactionShip =
        enemyFactionId() == ourShip()->getShip()->getFactionId() && getEnemyRank()->getRep() >= -9;
    switch (outcomeFor(pending->getHostilityIndex(), pending->getAiType(), ownFactionShip)) {
    case KVDrawOutcome::Hostile:
        applyHostileOutcome();
        break;
    case KVDrawOutcome::Wary:
        applyWaryOutcome();
        break;
    case KVDrawOutcome::Neutral:
        applyNeutralOutcome();
        break;
    case KVDrawOutcome::Friendly:
        applyFriendlyOutcome();
        break;
    case KVDrawOutcome::None:
        break;
    }
    // Scores and morale follow whatever the grade was, None included.
    applyScores();
    applyMoraleOrXenoExperience();
}

// ---- Talent endings

void KVCombatResolutionDraw::endBySmugglersNod() {
    // Set before the talent is looked up, so the encounter still counts as ended by talent if the
    // search below finds nothing.
    endedByTalent = true;
    KWGGameDb* gameDb = getGameDb();
    const int turn = getGameData()->getTurn();
    KVETalentModel* talent =
        lastOfType(gameDb->readTalentsUsableRandomOrder(turn, kNodAction, ourShip()->getShip()->getId()), kNodTalent);
    if (talent == nullptr) {
        return;
    }
    // The talent is marked used before the roll, so it is spent whether or not a rumor is learned.
    gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    KVEGameCharacterModel* member = ourShip()->findCrewMember(talent->getGameCharacterId());
    // A talent whose owner is not found among the crew still works, with skill 0 and a general
    // name in the report.
    const int skill = member != nullptr ? member->skillForTalent(talent) : 0;
    const int roll = randomFrom1(100);
    // With skill 20 the limit is 50: a roll of 49 learns a rumor and a roll of 50 does not. The
    // rumor is drawn after the roll succeeds, so a failed roll uses none up.
    KVEGenericTableItem* learned = roll < skill + 30 ? learnRandomRumor() : nullptr;
    // A null item and an item with reference id -1 both mean that no rumor was available, and they
    // end in the same row as a failed roll.
    if (learned != nullptr && learned->getRefId() != -1) {
        const std::string name = member != nullptr ? member->getDisplayName() : std::string("Our smuggler");
        addResult(rowFormat("Dubious Handshake and %s", learned->getText().c_str()),
                  rowFormat("%s executes a cunning greeting between criminals and the exchange of information has "
                            "revealed a new Rumor: %s.",
                            name.c_str(), learned->getTitle().c_str()),
                  kNodIcon);
        KVEShipsLogModel* entry = KVActivityLogReports::shared().rumorEntry(
            turn, learned, talent->getGameCharacterId(), talent->iconPath(),
            rowFormat("Learned Rumor by Talent: %s", talent->getTalentName().c_str()));
        getGameMap()->postLogEvent(entry, true);
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    } else {
        addResult("Dubious Handshake",
                  "A cunning greeting between criminals has eased tensions and both ships have continued. No Rumor "
                  "was learned.",
                  kNodIcon);
    }
    // Reason 9 makes applyNeutralOutcome report a mutual withdrawal.
    getPending()->setResAltTypeId(9);
}

// Pays for the escape with damage to the hyperwarp compartment and with fuel, saving both before
// the end reason is changed.
void KVCombatResolutionDraw::endByVoidSkip() {
    endedByTalent = true;
    KWGGameDb* gameDb = getGameDb();
    KVETalentModel* talent = lastOfType(
        gameDb->readTalentsUsableRandomOrder(getGameData()->getTurn(), kSkipAction, ourShip()->getShip()->getId()),
        kSkipTalent);
    KVEGameCharacterModel* member =
        talent != nullptr ? ourShip()->findCrewMember(talent->getGameCharacterId()) : nullptr;
    // Skill falls back to 10 when either the talent or its owner cannot be found, so the escape
    // still has a price.
    const int skill = member != nullptr ? member->skillForTalent(talent) : 10;
    const int saved = halfPlusRandomHalf(skill);
    // Skill lowers the damage but not below 30: a saving of 10 leaves 50, while a saving of 45
    // would leave 15 and is raised to 30.
    const int damage = std::max(60 - saved, 30);
    engine::CCArray* rooms = ourShip()->getCompartments();
    for (unsigned int i = 0; rooms != nullptr && i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        // The loop stops at the first hyperwarp compartment, so a ship with two of them has one
        // damaged.
        if (room->getComponentType() == kHyperwarpType) {
            room->addDamage(damage);
            // Saves the compartment's total after the hit, not the damage added just now.
            gameDb->updateShipDeckCompartmentDamage(room->getId(), room->getComponentDamage());
            break;
        }
    }
    KVEGameShipModel* ship = ourShip()->getShip();
    // The cost is at least 5 but no more than the fuel aboard: a jump cost of 3 with 20 fuel burns
    // 5, and a jump cost of 12 with 8 fuel burns 8. Escaping can empty the tanks but is not
    // refused for lack of fuel.
    const int cost = std::min(std::max(ourShip()->getComponentSummary()->getJumpCost(), 5), ship->getFuel());
    ship->setFuel(std::max(ship->getFuel() - cost, 0));
    gameDb->updateGameShipCombat(ship);
    addResult("Skip Off the Void",
              rowFormat("Our Hyperwarp Drive suffered %d%% damage and burned %d Fuel to escape.", damage, cost),
              kSkipIcon);
    // Reason 7 makes applyNeutralOutcome report that we escaped.
    getPending()->setResAltTypeId(7);
}

// ---- Outcomes

// A hiding talent may cut the loss with the enemy (and, for a hostile
// encounter without it, the enemy's allies lose the same). False when the
// captain kind or an independent ship leaves nothing to lose.
bool KVCombatResolutionDraw::applyIdentityLoss(bool alliesToo, bool cooldownAlways) {
    // On false the hostile and wary callers stop at once, so such an encounter earns no experience
    // from them either.
    const int aiType = getPending()->getAiType();
    if (isXenoOrPirate(aiType) || enemyFactionId() == 0) {
        return false;
    }
    KWGGameDb* gameDb = getGameDb();
    const int loss = randomFrom1(6);
    const int turn = getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kHideAction, ourShip()->getShip()->getId());
    // An id of -1 means no hiding talent is usable this turn. A loss of 1 also takes this path,
    // because hiding must leave at least one point to lose and there would be nothing to conceal.
    if (talent->getId() == -1 || loss < 2) {
        loseFactionReputation(getEnemyRank(), loss, true);
        if (!alliesToo) {
            return true;
        }
        engine::CCArray* alliances = gameDb->readGameConflicts(enemyFactionId(), kAllianceType);
        for (unsigned int i = 0; i < alliances->count(); ++i) {
            const int other =
                static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i))->opponentOf(enemyFactionId());
            KVECharacterRankModel* rank = getGameMap()->getCharacterRank(other);
            // The amount is reported here, so the call below passes false and adds a row just when
            // a rank, permit or edict grade falls as well. Passing true would report the same loss
            // twice.
            addResult("Conflict Reputation Lost",
                      rowFormat("Lost %d Reputation with %s from Alliance", loss, factionName(rank->getFactionId())),
                      "clist_result_reploss.png");
            loseFactionReputation(rank, loss, false);
        }
        return true;
    }
    KVEGameCharacterModel* owner = ourShip()->findCrewMember(talent->getGameCharacterId());
    if (talent->getResultType() == 1) {
        const int skill = owner != nullptr ? owner->getSkillByKey(talent->getSkillType()) : 0;
        // At least one point still gets through: with a loss of 5, skill 3 hides 3 and we lose 2,
        // while skill 9 hides 4 and we lose 1. A missing owner has skill 0 and hides nothing.
        const int hidden = std::min(skill, loss - 1);
        loseFactionReputation(getEnemyRank(), loss - hidden, true);
        // A talent that hid nothing gets no row and is not spent by this branch.
        if (hidden >= 1) {
            const std::string name = owner != nullptr ? owner->getDisplayName() : std::string();
            addResult(talent->getTalentName(),
                      rowFormat("%s's Talent %s prevented identification and %d Reputation loss.", name.c_str(),
                                talent->getTalentName().c_str(), hidden),
                      talent->getPngPath());
            gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
        }
    }
    // Hostile encounters pass true, so there the talent is spent even if it hid nothing; wary ones
    // pass false and spend it when it saved at least one point.
    if (cooldownAlways) {
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    return true;
}

void KVCombatResolutionDraw::applyHostileOutcome() {
    // applyIdentityLoss has to stay on the left of the test: it applies the loss as a side effect,
    // which must happen even when a talent ended the encounter. endedByTalent then withholds just
    // the experience.
    if (!applyIdentityLoss(true, true) || endedByTalent) {
        return;
    }
    // Longer fights teach more, up to turn 10: turn 3 gives a base of 8, and turn 25 counts as 10
    // and gives 15.
    const int each = halfPlusRandomHalf(std::min(getPending()->getCombatTurn(), 10) + 5);
    const int xp = getGameMap()->giveXpToRandomCrew(each, 4);
    // Reports the amount giveXpToRandomCrew returns, not the figure passed to it.
    addResult("Crew Experience", rowFormat("Crew gained %d experience points.", xp), "clist_result_gainxp.png");
}

// Milder than the hostile outcome: the enemy's allies take no offence, a hiding talent that saved
// nothing is kept, and the experience base is 3 lower, so turn 3 gives 5 and the cap is 12.
void KVCombatResolutionDraw::applyWaryOutcome() {
    if (!applyIdentityLoss(false, false) || endedByTalent) {
        return;
    }
    const int each = halfPlusRandomHalf(std::min(getPending()->getCombatTurn(), 10) + 2);
    const int xp = getGameMap()->giveXpToRandomCrew(each, 5);
    addResult("Crew Experience", rowFormat("The crew gained %d experience points.", xp), "clist_result_gainxp.png");
}

// Also serves friendly captains who parted without an acknowledgment. It changes no reputation; it
// reports how the encounter ended and grants experience.
void KVCombatResolutionDraw::applyNeutralOutcome() {
    KVEGameCombatPendingModel* pending = getPending();
    const std::string ship = ourShip()->getShip()->getDisplayName();
    const char* faction = factionName(enemyFactionId());
    const char* type = characterTypeName(pending->getAiType());
    // Reads the reason as the talent endings left it. A reason not listed here adds no row, but
    // the experience below is still given.
    switch (pending->getResAltTypeId()) {
    case 9:
        addResult("Mutual Withdraw",
                  rowFormat("Our %s and the %s %s are leaving the area.", ship.c_str(), faction, type),
                  "clist_result_success.png");
        break;
    // Reached when the ships acknowledged each other but the captain graded Neutral; a Friendly
    // grade with reason 12 is handled wholly in applyFriendlyOutcome.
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
    // A talent ending keeps the row above but earns no experience.
    if (endedByTalent) {
        return;
    }
    // The base is a fixed 6 here, whatever the number of combat turns.
    const int each = halfPlusRandomHalf(6);
    const int xp = getGameMap()->giveXpToRandomCrew(each, 5);
    addResult("Crew Experience", rowFormat("The crew gained %d experience points.", xp), "clist_result_gainxp.png");
}

// Reason 12, the acknowledgment, is what earns reputation here, first with the ship's own faction
// and then, for better or worse, with the factions it has conflicts with.
void KVCombatResolutionDraw::applyFriendlyOutcome() {
    KVEGameCombatPendingModel* pending = getPending();
    const int aiType = pending->getAiType();
    if (isXenoOrPirate(aiType)) {
        return;
    }
    // Without an acknowledgment, good terms bring nothing beyond the neutral outcome.
    if (pending->getResAltTypeId() != 12) {
        applyNeutralOutcome();
        return;
    }
    KVRegionMap* map = getGameMap();
    map->shiftLastEncounterTurn(-6);
    const int each = halfPlusRandomHalf(6);
    const int xp = map->giveXpToRandomCrew(each, 5);
    // Unlike the other outcomes, this one leaves the row out when no experience was given.
    if (xp > 0) {
        addResult("Crew Experience", rowFormat("Crew gained %d experience points.", xp), "clist_result_gainxp.png");
    }
    const int faction = enemyFactionId();
    // An independent ship has no faction to credit and no conflicts to follow, so the crew's
    // experience is all it brings.
    if (faction == 0) {
        return;
    }
    const int gain = randomFrom1(4);
    // The rank is changed in memory first and then saved; in the other order the database would
    // keep the old value.
    getEnemyRank()->addReputation(gain);
    getGameDb()->updateCharacterRank(getEnemyRank());
    addResult("Reputation Gained",
              rowFormat("A friendly acknowledgment has passed between the %s %s and our ship. We are both traveling "
                        "under good terms. \nWe have gained %d Reputation with %s.",
                        factionName(faction), characterTypeName(aiType), gain, factionName(faction)),
              "clist_result_repgain.png");
    engine::CCArray* conflicts = getGameDb()->readGameConflictsByFaction(faction);
    // Each conflict is judged and rolled separately, so a faction that shares two conflicts with
    // this one can be affected twice.
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
        const int other = conflict->opponentOf(faction);
        KVECharacterRankModel* rank = map->getCharacterRank(other);
        const int effect = acknowledgmentEffect(conflict->getConflictType(), aiType);
        if (effect == 0) {
            continue;
        }
        const int amount = randomBelow(3);
        // A roll of 0 leaves this conflict without effect, which keeps rows announcing 0
        // reputation off the screen.
        if (amount == 0) {
            continue;
        }
        const char* kind = conflictTypeName(conflict->getConflictType());
        if (effect < 0) {
            addResult("Conflict Reputation Loss",
                      rowFormat("We have lost %d Reputation (%s) with %s.", amount, kind, factionName(other)),
                      "clist_result_reploss.png");
            // The row above already gives the amount, so this call reports just a lost grade, if
            // there is one.
            loseFactionReputation(rank, amount, false);
        } else {
            addResult("Conflict Reputation Gain",
                      rowFormat("We have gained %d Reputation (%s) with %s.", amount, kind, factionName(other)),
                      "clist_result_repgain.png");
            // gainFactionReputation adds no row of its own, which is why the gain is reported
            // above.
            gainFactionReputation(rank, amount);
        }
    }
}

// ---- Reputation

void KVCombatResolutionDraw::loseFactionReputation(KVECharacterRankModel* rank, int amount, bool report) {
    const int faction = rank->getFactionId();
    if (untouchable(faction)) {
        return;
    }
    // The loss is applied to rank, which is the object saved; the returned one describes what fell
    // with it, with -1 in the rank, permit or edict marking a lost grade.
    KVECharacterRankModel* change = rank->applyReputationLoss(amount);
    getGameDb()->updateCharacterRank(rank);
    const char* name = factionShortName(faction);
    if (report) {
        // Military rank is tested first, then permit, then edict, so if several fall together just
        // the first is named.
        const char* format = change->getRank() == -1     ? "We lost %d Rep and one Military Rank with %s."
                             : change->getPermit() == -1 ? "We lost %d Rep and one grade of our Trade Permit with %s."
                             : change->getEdict() == -1  ? "We lost %d Rep and one grade of our Edict with %s."
                                                         : "We lost %d Reputation with %s.";
        addResult("Reputation Lost", rowFormat(format, amount, name), "clist_result_reploss.png");
        return;
    }
    // Here the caller has already reported the amount, so a loss that costs no grade leaves format
    // null and adds nothing.
    const char* format = change->getRank() == -1     ? "We lost one Military Rank with %s."
                         : change->getPermit() == -1 ? "We lost one grade of Trade Permit with %s."
                         : change->getEdict() == -1  ? "We lost one grade of our Edict with %s."
                                                     : nullptr;
    if (format != nullptr) {
        addResult("Reputation Lost", rowFormat(format, name), "clist_result_reploss.png");
    }
}

// The silent counterpart of loseFactionReputation: it changes and saves the rank, and leaves the
// row to the caller.
void KVCombatResolutionDraw::gainFactionReputation(KVECharacterRankModel* rank, int amount) {
    if (untouchable(rank->getFactionId())) {
        return;
    }
    rank->addReputation(amount);
    getGameDb()->updateCharacterRank(rank);
}

// ---- Scores and morale

void KVCombatResolutionDraw::applyScores() {
    countScore(kDrawScore);
    // Judged by the faction of the enemy's rank, not by the captain's kind. A draw with faction 50
    // or 51 raises both counters.
    const int faction = getEnemyRank()->getFactionId();
    if (faction == 50 || faction == 51) {
        countScore(kDrawXenoScore);
    }
}

void KVCombatResolutionDraw::applyMoraleOrXenoExperience() {
    const int faction = getEnemyRank()->getFactionId();
    const bool xeno = faction == 50 || faction == 51;
    // Surviving the xeno pays experience in place of the morale changes. If a talent ended the
    // encounter this is skipped, and the crew's traits are weighed as in any other draw.
    if (xeno && !endedByTalent) {
        const int each = halfPlusRandomHalf(24);
        const int xp = getGameMap()->giveXpToRandomCrew(each, 10);
        addResult("Crew Experience", rowFormat("We have faced the xeno and survived. Gained %d experience points.", xp),
                  "clist_result_gainxp.png");
        return;
    }
    // One query brings both traits, since they share an action number; the loop tells them apart
    // by trait id and ignores others.
    engine::CCArray* traits =
        getGameDb()->readGameCharacterTraitsByAction(kMoraleAction, ourShip()->getShip()->getId());
    int peacemakers = 0;
    int merciless = 0;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        const int member = trait->getGameCharacterId();
        if (trait->getTraitId() == kPeacemaker) {
            // Peacemakers gain whatever the hostility was, while the merciless below react under
            // conditions.
            getGameMap()->raiseCrewSpirit(member, 6, false);
            ++peacemakers;
        } else if (trait->getTraitId() == kMerciless) {
            KVEGameCharacterModel* holder = ourShip()->findCrewMember(member);
            // A holder not found among the crew counts as faction 0, which still differs from the
            // enemy's unless that ship is independent.
            const int holderFaction = holder != nullptr ? holder->getFactionId() : 0;
            // The merciless resent letting an enemy go: morale falls when hostility was below 0
            // and the ship was not of their own faction. At hostility 0, or against their own
            // people, they are unmoved and not counted.
            if (holderFaction != enemyFactionId() && getPending()->getHostilityIndex() < 0) {
                getGameMap()->loseCrewSpirit(member, 3);
                ++merciless;
            }
        }
    }
    // Without this return a draw that moved nobody's morale would add a row with empty text.
    if (peacemakers == 0 && merciless == 0) {
        return;
    }
    std::string text;
    if (peacemakers > 0) {
        // The trailing space separates this sentence from the merciless one, which may follow in
        // the same row.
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
