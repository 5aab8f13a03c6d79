// Prize claims after a won ship fight, apart from the victory screen: while
// a conflict of the beaten faction runs and the captain stands high enough
// with the other side, the crew's prize-claim talents offer to take the
// disabled ship before that side's faction court. A claim pays the court's
// fee, makes the ship ours (docked at the court's zone, her crew gone),
// spends the court's time, moves the conflict on and costs reputation with
// the beaten faction and its allies. It makes its own draws from the game's
// generator and its own writes to the save and reports through
// KVOutcomeReports; it includes no engine node and no UI header.
#pragma once

#include <string>

#include "game/outcomes/KVVictoryOutcome.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVECharacterRankModel;
class KVEGameConflictModel;
class KVEMapZoneModel;
class KVEShipTypeModel;
class KVETalentModel;

// How a claim ended, for the screen.
enum class KVPrizeClaimEnd {
    Unaffordable,  // the court's fee is more than we have: nothing changed
    NoCourt,       // no court of that faction in the region: reported, the talent stays free
    Claimed,       // the ship is ours and the talent cools down: the orders' state is to be kept
};

// What the claims work on; none of it is owned.
struct KVPrizeClaimSetup {
    KVVictoryOutcomeSetup victory;              // the won fight's rules
    KVEShipTypeModel* enemyShipType = nullptr;  // the beaten ship's type; may be null
};

class KVPrizeClaimOutcome {
public:
    explicit KVPrizeClaimOutcome(const KVPrizeClaimSetup& setup) : setup(setup), victory(setup.victory) {}

    // Appends to talents each prize-claim talent of our crew once for every
    // conflict a court would hear it in, its terms filled and its offer
    // told in its second name.
    void offerClaims(engine::CCArray* talents);
    // Fills a prize-claim talent's terms for a conflict: the court's fee
    // from the ship's cost, the court (the rank's faction) and the
    // reputation risked.
    static void prepareCourtClaim(KVECharacterRankModel* rank, KVETalentModel* talent, int cost,
                                  KVEGameConflictModel* conflict);
    // Claims the beaten ship with a talent its terms were filled for.
    KVPrizeClaimEnd claimPrize(KVETalentModel* talent);

private:
    int shipCost() const;
    std::string shipTypeName() const;
    // The ship is ours, docked at the court's zone; the fight's end keeps her.
    void takePrizeShip(KVEMapZoneModel* zone);
    void scorePrizeInConflict(KVEGameConflictModel* conflict, int court);
    // A Warhawk captain adds to the conflict's score and earns experience;
    // the sentence telling it.
    std::string warhawkNote(int& gain);
    void chargeCourtReputation(KVETalentModel* talent, int court, int fee);
    void countScore(int scoreType);

    KVPrizeClaimSetup setup;
    KVVictoryOutcome victory;
};
