// The economy of a landing zone's exchange: the zone's row of price levels,
// built the first time an exchange opens there (from the zone type's supply
// and demand, the zone's and world's rumors and, on farming worlds, the
// world's type) and renewed when it grows old; the price level of a good at
// the zone; and what the exchange pays for one unit of a consignment. The
// sell and buy screens and the sale and purchase rules use it.
#pragma once

class KVEGameZoneEconModel;
class KVZoneDelegate;
class KWGGameDb;

// Makes sure the delegate holds the zone's economy row, building and storing
// it when the save has none (or only one older than 210 turns).
void refreshZoneEconomy(KVZoneDelegate* zone, KWGGameDb* gameDb, int turn);

class KVZoneEconomy {
public:
    // Rows older than this many turns are built again.
    static constexpr int kMaxAge = 210;

    // The economy refresh (see refreshZoneEconomy).
    static void refresh(KVZoneDelegate& zone, KWGGameDb& gameDb, int turn);

    // The first turn at which an exchange opening builds the row afresh, so
    // that goods bought out are in stock again (a gate jump from that turn
    // on throws the row away too; world events may do so sooner).
    static int restockTurn(const KVEGameZoneEconModel& econ);
    // Whether a good the zone type produces has no stock left to buy.
    static bool isOutOfStock(double value, double typeWeight);

    // The price level of a good whose row value is value at a zone type that
    // weighs it typeWeight (positive: produced there): 10 for an untouched
    // produced good, else the value truncated toward zero.
    static int priceLevel(double value, double typeWeight);

    // What one unit of a consignment of the good, made by originFaction,
    // fetches at a zone of zoneFaction at that price level; blackMarketLevel
    // 0 is an ordinary exchange.
    static int unitSellPrice(int resourceId, int originFaction, int level, int zoneFaction, int blackMarketLevel,
                             int zoneRumorType);

    // The unit buy price of the good at the row value, under the zone rumor.
    static int unitBuyPrice(int resourceId, double value, int zoneRumorType);
};
