// Fights met as a player meets them, by Piracy in orbit, on the real region
// map scene in this process: the ship enters the orbit of a world of the home
// quadrant that offers Piracy, the operation's hands are played card by card
// until a card springs a ship fight, and the preamble's "Fight" hands it to
// the ship fight. Steps are kept as the run's screenshots (01-piracy,
// 02-card-drawn, 02a-preamble …).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/road/FightRoadRun.h"

class KVCombatCrewSelect;
class KVCombatResolutionVictory;
class KVCombatShip;
class KVCombatShipPreamble;
class KVEGameCombatPendingModel;
class KVRegionMapScene;
class KVWorldOrbit;
class KVWorldOrbitOps;
class KVZone;
class KVZoneStarportRepair;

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

    // Piracy's cards drawn by the Draw Card button, a hand after another
    // (a crew too low in spirit to go on given leave at the town first),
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

    // ---- The other ends: lost, fled, surrendered, a draw

    // A Piracy deal played until its card springs a fight: the preamble,
    // shown, or null (a failure).
    KVCombatShipPreamble* meetThePiracyPreamble(KVRegionMapScene* map);

    // Turns of the ship fight, each by these keys and the end of the turn
    // (no key at all: the turn ended with no action, "Take No Action?"
    // answered Yes), until the fight ends or a boarding opens the crew
    // selection; the combat state the fight ended in (fighting when it goes
    // on, or a boarding came), its result screen shown.
    int playTurnsByKeys(const std::vector<int>& keys, int turns = 60);

    // The end reason the save holds for the newest ship fight.
    int savedEndReason();

    // A result screen left by its order (Continue, Depart, Leave), back to Piracy
    // or to the map; whether one was there to leave.
    bool leaveTheResult();

    // Piracy fights met and played by these keys until one ends in this
    // combat state for this reason (any reason when -1); a fight that ends
    // otherwise is left and the next is met (the ship and crew seen to at
    // the town first when healBetweenRaids is set). Whether one did in the
    // raids; its result screen is then on top.
    bool raidUntilAnEnd(KVRegionMapScene* map, const std::vector<int>& keys, int state, int reason, int raids);

    // The weakest hand of the crew chosen alone on the crew selection, the
    // team's other places left for the game to fill, and Fight.
    void sendTheWeakestHand(KVCombatCrewSelect* select);

    // The crew fight played by a captain who only moves her fighters (the
    // Move key and a tap on a lit cell of ours; a fighter who cannot move
    // uses its first talent that reaches) until it gives way; whether it did.
    bool onlyMoveInTheCrewFight();

    // The row of a screen's orders of this kind; -1 when none.
    static int orderRowOfKind(KVLayerCommandList* screen, int kind);

    // The ship fight after a won boarding played on as a captain without
    // guns plays it: closing in and boarding again, each crew fight won and
    // left by Depart, until the enemy is beaten (too few hands left to man
    // her, say); the victory, or null (she got away, or a crew fight was
    // lost).
    KVCombatResolutionVictory* boardUntilTheVictory();

    // ---- Healed between the hands

    // The ship and crew seen to at the town of the world, as a captain does
    // between hands of Piracy: back to the orbit from the operation, Land
    // (or the world's town landed on), the hub's repairs, spice leave and
    // clinic each paid for when offered, then Back to the orbit. Whether
    // anyone was treated at the clinic; false with a preamble on top when
    // a ship interrupted the landing.
    bool healAtTheHomeClinic();

    // A Piracy fight met as meetThePiracyFight meets it, the crew healed at
    // the home clinic before every hand (Piracy's cards wound the crew, the
    // captain too); its preamble's "Fight" given (a warship shunned is let
    // pass by Retreat and the next hand drawn): the ship fight, or null (a
    // failure).
    KVCombatShip* meetTheFightHealed(KVRegionMapScene* map);

    // A captain without guns shuns warships: only merchants, explorers and
    // smugglers are fought, the rest let pass when the preamble offers a
    // Retreat, or fled from the first turn (set before the raids).
    bool shunWarships = false;
    // Whether the captain shuns the ship of this fight.
    bool shuns(KVEGameCombatPendingModel* fight) const;

    // A boarding carried through from the crew selection: the crew sent,
    // the crew fight won, the enemy ship sabotaged, Depart, and the ship
    // fight played on (boarding again) to its end; the victory, or null (the
    // boarding lost, its result on top, or a failure).
    KVCombatResolutionVictory* boardToTheVictory(KVCombatCrewSelect* select);

    // A lost boarding left as a captain leaves it: its result by Depart,
    // the ship fight, when it goes on, fled by the retreat key, and its end
    // left, back to Piracy or the orbit. Whether a lost boarding was there.
    bool leaveALostBoarding();

    // Lost raids send the ship to the town before the next (raidUntilAnEnd).
    bool healBetweenRaids = false;

    // Whether a victory holds spoils a captain can take: cargo aboard the
    // beaten ship and room for it in our hold (a hold wrecked in the fight
    // takes none), and hands aboard her to conscript.
    static bool spoilsWithinReach(KVRegionMapScene* map, KVCombatResolutionVictory* victory);

private:
    // Whether the crew goes on to another hand of the operation.
    static bool crewGoesOn(KVWorldOrbitOps* ops);
    // One hand of Piracy drawn by the Draw Card button: the preamble of the
    // fight its card sprang ("Start Fight" tapped), or null when it sprang
    // none; a failure sets failed.
    KVCombatShipPreamble* drawAHand(KVWorldOrbitOps* ops, bool& failed);
    // The preamble's "Fight" given: the ship fight, or null (a failure).
    KVCombatShip* fightThePreamble(KVCombatShipPreamble* preamble);
    // A preamble of a ship the captain shuns answered by Retreat and its
    // result left; whether it was (false: her fight is to be fought).
    bool letThePreamblePass(KVCombatShipPreamble* preamble);
    // The hub of the zone the ship is down on, landed on from the orbit on
    // top by its Land button (the world's town when the ship is not down);
    // null when a ship interrupted the landing (its preamble on top), or
    // (a failure) when no hub opens.
    KVZone* landFromTheOrbit();
    // A service of the hub opened as its command opens it, paid for by its
    // Pay button when that is on (after choose picks what to pay for), and
    // closed by Back (kept as shot and shot-paid); whether it was paid for.
    template <class Service>
    bool payForAService(KVZone* hub, void (KVZone::*open)(engine::CCObject*), const std::string& shot,
                        const std::function<void(Service*)>& choose = {});
    // The repairs a starting purse pays for after a hard fight: when the
    // whole bill is beyond it, the rows it covers, the cargo hold first.
    static void repairWithinThePurse(KVZoneStarportRepair* repair);
    // The first town of the orbit's world (a zone with every starport
    // service); -1 when it has none.
    static int townZoneOfWorld(KVWorldOrbit* orbit);
};
