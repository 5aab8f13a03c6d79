// The levels of a contact's services: each level's state against a table
// for one seeded contact, the level the captain holds, the words of the
// level track and the reasons a level cannot be bought.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/CCPoolManager.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

// The models start from values tuned to the limits in kLevelCases, so changing one number here can
// move several rows of that table. A test that needs another situation changes one value on top of
// these.
class ContactServiceLevelsTest : public ::testing::Test {
public:
    void SetUp() override {
        contact = KVEGameContactModel::create();
        contact->setDisplayName("Ilse Varro");
        contact->setFactionId(3);
        contact->setOfferEdict(4);
        contact->setOfferRank(5);
        contact->setOfferPermit(2);
        contact->setInfluenceScore(40);
        // Personal Rep 5 is one short of the 6 that the first edict level burns, which is what
        // makes that level lack Personal Rep.
        contact->setContactRep(5);
        rank = KVECharacterRankModel::create();
        // The rank belongs to faction 3, the same as the contact's. Its grade of 1 is what
        // currentLevel later reports for the rank service.
        rank->setFactionId(3);
        rank->setRank(1);
        zone = KVEMapZoneModel::create();
        zone->setMilitaryRating(2);
        zone->setEconRating(1);
    }
    // The fixture holds plain pointers and releases none of them itself; popping the pool is its
    // one cleanup step, so the models must not be used after it.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }

    // Builds a new standing from the models on every call. Tests that change a model call it again
    // after the change instead of relying on an object made earlier.
    KVContactServiceLevels levels() const {
        KVContactStanding standing;
        standing.contact = contact;
        standing.rank = rank;
        standing.zone = zone;
        standing.money = 3000;
        // Effective Rep is given directly and not worked out from the contact's 5 Personal Rep and
        // the rank, so the two kinds of Rep can fall short independently of each other.
        standing.effectiveRep = 30;
        return KVContactServiceLevels(standing);
    }

    KVEGameContactModel* contact = nullptr;
    KVECharacterRankModel* rank = nullptr;
    KVEMapZoneModel* zone = nullptr;
};

struct LevelCase {
    int kind;
    int level;
    int state;
};

// The contact holds 40 influence and 5 Personal Rep; the captain has 30
// Effective Rep and $3,000; the zone's military rating is 2, its economy 1.
const LevelCase kLevelCases[] = {
    {KVContactServiceRank, 6, KVLevelBeyondContact},      // the contact grants rank 5 at most
    {KVContactServiceRank, 5, KVLevelLacksEffectiveRep},  // 50 needed
    {KVContactServiceRank, 4, KVLevelLacksEffectiveRep},  // 40 needed
    {KVContactServiceRank, 3, KVLevelReady},              // exactly $3,000 and 30 Effective Rep
    {KVContactServiceRank, 2, KVLevelReady},
    {KVContactServicePermit, 3, KVLevelBeyondContact},
    {KVContactServicePermit, 2, KVLevelLacksCredits},  // $4,800
    {KVContactServiceEdict, 5, KVLevelBeyondContact},
    {KVContactServiceEdict, 4, KVLevelLacksEffectiveRep},  // influence 40 of 40 suffices
    {KVContactServiceEdict, 1, KVLevelLacksPersonalRep},   // burns 6
    {KVContactServiceCombatArmor, 4, KVLevelAboveMax},
    {KVContactServiceCombatArmor, 3, KVLevelLacksInfluence},  // 45 needed
    {KVContactServiceCombatArmor, 1, KVLevelReady},
    {KVContactServiceWeaponry, 5, KVLevelAboveMax},
    {KVContactServiceRecruit, 1, KVLevelReady},
    {KVContactServiceRecruit, 2, KVLevelLacksCredits},
    {KVContactServiceKnownDetails, 1, KVLevelReady},
};

TEST_F(ContactServiceLevelsTest, EachLevelHasTheStateOfTheTable) {
    const KVContactServiceLevels standing = levels();
    for (const LevelCase& c : kLevelCases) {
        EXPECT_EQ(standing.levelState(c.kind, c.level), c.state) << "service " << c.kind << " level " << c.level;
    }
}

// In the table rank 4 lacks Effective Rep; with the rating lowered to 1 the same level is beyond
// the zone. The zone's cap is therefore reported ahead of the missing Rep. Rank 3 stays ready, so
// the cap lies between the two.
TEST_F(ContactServiceLevelsTest, AZoneOfLowMilitaryRatingCapsWeaponsAndRanks) {
    zone->setMilitaryRating(1);
    const KVContactServiceLevels standing = levels();
    EXPECT_EQ(standing.levelState(KVContactServiceWeaponry, 3), KVLevelBeyondZone);
    EXPECT_EQ(standing.levelState(KVContactServiceRank, 4), KVLevelBeyondZone);
    EXPECT_EQ(standing.levelState(KVContactServiceRank, 3), KVLevelReady);
}

// Rank reports the grade held, here 1. The other kinds count upward from level 1 and stop at the
// first level that is not ready: recruit 1 is ready and recruit 2 lacks credits, which gives 1.
// The level to purchase is one above the held one.
TEST_F(ContactServiceLevelsTest, TheHeldLevelIsTheGradeOrTheReadyLevelsInARow) {
    const KVContactServiceLevels standing = levels();
    EXPECT_EQ(standing.currentLevel(KVContactServiceRank), 1);
    EXPECT_EQ(standing.purchaseLevel(KVContactServiceRank), 2);
    EXPECT_EQ(standing.currentLevel(KVContactServiceRecruit), 1);
    EXPECT_EQ(standing.currentLevel(KVContactServiceCombatArmor), 1);  // level 2 needs 35 Effective Rep
    // Without influence even armor level 1 is not ready, so the count ends at 0 and the level to
    // purchase becomes 1.
    contact->setInfluenceScore(0);
    EXPECT_EQ(levels().currentLevel(KVContactServiceCombatArmor), 0);
    EXPECT_EQ(levels().purchaseLevel(KVContactServiceCombatArmor), 1);
}

// With the factor at 3, level 1 asks 45, which is under the cap and stays as it is, while level 21
// is held at 100. Level 21 is far above the contact's offer of 5, so the requirement is worked out
// without looking at what the contact offers.
TEST_F(ContactServiceLevelsTest, ARequirementRaisedAboveAHundredInfluenceAsksAHundred) {
    contact->setInfluenceFactor(3.0f);
    EXPECT_EQ(levels().requiredInfluence(KVContactServiceRank, 21), 100);
    EXPECT_EQ(levels().requiredInfluence(KVContactServiceRank, 1), 45);
}

// The state is passed in by the caller, so a text can be checked for a level the fixture would not
// reach, such as introductions 3. For a ready level the words depend on whether it is the level
// held: rank 1 is, introductions 3 is not.
TEST_F(ContactServiceLevelsTest, TheTrackSaysWhyALevelWaits) {
    const KVContactServiceLevels standing = levels();
    EXPECT_EQ(standing.levelStateText(KVContactServiceRank, 1, KVLevelReady), "Current Rank");
    EXPECT_EQ(standing.levelStateText(KVContactServiceRank, 5, KVLevelLacksEffectiveRep), "Lack E. Rep (50)");
    EXPECT_EQ(standing.levelStateText(KVContactServicePermit, 2, KVLevelLacksCredits), "Lack Credits ($4,800)");
    EXPECT_EQ(standing.levelStateText(KVContactServiceEdict, 1, KVLevelLacksPersonalRep), "Lack P. Rep (6)");
    EXPECT_EQ(standing.levelStateText(KVContactServiceRecruit, 1, KVLevelReady), "Available Now");
    EXPECT_EQ(standing.levelStateText(KVContactServiceIntroductions, 3, KVLevelReady), "Ready to Meet");
    // The sentence sets the need against what the standing holds: 30 Effective Rep, $3,000, or the
    // contact's 5 Personal Rep together with the contact's display name. A ready level has no
    // reason to give and yields an empty string.
    EXPECT_EQ(standing.levelStateSentence(KVContactServiceRank, 5, KVLevelLacksEffectiveRep),
              "This level needs 50 Effective Rep; ours is 30.");
    EXPECT_EQ(standing.levelStateSentence(KVContactServicePermit, 2, KVLevelLacksCredits),
              "This level costs $4,800; we have $3,000.");
    EXPECT_EQ(standing.levelStateSentence(KVContactServiceEdict, 1, KVLevelLacksPersonalRep),
              "This level burns 6 Personal Rep; we hold only 5 with Ilse Varro.");
    EXPECT_EQ(standing.levelStateSentence(KVContactServiceRank, 2, KVLevelReady), "");
}

struct NameCase {
    int discount;
    int kind;
    int level;
    const char* name;
};

// The discount value decides what a discount level saves: level 2 is 10, 4 or 6 percent for 32, 34
// and 31. Weaponry and armor show a number three above their level (1 becomes 4, 2 becomes 5),
// gear shows its own, and a black market level past the fifth has no name.
TEST_F(ContactServiceLevelsTest, LevelNamesFollowTheKind) {
    const NameCase cases[] = {
        {32, KVContactServiceDiscount, 2, "Save 10%"},          {34, KVContactServiceDiscount, 2, "Save 4%"},
        {31, KVContactServiceDiscount, 2, "Save 6%"},           {0, KVContactServiceWeaponry, 1, "Level 4 Weaponry"},
        {0, KVContactServiceCombatArmor, 2, "Level 5 Armor"},   {0, KVContactServiceMilitaryGear, 3, "Level 3 Gear"},
        {0, KVContactServiceBlackMarket, 5, "Ironclad Access"}, {0, KVContactServiceBlackMarket, 6, ""},
    };
    for (const NameCase& c : cases) {
        contact->setOfferDiscount(c.discount);
        EXPECT_EQ(levels().levelName(c.kind, c.level), c.name) << c.kind << " " << c.level;
    }
}

}  // namespace

// Every kind's words for the level held and for a level ready to buy (kinds
// 0 to 45), as the track gave them before they were a table.
TEST_F(ContactServiceLevelsTest, EachKindNamesItsHeldAndItsReadyLevel) {
    // A kind missing from this map is expected to fall back to "Not Available" for the held level
    // and "Ready to Purchase" for the next, so a kind given words of its own needs a row here.
    const std::map<int, std::pair<std::string, std::string>> held = {
        {KVContactServiceEdict, {"Current Warrant", "Ready to Purchase"}},
        {KVContactServiceRank, {"Current Rank", "Ready to Promote"}},
        {KVContactServicePermit, {"Current Permit", "Ready to Purchase"}},
        {KVContactServiceBlackMarket, {"Ready to Visit", "Ready to Visit"}},
        {KVContactServiceRecruit, {"Available Now", "Ready to Recruit"}},
        {KVContactServiceDiscount, {"Available Now", "Ready to Use"}},
        {KVContactServiceIntroductions, {"Available Now", "Ready to Meet"}},
        {KVContactServiceWeaponry, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceSpecialistGear, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceCombatArmor, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceMilitaryGear, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceRareGoods, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceSalvageRumors, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceEconomicRumors, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceWingGear, {"Available Now", "Ready to Purchase"}},
        {KVContactServiceRecruitmentRumors, {"Available Now", "Ready to Purchase"}},
    };
    const KVContactServiceLevels standing = levels();
    for (int kind = 0; kind <= 45; ++kind) {
        const auto words = held.find(kind);
        // The held level differs by kind and may be 0, so it is asked for instead of assumed. That
        // level must give the held words, and the one above it the ready words.
        const int current = standing.currentLevel(kind);
        EXPECT_EQ(standing.levelStateText(kind, current, KVLevelReady),
                  words != held.end() ? words->second.first : "Not Available")
            << "kind " << kind;
        EXPECT_EQ(standing.levelStateText(kind, current + 1, KVLevelReady),
                  words != held.end() ? words->second.second : "Ready to Purchase")
            << "kind " << kind;
    }
}
