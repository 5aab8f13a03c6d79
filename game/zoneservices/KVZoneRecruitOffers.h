// The jobs a landing zone's spice hall offers to recruit right now, and at
// what level. Which jobs depends on the zone's ratings and type, on the
// rumors of the zone, its system and its quadrant; the levels on the same
// rumors, the captain's standing with the zone's faction (Rep at a large
// starport, military rank, trade permit) and the eras that have passed.
#pragma once

#include <string>
#include <vector>

class KVZoneDelegate;

// One offer row: the job, the level shown and the level handed over.
struct KVRecruitOffer {
    int jobId = 0;
    int shownLevel = 0;
    int givenLevel = 0;
    bool secondName = false;  // the job's second name is shown
    std::string skills;
    std::string availability;
};

class KVZoneRecruitOffers {
public:
    // What the offers are computed from.
    struct Inputs {
        int zoneRumor = 0;
        int systemRumor = 0;
        int quadrantRumor = 0;
        int zoneType = 0;
        int planetType = 0;
        int econRating = 0;
        int starportRating = 0;
        int militaryRating = 0;
        int spiceRating = 0;  // as the rumors change it
        int rep = 0;
        int rank = 0;
        int permit = 0;
        int eraBonus = 0;
    };
    // The standard level S, the military level M and the permit bonus P.
    struct Levels {
        int standard = 0;
        int military = 0;
        int permit = 0;
    };

    static Inputs fromZone(KVZoneDelegate& zone, int eraBonus);
    static Levels levels(const Inputs& in);
    static std::vector<KVRecruitOffer> offers(const Inputs& in);
};
