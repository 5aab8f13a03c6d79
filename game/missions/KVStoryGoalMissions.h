// What the mission factory does for a contact's story goal as it builds:
// the story mission the goal offers (a die, a coin, a weighted roll, each
// mission once), the flags it writes (an offer counted, a first offer
// marked, the arc's end once its offers are spent) and the sides it takes.
// One row a goal; the factory runs a goal's row on the captain's save and
// the story check runs each row every way through KVStoryGoalPort.
#pragma once

#include <vector>

class KVStoryGoalPort;

class KVStoryGoalMissions {
public:
    using Rule = void (*)(KVStoryGoalPort& port, int goal);
    struct Row {
        int goal;
        Rule rule;
    };
    // The goals with a row; a goal without one leaves the build to the
    // generic templates.
    static const std::vector<Row>& rows();
    // Runs the goal's row; false when the goal has none.
    static bool apply(KVStoryGoalPort& port, int goal);
};
