// How story reaches a contact: the story block offered as the first tile of
// the contact's services (a block due for the contact, a block the screen
// was told to offer, or a member of a block group), and the fixed triggers
// of the era's story that run when the captain first opens the contact's
// screen during a visit (among them the defender's errands that a contact
// of a quadrant the Vozezeri raid offers while it asks for help). The screen
// plays what these choose; the triggers write their GameState,
// GameBlockContact and GameBlockZone rows into the save's open transaction.
#pragma once

#include <string>

#include "db/KVGameContext.h"

class KVECharacterRankModel;
class KVEBlock2Model;
class KVEGameContactModel;
class KVXBlockEngineDelegate;

struct KVContactStoryContext {
    KVEGameContactModel* contact = nullptr;         // never null
    KVECharacterRankModel* rank = nullptr;          // the captain's row of the contact's faction
    KVGameContext game;                             // the running game's databases and rows
    KVXBlockEngineDelegate* blockEngine = nullptr;  // the running game's side of the block rules
    int era = 0;                                    // the current era kind; 0 none
    int quadrantRumorType = 0;                      // the rumor over the quadrant on screen; 0 none
};

struct KVContactStoryBlock {
    int blockId = -1;  // -1 none
    std::string name;
};

// What the first-entry triggers ask of the screen.
struct KVContactEntryOutcome {
    bool rebuildTiles = false;  // the contact's offers or the forced block changed
    int forcedBlockId = -1;     // a block to offer without a due row; -1 none
    int openBlockId = -1;       // a block to start 0.1 s later; -1 none
};

class KVContactStoryHooks {
public:
    explicit KVContactStoryHooks(const KVContactStoryContext& context) : m_context(context) {}

    // The block the story tile offers; blockId -1 for no tile.
    KVContactStoryBlock storyTile(int forcedBlockId) const;
    // Whether the block may run now for this contact.
    bool mayRun(KVEBlock2Model* block) const;
    // The era's first-entry triggers, run once per screen.
    KVContactEntryOutcome runEntryTriggers() const;

private:
    KVContactStoryBlock fromGroup(KVEBlock2Model* block) const;
    int firstInNestedGroup(int groupId) const;
    bool hasState(int stateType) const;
    // The block the contact's goal has it offer where the Vozezeri raid
    // (the defender's errands); 0 elsewhere or for a goal with none.
    int goalBlock() const;
    void scheduleOpening(int contactBlock, int zoneStateType, int contactStateType) const;

    KVContactStoryContext m_context;
};
