// Buying cargo at the zone's exchange (or black market): the units are
// bought one at a time, each dearer as the exchange's stock of the good runs
// down, until the order is filled, the stock is gone or the next unit would
// take the last credit. The purchase re-checks, when it runs, the hold's free
// space, the good's legality and permit here, the plague rule and the stock;
// a purchase that buys nothing changes nothing. A bought consignment is
// stored with the zone economy, a large deal may let one crew talent act,
// the turn advances and the game is saved. affordableUnits answers exactly
// how many units the same loop would buy.
#pragma once

#include <string>

#include "game/market/KVExchangeContext.h"

class KVEResourcesByResourceModel;

// What a purchase did.
struct KVPurchaseOutcome {
    enum Status { kNothingRequested, kRefused, kNoCredits, kBought };
    Status status = kNothingRequested;
    int units = 0;       // units bought
    int tradeTotal = 0;  // the unit prices paid
    int discount = 0;    // returned by a talent
    bool soldOut = false;
    std::string message;  // the toast the screen shows
};

class KVCargoPurchase {
public:
    explicit KVCargoPurchase(const KVExchangeContext& context);

    // The change of the good's value before the first unit, by the zone's
    // economy rating, and its drift after each unit of that price.
    static double openingAdjustment(int econRating, int resourceId);
    static double levelDrift(int price, int econRating, int zoneRumorType);

    // How many of the requested units of the good the purchase would buy
    // with the money there is now; changes nothing.
    int affordableUnits(int resourceId, int requested) const;
    // The same with the average price the units would cost in total.
    int affordableUnits(int resourceId, int requested, int* total) const;

    // Buys up to units of the good of the resource row.
    KVPurchaseOutcome purchase(KVEResourcesByResourceModel* resource, int units);

private:
    // Why the purchase may not run now; empty when it may.
    std::string refusal(KVEResourcesByResourceModel* resource, int units) const;
    void applyRumorReputation();

    KVExchangeContext m_context;
};
