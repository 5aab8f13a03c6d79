// What the guards on a button that offers a captain's act (KVStoryActOffers)
// ask of the captain's state: the crew aboard, the orbited world's offer of
// the operation pressed, the landed zone, and the story flags an offer
// needs. The screens answer from the save (KVActOfferState); the story
// check answers every way the game can and records which offers can hold.
#pragma once

class KVActOfferPort {
public:
    virtual ~KVActOfferPort() = default;

    // ---- The crew
    virtual int crewAboard() = 0;
    virtual int crewInLowSpirit() = 0;

    // ---- The orbited world, for the operation pressed
    // The world's condition has been read (its salvage picks over it).
    virtual bool worldConditionRead() = 0;
    // The world's menu offers the operation, or a mission step at the world
    // asks for it.
    virtual bool operationAsked() = 0;

    // ---- The landed zone
    virtual bool zoneKnown() = 0;
    virtual bool zoneWild() = 0;
    // The expeditions the zone has left in it.
    virtual int explorerRuns() = 0;
    // The zone's rumor (0 for none).
    virtual int zoneRumorType() = 0;

    // ---- Story flags
    virtual bool flagSet(int flag) = 0;
};
