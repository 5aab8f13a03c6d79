// A faction envoy's military ranks, edicts and trade permits on a launched
// captain's game: what a purchase writes and commits (grade, money, Personal
// Rep, turn, captain's log), what it refuses when it runs, the crew talent
// that lowers the price, and a purchase surviving a quit and continue.
#include <gtest/gtest.h>

#include <string>

#include "ContactStage.h"
#include "game/contacts/KVContactGradeService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/zone/KVZone.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

// The Steel Song envoy: ranks to 21, edicts to 9, permits to 4.
constexpr int kEnvoy = 22;

// The captain's standing before a purchase.
struct GradeBefore {
    int held = 0;  // the grade of the service held
    int money = 0;
    int turn = 0;
    int contactRep = 60;  // also the Effective Rep while the faction Rep is 0
    int influence = 90;
    int factionRep = 0;
};

class ContactGradeServiceTest : public ContactStage {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The envoy's screen with the captain standing as given, the zone strong
    // enough for every grade.
    KVZoneContactDetails* envoy(int service, const GradeBefore& before) {
        contactId = seedContact({kEnvoy, before.contactRep, before.influence});
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        hub->getZone()->setMilitaryRating(7);
        hub->getZone()->setEconRating(2);
        KVECharacterRankModel* rank = screen->getFactionRank();
        rank->setRep(before.factionRep);
        rank->setRank(service == KVContactServiceRank ? before.held : 0);
        rank->setEdict(service == KVContactServiceEdict ? before.held : 0);
        rank->setPermit(service == KVContactServicePermit ? before.held : 0);
        map->getGameDb()->updateCharacterRank(rank);
        setMoneyAndTurn(before.money, before.turn);
        screen->refreshHeader(false);
        return screen;
    }

    int grade(int service) {
        const char* column = service == KVContactServiceRank    ? "rank"
                             : service == KVContactServiceEdict ? "edict"
                                                                : "permit";
        return committed(rowFormat("SELECT %s FROM CharacterRank WHERE factionId = %d;", column,
                                   map->getGameDb()->readMapZone(zoneId)->getFactionId()));
    }
    int contactId = -1;
};

// ---- Purchases

struct GradeCase {
    const char* name;
    int service;
    GradeBefore before;
    int gradeAfter;
    int moneyAfter;
    int contactRepAfter;
    int turnAfter;
    int logType;  // of the last captain's log row; -1 none written
};

const GradeCase kGradeCases[] = {
    // Rank 12: 13,000 credits, 4 Personal Rep, 120 Effective Rep, 50 influence.
    {"RankTwelveAtTurnTwenty", KVContactServiceRank, {11, 20000, 20, 130, 60}, 12, 7000, 126, 35, 7},
    {"RankOneWithExactlyThePrice", KVContactServiceRank, {0, 1000, 100, 60, 90}, 1, 0, 56, 102, 7},
    // An edict and a permit want a credit more than the price.
    {"EdictOneWithACreditToSpare", KVContactServiceEdict, {0, 1001, 100, 60, 90}, 1, 1, 54, 101, 5},
    {"EdictOneWithExactlyThePrice", KVContactServiceEdict, {0, 1000, 100, 60, 90}, 0, 1000, 60, 100, -1},
    {"PermitTwoAtTurnTwenty", KVContactServicePermit, {1, 5000, 20, 60, 90}, 2, 200, 56, 35, 6},
    {"PermitOneWithExactlyThePrice", KVContactServicePermit, {0, 1600, 40, 60, 90}, 0, 1600, 60, 40, -1},
    // Refused when the purchase runs: nothing charged, nothing written.
    {"RankOneShortOfCredits", KVContactServiceRank, {0, 999, 20, 60, 90}, 0, 999, 60, 20, -1},
    {"EdictTwoShortOfInfluence", KVContactServiceEdict, {1, 90000, 20, 60, 19}, 1, 90000, 60, 20, -1},
    {"RankTwoShortOfEffectiveRep", KVContactServiceRank, {1, 90000, 20, 19, 90}, 1, 90000, 19, 20, -1},
    // Faction Rep 150 lifts the Effective Rep to 51 over 9 Personal Rep.
    {"PermitFourShortOfPersonalRep", KVContactServicePermit, {3, 90000, 20, 9, 90, 150}, 3, 90000, 9, 20, -1},
    {"RankAboveTheTopGrade", KVContactServiceRank, {21, 90000, 20, 900, 100}, 21, 90000, 900, 20, -1},
};

class ContactGradePurchaseTest : public ContactGradeServiceTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(ContactGradePurchaseTest, APurchaseCommitsItsRowsOrIsRefusedWhenItRuns) {
    const GradeCase& c = GetParam();
    KVZoneContactDetails* screen = envoy(c.service, c.before);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(c.service));
    const int logBefore = committed("SELECT count(*) FROM CaptainsLog;");
    screen->performService(c.service, 0);
    EXPECT_EQ(grade(c.service), c.gradeAfter);
    EXPECT_EQ(savedMoney(), c.moneyAfter);
    EXPECT_EQ(savedContactRep(contactId), c.contactRepAfter);
    EXPECT_EQ(savedTurn(), c.turnAfter);
    if (c.logType == -1) {
        EXPECT_EQ(committed("SELECT count(*) FROM CaptainsLog;"), logBefore);
        EXPECT_TRUE(screen->isPanelOpen());
    } else {
        EXPECT_EQ(lastLogType(), c.logType);
        EXPECT_FALSE(screen->isPanelOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(Grades, ContactGradePurchaseTest, ::testing::ValuesIn(kGradeCases),
                         [](const ::testing::TestParamInfo<GradeCase>& info) { return info.param.name; });

TEST_F(ContactGradeServiceTest, TheOfferTellsWhyAGradeBeyondReachHasNoSheet) {
    KVZoneContactDetails* screen = envoy(KVContactServiceEdict, {2, 90000, 20, 200, 100});
    ASSERT_NE(screen, nullptr);
    hub->getZone()->setMilitaryRating(1);  // edicts up to 2 here
    const KVContactGradeOffer offer = KVContactGradeService(*screen).offer(KVContactServiceEdict, nullptr);
    EXPECT_EQ(offer.sheetId, 0);
    EXPECT_NE(offer.text.find("(1 Military Rating)"), std::string::npos) << offer.text;
    screen->performService(KVContactServiceEdict, 0);
    EXPECT_EQ(grade(KVContactServiceEdict), 2);
}

// An envoy without the influence a grade needs says so, and names himself
// by his title with its article, for every kind of grade.
class ContactGradeLackOfInfluenceTest : public ContactGradeServiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(ContactGradeLackOfInfluenceTest, TheOfferSaysTheEnvoyLacksTheInfluence) {
    KVZoneContactDetails* screen = envoy(GetParam(), {0, 90000, 20, 60, 0});
    ASSERT_NE(screen, nullptr);
    const KVContactGradeOffer offer = KVContactGradeService(*screen).offer(GetParam(), nullptr);
    EXPECT_EQ(offer.sheetId, -GetParam());
    const std::string helped = "We can help the " + screen->getContact()->title() + " gain Influence";
    EXPECT_NE(offer.text.find(helped), std::string::npos) << offer.text;
}

INSTANTIATE_TEST_SUITE_P(Grades, ContactGradeLackOfInfluenceTest,
                         ::testing::Values(KVContactServiceRank, KVContactServiceEdict, KVContactServicePermit));

TEST_F(ContactGradeServiceTest, APurchaseSurvivesAQuitAndContinue) {
    KVZoneContactDetails* screen = envoy(KVContactServicePermit, {0, 5000, 20, 60, 90});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(KVContactServicePermit));
    screen->performService(KVContactServicePermit, 0);
    const int faction = screen->getFactionRank()->getFactionId();
    continueGame();
    EXPECT_EQ(map->getCharacterRank(faction)->getPermit(), 1);
    EXPECT_EQ(map->getGameData()->getMoney(), 3400);
    EXPECT_EQ(map->getGameData()->getTurn(), 35);
    EXPECT_EQ(map->getGameDb()->readGameContact(contactId)->getContactRep(), 58);
}

// ---- Talents

TEST_F(ContactGradeServiceTest, ARankTalentLowersThePriceShownAndChargedAndStartsItsCooldown) {
    KVZoneContactDetails* screen = envoy(KVContactServiceRank, {11, 20000, 50, 130, 60});
    ASSERT_NE(screen, nullptr);
    const int gameTalentId = readyTalent(563, 5);  // 15 percent off
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRank));
    ASSERT_NE(screen->getReadyTalent(), nullptr);
    const KVContactGradeOffer offer =
        KVContactGradeService(*screen).offer(KVContactServiceRank, screen->getReadyTalent());
    EXPECT_EQ(offer.discount, 15);
    EXPECT_EQ(offer.price, 11050);
    screen->performService(KVContactServiceRank, 0);
    EXPECT_EQ(savedMoney(), 20000 - 11050);
    EXPECT_EQ(committed(rowFormat("SELECT talentUsedTurn FROM GameTalent WHERE _id = %d;", gameTalentId)), 50);
    EXPECT_EQ(screen->getReadyTalent(), nullptr);
}

TEST_F(ContactGradeServiceTest, APermitTalentShowsThePersonalRepItBurns) {
    // Permit 3: 26,000 credits and 6 Personal Rep; Charisma 25 takes a quarter
    // off the Personal Rep: truncate(6 x 0.75) = 4 is both shown and burned.
    KVZoneContactDetails* screen = envoy(KVContactServicePermit, {2, 90000, 50, 60, 90});
    ASSERT_NE(screen, nullptr);
    readyTalent(50, 0);
    map->getShipSprite()->getCaptain()->setAttCharisma(25);
    ASSERT_EQ(map->getShipSprite()->getCaptain()->getAttCharisma(), 25);
    ASSERT_TRUE(screen->showServicePanel(KVContactServicePermit));
    const KVContactGradeOffer offer =
        KVContactGradeService(*screen).offer(KVContactServicePermit, screen->getReadyTalent());
    EXPECT_EQ(offer.repCost, 4);
    EXPECT_NE(offer.talentText.find("reduced the Personal Rep Cost by 2."), std::string::npos) << offer.talentText;
    screen->performService(KVContactServicePermit, 0);
    EXPECT_EQ(savedContactRep(contactId), 56);
    EXPECT_EQ(savedMoney(), 90000 - offer.price);
}

TEST_F(ContactGradeServiceTest, ADiscountAboveAHundredPercentChargesNothingAndPaysNothing) {
    KVZoneContactDetails* screen = envoy(KVContactServiceRank, {0, 500, 50, 60, 90});
    ASSERT_NE(screen, nullptr);
    readyTalent(563, 95);  // 105 percent
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRank));
    const KVContactGradeOffer offer =
        KVContactGradeService(*screen).offer(KVContactServiceRank, screen->getReadyTalent());
    EXPECT_EQ(offer.price, 0);
    EXPECT_EQ(offer.sheetId, KVContactServiceRank);  // 500 credits buy a free grade
    screen->performService(KVContactServiceRank, 0);
    EXPECT_EQ(grade(KVContactServiceRank), 1);
    EXPECT_EQ(savedMoney(), 500);
}

TEST_F(ContactGradeServiceTest, AnotherServicesTalentGivesNoDiscountAndStaysReady) {
    KVZoneContactDetails* screen = envoy(KVContactServiceEdict, {0, 90000, 50, 60, 90});
    ASSERT_NE(screen, nullptr);
    readyTalent(565, 5);  // an edict talent
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceEdict));
    KVETalentModel* edictTalent = screen->getReadyTalent();
    ASSERT_NE(edictTalent, nullptr);
    screen->getFactionRank()->setEdict(0);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRank));
    screen->performService(KVContactServiceRank, 0);
    EXPECT_EQ(savedMoney(), 90000 - 1000);
    EXPECT_EQ(screen->getReadyTalent(), edictTalent);
}

}  // namespace
