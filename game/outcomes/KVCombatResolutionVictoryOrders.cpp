// The victory screen's orders list and the orders it carries out itself:
// take fuel, ransom, destroy and salvage (with the salvage bay and the
// Junker trait). Loot Cargo and Conscript Crew open their screens over it.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/ShipCombatEndText.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Compared with the enemy's faction id. For this faction the Conscript Crew row is left out, while
// Ransom is still offered.
constexpr int kNoConscriptFaction = 10;
// The reverse case: faction 11 gets no Ransom row, but its crew can still be conscripted.
constexpr int kNoRansomFaction = 11;
// Compared with the AI type of the pending combat, not with a faction id, so a pirate can belong
// to any faction or to none.
constexpr int kPirate = 3;

}  // namespace

// ---- The orders list

void KVCombatResolutionVictory::buildCommands() {
    // The list is emptied and filled anew on each call, from the pending combat's result type and
    // the tally. Rows therefore shift between builds, and an order has to be recognised by its
    // type code, never by its position.
    engine::CCArray* rows = getCommands();
    rows->removeAllObjects();
    getTalents()->removeAllObjects();
    KVEGameCombatPendingModel* pending = getPending();
    // When present, this row stands above Leave, so Leave is row 0 in an ordinary fight and row 1
    // after a mission victory.
    if (pending->getMissionStepId() > 0) {
        rows->addObject(resultRow("Mission Victory!",
                                  "We have successfully completed the aims of our mission. No further action is "
                                  "needed for this mission step, and we may deal with the enemy as we please.",
                                  "clist_result_missionsuccess.png"));
    }
    // Added before the result type is looked at, so the player can leave whatever became of the
    // enemy ship.
    KVEGenericTableItem* leave = orderRow("Leave",
                                          "We have defeated the enemy ship in battle. As the victors, we will decide "
                                          "when to resume course and travel on.",
                                          "clist_result_leave.png");
    leave->setType(KVVictoryLeave);
    rows->addObject(leave);
    KVEGameShipModel* enemy = getEnemyShip()->getShip();
    const int faction = enemyFactionId();
    // Only a disabled ship gets the full set of orders. Ransomed, prize and parted ships are
    // settled and set just the text for the ship pane. Each branch, helpers included, must set
    // resultText, or the pane would repeat the text of the previous build.
    switch (pending->getResTypeId()) {
    case KVVictoryDisabled:
        addDisabledEnemyOrders();
        break;
    case KVVictoryRansomed:
        // Reads the sum from the tally, so the ransom rules must have run before the list is
        // rebuilt.
        resultText = rowFormat(
            "We have ransomed the defeated %s and crew. %s officials arrived promptly and paid %s in ransom. The crew "
            "was released and the ship was returned to the commanding officer.",
            enemy->getDisplayName().c_str(), factionName(faction), formatMoney(tally.ransomPaid));
        break;
    case KVVictoryPrize:
        resultText = rowFormat(
            "We are victorious in combat against the %s %s. We have claimed the defeated vessel as "
            "a prize.",
            factionName(faction), enemy->getDisplayName().c_str());
        break;
    case KVVictoryParted:
        resultText = rowFormat(
            "We are victorious in combat against the %s %s. We have parted ways with the defeated "
            "vessel.",
            factionName(faction), enemy->getDisplayName().c_str());
        break;
    default:
        // KVVictoryDebris has no case of its own and lands here, as does any result type not named
        // above.
        addDebrisOrders();
        break;
    }
    addTalentRows();
    if (tally.crewXpTotal > 0) {
        rows->addObject(resultRow(
            "Crew Experience",
            rowFormat("The victorious members of our crew gain %d experience points in total.", tally.crewXpTotal),
            "clist_result_gainxp.png"));
    }
    // Kept apart from the command list, so these rows survive its clearing. They go in last
    // because revealLastRow must bring up the newest result after an order.
    rows->addObjectsFromArray(reportRows);
    buildShipPane(resultText);
}

// Every order has its own condition, tested against present counts and tanks, so a rebuild drops
// an order that no longer applies. With an empty hold, for example, Loot Cargo is gone. Destroy
// alone has no condition.
void KVCombatResolutionVictory::addDisabledEnemyOrders() {
    KWGGameDb* gameDb = getGameDb();
    KVEGameShipModel* enemy = getEnemyShip()->getShip();
    KVEGameShipModel* ours = ourShip()->getShip();
    const int ourCrew = gameDb->countGameCharacterCrewByShip(ours->getId());
    const int enemyCargo = gameDb->sumShipCargo(enemy->getId());
    const int enemyCrew = gameDb->countGameCharacterCrewByShip(enemy->getId());
    const int faction = enemyFactionId();
    const int type = getPending()->getAiType();
    const bool xenoFaction = isXenoFaction(faction);
    resultText = rowFormat("We are victorious in combat against the %s %s. The enemy ship's %s.", factionName(faction),
                           enemy->getDisplayName().c_str(), shipCombatEndText(getPending()->getResAltTypeId()));
    engine::CCArray* rows = getCommands();
    // The code stored as the row's type is what chooseCommand switches on; a row without it would
    // show but carry out nothing.
    auto order = [rows](int code, const char* title, const std::string& text, const char* icon) {
        KVEGenericTableItem* row = orderRow(title, text, icon);
        row->setType(code);
        rows->addObject(row);
    };
    if (enemyCargo > 0) {
        // The first match wins: the ship's trade is tested before its faction, so a pirate of
        // faction 0 still gets the pirate text. Each variant must take exactly one %d, the cargo
        // count.
        const char* format =
            type == kPirate ? "The pirate has %d cargo we could take. Stealing from thieves is not piracy and our "
                              "reputation will not suffer."
            : type == 2    ? "The smuggler has %d cargo we could take. Operating illegally, a smuggler will not report "
                             "any stolen cargo that requires a Trade Permit. If we stick to goods that require a Permit, "
                             "we will not lose Rep for looting."
            : xenoFaction  ? "The ship has %d cargo we could take. This carries risk as xeno cargo is often dangerous."
            : faction != 0 ? "The ship has %d cargo we could take. This is piracy, and our reputation may suffer."
                           : "The ship has %d cargo we could take. This is piracy, but Independent ships lack legal "
                             "protections.";
        order(KVVictoryLoot, "Loot Cargo", rowFormat(format, enemyCargo), "clist_result_loot.png");
    }
    // Needs room in our tanks and at least one unit in theirs. With 40 of 100 units aboard and 25
    // in the enemy's tanks, the text names 25 and 60: the need is shown in full, not cut to what
    // the enemy has.
    if (ours->getFuel() < ours->getFuelMax() && enemy->getFuel() >= 1 && !isXenoOpponent()) {
        const int needed = ours->getFuelMax() - ours->getFuel();
        // Unlike the cargo text, the pirate variant here also requires a faction, so a pirate of
        // faction 0 gets the text about indies. All variants take the enemy's fuel first and our
        // need second.
        const char* format =
            faction != 0 && type == kPirate
                ? "The enemy pirate has %d units of water-fuel in its tanks. We need %d units to top off our own "
                  "tanks. Stealing fuel from pirates will not affect our reputation."
            : faction != 0 ? "The enemy ship has %d units of water-fuel in its tanks. We need %d units to top off our "
                             "own tanks. Stealing them is a crime and our reputation may suffer."
                           : "The enemy ship has %d units of water-fuel in its tanks. We need %d units to top off our "
                             "own tanks. Stealing from indies will not affect our reputation.";
        order(KVVictoryTakeFuel, "Take Fuel", rowFormat(format, enemy->getFuel(), needed), "clist_result_refuel.png");
    }
    // The comparison is strict: 11 crew in a ship for 12 gets the row, 12 of 12 does not. The
    // conscript screen checks the free berths again before each pressing.
    if (ourCrew < ourShip()->crewCapacity() && !isXenoOpponent() && faction != kNoConscriptFaction) {
        order(KVVictoryConscript, "Conscript Crew",
              rowFormat("There are %d able-bodied spacers aboard the enemy ship. By Vedurari law, conscripted crew "
                        "join as full members of your crew and are added to your payroll. However, they start with "
                        "low Morale and may have lingering bad Traits. %s",
                        enemyCrew, faction != 0 ? "Minor Reputation loss." : ""),
              "clist_result_presscrew.png");
    }
    // Faction 0 marks independents, who have no faction to name as the payer.
    if (faction != 0 && faction != kNoRansomFaction && !isXenoOpponent()) {
        order(KVVictoryRansom, "Ransom",
              rowFormat("We could hold the enemy ship and crew for ransom. %s would pay to have them returned safely, "
                        "though we will suffer a small Reputation loss.",
                        factionName(faction)),
              "clist_result_tribute.png");
    }
    // The xeno test comes first; otherwise a xeno faction with a nonzero id would get the warning
    // about lost reputation.
    const std::string destroyText =
        xenoFaction ? std::string(
                          "No good can come of a disabled xeno ship floating in the void. To reap the rewards "
                          "we deserve, we should destroy the alien ship completely and then salvage the "
                          "wreckage.")
        : faction != 0
            ? rowFormat(
                  "We could destroy the enemy ship with all hands and then salvage the wreckage. We would suffer "
                  "major reputation loss with %s.",
                  factionName(faction))
            : std::string(
                  "We could destroy this Kelvari with all hands and then pick over the wreckage. Our crew "
                  "will lose Morale for killing indies and we may suffer Rep loss with the Zudor "
                  "revolutionaries.");
    order(KVVictoryDestroy, "Destroy", destroyText, "clist_result_destroy.png");
}

void KVCombatResolutionVictory::addDebrisOrders() {
    const int faction = enemyFactionId();
    // Once the tally marks the ship as dealt with, a rebuild leaves out Salvage, but the debris
    // text below is still set.
    if (!tally.shipDealtWith) {
        const std::string text =
            isXenoFaction(faction)
                ? std::string(
                      "All that is left of the alien ship is a scattered debris field. To gain the reward we "
                      "deserve, we should stake our salvage claim and make the local factions aware of our "
                      "victory.")
            : faction != 0 ? rowFormat(
                                 "All that is left of our opponent is a scattered debris field. We can try to "
                                 "collect anything of value. However, staying to pick over the remains will "
                                 "cause Reputation loss with %s.",
                                 factionShortName(faction))
                           : std::string(
                                 "All that is left of our opponent is a scattered debris field. We can try to "
                                 "collect anything of value.");
        KVEGenericTableItem* row = orderRow("Salvage", text, "clist_result_salvage.png");
        row->setType(KVVictorySalvage);
        getCommands()->addObject(row);
    }
    resultText = rowFormat(
        "We are victorious in combat against the %s %s; the %s. Only debris remains of her crew "
        "and cargo.",
        factionShortName(faction), getEnemyShip()->getShip()->getDisplayName().c_str(),
        shipCombatEndText(getPending()->getResAltTypeId()));
}

// The row must be a valid index into the list as last built; it is not checked here. Orders that
// open a screen return at once, while the others apply their rules and rebuild the list.
void KVCombatResolutionVictory::chooseCommand(int row) {
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    if (item->getDisabled() != 0) {
        return;
    }
    switch (item->getType()) {
    case KVVictoryLeave:
        depart();
        break;
    case KVVictoryLoot:
        openCargoScreen();
        break;
    case KVVictoryConscript:
        openConscriptScreen();
        break;
    case KVVictoryRansom:
        ransomShip();
        break;
    case KVVictoryDestroy:
        destroyShip();
        break;
    case KVVictorySalvage:
        salvageShip();
        break;
    case KVVictoryTakeFuel:
        stealFuel();
        break;
    // Rows that only report something carry no order code, so a tap on them ends here.
    default:
        break;
    }
}

// ---- The sub-screens

void KVCombatResolutionVictory::openCargoScreen() {
    // Keeps taps from reaching the orders beneath while the cargo screen is open. This method does
    // not turn input back on.
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = getGameMap();
    args.id = getCombatId();
    args.caller = this;
    KVScreens::open(KVScreenId::VictoryCargo, args);
}

void KVCombatResolutionVictory::openConscriptScreen() {
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = getGameMap();
    args.id = getCombatId();
    // The conscript screen holds its victory delegate without retaining it, so this screen must
    // stay alive beneath it.
    args.caller = this;
    KVScreens::open(KVScreenId::VictoryConscript, args);
}

// ---- The orders, on their rules

// The result an order adds stands last in the list; on a short screen it
// would lie below the rows in view.
void KVCombatResolutionVictory::showOrderResult() {
    // Call this only after the rules have run, since the rebuild reads the state they changed.
    // Scrolling comes last because the new row does not exist before the rebuild.
    storeOrderState();
    buildCommands();
    revealLastRow();
}

void KVCombatResolutionVictory::stealFuel() {
    // The rebuild compares the tanks again, so Take Fuel disappears once ours are full or theirs
    // hold less than one unit.
    outcome().stealFuel();
    showOrderResult();
}

void KVCombatResolutionVictory::ransomShip() {
    outcome().ransomShip();
    showOrderResult();
}

bool KVCombatResolutionVictory::enemyShipShown() {
    // True for every result except debris, so a ransomed or parted ship still counts as shown.
    return getPending()->getResTypeId() != KVVictoryDebris;
}

void KVCombatResolutionVictory::destroyShip() {
    // If the rules leave the result type at debris, the rebuild swaps the disabled ship's orders
    // for Salvage.
    outcome().destroyShip();
    showOrderResult();
}

void KVCombatResolutionVictory::salvageShip() {
    outcome().salvageShip();
    showOrderResult();
}
