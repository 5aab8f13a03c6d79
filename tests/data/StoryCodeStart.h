// One thing the game's code starts in the story, as a recorder takes it
// from a handler, a rule, an act or an outcome run through its port; the
// story check's facts are built from these (StoryCodeFacts.cpp).
#pragma once

#include <vector>

#include "StoryGraph.h"

// A block (with the place of its pending row), a story mission, a flag set
// or taken away, a fight or a contact's mission goal; with the flags it
// needs (signed, -F for F absent) where the code tests one flag around it
// or returns early on one. An era opened by the code's own argument (the
// era transition's, as recorded) is the era node kStoryAnyArg.
struct CodeStart {
    StoryNode node;
    StoryPlace place = StoryPlace::BlockPlayer;
    bool removesFlag = false;
    std::vector<int> needs;
    // The handler's argument the start is known for (a case of a switch on
    // it), else kStoryAnyArg.
    int arg = kStoryAnyArg;
    // The story director's pick of an era the start is made for (one pick
    // a roll), else kStoryAnyArg.
    int pick = kStoryAnyArg;
    bool operator<(const CodeStart& other) const;
};
