// The preamble's orders carried out: those that end the encounter write the
// pending row's new state and pop back to the combat router; bribes,
// tributes and most talents change the situation and rebuild the orders.
#include "game/combat/KVCombatShipPreamble.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVTraitIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Both forms of the surrender question use this one id, so a yes or no arrives under the same id
// whichever wording was shown.
constexpr int kSurrenderDialogId = 1;
constexpr int kBanditTraitAction = KVTraitIds::kTributeAction;
constexpr int kBanditTrait = KVTraitIds::kBandit;
constexpr int kUncompromisingCaptainTrait = 172;
constexpr int kSpyCaptain = 7;
constexpr int kCovertTalentAction = 118;
// Splits cargo type ids into three bands for the cargo scan: below 18 raw, 18 to 50 manufactured,
// 51 and up rare. The scan relies on the ids keeping that order.
constexpr int kFirstManufactured = 18;
constexpr int kFirstRareGoods = 51;

// Zero takes the plural form, so an empty band reads "0 raw materials". The singular text is used
// as it stands, while the plural one must hold exactly one %d for the count.
std::string units(int count, const char* one, const char* many) {
    return count == 1 ? std::string(one) : rowFormat(many, count);
}

}  // namespace

// Only asks the question: the pending row stays untouched and the encounter open until surrender()
// runs, so a "no" has nothing to undo.
void KVCombatShipPreamble::confirmSurrender(KVEGenericTableItem* row) {
    // The looting warning is for an enemy who loots; one who only inspects,
    // reports or judges is asked about under the order's own name, with what
    // it will do.
    if (row->getTitle() == "Surrender to Looting") {
        // The branch is picked by the exact title text. If that title is reworded where the row is
        // built, this order falls through to the plain question below and the looting warning is
        // lost.
        showDialog(kSurrenderDialogId, "btn_yes", "btn_no", "", "Surrender",
                   rowFormat("If we surrender to this %s %s, they will board and search our ship. They may loot our "
                             "cargo and take any mission items, passengers or prisoners that we have on board.",
                             factionName(getEnemyShip()->getShip()->getFactionId()),
                             characterTypeName(pending()->getAiType())),
                   "", nullptr);
        return;
    }
    showDialog(kSurrenderDialogId, "btn_yes", "btn_no", "", row->getTitle(), row->getText(), "", nullptr);
}

// Runs the order behind the tapped row. Fight, retreat and acknowledge switch input off here and
// leave it off because the screen is going away; bribe and tribute handle input themselves;
// surrender keeps it on, since only a question opens.
void KVCombatShipPreamble::chooseCommand(int rowIndex) {
    // A tap that arrives after an ending order was carried out must not write a second outcome
    // over the stored one.
    if (isLeaving()) {
        return;
    }
    auto* row = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(rowIndex)));
    switch (row->getType()) {
    case KVPreambleFight:
        setInputEnabled(false);
        // The fight starts from the hostility as it stands at this moment, so it has to be written
        // to the row before storeAndLeave() saves it.
        pending()->setHostilityIndex(currentDisposition());
        pending()->setCombatState(KVCombatStateFighting);
        storeAndLeave();
        break;
    case KVPreambleSurrender:
        confirmSurrender(row);
        break;
    case KVPreambleBribe:
        payBribe();
        break;
    case KVPreambleRetreat:
        setInputEnabled(false);
        leaveEncounter(-1);
        break;
    case KVPreambleTribute:
        demandTribute();
        break;
    case KVPreambleAcknowledge:
        setInputEnabled(false);
        leaveEncounter(KVPreambleAcknowledge);
        break;
    default:
        break;
    }
}

// Carries out a confirmed surrender. Unlike a fight or a retreat it leaves the row's hostility as
// it is and writes only the state and the terms.
void KVCombatShipPreamble::surrender() {
    if (isLeaving()) {
        return;
    }
    setInputEnabled(false);
    KVEGameCombatPendingModel* row = pending();
    row->setCombatState(KVCombatStateSurrender);
    // The row's present type goes into the choice of terms and is then replaced by the result, so
    // this must run once per encounter; the isLeaving() check above sees to that.
    row->setResTypeId(
        KVPreambleOrders::surrenderTerms(row->getAiType(), getEnemyFactionRank()->getRep(), row->getResTypeId()));
    storeAndLeave();
}

// Ends the encounter as a draw. Only KVPreambleAcknowledge is told apart; every other value, -1
// included, leaves on retreat terms.
void KVCombatShipPreamble::leaveEncounter(int order) {
    if (isLeaving()) {
        return;
    }
    // Read once, before the row is changed, so the stored hostility and the terms of departure
    // rest on the same value.
    const int disposition = currentDisposition();
    KVEGameCombatPendingModel* row = pending();
    row->setHostilityIndex(disposition);
    row->setCombatState(KVCombatStateDraw);
    const KVPreambleDeparture departure = KVPreambleOrders::leaving(disposition, order == KVPreambleAcknowledge);
    row->setResTypeId(departure.resTypeId);
    row->setResAltTypeId(departure.resAltTypeId);
    // Runs ahead of storeAndLeave(), whose commit is the last one this order makes.
    regionMap->runRumorLifecycle();
    storeAndLeave();
}

// Pays the current price and keeps the encounter open. Input is off from the first line to the
// last, so a second tap cannot pay twice while the orders are being rebuilt.
void KVCombatShipPreamble::payBribe() {
    setInputEnabled(false);
    KVPreambleOrders::payBribe(getGameDb(), pending(), getGameData(), bribeAmount);
    ++bribesPaid;
    regionMap->commitGame();
    // The report is worded before buildCommands(), which works out the amounts anew; worded
    // afterwards, it could quote the price of the next bribe instead of the one just paid.
    addResultRow(
        KVPreambleResultDealtWith, "Bribed Ship",
        rowFormat("Our %s bribe has relaxed the tension and reduced the enemy's hostility.", formatMoney(bribeAmount)),
        "clist_result_tribute.png");
    buildCommands();
    // The result stands last in the list; on a short screen it would lie
    // below the rows in view.
    revealLastRow();
    setInputEnabled(true);
}

// Takes one tribute and keeps the encounter open. The crew's bonus is applied to a local copy, so
// tributeAmount itself is not raised by it.
void KVCombatShipPreamble::demandTribute() {
    setInputEnabled(false);
    int amount = tributeAmount;
    int bonus = 0;
    int bandits = 0;
    KVEGameCharacterModel* bandit = nullptr;
    engine::CCArray* traits =
        getGameDb()->readGameCharacterTraitsByAction(kBanditTraitAction, ourShip()->getShip()->getId());
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // The query selects by action, which other traits may share, so the trait id is checked as
        // well before a crew member counts.
        if (trait->getTraitId() == kBanditTrait) {
            // Each Bandit adds 10 percent up to a ceiling of 30: one gives 10, two 20, three 30,
            // and a fourth gives min(30, 20) + 10, again 30. The head count goes on rising past
            // the cap.
            bonus = std::min(bonus, 20) + 10;
            ++bandits;
            bandit = ourShip()->findCrewMember(trait->getGameCharacterId());
        }
    }
    std::string note;
    if (bonus > 0) {
        // A lone Bandit is named. If the crew member cannot be found, the wording with the count
        // is used instead, which avoids reading a name through a null pointer.
        note = bandits == 1 && bandit != nullptr
                   ? rowFormat("Our earnings have been increased by %d%% due to %s's Bandit Trait", bonus,
                               bandit->getDisplayName().c_str())
                   : rowFormat("Our earnings have been increased by %d%% due to the %d Bandit crew", bonus, bandits);
        // With two Bandits and a base of 300 this is (0.2 + 1.0) * 300 = 360. The cast drops any
        // fraction of a credit.
        amount = static_cast<int>((static_cast<double>(bonus) / 100.0 + 1.0) * static_cast<double>(amount));
    }
    // Counted before buildCommands(), so the rebuilt orders already see this tribute.
    ++tributesTaken;
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    if (captain != nullptr && captain->hasTrait(kUncompromisingCaptainTrait)) {
        note += rowFormat("%s's Uncompromising Trait has doubled the price.", captain->getDisplayName().c_str());
    }
    KVPreambleOrders::takeTribute(getGameDb(), pending(), getGameData(), amount);
    regionMap->commitGame();
    addResultRow(KVPreambleResultTributePaid, "Tribute Paid",
                 rowFormat("We've forced the Captain to pay %s for 'our protection' as they travel through this "
                           "space. %s",
                           formatMoney(amount), note.c_str()),
                 "clist_result_bribe.png");
    buildCommands();
    setInputEnabled(true);
}

// Hands the talent to the outcome its result type stands for. Input goes off here, so each outcome
// must either leave the encounter or end in finishTalent(), which turns it on again; a new case
// that does neither would freeze the screen.
void KVCombatShipPreamble::useTalent(int /*row*/, KVETalentModel* talent) {
    if (isLeaving() || talent == nullptr) {
        return;
    }
    setInputEnabled(false);
    switch (talent->getResultType()) {
    case 1:
        hyperwarpIntoCombat(talent);
        break;
    case 8:
        scanEnemyCargo(talent);
        break;
    case 14:
        slipAway(talent);
        break;
    case 15:
        lowerBaseHostility(talent);
        break;
    case 16:
        extortCargo(talent);
        break;
    case 17:
        dumpCargo(talent);
        break;
    case 18:
        raiseMorale(talent);
        break;
    default:
        // A result type without an outcome of its own still starts its cooldown and rebuilds the
        // orders.
        finishTalent(talent, true);
        break;
    }
}

void KVCombatShipPreamble::hyperwarpIntoCombat(KVETalentModel* talent) {
    KVEShipEngineModel* theirEngine = getEnemyShip()->getEngine();
    KVEShipEngineModel* ourEngine = ourShip()->getEngine();
    // We must be strictly more agile: 5 against 4 outpaces, 5 against 5 does not. A missing engine
    // on either side counts as not outpaced.
    const bool outpaced =
        theirEngine != nullptr && ourEngine != nullptr && theirEngine->getShipAgile() < ourEngine->getShipAgile();
    const int range = KVPreambleOrders::hyperwarpIn(getGameDb(), ourShip()->getCompartments(), ourShip()->getShip(),
                                                    ourShip()->getComponentSummary()->getJumpCost(), outpaced);
    pending()->setHostilityIndex(currentDisposition());
    pending()->setCombatRange(range);
    pending()->setCombatState(KVCombatStateFighting);
    storeAndLeave();
    // Called after leaving is set, so input stays off. The cooldown begins only here, after
    // storeAndLeave() has committed, and is saved by the second commit inside finishTalent().
    finishTalent(talent, true);
}

void KVCombatShipPreamble::scanEnemyCargo(KVETalentModel* talent) {
    int raw = 0;
    int made = 0;
    int rare = 0;
    engine::CCArray* cargo = getGameDb()->readShipCargos(getEnemyShip()->getShip()->getId());
    for (unsigned int i = 0; i < cargo->count(); ++i) {
        auto* row = static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i));
        // A reference to one of the three sums, not a copy, so the addition below lands in raw,
        // made or rare itself. A row of type 18 with 4 units brings made to 4 and leaves the
        // others alone.
        int& sum = row->getCargoTypeId() < kFirstManufactured ? raw
                   : row->getCargoTypeId() < kFirstRareGoods  ? made
                                                              : rare;
        sum += row->getCargoCount();
    }
    addResultRow(KVPreambleResultScan, "Corsair's Scan",
                 rowFormat("The encountered ship is carrying %s, %s and %s.",
                           units(raw, "1 unit of raw materials", "%d raw materials").c_str(),
                           units(made, "1 unit of manufactured goods", "%d manufactured goods").c_str(),
                           units(rare, "1 unit of rare trade goods", "%d rare trade goods").c_str()),
                 talent->getPngPath());
    finishTalent(talent, true);
}

// Ends the encounter as a draw by talent. It does not go through finishTalent(), so a cooldown has
// to be started before storeAndLeave() for that commit to include it.
void KVCombatShipPreamble::slipAway(KVETalentModel* talent) {
    KVEGameCombatPendingModel* row = pending();
    row->setCombatState(KVCombatStateDraw);
    const std::string skill = talent->getSkillType();
    if (skill == "SKILLS_NAVIGATION" || skill == "SKILLS_NEGOTIATE") {
        row->setResTypeId(4);
        // Here the second code carries the talent's own type instead of a departure code, so
        // whatever reads the row must take it together with the 4 above.
        row->setResAltTypeId(talent->getTalentType());
        if (skill == "SKILLS_NAVIGATION") {
            row->changeHostility(-2);
            KVPreambleOrders::startCooldown(getGameDb(), getGameData(), talent);
        }
    } else {
        // The terms are chosen from the row's hostility before it drops by one below; swapping the
        // steps could pick the terms of a calmer captain.
        const KVPreambleDeparture departure = KVPreambleOrders::slippingAway(row->getHostilityIndex());
        row->setResTypeId(departure.resTypeId);
        row->setResAltTypeId(departure.resAltTypeId);
        row->changeHostility(-1);
        KVPreambleOrders::startCooldown(getGameDb(), getGameData(), talent);
    }
    storeAndLeave();
}

void KVCombatShipPreamble::lowerBaseHostility(KVETalentModel* talent) {
    const bool covert = talent->getActionType() == kCovertTalentAction;
    // The drop is 2 in every case but one: a captain of type 7 faced with a talent that is not
    // covert loses only 1.
    const int delta = pending()->getAiType() == kSpyCaptain && !covert ? 1 : 2;
    KVPreambleOrders::lowerHostility(getGameDb(), pending(), delta);
    // The talent's owner may not be found among the crew; the report then speaks of "Our officer".
    KVEGameCharacterModel* member = ourShip()->findCrewMember(talent->getGameCharacterId());
    const std::string name = member != nullptr ? member->getDisplayName() : "Our officer";
    const std::string text =
        covert ? rowFormat(
                     "%s's Talent's subtle interchange of protocols creates a truce between two covert "
                     "operators, reducing their base Hostility by %d.",
                     name.c_str(), delta)
               : rowFormat(
                     "%s's Talent has helped us fool the %s with a forged and misleading signature, reducing "
                     "their base Hostility by %d.",
                     name.c_str(), characterTypeName(pending()->getAiType()), delta);
    addResultRow(KVPreambleResultDealtWith, talent->getTalentName(), text, talent->getPngPath());
    finishTalent(talent, true);
}

// The merchant dumps what our hold can take; only what we take leaves the
// merchant's hold.
void KVCombatShipPreamble::extortCargo(KVETalentModel* talent) {
    const KVPreambleExtortion extortion =
        KVPreambleOrders::extortCargo(getGameDb(), pending(), getEnemyShip()->getShip()->getId(),
                                      ourShip()->getShip()->getId(), ourShip()->getComponentSummary()->getHoldsCargo());
    // The rule has worked on the stored cargo; this brings the ship object's own count in line
    // with it, so later checks of the hold see the new load.
    ourShip()->addCargoUnits(extortion.taken);
    const int room = extortion.room;
    const int taken = extortion.taken;
    const std::string& list = extortion.list;
    // Nothing gained means no cooldown and no loss of standing, so the talent stays ready. The
    // room left in the hold decides which of the two explanations is given.
    if (taken == 0) {
        addResultRow(KVPreambleResultDealtWith, room <= 0 ? "Extortion Preempt" : "Extorting a Rock",
                     room <= 0 ? "We have no space in our cargo hold for any cargo they would dump. Our Terrifying "
                                 "Extortion Talent did not activate."
                               : "The Merchant has either nothing to give or is hiding something. Begging and "
                                 "pleading, the Captain says there is nothing to dump.",
                     talent->getPngPath());
        finishTalent(talent, false);
        return;
    }
    const int loss = halfPlusRandomHalf(6);
    // The captain's faction comes before the ship's, as the two can differ; the ship's is used
    // only when there is no captain.
    const int faction = getEnemyShip()->getCaptain() != nullptr ? getEnemyShip()->getCaptain()->getFactionId()
                                                                : getEnemyShip()->getShip()->getFactionId();
    std::string text;
    // Faction 0 has no standing to lose, so the rolled loss is neither charged nor mentioned.
    if (faction == 0) {
        text = rowFormat(
            "The Merchant dumped %d units of cargo that we have snatched up (%s). Now we can decide if we "
            "should keep our word. These indies have no one to report us to or protect them from piracy.",
            taken, list.c_str());
    } else {
        KVPreambleOrders::chargePiracy(getGameDb(), regionMap->getCharacterRank(faction), loss);
        text = rowFormat(
            "The Merchant dumped %d units of cargo that we have snatched up (%s). Now we can decide if we "
            "should keep our word. Our piracy is sure to be reported and we've lost %d Rep with %s.",
            taken, list.c_str(), loss, factionShortName(faction));
    }
    addResultRow(KVPreambleResultDealtWith, "Extortion Success", text, talent->getPngPath());
    finishTalent(talent, true);
}

void KVCombatShipPreamble::dumpCargo(KVETalentModel* talent) {
    engine::CCArray* ours = getGameDb()->readShipCargos(ourShip()->getShip()->getId());
    // An empty hold is caught first, so the rule that picks and removes cargo is not called at
    // all. Null from either path means nothing was dumped and the encounter goes on.
    KVEShipCargoModel* dumped =
        ourShip()->getCargoTotal() < 1 ? nullptr : KVPreambleOrders::dumpRandomCargo(getGameDb(), ours);
    if (dumped == nullptr) {
        showToast("No cargo to dump.");
        finishTalent(talent, false);
        return;
    }
    // Relies on the returned row still holding the quantity that was thrown out, which is taken
    // off the ship object's running total.
    ourShip()->setCargoTotal(ourShip()->getCargoTotal() - dumped->getCargoCount());
    KVEGameCombatPendingModel* row = pending();
    row->setCombatState(KVCombatStateDraw);
    const KVPreambleDeparture departure = KVPreambleOrders::slippingAway(row->getHostilityIndex());
    row->setResTypeId(departure.resTypeId);
    row->setResAltTypeId(departure.resAltTypeId);
    storeAndLeave();
    finishTalent(talent, true);
}

void KVCombatShipPreamble::raiseMorale(KVETalentModel* talent) {
    KVEGameCharacterModel* member = ourShip()->findCrewMember(talent->getGameCharacterId());
    // Without the crew member the skill counts as 0, and the talent still restores the base 10.
    // With a skill of 5 each one helped gets 15, the same figure the report shows.
    const int skill = member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0;
    const int raised = regionMap->raiseLowestSpirit(skill + 10, 10, true);
    if (raised < 1) {
        addResultRow(KVPreambleResultInfo, "No Low Morale",
                     rowFormat("There were no low Morale crew members, so %s's %s Talent did not activate.",
                               member != nullptr ? member->getDisplayName().c_str() : "our officer",
                               talent->getTalentName().c_str()),
                     talent->getPngPath());
        // Nobody needed help, so the talent is not spent.
        finishTalent(talent, false);
        return;
    }
    addResultRow(KVPreambleResultInfo, talent->getTalentName(),
                 rowFormat("Invigorated, %d crew members recovered %d Morale each.", raised, skill + 10),
                 talent->getPngPath());
    finishTalent(talent, true);
}

// Shared ending of the talents. The cooldown is started before the commit so that it is saved, and
// before the rebuild so that the offered talents reflect it. Pass false when the talent had no
// effect.
void KVCombatShipPreamble::finishTalent(KVETalentModel* talent, bool startCooldown) {
    if (startCooldown) {
        KVPreambleOrders::startCooldown(getGameDb(), getGameData(), talent);
    }
    regionMap->commitGame();
    buildCommands();
    // Turned back on only while the encounter is open; a talent that has already left must not
    // make the closing screen tappable again.
    setInputEnabled(!isLeaving());
}

void KVCombatShipPreamble::storePending() {
    // The row is written before the commit; in the reverse order the new state would miss it.
    KVPreambleOrders::storeRow(getGameDb(), pending());
    regionMap->commitGame();
}

// The encounter is over: one ending only, so later taps change nothing.
void KVCombatShipPreamble::storeAndLeave() {
    // Callers must have written the combat state and result codes by now, since the row is saved
    // in the next step.
    pending()->setResAltTypeId2(0);  // the arrival's mark ends with the encounter
    storePending();
    // Set before the pop, so anything that runs during it already finds the encounter closed.
    leaving = true;
    navigateBack(true);
}
