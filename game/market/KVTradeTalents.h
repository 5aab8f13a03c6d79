// The crew's trade talents at an exchange: on a large sale or purchase at
// most one talent of the crew acts, adding money (extra profit or a price
// reduction), standing with contacts or the zone's faction, a new contact,
// or intel records. Xeno artifacts have a talent of their own when sold.
// Each talent that acts starts its cooldown and posts its entry to the
// zone's event list. Used by the sale and purchase rules.
#pragma once

#include <string>

#include "game/market/KVExchangeContext.h"

class KVEGameCharacterModel;
class KVETalentModel;

class KVTradeTalents {
public:
    // Trades from this amount up consult the talents.
    static constexpr int kTalentThreshold = 5001;

    explicit KVTradeTalents(const KVExchangeContext& context);

    // The talents of a sale of revenue (of resourceId); the money they add.
    int applyToSale(int resourceId, int revenue);
    // The talents of a purchase whose trade total is total; the discount.
    int applyToPurchase(int total);

    // Posts a talent's entry to the zone's event list (with the detail and
    // the owner's character id when given) and, with cooldown, starts the
    // talent's cooldown at the current turn.
    static void post(const KVExchangeContext& context, KVETalentModel* talent, const std::string& title,
                     const std::string& detail, int characterId, bool cooldown);

private:
    // The walk over the crew's talents; the money the acting one adds.
    int walkTalents(int amount, bool purchase);
    int tryExchangeTalent(KVETalentModel* talent, int amount, bool purchase, bool* acted);
    int tryBlackMarketTalent(KVETalentModel* talent, int amount, bool purchase, bool* acted);
    bool introduceContact(KVETalentModel* talent);
    bool learnIllicitContact(KVETalentModel* talent, int amount, KVEGameCharacterModel* member);
    bool raiseLocalContacts(KVETalentModel* talent);
    bool raiseFactionRep(KVETalentModel* talent, int amount, int skill);
    bool gainIntelRecords(KVETalentModel* talent, int amount, KVEGameCharacterModel* member, int skill);
    // Starts the talent's cooldown and posts its entry.
    void fire(KVETalentModel* talent, const std::string& title, const std::string& detail, int characterId);

    KVExchangeContext m_context;
};
