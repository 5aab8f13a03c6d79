// The era's fixed triggers that run when the captain first opens a
// contact's screen in a visit, as a rule over KVContactEntryPort: the
// commanders' offer of missions, the first era's opening story at a guild
// contact of good standing, the plague's doctors' and conditioners' blocks,
// the underworld's goals at a smuggler, a fence or a broker who likes the
// captain, and the defender's errands a contact's goal asks for. The
// contact's screen runs it over the save (KVContactStoryHooks) and plays
// what it asks for; the story check runs it every way.
#pragma once

class KVContactEntryPort;

// What the triggers ask of the screen.
struct KVContactEntryOutcome {
    bool rebuildTiles = false;  // the contact's offers or the forced block changed
    int forcedBlockId = -1;     // a block to offer without a due row; -1 none
    int openBlockId = -1;       // a block to start 0.1 s later; -1 none
};

class KVContactEntryStory {
public:
    static KVContactEntryOutcome run(KVContactEntryPort& story);
};
