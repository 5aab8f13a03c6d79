// The tiles a contact offers, against a table of contacts: the faction
// rules of the grades, pardons and recruits, the black market's threshold,
// rare goods only in a quadrant with a rare resource, the story tile first
// and the missions' count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/CCPoolManager.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVContactTileList.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"

namespace {

// One row of the table. setUp changes a fresh contact and its inputs, and kinds is compared whole,
// so a surplus tile or a different order fails as surely as a missing tile.
struct TileCase {
    const char* name;
    std::function<void(KVEGameContactModel*, KVContactTileInputs&)> setUp;
    std::vector<int> kinds;
};

// Every grade, a pardon and a recruit on offer; the faction decides.
void tilesOffersAll(KVEGameContactModel* contact, int faction) {
    // The offers are the same for every faction passed in, so the differences between the first
    // five rows come from the faction id alone: 3 keeps all five offers, 11 keeps the pardon and
    // the recruit, 0 keeps just the recruit.
    contact->setFactionId(faction);
    contact->setOfferRank(3);
    contact->setOfferPermit(2);
    contact->setOfferEdict(2);
    contact->setOfferPardon(1);
    contact->setOfferRecruit(33);
}

// Each row expects the KnownDetails tile, even when nothing is on offer. What a row does not set
// keeps the value of a fresh contact or fresh inputs, so a changed default can shift several rows
// at once.
const TileCase kTileCases[] = {
    {"IndependentsGrantNoGrades",
     [](KVEGameContactModel* c, KVContactTileInputs&) { tilesOffersAll(c, 11); },
     {KVContactServiceKnownDetails, KVContactServicePardon, KVContactServiceRecruit}},
    {"XenosGrantNoRankAndNoRecruit",
     [](KVEGameContactModel* c, KVContactTileInputs&) { tilesOffersAll(c, 10); },
     {KVContactServiceKnownDetails, KVContactServicePermit, KVContactServiceEdict, KVContactServicePardon}},
    {"TheCourtGrantsNoPermit",
     [](KVEGameContactModel* c, KVContactTileInputs&) { tilesOffersAll(c, 12); },
     {KVContactServiceKnownDetails, KVContactServiceRank, KVContactServiceEdict, KVContactServicePardon,
      KVContactServiceRecruit}},
    {"NoFactionGrantsNothingButRecruits",
     [](KVEGameContactModel* c, KVContactTileInputs&) { tilesOffersAll(c, 0); },
     {KVContactServiceKnownDetails, KVContactServiceRecruit}},
    {"AFactionGrantsAll",
     [](KVEGameContactModel* c, KVContactTileInputs&) { tilesOffersAll(c, 3); },
     {KVContactServiceKnownDetails, KVContactServiceRank, KVContactServicePermit, KVContactServiceEdict,
      KVContactServicePardon, KVContactServiceRecruit}},
    {"AMarketOfOneNeedsABonus",
     [](KVEGameContactModel* c, KVContactTileInputs&) { c->setOfferMarket(1); },
     {KVContactServiceKnownDetails}},
    {"AMarketOfOneWithABonus",
     [](KVEGameContactModel* c, KVContactTileInputs&) {
         // The three market rows mark out the threshold: an offer of 1 alone shows no tile, while
         // 1 with a bonus of 1, or 2 without a bonus, does. That fits a sum that has to reach 2.
         c->setOfferMarket(1);
         c->setBlackMarketBonus(1);
     },
     {KVContactServiceKnownDetails, KVContactServiceBlackMarket}},
    {"AMarketOfTwo",
     [](KVEGameContactModel* c, KVContactTileInputs&) { c->setOfferMarket(2); },
     {KVContactServiceKnownDetails, KVContactServiceBlackMarket}},
    {"RareGoodsNeedTheQuadrantsResource",
     [](KVEGameContactModel* c, KVContactTileInputs&) {
         // quadrantHasRareGoods is left at its default here. The second service disappears along
         // with the rare goods, although it is set on the contact.
         c->setOfferService(KVContactServiceRareGoods);
         c->setSecondService(KVContactServiceIntroductions);
     },
     {KVContactServiceKnownDetails}},
    {"RareGoodsStandAlone",
     [](KVEGameContactModel* c, KVContactTileInputs& in) {
         // Even with the resource present, Introductions stays out: rare goods bring no second
         // service, unlike the military gear in the next row.
         c->setOfferService(KVContactServiceRareGoods);
         c->setSecondService(KVContactServiceIntroductions);
         in.quadrantHasRareGoods = true;
     },
     {KVContactServiceKnownDetails, KVContactServiceRareGoods}},
    {"ASpecialServiceBringsItsSecondAndTheRumors",
     [](KVEGameContactModel* c, KVContactTileInputs&) {
         // Pins the order too: the service, its second, then the two rumors.
         c->setOfferService(KVContactServiceMilitaryGear);
         c->setSecondService(KVContactServiceSpecialistGear);
         c->setOfferBuyRumor(KVContactServiceEconomicRumors);
         c->setSecondRumorService(KVContactServiceSalvageRumors);
     },
     {KVContactServiceKnownDetails, KVContactServiceMilitaryGear, KVContactServiceSpecialistGear,
      KVContactServiceEconomicRumors, KVContactServiceSalvageRumors}},
    {"BothIntelKindsAndADiscount",
     [](KVEGameContactModel* c, KVContactTileInputs&) {
         // The value picks the kind of intel: 1 gives SellIntel and 2 gives SellScience, each with
         // a tile of its own.
         c->setOfferBuyData(1);
         c->setSecondBuyData(2);
         c->setOfferDiscount(32);
     },
     {KVContactServiceKnownDetails, KVContactServiceSellIntel, KVContactServiceSellScience, KVContactServiceDiscount}},
    {"TheStoryComesFirstAndOffersMakeMissions",
     [](KVEGameContactModel*, KVContactTileInputs& in) {
         // The contact is left alone, since story and missions come in through the inputs. Two
         // missions offered still make one Missions tile, placed after KnownDetails, while the
         // story goes before it.
         in.storyBlockId = 2082;
         in.storyBlockName = "The Underworld Calls";
         in.missionsOffered = 2;
     },
     {KVContactServiceStory, KVContactServiceKnownDetails, KVContactServiceMissions}},
};

class ContactTileListTest : public ::testing::TestWithParam<TileCase> {
public:
    // Lets go of the autoreleased models tilesOf creates, once per row, so they do not pile up
    // over the table.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// The tiles of a contact named Ilse Varro with a fresh rank, as `setUp`
// leaves the contact and the inputs.
std::vector<KVContactTile> tilesOf(const std::function<void(KVEGameContactModel*, KVContactTileInputs&)>& setUp) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setDisplayName("Ilse Varro");
    KVECharacterRankModel* rank = KVECharacterRankModel::create();
    KVContactStanding standing;
    standing.contact = contact;
    standing.rank = rank;
    // A local that in.levels points to, so build has to run before this function returns; the
    // tiles are then handed back by value.
    const KVContactServiceLevels levels(standing);
    KVContactTileInputs in;
    in.contact = contact;
    in.levels = &levels;
    // Runs after the inputs are filled and before build, so a row can override any of them and the
    // tiles reflect it.
    setUp(contact, in);
    return KVContactTileList::build(in);
}

TEST_P(ContactTileListTest, TheContactOffersTheTilesOfTheTable) {
    std::vector<int> kinds;
    for (const KVContactTile& tile : tilesOf(GetParam().setUp)) kinds.push_back(tile.kind);
    EXPECT_EQ(kinds, GetParam().kinds);
}

// The row's name becomes the end of the test's name, so GoogleTest needs it unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactTileListTest, ::testing::ValuesIn(kTileCases),
                         [](const ::testing::TestParamInfo<TileCase>& info) { return info.param.name; });

// A story tile says whose business it is and what it does, not only the
// block's name over "(Narrative)".
TEST(ContactTileStory, TheStoryTileSaysWhoWaitsAndWhy) {
    const std::vector<KVContactTile> tiles = tilesOf([](KVEGameContactModel*, KVContactTileInputs& in) {
        in.storyBlockId = 5002;
        in.storyBlockName = "Book the arbiter's passage";
    });
    // A plain TEST has no fixture to empty the pool, so it is done here. The checks below read the
    // tiles afterwards, which means a tile's title and text must not depend on the pooled contact.
    engine::CCPoolManager::sharedPoolManager()->pop();
    // Stops the test on an empty list, before tiles[0] is read.
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles[0].kind, KVContactServiceStory);
    EXPECT_EQ(tiles[0].title, "Book the arbiter's passage");
    EXPECT_NE(tiles[0].text.find("Ilse Varro"), std::string::npos) << tiles[0].text;
}

TEST(ContactTileSubtitles, SayWhatATileHolds) {
    // One tile is reused throughout, so each check also depends on the kind and count left by the
    // lines above it.
    KVContactTile tile;
    tile.kind = KVContactServiceStory;
    EXPECT_EQ(KVContactTileList::subtitle(tile), "(Narrative)");
    tile.kind = KVContactServiceMissions;
    // No count has been set yet, and a Missions tile then has no subtitle at all.
    EXPECT_EQ(KVContactTileList::subtitle(tile), "");
    tile.count = 1;
    EXPECT_EQ(KVContactTileList::subtitle(tile), "1 Mission Offered");
    tile.count = 3;
    EXPECT_EQ(KVContactTileList::subtitle(tile), "3 Missions Offered");
    tile.kind = KVContactServiceRank;
    // For a Rank tile the count is a price, not a number of things: 2500 is written as $2,500,
    // with a thousands separator.
    tile.count = 2500;
    EXPECT_EQ(KVContactTileList::subtitle(tile), "Next Rank costs $2,500");
    tile.kind = KVContactServiceKnownDetails;
    tile.count = 0;
    EXPECT_EQ(KVContactTileList::subtitle(tile), "");
}

}  // namespace
