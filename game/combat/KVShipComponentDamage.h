// The arithmetic of a turn's component damage on one ship: how a pool of
// hit points becomes a budget spread over the deck compartments, how much a
// compartment of a size takes, and how the damage done turns into the
// ranges of the crew's wounds and morale loss and the number of casualty
// rolls. The ship combat screen walks the compartments and the crew with
// them.
#pragma once

// The ranges of the crew's casualty rolls.
struct KVCasualtyFigures {
    int rolls = 0;   // members hit (n)
    int health = 0;  // a wound is 1..health (J)
    int morale = 0;  // a morale loss is 1..morale (Q)
};

class KVShipComponentDamage {
public:
    // The most hits one pool spreads over the compartments.
    static constexpr int kMostHits = 5;
    // A compartment damaged above this absorbs a hit without more damage.
    static constexpr int kWreckedDamage = 80;
    // A compartment damaged to this adds nothing to the ship until it is
    // repaired: a fuel tank's capacity leaves the ship's maximum.
    static constexpr int kDisabledDamage = 60;

    // The roller's weight of a compartment of a sub type.
    static int compartmentWeight(int subType);
    // The budget K of a pool: the unshielded points against the hull,
    // scaled by the hull's mass; a ship without hull spreads without limit.
    static int damageBudget(float shield, int points, int hull, int baseMass);
    // A compartment's damage by its size, adding the casualty rolls a large
    // compartment brings to rolls (one draw for sizes 1 to 3).
    static int sizeDamage(int componentSize, int& rolls);
    // Share of t a compartment of mass m takes when the budget k is smaller
    // than the mass.
    static int partialDamage(int budget, int mass, int damage);
    // The casualty figures from the health and morale bases and the ship's
    // crew and morale damage over time.
    static KVCasualtyFigures casualtyFigures(double hostileIndex, int healthBase, int moraleBase, int rolls,
                                             int dotCrew, int dotMorale);
    // The most a member of a crew type is wounded and shaken in one roll
    // (0 = no limit).
    static int woundLimit(int crewTypeId);
    static int moraleLimit(int crewTypeId);
};
