// The weighted table a voyage step draws its travel event from. The map
// builds it anew each time it is shown, from what the ship carries and
// hides behind, how old the galaxy is, how the quadrant's faction sees the
// captain, the eras already seen and the quadrant's rumor.
#pragma once

class KVEWeightedRoller;

struct TravelEventSituation {
    int cloakBonus = 0;       // the ship's summed cloak effect
    int contrabandUnits = 0;  // units of xeno relics and brood samples aboard
    int turn = 0;
    int factionRep = 0;         // standing with the current quadrant's faction
    bool broodEraSeen = false;  // the xeno brood's era has happened
    bool coalitionStands = false;
    int rumorType = 0;  // the quadrant rumor's kind, 0 without one
    double hostileIndex = 1.0;
};

class TravelEventTable {
public:
    // Fills an empty roller in the table's order; true when the rumor makes
    // its own encounters (the map then marks a rumor encounter).
    static bool fill(KVEWeightedRoller* roller, const TravelEventSituation& situation);

private:
    struct ContactWeights;
    static void addFixedKinds(KVEWeightedRoller* roller);
    static void addContacts(KVEWeightedRoller* roller, const TravelEventSituation& s, const ContactWeights& w);
    static bool applyRumor(KVEWeightedRoller* roller, const TravelEventSituation& s, const ContactWeights& w);
    static void applyXenoRumor(KVEWeightedRoller* roller, const TravelEventSituation& s, const ContactWeights& w);
};
