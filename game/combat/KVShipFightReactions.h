// What a ship fight tells the screen that shows it, at the moment the rules
// reach it: a line for the combat log, a hull hit, an engine struck, a ship
// that breaks apart or whose engine dies, and what its small craft do. The
// ship combat screen answers with its log, craft figures, numbers and
// explosions; a rules test answers with a record. What an answer shows with
// the game's generator (a number's drift, an explosion's bursts, where a
// pass's shots land) the fight draws and hands over exactly where the rules
// reach it, so the fight's draws keep their order shown or not.
#pragma once

#include <string>
#include <vector>

class KVETalentModel;
class KVEShipWeaponModel;
class KVFightCraft;
class KVFightShip;
struct KVShipCombatAction;
struct KVShotRoll;

// Where a floating number settles beside its point: a few pixels to one
// side. The fight draws it where the rules reach the hit, so that a fight
// plays out with the same draws whether or not a screen shows it.
struct KVNumberDrift {
    int distance = 0;
    bool left = false;
};

// One explosion of a ship or craft blown up: its picture (the big one or
// the other), its delay and its size in tenths; drawn likewise.
struct KVBlast {
    bool big = false;
    int delay = 0;
    int size = 0;
};

// Where one of a craft's shots, bombs or rockets lands about its mark, and
// which picture it shows; drawn likewise.
struct KVScatter {
    int x = 0;
    int y = 0;
    int kind = 0;
};

class KVShipFightReactions {
public:
    virtual ~KVShipFightReactions() = default;

    // A line of the combat log.
    virtual void fightLog(const std::string& text) = 0;
    // A hit took amount points off the ship's hull; its number drifts so.
    virtual void hullHit(KVFightShip* ship, int amount, bool critical, const KVNumberDrift& drift) = 0;
    // The fight's end found the ship's hull ruptured (it blows up once a
    // fight, in these explosions at its engine and hit points), or its
    // engine dead.
    virtual void shipBrokenUp(KVFightShip* ship, const std::vector<KVBlast>& blasts) = 0;
    virtual void engineDied(KVFightShip* ship) = 0;
    // Component damage struck the ship's engine, or left it failing.
    virtual void engineStruck(KVFightShip* ship, bool failing) = 0;

    // ---- The turn's course (nothing to show by default)
    // The ship whose orders the rules now give (the enemy's plan).
    virtual void planning(KVFightShip* /*ship*/) {}
    // The orders are in: the turn's actions are being queued.
    virtual void turnResolving() {}
    // A weapon fired: the shot's damage (code 33, its result and critical)
    // follows, rolled so.
    virtual void shotFired(const KVShipCombatAction& /*damage*/, const KVShotRoll& /*roll*/) {}
    // A ship's hit crippled the other ship with this effect.
    virtual void hitCrippled(KVFightShip* /*attacker*/, int /*effectId*/) {}
    // A shot that missed the ship, or that its craft caught.
    virtual void shotMissed(KVFightShip* /*target*/, bool /*intercepted*/) {}
    // A talent is announced (codes 35, 37, 26, 28); what it did over the
    // ship it reached.
    virtual void talentAnnounced(const KVShipCombatAction& /*announce*/) {}
    virtual void talentShown(KVFightShip* /*ship*/, const std::string& /*text*/) {}
    // The range moves changed the range.
    virtual void rangeChanged(int /*from*/, int /*to*/) {}
    // A ship's range move (-1 advance, 1 retreat) from the turn's starting
    // range, and whether it rolled its contest (the fight's last roll).
    virtual void rangeMoveTried(KVFightShip* /*ship*/, int /*move*/, int /*startRange*/, bool /*rolled*/) {}
    // A ship's boarding talent rolled its contest (the fight's last roll).
    virtual void boardingTalentUsed(KVFightShip* /*user*/, KVETalentModel* /*talent*/) {}
    // A ship tried to board: whether it got aboard, whether it rolled for
    // it, and whether it comes after its own range move.
    virtual void boardingTried(KVFightShip* /*ship*/, bool /*success*/, bool /*rolled*/, bool /*delayed*/) {}
    // A boarding is to be fought first: the crew fight's row.
    virtual void boardingStarted(int /*crewPendingId*/) {}
    // The range orders are resolved.
    virtual void rangeResolved() {}
    // A new turn: the ship's effects were gathered again.
    virtual void effectsGathered(KVFightShip* /*ship*/) {}
    // A new turn waits for our orders.
    virtual void turnStarted() {}
    // The fight's one ending (codes 39 to 41) is written; then its result
    // screen's turn comes.
    virtual void fightEnded(const KVShipCombatAction& /*ending*/) {}
    virtual void resultReady() {}

    // ---- The small craft (nothing to show by default)
    // A craft left its ship's bay for its slot (null: every slot was held
    // and it stayed in the bay).
    virtual void craftLaunched(KVFightShip* /*owner*/, KVFightCraft* /*craft*/) {}
    // A line called out over a ship with a craft's picture.
    virtual void craftCalledOut(KVFightShip* /*ship*/, KVFightCraft* /*craft*/, const std::string& /*text*/) {}
    // A craft docked in its bay, or moved to the slot its row now names.
    virtual void craftDocked(KVFightCraft* /*craft*/) {}
    virtual void craftMoved(KVFightCraft* /*craft*/) {}
    // A capital weapon fired at a craft: the shot's damage (code 9, its
    // result and critical) follows; a gun's bullets or a launcher's
    // missiles land as scattered.
    virtual void craftShotAt(const KVShipCombatAction& /*damage*/, KVFightCraft* /*craft*/,
                             const std::vector<KVScatter>& /*scatter*/) {}
    // A shot at a craft missed it, or hit it for amount points.
    virtual void craftMissed(KVFightCraft* /*craft*/) {}
    virtual void craftHit(KVFightCraft* /*craft*/, int /*amount*/, bool /*critical*/, const KVNumberDrift& /*drift*/) {}
    // A dogfight's pass, and a craft's attack run on a ship with its shots
    // as scattered (none when it missed); an attack run that missed the ship.
    virtual void dogfightFlown(KVFightCraft* /*attacker*/, KVFightCraft* /*target*/, bool /*hit*/,
                               const std::vector<KVScatter>& /*shots*/) {}
    virtual void attackRunFlown(KVFightCraft* /*craft*/, KVFightShip* /*target*/, bool /*hit*/,
                                const std::vector<KVScatter>& /*shots*/) {}
    virtual void attackRunMissed(KVFightShip* /*target*/) {}
    // A crippling effect an attack run left on the ship.
    virtual void shipCrippled(KVFightShip* /*ship*/, int /*effectId*/) {}
    // A boarding run was flown, and how it went.
    virtual void boardingRunFlown(KVFightCraft* /*craft*/) {}
    virtual void boardingRunShown(KVFightCraft* /*craft*/, bool /*success*/) {}
    // A craft blew up in these explosions, and left the fight.
    virtual void craftExploded(KVFightCraft* /*craft*/, const std::vector<KVBlast>& /*blasts*/) {}
    virtual void craftRemoved(KVFightCraft* /*craft*/) {}
};
