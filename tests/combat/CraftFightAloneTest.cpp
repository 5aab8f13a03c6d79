// The seeded ship fight with small craft played on its rules alone: the
// fight's model over the launched captain's ship and its twin, with no
// stage and no screen, the test ordering the craft out and the weapons in
// band as the player does on the screen's grid and running every action the
// queue gives. It gives the same launches, shots, runs and boarding, and
// the same crew fight's row, as the fight played on the screen.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FightAlone.h"
#include "tests/support/combat/FightRows.h"
#include "SeededCraftFight.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVShipFightReactions.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

// Nothing is shown; what the fight reports of its craft is counted.
class CraftUnshown : public KVShipFightReactions {
public:
    int launched = 0;
    void fightLog(const std::string&) override {}
    void hullHit(KVFightShip*, int, bool, const KVNumberDrift&) override {}
    void shipBrokenUp(KVFightShip*, const std::vector<KVBlast>&) override {}
    void engineDied(KVFightShip*) override {}
    void engineStruck(KVFightShip*, bool) override {}
    void craftLaunched(KVFightShip*, KVFightCraft* craft) override { launched += craft != nullptr ? 1 : 0; }
};

class CraftFightAloneTest : public FightAloneFixture {
protected:
    // The craft fight's rows, and its fight.
    void openFight() {
        prepareCraftFightOurs(map.get(), change(), query());
        const int ship = addEnemyTwin(map.get(), change(), 2, true);
        prepareCraftFightEnemy(change(), query(), ship);
        openFightAgainst(ship, &shown, nullptr);
    }

    // Every craft of ours in its hangar ordered out on its pilot's first
    // flight plan.
    void launchEveryCraft() {
        engine::CCArray* crafts = ours->getSmallCraft();
        for (unsigned int i = 0; i < crafts->count(); ++i) {
            auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
            if (craft->getCraftLaunched() == 1) {
                continue;
            }
            KVEGameCharacterModel* pilot = ours->findCrewMember(craft->getGameCharacterId());
            ASSERT_NE(pilot, nullptr);
            engine::CCArray* plans =
                map->getGameDb()->readSingleGameCharacterTalentsByAction(0, pilot->getId(), kFlightPlanTalents);
            ASSERT_GT(plans->count(), 0u);
            fight->orderLaunch(ours.get(), craft, static_cast<KVETalentModel*>(plans->objectAtIndex(0)));
        }
    }

    // Our weapons in the order the screen's grid lists them (it sorts the
    // ship's own list), each within a band of the range ordered to fire
    // while the reactor pays for it and its compartment works.
    void fireInBand() {
        engine::CCArray* weapons = ours->getWeapons();
        const int range = fight->range();
        std::vector<KVEShipWeaponModel*> sorted;
        for (unsigned int i = 0; i < weapons->count(); ++i) {
            sorted.push_back(static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i)));
        }
        std::sort(sorted.begin(), sorted.end(), [range](KVEShipWeaponModel* a, KVEShipWeaponModel* b) {
            return KVCombatShip::compareWeapons(a, b, range);
        });
        weapons->removeAllObjects();
        for (KVEShipWeaponModel* weapon : sorted) {
            weapons->addObject(weapon);
        }
        for (KVEShipWeaponModel* weapon : sorted) {
            if (!weapon->getFired() && std::abs(weapon->getRange() - range) < 2 &&
                weapon->getComponentDamage() < kCombatWeaponTooDamaged && ours->hasActionPoints(weapon->getAp())) {
                fight->orderFire(ours.get(), weapon);
            }
        }
    }

    CraftUnshown shown;
};

TEST_F(CraftFightAloneTest, TheSeededCraftFightPlaysAsOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(openFight());
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    setRandomSeed(kSeededCraftFightSeed);
    std::srand(kSeededCraftFightSeed);
    std::vector<CraftFightStep> steps;
    bool boarded = false;
    for (int turn = 1; turn <= 12 && !boarded && !fight->hasEnded(); ++turn) {
        if (turn == 1) {
            ASSERT_NO_FATAL_FAILURE(launchEveryCraft());
        }
        fireInBand();
        fight->sendOrders();
        KVShipCombatAction action;
        for (int i = 0; i < 500 && step(action); ++i) {
            if (kCraftActions.count(action.type) > 0) {
                const bool outcome = action.type == 9 || action.type == 11 || action.type == 13 || action.type == 17;
                steps.push_back({turn, action.type, craftTypeOf(action), outcome ? action.value1 : 0, fight->range(),
                                 ours->getShip()->getHull(), theirs->getShip()->getHull()});
            }
            boarded = boarded || action.type == KVShipActionBoarding;
            if (action.type == KVShipActionStartTurn || boarded) {
                break;
            }
        }
    }
    EXPECT_EQ(steps, kCraftFight);
    // Every draw the screen's play makes, the rules alone made in order.
    EXPECT_EQ(randomBelow(kCraftFightDrawRange), kCraftFightNextDraw);
    ASSERT_TRUE(boarded);
    EXPECT_TRUE(unheld.empty()) << unheld.size() << " actions left to a screen, the first " << unheld.front();
    EXPECT_EQ(shown.launched, 3);
    EXPECT_EQ(fight->craftOf(ours.get())->count(), 2u);
    EXPECT_EQ(fight->craftOf(theirs.get())->count(), 1u);
    // The crew fight's row lies over the ship fight's, with the enemy's party.
    const int crewRow = committed("SELECT MAX(_id) FROM GameCombatPending WHERE combatType = 2;");
    EXPECT_GT(crewRow, pendingId);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND "
                                  "characterPlayerId = 1;",
                                  crewRow)),
              4);
    EXPECT_EQ(pendingColumn("combatState"), 0);
}

}  // namespace
