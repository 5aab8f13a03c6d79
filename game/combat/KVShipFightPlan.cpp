// The plan of a ship's turn (the enemy's, code 46): withdraw when not hostile;
// otherwise weapons vote on closing or opening the range and fire where
// they can, a range or boarding order follows the votes, craft launch with
// their pilots' flight plans, and one talent is picked by weight.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"

namespace {

// planTurn makes one ship's decisions in a fixed order, and each step spends from the same action
// points, so an earlier step can leave a later one without any. Weapons at their own range fire
// first, then come the range or boarding order, craft launches and the weapons that are one band
// off. planTalent goes last because its weights use the votes and the number of shots ordered. The
// results are left in the ship's turn orders, its fire orders, its small craft and its chosen
// talent, for queueTurn and resolveRangeOrders to carry out.
constexpr int kPlanWorkingDamage = 59;
constexpr int kPlanFlightPlanTalents = 113;
constexpr int kPlanShipTalents = -2;
constexpr int kPlanLaunchCost = 2;
// Counts craft already out as well as those ordered this turn.
constexpr int kPlanMostCraft = 4;
constexpr int kPlanInterdictor = 1;
constexpr int kPlanShuttle = 3;
constexpr int kPlanRalliedPlan = 36;

// What the enemy knows of itself when it plans.
struct PlanCounts {
    int debuffs = 0;         // Kd: effects of category 6
    int crewCripples = 0;    // Kc: category 1
    int shipCripples = 0;    // Ks: category 2
    int wounded = 0;         // W
    int lowSpirit = 0;       // S
    int boarders = 0;        // B
    int damaged = 0;         // Q: compartments damaged above 10
    int damagedWeapons = 0;  // Dw: of them, weapons
};

// Job type 0 is an empty job slot. Without the data tables no job counts, so the ship has no
// boarders and does not plan to board.
bool boarderJob(KWGDataDb* data, int jobType) {
    if (jobType == 0 || data == nullptr) {
        return false;
    }
    KVEJobConfigModel* job = data->readJobConfig(jobType);
    const int option = job != nullptr ? job->getOption1() : 0;
    return option == 1 || option == 3 || option == 4;
}

PlanCounts countPlan(KVFightShip* ship, KWGDataDb* data) {
    PlanCounts counts;
    engine::CCArray* effects = ship->getShipEffects();
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        const int category = static_cast<KVEShipEffectModel*>(effects->objectAtIndex(i))->getEffectType();
        counts.debuffs += category == 6 ? 1 : 0;
        counts.crewCripples += category == 1 ? 1 : 0;
        counts.shipCripples += category == 2 ? 1 : 0;
    }
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // The limit is strict: with a maximum of 100, a member at 79 counts as wounded and one at
        // 80 does not. Spirit follows the same rule.
        counts.wounded += member->getHealth() < 0.8 * member->getMaxHealth() ? 1 : 0;
        counts.lowSpirit += member->getSpirit() < 0.8 * member->getMaxSpirit() ? 1 : 0;
        // One matching job of the three is enough, and a member with several still counts once.
        const bool boarder = boarderJob(data, member->getJobType()) || boarderJob(data, member->getJob2Type()) ||
                             boarderJob(data, member->getJob3Type());
        counts.boarders += boarder ? 1 : 0;
    }
    engine::CCArray* decks = ship->getCompartments();
    for (unsigned int i = 0; decks != nullptr && i < decks->count(); ++i) {
        auto* deck = static_cast<KVEShipDeckCompartmentModel*>(decks->objectAtIndex(i));
        if (deck->getComponentDamage() > 10) {
            ++counts.damaged;
            counts.damagedWeapons += deck->getComponentType() == 4 ? 1 : 0;
        }
    }
    return counts;
}

int crewCount(KVFightShip* ship) {
    return ship->getCrew() != nullptr ? static_cast<int>(ship->getCrew()->count()) : 0;
}

}  // namespace

// The plan of one ship's turn against the other; the enemy's each turn (a
// fight of two planned ships plays our side by it too).
void KVShipFight::planTurn(KVFightShip* ship) {
    KVFightShip* other = opponentOf(ship);
    KVEGameCombatPendingModel* row = pending;
    KVShipTurnOrders& orders = ordersOf(ship);
    // The full plan is made only from -2 down. resolveRangeOrders passes -1 to changeHostility
    // when the ships close, so closing in bears on which branch a later turn takes.
    if (row->getHostilityIndex() >= -1) {
        orders.rangeMove = 1;
        return;
    }
    // Last turn's decisions are cleared first, because the vote below acts only while rangeMove is
    // 0. A value of 1 opens the range, -1 closes it and 0 holds it.
    orders.rangeMove = 0;
    orders.boardingOrder = 0;
    setChosenTalent(ship, nullptr);
    const PlanCounts counts = countPlan(ship, dataDb);
    const int ai = row->getAiType();
    // The crew comparison uses whole-number division: against a crew of 7 the half is 3, so 4
    // members are enough.
    const bool boardingMinded =
        counts.boarders >= 4 && crewCount(ship) > crewCount(other) / 2 &&
        (ai == 1 || ai == 2 || ai == 3 || ai == 4 || ai == 7 || ai == 8 || ai == 50 || ai == 51);
    KVEGameShipModel* shipRow = ship->getShip();
    // Types 2, 5 and 6 flee whatever their state, while the others listed do so only below a
    // quarter of their hull. The quarter is rounded down: with a maximum of 50 it is 12, so 11
    // flees and 12 does not.
    const bool fleeing =
        ai == 2 || ai == 5 || ai == 6 ||
        ((ai == 1 || ai == 3 || ai == 4 || ai == 7 || ai == 8) && shipRow->getHull() < shipRow->getHullMax() / 4);
    const int moveCost = ship->getEngine() != nullptr ? ship->getEngine()->getMoveCost() : 0;
    if (fleeing) {
        // Setting the move here keeps the vote below from changing it or charging for it again.
        orders.rangeMove = 1;
        ship->spendActionPoints(moveCost);
    }
    const int r = row->getCombatRange();
    int a = 0;
    // A boarding-minded ship starts with one vote to open and gets two to close below. That leans
    // it toward closing by one and supplies three of the four votes a move needs.
    int rVotes = boardingMinded ? 1 : 0;
    int m = 0;
    int fired = 0;
    engine::CCArray* weapons = ship->getWeapons();
    const unsigned int weaponCount = weapons != nullptr ? weapons->count() : 0;
    auto fire = [&](KVEShipWeaponModel* weapon) {
        // A weapon fires once a turn, however its order came.
        if (weapon->getFired() || !ship->spendActionPoints(weapon->getAp())) {
            return;
        }
        ++fired;
        weapon->setFired(true);
        KVShipCombatAction order = KVShipCombatAction::make(KVShipActionFire, 0);
        order.actorShip = ship;
        order.targetShip = other;
        order.weapon = weapon;
        order.value3 = 1;
        order.value4 = ship == ours ? 1 : -1;
        fireOrdersOf(ship).push_back(order);
        weaponsOrdered += ship == ours ? 1 : 0;
    };
    for (unsigned int i = 0; i < weaponCount; ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        if (weapon->getComponentDamage() > kPlanWorkingDamage) {
            continue;
        }
        const int t = weapon->getRange();
        const int d = std::abs(r - t);
        const bool engages = weaponCanEngageCraft(weapon, ship);
        // A weapon out of reach votes to close when the range is greater than its own, otherwise
        // to open. At range 4, a weapon of range 2 adds one vote to close.
        if (d >= 2 && !engages) {
            (r > t ? a : rVotes) += 1;
        } else if (d < 2 && t != r) {
            // One band off, the weapon votes too but holds its fire until the last pass, after the
            // move and the launches are paid for. Counting it in m also makes the move less
            // certain.
            ++m;
            (r > t ? a : rVotes) += 1;
        } else {
            // The weapon is at its exact range, or it is an autocannon with craft to engage, so it
            // votes against moving either way and fires at once. At range 4, weapons of range 2, 3
            // and 4 leave one vote to close and minus one to open, so the ship holds.
            --a;
            --rVotes;
            fire(weapon);
        }
    }
    const int aTotal = boardingMinded ? a + 2 : a;
    const int rTotal = fleeing ? rVotes + 3 : rVotes;
    if (aTotal + rTotal >= 4) {
        // With no weapon one band off, four votes settle the move. Otherwise it takes a coin toss
        // as well as three votes on one side: 3 to close and 1 to open may move, 2 and 2 will not.
        bool decided = boardingMinded || fleeing || m == 0;
        if (!decided) {
            decided = randomCoin() && (aTotal > 2 || rTotal >= 3);
        }
        if (decided && orders.rangeMove == 0 && ship->hasActionPoints(moveCost)) {
            // At range 1 there is no closer band to move to, so four boarders turn the move into a
            // boarding attempt at the same cost.
            if (r == 1 && counts.boarders >= 4) {
                orders.boardingOrder = 1;
            } else if (rTotal > aTotal) {
                orders.rangeMove = r <= 4 ? 1 : (boardingMinded ? -1 : 0);
            } else {
                orders.rangeMove = fleeing && r < 5 ? 1 : (r >= 2 ? -1 : 0);
            }
            ship->spendActionPoints(moveCost);
        }
    }
    // Only the last two digits of the rule matter, for values of 0 and up: 109 leaves 9 and
    // permits launches, 110 leaves 10 and blocks them.
    if (ship->getEffectTotals()->getTargetRule() % 100 <= 9) {
        int launched = craft->countLaunchedCraft(ship->getShip()->getShipPlayerId());
        const int turn = gameData != nullptr ? gameData->getTurn() : 0;
        engine::CCArray* crafts = ship->getSmallCraft();
        for (unsigned int i = 0; crafts != nullptr && i < crafts->count(); ++i) {
            auto* smallCraft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
            // Both limits only tighten as the loop goes on, so no later craft could pass and the
            // loop ends.
            if (launched >= kPlanMostCraft || !ship->hasActionPoints(kPlanLaunchCost)) {
                break;
            }
            if (smallCraft->getLaunching() || smallCraft->getCraftLaunched() == 1 ||
                smallCraft->getGameCharacterId() < 1) {
                continue;
            }
            // Shuttles stay aboard unless the ship means to board.
            if (smallCraft->getCraftTypeId() == kPlanShuttle && !boardingMinded) {
                continue;
            }
            KVEGameCharacterModel* pilot = ship->findCrewMember(smallCraft->getGameCharacterId());
            engine::CCArray* plans =
                pilot != nullptr && gameDb != nullptr
                    ? gameDb->readSingleGameCharacterTalentsByAction(turn, pilot->getId(), kPlanFlightPlanTalents)
                    : nullptr;
            // The first acceptable plan is taken and the loop ends, so a craft launches once. If
            // the pilot is not found or has no fitting plan, the craft stays aboard and costs
            // nothing.
            for (unsigned int j = 0; plans != nullptr && j < plans->count(); ++j) {
                auto* plan = static_cast<KVETalentModel*>(plans->objectAtIndex(j));
                // At range 3 or less an interdictor passes over this kind of plan and tries the
                // pilot's next one.
                if (smallCraft->getCraftTypeId() == kPlanInterdictor && r <= 3 &&
                    plan->getResultType() == kPlanRalliedPlan) {
                    continue;
                }
                smallCraft->setLaunching(true);
                smallCraft->setCombatTalentId(plan->getGameTalentId());
                ship->spendActionPoints(kPlanLaunchCost);
                ++launched;
                break;
            }
        }
    }
    // This second pass spends what the move and the launches left over. It still measures from the
    // range at the start of planning, as the move itself is only resolved later in the turn.
    for (unsigned int i = 0; i < weaponCount; ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        if (weapon->getComponentDamage() > kPlanWorkingDamage || weapon->getFired()) {
            continue;
        }
        if (std::abs(r - weapon->getRange()) < 2 || weaponCanEngageCraft(weapon, ship)) {
            fire(weapon);
        }
    }
    planTalent(ship, r, aTotal, rTotal, fired, boardingMinded, fleeing);
}

// Type 1 is the autocannon. planTurn lets it fire at any range when this holds, and
// queueFireOrders may then keep it on the craft and drop its shot at the ship.
bool KVShipFight::weaponCanEngageCraft(KVEShipWeaponModel* weapon, KVFightShip* ship) {
    const int side = ship->getShip()->getShipPlayerId();
    return weapon->getWeaponType() == 1 && craft->countCraftAtPosition(side, side) > 0;
}

// The talent of the enemy's turn: every usable talent gets a weight by what
// the enemy needs now, and one is rolled.
bool KVShipFight::planTalent(KVFightShip* ship, int range, int a, int r, int fired, bool boardingMinded, bool fleeing) {
    const int turn = gameData != nullptr ? gameData->getTurn() : 0;
    const int shipId = ship->getShip()->getId();
    engine::CCArray* talents =
        gameDb != nullptr ? gameDb->readTalentsUsableByAction(turn, kPlanShipTalents, shipId) : nullptr;
    const unsigned int count = talents != nullptr ? talents->count() : 0;
    const PlanCounts counts = countPlan(ship, dataDb);
    const int combatTurn = pending->getCombatTurn();
    const bool otherCraftOut = craft->hasCraftOut(opponentOf(ship));
    const bool ownCraftOut = craft->hasCraftOut(ship);
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (unsigned int i = 0; i < count; ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        // A talent outside its range window gets no weight at all, so it cannot be rolled.
        if (talent->getUseMinPos() > range || range > talent->getUseMaxPos()) {
            continue;
        }
        if (talent->getReqCraftType() >= 1 && !fliesLaunchedCraft(ship, talentUser(ship, talent))) {
            continue;
        }
        int weight = 0;
        const std::string target = talent->getTargetType();
        const std::string heals = talent->getHealsType();
        const std::string skill = talent->getSkillType();
        const int result = talent->getResultType();
        if (target == "ENEMY_CRAFT") {
            weight = otherCraftOut ? 20 : 0;
        } else if (target == "FRIEND_CRAFT") {
            weight = ownCraftOut ? 20 : 0;
        } else {
            switch (talent->getTalentType()) {
            // A fleeing ship weighs this 30 before combat turn 4 and 20 after. Otherwise the votes
            // must differ by more than one or add up to more than 3: 3 and 1 give 10, 2 and 1 give
            // 0.
            case 41:
                if (fleeing || std::abs(r - a) > 1 || a + r > 3) {
                    weight = fleeing ? (combatTurn < 4 ? 30 : 20) : 10;
                }
                break;
            case 44:
                // This is the talent resolveRangeOrders rolls as a pursuit, so it needs an order
                // to close. Unless the ship is boarding-minded, closing must also outvote opening:
                // 3 to 1 gives 110.
                if (ordersOf(ship).rangeMove == -1 && !(!boardingMinded && r >= a) && !fleeing && a + r >= 4) {
                    weight = boardingMinded ? 120 : 110;
                }
                break;
            // These types keep weight 0; without their own cases they would fall to the default
            // and could get a weight there.
            case 47:
            case 78:
            case 213:
            case 297:
            case 177:
            case 327:
                break;
            case 92:
            case 318:
                weight = boardingMinded ? 10 : 0;
                break;
            case 125:
            case 208:
            case 442:
                weight = fleeing ? (combatTurn < 4 ? 55 : 25) : 0;
                break;
            case 328:
                weight = counts.damagedWeapons > 1 ? 7 * counts.damagedWeapons : 0;
                break;
            default:
                // This test must come before the next one. With two crew effects and one ship
                // effect, result 7 weighs 100 here but would weigh only 56 below.
                if (result == 7 && counts.crewCripples > 0 && counts.shipCripples > 0) {
                    weight = 100;
                } else if (result == 5 || result == 7) {
                    weight = 28 * counts.crewCripples;
                } else if (result == 6) {
                    weight = 35 * counts.shipCripples;
                } else if (result == 30) {
                    // One debuff gives 60 and two give 90.
                    weight = counts.debuffs > 0 ? 30 * counts.debuffs + 30 : 0;
                } else if (talent->getTargetEffect() >= 1) {
                    // The weight grows with the shots ordered in both weapon passes: three give
                    // 40, none gives 0.
                    weight = fired > 0 ? 10 * fired + 10 : 0;
                } else if (heals == "HEALS_HP" && skill == "SKILLS_DOCTOR") {
                    // Four wounded give nothing and five give 20. The repair and spirit branches
                    // have similar thresholds: four damaged compartments give 26, and five members
                    // low in spirit give 20.
                    weight = counts.wounded > 4 ? 2 * counts.wounded + 10 : 0;
                } else if (heals == "HEALS_HP" && skill == "SKILLS_REPAIR") {
                    weight = counts.damaged > 3 ? 4 * counts.damaged + 10 : 0;
                } else if (heals == "HEALS_MP") {
                    weight = counts.lowSpirit > 4 ? 2 * counts.lowSpirit + 10 : 0;
                } else {
                    weight = 8;
                }
                break;
            }
        }
        // Entries are numbered from 1, so a roll below 1 can mean that nothing was picked. The
        // lookup below takes the 1 off again.
        roller->setWeight(static_cast<int>(i) + 1, weight);
    }
    const int picked = roller->roll();
    if (picked < 1) {
        return false;
    }
    setChosenTalent(ship, static_cast<KVETalentModel*>(talents->objectAtIndex(picked - 1)));
    return true;
}
