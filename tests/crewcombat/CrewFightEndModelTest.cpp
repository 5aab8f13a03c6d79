// The end of a crew fight on its model alone: a surrender refused where the
// fight's row forbids one; a surrender to raiders who spare nobody, every
// one of ours falling and the fight's row left lost; one with survivors,
// whose row is left lost all the same; a victory whose row
// the save keeps won; and the fight handed over once its row holds the
// result, with nothing left queued.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightOnModel.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"

namespace {

constexpr int kXenoFaction = 50;

// What the fight showed of its end.
class EndView : public KVCrewFightView {
public:
    void fighterCollapsed(KVEGameCharacterModel* fighter, const Blasts*, Collapse how) override {
        if (how == Surrendered) {
            collapsed.push_back(fighter->getDisplayName());
        }
    }
    void fightDecided(bool won, const std::string& title, const std::string& subtitle) override {
        decided = (won ? "won: " : "lost: ") + title + " " + subtitle;
    }
    void fightClosed() override { ++closed; }

    std::vector<std::string> collapsed;
    std::string decided;
    int closed = 0;
};

class CrewFightEndModelTest : public CrewFightOnModel {
protected:
    // Serves every queued step to the fight's close; false when it never closed.
    bool serveToClose() {
        KVCrewCombatAction entry;
        for (int served = 0; served < 4000 && view.closed == 0 && fight->queues().popAction(entry); ++served) {
            steps->serve(entry);
        }
        return view.closed == 1;
    }
    int savedState() {
        return committed(
            rowFormat("SELECT combatState * 10 + resTypeId FROM GameCombatPending WHERE _id = %d;", row->getId()));
    }

    EndView view;
};

TEST_F(CrewFightEndModelTest, ASurrenderIsRefusedWhereTheFightForbidsOne) {
    struct Case {
        int aiType;
        bool allowed;
        const char* text;
    };
    const Case cases[] = {
        {1, true, ""},
        {8, false, "We must fight this fight to the end and make it look real!"},
        {9, false, "There is no chance to escape the vault!"},
    };
    for (const Case& c : cases) {
        openFight(addCrewFight(1, 1, c.aiType), &view);
        KVCrewFight::Refusal refusal;
        EXPECT_EQ(steps->maySurrender(refusal), c.allowed) << "aiType " << c.aiType;
        EXPECT_EQ(refusal.text, c.text) << "aiType " << c.aiType;
        EXPECT_EQ(refusal.title, c.allowed ? "" : "Cannot Surrender") << "aiType " << c.aiType;
    }
}

TEST_F(CrewFightEndModelTest, ASurrenderToRaidersWhoSpareNobodyLosesEveryFighterAndTheFight) {
    setRandomSeed(11);
    openFight(addCrewFight(2, 2, 1, kXenoFaction), &view);
    steps->surrender();
    ASSERT_TRUE(serveToClose());
    EXPECT_EQ(view.collapsed.size(), 2u) << "every one of ours falls";
    EXPECT_EQ(fight->fighterCount(kCrewSideOurs), 0);
    EXPECT_EQ(view.decided, "lost: Surrendered! Our combat team has laid down their weapons");
    EXPECT_TRUE(steps->hasEnded());
    EXPECT_EQ(savedState(), KVCombatStateDefeat * 10 + 5);
    EXPECT_TRUE(fight->queues().isEmpty());
}

// Raiders who spare some leave survivors on our line: no fall loses the
// fight, so the surrender itself must write it lost, or the game would go
// on into the fight again.
TEST_F(CrewFightEndModelTest, ASurrenderWithSurvivorsIsWrittenLost) {
    setRandomSeed(5);
    openFight(addCrewFight(4, 2, 1), &view);
    fight->queues().clear();
    steps->surrender();
    ASSERT_TRUE(serveToClose());
    ASSERT_GE(fight->fighterCount(kCrewSideOurs), 1) << "the case needs a survivor: try another seed";
    EXPECT_LT(view.collapsed.size(), 4u);
    EXPECT_EQ(view.decided, "lost: Surrendered! Our combat team has laid down their weapons");
    EXPECT_EQ(savedState(), KVCombatStateDefeat * 10 + 5);
    EXPECT_TRUE(fight->queues().isEmpty());
}

TEST_F(CrewFightEndModelTest, AVictoryIsKeptInTheSavedRowBeforeTheFightHandsOver) {
    setRandomSeed(3);
    openFight(addCrewFight(1, 1), &view);
    fight->queues().clear();
    steps->serve(KVCrewCombatAction::bare(KVCrewActionVictory));
    // A second declaration, queued before the first was served, changes nothing.
    steps->serve(KVCrewCombatAction::bare(KVCrewActionDefeat));
    EXPECT_EQ(view.decided, "won: Victory! Enemy defeated");
    ASSERT_TRUE(serveToClose());
    EXPECT_EQ(savedState(), KVCombatStateVictory * 10 + 3);
    EXPECT_TRUE(fight->queues().isEmpty());
}

}  // namespace
