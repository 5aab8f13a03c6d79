// What a ship fight tells the screen that shows it, at the moment the rules
// reach it: a line for the combat log, a shot a hunting craft may catch, a
// hull hit, an engine struck, a ship that breaks apart or whose engine dies. The ship combat
// screen answers with its log, craft, numbers and explosions; a rules test
// answers with a record. Some answers draw from the game's generator (a
// number's drift, an explosion's bursts), so each comes exactly where the
// rules reach it, and the fight's draws keep their order.
#pragma once

#include <string>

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

class KVShipFightReactions {
public:
    virtual ~KVShipFightReactions() = default;

    // A line of the combat log.
    virtual void fightLog(const std::string& text) = 0;
    // A hit on the target's side may be caught by one of its hunting craft:
    // true when one caught it, with the craft's name.
    virtual bool interceptShot(KVFightShip* target, std::string& craftName) = 0;
    // A hit took amount points off the ship's hull; its number drifts so.
    virtual void hullHit(KVFightShip* ship, int amount, bool critical, const KVNumberDrift& drift) = 0;
    // The fight's end found the ship's hull ruptured, or its engine dead.
    virtual void shipBrokenUp(KVFightShip* ship) = 0;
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
    // A shot that missed the ship, or that its craft caught.
    virtual void shotMissed(KVFightShip* /*target*/, bool /*intercepted*/) {}
};
