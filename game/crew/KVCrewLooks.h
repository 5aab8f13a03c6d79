// How a crew member's looks are kept in three numbers of its row, and the
// stepping rules of the appearance studio.
//   crewSkinId: below 1000 one outfit worn as a set; 1000 and above the
//     pieces upper + 1000 x lower + 1,000,000 x gloves.
//   skinAccessoryId: armband + 1000 x hat + 1,000,000 x eyewear (0 = none).
#pragma once

class KVCrewLooks {
public:
    static constexpr int kPiecesFrom = 1000;

    static bool isPieces(int crewSkinId) { return crewSkinId >= kPiecesFrom; }
    static int upperOf(int crewSkinId) { return crewSkinId % 1000; }
    static int lowerOf(int crewSkinId) { return (crewSkinId / 1000) % 1000; }
    static int glovesOf(int crewSkinId) { return (crewSkinId / 1000000) % 1000; }
    static int packOutfit(int upper, int lower, int gloves) { return gloves * 1000000 + lower * 1000 + upper; }

    static int armbandOf(int accessoryId) { return accessoryId % 100; }
    static int hatOf(int accessoryId) { return (accessoryId / 1000) % 100; }
    static int eyewearOf(int accessoryId) { return (accessoryId / 1000000) % 100; }
    static int packAccessories(int armband, int hat, int eyewear) { return armband + 1000 * hat + 1000000 * eyewear; }
    // Accessory piece 1 armband, 2 hat, 3 eyewear stepped by delta (+1 or
    // -1) within 0 to count, wrapping at both ends; the others are kept.
    static int stepAccessory(int accessoryId, int piece, int delta, int count);

    // A value stepped within low..high, wrapping: back from low gives high,
    // next from high gives low. An empty range (high < low) gives low.
    static int stepWrapped(int value, int delta, int low, int high);
    // A position in a list of count entries stepped with wrapping; 0 for
    // an empty list.
    static int stepIndex(int index, int delta, int count);
};
