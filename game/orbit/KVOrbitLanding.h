// One landing of the ship from orbit on a zone of the world: the fuel and
// turns it costs, the quarantine that forbids it, the landing talent that
// makes it safe, and the opposed piloting roll against the world's
// conditions that can cost extra fuel and hull or be interrupted by a
// hostile ship. The spent fuel and turns are written to the save. The orbit
// screen runs it and shows what follows (the zone hub, the refusal or the
// interruption).
#pragma once

class KVEShipsLogModel;
class KVWorldOrbit;

class KVOrbitLanding {
public:
    enum class Outcome { Quarantined, Landed, Interrupted };

    // Who interrupts a landing: a crew job type, hostility and faction.
    struct Opponent {
        int kind = 4;
        int hostility = -2;
        int faction = 0;
        int shipId = 0;         // the opponent's ship row; 0 = none could be made
        int pendingCombat = 0;  // the pending combat row; 0 = none written
    };

    explicit KVOrbitLanding(KVWorldOrbit& orbit) : orbit(orbit) {}

    // Lands on the zone (the caller has handled landing where the ship is
    // already landed).
    Outcome land(int zoneId);

    // The fuel of this landing was paid by an attempt a fight interrupted:
    // the landing spends none.
    void setFuelPaid(bool paid) { fuelPaid = paid; }

    // What the last landing spent and met.
    int getFuelSpent() const { return fuelPaid ? 0 : fuel; }
    int getTurnsSpent() const { return time; }
    const Opponent& getOpponent() const { return opponent; }

private:
    void planCosts(int zoneId);
    bool quarantined() const;
    bool useLandingTalent();
    // The opposed piloting roll; answers whether the landing is interrupted.
    bool roll();
    void quadrantOpposition();
    void conditionOpposition();
    void xenoOpposition(int xenoFaction, int forcedRise, int rise);
    bool failedRoll(bool understaffed);
    bool interrupts();
    void startInterruption();
    void chargeShip();

    KVWorldOrbit& orbit;
    int fuel = 0;            // fuel units to spend
    int time = 0;            // turns to spend
    bool rollNeeded = true;  // false at a station or with a landing talent
    bool free = false;       // an orbital station
    bool skipQuarantine = false;
    int strongOpposition = 0;    // R
    int standardOpposition = 0;  // P
    int baseDamage = 0;          // B
    int damage = 0;              // D; 0 = no hull damage
    bool forcedInterruption = false;
    bool fuelPaid = false;  // an interrupted attempt paid this landing's fuel
    Opponent opponent;
    KVEShipsLogModel* entry = nullptr;  // the roll entry; autoreleased
};
