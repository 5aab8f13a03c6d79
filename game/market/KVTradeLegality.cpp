/*
 * Decides from plain numbers whether a trade may go ahead: a good's legal value must reach the law
 * of the place, and its permit value must not exceed the exchange's permit rank. permitRank works
 * out that rank, while legalityIcon and tradeRefusal compare against the permitRank stored in the
 * context, so the context has to be filled before they are called. Nothing here writes to the
 * save.
 */
#include "game/market/KVTradeLegality.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVExchangeContext.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"

namespace {

constexpr int kTradeAllianceConflict = 6;
constexpr int kBasicMedicinesId = 27;
constexpr int kAdvancedMedicinesId = 43;

bool isMedicine(int resourceId) {
    return resourceId == kBasicMedicinesId || resourceId == kAdvancedMedicinesId;
}

}  // namespace

int KVTradeLegality::permitRank(const KVExchangeContext& context, int* allianceFaction) {
    // Cleared before the early returns, so that a black market, an independent zone or a missing
    // map also reports no ally.
    if (allianceFaction != nullptr) {
        *allianceFaction = -1;
    }
    if (context.isBlackMarket()) {
        return context.blackMarketLevel;
    }
    KVECharacterRankModel* own = context.zone->getFactionRank();
    int rank = own != nullptr ? own->getPermit() : 0;
    const int faction = context.zoneFaction();
    // Faction 0 has no alliances to look up, and allied ranks come from the region map, so the
    // captain's own permit stands.
    if (faction == 0 || context.regionMap == nullptr) {
        return rank;
    }
    engine::CCArray* alliances = context.gameDb()->readGameConflicts(faction, kTradeAllianceConflict);
    for (unsigned int i = 0; i < alliances->count(); ++i) {
        auto* alliance = static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i));
        const int ally = alliance->opponentOf(faction);
        KVECharacterRankModel* allyRank = context.regionMap->getCharacterRank(ally);
        // Each ally is compared with the rank reached so far. With an own permit of 1, allies at 2
        // and then 5 raise it to 2 and then to 3, the cap, and the last ally to raise it is the
        // one reported.
        if (allyRank != nullptr && allyRank->getPermit() > rank) {
            rank = std::min(allyRank->getPermit(), 3);
            if (allianceFaction != nullptr) {
                *allianceFaction = ally;
            }
        }
    }
    return rank;
}

const char* KVTradeLegality::legalityIcon(const KVExchangeContext& context, int legal, int permit) {
    const bool independent = context.zoneFaction() == 0;
    const bool blackMarket = context.isBlackMarket();
    // Illegality is tested first and hides any permit state.
    if (legal < context.law()) {
        return "icon_exchange_illegal.png";
    }
    // On an ordinary exchange of an independent zone a permit good gets the same icon whether or
    // not the rank suffices, matching tradeRefusal, which ignores permits there.
    if (context.permitRank < permit) {
        return independent   ? "icon_exchange_permitindie.png"
               : blackMarket ? "icon_exchange_bm_noaccess.png"
                             : "icon_exchange_permitrestricted.png";
    }
    if (permit >= 1) {
        return independent   ? "icon_exchange_permitindie.png"
               : blackMarket ? "icon_exchange_bm_access.png"
                             : "icon_exchange_permitlegal.png";
    }
    if (blackMarket) {
        // A good can satisfy the black market's law and still be illegal outside it: with law 1
        // and worldLaw 3, a legal value of 2 gets the illegal_bm icon.
        return legal < context.worldLaw() ? "icon_exchange_illegal_bm.png" : "icon_exchange_legal_bm.png";
    }
    return "icon_exchange_legal.png";
}

bool KVTradeLegality::passesFilter(int filter, int legal, int permit, int law, int illegalLaw) {
    switch (filter) {
    case 2:
        // The two filters may measure against different laws, so they can overlap: with law 1 and
        // illegalLaw 3, a permit good of legal value 2 passes both.
        return legal >= law && permit != 0;
    case 3:
        return legal < illegalLaw;
    default:
        return true;
    }
}

bool KVTradeLegality::epidemicExempts(const KVExchangeContext& context, int resourceId) {
    const int zoneRumor = context.zoneRumorType();
    return isMedicine(resourceId) && (zoneRumor == 15 || zoneRumor == 16 || context.planetRumorType() == 7);
}

std::string KVTradeLegality::tradeRefusal(const KVExchangeContext& context, int resourceId, int legal, int permit,
                                          bool purchase) {
    if (!purchase && epidemicExempts(context, resourceId)) {
        // Lifting legal to the law (0 becomes 2 under law 2) and dropping the permit to 0 lets the
        // ordinary tests below pass without a separate path. Both are by-value parameters, so the
        // caller's numbers stay as they were.
        legal = std::max(legal, context.law());
        permit = 0;
    }
    if (legal < context.law()) {
        return "Trading this cargo is illegal here.";
    }
    const bool permitCounts = context.isBlackMarket() || context.zoneFaction() != 0;
    if (permitCounts && context.permitRank < permit) {
        return "We lack the required permit to trade this cargo.";
    }
    const int zoneRumor = context.zoneRumorType();
    // Zone rumor 17 stops purchases but grants no exemption for sales, while planet rumor 7 does
    // the reverse. Coming last, this reason shows only for goods that pass the law and the permit.
    if (purchase && isMedicine(resourceId) && (zoneRumor == 15 || zoneRumor == 16 || zoneRumor == 17)) {
        return "Ravaged by the plague, there are no medical supplies being exported here.";
    }
    return std::string();
}
