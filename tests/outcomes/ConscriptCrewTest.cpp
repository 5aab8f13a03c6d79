// The conscript screen over the victory screen: what a pressing leaves in
// the save and on the victory screen, the filters and sorts of the grid,
// and the screen closing once the last berth is filled.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConscriptStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/RowText.h"

namespace {

// Opens the conscript screen over a won fight, drives it by direct calls (pressing, answering the
// dialog, filtering, sorting) and then compares the save, our ship and the victory's report rows
// with what was there before. The fixture's victory pointer is set by openConscript, so the screen
// has to be opened before a row is looked up on it. Tests that play several cases in one game
// return to the map and delete the pending fight after each, since the save carries over from one
// case to the next.
constexpr int kPressGangTalent = 740;

class ConscriptCrewTest : public ConscriptStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1600, 980));
        // Seeded after the game is open, so the draws a test sees do not depend on how many the
        // opening took.
        setRandomSeed(5);
    }
};

TEST_F(ConscriptCrewTest, APressingMovesTheMemberAboardWithItsMoraleTraitsAndReport) {
    struct Case {
        int talentResult;  // -1: no conscription talent in the crew
        bool lowCeiling;   // the member's morale maximum lies below what the talent gives
        int traitRows;     // rolled and home-zone traits written: 2 rolled unless the talent's Charisma case
    };
    // Without the talent a member comes aboard at 25 morale with two rolled traits; with it
    // nothing is rolled, and morale follows the captain's Charisma up to the member's own maximum.
    const Case cases[] = {{-1, false, 2}, {1, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        // The talent goes to the captain, and into the save before the screen opens, so it is
        // there for whatever the screen reads.
        if (c.talentResult >= 0) {
            KVEGameTalentModel* talent = KVEGameTalentModel::create();
            talent->setGameCharacterId(map->getShipSprite()->getCaptain()->getId());
            talent->setTalentType(kPressGangTalent);
            talent->setTalentLevel(1);
            map->getGameDb()->insertGameTalent(talent);
        }
        KVCombatResolutionVictoryEnslave* screen = openConscript(3);
        ASSERT_NE(screen, nullptr);
        ASSERT_GT(screen->getShownCrew()->count(), 0u);
        KVEGameCharacterModel* member = candidate(screen, 0);
        // Resilience and Wisdom of 1 pull the member's morale maximum down; the assertion below
        // proves it really falls under Charisma + 60, without which this case would repeat the one
        // before it.
        if (c.lowCeiling) {
            member->setAttResilience(1);
            member->setAttWisdom(1);
        }
        const int id = member->getGameCharacterId();
        const int charisma = map->getShipSprite()->getCaptain()->getAttCharisma();
        // With Charisma 20 the talent offers 80: a member whose maximum is 100 gets 80, one whose
        // maximum is 70 gets 70.
        const int expected = c.talentResult == 1 ? std::min(charisma + 60, member->getMaxSpirit()) : 25;
        if (c.lowCeiling) {
            ASSERT_LT(member->getMaxSpirit(), charisma + 60);
        }
        // SUM over no rows is NULL, so COALESCE turns a save without such a score into 0. The
        // later check wants this figure plus 1.
        const int pressed = committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 23;");
        // The doubled percent sign comes out of the formatting as one, the LIKE wildcard, so the
        // entry is matched by its opening and the level and origin after it are free.
        const std::string logCount = rowFormat(
            "SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 14 AND logEntry LIKE 'Pressed %s, a level%%';",
            member->getDisplayName().c_str());
        const int logged = committed(logCount);
        const int traitsBefore =
            committed(rowFormat("SELECT COUNT(*) FROM GameCharacterTrait WHERE gameCharacterId = %d;", id));
        ASSERT_TRUE(screen->pressMember(0));
        EXPECT_EQ(committed(rowFormat("SELECT gameShipId FROM GameCharacter WHERE gameCharacterId = %d;", id)),
                  ourShipId());
        EXPECT_EQ(savedSpirit(id), expected) << "talent " << c.talentResult << (c.lowCeiling ? ", low ceiling" : "");
        EXPECT_LE(savedSpirit(id), member->getMaxSpirit());
        // A member with a home zone gets three more trait rows on top of the rolled ones: 2 + 3 =
        // 5 without the talent, 0 + 3 = 3 with it.
        const int homeTraits = member->getHomeMapZoneId() > 0 ? 3 : 0;
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacterTrait WHERE gameCharacterId = %d;", id)),
                  traitsBefore + c.traitRows + homeTraits);
        EXPECT_EQ(committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 23;"), pressed + 1);
        EXPECT_EQ(committed(logCount), logged + 1);
        EXPECT_NE(rowTitled(victory, "Crew Pressed"), nullptr);
        // The running ship must know the member too, not just the save.
        EXPECT_NE(map->getShipSprite()->findCrewMember(id), nullptr);
        backToMap();
        // The next case inserts a talent of its own, so this one has to go or the captain would
        // hold two.
        changeSave("DELETE FROM GameTalent WHERE talentType = 740; DELETE FROM GameCombatPending;");
    }
}

TEST_F(ConscriptCrewTest, TheLastBerthClosesTheScreenAndAFreeOneKeepsItOpen) {
    struct Case {
        int berths;
        bool stillShown;
    };
    // One pressing out of two free berths leaves one, so the screen stays; out of one it leaves
    // none, so the screen closes.
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        KVCombatResolutionVictoryEnslave* screen = openConscript(c.berths);
        ASSERT_NE(screen, nullptr);
        // Counted before the pressing, because the screen may be gone afterwards; below, it is
        // touched again just in the case that keeps it open.
        const size_t before = screen->getShownCrew()->count();
        ASSERT_GT(before, 0u);
        ASSERT_TRUE(screen->pressMember(0));
        settle("the member to be taken");
        EXPECT_EQ(shown<KVCombatResolutionVictoryEnslave>() != nullptr, c.stillShown) << c.berths << " berths";
        if (c.stillShown) {
            EXPECT_EQ(screen->getShownCrew()->count(), before - 1);
        }
        EXPECT_NE(rowTitled(victory, "Crew Pressed"), nullptr);
        backToMap();
        changeSave("DELETE FROM GameCombatPending;");
    }
}

TEST_F(ConscriptCrewTest, ANoOrAClosedDialogPressesNobody) {
    KVCombatResolutionVictoryEnslave* screen = openConscript(2);
    ASSERT_NE(screen, nullptr);
    const int aboard = map->getGameDb()->countGameCharacterCrewByShip(ourShipId());
    // Both answers decline. The touch selects card 0 and the answer must put the selection back to
    // -1, so no later answer can act on a stale card.
    for (int answer : {2, -1}) {
        screen->itemTouched(screen->getGridView(), nullptr, 0);
        EXPECT_EQ(screen->getSelectedIndex(), 0);
        screen->onDialogResult(1, answer);
        EXPECT_EQ(screen->getSelectedIndex(), -1);
    }
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d AND crewTypeId = 3;",
                                  ourShipId())),
              aboard);
    EXPECT_EQ(rowTitled(victory, "Crew Pressed"), nullptr);
}

TEST_F(ConscriptCrewTest, EveryOfferedFilterCanShowSomeone) {
    KVCombatResolutionVictoryEnslave* screen = openConscript(2);
    ASSERT_NE(screen, nullptr);
    KVEGameCharacterModel* member = candidate(screen, 0);
    int count = 0;
    // The call also writes the number of codes into count, so the loop depends on it having run
    // first.
    const int* codes = KVCombatResolutionVictoryEnslave::filterCodes(count);
    for (int i = 0; i < count; ++i) {
        const int code = codes[i];
        // The member is made to fit the filter where a member can.
        member->setIsStarred(code >= 10 && code <= 13 ? code - 9 : 0);
        // Filter 9 needs a wounded member; for the other codes health goes back to full, so the
        // wound does not linger into later rounds.
        member->setHealth(code == 9 ? 1 : member->getMaxHealth());
        // Chosen after the member is changed, so the filter judges the new star and health.
        screen->chooseFilter(code);
        if (code == 2 || code == 6 || code == 7) continue;  // the member's jobs decide these
        EXPECT_GT(screen->getShownCrew()->count(), 0u) << "filter " << code;
    }
    for (int never : {5, 15}) {
        EXPECT_EQ(std::count(codes, codes + count, never), 0) << "filter " << never << " can match no conscript";
    }
}

TEST_F(ConscriptCrewTest, NamesSortAlphabeticallyBothWays) {
    KVCombatResolutionVictoryEnslave* screen = openConscript(2);
    ASSERT_NE(screen, nullptr);
    engine::CCArray* all = screen->getCandidates();
    ASSERT_GE(all->count(), 3u);
    // Three named as the players would see them; any others sort first.
    const char* names[] = {"Bax", "Abe", "Aby"};
    // The whole candidate list is renamed, so no other name can land among the three. Their
    // starting order, Bax, Abe, Aby, is sorted neither way, and Abe and Aby differ just in the
    // third letter, so a sort on first letters would not pass.
    for (unsigned int i = 0; i < all->count(); ++i) {
        static_cast<KVEGameCharacterModel*>(all->objectAtIndex(i))->setDisplayName(i < 3 ? names[i] : "Aa");
    }
    screen->chooseSort(3);
    std::vector<std::string> za = shownNames(screen);
    // Z to A puts the three at the front and the "Aa" filler behind them; A to Z below puts them
    // at the end, hence the count from the back.
    EXPECT_EQ(std::vector<std::string>(za.begin(), za.begin() + 3), (std::vector<std::string>{"Bax", "Aby", "Abe"}));
    screen->chooseSort(2);
    std::vector<std::string> az = shownNames(screen);
    EXPECT_EQ(std::vector<std::string>(az.end() - 3, az.end()), (std::vector<std::string>{"Abe", "Aby", "Bax"}));
}

}  // namespace
