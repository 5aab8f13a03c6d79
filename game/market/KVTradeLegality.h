// Whether a good may be traded at an exchange, and how the screens show it:
// the permit rank the exchange trades with (the captain's permit with the
// zone's faction, raised by a Trade Alliance, or a black market's own rank),
// the legality icon of a row, the filters of the lists and the epidemic
// exception for medicines. Used by both exchange screens and by the rules
// that re-check a trade when it runs.
#pragma once

#include <string>

struct KVExchangeContext;

class KVTradeLegality {
public:
    // The permit rank of the exchange. On an ordinary exchange a Trade
    // Alliance of the zone's faction with a faction where the captain holds a
    // better permit raises it (to 3 at most); allianceFaction then names the
    // ally, else it is -1.
    static int permitRank(const KVExchangeContext& context, int* allianceFaction);

    // The legality icon of a good with its legal and permit values.
    static const char* legalityIcon(const KVExchangeContext& context, int legal, int permit);

    // Filters of the lists: 1 all, 2 permit goods, 3 illegal goods. On a
    // black market the illegal filter measures against illegalLaw.
    static bool passesFilter(int filter, int legal, int permit, int law, int illegalLaw);

    // Medicines are legal and need no permit at an epidemic-struck zone.
    static bool epidemicExempts(const KVExchangeContext& context, int resourceId);

    // Why the good cannot be bought or sold here; empty when it can. Tests
    // the trade law, the permit (faction zones of an ordinary exchange and
    // black markets) and the plague rule for purchases.
    static std::string tradeRefusal(const KVExchangeContext& context, int resourceId, int legal, int permit,
                                    bool purchase);
};
