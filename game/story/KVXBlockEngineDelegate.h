// What the story-block engine hands back to the running game: the
// preconditions and effects of a Block2 row that only the game can test or
// apply (special codes, items, free places aboard, crew removal, the
// captain's log), the award check after a score changes, and the story
// contacts a block brings into the game. The region map
// scene implements it; the engine keeps a plain pointer.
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
};
