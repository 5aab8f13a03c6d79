// The story a new game opens with, as a rule over KVNewGameStoryPort: the
// opening blocks, the coin between the two openings of the feud, the three
// fixed story contacts and the nine faction story contacts with the blocks
// each offers, the rival's flags and the intro or its skipped form. The
// story setup runs it in the launch; the story check runs it every way.
#pragma once

#include <vector>

#include "game/newgame/KVNewGameStoryPort.h"

class KVNewGameStory {
public:
    // Writes the story in the game's order, each draw where it always was.
    static void write(KVNewGameStoryPort& game);

    // The nine faction story contacts, in the order they are made.
    static const std::vector<KVNewGameFactionContact>& factionContacts();
};
