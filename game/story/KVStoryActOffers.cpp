/*
 * Decides whether a press on a button that offers an act goes through. A constant table holds one
 * row per button; callers fetch a row by button or by operation number, then have it checked
 * against live state read through the port. The check stops at the first unmet condition and
 * returns it, or null. Rows and guards handed out stay valid until the program exits.
 */
#include "game/story/KVStoryActOffers.h"

#include <algorithm>

namespace {

constexpr int kSalvageOperation = 6;
constexpr int kStrippedBarrenRumor = 11;
// An expedition leaves more than this many crew members to guard the ship.
constexpr int kExpeditionCrew = 5;

// Returned for a story flag that does not hold; it sits in no row, and its empty refusal makes the
// press do nothing.
const KVActGuard kNeedsUnmet = {"the story flags it needs hold", [](KVActOfferPort&) { return false; }, ""};

const KVActGuard kConditionRead = {"the world's condition read",
                                   [](KVActOfferPort& port) { return port.worldConditionRead(); }, ""};
const KVActGuard kOperationAsked = {"the world's menu offers the operation or a mission step asks for it",
                                    [](KVActOfferPort& port) { return port.operationAsked(); }, ""};
const KVActGuard kOperationCrew = {
    "five crew or more aboard",
    [](KVActOfferPort& port) { return port.crewAboard() >= KVStoryActOffers::kOperationCrew; },
    KVStoryActOffers::kTooFewForOperation};
const KVActGuard kCrewInSpirit = {"no more than seven in ten of the crew in low spirit",
                                  [](KVActOfferPort& port) {
                                      const float crew = static_cast<float>(port.crewAboard());
                                      // The cast cuts the product to a whole number: 5 crew give
                                      // 3.5, so 3 in low spirit pass and 4 are refused. An empty
                                      // ship would pass here (0 <= 0); the crew guard placed
                                      // before this one refuses it.
                                      return port.crewInLowSpirit() <=
                                             static_cast<int>(crew * KVStoryActOffers::kMutinousShareToStart);
                                  },
                                  KVStoryActOffers::kNearMutinous};

// With exactly 5 aboard this refuses, while kOperationCrew passes.
const KVActGuard kExpeditionCrewGuard = {"more than five crew aboard",
                                         [](KVActOfferPort& port) { return port.crewAboard() > kExpeditionCrew; },
                                         "We lack the crew to both protect the ship and lead an expedition."};

// Guard order picks the answer: a wilderness with no runs left and 4 crew aboard gets the scoured
// reply, not the crew one.
const std::vector<KVActOffer>& table() {
    static const std::vector<KVActOffer> rows = {
        {KVActButton::OrbitalOperation,
         KVStoryActOffers::kOrbitalCard,
         "the orbit's operation buttons (its menu's, a mission step's, their keys)",
         {1, 2, 3},
         {},
         {kOperationAsked, kOperationCrew, kCrewInSpirit}},
        {KVActButton::OrbitalSalvage,
         KVStoryActOffers::kOrbitalCard,
         "the orbit's salvage button (its menu's, a mission step's)",
         {kSalvageOperation},
         {},
         {kConditionRead, kOperationAsked, kOperationCrew, kCrewInSpirit}},
        {KVActButton::Expedition,
         KVStoryActOffers::kExploration,
         "the zone hub's surface expedition (its button, its key)",
         {},
         {},
         {{"a wilderness zone landed on", [](KVActOfferPort& port) { return port.zoneKnown() && port.zoneWild(); }, ""},
          {"an expedition left in the zone", [](KVActOfferPort& port) { return port.explorerRuns() >= 1; },
           "For the time being, we've scoured the surface and can find nothing more."},
          kExpeditionCrewGuard,
          {"the wilderness not stripped barren",
           [](KVActOfferPort& port) { return port.zoneRumorType() != kStrippedBarrenRumor; },
           "This wilderness has been stripped barren and cannot be explored until it recovers."}}},
        {KVActButton::ExpeditionStep,
         KVStoryActOffers::kExploration,
         "the zone hub's mission step tile that asks for an expedition",
         {},
         {},
         {kExpeditionCrewGuard}},
    };
    return rows;
}

}  // namespace

const std::vector<KVActOffer>& KVStoryActOffers::offers() {
    return table();
}

// Operation 2 finds the OrbitalOperation row, 6 the salvage row and 4 none. The first match wins,
// so a number belongs in one row only.
const KVActOffer* KVStoryActOffers::orbitalOperation(int opType) {
    for (const KVActOffer& offer : table()) {
        if (std::find(offer.operations.begin(), offer.operations.end(), opType) != offer.operations.end()) {
            return &offer;
        }
    }
    return nullptr;
}

// Precondition: the button has a row, as all four do now. The search result is dereferenced
// without an end test, so a new KVActButton needs its row first.
const KVActOffer& KVStoryActOffers::offer(KVActButton button) {
    return *std::find_if(table().begin(), table().end(), [button](const KVActOffer& row) { return row.id == button; });
}

const KVActGuard* KVStoryActOffers::failing(const KVActOffer& offer, KVActOfferPort& port) {
    for (int need : offer.needs) {
        // A need of 42 fails while flag 42 is absent, and -42 fails while it is set. Flags come
        // before guards, so an unmet one silences any refusal text.
        if (port.flagSet(need < 0 ? -need : need) != (need > 0)) return &kNeedsUnmet;
    }
    for (const KVActGuard& guard : offer.guards) {
        if (!guard.test(port)) return &guard;
    }
    return nullptr;
}
