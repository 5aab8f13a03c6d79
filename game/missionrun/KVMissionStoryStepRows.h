// The orders of the story missions' steps: each story action lists its own
// approaches (a fixed set of rows, some of them offered only while a story
// flag is set or missing, while we can pay or while the zone has a contact
// of ours), and a few add a story sentence to the step description, warn of
// the wounds ahead, raise the fight's challenge or take away the way out.
// A rule over KVStoryStepRowsPort: the mission run lists the rows on its
// screen (KVMissionRunStepRows), and the story check records the options
// each action offers.
#pragma once

class KVStoryStepRowsPort;

class KVMissionStoryStepRows {
public:
    // Lists the rows of a story action; false when the action is not one.
    static bool build(KVStoryStepRowsPort& port, int action);

private:
    explicit KVMissionStoryStepRows(KVStoryStepRowsPort& port);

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
    // A row's or scene's condition: 0 always, N while flag N is set, -N
    // while it is missing.
    bool flagFits(int flag) const;

    KVStoryStepRowsPort& port;  // where the rows are listed
};
