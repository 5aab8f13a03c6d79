// The results of the cards that end in a fight: ship fights with a xeno
// hive ship (42), a conflict's enemy (46), ambushers (52), rich pirates
// (68), hunters (69) and a military patrol (70); crew fights aboard with
// scavengers (50), boarding pirates (53), xenoforms (54), a running battle
// (55) and a xeno assault (66). Each queues its fights for the combat
// router; none is fought here.
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalCombatResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();
    // The opponent kind of a conflict's enemy ship: a spy war sends a spy, a
    // solar war a military officer, any other a pirate.
    static int conflictEnemyKind(int conflictType);

private:
    static void xenoHiveShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void conflictEnemy(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void hostileShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void richPirates(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void crewFight(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void runningBattle(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void xenoAssault(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
