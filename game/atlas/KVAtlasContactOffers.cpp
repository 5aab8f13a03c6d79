/*
 * Turns one contact's offer codes into display entries of icon, title and text. A fixed series of
 * tests reads the contact's getters, each test that passes appends an entry to a local vector, and
 * the vector is returned by value. Nothing is kept between calls. The order of the tests is the
 * order of the result, so moving a block moves its icon in the box.
 */
#include "game/atlas/KVAtlasContactOffers.h"

#include "models/KVEGameContactModel.h"
#include "rules/ContactServiceTexts.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kOfferRareTradeGoods = 26;

}  // namespace

std::vector<KVAtlasContactOffer> KVAtlasContactOffers::of(const KVEGameContactModel& contact, KWGDataDb* dataDb) {
    std::vector<KVAtlasContactOffer> offers;
    auto add = [&offers](const std::string& icon, const std::string& title, const std::string& text) {
        offers.push_back(KVAtlasContactOffer{icon, title, text});
    };
    if (contact.getOfferBuyRumor() >= 1) {
        add(contactServiceIcon(contact.getOfferBuyRumor()), "Service", specialServiceName(contact.getOfferBuyRumor()));
    }
    if (contact.getOfferDiscount() >= 1) {
        add("icon_prop_icon_contact_discount.png", "Discount", specialDiscountName(contact.getOfferDiscount()));
    }
    if (contact.getOfferPardon() == 1 || contact.getOfferPardon() == 2) {
        add("icon_prop_icon_contact_pardon.png",
            contact.getOfferPardon() == 1 ? "Sells Pardons" : "Sells Universal Pardons", "Repair damaged Reputation");
    }
    // The bonus only raises a market the contact already has: market 1 with bonus 1 sums to 2 and
    // shows, market 1 with bonus 0 does not, and market 0 stays hidden whatever the bonus.
    if (contact.getOfferMarket() >= 1 && contact.getOfferMarket() + contact.getBlackMarketBonus() >= 2) {
        add("icon_prop_icon_contact_blackmarket.png", "Black Market", "Access to enhanced Exchange");
    }
    if (contact.getOfferBuyData() >= 1) {
        add("icon_prop_icon_contact_intel.png", "Buy Intel", "Buys Data Records");
    }
    const int service = contact.getOfferService();
    if (service == kOfferRareTradeGoods) {
        // Without a good (-1) this service gives no entry at all; it does not fall through to the
        // general branch below, which would show it with no good named.
        if (contact.getRareGoodResource() != -1) {
            add(contactServiceIcon(service), "Rare Trade Goods",
                std::string(specialServiceName(service)) + " (" + resourceName(contact.getRareGoodResource()) + ")");
        }
    } else if (service >= 1) {
        add(contactServiceIcon(service), "Service", specialServiceName(service));
    }
    if (contact.getOfferEdict() >= 1) {
        add("icon_prop_icon_contact_edict.png", "Edicts", "Sells Faction Death Warrants");
    }
    // Either kind alone is enough, and both share one entry.
    if (contact.getOfferRecruit() >= 1 || contact.getSecondRecruitKind() >= 1) {
        add("icon_prop_icon_contact_recruit.png", "Recruits", contact.recruitKindsText(dataDb) + " Available");
    }
    if (contact.getOfferPermit() >= 1) {
        add("icon_prop_icon_contact_permit.png", "Permits", "Sells Faction Trade Permits");
    }
    if (contact.getOfferRank() >= 1) {
        add("icon_prop_icon_contact_rank.png", "Rank", "Sells Faction Promotions");
    }
    if (contact.getOfferMission() > 0) {
        add("icon_prop_icon_contact_mission.png", "Missions", missionKindName(contact.getOfferMission()));
    }
    return offers;
}
