/*
 * Exercises the contact model by filling a row through its setters, running buildProfile over a
 * list of trait rows and reading back the weights, factors and texts that result. The fixture puts
 * a stub word source in place of the installed one, so a generated text such as Kind3 or Good7
 * shows both which lookup was made and with which number. Offers, faction and ids have to be set
 * before buildProfile, because it rewrites some of them and takes effect only once per contact.
 * The later tests skip the profile and set factors directly to check influence, reputation, price
 * and title arithmetic on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "RowTestSupport.h"
#include "engine/CCArray.h"
#include "models/KVEContactWords.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"

namespace modelstest {
namespace {

// Words that say which table was asked, and a coin the test sets.
class StubWords : public KVEContactWords {
public:
    std::string missionKindName(int kind) const override { return "Kind" + std::to_string(kind); }
    // Service 24 alone gets a distinct name, so a text that contains it proves that the service
    // number was replaced before the lookup.
    std::string specialServiceName(int service) const override {
        return service == 24 ? "Military Gear" : "Service" + std::to_string(service);
    }
    std::string specialDiscountName(int discount) const override { return "Discount" + std::to_string(discount); }
    std::string resourceName(int resource) const override { return "Good" + std::to_string(resource); }
    std::string factionShortName(int faction) const override { return "Fac" + std::to_string(faction); }
    // The method is const, which is why the counter is mutable. Counting the draws lets a test
    // notice a surplus draw even when the outcome is the same.
    bool drawCoin() const override {
        ++draws;
        return coin;
    }
    bool coin = false;
    mutable int draws = 0;
};

// Installs the stub for the length of one test. The base fixture is set up first and torn down
// last, so the words are in place only while it is active.
class GameContactModelTest : public RowTest {
protected:
    void SetUp() override {
        RowTest::SetUp();
        KVEContactWords::install(&words);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it must be cleared before
        // the fixture is destroyed or it would dangle into the next test.
        KVEContactWords::install(nullptr);
        RowTest::TearDown();
    }

    // Builds one trait row. A knows value of 1 marks a trait the captain has learned and 0 one
    // still hidden; many effects apply in both cases, so tests pass the flag explicitly.
    static KVEGameContactTraitModel* trait(int traitId, int knows, const std::string& name = "", int score = 0) {
        KVEGameContactTraitModel* row = KVEGameContactTraitModel::create();
        row->setTraitId(traitId);
        row->setCharacterKnows(knows);
        row->setName(name);
        row->setTraitScore(score);
        return row;
    }
    static engine::CCArray* traits(std::initializer_list<KVEGameContactTraitModel*> rows) {
        engine::CCArray* array = engine::CCArray::create();
        for (KVEGameContactTraitModel* row : rows) {
            array->addObject(row);
        }
        return array;
    }

    // GoogleTest creates a fresh fixture for each test, so the coin starts false and the draw
    // count at zero every time.
    StubWords words;
};

// Before a profile exists, -1 stands for an unset distance, jump count or rare good, and the
// payment factor is 1 so that multiplying by it changes nothing. The trait list is still null, and
// hasTrait has to answer false for it.
TEST_F(GameContactModelTest, NewContactHasNeutralProfile) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    EXPECT_FALSE(contact->getProfileBuilt());
    EXPECT_EQ(contact->getDistanceInQuadrant(), -1);
    EXPECT_EQ(contact->getJumpsAway(), -1);
    EXPECT_EQ(contact->getRareGoodResource(), -1);
    EXPECT_FLOAT_EQ(contact->getMissionPaymentFactor(), 1.0f);
    EXPECT_EQ(contact->getTraits(), nullptr);
    EXPECT_FALSE(contact->hasTrait(12));
}

TEST_F(GameContactModelTest, ProfileIsBuiltOnce) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->buildProfile(traits({trait(12, 1, "Greedy")}));
    // The second call must leave everything alone. Trait 12 keeps its payment factor of 1.1, and
    // trait 13 reaches neither the factor nor the stored list.
    contact->buildProfile(traits({trait(13, 1, "Cheap")}));
    EXPECT_FLOAT_EQ(contact->getMissionPaymentFactor(), 1.1f);
    EXPECT_EQ(contact->getKnownTraitsText(), "Greedy");
    EXPECT_TRUE(contact->hasTrait(12));
    EXPECT_FALSE(contact->hasTrait(13));
}

// Building the profile wipes the rank and recruit offers of faction 10. The known trait with score
// 5 must not bring recruits back as a second kind either, although a score does so for a contact
// without this faction even when its own recruit offer is 0.
TEST_F(GameContactModelTest, FactionTenSellsNoRankAndNoRecruits) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setFactionId(10);
    contact->setOfferRank(1);
    contact->setOfferRecruit(3);
    contact->buildProfile(traits({trait(40, 1, "Veteran", 5)}));
    EXPECT_EQ(contact->getOfferRank(), 0);
    EXPECT_EQ(contact->getOfferRecruit(), 0);
    EXPECT_EQ(contact->getSecondRecruitKind(), 0);
}

// The profile turns service 42 into 24 and records 22 as the second service. The offers text names
// just the first of the two, and a null trait list is accepted as no traits.
TEST_F(GameContactModelTest, ServiceFortyTwoBecomesMilitaryGearWithSpecialistGear) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setOfferService(42);
    contact->buildProfile(nullptr);
    EXPECT_EQ(contact->getOfferService(), 24);
    EXPECT_EQ(contact->getSecondService(), 22);
    EXPECT_EQ(contact->offersText(nullptr), "Offers Military Gear");
}

TEST_F(GameContactModelTest, KnownTraitsAreListedAndGiveASecondRecruitKind) {
    struct Case {
        int offerRecruit;
        int score;
        int expectedSecond;
    };
    // A score equal to the recruit kind already offered adds nothing, so 3 with 3 gives 0. A
    // different score becomes the second kind: 3 with 5 gives 5, and 0 with 7 gives 7 even though
    // no first kind is offered.
    for (const Case& c : {Case{3, 3, 0}, Case{3, 5, 5}, Case{0, 7, 7}}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setOfferRecruit(c.offerRecruit);
        // The hidden trait sits between the two known ones, so the joined text must skip it
        // without leaving a stray separator. Its score of 9 must not turn up as the second recruit
        // kind.
        contact->buildProfile(
            traits({trait(40, 1, "Bold", c.score), trait(39, 0, "Secret", 9), trait(38, 1, "Loyal")}));
        EXPECT_EQ(contact->getKnownTraitsText(), "Bold, Loyal");
        EXPECT_EQ(contact->getSecondRecruitKind(), c.expectedSecond) << c.offerRecruit << " " << c.score;
    }
    // With hidden traits alone the text is empty, not a placeholder.
    KVEGameContactModel* none = KVEGameContactModel::create();
    none->buildProfile(traits({trait(39, 0, "Secret")}));
    EXPECT_EQ(none->getKnownTraitsText(), "");
}

// Checks the starting weights that a mission kind gives before any trait alters them. Kind 17 has
// an empty list, so all its families must stay at 0.
TEST_F(GameContactModelTest, MissionKindSetsFamilyWeights) {
    struct Case {
        int kind;
        std::initializer_list<std::pair<int, int>> weights;  // (family, weight); others 0
    };
    const Case cases[] = {
        {1, {{1, 1}, {4, 1}, {5, -1}, {7, 1}, {8, 1}, {11, 1}, {19, 1}}},
        {4, {{2, 1}, {6, 4}, {9, 2}, {20, 1}, {21, 1}}},
        {12, {{4, 1}, {7, 1}, {10, 5}, {18, 1}}},
        {13, {{1, 2}, {2, 2}, {5, -1}, {7, 1}, {12, 1}, {13, 1}, {19, 1}, {20, 1}, {21, 1}, {23, 5}}},
        {16, {{11, 1}, {14, 1}, {26, 3}}},
        {17, {}},
    };
    for (const Case& c : cases) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setOfferMission(c.kind);
        contact->buildProfile(nullptr);
        // Families are numbered from 1 to 26, so 27 slots let the family number serve as the index
        // and slot 0 goes unused. Zero filling makes each family missing from the list an
        // expectation too, so a stray weight fails the test.
        int expected[27] = {};
        for (const auto& w : c.weights) {
            expected[w.first] = w.second;
        }
        for (int n = 1; n <= 26; ++n) {
            EXPECT_EQ(contact->missionWeight(n), expected[n]) << "kind " << c.kind << " W" << n;
        }
    }
}

// Combines several traits on one contact, so that the order in which they change a shared weight
// matters. Family 1 shows this: raising 1 to 2 and then capping gives 1, while capping first would
// leave 2.
TEST_F(GameContactModelTest, TraitsReshapeWeightsAndFactors) {
    // Smuggler (kind 1) weights: W1 1, W4 1, W5 -1, W7 1, W8 1, W11 1, W19 1.
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setOfferMission(1);
    // Four of the five traits are hidden, yet their changes to weights and factors still count.
    // Hiding a trait keeps its name from the player but does not in general suspend its effect.
    contact->buildProfile(traits({trait(13, 0), trait(16, 0), trait(19, 0), trait(32, 0), trait(51, 1)}));
    EXPECT_EQ(contact->missionWeight(1), 1);   // raise 1 -> 2, then cap -> 1
    EXPECT_EQ(contact->missionWeight(3), 0);   // double 0
    EXPECT_EQ(contact->missionWeight(7), 2);   // double
    EXPECT_EQ(contact->missionWeight(11), 2);  // double
    EXPECT_EQ(contact->missionWeight(19), 2);  // raise
    EXPECT_EQ(contact->missionWeight(5), 0);   // floor0 of -1
    EXPECT_EQ(contact->missionWeight(2), 0);   // raise 0 -> 1, then halve
    EXPECT_EQ(contact->missionWeight(12), 0);  // cap 0
    // Mission kind 1 gives this family no weight, so the 1 comes from the traits.
    EXPECT_EQ(contact->missionWeight(24), 1);
    EXPECT_FLOAT_EQ(contact->getMissionPaymentFactor(), 1.0f - 0.15f);
    // This comparison is exact, unlike its neighbours. The expected value is summed from left to
    // right, so adding the two amounts in another order in the model could change the last bit and
    // fail here.
    EXPECT_EQ(contact->getPriceFactor(), 1.0f + 0.15f - 0.1f);
    EXPECT_FLOAT_EQ(contact->getRepFactor(), 1.3f);
    EXPECT_EQ(contact->getSecondBuyData(), 2);
}

// Runs the same four traits hidden and then known. The bonuses, the second rumor service and the
// weight of family 25 appear only in the known run.
TEST_F(GameContactModelTest, KnownOnlyEffectsWaitForTheCaptain) {
    KVEGameContactModel* unknown = KVEGameContactModel::create();
    unknown->buildProfile(traits({trait(34, 0), trait(50, 0), trait(45, 0), trait(18, 0)}));
    EXPECT_EQ(unknown->getBlackMarketBonus(), 0);
    EXPECT_EQ(unknown->getRecruitLevelBonus(), 0);
    EXPECT_EQ(unknown->getSecondRumorService(), 0);
    EXPECT_EQ(unknown->missionWeight(25), 0);
    // The pardon price is the exception in this set: its factor of 1.2 applies although all four
    // traits are hidden.
    EXPECT_FLOAT_EQ(unknown->getPardonPriceFactor(), 1.2f);

    KVEGameContactModel* known = KVEGameContactModel::create();
    known->buildProfile(traits({trait(34, 1), trait(50, 1), trait(45, 1), trait(18, 1)}));
    EXPECT_EQ(known->getBlackMarketBonus(), 1);
    EXPECT_EQ(known->getRecruitLevelBonus(), 2);
    EXPECT_EQ(known->getSecondRumorService(), 28);
    EXPECT_EQ(known->missionWeight(25), 2);
}

// Heads makes the contact prefer its own faction, here 4, and tails leaves the preference at 0.
// The halved faction weight does not depend on the coin.
TEST_F(GameContactModelTest, TraitTwentyOneDrawsOneCoinForItsOwnFaction) {
    for (bool coin : {false, true}) {
        words.coin = coin;
        // Both passes share one stub, so the count has to restart or the second pass would see 2.
        words.draws = 0;
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setFactionId(4);
        contact->buildProfile(traits({trait(21, 0)}));
        EXPECT_EQ(words.draws, 1);
        EXPECT_EQ(contact->getPreferredFactionId(), coin ? 4 : 0);
        EXPECT_FLOAT_EQ(contact->getFactionRepWeight(), 0.5f);
    }
}

// addInfluence returns the change it really made, which can differ from the delta asked for. Gains
// shrink as the score climbs: 10 at 50 adds 5, while 1 at 80 adds nothing. Results stay between
// -10 and 100, so 120 at 50 adds 50 and a loss at -10 does nothing. A loss factor of 0.5 softens a
// loss of 10 at score 50 from 5 to 1.
TEST_F(GameContactModelTest, AddInfluence) {
    struct Case {
        int influence;
        int delta;
        float lossFactor;
        int change;
        int after;
    };
    const Case cases[] = {
        {50, 1, 1.0f, 1, 51},    {80, 1, 1.0f, 0, 80},    {50, 10, 1.0f, 5, 55}, {50, -10, 1.0f, -5, 45},
        {50, -10, 0.5f, -1, 49}, {-10, -5, 1.0f, 0, -10}, {95, 30, 1.0f, 1, 96}, {50, 120, 1.0f, 50, 100},
    };
    for (const Case& c : cases) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setInfluenceScore(c.influence);
        // Starting the maximum level with the score means that a gain must push it up, while a
        // loss must leave it where it was.
        contact->setInfluenceScoreMax(c.influence);
        contact->setInfluenceLossFactor(c.lossFactor);
        EXPECT_EQ(contact->addInfluence(c.delta), c.change) << c.influence << " " << c.delta;
        EXPECT_EQ(contact->getInfluenceScore(), c.after);
        EXPECT_EQ(contact->getInfluenceScoreMax(), std::max(c.influence, c.after));
    }
}

// The score is brought into -10 to 100 and the maximum is cut to 100. The maximum is also raised
// to the score when it lies below it, so 40 with a maximum of 30 ends as 40 and 40.
TEST_F(GameContactModelTest, ClampInfluence) {
    struct Case {
        int influence, max, expectedInfluence, expectedMax;
    };
    for (const Case& c :
         {Case{120, 120, 100, 100}, Case{-15, 0, -10, 0}, Case{50, 150, 50, 100}, Case{40, 30, 40, 40}}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setInfluenceScore(c.influence);
        contact->setInfluenceScoreMax(c.max);
        contact->clampInfluence();
        EXPECT_EQ(contact->getInfluenceScore(), c.expectedInfluence);
        EXPECT_EQ(contact->getInfluenceScoreMax(), c.expectedMax);
    }
}

TEST_F(GameContactModelTest, EffectiveReputationAndDiscounts) {
    struct Case {
        int factionRep, contactRep;
        float weight;
        int effective;
    };
    // The contact's own standing can outweigh a hostile faction: -30 with 25 still yields 7. The
    // weight tones down the faction's share, so a reputation of 100 at a quarter weight counts for
    // just 9.
    for (const Case& c :
         {Case{40, 15, 1.0f, 28}, Case{-60, 5, 1.0f, -20}, Case{-30, 25, 1.0f, 7}, Case{100, 0, 0.25f, 9}}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setContactRep(c.contactRep);
        contact->setFactionRepWeight(c.weight);
        EXPECT_EQ(contact->computeEffectiveRep(c.factionRep), c.effective) << c.factionRep;
        // Computing also stores the result, so the getter must agree with the value just returned.
        EXPECT_EQ(contact->getEffectiveRep(), c.effective);
    }
    // A disliked contact (negative effective reputation) gives no discount
    // rather than a surcharge.
    struct Discount {
        int kind;
        float repFactor;
        int factionRep, contactRep;
        int percent;
    };
    // The first three rows share one standing, so their 15, 10 and 25 percent differ by discount
    // kind alone. The next two keep kind 31 and vary the reputation factor, where 0.1 gives 0 and
    // 2.0 gives 6. In the last row the faction is neutral, and the contact's own -10 is enough to
    // lose the discount.
    for (const Discount& d :
         {Discount{31, 1.0f, 40, 15, 15}, Discount{34, 1.0f, 40, 15, 10}, Discount{32, 1.0f, 40, 15, 25},
          Discount{31, 0.1f, 40, 15, 0}, Discount{31, 2.0f, 40, 15, 6}, Discount{31, 1.0f, -60, 0, 0},
          Discount{32, 1.0f, -100, 0, 0}, Discount{34, 1.0f, -30, 0, 0}, Discount{31, 1.0f, 0, -10, 0}}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setContactRep(d.contactRep);
        contact->setOfferDiscount(d.kind);
        contact->setRepFactor(d.repFactor);
        EXPECT_EQ(contact->discountPercent(d.factionRep), d.percent)
            << d.kind << " " << d.repFactor << " " << d.factionRep << " " << d.contactRep;
    }
}

TEST_F(GameContactModelTest, ScaledRequirements) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setInfluenceFactor(1.25f);
    contact->setPriceFactor(1.15f);
    contact->setRepFactor(0.9f);
    // 90 times 1.25 is 112.5, but the requirement stops at 100, the highest score a contact can
    // reach. Without that limit the offer could never be unlocked.
    EXPECT_EQ(contact->scaleInfluenceRequirement(90), 100);
    EXPECT_EQ(contact->scaleInfluenceRequirement(40), 50);
    EXPECT_EQ(contact->scalePrice(1000), 1150);
    // The product is -22.5 and the expected result is -22, so the half is not carried away from
    // zero.
    EXPECT_EQ(contact->scaleRepRequirement(-25), -22);
}

TEST_F(GameContactModelTest, TitleByGender) {
    struct Case {
        int type, face;
        const char* title;
    };
    // Face 1 is male and keeps the type name; the other faces here are female. The female title is
    // chosen by contact id, which is why 45 gives Duchess although the type name says Prince. Id 7
    // has no female form and falls back to the type name.
    for (const Case& c : {Case{5, 1, "Prince"}, Case{5, 3, "Princess"}, Case{45, 3, "Duchess"},
                          Case{33, 7, "High Princess"}, Case{38, 8, "Smuggler Princess"}, Case{7, 3, "Prince"}}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setContactId(c.type);
        contact->setFaceId(c.face);
        contact->setTypeName("Prince");
        contact->setDisplayName("Ardo");
        EXPECT_EQ(contact->title(), c.title);
        EXPECT_EQ(contact->fullName(), std::string(c.title) + " Ardo");
    }
}

// Sets nearly every kind of offer at once to fix the order and wording of both texts. The offers
// text is a readable list, while the search text is lower case, has no commas and uses other
// phrases, such as buys intel for to Buy Intel.
TEST_F(GameContactModelTest, OffersAndSearchTexts) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setTypeName("Broker");
    contact->setFaceId(1);
    contact->setDisplayName("Vel Orr");
    contact->setFactionId(3);
    contact->setZoneName("Dock");
    contact->setPlanetName("Ibis");
    contact->setQuadName("Rim");
    contact->setOfferMission(3);
    contact->setOfferPermit(1);
    contact->setOfferService(26);
    contact->setOfferBuyData(1);
    contact->setOfferMarket(1);
    contact->setOfferPardon(2);
    contact->setOfferDiscount(33);
    contact->setOfferBuyRumor(29);
    contact->buildProfile(traits({trait(52, 1, "Nosy"), trait(66, 1, "Shady"), trait(70, 0, "Hidden")}));
    EXPECT_EQ(contact->getSecondBuyData(), 0);  // already buys intel; trait 70 is not known
    // Service 26 is missing here because no rare good has been chosen yet. The rumor offer 29 is
    // named through the service lookup.
    EXPECT_EQ(contact->offersText(nullptr),
              "Offers Kind3, Trade Permits, to Buy Intel, Black Market, Universal Pardons, Discount33, "
              "Service29");
    // The good is set after the profile was built, and the service then appears with its name. The
    // text is therefore put together on each call and needs no new profile.
    contact->setRareGoodResource(7);
    EXPECT_EQ(contact->offersText(nullptr),
              "Offers Kind3, Trade Permits, Service26 (Good7), to Buy Intel, Black Market, Universal Pardons, "
              "Discount33, Service29");
    // The place passed in leads the search text, followed by type, name, faction, location, offers
    // and known traits. The hidden trait is left out, so a search cannot reveal it.
    contact->buildSearchText(nullptr, "Dockside");
    EXPECT_EQ(contact->getSearchText(),
              "dockside broker vel orr fac3 dock ibis rim kind3 trade permits service26 sells good7 buys intel "
              "black market universal pardons discount33 service29 nosy shady");
    EXPECT_EQ(contact->residenceText(), "Living in Dock on Ibis in Rim");
    EXPECT_EQ(contact->portraitPath(), "dialogs/contact_1.jpg");
}

TEST_F(GameContactModelTest, NothingOfferedReadsOffersAlone) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setOfferMarket(1);  // a level-1 market needs a black-market bonus to show
    contact->buildProfile(nullptr);
    // The word stands alone, with no trailing space or separator.
    EXPECT_EQ(contact->offersText(nullptr), "Offers");
    contact->buildSearchText(nullptr, "x");
    EXPECT_EQ(contact->getSearchText().find("black"), std::string::npos);
}

// The two lists meet at the edges of the male face ranges: 2 and 3, 22 and 23, 91 and 92, 10011
// and 10012. Face 0, meaning none was set, counts as not male.
TEST_F(GameContactModelTest, GenderAndConditioners) {
    for (int face : {1, 2, 22, 91, 10011}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setFaceId(face);
        EXPECT_TRUE(contact->isMale()) << face;
    }
    for (int face : {0, 3, 23, 92, 10012}) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setFaceId(face);
        EXPECT_FALSE(contact->isMale()) << face;
    }
    // One contact is reused for all three ids, so the answer must follow the current id and not an
    // earlier one.
    KVEGameContactModel* contact = KVEGameContactModel::create();
    for (int type : {19, 65}) {
        contact->setContactId(type);
        EXPECT_TRUE(contact->isMedicalConditioner());
    }
    contact->setContactId(20);
    EXPECT_FALSE(contact->isMedicalConditioner());
}

}  // namespace
}  // namespace modelstest
