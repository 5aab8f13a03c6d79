// The effects of the small story episodes of the 4000 series (codes 4000 to
// 4057): rewards and penalties in money, cargo, stash goods and standing, a
// deck hit, the episodes' contacts (a Zudor Collective agent, a local
// fixer and a pair of siblings), a companion joining the crew, and the end
// of the fixer's branch with a pirate fleet rumor in its quadrant.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraVignettes {
public:
    static void install(KVStoryEvents& events);

private:
    static void zudorAgent(KVStoryEventPort& story, int);
    static void deckHit(KVStoryEventPort& story, int);
    static void salvagePayout(KVStoryEventPort& story, int);
    static void coinFlag(KVStoryEventPort& story, int);
    static void xenoSamples(KVStoryEventPort& story, int);
    static void localFavour(KVStoryEventPort& story, int);
    static void smallLocalFavour(KVStoryEventPort& story, int);
    static void localGrudge(KVStoryEventPort& story, int);
    static void smallLocalGrudge(KVStoryEventPort& story, int);
    static void boughtCargo(KVStoryEventPort& story, int);
    static void hiddenCache(KVStoryEventPort& story, int);
    static void companionJoins(KVStoryEventPort& story, int);
    static void landedGain(KVStoryEventPort& story, int);
    static void secondAgent(KVStoryEventPort& story, int);
    static void fixerAndSiblings(KVStoryEventPort& story, int);
    static void fixerGone(KVStoryEventPort& story, int);
    static void fixerCools(KVStoryEventPort& story, int);
    static void fixerWorldBlock(KVStoryEventPort& story, int);
    static void fixerMissionEnds(KVStoryEventPort& story, int);
    static void fortune(KVStoryEventPort& story, int);
    static void siblingTrusts(KVStoryEventPort& story, int);
    static void stashWeapon(KVStoryEventPort& story, int);

    // The landed zone's faction gains (or loses) standing, then Zudor's
    // changes by zudorGain.
    static void landedThenZudor(KVStoryEventPort& story, int landedChange, bool landedLoss, int zudorGain);
    // The fixer and a sibling at the landed zone (the captain is landed).
    static void createFixer(KVStoryEventPort& story);
    static void createSibling(KVStoryEventPort& story);
};
