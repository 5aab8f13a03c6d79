/*
 * Plays the Piracy operation on the region map: enters an orbit that offers it, draws cards until
 * one brings a ship fight, and fights that by guns, boarding or a given set of keys. The meet
 * methods end on a running ship fight or its preamble, the play methods carry it to a result
 * screen, and the leave methods clear that screen so that another raid can start. In between, the
 * crew can be landed for repairs, leave and healing. The position on the road is read from the
 * running screen rather than kept in a field, so each step depends on the previous one leaving the
 * expected screen up. A null or false answer often means a normal turn of events, such as an enemy
 * who fled, and comes without a test failure.
 */
#include "tests/support/road/PiracyDealRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDefeatCrew.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "game/zone/KVZone.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVGameTypes.h"
#include "platform/base/CCLog.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The game state row naming the planet the captain starts at.
constexpr int kPiracyStartPlanetState = 21;
// Hands of Piracy played before the road gives up on a fight.
constexpr int kPiracyHands = 16;
// The ship fight's keys as the game sets them by default: the first item of
// the order grid (the weapons), the retreat and the end of the turn.
constexpr int kPiracyFirstGunKey = '1';
constexpr int kPiracyEndTurnKey = 13;
constexpr int kPiracyAdvanceKey = 'A';
constexpr int kPiracyRetreatKey = 'K';
// Turns of fire that leave the enemy's hull as it was before a captain
// breaks off.
constexpr int kPiracyTurnsUnhurt = 12;
// The Yes of the ship fight's "Take No Action?" question, on the stage.
const engine::CCPoint kPiracyNoActionYes(445, 106);
// The crew fight's Move talent, the first of a fighter's, and our side.
constexpr int kPiracyMoveKey = '1';
constexpr int kPiracyOurSide = -1;
// The crew member kind of a plain hand.
constexpr int kPiracyHandType = 3;

// The fight a preamble opens on, in the run's log.
void logThePreamble(const char* how, KVCombatShipPreamble* preamble) {
    KVEGameCombatPendingModel* pending = preamble->getCombatDelegate()->getCombatPending();
    engine::CCLog("piracy road: %s: %s (ai type %d)", how,
                  preamble->getEnemyShip()->getShip()->getDisplayName().c_str(), pending->getAiType());
}

}  // namespace

// The captain's starting world leads, so it is tried first; the region's other worlds follow
// without repeats. With a start at world 5 and planets on worlds 3, 5 and 7 the answer is 5, 3, 7.
// The save must have the start state row, and it must name an existing planet.
std::vector<int> PiracyDealRun::homeWorlds(KVRegionMapScene* map) {
    KWGGameDb* gameDb = map->getGameDb();
    std::vector<int> worlds = {
        gameDb->readMapPlanetById(gameDb->readGameState(kPiracyStartPlanetState)->getStateStatus())->getWorldId()};
    engine::CCArray* planets = gameDb->readMapPlanetsByRegion(map->getCurrentQuadrant()->getRegionId());
    for (unsigned int i = 0; planets != nullptr && i < planets->count(); ++i) {
        const int world = static_cast<KVEMapPlanetModel*>(planets->objectAtIndex(i))->getWorldId();
        if (std::find(worlds.begin(), worlds.end(), world) == worlds.end()) {
            worlds.push_back(world);
        }
    }
    return worlds;
}

// Visits the worlds in turn and stays in the first orbit with Piracy on offer. Null with no
// failure recorded means that none offered it; the callers report that.
KVWorldOrbit* PiracyDealRun::orbitOfferingPiracy(KVRegionMapScene* map) {
    for (int world : homeWorlds(map)) {
        KVPendingMapAction enter = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
        enter.param1 = world;
        // The map runs the queued action as time advances, so the orbit has to be awaited instead
        // of expected at once.
        map->queueMapAction(enter);
        KVWorldOrbit* orbit = awaitShown<KVWorldOrbit>();
        if (orbit == nullptr) {
            ADD_FAILURE() << "the orbit of world " << world << " did not open: " << topName();
            return nullptr;
        }
        advance(1.0f);
        if (orbit->isPiracyOffered()) {
            return orbit;
        }
        // Back to the map before the next world's orbit is queued.
        backKey();
        advance(2.0f);
    }
    return nullptr;
}

KVWorldOrbitOps* PiracyDealRun::piracyScreen() {
    // Back from a fight its card sprang, the operation is left for the
    // orbit and started again for a new hand.
    if (auto* drawn = runningScreen<KVWorldOrbitOps>()) {
        // An operation still waiting for its draw is kept as it is: the orbit is then not on top,
        // nothing is started, and the wait below finds the same screen.
        if (drawn->isCardDrawn()) {
            backKey();
            advance(2.5f);
        }
    }
    if (auto* orbit = dynamic_cast<KVWorldOrbit*>(topScreen())) {
        // Started by a direct call, and just when the orbit itself is on top, which is also how a
        // caller arrives from orbitOfferingPiracy.
        orbit->startPiracy(nullptr);
    }
    auto* ops = awaitShown<KVWorldOrbitOps>();
    if (ops == nullptr) {
        ADD_FAILURE() << "Piracy did not open: " << topName();
        return nullptr;
    }
    advance(1.0f);
    return ops;
}

// The buttons of the operation are menus whose first child is what gets tapped. The caller has to
// go on with the answered pointer, as the screen is looked up again after the tap.
KVWorldOrbitOps* PiracyDealRun::repeatTheHand(KVWorldOrbitOps* ops) {
    engine::CCArray* repeat = ops->getRepeatButton()->getChildren();
    if (repeat == nullptr || repeat->count() == 0) {
        ADD_FAILURE() << "no Repeat button after the draw";
        return nullptr;
    }
    tapNode(static_cast<engine::CCNode*>(repeat->objectAtIndex(0)), 2.0f);
    ops = awaitShown<KVWorldOrbitOps>();
    // A screen that still shows its drawn card means the tap dealt nothing new.
    if (ops == nullptr || ops->isCardDrawn()) {
        ADD_FAILURE() << "Repeat dealt no new hand of Piracy: " << topName();
        return nullptr;
    }
    advance(1.0f);
    return ops;
}

// The rules answer a refusal as text, so an empty text is consent. It depends on the crew's number
// and on how many are low in spirit.
bool PiracyDealRun::crewGoesOn(KVWorldOrbitOps* ops) {
    KVMapShipSprite* ship = ops->getOpsMap()->getShipSprite();
    return KVOrbitOpsRules::crewRefusal(static_cast<int>(ship->getCrew()->count()), ship->getCrewLowSpirit(), true)
        .empty();
}

// A pass either draws, repeats the operation after a drawn card, or heals a crew that refuses.
// Repeats and healing use up passes too: with a card drawn in pass 0, pass 1 deals anew and pass 2
// draws again. The answer is a preamble not yet acted upon.
KVCombatShipPreamble* PiracyDealRun::piracyUntilAShipFight(KVWorldOrbitOps* ops) {
    bool failed = false;
    for (int hand = 0; ops != nullptr && hand < kPiracyHands && !failed; ++hand) {
        if (ops->isCardDrawn() && crewGoesOn(ops)) {
            ops = repeatTheHand(ops);
            continue;
        }
        if (ops->isCardDrawn()) {
            // A crew near mutiny draws no more: a captain gives them leave at
            // the town and starts the operation again.
            healAtTheHomeClinic();
            // The landing can itself be cut short by a ship, and that fight serves as well as one
            // from a card.
            if (auto* met = runningScreen<KVCombatShipPreamble>()) {
                logThePreamble("a ship met on the way down", met);
                return met;
            }
            ops = piracyScreen();
            continue;
        }
        // Null with failed still false is a card without a fight, and the loop goes on; failed
        // true ends it.
        if (KVCombatShipPreamble* preamble = drawAHand(ops, failed)) {
            return preamble;
        }
    }
    ADD_FAILURE() << "no ship fight in " << kPiracyHands << " hands of Piracy";
    return nullptr;
}

KVCombatShip* PiracyDealRun::meetThePiracyFight(KVRegionMapScene* map) {
    KVCombatShipPreamble* preamble = meetThePiracyPreamble(map);
    return preamble != nullptr ? fightThePreamble(preamble) : nullptr;
}

// Null also when no ship fight runs 2.5 seconds after the order, so callers test the answer before
// playing turns.
KVCombatShip* PiracyDealRun::fightThePreamble(KVCombatShipPreamble* preamble) {
    const int fightRow = orderRow(preamble, "Fight");
    if (fightRow < 0) {
        ADD_FAILURE() << "the preamble offers no Fight";
        return nullptr;
    }
    preamble->chooseCommand(fightRow);
    advance(2.5f);
    return runningShipFight();
}

bool PiracyDealRun::leaveAFlight() {
    auto* draw = runningScreen<KVCombatResolutionDraw>();
    if (draw == nullptr) {
        return false;
    }
    advance(1.0f);
    keepScreenshot("03b-enemy-fled");
    const int leave = orderRow(draw, "Continue");
    EXPECT_GE(leave, 0) << "the withdrawal offers no Continue";
    // EXPECT does not stop the method, so a missing order (-1) is raised to 0 and the first order
    // is chosen instead of an invalid row.
    draw->chooseCommand(std::max(leave, 0));
    advance(3.0f);
    return true;
}

// Fires up to 60 turns. Null covers a withdrawal, a defeat and running out of turns, without
// recording a failure; a withdrawal is left on the screen for leaveAFlight to clear.
KVCombatResolutionVictory* PiracyDealRun::fireUntilTheVictory() {
    int hullAtStart = -1;
    // The enemy's hull a turn ago, and the turns it has not moved since.
    int enemyHull = -1;
    int turnsUnhurt = 0;
    for (int turn = 0; turn < 60; ++turn) {
        for (int wait = 0; wait < 300; ++wait) {
            if (auto* victory = runningScreen<KVCombatResolutionVictory>()) {
                return victory;
            }
            KVCombatShip* fight = runningShipFight();
            // The fight must be idle before the turn's keys. An ended fight stays in this wait,
            // which gives a victory the time to show and be returned above.
            if (fight != nullptr && !fight->isBusy() && fight->getQueues().isEmpty() && !fight->hasEnded()) {
                break;
            }
            advance(0.1f);
        }
        KVCombatShip* fight = runningShipFight();
        if (fight == nullptr || fight->hasEnded()) {
            engine::CCLog("piracy road: the fight gave way at turn %d (%s, ended %d)", turn, topName().c_str(),
                          fight != nullptr && fight->hasEnded() ? 1 : 0);
            // Up to 30 more seconds for the result to replace the fight, as it may come after a
            // transition. A victory that appears late is still returned.
            for (int wait = 0; wait < 60 && runningScreen<KVCombatResolutionDraw>() == nullptr; ++wait) {
                if (auto* victory = runningScreen<KVCombatResolutionVictory>()) {
                    return victory;
                }
                advance(0.5f);
            }
            return nullptr;
        }
        if (hullAtStart < 0) {
            hullAtStart = ourHull(fight);
        }
        const int enemyNow = fight->getEnemyShip()->getShip()->getHull();
        // The starting value of -1 matches no real hull, so the first turn counts 0. With the
        // enemy at 80 from turn 0 on, the count reaches 12 at turn 12 and the captain breaks off;
        // a change of hull sets it back to 0.
        turnsUnhurt = enemyNow == enemyHull ? turnsUnhurt + 1 : 0;
        enemyHull = enemyNow;
        // A captain losing the exchange, or whose guns no longer hurt the
        // enemy (broken, or never in range), or facing a ship she shuns,
        // breaks off: the enemy then counts as fled, and the road raids
        // again.
        if (losingTheExchange(fight, hullAtStart) || turnsUnhurt >= kPiracyTurnsUnhurt ||
            shuns(fight->getCombatPendingRow())) {
            // Retreat may take several turns. The loop goes round again, and the wait at its top
            // notices when the fight is over.
            pressKey(kPiracyRetreatKey);
            pressKey(kPiracyEndTurnKey);
            advance(0.5f);
            continue;
        }
        // Closer while out of the guns' range; never a boarding order.
        if (fight->getCombatPendingRow()->getCombatRange() >= 3) {
            pressKey(kPiracyAdvanceKey);
        }
        for (int gun = 0; gun < 6; ++gun) {
            // Presses the keys '1' to '6', the first six items of the order grid, without asking
            // which of them can fire. A turn in which none could raises the question answered
            // below.
            pressKey(kPiracyFirstGunKey + gun);
        }
        pressKey(kPiracyEndTurnKey);
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);  // no gun could fire: the turn goes on
        }
        advance(0.5f);
    }
    return nullptr;
}

// The order matters: the spoils are taken while the victory is still open, then committed, then
// checked in the save, and only then is the home handed to a second run of the game that continues
// from it.
void PiracyDealRun::keepTheSpoilsAndContinue(KVRegionMapScene* map, KVCombatResolutionVictory* victory,
                                             const std::string& home) {
    advance(1.0f);
    keepScreenshot("08-victory");
    ASSERT_NO_FATAL_FAILURE(takeTheSpoils(map, victory));
    advance(1.0f);
    keepScreenshot("08e-spoils-taken");
    map->commitGame();
    expectVictorySaved();
    expectContinuedAtTheResult(map, home, "09", KVCombatStateVictory);
}

// The states are written here as plain numbers, so they have to be kept in step with the combat
// state values the game stores.
void PiracyDealRun::expectVictorySaved() {
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND combatState = 2;"), 1)
        << "a continue opens the victory";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatState IN (-1, 0);"), 0)
        << "nothing of the fight is left to play again";
}

// Can be called again between raids: a running operation or orbit is used as it stands, and the
// search over the worlds is made when neither is up. The orbit found is not kept, since
// piracyScreen takes it from the top of the scene.
KVCombatShipPreamble* PiracyDealRun::meetThePiracyPreamble(KVRegionMapScene* map) {
    if (runningScreen<KVWorldOrbitOps>() == nullptr && runningScreen<KVWorldOrbit>() == nullptr &&
        orbitOfferingPiracy(map) == nullptr) {
        ADD_FAILURE() << "no world of the home quadrant offers Piracy";
        return nullptr;
    }
    KVWorldOrbitOps* ops = piracyScreen();
    keepScreenshot("01-piracy");
    KVCombatShipPreamble* preamble = ops != nullptr ? piracyUntilAShipFight(ops) : nullptr;
    if (preamble != nullptr) {
        advance(1.0f);
        keepScreenshot("02a-preamble");
    }
    return preamble;
}

// Presses the same keys, in the given order, each turn and answers the fight's final combat state.
// KVCombatStateFighting stands for no end yet: a boarding has reached the crew selection, the
// turns have run out, or the fight has gone, which is also recorded as a failure.
int PiracyDealRun::playTurnsByKeys(const std::vector<int>& keys, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        KVCombatShip* fight = nullptr;
        for (int wait = 0; wait < 300 && fight == nullptr; ++wait) {
            if (runningScreen<KVCombatCrewSelect>() != nullptr) {
                return KVCombatStateFighting;
            }
            fight = runningShipFight();
            if (fight != nullptr && fight->hasEnded()) {
                // Read from the fight before its screen closes, because the pending row is reached
                // through it. The result then has up to 30 seconds to take over.
                const int state = fight->getCombatPendingRow()->getCombatState();
                for (int shown = 0; shown < 60 && runningShipFight() != nullptr; ++shown) {
                    advance(0.5f);
                }
                advance(1.0f);
                return state;
            }
            if (fight != nullptr && (fight->isBusy() || !fight->getQueues().isEmpty())) {
                // A fight still busy is dropped back to null, which keeps the loop waiting;
                // leaving it with a fight in hand means the keys will be taken.
                fight = nullptr;
            }
            if (fight == nullptr) {
                advance(0.1f);
            }
        }
        if (fight == nullptr) {
            ADD_FAILURE() << "the ship fight gave way to " << topName() << " at turn " << turn;
            return KVCombatStateFighting;
        }
        if (turn == 0) {
            keepScreenshot("03-ship-fight");
        }
        for (int key : keys) {
            pressKey(key);
        }
        pressKey(kPiracyEndTurnKey);
        advance(0.5f);
        if (fight->getDialogNode() != nullptr) {
            // Tapped at its place on the stage, as a player would, instead of through the dialog's
            // handler. The point must match where the question draws its Yes.
            tap(kPiracyNoActionYes);
            advance(0.5f);
        }
        advance(0.5f);
    }
    return KVCombatStateFighting;
}

// The highest id is the newest ship fight, so earlier raids in the same save do not disturb the
// answer.
int PiracyDealRun::savedEndReason() {
    return saved("SELECT resAltTypeId FROM GameCombatPending WHERE combatType = 1 ORDER BY _id DESC LIMIT 1;");
}

// Looks for a withdrawal, then a defeat, then a victory, and leaves by the order that screen
// offers. False means that none of the three is running.
bool PiracyDealRun::leaveTheResult() {
    KVLayerCommandList* result = runningScreen<KVCombatResolutionDraw>();
    if (result == nullptr) {
        result = runningScreen<KVCombatResolutionDefeat>();
    }
    if (result == nullptr) {
        result = runningScreen<KVCombatResolutionVictory>();
    }
    if (result == nullptr) {
        return false;
    }
    int leave = -1;
    for (const char* order : {"Continue", "Depart", "Leave"}) {
        // The first title found is kept: once leave is 0 or more the remaining titles are not
        // looked up.
        leave = leave < 0 ? orderRow(result, order) : leave;
    }
    EXPECT_GE(leave, 0) << "the result offers no way on";
    result->chooseCommand(std::max(leave, 0));
    advance(3.0f);
    return true;
}

// The ship fight can resume once the boarders are back, so our ship then retreats from it by keys.
// True says that there was a lost boarding, whatever leaveTheResult finds afterwards.
bool PiracyDealRun::leaveALostBoarding() {
    auto* lost = runningScreen<KVCombatResolutionDefeatCrew>();
    if (lost == nullptr) {
        return false;
    }
    advance(1.0f);
    keepScreenshot("06b-boarding-lost");
    lost->chooseCommand(std::max(orderRow(lost, "Depart"), 0));
    advance(3.0f);
    if (runningShipFight() != nullptr) {
        playTurnsByKeys({kPiracyRetreatKey});
    }
    leaveTheResult();
    return true;
}

// Repeats raids until one ends in the wanted state. A negative reason accepts whatever reason was
// saved; otherwise both have to match. On success the result screen is left open for the caller;
// running out of raids answers false without a failure.
bool PiracyDealRun::raidUntilAnEnd(KVRegionMapScene* map, const std::vector<int>& keys, int state, int reason,
                                   int raids) {
    for (int raid = 0; raid < raids; ++raid) {
        // healBetweenRaids chooses the route that lands for repairs and healing before drawing,
        // and which can let shunned ships pass.
        if ((healBetweenRaids ? meetTheFightHealed(map) : meetThePiracyFight(map)) == nullptr) {
            ADD_FAILURE() << "no Piracy fight met: " << topName();
            return false;
        }
        const int ended = playTurnsByKeys(keys);
        const int why = savedEndReason();
        engine::CCLog("piracy road: raid %d ended in state %d for reason %d on %s", raid, ended, why,
                      topName().c_str());
        keepScreenshot("04-raid-" + std::to_string(raid) + "-ended");
        if (ended == state && (reason < 0 || why == reason)) {
            return true;
        }
        // An end that was not the wanted one has to be cleared away, or the next raid could not
        // get back to the orbit.
        if (!leaveTheResult()) {
            ADD_FAILURE() << "the fight ended on " << topName() << ", no result to leave";
            return false;
        }
    }
    return false;
}

// Picks the plain hand with the least health and sends the crew with that hand chosen. Other crew
// kinds are passed over, and a tie keeps the earlier one: healths 8, 5 and 5 give row 1.
void PiracyDealRun::sendTheWeakestHand(KVCombatCrewSelect* select) {
    advance(1.0f);
    engine::CCArray* candidates = select->getCandidates();
    int weakest = -1;
    for (unsigned int i = 0; candidates != nullptr && i < candidates->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(candidates->objectAtIndex(i));
        auto* best = weakest < 0 ? nullptr : static_cast<KVEGameCharacterModel*>(candidates->objectAtIndex(weakest));
        if (member->getCrewTypeId() == kPiracyHandType &&
            (best == nullptr || member->getHealth() < best->getHealth())) {
            // The row counts all candidates, not just the hands, because toggleRowMember is given
            // a place in the full list.
            weakest = static_cast<int>(i);
        }
    }
    ASSERT_GE(weakest, 0) << "no hand to send";
    // Whoever the selection placed from the last fight stands down first.
    for (int slot = 0; slot < 4; ++slot) {
        if (select->memberInSlot(slot) != nullptr) {
            select->clearSlot(slot);
        }
    }
    select->toggleRowMember(weakest);
    advance(0.5f);
    keepScreenshot("05-one-hand-chosen");
    ASSERT_NO_FATAL_FAILURE(sendTheCrew(select));
}

// Passes our turns by moving a fighter to a lit cell, so that the enemy decides the fight. Another
// talent is used when no cell is lit. True means the crew fight's screen has gone after having
// run; 900 seconds counted in steps of 0.25 is the limit.
bool PiracyDealRun::onlyMoveInTheCrewFight() {
    CrewFightByKeys player([this](int key) { pressKey(key); },
                           [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
    bool firstShot = false;
    bool endShot = false;
    for (float t = 0; t < 900; t += 0.25f) {
        KVCombatCrew* screen = runningCrewFight();
        if (screen == nullptr) {
            return t > 0;
        }
        if (!firstShot) {
            keepScreenshot("06-crew-fight");
            firstShot = true;
        }
        // The screen is photographed once and the loop goes on, since the answer waits for it to
        // close.
        if (screen->hasEnded() && !endShot) {
            advance(0.5f);
            keepScreenshot("06a-crew-fight-end");
            endShot = true;
        }
        if (CrewFightByKeys::ourTurnWaits(screen)) {
            pressKey(kPiracyMoveKey);
            int lit = -1;
            for (int slot = 0; slot < 4 && lit < 0; ++slot) {
                // Takes the lowest lit slot of our four; lit stays -1 when Move has nowhere to go.
                lit = screen->isCellLit(kPiracyOurSide, slot) ? slot : -1;
            }
            if (lit >= 0) {
                const engine::CCPoint at = worldCentre(screen->targetCell(kPiracyOurSide, lit));
                tap(at.x * kShotScale, at.y * kShotScale);
            } else {
                // Move is still chosen at this point, and a second press releases it so that
                // playOurTurn starts from a clean choice.
                pressKey(kPiracyMoveKey);  // let it go again
                if (!player.playOurTurn(screen)) {
                    ADD_FAILURE() << "our fighter could neither move nor use a talent";
                    return false;
                }
            }
        }
        advance(0.25f);
    }
    return false;
}

// Works as orderRow does, but matches the row's type, for orders whose title is not fixed. The
// position again counts rows of other classes, and -1 means none.
int PiracyDealRun::orderRowOfKind(KVLayerCommandList* screen, int kind) {
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = dynamic_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row != nullptr && row->getType() == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Closes in and boards as often as it takes, up to 60 turns, playing the crew fights on the way.
// It presses no retreat. Null means a boarding not won, a ship fight that ended otherwise, or no
// turns left, and is not recorded as a failure here.
KVCombatResolutionVictory* PiracyDealRun::boardUntilTheVictory() {
    for (int turn = 0; turn < 60; ++turn) {
        for (int wait = 0; wait < 300; ++wait) {
            if (auto* victory = runningScreen<KVCombatResolutionVictory>()) {
                return victory;
            }
            if (auto* select = runningScreen<KVCombatCrewSelect>()) {
                sendTheCrew(select);
                // The aftermath screen is awaited just when the crew fight ran to its end; a lost
                // boarding brings a different screen, so the wait runs out and gives null.
                auto* boarded = fightTheCrewFight() ? awaitScreen<KVCombatResolutionVictoryCrew>() : nullptr;
                if (boarded == nullptr) {
                    return nullptr;
                }
                advance(1.0f);
                boarded->chooseCommand(std::max(orderRow(boarded, "Depart"), 0));
                // Departing returns to the ship fight through a transition, so the count is
                // restarted to give it nearly the full 30 seconds again.
                wait = 0;
                continue;
            }
            KVCombatShip* fight = runningShipFight();
            if (fight != nullptr && !fight->isBusy() && fight->getQueues().isEmpty() && !fight->hasEnded()) {
                break;
            }
            advance(0.1f);
        }
        KVCombatShip* fight = runningShipFight();
        if (fight == nullptr || fight->hasEnded()) {
            advance(3.0f);
            // Whatever ended the fight, a victory is the one result answered.
            return runningScreen<KVCombatResolutionVictory>();
        }
        // Advance, which at range 1 is the boarding order.
        pressKey(kPiracyAdvanceKey);
        pressKey(kPiracyEndTurnKey);
        // A question about the turn would keep it from ending, so it is answered through the
        // handler before time advances.
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);
        }
        advance(0.5f);
    }
    return nullptr;
}

// Needs an operation whose card is not drawn yet. Null has two meanings, told apart by failed:
// left untouched for a card without a fight, set to true when a button or the preamble is missing.
// The flag is not cleared here, so callers start it at false.
KVCombatShipPreamble* PiracyDealRun::drawAHand(KVWorldOrbitOps* ops, bool& failed) {
    engine::CCArray* draw = ops->getDrawButton()->getChildren();
    if (draw == nullptr || draw->count() == 0) {
        ADD_FAILURE() << "no Draw Card button";
        failed = true;
        return nullptr;
    }
    tapNode(static_cast<engine::CCNode*>(draw->objectAtIndex(0)), 0.5f);
    if (!ops->isCardDrawn()) {
        ADD_FAILURE() << "the tap on Draw Card did not reach it (" << topName() << ")";
        // The missed tap stays recorded as a failure, but the card is drawn directly so that the
        // rest of the road can still be seen.
        ops->drawCard(nullptr);
    }
    // Up to 10 seconds until the stage hears touches again; a tap on the fight button before that
    // would be lost.
    for (int wait = 0; wait < 20 && !touchesDispatched(); ++wait) {
        advance(0.5f);
    }
    advance(1.0f);
    // An id of -1 says the card brought no fight.
    if (ops->getPendingCombatId() == -1) {
        return nullptr;
    }
    keepScreenshot("02-card-drawn");
    engine::CCArray* fight = ops->getFightButton()->getChildren();
    tapNode(static_cast<engine::CCNode*>(fight->objectAtIndex(0)), 1.0f);
    auto* preamble = awaitShown<KVCombatShipPreamble>();
    if (preamble == nullptr) {
        ADD_FAILURE() << "Start Fight opened " << topName() << ", no preamble";
        failed = true;
    }
    return preamble;
}

// The first town among the planet's zones, or -1 when it has none.
int PiracyDealRun::townZoneOfWorld(KVWorldOrbit* orbit) {
    KWGGameDb* gameDb = orbit->getGameDb();
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(orbit->getPlanet()->getId());
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (isTownZone(*zone)) {
            return zone->getId();
        }
    }
    return -1;
}

// Opens a service panel of the hub, lets choose adjust the selection, pays if the button allows it
// and goes back. The answer is whether payment was tapped. Service is named at the call, as it
// cannot always be deduced from the arguments, and choose may be empty.
template <class Service>
bool PiracyDealRun::payForAService(KVZone* hub, void (KVZone::*open)(engine::CCObject*), const std::string& shot,
                                   const std::function<void(Service*)>& choose) {
    (hub->*open)(nullptr);
    advance(1.0f);
    auto* service = runningScreen<Service>();
    if (service == nullptr) {
        // Logged but not failed: a hub without this service lets the visit go on to the next one.
        engine::CCLog("piracy road: %s not open over %s", shot.c_str(), topName().c_str());
        return false;
    }
    keepScreenshot(shot);
    if (choose) {
        choose(service);
        advance(0.5f);
    }
    // Read after choose has run, because changing the selection can enable the button.
    const bool pays = service->getPayButton() != nullptr && service->getPayButton()->isEnabled();
    if (pays) {
        tapNode(service->getPayButton(), 1.5f);
        keepScreenshot(shot + "-paid");
    }
    backKey();
    advance(1.0f);
    return pays;
}

void PiracyDealRun::repairWithinThePurse(KVZoneStarportRepair* repair) {
    engine::extension::CCTableView* table = repair->getRepairTable();
    engine::CCMenuItemSprite* pay = repair->getPayButton();
    if (table == nullptr || pay == nullptr || pay->isEnabled()) {
        return;
    }
    // Every damaged part comes ticked; a bill beyond the purse is cut down
    // to the rows it covers, ticked again one by one: the cargo hold first
    // (the spoils need room in it), then the rest from the top.
    repair->toggleAllRows(nullptr);
    // Two passes, cargo holds first. With a purse of 100, a hold at 60 and other parts at 50 and
    // 30, the hold is ticked, the 50 makes 110 and is unticked again, and the 30 fits at 90.
    for (const bool holdsOnly : {true, false}) {
        for (unsigned int row = 0; row < static_cast<unsigned int>(repair->getRowCount()); ++row) {
            auto* part = static_cast<KVEShipDeckCompartmentModel*>(repair->getRepairRows()->objectAtIndex(row));
            // A row below the fold is one the captain does not reach.
            if (part->isSelected() || (holdsOnly && part->getHoldsCargo() <= 0) || table->cellAtIndex(row) == nullptr) {
                // Rows already ticked are skipped as well, since touching one in the second pass
                // would untick what the first had settled.
                continue;
            }
            // A touch toggles the row. If the pay button is then disabled the bill is beyond the
            // purse, and the second touch takes the row off again.
            repair->tableCellTouched(table, table->cellAtIndex(row));
            if (!pay->isEnabled()) {
                repair->tableCellTouched(table, table->cellAtIndex(row));
            }
        }
    }
}

// Answers the zone hub once it runs. Null with no failure means a ship met on the way down, with
// its preamble on the screen, so callers of the healing look for one afterwards.
KVZone* PiracyDealRun::landFromTheOrbit() {
    // Back from the operation (a Back pressed while its screen still fades
    // in after a fight is not heard: pressed again).
    for (int tries = 0; tries < 4 && runningScreen<KVWorldOrbitOps>() != nullptr; ++tries) {
        backKey();
        advance(2.5f);
    }
    auto* orbit = dynamic_cast<KVWorldOrbit*>(topScreen());
    if (orbit == nullptr) {
        ADD_FAILURE() << "no orbit to land from: " << topName();
        return nullptr;
    }
    // A landed zone other than 0 means the ship is already down on this world and the orbit's own
    // Land button returns there; otherwise a town has to be chosen.
    if (orbit->getOrbitMap()->getLandedZoneId() != 0) {
        orbit->onLandButton(nullptr);
    } else {
        // Not down yet: the world's town, as its zone card lands.
        const int town = townZoneOfWorld(orbit);
        if (town < 0) {
            ADD_FAILURE() << "the world of the orbit has no town to land at";
            return nullptr;
        }
        orbit->landOnZone(town);
    }
    // A landing may be interrupted by a ship: its preamble then shows, a
    // fight met on the way down.
    for (int wait = 0; wait < 60; ++wait) {
        // Nothing is looked for while a transition runs, so the hub is not handed out before it is
        // in place.
        if (topScreen() != nullptr) {
            if (auto* hub = runningScreen<KVZone>()) {
                advance(1.0f);
                return hub;
            }
            if (runningScreen<KVCombatShipPreamble>() != nullptr) {
                return nullptr;
            }
        }
        advance(0.5f);
    }
    ADD_FAILURE() << "Land opened no zone hub: " << topName();
    return nullptr;
}

// Visits repairs, then the spice hall's leave, then the clinic, and returns to the orbit. The
// answer is about the clinic alone: false may mean nobody was treated, or that the landing failed
// or met a ship, while repairs may still have been paid.
bool PiracyDealRun::healAtTheHomeClinic() {
    KVZone* hub = landFromTheOrbit();
    if (hub == nullptr) {
        return false;
    }
    keepScreenshot("01b-home-zone");
    payForAService<KVZoneStarportRepair>(hub, &KVZone::toggleRepairPanel, "01c-repairs", &repairWithinThePurse);
    // Lost fights cost the crew's spirit, and a crew near mutiny refuses
    // the next operation: the spice hall's leave lifts it.
    payForAService<KVZoneSpiceHallSpiceCrew>(hub, &KVZone::toggleSpicePanel, "01d-spice-leave");
    const bool treated = payForAService<KVZoneSpiceHallDoctorCrew>(hub, &KVZone::toggleDoctorPanel, "01e-clinic");
    backKey();
    advance(2.5f);
    // A wrong screen here would mislead the caller's next step, so it is reported at this point
    // although the answer stays that of the clinic.
    if (awaitShown<KVWorldOrbit>() == nullptr) {
        ADD_FAILURE() << "Back from the hub opened " << topName() << ", not the orbit";
    }
    return treated;
}

// Like the plain meeting, but lands for care before a hand whenever the captain or the hull is
// below full, and lets shunned ships pass. It tries up to 32 hands and leaves the orbit's
// operation for a fresh start after a drawn card instead of using Repeat.
KVCombatShip* PiracyDealRun::meetTheFightHealed(KVRegionMapScene* map) {
    if (runningScreen<KVWorldOrbitOps>() == nullptr && runningScreen<KVWorldOrbit>() == nullptr &&
        orbitOfferingPiracy(map) == nullptr) {
        ADD_FAILURE() << "no world of the home quadrant offers Piracy";
        return nullptr;
    }
    bool failed = false;
    for (int hand = 0; hand < kPiracyHands * 2 && !failed; ++hand) {
        KVEGameCharacterModel* wounded = map->getShipSprite()->getCaptain();
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        // One point missing from either is enough for a landing. Full health is not required
        // afterwards: the hand is played even if the purse did not cover the care.
        if (wounded->getHealth() < wounded->getMaxHealth() || ship->getHull() < ship->getHullMax()) {
            healAtTheHomeClinic();
        }
        // Looked up after the healing, as the landing may have brought a ship. No card is drawn
        // then, since its preamble already covers the orbit.
        KVCombatShipPreamble* preamble = runningScreen<KVCombatShipPreamble>();
        if (preamble != nullptr) {
            logThePreamble("a ship met on the way down", preamble);
        } else {
            KVWorldOrbitOps* ops = piracyScreen();
            if (ops == nullptr) {
                return nullptr;
            }
            keepScreenshot("01-piracy");
            KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
            engine::CCLog("piracy road: hand %d, the captain at %d of %d, the hull at %d of %d, $%d", hand,
                          captain->getHealth(), captain->getMaxHealth(), ship->getHull(), ship->getHullMax(),
                          map->getGameData()->getMoney());
            preamble = drawAHand(ops, failed);
            if (preamble == nullptr) {
                // A card without a fight moves on to the next hand; if failed was set, the loop's
                // condition stops it.
                continue;
            }
            logThePreamble("the card's fight", preamble);
        }
        advance(1.0f);
        keepScreenshot("02a-preamble");
        // A ship let pass has its result cleared already, so the next hand starts from the
        // operation or the orbit.
        if (!letThePreamblePass(preamble)) {
            return fightThePreamble(preamble);
        }
    }
    ADD_FAILURE() << "no ship fight in " << kPiracyHands * 2 << " hands of Piracy";
    return nullptr;
}

// With shunWarships off nothing is shunned. With it on, merchants, explorers and smugglers are
// still fought, and other captain types are avoided, both at the preamble and during the fight.
bool PiracyDealRun::shuns(KVEGameCombatPendingModel* fight) const {
    const int type = fight->getAiType();
    return shunWarships &&
           !(type == KVCaptainTypeMerchant || type == KVCaptainTypeExplorer || type == KVCaptainTypeSmuggler);
}

// False means the fight is to be taken. That includes a shunned ship whose preamble has no
// Retreat; fireUntilTheVictory then breaks off from it during the fight.
bool PiracyDealRun::letThePreamblePass(KVCombatShipPreamble* preamble) {
    const int retreat = orderRow(preamble, "Retreat");
    if (!shuns(preamble->getCombatDelegate()->getCombatPending()) || retreat < 0) {
        return false;
    }
    preamble->chooseCommand(retreat);
    advance(2.5f);
    keepScreenshot("02b-let-pass");
    if (!leaveTheResult()) {
        engine::CCLog("piracy road: the retreat left no result to leave (%s)", topName().c_str());
    }
    return true;
}

// Tells beforehand whether takeTheSpoils can succeed: it needs a Loot Cargo order, space in our
// hold and someone aboard the enemy to conscript. The enemy's cargo is counted for the log and
// does not enter the answer.
bool PiracyDealRun::spoilsWithinReach(KVRegionMapScene* map, KVCombatResolutionVictory* victory) {
    KWGGameDb* gameDb = map->getGameDb();
    KVMapShipSprite* ours = map->getShipSprite();
    KVEShipComponentModel* totals = ours->getComponentSummary();
    // Capacity less what is carried: a hold of 40 with 35 aboard leaves 5. Without component
    // totals the capacity counts as 0, which leaves no room.
    const int room = (totals != nullptr ? totals->getHoldsCargo() : 0) - gameDb->sumShipCargo(ours->getShip()->getId());
    const int enemy = victory->getEnemyShip()->getShip()->getId();
    const int enemyCargo = gameDb->sumShipCargo(enemy);
    const int enemyCrew = gameDb->countGameCharacterCrewByShip(enemy);
    engine::CCLog("piracy road: a victory, %d cargo and %d crew aboard her, room for %d in our hold", enemyCargo,
                  enemyCrew, room);
    return orderRow(victory, "Loot Cargo") >= 0 && room > 0 && enemyCrew > 0;
}

// Takes the crew selection through the crew fight, the sabotage and the rest of the ship fight.
// Null without a failure is possible for a lost boarding, whose screen stays up for
// leaveALostBoarding, and for a ship fight not won afterwards.
KVCombatResolutionVictory* PiracyDealRun::boardToTheVictory(KVCombatCrewSelect* select) {
    sendTheCrew(select);
    if (runningCrewFight() == nullptr) {
        ADD_FAILURE() << "no crew fight after the selection: " << topName();
        return nullptr;
    }
    keepScreenshot("05-crew-fight");
    if (!fightTheCrewFight()) {
        ADD_FAILURE() << "the crew fight did not end: " << topName();
        return nullptr;
    }
    auto* boarded = awaitScreen<KVCombatResolutionVictoryCrew>();
    if (boarded == nullptr) {
        // Losing is a fair outcome and is left to the caller; an unexpected screen is a failure.
        if (runningScreen<KVCombatResolutionDefeatCrew>() == nullptr) {
            ADD_FAILURE() << "the boarding was neither won nor lost: " << topName();
        }
        return nullptr;
    }
    advance(1.0f);
    keepScreenshot("07-boarding-won");
    const int sabotage = orderRow(boarded, "Sabotage Enemy Ship");
    if (sabotage < 0) {
        ADD_FAILURE() << "no aftermath order after the boarding";
        return nullptr;
    }
    boarded->chooseCommand(sabotage);
    advance(1.5f);
    keepScreenshot("07a-sabotaged");
    // Found only after the sabotage, as that order may change the list of rows.
    const int depart = orderRow(boarded, "Depart");
    if (depart < 0) {
        ADD_FAILURE() << "no Depart after the sabotage";
        return nullptr;
    }
    boarded->chooseCommand(depart);
    // The boarders back aboard, the ship fight goes on to its end, played by
    // keys when it is not over yet: a ship without guns boards again.
    KVCombatResolutionVictory* victory = boardUntilTheVictory();
    keepScreenshot("07b-fight-over");
    return victory;
}
