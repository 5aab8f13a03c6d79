/*
 * Answers from its arguments alone, with no stored state, whether a zone takes a docked ship and
 * what the move costs; offersTransfer only adds the reputation test to acceptsShips.
 */
#include "game/atlas/KVDryDockTransfer.h"

#include "models/KVECharacterRankModelBase.h"
#include "models/KVEMapZoneModel.h"

namespace {

constexpr int kDockWildZone = 9;
constexpr int kFeePerQuadrant = 100000;
constexpr int kShortestFeeRoute = 2;
constexpr int kLightHullMass = 5000;

}  // namespace

bool KVDryDockTransfer::acceptsShips(const KVEMapZoneModel& zone, int landedZoneId,
                                     const KVECharacterRankModelBase& rank) {
    return zone.getId() != landedZoneId && zone.getZoneType() != kDockWildZone && zone.sellsNewShips() &&
           (rank.getRank() > 0 || zone.getFactionId() == 0);
}

bool KVDryDockTransfer::offersTransfer(const KVEMapZoneModel& zone, int landedZoneId,
                                       const KVECharacterRankModelBase& rank) {
    return acceptsShips(zone, landedZoneId, rank) && rank.getRep() >= 0;
}

int KVDryDockTransfer::fee(int routeLength, int baseMass) {
    // Lengths of 0, 1 and 2 all pay for two quadrants, 200000 before any mass charge.
    const int quadrants = routeLength < 3 ? kShortestFeeRoute : routeLength;
    const int base = kFeePerQuadrant * quadrants;
    if (baseMass <= kLightHullMass) {
        return base;
    }
    // Length 3 and mass 7000: base 300000, factor 1 + 0.11 * 2 = 1.22, fee 366000.
    const float factor = 1.0f + 0.11f * static_cast<float>(baseMass - kLightHullMass) / 1000.0f;
    return static_cast<int>(static_cast<float>(base) * factor);
}
