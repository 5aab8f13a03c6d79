// Selling some or all units of one consignment of the player's hold at the
// zone's exchange (or black market): the units are priced, the zone's demand
// for the good is sated, the hold, the money and the sale scores change, the
// crew gains experience, and the sale's consequences run (talents, traits,
// standing, conflicts, epidemics). It never sells more units than the
// consignment holds (more would be paid for goods not in the hold), books as
// profit what the units sold earned over what the whole consignment cost,
// and writes inside the game's open transaction; saving is the caller's
// (the exchange screen's list refresh).
#pragma once

#include <string>

#include "game/market/KVExchangeContext.h"

class KVEResourcesByResourceModel;
class KVEShipCargoModel;

// What a sale did.
struct KVSaleOutcome {
    bool sold = false;  // the hold and the money changed
    int units = 0;      // units sold
    int unitPrice = 0;
    int profit = 0;     // revenue less what the whole consignment had cost
    int total = 0;      // money paid, with bonuses
    std::string toast;  // "Sold %d %s for %s"; empty when nothing was sold
};

class KVCargoSale {
public:
    explicit KVCargoSale(const KVExchangeContext& context);

    // The money this exchange pays for one unit of the consignment, whose
    // good's row (with its zone-type weight) is resource; 0 without one.
    int unitSellPrice(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource) const;
    // The consignment's price level here (a produced good untouched by
    // trade counts as 10).
    int priceLevel(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource) const;

    // Sells units of the consignment (at most what it holds). With sellAll a
    // sale whose profit is below 1 sells nothing.
    KVSaleOutcome sell(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource, int units, bool sellAll);
    // What a sale of units of the consignment will pay, the difficulty's
    // bonus on its profit included (a talent that may fire on the sale is
    // told when it does); writes nothing.
    int previewPayment(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource, int units) const;

private:
    // The difficulty's bonus on a sale's profit; 0 without a profit.
    int difficultyBonus(int profit) const;
    // The saturation a sale of the whole consignment puts on the zone.
    double saturation(int resourceId, int count, int price) const;
    void changeHold(KVEShipCargoModel* cargo, int units);
    void countSale(int resourceId, int profit);
    int applyTrait(int revenue);
    void countBigSale(int total);
    void addScore(int scoreType, int amount);

    KVExchangeContext m_context;
};
