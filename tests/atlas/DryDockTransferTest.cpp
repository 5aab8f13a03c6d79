// The dry-dock transfer's rules: the fee over route lengths and hull masses
// in single precision, and which zones take ships and get offers.
#include <gtest/gtest.h>

#include "engine/CCPoolManager.h"
#include "game/atlas/KVDryDockTransfer.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapZoneModel.h"

TEST(DryDockTransferTest, TheFeeGrowsWithTheRouteAndTheHeavierHulls) {
    struct Fee {
        int route;
        int mass;
        int fee;
    };
    const Fee fees[] = {
        {0, 5000, 200000}, {2, 5000, 200000},  {1, 100, 200000},   {3, 5000, 300000},
        {4, 5000, 400000}, {2, 7000, 244000},  {2, 5500, 210999},  {4, 5500, 421999},
        {2, 5001, 200022}, {-1, 5000, 200000}, {6, 10000, 930000},
    };
    for (const Fee& f : fees) {
        EXPECT_EQ(KVDryDockTransfer::fee(f.route, f.mass), f.fee) << "route " << f.route << ", mass " << f.mass;
    }
}

TEST(DryDockTransferTest, StarportsTakeShipsWithARankAndOffersNeedStanding) {
    struct Target {
        int zoneId;
        int type;
        int faction;
        int starport;
        int rank;
        int rep;
        bool accepts;
        bool offers;
    };
    const Target targets[] = {
        {5, 1, 3, 7, 1, 0, true, true},     // a faction starport, a military rank
        {5, 1, 3, 7, 1, -1, true, false},   // standing too low for an offer
        {5, 1, 3, 7, 0, 10, false, false},  // no rank
        {5, 1, 3, 6, 1, 0, false, false},   // too small a starport
        {5, 1, 0, 8, 0, 0, false, false},   // independent needs 9
        {5, 1, 0, 9, 0, 0, true, true},     // independent, no rank needed
        {4, 1, 3, 9, 2, 5, false, false},   // the landed zone
        {5, 9, 3, 9, 2, 5, false, false},   // the wilds
    };
    for (const Target& t : targets) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(t.zoneId);
        zone->setZoneType(t.type);
        zone->setFactionId(t.faction);
        zone->setStarportRating(t.starport);
        KVECharacterRankModel* rank = KVECharacterRankModel::createForFaction(t.faction);
        rank->setRank(t.rank);
        rank->setRep(t.rep);
        EXPECT_EQ(KVDryDockTransfer::acceptsShips(*zone, 4, *rank), t.accepts) << "starport " << t.starport;
        EXPECT_EQ(KVDryDockTransfer::offersTransfer(*zone, 4, *rank), t.offers) << "starport " << t.starport;
    }
    engine::CCPoolManager::sharedPoolManager()->pop();
}
