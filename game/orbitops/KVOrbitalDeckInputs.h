// Everything the reward and risk decks of an orbital operation weigh, read
// at the moment of a draw: the merged orbit zone, the world, the crew's two
// skill bonus records, the captain, the system condition, the quadrant
// event, the local conflict, the era, the coalition and a few save states.
// Filled by the operations screen; plain values so a deck can be replayed.
#pragma once

struct KVOrbitalSkillBonus {
    int tactics = 0;
    int pilot = 0;
    int repair = 0;
    int electronics = 0;
    int navigation = 0;
    int command = 0;
    int intimidate = 0;
    int explorer = 0;
};

struct KVOrbitalDeckInputs {
    // The orbit zone: sums over the world's zones.
    int econRating = 0;
    int starportRating = 0;
    int militaryRating = 0;
    int govRating = 0;
    int spiceRating = 0;
    int lawType = 0;
    int populationRating = 0;
    int zoneFactionId = 0;
    // The world.
    int planetSize = 0;
    int planetAtmosphere = 0;
    int planetDanger = 0;
    int planetFactionId = 0;
    // The crew's job bonus record and the ship's second record.
    KVOrbitalSkillBonus crew;
    KVOrbitalSkillBonus officers;
    // The captain.
    int charisma = 0;
    int wisdom = 0;
    int resilience = 0;
    bool captainScholar = false;  // trait 216
    // The system condition (0 = none) and when it ends.
    int systemRumor = 0;
    int systemRumorTurnEnding = 0;
    int quadrantRumor = 0;  // 0 = none
    int conflictType = 0;   // 0 = no conflict
    bool conflictExists = false;
    int era = 0;
    bool era4Occurred = false;
    bool coalition = false;
    int turn = 0;
    int freeHold = 0;
    // Save states the decks test: 4220, 144 and 8019.
    bool pinnedSmugglerSeen = false;
    bool zuchoMinesLaid = false;
    bool plagueSpreading = false;
    int regionMinLevel = 0;
    int regionMaxLevel = 0;
};
