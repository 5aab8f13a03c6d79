// What the end of a ship fight writes into its pending row: the result
// type the result screens read, chosen from how the fight ended and whom it
// was against, and the banner's subtitle of each end reason.
#pragma once

class KVShipCombatEnding {
public:
    // A victory over a ship whose hull still holds (1 when it broke apart).
    static int victoryResultType(int enemyHull);
    // A defeat: our captain down, our hull gone, else by the enemy captain's
    // kind and our standing with its faction.
    static int defeatResultType(int captainHealth, int ourHull, int aiType, int rep);
    // A draw against a hostile ship (hostility above 0) or a peaceful one.
    static int drawResultType(int hostilityIndex);

    // The banner's subtitle of an end reason; "" for a reason without one.
    static const char* victorySubtitle(int reason);
    static const char* defeatSubtitle(int reason);
    static const char* drawSubtitle(int reason);
};
