/*
 * Builds the panes' sentences from the arguments alone and keeps no state. The demand and supply
 * texts share one walk over the row's zone columns and differ in the sign they look for. A verdict
 * with an empty text means that no rule here objects.
 */
#include "game/market/KVExchangeTexts.h"

#include "models/KVEResourcesByResourceModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/StandingTexts.h"

namespace {

// The zone kinds whose column of the row has the sign, as "Pop, Mining"; empty
// when none has.
std::string zoneKinds(const KVEResourcesByResourceModel& row, bool consumed) {
    // The table's order is the order in the text, and each name brings its own separator. The
    // orbital column stands for two names at once.
    const struct {
        int value;
        const char* name;
    } kinds[] = {{row.getPopEcon(), "Pop, "},           {row.getFarmEcon(), "Farming, "},
                 {row.getMineEcon(), "Mining, "},       {row.getRefineEcon(), "Refinery, "},
                 {row.getIndustEcon(), "Industrial, "}, {row.getOrbitalEcon(), "Orbital, High Tech, "},
                 {row.getLuxEcon(), "Lux Pop, "},       {row.getSmuggEcon(), "Tradeway, "}};
    std::string zones;
    for (const auto& kind : kinds) {
        // A column of 0 is listed neither as demand nor as supply.
        if (consumed ? kind.value < 0 : kind.value > 0) {
            zones += kind.name;
        }
    }
    // Cuts the last separator. The test is needed because size() - 2 on an empty string would wrap
    // around to a huge length.
    if (!zones.empty()) {
        zones.resize(zones.size() - 2);
    }
    return zones;
}

}  // namespace

std::string KVExchangeTexts::demandZonesText(const KVEResourcesByResourceModel& row) {
    const std::string zones = zoneKinds(row, true);
    return zones.empty() ? "In demand on no Zones." : "In demand on " + zones + " Zones.";
}

std::string KVExchangeTexts::supplyZonesText(const KVEResourcesByResourceModel& row) {
    if (row.getId() > 50) {
        return "Supplied by a Contact who sells Rare Goods.";
    }
    const std::string zones = zoneKinds(row, false);
    return rowFormat("Supplied by %s Zones with Trade Law %d or less.", zones.empty() ? "no" : zones.c_str(),
                     row.getLegal());
}

KVExchangeLine KVExchangeTexts::exchangeVerdict(int legal, int permit, int permitRank, int law, bool independent,
                                                const std::string& name) {
    // Legality comes before any permit. A good with legal 3 is refused under law 4 but passes
    // under law 3.
    if (legal < law) {
        return {rowFormat("This world's legal codes (Trade Law %d) make %s illegal to trade here. Unless we can find "
                          "a world with Trade Law %d or lower, we will need to seek out a Black Market.",
                          law, name.c_str(), legal),
                true};
    }
    // Must stand before the two permit refusals, which would otherwise turn this permitted trade
    // into a red line.
    if (independent && permitRank < permit) {
        return {rowFormat("On Faction worlds, a %s's Permit (Rank %d) would be required, but here on an Independent "
                          "world, we are free to trade as we see fit.",
                          permitName(permit), permit),
                false};
    }
    if (permitRank > 0 && permitRank < permit) {
        return {rowFormat("As we only hold a %s's Permit (Rank %d), we cannot buy or sell %s.", permitName(permitRank),
                          permitRank, name.c_str()),
                true};
    }
    // Reached only with a rank of 0 or less, as a held but too low permit has been answered above.
    if (permitRank < permit) {
        return {rowFormat("We lack the required permit to buy or sell %s.", name.c_str()), true};
    }
    return {std::string(), false};
}

std::string KVExchangeTexts::soldOutText(const std::string& name, int turnsLeft) {
    return rowFormat("The exchange has sold out of %s until the market restocks in %s.", name.c_str(),
                     formatDuration(turnsLeft, false));
}

std::string KVExchangeTexts::outOfStockText(const std::vector<std::string>& names, int turnsLeft) {
    if (names.empty()) {
        return std::string();
    }
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return rowFormat("Out of stock here: %s. The market restocks in %s.", list.c_str(),
                     formatDuration(turnsLeft, false));
}
