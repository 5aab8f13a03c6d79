// What an orbital card's result does to the story, and what it reads to
// decide (KVOrbitalStoryCards): on top of the conditions' questions (the
// story flags, the draws), the factions about the orbited world, the block a
// card plays over the operations and the fixed mission a contact forces on
// the captain. The operations screen does them in the captain's save
// (KVOrbitalCardStory); the story check answers every way the game can and
// records what each way starts.
#pragma once

#include <vector>

#include "game/world/KVStoryConditionPort.h"

class KVOrbitalStoryPort : public virtual KVStoryConditionPort {
public:
    // ---- The orbited world and its quadrant
    // The faction of the quadrant on screen; 0 for none.
    virtual int quadrantFaction() = 0;
    // The faction of the operation's orbit zone.
    virtual int orbitFaction() = 0;
    // The factions of the region's worlds, one a world in the order the
    // region lists them, but the given one, none (0) and those above 9.
    virtual std::vector<int> otherWorldFactions(int factionId) = 0;
    // The orbited world's first zone; the landed zone when it has none.
    virtual int orbitedWorldZone() = 0;

    // ---- What a card starts
    // The block plays over the operations once the card's result is shown.
    virtual void playBlockOverCard(int blockId) = 0;
    // The fixed mission the card's contact forces on the captain, accepted
    // at once; false when the card drew no contact or no mission was built.
    virtual bool forceContactMission(int missionType) = 0;
};
