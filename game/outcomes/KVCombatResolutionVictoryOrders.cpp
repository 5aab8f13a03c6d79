// The victory screen's orders list and the orders it carries out itself:
// take fuel, ransom, destroy and salvage (with the salvage bay and the
// Junker trait). Loot Cargo and Conscript Crew open their screens over it.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/ShipCombatEndText.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kConscienceAction = 86;
constexpr int kPeacemakerTrait = 45;
constexpr int kMercilessTrait = 78;
constexpr int kRansomAction = 87;
constexpr int kPrincipledTrait = 154;
constexpr int kSalvageAction = 75;
constexpr int kVultureTrait = 70;
constexpr int kTraitBonusCap = 30;
constexpr int kJunkerTrait = 186;
constexpr int kRansomCap = 56500;
constexpr int kSalvageCap = 31500;
constexpr int kXenoSalvageCap = 99750;
constexpr int kNoConscriptFaction = 10;
constexpr int kNoRansomFaction = 11;
constexpr int kZudorFaction = 11;
constexpr int kAlliance = 5;
constexpr int kSalvageComponent = 24;
constexpr int kBrokenDamage = 60;
constexpr int kPirate = 3;

const char* counted(int count, const char* one, const char* many) {
    return count == 1 ? one : many;
}

}  // namespace

// ---- The orders list

void KVCombatResolutionVictory::buildCommands() {
    engine::CCArray* rows = getCommands();
    rows->removeAllObjects();
    getTalents()->removeAllObjects();
    KVEGameCombatPendingModel* pending = getPending();
    if (pending->getMissionStepId() > 0) {
        rows->addObject(resultRow("Mission Victory!",
                                  "We have successfully completed the aims of our mission. No further action is "
                                  "needed for this mission step, and we may deal with the enemy as we please.",
                                  "clist_result_missionsuccess.png"));
    }
    KVEGenericTableItem* leave = orderRow("Leave",
                                          "We have defeated the enemy ship in battle. As the victors, we will decide "
                                          "when to resume course and travel on.",
                                          "clist_result_leave.png");
    leave->setType(KVVictoryLeave);
    rows->addObject(leave);
    KVEGameShipModel* enemy = getEnemyShip()->getShip();
    const int faction = enemyFactionId();
    switch (pending->getResTypeId()) {
    case KVVictoryDisabled:
        addDisabledEnemyOrders();
        break;
    case KVVictoryRansomed:
        resultText = rowFormat(
            "We have ransomed the defeated %s and crew. %s officials arrived promptly and paid %s in ransom. The crew "
            "was released and the ship was returned to the commanding officer.",
            enemy->getDisplayName().c_str(), factionName(faction), formatMoney(ransomPaid));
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
        addDebrisOrders();
        break;
    }
    addTalentRows();
    if (crewXpTotal > 0) {
        rows->addObject(
            resultRow("Crew Experience",
                      rowFormat("The victorious members of our crew gain %d experience points in total.", crewXpTotal),
                      "clist_result_gainxp.png"));
    }
    rows->addObjectsFromArray(reportRows);
    buildShipPane(resultText);
}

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
    auto order = [rows](int code, const char* title, const std::string& text, const char* icon) {
        KVEGenericTableItem* row = orderRow(title, text, icon);
        row->setType(code);
        rows->addObject(row);
    };
    if (enemyCargo > 0) {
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
    if (ours->getFuel() < ours->getFuelMax() && enemy->getFuel() >= 1 && !isXenoOpponent()) {
        const int needed = ours->getFuelMax() - ours->getFuel();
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
    if (ourCrew < ourShip()->crewCapacity() && !isXenoOpponent() && faction != kNoConscriptFaction) {
        order(KVVictoryConscript, "Conscript Crew",
              rowFormat("There are %d able-bodied spacers aboard the enemy ship. By Vedurari' law, conscripted crew "
                        "join as full members of your crew and are added to your payroll. However, they start with "
                        "low Morale and may have lingering bad Traits. %s",
                        enemyCrew, faction != 0 ? "Minor Reputation loss." : ""),
              "clist_result_presscrew.png");
    }
    if (faction != 0 && faction != kNoRansomFaction && !isXenoOpponent()) {
        order(KVVictoryRansom, "Ransom",
              rowFormat("We could hold the enemy ship and crew for ransom. %s would pay to have them returned safely, "
                        "though we will suffer a small Reputation loss.",
                        factionName(faction)),
              "clist_result_tribute.png");
    }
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
    if (!shipDealtWith) {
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
    default:
        break;
    }
}

// ---- The sub-screens

void KVCombatResolutionVictory::openCargoScreen() {
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = getGameMap();
    args.id = getCombatDelegate()->getCombatId();
    args.caller = this;
    KVScreens::open(KVScreenId::VictoryCargo, args);
}

void KVCombatResolutionVictory::openConscriptScreen() {
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = getGameMap();
    args.id = getCombatDelegate()->getCombatId();
    args.caller = this;
    KVScreens::open(KVScreenId::VictoryConscript, args);
}

// ---- Take Fuel

void KVCombatResolutionVictory::stealFuel() {
    const int each = halfPlusRandomHalf(6);
    crewXpTotal += getGameMap()->giveXpToRandomCrew(each, 5);
    KVEGameShipModel* ours = ourShip()->getShip();
    KVEGameShipModel* enemy = getEnemyShip()->getShip();
    const int needed = ours->getFuelMax() - ours->getFuel();
    int stolen = enemy->getFuel();
    if (stolen < needed) {
        ours->setFuel(std::min(ours->getFuel() + stolen, ours->getFuelMax()));
        enemy->setFuel(0);
    } else {
        ours->setFuel(std::min(ours->getFuel() + needed, ours->getFuelMax()));
        enemy->setFuel(stolen - needed);
        stolen = needed;
    }
    KWGGameDb* gameDb = getGameDb();
    gameDb->updateGameShipCombat(ours);
    // The enemy's tanks are stored too, so the fuel cannot be taken twice.
    gameDb->updateGameShipCombat(enemy);
    const int faction = enemyFactionId();
    const int type = getPending()->getAiType();
    int loss = 0;
    if (faction != 0 && type != kPirate) {
        loss = randomFrom1(6);
    }
    KVECharacterRankModel* change = getEnemyRank()->applyReputationLoss(loss);
    reputationBalance -= loss;
    if (faction != 0) {
        gameDb->updateCharacterRank(getEnemyRank());
    }
    const std::string text =
        faction != 0 && type == kPirate
            ? rowFormat("We stole %d units of Fuel. A minor theft from these pirates will not cost us any Reputation.",
                        stolen)
        : faction != 0 ? rowFormat("We stole %d units of Fuel. We lost %d Reputation.", stolen, loss)
                       : rowFormat(
                             "We stole %d units of Fuel. These indies have no authority to report this minor "
                             "theft and we lost no Reputation.",
                             stolen);
    addReport("Fuel Stolen", text, "clist_result_refuel.png");
    reportRankLoss(change);
    storeOrderState();
    buildCommands();
}

// ---- Ransom

int KVCombatResolutionVictory::enemyComponentValue(double share) {
    engine::CCArray* rooms = getGameDb()->readShipDeckCompartments(getEnemyShip()->getShip()->getId());
    int value = 0;
    for (unsigned int i = 0; i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipDeckCompartmentModel*>(rooms->objectAtIndex(i));
        if (room->getComponentDamage() <= 99) {
            value += static_cast<int>(((100 - room->getComponentDamage()) / 100.0) * room->getInstallCost() * share);
        }
    }
    return value;
}

std::string KVCombatResolutionVictory::crewConscienceNote(int peacemakerSpirit, int mercilessSpirit, bool ransom) {
    engine::CCArray* traits =
        getGameDb()->readGameCharacterTraitsByAction(kConscienceAction, ourShip()->getShip()->getId());
    int peacemakers = 0;
    int merciless = 0;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        const int member = trait->getGameCharacterId();
        if (trait->getTraitId() == kPeacemakerTrait) {
            if (peacemakerSpirit > 0) {
                getGameMap()->raiseCrewSpirit(member, peacemakerSpirit, false);
            } else {
                getGameMap()->loseCrewSpirit(member, -peacemakerSpirit);
            }
            ++peacemakers;
        } else if (trait->getTraitId() == kMercilessTrait) {
            KVEGameCharacterModel* holder = ourShip()->findCrewMember(member);
            if (ransom && holder != nullptr && holder->getFactionId() == enemyFactionId()) {
                continue;  // a ransom only galls the merciless of other factions
            }
            if (mercilessSpirit > 0) {
                getGameMap()->raiseCrewSpirit(member, mercilessSpirit, false);
            } else {
                getGameMap()->loseCrewSpirit(member, -mercilessSpirit);
            }
            ++merciless;
        }
    }
    std::string note;
    if (ransom) {
        if (peacemakers > 0) {
            note += rowFormat(counted(peacemakers, "%d crew with the Peacemaker Trait has gained 8 Morale. ",
                                      "%d crew with the Peacemaker Trait have gained 8 Morale. "),
                              peacemakers);
        }
        if (merciless > 0) {
            note += rowFormat(counted(merciless, "%d crew with the Merciless Trait has lost 3 Morale.",
                                      "%d crew with the Merciless Trait have lost 3 Morale."),
                              merciless);
        }
        return note;
    }
    if (peacemakers > 0) {
        note += rowFormat(
            counted(peacemakers, "%d Peacemaker crew has lost 10 Morale. ", "%d Peacemaker crew have lost 10 Morale. "),
            peacemakers);
    }
    if (merciless > 0) {
        note += rowFormat(
            counted(merciless, "%d Merciless crew has gained 10 Morale.", "%d Merciless crew have gained 10 Morale."),
            merciless);
    }
    return note;
}

void KVCombatResolutionVictory::ransomShip() {
    KWGGameDb* gameDb = getGameDb();
    int loss = randomFrom1(6);
    const int each = halfPlusRandomHalf(6);
    const int xp = getGameMap()->giveXpToRandomCrew(each, 4);
    crewXpTotal += xp;
    engine::CCArray* traits = gameDb->readGameCharacterTraitsByAction(kRansomAction, ourShip()->getShip()->getId());
    int principled = 0;
    int principledCount = 0;
    std::string principledName;
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait->getTraitId() != kPrincipledTrait) {
            continue;
        }
        principled = std::min(principled + 10, kTraitBonusCap);
        ++principledCount;
        KVEGameCharacterModel* member = ourShip()->findCrewMember(trait->getGameCharacterId());
        principledName = member != nullptr ? member->getDisplayName() : principledName;
    }
    int ransom = enemyComponentValue(0.04);
    std::string note;
    if (principledCount == 1) {
        note = rowFormat("%s's Principled Trait added +%d%% to the ransom. ", principledName.c_str(), principled);
    } else if (principledCount > 1) {
        note =
            rowFormat("Our %d crew with the Principled Trait added +%d%% to the ransom. ", principledCount, principled);
    }
    const int faction = enemyFactionId();
    if (!isXenoFaction(faction)) {
        note += crewConscienceNote(8, -3, true);
    }
    const int turn = getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kRansomAction, ourShip()->getShip()->getId());
    KVEGameCharacterModel* holder =
        talent->getId() != -1 ? ourShip()->findCrewMember(talent->getGameCharacterId()) : nullptr;
    if (holder != nullptr && talent->getResultType() == 1) {
        const int skill = holder->getSkillByKey(talent->getSkillType());
        ransom = static_cast<int>(ransom * (1 + (skill + 10) / 100.0));
        const std::string name = holder->getDisplayName();
        const std::string talentName = talent->getTalentName();
        std::string text;
        if (talent->getTalentType() == KVTalentIds::kRansomEscort ||
            talent->getTalentType() == KVTalentIds::kRansomNegotiation) {
            const bool escort = talent->getTalentType() == KVTalentIds::kRansomEscort;
            const int roll = randomBelow(100);
            const int attribute = escort ? holder->getAttQuickness() : holder->getAttWisdom();
            const char* opening = escort ? "A close and protective escort ensures the ship's safe return, "
                                         : "With righteous and principled negotiation, ";
            if (roll < attribute) {
                const int extra = randomBelow(3);
                const int gain = 1 + extra;
                getEnemyRank()->addReputation(gain);
                text = rowFormat(
                    "%s%s's %s Talent has increased our ransom profit by %d%%. In addition, we gained %d "
                    "Reputation with %s.",
                    opening, name.c_str(), talentName.c_str(), skill + 10, gain, factionShortName(faction));
            } else {
                text = rowFormat("%s%s's %s Talent has increased our ransom profit by %d%%.", opening, name.c_str(),
                                 talentName.c_str(), skill + 10);
            }
        } else {
            ransom = static_cast<int>(ransom * 1.1);
            const int cut = randomBelow(2);
            if (cut == 1) {
                loss += 1;
                text = rowFormat(
                    "With cutthroat negotiation, %s's %s Talent has increased our ransom profit by %d%%. "
                    "However, we have lost an additional %d Reputation with %s.",
                    name.c_str(), talentName.c_str(), skill + 20, 1, factionShortName(faction));
            } else {
                text = rowFormat("With cutthroat negotiation, %s's %s Talent has increased our ransom profit by %d%%.",
                                 name.c_str(), talentName.c_str(), skill + 20);
            }
        }
        addReport(talentName, text, talent->getPngPath());
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    KVECharacterRankModel* change = getEnemyRank()->applyReputationLoss(loss);
    reputationBalance -= loss;
    const int bonus = valueBonusPercent + (principledCount > 0 ? principled : 0);
    const int paid = static_cast<int>((1 + bonus / 100.0) * std::min(ransom, kRansomCap));
    addMoney(paid);
    ransomPaid = paid;
    shipDealtWith = true;
    getPending()->setResTypeId(KVVictoryRansomed);
    // The hostility a won fight ended on is read no more; the sum rides
    // there so that a continued victory tells what was paid.
    getPending()->setHostilityIndex(paid);
    gameDb->updateCharacterRank(getEnemyRank());
    gameDb->updateGameDataPosition(getGameData());
    addReport("Ship Ransomed",
              rowFormat("%s was willing to pay %s in ransom to regain the ship and crew in working condition. We have "
                        "lost %d Reputation but gained %d Experience across the crew. %s",
                        factionName(faction), formatMoney(paid), loss, xp, note.c_str()),
              "clist_result_tribute.png");
    reportRankLoss(change);
    storeOrderState();
    buildCommands();
}

void KVCombatResolutionVictory::addMoney(int amount) {
    KVXGameDataModel* gameData = getGameData();
    gameData->addMoney(amount);
}
