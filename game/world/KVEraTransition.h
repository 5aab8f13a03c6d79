// The passage of the galaxy from one era to the next (era event 99): it
// closes the era that is running, opens the new one (its galaxy news, flags,
// story blocks, rumors and contact changes, and the flag that records the
// era has happened) and records the new era as flag 23, which the rumor
// tables, the conflicts and the story read. A played era block starts it
// through its post code.
#pragma once

class KVRegionMap;

class KVEraTransition {
public:
    explicit KVEraTransition(KVRegionMap& map) : map(map) {}

    void run(int era);

private:
    void closeEra(int era);
    void closeCoalitionEra();
    void closePlagueEra();
    void rewardPlagueCure();
    void closeBroodEra();
    void openEra(int era);
    void openCoalitionEra();
    void openPlagueEra();
    void openBroodEra();
    void openConsolidation();
    void openDissension();
    // Story contact 6000 made, if need be, and set to serve the Coalition.
    void enlistCoalitionArbiter();
    void writeEraNews(const char* text);

    KVRegionMap& map;
};
