// Texts both exchange panes show: which zone kinds consume a good, the
// verdict lines on its legality and permit at an ordinary exchange, and the
// words on goods out of stock until the market restocks.
#pragma once

#include <string>
#include <vector>

class KVEResourcesByResourceModel;

// A pane line and its colour.
struct KVExchangeLine {
    std::string text;
    bool red = false;
};

class KVExchangeTexts {
public:
    // "In demand on Pop, Mining Zones." from the row's negative columns;
    // "In demand on no Zones." when no kind consumes it.
    static std::string demandZonesText(const KVEResourcesByResourceModel& row);
    // Where a good is supplied: "Supplied by Mining, Refinery Zones with
    // Trade Law 4 or less."; rare goods come from contacts.
    static std::string supplyZonesText(const KVEResourcesByResourceModel& row);
    // The first verdict of an ordinary exchange that applies to a good, or
    // an empty text when none does (the caller adds its own).
    static KVExchangeLine exchangeVerdict(int legal, int permit, int permitRank, int law, bool independent,
                                          const std::string& name);
    // What a purchase that took the last unit adds: the good is gone and
    // when the market restocks (turnsLeft from now).
    static std::string soldOutText(const std::string& name, int turnsLeft);
    // The Purchase Cargo pane's note on the goods made here that are out of
    // stock, and when they return; empty when none is.
    static std::string outOfStockText(const std::vector<std::string>& names, int turnsLeft);
};
