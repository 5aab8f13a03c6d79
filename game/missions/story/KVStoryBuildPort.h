// What a story mission's build does to the story beyond its own mission's
// rows, and the few questions of the save that decide what it builds: a story
// flag set, a story contact present, a draw that picks the steps, the zone a
// story row keeps. The story
// definitions ask and plant only through it (by KVStoryBuild); the mission
// factory answers it from the save (KVStoryBuildSave) unless another port is
// given it, as the story check gives its recorder.
#pragma once

class KVEGameContactModel;

// Where a planted block waits: a zone's, a planet's or a contact's pending row.
enum class KVStoryBuildPlace { Zone, Planet, Contact };

class KVStoryBuildPort {
public:
    virtual ~KVStoryBuildPort() = default;

    // ---- Questions
    // Whether the save holds a GameState row of the type.
    virtual bool hasState(int stateType) = 0;
    // Whether the save holds the story contact.
    virtual bool hasStoryContact(int storyContactId) = 0;
    // A draw from 0 to count - 1 that decides which steps the build adds.
    virtual int drawBelow(int count) = 0;
    // Appends a zone of a rumor of the type to the route; whether the save
    // knows one.
    virtual bool addRumorZone(int rumorType) = 0;
    // The zone (_id) a GameState row of the type keeps as its status, a
    // place the build routes to rather than a test; 0 when the save holds no
    // row of the type.
    virtual int keptZone(int stateType) = 0;

    // ---- What the build plants and starts
    // A block pending at the zone, planet or contact of the row's _id (-1:
    // any of them), from the turn (-1: at once).
    virtual void plantBlock(KVStoryBuildPlace place, int rowId, int blockId, int turn) = 0;
    // The GameState row of the type stored with the status; `replace` deletes
    // the rows of the type first.
    virtual void writeState(int stateType, int status, bool replace) = 0;
    // A story contact the build makes (with the mission goal it carries)
    // stored; its _id.
    virtual int insertStoryContact(KVEGameContactModel* contact) = 0;
    // The story event code run at once with its argument.
    virtual void runEraEvent(int code, int argument) = 0;
};
