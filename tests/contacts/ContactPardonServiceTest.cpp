// Pardons on a launched captain's game: the price of a negative faction Rep
// at a zone, a bounty officer's pardon with its own faction and a pardoner's
// universal pardon with another faction, what they write and commit, what
// they refuse when they run, and the pardon talent (kept when a purchase is
// refused).
#include <gtest/gtest.h>

#include <string>

#include "ContactStage.h"
#include "game/contacts/KVContactPardonService.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/zone/KVZone.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"

namespace {

constexpr int kBountyOfficer = 6;  // pardons with its own faction
constexpr int kPardoner = 36;      // universal pardons

// basePrice() is static, so this table needs no game or screen. Going from -5 to -6 starts a
// second step and lifts the price from 6,000 to 11,000. The purchase tests below build their
// expected money on these same rows.
TEST(ContactPardonPrice, EveryStartedFivePointsAddAStepPricedByTheRepLeft) {
    const struct {
        int rep;
        int gov;
        int price;
    } prices[] = {{-5, 0, 6000}, {-6, 0, 11000}, {-12, 5, 17500}, {-60, 0, 106000}, {-100, 3, 239500}};
    for (const auto& row : prices) {
        EXPECT_EQ(KVContactPardonService::basePrice(row.rep, row.gov), row.price) << row.rep << " at " << row.gov;
    }
}

// The state a test starts from. The cases fill it by position (Rep, money, influence, governor
// rating), so reordering the fields would silently change every case.
struct PardonBefore {
    int rep = -5;
    int money = 50000;
    int influence = 60;
    int gov = 0;
};

// Each test seeds and opens a contact through contactWith(), shows the service panel, runs
// performService() and then compares the saved values with those seeded. savedRep() depends on the
// faction that contactWith() remembers, so it means nothing before that call.
class ContactPardonServiceTest : public ContactStage {
public:
    // A fatal failure inside openGame() only returns from that helper. The wrapper makes SetUp()
    // fail too, and then the test body does not run on a half-opened game.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1742, 980)); }

    // The contact's screen with the captain's Rep with the faction (the
    // zone's, or the one given) written and committed.
    KVZoneContactDetails* contactWith(int type, const PardonBefore& before, int faction = 0) {
        // The middle value is the contact's Personal Rep, the same 40 in every test, so the cases
        // differ only in influence, Rep, money and governor rating.
        contactId = seedContact({type, 40, before.influence});
        KVZoneContactDetails* screen = openContact(contactId);
        if (screen == nullptr) return nullptr;
        hub->getZone()->setGovRating(before.gov);
        // With faction 0 the row is the one the screen itself holds for its own faction; otherwise
        // it is the map's row for the faction given.
        KVECharacterRankModel* row = faction == 0 ? screen->getFactionRank() : map->getCharacterRank(faction);
        pardoned = row->getFactionId();
        // With another faction under test, the contact's own faction is set to Rep 0, so the only
        // negative Rep set here is the one to be pardoned.
        if (faction != 0) screen->getFactionRank()->setRep(0);
        row->setRep(before.rep);
        map->getGameDb()->updateCharacterRank(row);
        map->getGameDb()->updateCharacterRank(screen->getFactionRank());
        setMoneyAndTurn(before.money, 10);
        screen->refreshHeader(false);
        return screen;
    }
    int savedRep() { return committed(rowFormat("SELECT rep FROM CharacterRank WHERE factionId = %d;", pardoned)); }
    int logs() { return committed("SELECT count(*) FROM CaptainsLog;"); }
    // A faction other than the zone's.
    int otherFaction() {
        // Gives 3, or 4 when the zone itself belongs to 3, so the result can never be the zone's
        // faction.
        const int zoneFaction = map->getGameDb()->readMapZone(zoneId)->getFactionId();
        return zoneFaction == 3 ? 4 : 3;
    }

    int contactId = -1;
    int pardoned = 0;
};

// A refused case repeats its starting Rep and money as the expected values. The test relies on
// that to tell a purchase from a refusal.
struct PardonCase {
    const char* name;
    PardonBefore before;
    int repAfter;
    int moneyAfter;
};

// The prices come from the table above: Rep -12 at governor rating 5 costs 17,500, which leaves
// 32,500 of 50,000. ShortOfInfluence differs from OneStep only in influence, 24 instead of 60, so
// nothing else can cause its refusal.
const PardonCase kPardonCases[] = {
    {"OneStep", {-5, 50000, 60, 0}, 0, 44000},
    {"TwoStepsAtAGovernedZone", {-12, 50000, 60, 5}, 0, 32500},
    // Exactly the price is enough, as the offer's text says.
    {"ExactlyThePrice", {-6, 11000, 60, 0}, 0, 0},
    // Refused when the purchase runs: nothing written.
    {"OneCreditShort", {-6, 10999, 60, 0}, -6, 10999},
    {"ShortOfInfluence", {-5, 50000, 24, 0}, -5, 50000},
    {"NoWrongs", {0, 50000, 60, 0}, 0, 50000},
};

class ContactPardonPurchaseTest : public ContactPardonServiceTest, public ::testing::WithParamInterface<PardonCase> {};

TEST_P(ContactPardonPurchaseTest, APardonWithTheContactsFactionCommitsOrIsRefused) {
    const PardonCase& c = GetParam();
    KVZoneContactDetails* screen = contactWith(kBountyOfficer, c.before);
    ASSERT_NE(screen, nullptr);
    // The panel has to open even in the refused cases; the refusal is expected from
    // performService() itself.
    ASSERT_TRUE(screen->showServicePanel(KVContactServicePardon));
    const int logsBefore = logs();
    screen->performService(KVContactServicePardon, 0);
    EXPECT_EQ(savedRep(), c.repAfter);
    EXPECT_EQ(savedMoney(), c.moneyAfter);
    EXPECT_EQ(savedTurn(), 10);  // a pardon with the contact's faction takes no time
    // A purchase always costs something here, so changed money marks one. The log type is checked
    // only then, since a refusal adds no entry and the last one would be unrelated.
    const bool bought = c.moneyAfter != c.before.money;
    EXPECT_EQ(logs(), logsBefore + (bought ? 1 : 0));
    if (bought) {
        EXPECT_EQ(lastLogType(), 12);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pardons, ContactPardonPurchaseTest, ::testing::ValuesIn(kPardonCases),
                         [](const ::testing::TestParamInfo<PardonCase>& info) { return info.param.name; });

TEST_F(ContactPardonServiceTest, AUniversalPardonTakesTwoTurnsAndIsMadeOncePerFaction) {
    const int faction = otherFaction();
    KVZoneContactDetails* screen = contactWith(kPardoner, {-60, 200000, 60, 0}, faction);
    ASSERT_NE(screen, nullptr);
    // Checked first so that a contact with too little Effective Rep fails here, not later as a
    // puzzling refusal.
    ASSERT_GE(screen->getContact()->getEffectiveRep(), 25);
    ASSERT_TRUE(screen->showServicePanel(KVContactServicePardon));
    // No talent is passed, so this is the full base price for Rep -60 at governor rating 0.
    EXPECT_EQ(KVContactPardonService(*screen).offer(KVContactServiceUniversalPardon, faction, nullptr).price, 106000);
    screen->performService(KVContactServiceUniversalPardon, faction);
    EXPECT_EQ(savedRep(), 0);
    EXPECT_EQ(savedMoney(), 200000 - 106000);
    // The saved turn moves from 10 to 35, 25 on the counter, while a pardon with the contact's own
    // faction leaves it at 10.
    EXPECT_EQ(savedTurn(), 35);
    // The pardon is remembered in a state row per faction: 6093 for faction 3, 6094 for faction 4.
    EXPECT_EQ(committed(rowFormat("SELECT stateStatus FROM GameState WHERE stateType = %d;", 6090 + faction)), 1);
    // Crossed again, the faction is not pardoned a second time.
    map->getCharacterRank(faction)->setRep(-5);
    map->getGameDb()->updateCharacterRank(map->getCharacterRank(faction));
    // The new -5 is committed before the second attempt, so savedRep() can tell a refusal (-5)
    // from another pardon (0).
    map->commitGame();
    EXPECT_EQ(KVContactPardonService(*screen).offer(KVContactServiceUniversalPardon, faction, nullptr).sheetId, 0);
    screen->performService(KVContactServiceUniversalPardon, faction);
    EXPECT_EQ(savedRep(), -5);
    EXPECT_EQ(savedMoney(), 200000 - 106000);
}

TEST_F(ContactPardonServiceTest, APardonTalentTakesAtMostThirtyPercent) {
    KVZoneContactDetails* screen = contactWith(kBountyOfficer, {-5, 50000, 60, 0});
    ASSERT_NE(screen, nullptr);
    const int gameTalentId = readyTalent(742, 45);
    ASSERT_TRUE(screen->showServicePanel(KVContactServicePardon));
    // The talent is worth 45 but the discount stops at 30: 6,000 less 30 percent is 4,200.
    const KVContactPardonOffer offer =
        KVContactPardonService(*screen).offer(KVContactServicePardon, 0, screen->getReadyTalent());
    EXPECT_EQ(offer.discount, 30);
    EXPECT_EQ(offer.price, 4200);
    screen->performService(KVContactServicePardon, 0);
    EXPECT_EQ(savedMoney(), 50000 - 4200);
    // The purchase stamps the talent with the turn it was used on, the 10 set by contactWith().
    EXPECT_EQ(committed(rowFormat("SELECT talentUsedTurn FROM GameTalent WHERE _id = %d;", gameTalentId)), 10);
}

TEST_F(ContactPardonServiceTest, ARefusedPardonKeepsTheTalentReady) {
    KVZoneContactDetails* screen = contactWith(kBountyOfficer, {-6, 5000, 60, 0});
    ASSERT_NE(screen, nullptr);
    const int gameTalentId = readyTalent(742, 20);  // 11,000 less 20 percent: 8,800
    ASSERT_TRUE(screen->showServicePanel(KVContactServicePardon));
    screen->performService(KVContactServicePardon, 0);
    EXPECT_EQ(savedRep(), -6);
    EXPECT_EQ(savedMoney(), 5000);
    // The talent must stay unspent in both places: the saved row keeps -1000 as its last used
    // turn, and the open screen still holds it as ready.
    EXPECT_EQ(committed(rowFormat("SELECT talentUsedTurn FROM GameTalent WHERE _id = %d;", gameTalentId)), -1000);
    EXPECT_NE(screen->getReadyTalent(), nullptr);
}

}  // namespace
