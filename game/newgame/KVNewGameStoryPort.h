// What a new game's story (KVNewGameStory) writes and asks as the launch
// seeds the save: the story blocks and where they wait, the story flags, the
// coin between two flags, and the story contacts, each made with its traits
// by the story setup (KVNewGameStorySetup, which does it all in the save).
// The story check answers every way a launch can go and records what each
// way starts.
#pragma once

#include <vector>

#include "game/world/KVStoryEventPort.h"

// One of the nine faction story contacts a new game places: its story id
// (also the block it offers), its kind, faction, sex and portrait kind, the
// story id of its home zone, its influence, its four traits (the fourth
// known by chance or always) and its name.
struct KVNewGameFactionContact {
    int storyId, kind, faction;
    bool male;
    int faceKind, zoneStoryId, influence;
    int traits[4];
    bool fourthByChance;
    const char* name;
};

class KVNewGameStoryPort {
public:
    virtual ~KVNewGameStoryPort() = default;

    // ---- The story's rows (a region's row is the game's: its place id is
    // not read; a contact's waits from the first turn)
    virtual void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) = 0;
    virtual void setFlag(int flag, int value) = 0;
    // One draw: heads or tails added; whether it was heads.
    virtual bool flipBranchFlag(int heads, int tails) = 0;
    // The data's blocks of the event type "StartingEvent".
    virtual std::vector<int> startingBlocks() = 0;
    // The captain's "Skip Intro" box.
    virtual bool skipsIntro() = 0;

    // ---- The places and the people (each made with the draws it takes)
    // The rival region and faction next to the start; the rival faction.
    virtual int findRivals() = 0;
    // The zone the arbiter waits at, the start's second zone.
    virtual int arbiterZone() = 0;
    // The captain's own house's prince, carrying the goal; his _id.
    virtual int makeFirstStoryContact(int goalType, int goalId) = 0;
    // The rival princess at the rival's zone; the rival's second zone, where
    // the station's story plays.
    virtual int makeSecondStoryContact() = 0;
    // The arbiter at her zone; her _id.
    virtual int makeThirdStoryContact() = 0;
    // A faction story contact at its home zone; its _id.
    virtual int makeFactionStoryContact(const KVNewGameFactionContact& contact) = 0;
};
