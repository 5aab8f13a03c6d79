// The results of the cards that act on a world's rumors, its contacts and
// its missions: Weaken Quarantine (76), Break Quarantine (77), Reduced
// Duration (86), Foreign Contact (78), Assassins (83), Contact Rescue (98)
// and the High-Yield Delivery mission that must be accepted (99).
#pragma once

class KVEExplorerResultModel;
class KVEGameContactModel;
class KVWorldOrbitOps;

class KVOrbitalOfferResults {
public:
    // Builds and stores the fixed mission offered by the contact (request
    // kind, mission id), placed at the preset zone (-1 lets the mission pick
    // its own); the mission's _id, or 0 when none was built.
    using MissionMaker = int (*)(KVWorldOrbitOps& screen, int contactId, int requestKind, int missionId,
                                 int presetZoneId);

    // Installs the group's handlers in the handler table.
    static void install();
    // The missions' builder; until one is installed the delivery offer
    // builds nothing and says so in the log.
    static void installMissionMaker(MissionMaker maker);
    // The one installed; null for none.
    static MissionMaker missionMaker();

    // A contact the captain did not know yet becomes known, with the line
    // that says so.
    static void introduceContact(KVWorldOrbitOps& screen, KVEGameContactModel* contact);

private:
    static void weakenQuarantine(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void breakQuarantine(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void reducedDuration(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void foreignContact(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void assassins(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void contactRescue(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void highYieldDelivery(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
