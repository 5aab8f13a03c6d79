// How story reaches a contact: the story block offered as the first tile of
// the contact's services (a block due for the contact, a block the screen
// was told to offer, or a member of a block group), and the fixed triggers
// of the era's story that run when the captain first opens the contact's
// screen during a visit (KVContactEntryStory's rule, among them the
// defender's errands that a contact of a quadrant the Vozezeri raid offers
// while it asks for help). The screen plays what these choose; the
// triggers write their GameState, GameBlockContact and GameBlockZone rows
// into the save's open transaction.
#pragma once

#include <string>

#include "db/KVGameContext.h"
#include "game/world/KVContactEntryPort.h"
#include "game/world/KVContactEntryStory.h"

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

class KVContactStoryHooks : private KVContactEntryPort {
public:
    explicit KVContactStoryHooks(const KVContactStoryContext& context) : m_context(context) {}

    // The block the story tile offers; blockId -1 for no tile.
    KVContactStoryBlock storyTile(int forcedBlockId) const;
    // Whether the block may run now for this contact.
    bool mayRun(KVEBlock2Model* block) const;
    // The era's first-entry triggers (KVContactEntryStory's rule, run over
    // the save), run once per screen.
    KVContactEntryOutcome runEntryTriggers();

private:
    bool flagSet(int flag) override;
    void addFlag(int flag, int value) override;
    int now() override;
    void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) override;
    int era() override;
    bool contactIsOfType(int contactType) override;
    int contactRep() override;
    bool storyContact() override;
    bool contactMale() override;
    int contactId() override;
    int contactZone() override;
    bool contactBlockDue(int gameContactId) override;
    void offerMissions() override;
    int goalBlock() override;

    KVContactStoryBlock fromGroup(KVEBlock2Model* block) const;
    int firstInNestedGroup(int groupId) const;
    bool hasState(int stateType) const;

    KVContactStoryContext m_context;
};
