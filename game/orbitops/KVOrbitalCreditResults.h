// The results that pay in credits and intel records: the credit skims (44
// and 45), Conflict Intel (56 and 57) and the scrap rights of Salvage (58),
// Valuable Salvage (59) and Rich Salvage (60).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalCreditResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();
    // The scrap rights of a salvage card before the ship's components: h is
    // its draw (halfPlusRandomHalf(50), randomFrom1(200) or
    // halfPlusRandomHalf(500)), the two factors the salvage talents raise.
    static int salvageCredits(int code, int h, float rewardBonus, float cargoBonus);

private:
    static void creditSkim(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void conflictIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void salvage(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
