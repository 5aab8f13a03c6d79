// The outcomes of the mission steps that move goods (option ids 9, 31 and
// 32): the promised goods taken from our wilderness stash at the zone and
// from the hold into a hidden cache, unloaded from the hold to the
// mission's allies, or a stash left for us recovered and kept as a stash of
// our own. A delivery may come in parts: the step's segment counts the
// units handed over, and one that falls short leaves the step open for
// another visit. The mission run hands each chosen option of this family
// here before its common outcome.
#pragma once

namespace engine {
class CCArray;
}  // namespace engine

class KVZoneMissionRun;

class KVMissionCargoOutcomes {
public:
    explicit KVMissionCargoOutcomes(KVZoneMissionRun& run) : run(run) {}

    // ---- The case of an option id of the family.
    void resolve(int optionId);

private:
    void cacheGoods();
    void unloadGoods();
    void recoverStash();
    // Takes up to `owed` units of the goods type from the rows (stash rows
    // or hold rows) in order; answers the units still owed.
    int takeFromStash(engine::CCArray* rows, int owed);
    int takeFromHold(engine::CCArray* rows, int owed);
    // Stores the units handed over so far and tells how far the delivery
    // got: the whole of it (true), or a part that leaves the step open.
    bool countDelivered(int owed, const char* doneLine, const char* partLine);

    KVZoneMissionRun& run;  // the screen resolving the step
};
