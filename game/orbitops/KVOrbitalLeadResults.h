// The results of the cards of knowledge and tasks: Disaster Relief (110),
// Web of Conspiracy (211) and the scientific intel of 212 to 214.
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalLeadResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void disasterRelief(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void webOfConspiracy(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void scientificIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
