// Fights met as a player meets them, by Piracy in orbit, on the real region
// map scene in this process: the ship enters the orbit of a world of the home
// quadrant that offers Piracy, the operation's hands are played card by card
// until a card springs a ship fight, and the preamble's "Fight" hands it to
// the ship fight. Steps are kept as the run's screenshots (01-piracy,
// 02-card-drawn, 02a-preamble …).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/road/FightRoadRun.h"

class KVCombatResolutionVictory;
class KVCombatShip;
class KVCombatShipPreamble;
class KVRegionMapScene;
class KVWorldOrbit;
class KVWorldOrbitOps;

class PiracyDealRun : public FightRoadRun {
protected:
    explicit PiracyDealRun(std::string shotPrefix) : FightRoadRun(std::move(shotPrefix)) {}

    // The worlds of the home quadrant, the one the captain starts at first.
    static std::vector<int> homeWorlds(KVRegionMapScene* map);

    // The orbit of the first home world that offers Piracy, entered as the
    // map's queue enters an orbit (the orbits of the others left by Back);
    // null when none offers it.
    KVWorldOrbit* orbitOfferingPiracy(KVRegionMapScene* map);

    // Piracy, the operation's screen as it runs (opened from the orbit when
    // the orbit is on top); null (a failure) when it does not open.
    KVWorldOrbitOps* piracyScreen();

    // A new hand of the operation by the Repeat button after a draw, on a
    // screen of its own; that screen, or null (a failure).
    KVWorldOrbitOps* repeatTheHand(KVWorldOrbitOps* ops);

    // Piracy's cards drawn by the Draw Card button, a hand after another,
    // until a card springs a ship fight; "Start Fight" then opens the
    // preamble, returned (null when no hand sprang one).
    KVCombatShipPreamble* piracyUntilAShipFight(KVWorldOrbitOps* ops);

    // A Piracy fight met (from the orbit of a home world that offers it
    // the first time, from the operation's screen after) and its preamble's
    // "Fight" order given: the ship fight, or null (a failure).
    KVCombatShip* meetThePiracyFight(KVRegionMapScene* map);

    // A fight the enemy fled: its result left by Continue, back to Piracy.
    // Whether it was one (kept as a picture).
    bool leaveAFlight();

    // Turns of the ship fight by keys, every gun of the grid fired, until
    // the victory shows; the victory, or null (the enemy fled, say).
    KVCombatResolutionVictory* fireUntilTheVictory();

    // The spoils taken on the victory screen, the save checked, and the game
    // continued from the main menu at the result, from the player home given.
    void keepTheSpoilsAndContinue(KVRegionMapScene* map, KVCombatResolutionVictory* victory, const std::string& home);

    // The save holds the ship fight at its victory and nothing of it to
    // fight again.
    void expectVictorySaved();

    // The ship fight after a won boarding played on as a captain without
    // guns plays it: closing in and boarding again, each crew fight won and
    // left by Depart, until the enemy is beaten (too few hands left to man
    // her, say); the victory, or null (she got away, or a crew fight was
    // lost).
    KVCombatResolutionVictory* boardUntilTheVictory();
};
