// The mutiny on board: which orders the crew's state offers, what each order
// and talent leaves in the save, and a mutiny played from the router to its
// end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MutinyStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatRouter.h"
#include "game/mutiny/KVShipMutiny.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kCrew = 10;
constexpr int kPay = 40;
// Index for setStoredSkill; the same skill is read back through the key SKILLS_INTIMIDATE.
constexpr int kIntimidate = 16;
// These three talent types give the rows "Make an Example", "Execution without Trial" and "Mutiny
// Speech", in this order.
constexpr int kExampleTalent = 82;
constexpr int kExecutionTalent = 326;
constexpr int kSpeechTalent = 546;

// spirits for a crew of kCrew whose last `mutineers` members (never the
// captain) stand at 10, the others at 60.
std::vector<int> spiritsWith(int mutineers) {
    // spiritsWith(3) puts members 7, 8 and 9 at 10 and leaves 0 to 6 at 60. The count must stay
    // below kCrew, since ten would reach the captain at index 0.
    std::vector<int> spirits(kCrew, 60);
    for (int i = 0; i < mutineers; ++i) {
        spirits[static_cast<size_t>(kCrew - 1 - i)] = 10;
    }
    return spirits;
}

// Both raises are expected at the end of the list whatever the crew's numbers or the money.
const std::vector<std::string> kPayOrders = {"Small Crew Pay Increase", "Large Crew Pay Increase"};

std::vector<std::string> titlesWith(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The last row with the title; null when none has it.
const KVEGenericTableItem* rowTitled(KVShipMutiny* screen, const std::string& title) {
    // The loop runs on after a match, while tapRow stops at the first one, so the two can pick
    // different rows when a title occurs twice. The row belongs to the screen and is read before
    // closeMutiny.
    engine::CCArray* rows = screen->getCommands();
    const KVEGenericTableItem* found = nullptr;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row->getTitle() == title) found = row;
    }
    return found;
}

class ShipMutinyTest : public MutinyStage {
protected:
    // The size check catches a ship without a plain crewman to copy, where growCrew would add
    // nobody. Type 1 at the front confirms the captain's place, which spiritsWith relies on.
    // Seeding comes last, so random draws made while opening the game do not shift those of the
    // test.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openMutinyGame(1600, 980, nullptr, kCrew));
        ASSERT_EQ(crew().size(), static_cast<size_t>(kCrew));
        ASSERT_EQ(crew().front()->getCrewTypeId(), 1);
        setRandomSeed(11);
    }
    // The column name is pasted into the query and must be a numeric column of Character. Pay is
    // kept in GameCharacter, so it needs a query of its own.
    int savedOf(KVEGameCharacterModel* member, const char* column) {
        return committed(rowFormat("SELECT %s FROM Character WHERE _id = %d;", column, member->getGameCharacterId()));
    }
    // Reads the row of the latest openMutiny: 0 as it was inserted, 2 once an order has ended the
    // mutiny.
    int pendingState() {
        return committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId));
    }
};

TEST_F(ShipMutinyTest, TheCrewsStateDecidesTheOrdersOffered) {
    struct Case {
        int mutineers;
        int money;
        std::vector<std::string> rows;
    };
    // With pay 40 for ten, the demand is trunc(money / 20) + 200: 210 for
    // 210 and for 211 credits.
    const Case cases[] = {
        {7, 100000, titlesWith({"Outnumbered!", "Pay Reparations"}, kPayOrders)},
        {6, 100000, titlesWith({"In-Fighting", "Pay Reparations"}, kPayOrders)},
        {6, 210, titlesWith({"In-Fighting"}, kPayOrders)},
        {6, 211, titlesWith({"In-Fighting", "Pay Reparations"}, kPayOrders)},
    };
    // The cases sit on both sides of two limits. Seven mutineers of ten leave the fight disabled
    // and six allow it; 210 credits against a demand of 210 hide the reparations and 211 show
    // them, so the money must exceed the demand.
    for (const Case& c : cases) {
        setCrew(spiritsWith(c.mutineers), kPay);
        setMoney(c.money);
        KVShipMutiny* screen = openMutiny();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(rowTitles(screen), c.rows) << c.mutineers << " mutineers, money " << c.money;
        EXPECT_EQ(static_cast<int>(screen->getMutineers()->count()), c.mutineers);
        // For 100000 credits this is 210 + 5000 - 10 = 5200. For 210 and 211 the added part is 0,
        // as both give 10 from the money.
        EXPECT_EQ(screen->getDemand(), 210 + (c.money > 211 ? c.money / 20 - 10 : 0));
        const KVEGenericTableItem* fight = rowTitled(screen, c.mutineers == 7 ? "Outnumbered!" : "In-Fighting");
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->getDisabled() != 0, c.mutineers == 7);
        // Removes this case's pending row before the next pass inserts its own.
        closeMutiny();
    }
}

TEST_F(ShipMutinyTest, TheDemandCountsPayMoneyAndUpToFourNegotiators) {
    struct Case {
        int money;
        int negotiators;
        int demand;
    };
    // Ten members at pay 40: 200 from pay, plus the smaller of a twentieth
    // of the money and 10000; negotiators take 10% each, at most four.
    const Case cases[] = {
        {20000, 0, 1200}, {400000, 0, 10200}, {20000, 1, 1080}, {20000, 4, 720}, {20000, 5, 720},
    };
    // 20000 credits give 1000 + 200 = 1200, and one negotiator brings that to 1080. For 400000 the
    // twentieth would be 20000, so the limit of 10000 applies and the demand is 10200.
    for (const Case& c : cases) {
        setCrew(spiritsWith(6), kPay);
        // Traits stay on the running members between cases, so each case clears those generated
        // with the crew and those given by the case before.
        for (KVEGameCharacterModel* member : crew()) member->setTraits(engine::CCArray::create());
        for (int i = 0; i < c.negotiators; ++i) giveTrait(crew()[static_cast<size_t>(i)], 18);
        setMoney(c.money);
        KVShipMutiny* screen = openMutiny();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getDemand(), c.demand) << c.money << " credits, " << c.negotiators << " negotiators";
        closeMutiny();
    }
}

TEST_F(ShipMutinyTest, MoodTraitsMoveMembersInOrOutOfTheMutiny) {
    setCrew(spiritsWith(3), kPay);
    KVEGameCharacterModel* revering = crew()[9];    // spirit 10, reveres authority
    KVEGameCharacterModel* malcontent = crew()[2];  // spirit 60, malcontent
    giveTrait(revering, 100);
    giveTrait(malcontent, 139);
    KVShipMutiny* screen = openMutiny();
    ASSERT_NE(screen, nullptr);
    // Opening the mutiny applies the traits to the members' own models: 10 rises by 25, up to the
    // member's maximum, and 60 falls to 30.
    EXPECT_EQ(revering->getSpirit(), std::min(35, revering->getMaxSpirit()));
    EXPECT_EQ(malcontent->getSpirit(), 30);
    // Members 7, 8 and 9 began at 10. Member 9 has left the mutiny and the malcontent at 30 has
    // not joined it, which leaves 7 and 8.
    EXPECT_EQ(static_cast<int>(screen->getMutineers()->count()), 2);
}

TEST_F(ShipMutinyTest, EachOrderEndsTheMutinyAndLeavesItsRowsInTheSave) {
    struct Case {
        const char* order;
        int pay;         // every member's pay after
        int moneyAfter;  // -1: unchanged
        const char* result;
        int spiritGain;  // of a member at 10 (plain crew, below the maximum)
    };
    const Case cases[] = {
        {"Small Crew Pay Increase", kPay + 2, -1, "Crew Salary Increased", 20},
        {"Large Crew Pay Increase", kPay + 5, -1, "Crew Salary Increased", 50},
        {"Pay Reparations", kPay, 1, "Bonus Paid", 20},
    };
    for (const Case& c : cases) {
        // The order before has changed pay, morale and perhaps money, so each case sets them
        // again. With 211 credits the demand is 210, which leaves 1 after the reparations.
        setCrew(spiritsWith(6), kPay);
        setMoney(211);
        KVShipMutiny* screen = openMutiny();
        ASSERT_NE(screen, nullptr);
        KVEGameCharacterModel* mutineer = crew().back();
        // Worked out before the tap, while the member still stands at 10. A small raise gives 30
        // and a large one 60, unless the member's maximum is lower.
        const int expectedSpirit = std::min(10 + c.spiritGain, mutineer->getMaxSpirit());
        ASSERT_TRUE(tapRow(screen, c.order));
        // The comparison covers the whole list, so an order row still on the screen would fail it
        // as well.
        EXPECT_EQ(rowTitles(screen), (std::vector<std::string>{"Mutiny Over", c.result})) << c.order;
        EXPECT_EQ(pendingState(), 2) << c.order;
        for (KVEGameCharacterModel* member : crew()) {
            EXPECT_EQ(committed(rowFormat("SELECT payRate FROM GameCharacter WHERE gameCharacterId = %d;",
                                          member->getGameCharacterId())),
                      c.pay)
                << c.order;
        }
        EXPECT_EQ(savedOf(mutineer, "spirit"), expectedSpirit) << c.order;
        EXPECT_EQ(committed("SELECT money FROM GameData;"), c.moneyAfter < 0 ? 211 : c.moneyAfter) << c.order;
        closeMutiny();
    }
}

TEST_F(ShipMutinyTest, InFightingResolvesEveryMutineer) {
    setCrew(spiritsWith(6), kPay);
    KVShipMutiny* screen = openMutiny();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tapRow(screen, "In-Fighting"));
    // Who dies depends on the fight, so the test takes the deaths from the crew that is left and
    // checks that the save and the report agree with it.
    const int left = static_cast<int>(crew().size());
    const int dead = kCrew - left;
    EXPECT_EQ(pendingState(), 2);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = (SELECT MIN(_id) FROM GameShip);"),
              left);
    const KVEGenericTableItem* report = rowTitled(screen, "Crew Killed");
    ASSERT_NE(report, nullptr);
    // Deaths and surrenders must add up to the six mutineers. With 8 members left, the text has to
    // say that 4 surrendered and 2 died.
    EXPECT_NE(report->getText().find(rowFormat("%d surrendered without harm and %d died.", 6 - dead, dead)),
              std::string::npos)
        << report->getText();
}

TEST_F(ShipMutinyTest, AMutinyIsPlayedFromTheRouterToItsEnd) {
    struct Case {
        const char* ending;  // an order, or a talent
        int talentType;      // 0: the order alone
        int stateAfter;      // the row's state once the mutiny is over
    };
    const Case cases[] = {
        {"Small Crew Pay Increase", 0, 2},
        {"Mutiny Speech", kSpeechTalent, 0},
    };
    // An order and a speech both close the mutiny on the screen, but only the order moves the
    // saved state to 2; after the speech it stays 0. The row itself goes only when "Mutiny Over"
    // is tapped.
    for (const Case& c : cases) {
        setCrew(spiritsWith(6), kPay);
        if (c.talentType != 0) giveTalent(crew().front(), c.talentType);
        KVShipMutiny* screen = openMutiny();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(tapRow(screen, c.ending)) << ::testing::PrintToString(rowTitles(screen));
        EXPECT_FALSE(screen->isMutinyOpen());
        EXPECT_EQ(pendingState(), c.stateAfter) << c.ending;
        ASSERT_EQ(rowTitles(screen).front(), "Mutiny Over");
        ASSERT_TRUE(tapRow(screen, "Mutiny Over"));
        advance(1.5f);
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE _id = %d;", pendingId)), 0);
        // Neither the mutiny screen nor the router that brought it may be left on top once the
        // transition has run.
        EXPECT_EQ(dynamic_cast<KVShipMutiny*>(topScreen()), nullptr) << c.ending;
        EXPECT_EQ(dynamic_cast<KVCombatRouter*>(topScreen()), nullptr) << c.ending;
        closeMutiny();
    }
}

TEST_F(ShipMutinyTest, LeavingAnOpenMutinyBringsItBackAndLeavingAnEndedOneDropsIt) {
    setCrew(spiritsWith(6), kPay);
    KVShipMutiny* screen = openMutiny();
    ASSERT_NE(screen, nullptr);
    // Leaving while the state is still 0 keeps the row, so the router makes a new screen for the
    // same mutiny.
    screen->keyBackClicked();
    advance(1.5f);
    auto* again = dynamic_cast<KVShipMutiny*>(topScreen());
    ASSERT_NE(again, nullptr);
    // The old pointer is only compared here and not used, since its screen has been left; all
    // later steps go through `again`.
    EXPECT_NE(again, screen);
    ASSERT_TRUE(tapRow(again, "Large Crew Pay Increase"));
    again->keyBackClicked();
    // This time the order has already ended the mutiny, so the same key removes the row and no
    // screen comes back.
    advance(1.5f);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE _id = %d;", pendingId)), 0);
    EXPECT_EQ(dynamic_cast<KVShipMutiny*>(topScreen()), nullptr);
}

TEST_F(ShipMutinyTest, OnlyTrustedHoldersOfferTheirTalents) {
    struct Case {
        int spirit;
        int trait;  // 0 none
        bool offered;
    };
    const Case cases[] = {{60, 0, true}, {10, 0, false}, {10, 75, true}, {10, 100, true}};
    for (const Case& c : cases) {
        setCrew(spiritsWith(6), kPay);
        // Member 1 is among the four that spiritsWith(6) keeps at 60, so the holder's morale comes
        // from the case alone. Trait 100 lifts a member at 10 when the mutiny opens, as the mood
        // test shows, while trait 75 lets a holder use the talent at low morale.
        KVEGameCharacterModel* holder = crew()[1];
        holder->setTraits(engine::CCArray::create());
        holder->setSpirit(c.spirit);
        if (c.trait != 0) giveTrait(holder, c.trait);
        const int talentId = giveTalent(holder, kSpeechTalent);
        KVShipMutiny* screen = openMutiny();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(rowTitled(screen, "Mutiny Speech") != nullptr, c.offered) << c.spirit << " spirit, trait " << c.trait;
        closeMutiny();
        // The talent is a row in the save and would outlast the case, so it is deleted to leave
        // one speech talent for each pass.
        changeSave(rowFormat("DELETE FROM GameTalent WHERE _id = %d;", talentId));
    }
}

TEST_F(ShipMutinyTest, MakingAnExampleTakesTheLowestMoraleMemberAndRaisesTheRest) {
    struct Case {
        int talentType;
        bool holderIsVictim;
        bool officerVictim;
        int logType;
    };
    const Case cases[] = {
        {kExampleTalent, false, false, 2},
        {kExampleTalent, true, false, 2},
        {kExecutionTalent, false, true, 3},
    };
    for (const Case& c : cases) {
        // The victim is the loyal member at 20 morale, not a mutineer.
        std::vector<int> spirits = spiritsWith(0);
        spirits[static_cast<size_t>(kCrew - 1)] = 20;
        setCrew(spirits, kPay);
        std::vector<KVEGameCharacterModel*> members = crew();
        KVEGameCharacterModel* victim = members.back();
        KVEGameCharacterModel* holder = c.holderIsVictim ? victim : members[1];
        // Member 2 is neither the victim, who is last, nor the holder, and so stands for the rest
        // of the crew.
        KVEGameCharacterModel* witness = members[2];
        victim->setCrewTypeId(c.officerVictim ? 2 : 3);
        holder->setStoredSkill(kIntimidate, 7);
        if (c.holderIsVictim) giveTrait(holder, 75);  // a loyal holder may use it at low morale
        // The log text, the raise and the victim's id are taken before the tap, because the
        // victim, who in one case is also the holder, is gone from the crew afterwards.
        const std::string log =
            rowFormat("%s%s, a level", c.officerVictim ? "Officer " : "", victim->getDisplayName().c_str());
        const int raise = holder->getSkillByKey("SKILLS_INTIMIDATE") + 40;
        // The stored skill of 7 plus 40 is the least the raise can be; the holder's effective
        // skill may be higher. From 60 the witness would reach at least 107, so the maximum is
        // applied below.
        ASSERT_GE(raise, 47);
        const int victimId = victim->getGameCharacterId();
        const int witnessSpirit = std::min(60 + raise, witness->getMaxSpirit());
        // SUM over no rows is NULL, which COALESCE turns into 0. Counting before the tap lets the
        // later check ask for exactly one more.
        const int examples = committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 5;");
        giveTalent(holder, c.talentType);
        KVShipMutiny* screen = openMutiny();
        ASSERT_NE(screen, nullptr);
        const std::string talentName = c.talentType == kExampleTalent ? "Make an Example" : "Execution without Trial";
        ASSERT_TRUE(tapRow(screen, talentName)) << ::testing::PrintToString(rowTitles(screen));
        EXPECT_EQ(map->getShipSprite()->findCrewMember(victimId), nullptr);
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameCharacterId = %d;", victimId)), 0);
        EXPECT_EQ(committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 5;"), examples + 1);
        // The doubled percent sign leaves one for LIKE, so the entry only has to begin with the
        // name. Names such as "Hand 1" can recur after growCrew, hence the newest entry is taken.
        EXPECT_EQ(committed(rowFormat("SELECT entryTypeId FROM CaptainsLog WHERE logEntry LIKE '%s%%' "
                                      "ORDER BY _id DESC LIMIT 1;",
                                      log.c_str())),
                  c.logType);
        EXPECT_EQ(savedOf(witness, "spirit"), witnessSpirit);
        const KVEGenericTableItem* raised = rowTitled(screen, talentName);
        ASSERT_NE(raised, nullptr);
        EXPECT_NE(raised->getText().find(rowFormat("raised by %d.", raise)), std::string::npos) << raised->getText();
        // Making an example raises morale but does not itself close the pending row, which keeps
        // the state it was inserted with.
        EXPECT_EQ(pendingState(), 0);
        closeMutiny();
        // Replaces the dead member so that the next case has ten again. The game is reopened, so
        // `members`, `holder` and `witness` are not used past this point.
        ASSERT_NO_FATAL_FAILURE(growCrew(kCrew));
    }
}

}  // namespace
