// What a contact's first-entry triggers (KVContactEntryStory) read and
// write: the story flags and the turn (by the names the story's other ports
// give them), the era, the contact on screen (its type, standing, story id,
// sex, place and whether a block is due for it), its offer of missions, the
// rows it plants and the block its goal has it offer. The contact's screen
// does it in the captain's save (KVContactStoryHooks); the story check
// answers every way the game can and records what each way starts.
#pragma once

#include "game/world/KVStoryEventPort.h"

class KVContactEntryPort {
public:
    virtual ~KVContactEntryPort() = default;

    // ---- The story flags and the turn
    virtual bool flagSet(int flag) = 0;
    // Inserts (flag, value) beside any row of the flag.
    virtual void addFlag(int flag, int value) = 0;
    virtual int now() = 0;
    virtual void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) = 0;

    // ---- The era and the contact on screen
    // The current era kind; 0 none.
    virtual int era() = 0;
    virtual bool contactIsOfType(int contactType) = 0;
    // The contact's standing with the captain.
    virtual int contactRep() = 0;
    virtual bool storyContact() = 0;
    virtual bool contactMale() = 0;
    // The contact's _id and zone.
    virtual int contactId() = 0;
    virtual int contactZone() = 0;
    // Whether a pending row of a block waits for the contact this turn.
    virtual bool contactBlockDue(int gameContactId) = 0;
    // The contact offers its missions (its offer set to 2).
    virtual void offerMissions() = 0;
    // The block the contact's goal has it offer where the goal's trouble is
    // (the defender's errands); 0 elsewhere or for a goal with none.
    virtual int goalBlock() = 0;
};
