// What the story's conditions ask of the game (KVStoryConditions: a story
// block's precondition code, the story director's offer of eras) and what
// a precondition code does to it as it is tested: the story flags, the
// landed zone, the captain's level, money, hold and guests, the draws, and
// the few writes a test makes. The region map answers from the captain's save; the story check
// answers every way the game can and records what each way needs and writes.
#pragma once

// A rating of the landed zone (its law among them).
enum class KVStoryZoneRating { Econ, Spice, Starport, Military, Gov, Law };

class KVStoryConditionPort {
public:
    virtual ~KVStoryConditionPort() = default;

    // ---- The story flags
    virtual bool flagSet(int flag) = 0;
    // The flag's status; -1 when absent.
    virtual int flagStatus(int flag) = 0;
    // Whether the flag's status (-1 when absent) is above the value, or is
    // the value.
    virtual bool flagStatusAbove(int flag, int value) = 0;
    virtual bool flagStatusIs(int flag, int value) = 0;
    virtual void setFlag(int flag, int value) = 0;
    virtual void removeFlag(int flag) = 0;

    // ---- Where the captain is
    virtual bool landed() = 0;
    // The landed zone's kind, faction and ratings; asked only while landed.
    virtual bool zoneWild() = 0;
    virtual int zoneFaction() = 0;
    virtual bool zoneAbove(KVStoryZoneRating rating, int floor) = 0;
    // Whether a contact of the type lives in the landed zone; asked only
    // while landed.
    virtual bool zoneHasContactOfType(int contactType) = 0;
    // The region of the quadrant on screen; -1 for none.
    virtual int currentRegion() = 0;

    // ---- The captain
    // The captain's level; 0 without a captain.
    virtual int captainLevel() = 0;
    virtual int money() = 0;
    virtual int freeHold() = 0;
    virtual int guestsAboard() = 0;
    virtual int guestRoom() = 0;
    // Whether a warrant's ambush mission is still running.
    virtual bool warrantAmbushRunning() = 0;
    virtual void raiseScore(int scoreType, int amount) = 0;
    virtual void gainReputation(int factionId, int amount) = 0;

    // ---- The draws, each one draw of the shared generator
    virtual int randomBelow(int count) = 0;
    virtual bool randomCoin() = 0;
};
