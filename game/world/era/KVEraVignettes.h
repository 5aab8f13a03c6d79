// The effects of the small story episodes of the 4000 series (codes 4000 to
// 4057): rewards and penalties in money, cargo, stash goods and standing, a
// deck hit, the episodes' contacts (a Zudor Collective agent, a local
// fixer and a pair of siblings), a companion joining the crew, and the end
// of the fixer's branch with a pirate fleet rumor in its quadrant.
#pragma once

class KVEraEvents;
class KVEraStoryKit;
class KVRegionMap;

class KVEraVignettes {
public:
    static void install(KVEraEvents& events);

private:
    static void zudorAgent(KVRegionMap& map, int);
    static void deckHit(KVRegionMap& map, int);
    static void salvagePayout(KVRegionMap& map, int);
    static void coinFlag(KVRegionMap& map, int);
    static void xenoSamples(KVRegionMap& map, int);
    static void localFavour(KVRegionMap& map, int);
    static void smallLocalFavour(KVRegionMap& map, int);
    static void localGrudge(KVRegionMap& map, int);
    static void smallLocalGrudge(KVRegionMap& map, int);
    static void boughtCargo(KVRegionMap& map, int);
    static void hiddenCache(KVRegionMap& map, int);
    static void companionJoins(KVRegionMap& map, int);
    static void landedGain(KVRegionMap& map, int);
    static void secondAgent(KVRegionMap& map, int);
    static void fixerAndSiblings(KVRegionMap& map, int);
    static void fixerGone(KVRegionMap& map, int);
    static void fixerCools(KVRegionMap& map, int);
    static void fixerWorldBlock(KVRegionMap& map, int);
    static void fixerMissionEnds(KVRegionMap& map, int);
    static void fortune(KVRegionMap& map, int);
    static void siblingTrusts(KVRegionMap& map, int);
    static void stashWeapon(KVRegionMap& map, int);

    // The landed zone's faction gains (or loses) standing, then Zudor's
    // changes by zudorGain.
    static void landedThenZudor(KVRegionMap& map, int landedChange, bool landedLoss, int zudorGain);
    static void addMoney(KVEraStoryKit& kit, int amount);
    static void createFixer(KVEraStoryKit& kit);
    static void createSibling(KVEraStoryKit& kit);
};
