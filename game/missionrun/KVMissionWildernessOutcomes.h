// The outcomes of two families of mission approaches: searching the
// wilderness of a world for a hidden stash or for waiting agents (option
// ids 100 and 101), and getting a package, a passenger or a prisoner past
// the security of a zone (200 to 209: slipping through the checkpoint,
// bribing it, facing it down, a Spice Hall diversion, a local contact's
// word, waiting for local agents, forged papers, open violence and the
// bribes for a prisoner in chains). A checkpoint that catches us fails the
// whole mission and goes into the ship's log. The mission run hands each
// chosen option of this family here before its common outcome.
#pragma once

#include <string>

class KVZoneMissionRun;

class KVMissionWildernessOutcomes {
public:
    explicit KVMissionWildernessOutcomes(KVZoneMissionRun& run) : run(run) {}

    // ---- The case of an option id of the family.
    void resolve(int optionId);

private:
    void search(const char* found, const char* slow);
    void slipThrough();
    void bribe(int optionId);
    void demandPassage();
    void diversion();
    void contactsWord();
    void waitForAgents();
    void forgedPapers();
    void openViolence();
    // The bribe that let us through: a fraction of the payment due.
    void payBribe(float fraction);
    // Caught at the checkpoint: the mission fails, Rep with the against-
    // faction drops (unless `keepRep`), and the ship's log tells the test.
    void caught(const char* logTitle, bool keepRep);
    // The lines of the checkpoints tell what we carry: the segment's
    // description, or the mission item's name and kind.
    int segmentType();
    int itemType();
    std::string segmentDesc();
    std::string itemName();

    KVZoneMissionRun& run;  // the screen resolving the step
};
