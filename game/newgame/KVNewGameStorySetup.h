// The story a new game opens with: the opening story blocks and flags, the
// rival region and faction next to the start, the fixed story contacts and
// the nine faction story contacts, the feud of the two rivals and the
// closing flags. Prepares the lists the starting contacts use. One step of
// the launch, run inside its transaction.
#pragma once

#include <string>

class KVEGameContactModel;
class KVEMapQuadrantModel;
struct KVNewGameSeed;

class KVNewGameStorySetup {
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
    void prepareLists();
    void writeOpeningBlocks();
    void findRivals();
    void searchRivalsBreadthFirst();
    bool qualifies(int regionId, int factionId);
    void makeFirstStoryContact();
    void makeSecondStoryContact();
    void writeIntro();
    void makeThirdStoryContact();
    void makeFactionStoryContacts();
    KVEGameContactModel* insertContact(int kind, int knows, int influence, const std::string& name, int storyId,
                                       int rep, int faceId, int factionId, int zoneId);

    KVNewGameSeed& m_seed;
};
