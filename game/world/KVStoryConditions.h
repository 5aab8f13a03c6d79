// The story's conditions: the test each precondition code of a story block
// makes before its block may play, with the flags some tests write as they
// test (a draw of the vote's candidate, the council's lead), and the eras the
// story director offers its era roll. A code without a test passes. Each
// asks and acts only through its port, so the region map runs it on the
// captain's save and the story check runs it every way the game can go.
#pragma once

#include <vector>

class KVStoryConditionPort;

class KVStoryConditions {
public:
    // Whether the block with this precondition code (and its argument) may
    // play; what the test writes is written through the port as it tests.
    static bool passes(int code, int argument, KVStoryConditionPort& port);
    // Every code that has a test, ascending.
    static std::vector<int> codes();
    // The eras the director's era stage offers beside the data's era rows
    // once its pause is over, in the order it weighs them.
    static std::vector<int> eraOffers(KVStoryConditionPort& port);
    // Every era the offer may hold.
    static std::vector<int> offerableEras();
};
