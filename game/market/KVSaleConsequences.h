// What a sale at an exchange does beyond money: standing with the zone's
// faction under an Embargo or a blockade, standing and contact influence
// from rare trade goods carried far from their home quadrant, the scores and
// standing losses of running Trade Wars, Trade Bans and Trade Alliances, and
// deliveries of medicines to an epidemic-struck zone. Every step writes
// through the save's query methods and posts its entries to the zone's event
// list. Used by the sale rule.
#pragma once

#include <string>

#include "game/market/KVExchangeContext.h"

class KVECharacterRankModel;
class KVEGameConflictModel;

class KVSaleConsequences {
public:
    explicit KVSaleConsequences(const KVExchangeContext& context);

    // Reputation of an ordinary exchange at a faction zone: rumors, rare
    // goods (unitsLeft is the consignment's count after the sale) and the
    // conflicts of the consignment's and the zone's factions.
    void applyFactionEffects(int resourceId, int cargoFaction, int unitsLeft, int total);
    // A delivery of medicines during an epidemic, on any exchange.
    void applyEpidemicDelivery(int resourceId, int units, int total);

private:
    // Raises the zone faction's standing under the rumors; true when a rumor
    // applied.
    bool applyRumorReputation(KVECharacterRankModel* rank, int total);
    void applyRareGoods(KVECharacterRankModel* rank, int resourceId, int unitsLeft);
    void applyConflicts(int cargoFaction, int total);
    // One Trade War (war) or Trade Ban of the side's conflict.
    void applyTradeConflict(KVEGameConflictModel* conflict, int side, int base, int total, bool war);
    // Reduces or prevents the loss by the crew's talent; the loss left.
    int applyConflictTalent(int side, int opponent, int base, bool war, bool* prevented);
    void postRankLoss(KVECharacterRankModel* delta, int opponent);
    void postEntry(const std::string& title, int kind, const std::string& text, const std::string& detail);
    void writeRank(KVECharacterRankModel* rank);

    KVExchangeContext m_context;
};
