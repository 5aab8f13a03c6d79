// The legality icon of a good at an exchange, for the trade law, the permit
// the good needs and the one the exchange trades with, the zone's faction
// and a black market; and the filters of the lists.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCPoolManager.h"
#include "game/market/KVExchangeContext.h"
#include "game/market/KVTradeLegality.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

namespace {

// A zone whose trade law is whatever the test writes into the field, so a case needs no galaxy
// data to set its law.
class LegalityZone : public RecordingZoneDelegate {
public:
    int effectiveTradeLaw() override { return law; }
    int law = 5;
};

// The permit is what the good needs (0 for none); permitRank is what the exchange trades with.
struct IconCase {
    const char* name;
    int legal;
    int permit;
    int permitRank;
    int worldLaw;
    int faction;
    int blackMarket;
    const char* icon;
};

class TradeLegalityTest : public ::testing::Test {
protected:
    // The zone rows come from create(), and no game loop runs here to drain the autorelease pool,
    // so it is popped after each test.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

TEST_F(TradeLegalityTest, IconFollowsLawPermitFactionAndBlackMarket) {
    // At law 5 a legal rating of 3 is illegal and 8 is lawful. A permit of 2 is covered by rank 2,
    // while 3 is beyond it. At an independent zone the rank does not help: a permit of 1 against
    // rank 2 still gets the same icon as 3 against 2.
    const IconCase cases[] = {
        {"illegal here", 3, 0, 0, 5, 1, 0, "icon_exchange_illegal.png"},
        {"illegal here, moved by a black market", 3, 0, 1, 5, 1, 1, "icon_exchange_illegal_bm.png"},
        {"lawful on a black market", 8, 0, 1, 5, 1, 1, "icon_exchange_legal_bm.png"},
        {"lawful", 8, 0, 0, 5, 1, 0, "icon_exchange_legal.png"},
        {"permit beyond ours at a faction zone", 8, 3, 2, 5, 1, 0, "icon_exchange_permitrestricted.png"},
        {"permit beyond ours at an independent zone", 8, 3, 2, 5, 0, 0, "icon_exchange_permitindie.png"},
        {"permit beyond a black market's", 8, 3, 2, 5, 1, 2, "icon_exchange_bm_noaccess.png"},
        {"permit we hold", 8, 2, 2, 5, 1, 0, "icon_exchange_permitlegal.png"},
        {"permit a black market holds", 8, 2, 2, 5, 1, 2, "icon_exchange_bm_access.png"},
        {"permit good at an independent zone", 8, 1, 2, 5, 0, 0, "icon_exchange_permitindie.png"},
    };
    for (const IconCase& c : cases) {
        LegalityZone zone;
        KVEMapZoneModel* row = KVEMapZoneModel::create();
        row->setFactionId(c.faction);
        zone.setZone(row);
        zone.law = c.worldLaw;
        KVExchangeContext context;
        // The context holds a bare pointer, so the zone is declared before it and outlives it
        // within the case.
        context.zone = &zone;
        context.blackMarketLevel = c.blackMarket;
        context.permitRank = c.permitRank;
        // Wrapped in a std::string because comparing two character pointers would compare
        // addresses, not the names.
        EXPECT_EQ(std::string(KVTradeLegality::legalityIcon(context, c.legal, c.permit)), c.icon) << c.name;
    }
}

TEST_F(TradeLegalityTest, FiltersSplitLawfulPermitAndIllegalGoods) {
    // (legal, permit) at law 4: lawful, lawful with a permit, illegal.
    EXPECT_TRUE(KVTradeLegality::passesFilter(1, 2, 0, 4, 4));
    // With 2 as the first argument a good has to be both lawful and under a permit: (2, 0) and (6,
    // 0) are dropped, (6, 1) passes.
    EXPECT_FALSE(KVTradeLegality::passesFilter(2, 2, 0, 4, 4));
    EXPECT_FALSE(KVTradeLegality::passesFilter(2, 6, 0, 4, 4));
    EXPECT_TRUE(KVTradeLegality::passesFilter(2, 6, 1, 4, 4));
    // With 3 the lists turn to illegal goods: at law 4 a rating of 2 passes and 6 does not.
    EXPECT_TRUE(KVTradeLegality::passesFilter(3, 2, 0, 4, 4));
    EXPECT_FALSE(KVTradeLegality::passesFilter(3, 6, 0, 4, 4));
}
