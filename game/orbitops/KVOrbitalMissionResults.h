// The result of the Mission Success card (39): the waiting mission step
// becomes the orbital action of this operation, and continuing opens the
// mission run for it. A contact-finding talent may introduce a contact.
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalMissionResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();
    // The mission action of an orbital operation type; -1 for a type that
    // has none.
    static int orbitalActionFor(int opType);

private:
    static void missionSuccess(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void contactTalent(KVWorldOrbitOps& screen, int factionId);
};
