// The orders of the story missions' steps: each story action lists its own
// approaches (a fixed set of rows, some of them offered only while a story
// flag is set or missing, while we can pay or while the zone has a contact
// of ours), and a few add a story sentence to the step description, warn of
// the wounds ahead, raise the fight's challenge or take away the way out.
#pragma once

#include <string>

class KVZoneMissionRun;

class KVMissionStoryStepRows {
public:
    // Lists the rows of a story action; false when the action is not one.
    static bool build(KVZoneMissionRun& run, int action);

private:
    explicit KVMissionStoryStepRows(KVZoneMissionRun& run);

    // The rows of the action's table, in order; false when it has none.
    bool addTableRows(int action);
    // What some actions do before their table rows.
    void prepare(int action);
    void addFundsRows();
    void addDismantlingRows();
    void addDisassemblyRows();
    void addArenaRows();
    void addArbiterRows();
    void addPeopleBattleRow(int action);
    // True when a row of the story flag exists in the save.
    bool flagSet(int stateType) const;
    // A row's or scene's condition: 0 always, N while flag N is set, -N
    // while it is missing.
    bool flagFits(int flag) const;
    // True when the crew has a life-saving talent ready.
    bool lifeSaverReady() const;

    KVZoneMissionRun& run;  // the screen whose rows are built
};
