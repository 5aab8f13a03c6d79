// The layout check (tests/support/LayoutTable.h) over the contact services'
// panels at the desktop, phone and tablet design sizes: a rumor offer and
// the rumor bought, introductions, trait reconditioning, the rare goods'
// units slider, the black market and a special service with nothing to
// sell.
#include <gtest/gtest.h>

#include "ContactServiceSeeds.h"
#include "ContactStage.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVXGameDataModel.h"
#include "ui/base/CCScrollViewHover.h"
#include "tests/support/LayoutTable.h"

namespace {

// Inherits the game from ContactStage and the screen table from ScreenTableTest. Each entry of the
// table opens a service through serviceOf and hands back the node to be checked.
class ContactServicesLayoutTest : public layoutcheck::ScreenTableTest<ContactStage, ContactServicesLayoutTest> {
public:
    // The contact's screen with money to spend, no faction standing and the
    // rows seeded, with the service's panel open.
    engine::CCNode* serviceOf(const SeededContact& seed, int service,
                              const std::function<void(ContactServicesLayoutTest&, int contactId)>& seedRows) {
        // The seed's values are the contact's type, Personal Rep and influence, in that order.
        const int contactId = seedContact(seed);
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        // After the landing, which learns the zone's own rumors.
        if (seedRows) seedRows(*this, contactId);
        map->getGameData()->setMoney(60000);
        map->getGameData()->setTurn(100);
        // Resetting the faction standing comes before buildServiceList, so that the list is built
        // from the new value, as well as from the money and turn set above.
        screen->getFactionRank()->setRep(0);
        screen->buildServiceList();
        if (!screen->showServicePanel(service)) return nullptr;
        // Gives the panel a second of game time to settle before it is measured.
        advance(1.0f);
        return screen;
    }
    ContactServiceSeeds seeds{*this};
};

// The rumor ends on turn 300, well after the turn 100 that serviceOf sets, and it is the one rumor
// left unknown for the panel to offer.
void layoutRumors(ContactServicesLayoutTest& t, int) {
    t.seeds.knowEveryRumor();
    t.seeds.seedZoneRumor(1, 300);
}

const layoutcheck::TableScreen<ContactServicesLayoutTest> kServiceScreens[] = {
    {"RumorOffer",
     [](ContactServicesLayoutTest& t) {
         return t.serviceOf({9, 40, 60}, KVContactServiceEconomicRumors, layoutRumors);
     }},
    {"RumorBought",
     [](ContactServicesLayoutTest& t) -> engine::CCNode* {
         auto* screen =
             static_cast<KVZoneContactDetails*>(t.serviceOf({9, 40, 60}, KVContactServiceEconomicRumors, layoutRumors));
         // The cast holds because serviceOf returns either the contact's screen or null, and null
         // has to be caught before the purchase.
         if (screen == nullptr) return nullptr;
         screen->performService(KVContactServiceEconomicRumors, 0);
         t.advance(1.0f);
         return screen;
     }},
    {"Introductions",
     [](ContactServicesLayoutTest& t) {
         return t.serviceOf({5, 40, 60}, KVContactServiceIntroductions, [](ContactServicesLayoutTest& s, int id) {
             // Two allies with different link scores and starting Rep make the panel lay out more
             // than one introduction.
             s.seeds.seedLinkedContact(id, 50, 3);
             s.seeds.seedLinkedContact(id, 20, 0);
         });
     }},
    {"Reconditioning",
     [](ContactServicesLayoutTest& t) {
         return t.serviceOf({74, 45, 60}, KVContactServiceTraitConditioning,
                            [](ContactServicesLayoutTest& s, int) { s.seeds.giveCaptainTrait(91); });
     }},
    {"ReconditioningRefused",
     [](ContactServicesLayoutTest& t) {
         // Personal Rep of 1 is too little for the treatment, so this entry shows the refusal
         // text; no trait has to be seeded for it.
         return t.serviceOf({74, 1, 60}, KVContactServiceTraitConditioning, nullptr);
     }},
    {"RareGoods",
     [](ContactServicesLayoutTest& t) {
         return t.serviceOf({29, 40, 60}, KVContactServiceRareGoods, nullptr);
     }},
    {"RareGoodsSlider",
     [](ContactServicesLayoutTest& t) -> engine::CCNode* {
         auto* screen =
             static_cast<KVZoneContactDetails*>(t.serviceOf({29, 40, 60}, KVContactServiceRareGoods, nullptr));
         if (screen == nullptr || screen->getScrollView() == nullptr) return nullptr;
         screen->getScrollView()->setContentOffset(engine::CCPoint(0, 0), false);  // the sheet at the bottom
         // The short advance lets the scrolled content take its new place before it is measured.
         t.advance(0.2f);
         return screen;
     }},
    {"BlackMarket",
     [](ContactServicesLayoutTest& t) {
         return t.serviceOf({2, 30, 40}, KVContactServiceBlackMarket, nullptr);
     }},
    {"NothingOffered",
     [](ContactServicesLayoutTest& t) {
         return t.serviceOf({17, 10, 40}, KVContactServiceSecondRecruitOfficer, nullptr);
     }},
};

// Runs once for each entry of kServiceScreens, under the name given there.
TEST_P(ContactServicesLayoutTest, TextStaysInsideItsBoxes) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/contacts");
}

INSTANTIATE_TEST_SUITE_P(Screens, ContactServicesLayoutTest, layoutcheck::screenTable(kServiceScreens),
                         layoutcheck::TableScreenName());

}  // namespace
