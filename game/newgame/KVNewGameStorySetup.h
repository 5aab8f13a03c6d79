// The story a new game opens with: the opening story blocks and flags, the
// rival region and faction next to the start, the fixed story contacts and
// the nine faction story contacts, the feud of the two rivals and the
// closing flags. Prepares the lists the starting contacts use. One step of
// the launch, run inside its transaction. What of it is story is
// KVNewGameStory's rule, which this setup runs over the save.
#pragma once

#include <string>
#include <vector>

#include "game/newgame/KVNewGameStoryPort.h"

class KVEGameContactModel;
class KVEMapQuadrantModel;
struct KVNewGameSeed;

class KVNewGameStorySetup : private KVNewGameStoryPort {
public:
    explicit KVNewGameStorySetup(KVNewGameSeed& seed);

    // The shared lists, the opening blocks, the rivals, the story contacts
    // and the intro, in the game's order.
    void prepareAndWriteStory();
    // The two rivals' mutual dislike; after the generated links.
    void linkStoryRivals();
    // After the ranks and scores.
    void writeClosingFlags();

    // Writes a contact's trait; known when the flag is set.
    static void writeTrait(KVNewGameSeed& seed, int contactId, int traitId, bool known);
    // Deletes any link of the ordered pair and writes the new one.
    static void link(KVNewGameSeed& seed, int fromId, int toId, int score, int knows);

private:
    // The story's rows and flags, written in the save.
    void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) override;
    void setFlag(int flag, int value) override;
    bool flipBranchFlag(int heads, int tails) override;
    std::vector<int> startingBlocks() override;
    bool skipsIntro() override;
    int findRivals() override;
    int arbiterZone() override;
    int makeFirstStoryContact(int goalType, int goalId) override;
    int makeSecondStoryContact() override;
    int makeThirdStoryContact() override;
    int makeFactionStoryContact(const KVNewGameFactionContact& s) override;

    void prepareLists();
    void searchRivalsBreadthFirst();
    bool qualifies(int regionId, int factionId);
    KVEGameContactModel* insertContact(int kind, int knows, int influence, const std::string& name, int storyId,
                                       int rep, int faceId, int factionId, int zoneId);

    KVNewGameSeed& m_seed;
};
