// What the bounty hunters' step (KVBountyHunters) reads and writes: the
// story flags, the turn and the draws (by the names the story's other ports
// give them), an enemy of the captain drawn at random, the pending rows it
// plants and the warrant's news. The contacts' life (KVContactLife) does it
// in the captain's save; the story check answers every way the game can
// and records what each way starts.
#pragma once

#include <vector>

#include "game/world/KVStoryEventPort.h"

class KVHunterStoryPort {
public:
    virtual ~KVHunterStoryPort() = default;

    // ---- The story flags, the turn and the draws
    virtual bool flagSet(int flag) = 0;
    // The flag's status; -1 when absent.
    virtual int flagStatus(int flag) = 0;
    // Replaces any row of the flag.
    virtual void setFlag(int flag, int value) = 0;
    // Inserts (flag, value) beside any row of the flag.
    virtual void addFlag(int flag, int value) = 0;
    virtual int now() = 0;
    // A draw taken only as an amount (the cooldown's length): randomBelow.
    virtual int randomAmountBelow(int count) = 0;
    // One roll of the weighted roller, each id at the weight, in order; 0
    // when there is none.
    virtual int rollAmong(const std::vector<int>& ids, int weight) = 0;

    // ---- The enemy and what a hunter hired does
    // An enemy of the captain drawn at random (_id); -1 when there is none.
    virtual int randomEnemyContact() = 0;
    virtual int contactFaction(int gameContactId) = 0;
    // Whether a pending row of a block waits for the contact this turn.
    virtual bool contactBlockDue(int gameContactId) = 0;
    virtual void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) = 0;
    // The contact is wanted by the captain's hunters (and known, when
    // asked), written at once.
    virtual void declareWanted(int gameContactId, bool known) = 0;
    // The galaxy's news of the warrant, the format given the contact's
    // display name, title and full faction name.
    virtual void announceWarrant(const char* newsFormat, int gameContactId) = 0;
};
