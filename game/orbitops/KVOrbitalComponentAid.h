// Which of the ship's components helps with a drawn orbital card, and how
// much a crew-protecting one spares the crew: a card's code names the kind
// of help (protecting the crew, shielding the ship, more intel, more salvage
// credits, the spacewalk module's protection, or turns saved), the kind
// names the component type the ship's best part of is read, and a
// protecting part's level gives its factors. No database, engine or screen.
#pragma once

class KVOrbitalComponentAid {
public:
    enum class Kind { CrewProtection, ShipDefense, Intel, SalvageCredits, Spacewalk, TurnSaving };

    // The card codes no row names save turns.
    static Kind kindOf(int cardCode);
    static int componentTypeOf(Kind kind);

    // The crew damage and hurt count factors of a protecting component by
    // level, and the percent its line shows. Level 4 exists only on the
    // spacewalk module: its line says 45%, so the damage factor matches what
    // the player is told (0.55). Any other level spares nothing (1%).
    struct CrewFactors {
        double damage;
        double hurt;
        int percent;
    };
    static CrewFactors crewFactors(int level, bool spacewalkModule);
};
