// The services a contact sells on the spot and the ones it opens: rumors,
// introductions, trait reconditioning, rare trade goods and the black
// market, each through its panel's offer and its purchase on a launched
// captain's game: the rows a purchase writes, money, Personal Rep and turn as
// committed (and found again by a continued game), the refusals a purchase
// checks again when it runs, and the price rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContactServiceSeeds.h"
#include "ContactStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/contacts/KVContactBlackMarketService.h"
#include "game/contacts/KVContactIntroductionService.h"
#include "game/contacts/KVContactRareGoodsService.h"
#include "game/contacts/KVContactReconditionService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameConfigLimits.h"
#include "rules/GameFormat.h"
#include "tests/support/NodeSearch.h"

namespace {

// Whether a menu item of the tag under node is enabled; -1 when none is there.
int servicesButtonState(engine::CCNode* node, int tag) {
    // A null node or one without children ends the recursion with -1, so callers may pass a panel
    // that is not open.
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    int state = -1;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        auto* item = dynamic_cast<engine::CCMenuItem*>(child);
        // The maximum lets an enabled item win over a disabled one, and a disabled one over none.
        // Two items with the same tag, one of them enabled, give 1.
        if (item != nullptr && item->getTag() == tag) state = std::max(state, item->isEnabled() ? 1 : 0);
        state = std::max(state, servicesButtonState(child, tag));
    }
    return state;
}

// Shared base of the service tests. A test opens a contact with openServices, seeds rows, sets
// money and turn, and then calls performService. Results are read in two ways: committed and
// contactValue look at the save, game() at the model in memory.
class ContactServicesTest : public ContactStage {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The contact's screen with the captain's faction standing at nothing,
    // so that Effective Rep is the contact's Personal Rep.
    KVZoneContactDetails* openServices(const SeededContact& seed) {
        // Remembered because contactValue reads this contact's row; a second call replaces it.
        contactId = seedContact(seed);
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        // The list is rebuilt after the standing is cleared, since openContact had already run
        // with the old value.
        screen->getFactionRank()->setRep(0);
        screen->buildServiceList();
        return screen;
    }
    int contactValue(const std::string& column) {
        return committed(rowFormat("SELECT %s FROM GameContact WHERE _id = %d;", column.c_str(), contactId));
    }
    KVXGameDataModel* game() { return map->getGameData(); }
    // Whether an offer sheet's button of the service is on the open panel, and enabled.
    bool offered(KVZoneContactDetails* screen, int service) {
        // Offer buttons carry the service's number as their tag. A disabled button and a missing
        // one both count as not offered.
        return servicesButtonState(screen->getPanel(), service) == 1;
    }

    ContactServiceSeeds seeds{*this};
    int contactId = -1;
};

// ---- Rumors

struct RumorCase {
    const char* name;
    int service;
    int turnBefore;
    int turnAfter;
    bool exactMoney;  // the captain holds exactly the price
};

class ContactRumorTest : public ContactServicesTest, public ::testing::WithParamInterface<RumorCase> {};

// The early case goes from turn 10 to 35, not to 12; the other two move on by two turns, 500 to
// 502 and 100 to 102. The exact price in the last case proves that a captain may be left with
// nothing.
const RumorCase kRumorCases[] = {
    {"SalvageEarlyJumpsToTurn35", KVContactServiceSalvageRumors, 10, 35, false},
    {"EconomicLateTakesTwoTurns", KVContactServiceEconomicRumors, 500, 502, false},
    {"RecruitmentWithExactlyThePrice", KVContactServiceRecruitmentRumors, 100, 102, true},
};

// Buys one rumor through the panel's service and compares the save with costs worked out
// beforehand, then opens the save a second time to see that the same values come back.
TEST_P(ContactRumorTest, ABoughtRumorIsKnownLongerAndItsCostsAreCommitted) {
    const RumorCase& c = GetParam();
    KVZoneContactDetails* screen = openServices({9, 40, 60});
    ASSERT_NE(screen, nullptr);
    seeds.knowEveryRumor();
    // Salvage rumors are kept per planet and the other two services' rumors per zone, which
    // decides both the seeding and the table read later.
    const bool planet = c.service == KVContactServiceSalvageRumors;
    // The bought rumor and its sibling have different types but the same end, turn 300, so a later
    // end shows which of the two was extended.
    const int bought = planet ? seeds.seedPlanetRumor(8, 300) : seeds.seedZoneRumor(c.service == 29 ? 1 : 8, 300);
    // A rumor of another kind at the same place: learned with it, not extended.
    const int sibling = planet ? seeds.seedPlanetRumor(2, 300) : seeds.seedZoneRumor(c.service == 29 ? 8 : 1, 300);
    // Price and Rep cost are read before the purchase, because buying changes the money and
    // Personal Rep they would be judged with.
    const KVContactServiceLevels levels = screen->levels();
    const int price = levels.creditCost(c.service, 1);
    const int repCost = levels.personalRepCost(c.service, 1);
    // A price of zero would let the exact-money case pass without anything having been paid.
    ASSERT_GT(price, 0);
    game()->setTurn(c.turnBefore);
    game()->setMoney(c.exactMoney ? price : price + 5000);
    ASSERT_TRUE(screen->showServicePanel(c.service));
    EXPECT_TRUE(offered(screen, c.service));
    // The 0 names no rumor: the service finds the unknown one itself.
    screen->performService(c.service, 0);
    const std::string table = planet ? "RumorPlanet" : "RumorZone";
    auto rumor = [&](const char* column, int id) {
        return committed(rowFormat("SELECT %s FROM %s WHERE _id = %d;", column, table.c_str(), id));
    };
    EXPECT_EQ(rumor("characterKnows", bought), 1);
    EXPECT_EQ(rumor("characterKnows", sibling), 1);
    // The extension is added to the old end of 300 and may be anything from 400 to 599 turns,
    // hence 700 to 899.
    EXPECT_GE(rumor("turnEnding", bought), 700);
    EXPECT_LE(rumor("turnEnding", bought), 899);
    EXPECT_EQ(rumor("turnEnding", sibling), 300);
    EXPECT_EQ(contactValue("contactRep"), 40 - repCost);
    const int moneyAfter = c.exactMoney ? 0 : 5000;
    EXPECT_EQ(committed("SELECT money FROM GameData;"), moneyAfter);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), c.turnAfter);
    EXPECT_EQ(screen->getPaneTitle(), "Rumor Uncovered");
    // A captain who quits now and continues finds the purchase.
    std::unique_ptr<CrewServicesRegionMap> continued = seeds.continueGame();
    // This map was opened from the save on its own, so a value changed only in the first game's
    // memory would show up here as a difference.
    EXPECT_EQ(continued->getGameData()->getMoney(), moneyAfter);
    EXPECT_EQ(continued->getGameData()->getTurn(), c.turnAfter);
    EXPECT_EQ(continued->getGameDb()->readGameContact(contactId)->getContactRep(), 40 - repCost);
}

// The case's name becomes part of the test's name. GoogleTest wants such names unique and without
// spaces or punctuation, a rule for new rows as well.
INSTANTIATE_TEST_SUITE_P(Rumors, ContactRumorTest, ::testing::ValuesIn(kRumorCases),
                         [](const ::testing::TestParamInfo<RumorCase>& info) { return info.param.name; });

// The purchase is called directly, past the button that is not offered, so the service itself has
// to find that nothing is left. Money and Rep are ample and cannot be the reason for the refusal.
TEST_F(ContactServicesTest, WithEveryRumorKnownNothingIsSoldWhateverAsks) {
    KVZoneContactDetails* screen = openServices({9, 40, 60});
    ASSERT_NE(screen, nullptr);
    seeds.knowEveryRumor();
    game()->setMoney(100000);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceSalvageRumors));
    EXPECT_FALSE(offered(screen, KVContactServiceSalvageRumors));
    screen->performService(KVContactServiceSalvageRumors, 0);
    EXPECT_EQ(game()->getMoney(), 100000);
    EXPECT_EQ(contactValue("contactRep"), 40);
}

TEST_F(ContactServicesTest, ALongGoneRumorIsExtendedFromItsOldEndAndSaidToExpireSoon) {
    KVZoneContactDetails* screen = openServices({9, 40, 60});
    ASSERT_NE(screen, nullptr);
    seeds.knowEveryRumor();
    // The end lies 1,500 turns before the current turn 500. Extended by 400 to 599 turns from
    // -1000 it comes to between -600 and -401, still in the past, so the panel can only say that
    // it expires very soon. Counted from the current turn it would have landed near 1,000.
    const int rumorId = seeds.seedPlanetRumor(10, -1000);
    game()->setTurn(500);
    game()->setMoney(100000);
    // No panel was opened before this call; the purchase does not depend on one.
    screen->performService(KVContactServiceSalvageRumors, 0);
    const int end = committed(rowFormat("SELECT turnEnding FROM RumorPlanet WHERE _id = %d;", rumorId));
    EXPECT_GE(end, -600);
    EXPECT_LE(end, -401);
    EXPECT_TRUE(showsLabelText(screen->getPanel(), "It is estimated that the Rumor will expire very soon."));
}

TEST_F(ContactServicesTest, ARumorPurchaseTheContactWouldRefuseChargesNothing) {
    KVZoneContactDetails* screen = openServices({9, 2, 60});  // too little Personal Rep
    ASSERT_NE(screen, nullptr);
    seeds.knowEveryRumor();
    const int rumorId = seeds.seedPlanetRumor(9, 300);
    game()->setMoney(100000);
    // The money would suffice, so the refusal comes from the Personal Rep of 2. The rumor must
    // stay unknown as well as unpaid.
    screen->performService(KVContactServiceSalvageRumors, 0);
    EXPECT_EQ(game()->getMoney(), 100000);
    EXPECT_EQ(committed(rowFormat("SELECT characterKnows FROM RumorPlanet WHERE _id = %d;", rumorId)), 0);
}

// ---- Introductions

TEST(ContactIntroductionRules, TheBasePriceFollowsInfluenceRepAndTheLink) {
    // Each price is a whole rate times the link score's distance from 200: 42 x 150 = 6300 for a
    // link of 50, and 45 x 199 = 8955 for a link of 1. At 200 nothing is left to pay.
    const struct {
        int influence, contactRep, linkScore, price;
    } rows[] = {{60, 80, 50, 6300}, {10, 20, 100, 4000}, {30, 120, 0, 6000}, {20, 26, 1, 8955}, {50, 51, 200, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(KVContactIntroductionService::basePrice(row.influence, row.contactRep, row.linkScore), row.price)
            << row.influence << " " << row.contactRep << " " << row.linkScore;
    }
}

TEST(ContactIntroductionRules, DiscountsCapAndNeverPayTheCaptain) {
    // The parts add up and stop at 75: talent 65 with the smooth trait's 15 would be 80 and gives
    // 75, while talent 20 with the shrewd trait's 25 stays at 45.
    const struct {
        int talent;
        bool smooth, shrewd;
        int percent;
    } rows[] = {{65, true, false, 75}, {65, false, false, 65}, {0, false, true, 25},
                {65, true, true, 75},  {0, true, false, 15},   {20, false, true, 45}};
    for (const auto& row : rows) {
        EXPECT_EQ(KVContactIntroductionService::discountPercent(row.talent, row.smooth, row.shrewd), row.percent)
            << row.talent << " " << row.smooth << " " << row.shrewd;
    }
    EXPECT_EQ(KVContactIntroductionService::discounted(1000, 25), 750);
    EXPECT_EQ(KVContactIntroductionService::discounted(1000, 0), 1000);
    // A discount above 100 percent makes the introduction free, never a gift.
    EXPECT_EQ(KVContactIntroductionService::discounted(1000, 150), 0);
}

struct IntroCase {
    const char* name;
    int captainTrait;   // 0 none
    // The smooth trait adds 20 to the plain bonus of 4; the shrewd trait changes the price and
    // leaves the bonus alone.
    int startRepBonus;  // over the candidate's own, at level 1 of the service
    int discount;       // percent off the shown price
};

class ContactIntroductionTest : public ContactServicesTest, public ::testing::WithParamInterface<IntroCase> {};

const IntroCase kIntroCases[] = {
    {"APlainCaptain", 0, 4, 0},
    {"ASmoothCaptain", KVContactIntroductionService::kSmoothTrait, 24, 15},
    // The panel shows trait 222's quarter off, and the captain pays it.
    {"AShrewdCaptainPaysThePriceShown", KVContactIntroductionService::kShrewdTrait, 4, 25},
};

// Works out the expected price from the same rules the panel uses, buys the introduction, and
// checks the captain, the contact, the ally, the score and the log. A repeated purchase at the end
// must leave the money as it was.
TEST_P(ContactIntroductionTest, AnIntroductionMeetsTheAllyAndChargesThePriceShown) {
    const IntroCase& c = GetParam();
    KVZoneContactDetails* screen = openServices({5, 40, 60});
    ASSERT_NE(screen, nullptr);
    const int allyId = seeds.seedLinkedContact(contactId, 50, 3);
    // The trait has to be in place before the panel opens, as it changes the price shown.
    if (c.captainTrait != 0) seeds.giveCaptainTrait(c.captainTrait);
    // The ifnull turns a missing score row into 0, so the later check for one more point also
    // holds for the captain's first introduction.
    const int scoreBefore = committed("SELECT ifnull(max(scoreValue), 0) FROM GameScore WHERE scoreType = 10;");
    game()->setMoney(100000);
    game()->setTurn(200);
    const KVContactServiceLevels levels = screen->levels();
    // A held level of 0 would give costs for no level and make the Rep sum further down
    // meaningless.
    ASSERT_GE(levels.currentLevel(KVContactServiceIntroductions), 1);
    const int level = levels.currentLevel(KVContactServiceIntroductions);
    // The arguments repeat the seeds: influence 60, Personal Rep 40 and the ally's link score 50.
    // They must change together with the seeds.
    const int base = screen->getContact()->scalePrice(KVContactIntroductionService::basePrice(60, 40, 50));
    // The larger of the ally's price and the level's price is taken first, and the discount comes
    // off that; the other order could give a different sum.
    const int shown = KVContactIntroductionService::discounted(
        std::max(base, levels.creditCost(KVContactServiceIntroductions, level)), c.discount);
    const int repCost = levels.personalRepCost(KVContactServiceIntroductions, level);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceIntroductions));
    ASSERT_TRUE(offered(screen, KVContactServiceIntroductions));
    // Here the second argument chooses the ally, by the _id of its row.
    screen->performService(KVContactServiceIntroductions, allyId);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 100000 - shown);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), 200);  // no time passes
    EXPECT_EQ(contactValue("contactRep"), 40 - repCost);
    const std::string ally = rowFormat(" FROM GameContact WHERE _id = %d;", allyId);
    EXPECT_EQ(committed("SELECT characterKnows" + ally), 1);
    // The ally starts from its own 3, plus the captain's bonus, plus 4 for each level above the
    // first. At level 1 that is 7 for a plain captain and 27 for a smooth one.
    EXPECT_EQ(committed("SELECT contactRep" + ally), 3 + c.startRepBonus + 4 * (level - 1));
    EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 10;"), scoreBefore + 1);
    EXPECT_EQ(committed("SELECT count(*) FROM CaptainsLog WHERE entryTypeId = 13 AND logEntry LIKE "
                        "'We have purchased an introduction to %';"),
              1);
    // Met once: the ally is no longer offered, and a second purchase does nothing.
    screen->performService(KVContactServiceIntroductions, allyId);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 100000 - shown);
}

INSTANTIATE_TEST_SUITE_P(Introductions, ContactIntroductionTest, ::testing::ValuesIn(kIntroCases),
                         [](const ::testing::TestParamInfo<IntroCase>& info) { return info.param.name; });

TEST_F(ContactServicesTest, AnIntroductionTheCaptainCannotPayForIsRefused) {
    KVZoneContactDetails* screen = openServices({5, 40, 60});
    ASSERT_NE(screen, nullptr);
    const int allyId = seeds.seedLinkedContact(contactId, 50, 3);
    // Enough for the service's level, not for this ally's introduction.
    const int levelPrice = screen->levels().creditCost(KVContactServiceIntroductions, 1);
    // Makes sure the two prices really differ; otherwise holding the level's price would also pay
    // for the ally.
    ASSERT_LT(levelPrice, screen->getContact()->scalePrice(KVContactIntroductionService::basePrice(60, 40, 50)));
    game()->setMoney(levelPrice);
    screen->performService(KVContactServiceIntroductions, allyId);
    EXPECT_EQ(game()->getMoney(), levelPrice);
    EXPECT_EQ(committed(rowFormat("SELECT characterKnows FROM GameContact WHERE _id = %d;", allyId)), 0);
}

// A Smooth captain holding less than the first level's price but exactly
// the discounted price the ally's sheet shows: the sheet offers it and the
// purchase makes it, for the price shown.
TEST_F(ContactServicesTest, AnIntroductionIsBoughtWithExactlyThePriceItsSheetShows) {
    // High Personal Rep, low influence and a link of 100 keep the ally's own price low enough for
    // the discounted sum to fall under the first level's price, which the assertion below
    // confirms.
    KVZoneContactDetails* screen = openServices({5, 120, 15});
    ASSERT_NE(screen, nullptr);
    const int allyId = seeds.seedLinkedContact(contactId, 100, 3);
    seeds.giveCaptainTrait(KVContactIntroductionService::kSmoothTrait);
    const int levelPrice = screen->levels().creditCost(KVContactServiceIntroductions, 1);
    const int base = screen->getContact()->scalePrice(KVContactIntroductionService::basePrice(15, 120, 100));
    const int shown = KVContactIntroductionService::discounted(std::max(base, levelPrice), 15);
    ASSERT_LT(shown, levelPrice) << "the captain holds less than the first level's own price";
    game()->setMoney(shown);
    // Holding less than the level's price leaves the held level at 0, yet the sheet must still be
    // offered: what counts is the discounted price, not the level.
    ASSERT_EQ(screen->levels().currentLevel(KVContactServiceIntroductions), 0);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceIntroductions));
    EXPECT_TRUE(offered(screen, KVContactServiceIntroductions));
    screen->performService(KVContactServiceIntroductions, allyId);
    EXPECT_EQ(committed(rowFormat("SELECT characterKnows FROM GameContact WHERE _id = %d;", allyId)), 1);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 0);
}

// A contact short of Personal Rep, influence or Effective Rep refuses every
// introduction, and the panel and the refused purchase say why.
TEST_F(ContactServicesTest, ARefusedIntroductionSaysWhy) {
    const struct {
        const char* name;
        SeededContact seed;
        // Set after openServices has cleared the standing. The first case needs 100 so that
        // Effective Rep suffices and the missing Personal Rep is the reason given; with 0 the same
        // contact lacks Effective Rep, as in the third case.
        int factionRep;
        int state;
        // A fragment of the sentence, searched for inside the panel's labels and inside the toast.
        const char* opening;
    } cases[] = {
        {"Personal Rep",
         {5, 0, 60},
         100,
         KVLevelLacksPersonalRep,
         "expects reciprocity for extending an invitation to an ally, which would burn"},
        {"influence",
         {5, 40, 0},
         0,
         KVLevelLacksInfluence,
         "lacks the faction Influence needed to make a proper introduction for us."},
        {"Effective Rep", {5, 0, 60}, 0, KVLevelLacksEffectiveRep, "will only recommend trusted Vedurari to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KVZoneContactDetails* screen = openServices(c.seed);
        ASSERT_NE(screen, nullptr);
        // Overrides the 0 left by openServices, which is why the service list has to be built once
        // more.
        screen->getFactionRank()->setRep(c.factionRep);
        screen->buildServiceList();
        const KVContactServiceLevels levels = screen->levels();
        // A contact that refuses may leave the held level at 0, so level 1 is asked about instead.
        ASSERT_EQ(levels.levelState(KVContactServiceIntroductions,
                                    std::max(levels.currentLevel(KVContactServiceIntroductions), 1)),
                  c.state);
        const int allyId = seeds.seedLinkedContact(contactId, 50, 3);
        game()->setMoney(100000);
        ASSERT_TRUE(screen->showServicePanel(KVContactServiceIntroductions));
        EXPECT_FALSE(offered(screen, KVContactServiceIntroductions));
        const std::vector<std::string> texts = labelTextsUnder(screen->getPanel());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find(c.opening) != std::string::npos;
        })) << ::testing::PrintToString(texts);
        // The disabled button is passed by on purpose: the purchase has to refuse by itself, give
        // the same reason in a toast and leave the ally unmet and the money whole.
        screen->performService(KVContactServiceIntroductions, allyId);
        EXPECT_NE(toastOn(screen).find(c.opening), std::string::npos) << toastOn(screen);
        EXPECT_EQ(committed(rowFormat("SELECT characterKnows FROM GameContact WHERE _id = %d;", allyId)), 0);
        EXPECT_EQ(game()->getMoney(), 100000);
        // The next pass opens another contact's screen, so this panel is closed first.
        screen->closeServicePanel();
    }
}

// ---- Trait reconditioning

class ContactReconditionTest : public ContactServicesTest {
public:
    void SetUp() override {
        ContactServicesTest::SetUp();
        // maxCrewLevel is shared by the whole program. It is saved here and put back in TearDown,
        // or later tests would run with 30 as the highest level.
        savedMaxLevel = maxCrewLevel;
        maxCrewLevel = 30;
    }
    void TearDown() override {
        maxCrewLevel = savedMaxLevel;
        ContactServicesTest::TearDown();
    }
    int bearerLevel() { return map->getShipSprite()->getCaptain()->getLevel(); }
    long long savedMaxLevel = 0;
};

struct ReconditionCase {
    const char* name;
    int turnBefore;
    int turnAfter;
    bool exactMoney;
};

class ContactReconditionTableTest : public ContactReconditionTest,
                                    public ::testing::WithParamInterface<ReconditionCase> {};

// The early case jumps from turn 20 to 35; the later ones take ten turns, 100 to 110 and 60 to 70.
const ReconditionCase kReconditionCases[] = {
    {"EarlyJumpsToTurn35", 20, 35, false},
    {"LateTakesAWeek", 100, 110, false},
    {"ExactlyThePriceIsEnough", 60, 70, true},
};

TEST_P(ContactReconditionTableTest, TheTraitIsGoneAndTheWeekIsLogged) {
    const ReconditionCase& c = GetParam();
    KVZoneContactDetails* screen = openServices({74, 45, 60});
    ASSERT_NE(screen, nullptr);
    // This is the _id of the trait's row, not the trait's number 91; the purchase and the count
    // query both use the row.
    const int traitRow = seeds.giveCaptainTrait(91);
    KVEGameContactModel* contact = screen->getContact();
    // The 30 repeats the highest level set in SetUp, so the expected price matches the one the
    // panel works out.
    const int price = KVContactReconditionService::price(*contact, bearerLevel(), 30);
    const int repCost = KVContactReconditionService::personalRepCost(*contact);
    game()->setTurn(c.turnBefore);
    game()->setMoney(c.exactMoney ? price : price + 700);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceTraitConditioning));
    ASSERT_TRUE(offered(screen, KVContactServiceTraitConditioning));
    screen->performService(KVContactServiceTraitConditioning, traitRow);
    EXPECT_EQ(committed(rowFormat("SELECT count(*) FROM GameCharacterTrait WHERE _id = %d;", traitRow)), 0);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), c.exactMoney ? 0 : 700);
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), c.turnAfter);
    EXPECT_EQ(contactValue("contactRep"), 45 - repCost);
    // rowFormat reads a doubled percent sign as a single one, which SQL then takes as the
    // wildcard. The entry must also carry the turn after the treatment, not the turn it was bought
    // on.
    EXPECT_EQ(committed(rowFormat("SELECT count(*) FROM CaptainsLog WHERE entryTypeId = 9 AND gameTurn = %d AND "
                                  "logEntry LIKE 'Days in a Gestalt medical ward has allowed %%';",
                                  c.turnAfter)),
              1);
    // The row being gone is not enough; the captain's model in memory has to lose the trait too.
    EXPECT_FALSE(map->getShipSprite()->getCaptain()->hasTrait(91));
}

INSTANTIATE_TEST_SUITE_P(Reconditioning, ContactReconditionTableTest, ::testing::ValuesIn(kReconditionCases),
                         [](const ::testing::TestParamInfo<ReconditionCase>& info) { return info.param.name; });

TEST_F(ContactReconditionTest, TheClinicThatWouldRefuseTreatsNobodyWhateverAsks) {
    KVZoneContactDetails* screen = openServices({74, 1, 60});  // too little Personal Rep
    ASSERT_NE(screen, nullptr);
    const int traitRow = seeds.giveCaptainTrait(91);
    game()->setMoney(1000000);
    // Money is plentiful and the trait is there to be treated, so the Personal Rep of 1 is what
    // stops the call. Neither a panel nor a button comes before it.
    screen->performService(KVContactServiceTraitConditioning, traitRow);
    EXPECT_EQ(game()->getMoney(), 1000000);
    EXPECT_EQ(committed(rowFormat("SELECT count(*) FROM GameCharacterTrait WHERE _id = %d;", traitRow)), 1);
}

TEST_F(ContactReconditionTest, APriceScalesWithTheBearersLevel) {
    KVZoneContactDetails* screen = openServices({74, 45, 60});
    ASSERT_NE(screen, nullptr);
    KVEGameContactModel* contact = screen->getContact();
    // The base of 22000 grows with the bearer's share of the highest level and doubles at the top:
    // level 15 of 30 adds half, 33000, and level 30 of 30 gives 44000. The contact's own scaling
    // is applied to both sides.
    EXPECT_EQ(KVContactReconditionService::price(*contact, 0, 30), contact->scalePrice(22000));
    EXPECT_EQ(KVContactReconditionService::price(*contact, 15, 30), contact->scalePrice(33000));
    EXPECT_EQ(KVContactReconditionService::price(*contact, 30, 30), contact->scalePrice(44000));
    // No highest level read: the base price, not a division by nothing.
    EXPECT_EQ(KVContactReconditionService::price(*contact, 0, 0), contact->scalePrice(22000));
    EXPECT_EQ(KVContactReconditionService::price(*contact, 12, 0), contact->scalePrice(22000));
}

TEST_F(ContactReconditionTest, ADuduzTeacherWhoIsNoChaesinWritesTheGestaltLog) {
    SeededContact seed{74, 45, 60, 9037};
    KVZoneContactDetails* screen = openServices(seed);
    ASSERT_NE(screen, nullptr);
    // The clinic's kind and the log's wording are separate decisions: this contact is of the Duduz
    // kind and still gets the Gestalt sentence.
    EXPECT_EQ(KVContactReconditionService::kindOf(*screen->getContact()), KVClinicKind::Duduz);
    EXPECT_EQ(KVContactReconditionService::logText(*screen->getContact(), "Ada", false, "Maimed"),
              "Days in a Gestalt medical ward has allowed Ada to overcome her Maimed Trait.");
}

// ---- Rare trade goods

TEST(ContactRareGoodsRules, PriceAndRestockFollowTheLevel) {
    // Level 0 is treated like level 1. Higher levels lower the price and shorten the wait: on a
    // base of 1000, level 2 takes off 5 percent and level 8 takes off 20, while the restock falls
    // from 1560 turns to 260.
    const struct {
        int level, price, restock;
    } rows[] = {{0, 1000, 1560}, {1, 1000, 1560}, {2, 950, 1380}, {5, 880, 780}, {8, 800, 260}};
    for (const auto& row : rows) {
        EXPECT_EQ(KVContactRareGoodsService::unitPrice(row.level, 1000), row.price) << row.level;
        EXPECT_EQ(KVContactRareGoodsService::restockTurns(row.level), row.restock) << row.level;
    }
    // The total must stay below the captain's money; nothing is no purchase.
    EXPECT_TRUE(KVContactRareGoodsService::affordable(3, 250, 1000));
    // Four units at 250 come to exactly 1000, all the captain holds, and are refused; three come
    // to 750 and pass.
    EXPECT_FALSE(KVContactRareGoodsService::affordable(4, 250, 1000));
    EXPECT_FALSE(KVContactRareGoodsService::affordable(0, 250, 1000));
}

// Goes through a refused purchase, a successful one and one during the wait, all at the same
// contact. The panel is opened again after each change of money, because opening it is what sets
// the units on offer.
TEST_F(ContactServicesTest, RareGoodsFillTheHoldUpToTheMoneyAndWaitForTheNextSupply) {
    KVZoneContactDetails* screen = openServices({29, 40, 60});
    ASSERT_NE(screen, nullptr);
    const int resource = seeds.rareResource();
    ASSERT_GT(resource, 0);
    game()->setTurn(20);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRareGoods));  // learns the unit price
    const int unitPrice = screen->getPurchaseUnitPrice();
    ASSERT_GT(unitPrice, 0);
    // Money for exactly three units: the slider offers three, but a total
    // equal to the captain's money is refused; a credit more pays for them.
    game()->setMoney(3 * unitPrice);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRareGoods));
    ASSERT_EQ(screen->getPurchaseUnits(), 3);
    const int level = screen->levels().currentLevel(KVContactServiceRareGoods);
    // The Rep cost is asked for at level 1 at the least, since the held level may be 0 with so
    // little money.
    const int repCost = screen->levels().personalRepCost(KVContactServiceRareGoods, std::max(level, 1));
    const int shipId = map->getShipSprite()->getShip()->getId();
    // The hold may already carry cargo, so later checks compare with this sum and not with zero.
    const int aboard = map->getGameDb()->sumShipCargo(shipId);
    screen->performService(KVContactServiceRareGoods, 0);
    EXPECT_EQ(map->getGameDb()->sumShipCargo(shipId), aboard);
    EXPECT_EQ(game()->getMoney(), 3 * unitPrice);
    game()->setMoney(3 * unitPrice + 1);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRareGoods));
    ASSERT_EQ(screen->getPurchaseUnits(), 3);
    screen->performService(KVContactServiceRareGoods, 0);
    EXPECT_EQ(committed(rowFormat("SELECT sum(cargoCount) FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId = %d;",
                                  shipId, resource)),
              3);
    EXPECT_EQ(map->getGameDb()->sumShipCargo(shipId), aboard + 3);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), 1);
    // Bought on turn 20, the purchase ends on turn 35, the same early jump as in the rumor and
    // treatment cases.
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), 35);
    EXPECT_EQ(contactValue("contactRep"), 40 - repCost);
    // The wait counts from the turn after the purchase, 35, not from turn 20. At level 1 the next
    // supply would come on turn 35 + 1560 = 1595.
    EXPECT_EQ(contactValue("contactUsedTurn"), 35 + KVContactRareGoodsService::restockTurns(level));
    // Until the next supply the offer is refused, and a purchase does nothing.
    game()->setMoney(100000);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRareGoods));
    EXPECT_FALSE(offered(screen, KVContactServiceRareGoods));
    screen->performService(KVContactServiceRareGoods, 0);
    EXPECT_EQ(game()->getMoney(), 100000);
}

TEST_F(ContactServicesTest, TheUnitsSliderWritesItsLabels) {
    KVZoneContactDetails* screen = openServices({29, 40, 60});
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(seeds.rareResource(), 0);
    // Without money the panel still opens, and the slider has to show zero units and a zero price
    // instead of failing on an empty range.
    game()->setMoney(0);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRareGoods));
    EXPECT_EQ(screen->getPurchaseUnits(), 0);
    EXPECT_TRUE(showsLabelText(screen->getPanel(), "0 Units"));
    EXPECT_TRUE(showsLabelText(screen->getPanel(), "$0"));
}

// ---- The black market

TEST(ContactBlackMarketRules, TheLevelGuaranteesAPermitGrade) {
    // The index is the level, from 0 to 5. Levels 0 and 1 share grade 1, levels 2 and 3 share
    // grade 2, and the last two each raise it by one.
    const int grades[] = {1, 1, 2, 2, 3, 4};
    for (int level = 0; level <= 5; ++level) {
        EXPECT_EQ(KVContactBlackMarketService::permitGrade(level), grades[level]) << level;
    }
}

TEST_F(ContactServicesTest, TheBlackMarketPanelOpensTheAccessGameOnlyWhenOffered) {
    KVZoneContactDetails* screen = openServices({2, 30, 40});  // an arms dealer
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceBlackMarket));
    EXPECT_EQ(screen->getPaneTitle(), "Black Market");
    ASSERT_TRUE(offered(screen, KVContactServiceBlackMarket));
    screen->performService(KVContactServiceBlackMarket, 0);
    // The market is looked for in the running scene, so the director gets half a second to bring
    // it up first.
    advance(0.5f);
    EXPECT_NE(findDescendant<KVZoneMarketOps>(engine::CCDirector::sharedDirector()->getRunningScene()), nullptr);
}

TEST_F(ContactServicesTest, AContactWithoutInfluenceOpensNoBlackMarketWhateverAsks) {
    // Only the influence matters to this test: it is 1 here against 40 in the test above, with the
    // same type and Personal Rep.
    KVZoneContactDetails* screen = openServices({2, 30, 1});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceBlackMarket));
    EXPECT_FALSE(offered(screen, KVContactServiceBlackMarket));
    screen->performService(KVContactServiceBlackMarket, 0);
    // The same wait as in the test that opens the market; without it a market that was about to
    // appear would be missed and the check would pass for nothing.
    advance(0.5f);
    EXPECT_EQ(findDescendant<KVZoneMarketOps>(engine::CCDirector::sharedDirector()->getRunningScene()), nullptr);
}

}  // namespace
