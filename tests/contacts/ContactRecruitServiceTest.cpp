// Recruiting through a contact on a launched captain's game: the level a
// recruit is offered at and made at, what a recruit writes and commits
// (money, Personal Rep, turn, the new member, the captain's log), what the
// purchase refuses when it runs, and the review sheet keeping or dismissing
// the recruit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContactStage.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/contacts/KVContactRecruitService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/zone/KVZone.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/RowText.h"
#include "tests/support/NodeSearch.h"

namespace {

constexpr int kUnionSteward = 32;     // finds Electronics Techs (job 3, no licence)
constexpr int kFrontierSteward = 78;  // finds Marines (job 5, military licence)

class ContactRecruitServiceTest : public ContactStage {
public:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The contact's screen with the captain's money and turn committed and no
    // Faction Rep: Personal Rep 35 and influence 30 give recruiting level 2
    // (4,000 credits, 2 Personal Rep) while the money lasts.
    KVZoneContactDetails* recruiter(int type, int money, int contactRep = 35) {
        freeBerths(2, 1);
        contactId = seedContact({type, contactRep, 30});
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        KVECharacterRankModel* rank = screen->getFactionRank();
        rank->setRep(0);
        rank->setRank(0);
        rank->setEdict(0);
        rank->setPermit(0);
        map->getGameDb()->updateCharacterRank(rank);
        setMoneyAndTurn(money, 20);
        screen->refreshHeader(false);
        return screen;
    }
    int crewCount() {
        return committed(rowFormat("SELECT count(*) FROM GameCharacter WHERE gameShipId = %d;",
                                   map->getShipSprite()->getShip()->getId()));
    }
    int recruitLogs() {
        return committed("SELECT count(*) FROM CaptainsLog WHERE logEntry LIKE 'With the help of %';");
    }
    void zoneRumor(int type) {
        KVERumorZoneModel* rumor = KVERumorZoneModel::create();
        rumor->setId(1);
        rumor->setRumorType(type);
        hub->setZoneRumor(rumor);
    }

    int contactId = -1;
};

struct RecruitCase {
    const char* name;
    int purchase;
    int money;
    int moneyAfter;
    int newMembers;
};

const RecruitCase kRecruitCases[] = {
    {"Crew", KVContactServiceRecruit, 10000, 6000, 1},
    // A recruit wants a credit more than the price.
    {"CrewWithACreditToSpare", KVContactServiceRecruit, 4001, 1, 1},
    {"CrewWithExactlyThePrice", KVContactServiceRecruit, 4000, 4000, 0},
    {"OfficerPaysForTheCabin", KVContactServiceRecruitOfficer, 10000, 3500, 1},
    {"OfficerOneCreditShort", KVContactServiceRecruitOfficer, 6499, 6499, 0},
    // The contact finds no second job: nothing to buy, whatever asks.
    {"NoSecondJob", KVContactServiceSecondRecruit, 10000, 10000, 0},
};

class ContactRecruitPurchaseTest : public ContactRecruitServiceTest,
                                   public ::testing::WithParamInterface<RecruitCase> {};

TEST_P(ContactRecruitPurchaseTest, ARecruitCommitsTheMemberMoneyRepAndTurnOrIsRefused) {
    const RecruitCase& c = GetParam();
    KVZoneContactDetails* screen = recruiter(kUnionSteward, c.money);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRecruit));
    const int crewBefore = crewCount();
    screen->performService(c.purchase, 0);
    EXPECT_EQ(crewCount(), crewBefore + c.newMembers);
    EXPECT_EQ(savedMoney(), c.moneyAfter);
    EXPECT_EQ(savedContactRep(contactId), c.newMembers == 1 ? 33 : 35);
    EXPECT_EQ(savedTurn(), c.newMembers == 1 ? 35 : 20);
    EXPECT_EQ(recruitLogs(), c.newMembers);
}

INSTANTIATE_TEST_SUITE_P(Recruits, ContactRecruitPurchaseTest, ::testing::ValuesIn(kRecruitCases),
                         [](const ::testing::TestParamInfo<RecruitCase>& info) { return info.param.name; });

TEST_F(ContactRecruitServiceTest, AContactThatDistrustsTheCaptainRecruitsNobody) {
    KVZoneContactDetails* screen = recruiter(kUnionSteward, 90000, 5);  // 5 Effective Rep, 10 needed
    ASSERT_NE(screen, nullptr);
    const KVContactRecruitOffer offer = KVContactRecruitService(*screen).offer(KVContactServiceRecruit);
    EXPECT_LT(offer.sheetId, 0);
    EXPECT_NE(offer.text.find("Our Effective Reputation is too low"), std::string::npos) << offer.text;
    const int crewBefore = crewCount();
    screen->performService(KVContactServiceRecruit, 0);
    EXPECT_EQ(crewCount(), crewBefore);
    EXPECT_EQ(savedMoney(), 90000);
}

TEST_F(ContactRecruitServiceTest, TheLevelGrowsWithTheServiceRumorLicenceAndEra) {
    KVZoneContactDetails* screen = recruiter(kFrontierSteward, 10000);
    ASSERT_NE(screen, nullptr);
    KVContactRecruitService service(*screen);
    EXPECT_EQ(service.baseLevel(), 4);  // service level 2
    const struct {
        int rumor;
        int rank;
        int era;
        int shown;
        int given;
    } rows[] = {
        {0, 0, 0, 4, 4},    {8, 0, 0, 6, 6},   // Mercenaries: +2
        {5, 0, 0, 4, 4},                       // the closed starport lifts Mechanics only
        {4, 0, 0, 5, 5},    {18, 0, 0, 5, 5},  // Taxes, the festival: +1
        {19, 0, 0, 5, 5},                      // the academies' graduates: +1
        {0, 3, 0, 5, 5},                       // military rank 2 to 4: +1 for a Marine
        {0, 12, 0, 7, 8},                      // rank 12: +2 and +1 shown, the Marine gets +3 and +1
        {21, 5, 2, 11, 11},
    };
    for (const auto& row : rows) {
        zoneRumor(row.rumor);
        screen->getFactionRank()->setRank(row.rank);
        map->eraBonus = row.era;
        EXPECT_EQ(service.shownLevel(5), row.shown) << row.rumor << " " << row.rank << " " << row.era;
        EXPECT_EQ(service.givenLevel(5), row.given) << row.rumor << " " << row.rank << " " << row.era;
    }
}

TEST_F(ContactRecruitServiceTest, TheReviewSheetKeepsOrDismissesTheRecruit) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (141, 1);");
    KVZoneContactDetails* screen = recruiter(kUnionSteward, 20000);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->getReviewEachRecruit());
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRecruit));
    const int crewBefore = crewCount();
    screen->performService(KVContactServiceRecruit, 0);
    const int kept = screen->getNewRecruitId();
    ASSERT_NE(kept, -1);
    // The sheet warns of what a contact's recruit costs, not the spice hall's.
    const std::vector<std::string> sheet = labelTextsUnder(engine::CCDirector::sharedDirector()->getRunningScene());
    EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [](const std::string& text) {
        return text.find("will not refund the credits or Reputation we have already paid") != std::string::npos;
    })) << ::testing::PrintToString(sheet);
    EXPECT_FALSE(std::any_of(sheet.begin(), sheet.end(), [](const std::string& text) {
        return text.find("spice hall") != std::string::npos;
    })) << ::testing::PrintToString(sheet);
    screen->onDialogResult(kKVContactRecruitReviewDialog, 1);
    EXPECT_EQ(screen->getNewRecruitId(), -1);
    EXPECT_EQ(crewCount(), crewBefore + 1);
    EXPECT_TRUE(screen->isPanelOpen());  // the recruit panel again
    screen->performService(KVContactServiceRecruit, 0);
    const int dismissed = screen->getNewRecruitId();
    ASSERT_NE(dismissed, -1);
    screen->onDialogResult(kKVContactRecruitReviewDialog, 2);
    EXPECT_EQ(crewCount(), crewBefore + 1);
    EXPECT_EQ(committed(rowFormat("SELECT count(*) FROM GameCharacter WHERE _id = %d;", dismissed)), 0);
    EXPECT_EQ(map->getShipSprite()->findCrewMember(dismissed), nullptr);
    // Nothing is refunded: two recruits paid for.
    EXPECT_EQ(savedMoney(), 20000 - 2 * 4000);
    EXPECT_EQ(committed("SELECT count(*) FROM CaptainsLog WHERE logEntry LIKE 'Dismissed %';"), 1);
}

TEST_F(ContactRecruitServiceTest, ARecruitSurvivesAQuitAndContinue) {
    KVZoneContactDetails* screen = recruiter(kUnionSteward, 10000);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showServicePanel(KVContactServiceRecruit));
    const int crewBefore = crewCount();
    screen->performService(KVContactServiceRecruit, 0);
    continueGame();
    EXPECT_EQ(map->getGameData()->getMoney(), 6000);
    EXPECT_EQ(map->getGameData()->getTurn(), 35);
    EXPECT_EQ(crewCount(), crewBefore + 1);
    EXPECT_EQ(map->getGameDb()->readGameContact(contactId)->getContactRep(), 33);
}

}  // namespace
