// The data of a step's success: the words that name the next segment's
// work, the crimson-pox score a completed plague mission adds and the roviru
// brood score a completed roviru mission takes away (each one draw of
// randomFrom1(draw) plus a base), and the action a battle segment's step
// goes back to when its battle is left unfinished. No database, engine or
// screen.
#pragma once

#include <vector>

class KVMissionProgressTables {
public:
    // randomFrom1(draw) + base, for the mission types of a row.
    struct ScoreDraw {
        std::vector<int> missionTypes;
        int draw;
        int base;
    };

    // "retrieve a package." and its kin, ending the line "now we must ...";
    // a warning for a segment type no row names.
    static const char* nextStepPhrase(int segmentType);
    // The row of the mission type, or null for a type that moves no score.
    static const ScoreDraw* plagueGain(int missionType);
    static const ScoreDraw* roviruReduction(int missionType);
    // The action to do again; any other action stays as it is.
    static int retryAction(int action);
};
