// The results of Uncover Rumor (1), Uncover Contact (2) and the intel cards (24 to 26).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalIntelResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void uncoverRumor(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void uncoverContact(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void gatherIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
