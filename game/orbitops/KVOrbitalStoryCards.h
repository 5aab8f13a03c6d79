// The part of an orbital card's result that reaches the story, as rules over
// KVOrbitalStoryPort: the Pinned Smuggler's states and block, and the fixed
// deliveries a contact forces on the captain. A card's handler on the
// operations screen runs its rule over the captain's save and tells the
// player what came of it; the story check runs every rule of the table
// every way the game can go.
#pragma once

#include <map>

class KVOrbitalStoryPort;

class KVOrbitalStoryCards {
public:
    using Rule = void (*)(KVOrbitalStoryPort& story);

    // The cards whose result reaches the story.
    static constexpr int kHighYieldDeliveryCard = 99;
    static constexpr int kDisasterReliefCard = 110;
    static constexpr int kPinnedSmugglerCard = 4220;

    // Every card's rule, by the card's code.
    static const std::map<int, Rule>& rules();

    // High-Yield Delivery and Disaster Relief: the card's contact forces the
    // card's delivery on the captain; whether one was.
    static bool highYieldDelivery(KVOrbitalStoryPort& story);
    static bool disasterRelief(KVOrbitalStoryPort& story);
    // The Pinned Smuggler: -1 (nothing changed) when one was pinned before;
    // else the faction whose navy hunts him (the quadrant's, or where the
    // quadrant's faction holds the orbit one drawn among the region's other
    // worlds', else the faction before it), his states written and his
    // block played over the operations.
    static int pinSmuggler(KVOrbitalStoryPort& story);
};
