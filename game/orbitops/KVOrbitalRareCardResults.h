// The results of Far From Home (217), Reactor Purge (218), Influence Busted (219) and the Pinned Smuggler (4220).
#pragma once

class KVEExplorerResultModel;
class KVEGameCharacterModel;
class KWGGameDb;
class KVWorldOrbitOps;

class KVOrbitalRareCardResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();
    // Whether a crew member can be given a trait by Far From Home: at most
    // four traits, and no row of that trait at all.
    static bool takesTrait(KWGGameDb* gameDb, KVEGameCharacterModel* member, int trait);

private:
    static void farFromHome(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void reactorPurge(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void influenceBusted(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void pinnedSmuggler(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
