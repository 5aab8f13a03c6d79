// What the story-block engine hands back to the running game: the
// preconditions and effects of a Block2 row that only the game can test or
// apply (special codes, items, free places aboard, crew removal, the
// captain's log), the award check after a score changes, the story
// contacts a block brings into the game, and what a story fight needs to
// know of where the ship is. The region map scene implements it (its own
// local faction and encounter level answer the last two); the engine keeps
// a plain pointer.
#pragma once

class KVEBlock2Model;
class KVEGameScoreModel;

class KVXBlockEngineDelegate {
public:
    virtual ~KVXBlockEngineDelegate() = default;

    // The game's part of a block's preconditions; false vetoes the block.
    virtual bool blockRequirementsMet(KVEBlock2Model* block) = 0;
    // The game's part of a block's effects.
    virtual void applyBlockEffects(KVEBlock2Model* block) = 0;
    // Grants any award the changed score reaches.
    virtual void checkAwards(KVEGameScoreModel* score) = 0;
    // A contact made from a MissionConfig group, in the zone (0: none);
    // its contact id, or -1 when it exists already.
    virtual int createStoryContact(int groupId, int mapZoneId) = 0;
    // The faction that holds the place where the ship is (landed zone,
    // orbited world, quadrant); -1 when none is known.
    virtual int getLocalFactionId() { return -1; }
    // The level of the opponents the captain meets now.
    virtual int getEncounterLevel() { return 0; }
};
