// The seeded table of the conscript screen's pressings played on the
// screen: each case writes a won ship fight, opens the conscript screen
// through the victory's order, seeds the generator and presses members by
// name as the player confirms them.
#include <string>

#include <gtest/gtest.h>

#include "ConscriptStage.h"
#include "SeededConscripts.h"
#include "SeededVictoryOrders.h"
#include "models/GameRandom.h"
#include "tests/outcomes/ScreenRowTexts.h"
#include "models/KVEGameTalentModel.h"

namespace {

// Plays the shared cases through the real screen in one game and compares the differences they
// leave in the save and among the victory's report rows. For each case the talent is written
// first, then the screen is opened, the starting figures are read, the generator is seeded and the
// members are pressed; the cleanup at the end keeps talent and pending fight out of the next case.
// The small helpers feed that loop: a query over the save, a search of the shown cards by name,
// and the captain's talent.
class ConscriptSeededTest : public ConscriptStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1280, 800)); }

    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
    // The index is good until the next pressing, which takes a card out of the grid; -1 means the
    // name is not shown.
    int shownIndexOf(KVCombatResolutionVictoryEnslave* screen, const std::string& name) {
        const std::vector<std::string> names = shownNames(screen);
        for (unsigned int i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void givePressTalent() {
        KVEGameTalentModel* talent = KVEGameTalentModel::create();
        talent->setGameCharacterId(map->getShipSprite()->getCaptain()->getId());
        talent->setTalentType(kPressGangTalentType);
        talent->setTalentLevel(1);
        map->getGameDb()->insertGameTalent(talent);
    }
};

}  // namespace

TEST_F(ConscriptSeededTest, ThePressingsLeaveTheTablesFigures) {
    for (const SeededConscripts& c : seededConscripts()) {
        SCOPED_TRACE(c.name);
        if (c.pressTalent) {
            givePressTalent();
        }
        KVCombatResolutionVictoryEnslave* screen = openConscript(c.berths, c.aiType, c.faction);
        ASSERT_NE(screen, nullptr);
        const int scoreBefore = pressedScore(query());
        const int repBefore = reputationOverAll(query());
        const int weightedBefore = reputationByFaction(query());
        const int logBefore = lastLogRow(query());
        // The victory may already carry rows, so the ones to compare start at this count.
        const unsigned int rowsBefore = victory->getReportRows()->count();
        std::string pressed;
        // Seeded after the opening, whose own draws would otherwise shift the table's figures.
        setRandomSeed(kSeededConscriptSeed);
        for (const std::string& name : c.members) {
            const int index = shownIndexOf(screen, name);
            ASSERT_GE(index, 0) << name;
            KVEGameCharacterModel* member = candidate(screen, index);
            // Name and id are copied before the pressing, so the figures do not rely on the card
            // still being there.
            const std::string shownName = member->getDisplayName();
            const int id = member->getGameCharacterId();
            const int traitsBefore = lastTraitRow(query());
            ASSERT_TRUE(screen->pressMember(index));
            pressed += pressedFigures(query(), shownName, id, traitsBefore);
        }
        // Drawn straight after the last pressing, so it tells whether the pressings took the
        // expected number of draws.
        const int nextDraw = randomBelow(1000000);
        expectConscriptFigures(
            c, {pressed, pressedScore(query()) - scoreBefore, reputationOverAll(query()) - repBefore,
                reputationByFaction(query()) - weightedBefore, nextDraw, rowTexts(victory->getReportRows(), rowsBefore),
                pressedLog(map->getGameDb(), gameTurn(), logBefore)});
        backToMap();
        changeSave("DELETE FROM GameTalent WHERE talentType = 740; DELETE FROM GameCombatPending;");
    }
}
