// The offer icons of a contact box in the star atlas's system pane: which
// offers show, in which order (the box lays them right to left), and the
// hover each one carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "game/atlas/KVAtlasContactOffers.h"
#include "models/KVEGameContactModel.h"
#include "rules/ContactServiceTexts.h"
#include "rules/GameLabels.h"
#include "tests/support/TemporaryHome.h"

namespace {

// One row of the table: `set` fills a fresh contact, and `icons` is the exact list expected. The
// setter is a plain function pointer, so the lambdas given for it cannot capture anything.
struct ContactOffersCase {
    const char* name;
    void (*set)(KVEGameContactModel& contact);
    std::vector<std::string> icons;  // in layout order
};

// Keeps only the icons, so one comparison checks which offers show, how many and in what order,
// and a failure prints two short lists.
std::vector<std::string> offerIcons(const std::vector<KVAtlasContactOffer>& offers) {
    std::vector<std::string> icons;
    for (const KVAtlasContactOffer& offer : offers) {
        icons.push_back(offer.icon);
    }
    return icons;
}

}  // namespace

TEST(AtlasContactOffersTest, ShowsEachOfferThatHoldsInItsOrder) {
    const ContactOffersCase cases[] = {
        {"nothing offered", [](KVEGameContactModel&) {}, {}},
        {"every plain offer",
         [](KVEGameContactModel& c) {
             // The values are set in the same order as the icons expected below.
             c.setOfferDiscount(31);
             c.setOfferPardon(2);
             c.setOfferMarket(2);
             c.setOfferBuyData(1);
             c.setOfferEdict(1);
             c.setOfferPermit(1);
             c.setOfferRank(1);
             c.setOfferMission(3);
         },
         {"icon_prop_icon_contact_discount.png", "icon_prop_icon_contact_pardon.png",
          "icon_prop_icon_contact_blackmarket.png", "icon_prop_icon_contact_intel.png",
          "icon_prop_icon_contact_edict.png", "icon_prop_icon_contact_permit.png", "icon_prop_icon_contact_rank.png",
          "icon_prop_icon_contact_mission.png"}},
        {"a market of 1 needs the bonus", [](KVEGameContactModel& c) { c.setOfferMarket(1); }, {}},
        {"a market of 1 with the bonus",
         [](KVEGameContactModel& c) {
             // Market 1 shows only together with the bonus, while market 2 in the case of every
             // plain offer shows without it.
             c.setOfferMarket(1);
             c.setBlackMarketBonus(1);
         },
         {"icon_prop_icon_contact_blackmarket.png"}},
        {"a pardon kind outside 1 and 2", [](KVEGameContactModel& c) { c.setOfferPardon(3); }, {}},
        {"rare goods without a good", [](KVEGameContactModel& c) { c.setOfferService(26); }, {}},
        {"rare goods with a good",
         [](KVEGameContactModel& c) {
             // Service 26 yields no icon until a good is named, as the case before this one shows.
             // The expected icon comes from the same lookup the rules offer, so the table does not
             // repeat its file name.
             c.setOfferService(26);
             c.setRareGoodResource(60);
         },
         {contactServiceIcon(26)}},
        {"a rumor service before the discount",
         [](KVEGameContactModel& c) {
             // The rumor service must come out ahead of the discount, which leads the list in the
             // case of every plain offer.
             c.setOfferBuyRumor(22);
             c.setOfferDiscount(31);
         },
         {contactServiceIcon(22), "icon_prop_icon_contact_discount.png"}},
    };
    // Declared before the database, so the temporary home is destroyed after it.
    TemporaryHome home("atlas-offers");
    KWGDataDb data;
    data.open(false);
    for (const ContactOffersCase& c : cases) {
        // A new contact for each case keeps the offers of one row from showing up in the next.
        KVEGameContactModel* contact = KVEGameContactModel::create();
        c.set(*contact);
        EXPECT_EQ(offerIcons(KVAtlasContactOffers::of(*contact, &data)), c.icons) << c.name;
    }
    data.close();
}

// Sets four offers at once and checks title and text by position, so the order pardon, service,
// recruit, mission is tested along with the wording.
TEST(AtlasContactOffersTest, HoversNameTheOffer) {
    TemporaryHome home("atlas-offer-hovers");
    KWGDataDb data;
    data.open(false);
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setOfferPardon(1);
    contact->setOfferService(26);
    contact->setRareGoodResource(60);
    contact->setOfferRecruit(1);
    contact->setOfferMission(3);
    const std::vector<KVAtlasContactOffer> offers = KVAtlasContactOffers::of(*contact, &data);
    // Stops the test here on a wrong count, because the lines below index up to offers[3].
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0].title, "Sells Pardons");
    EXPECT_EQ(offers[0].text, "Repair damaged Reputation");
    EXPECT_EQ(offers[1].title, "Rare Trade Goods");
    // The good is added in brackets after the service's name. Both names are looked up, so this
    // pins how they are joined and not the names themselves.
    EXPECT_EQ(offers[1].text, std::string(specialServiceName(26)) + " (" + resourceName(60) + ")");
    EXPECT_EQ(offers[2].title, "Recruits");
    // The expected job name is read from the database, so it must still be open at this point.
    EXPECT_EQ(offers[2].text, data.readJobConfigName(1, false) + " Available");
    EXPECT_EQ(offers[3].title, "Missions");
    EXPECT_EQ(offers[3].text, missionKindName(3));
    data.close();
}
