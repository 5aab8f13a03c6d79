// Sell All at the exchange: every consignment of the hold that may be sold
// here, is in at least the chosen demand and turns a profit is sold, the
// largest first, and each consignment gets one line of the sale report
// saying what happened to it and why. The chosen minimum demand (0 to 10)
// is kept in the save. Used by the sell screen's Sell All panel.
#pragma once

#include <string>
#include <vector>

#include "game/market/KVExchangeContext.h"
#include "models/KVRecordStates.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEResourcesByResourceModel;
class KVEShipCargoModel;
class KWGGameDb;

class KVSellAll {
public:
    // The save's GameState row of the chosen minimum demand.
    static constexpr int kMinimumDemandState = KVRecordStates::kMinimumDemand;

    explicit KVSellAll(const KVExchangeContext& context);

    // The stored minimum demand; 0 without a row or outside 0..10.
    static int minimumDemand(KWGGameDb& gameDb);
    static void setMinimumDemand(KWGGameDb& gameDb, int minimum);

    // Why the consignment is not offered for sale, as its report line; empty
    // when it is. level is its price level here.
    std::string blockingLine(KVEShipCargoModel* cargo, int level, int minimum) const;

    // Sells what may be sold of the consignments (resources holds the goods'
    // rows by id - 1); the report's lines in selling order.
    std::vector<std::string> sellAll(engine::CCArray* consignments, engine::CCArray* resources, int minimum);

private:
    std::string conflictLine(KVEShipCargoModel* cargo) const;
    bool isHomeQuadrantRareGood(int resourceId) const;

    KVExchangeContext m_context;
};
