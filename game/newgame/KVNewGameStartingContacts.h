// The contacts a new captain starts with and the web between them: the
// contacts chosen in the new-captain record (placed near home), one
// representative per faction, generated contacts in resource and ordinary
// zones, the links between all of them, the captain's standing with every
// faction, the opening scores and the player's faction's two starting wars.
// One step of the launch, after the story setup and inside its transaction.
#pragma once

class KVEMapZoneModel;
class KVEWeightedRoller;
class KVEGameContactModel;
struct KVNewGameSeed;

class KVNewGameStartingContacts {
public:
    explicit KVNewGameStartingContacts(KVNewGameSeed& seed);

    // The record's, the representatives and the generated contacts.
    void makeContacts();
    void linkContacts();
    void writeRanksAndScores();
    void writeConflicts();

    // One generated contact of the kind in the zone (the profile screen's
    // createStartingContact).
    void createStartingContact(int kind, KVEMapZoneModel* zone, bool representative);

    // The record's priority for contacts as an influence multiplier.
    static float influenceMultiplier(int priorityContacts);
    // Adds the zone faction's own kind (weight 20) and removes the other
    // factions' kinds; restricted rollers never take some factions' kinds.
    static void applyFactionContactWeights(KVEWeightedRoller* roller, int factionId, bool restricted);

private:
    void makeChosenContacts();
    void makeRepresentatives();
    void makeResourceContacts();
    void makeZoneContacts();
    void writeContactTraits(KVEGameContactModel* contact, bool starting);
    KVEGameContactModel* randomFrom(int factionId);
    KVEGameContactModel* randomMade();
    int drawOpponent(int other);

    KVNewGameSeed& m_seed;
};
