// The conscript screen's pressings on their rules alone: the seeded table
// of the pressings played on the conscripts' rules over a launched
// captain's game, with no stage and no screen, to the figures the conscript
// screen gives; and, on a small save, a star tapped on a candidate, kept on
// that candidate's row.
#include <string>

#include <gtest/gtest.h>

#include "SeededConscripts.h"
#include "WonFightFixture.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVConscriptOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameTalentModel.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

class ConscriptOutcomeTest : public WonFightFixture {
protected:
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }
    // Our plain crew shrinks to leave berths free, as the screen's stage
    // leaves them.
    void freeBerths(int berths) {
        const int wanted = map->getShipSprite()->crewCapacity() - berths;
        const int aboard = map->getGameDb()->countGameCharacterCrewByShip(game->ourShipId());
        if (aboard > wanted) {
            changeSave(
                rowFormat("UPDATE GameCharacter SET gameShipId = 0 WHERE _id IN (SELECT _id FROM GameCharacter "
                          "WHERE gameShipId = %d AND crewTypeId = 3 ORDER BY _id DESC LIMIT %d);",
                          game->ourShipId(), aboard - wanted));
        }
    }
    static KVEGameCharacterModel* named(engine::CCArray* crew, const std::string& name) {
        for (unsigned int i = 0; i < crew->count(); ++i) {
            auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
            if (member->getDisplayName() == name) {
                return member;
            }
        }
        return nullptr;
    }
};

// The beaten ship's plain crew on a small save.
class ConscriptStarTest : public SmallResultSave {
protected:
    static constexpr int kBeatenShip = 2;
    static constexpr int kPlainCrew = 3;
    // The won fight against the beaten ship, as the conscript screen reads it.
    KVVictoryOutcomeSetup beatenCrew() {
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatShipId(kBeatenShip);
        KVVictoryOutcomeSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.game = &game;
        setup.reports = &reports;
        return setup;
    }
    RecordedReports reports;
};

}  // namespace

TEST_F(ConscriptOutcomeTest, TheSeededPressingsGiveTheScreensFigures) {
    for (const SeededConscripts& c : seededConscripts()) {
        SCOPED_TRACE(c.name);
        changeSave("DELETE FROM GameTalent WHERE talentType = 740;");
        if (c.pressTalent) {
            KVEGameTalentModel* talent = KVEGameTalentModel::create();
            talent->setGameCharacterId(map->getShipSprite()->getCaptain()->getId());
            talent->setTalentType(kPressGangTalentType);
            talent->setTalentLevel(1);
            map->getGameDb()->insertGameTalent(talent);
        }
        KVConscriptOutcome conscripts(wonFight(c.faction, c.aiType, false));
        freeBerths(c.berths);
        reports.rows.clear();
        const int scoreBefore = pressedScore(query());
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int logBefore = lastLogRow(query());
        std::string pressed;
        setRandomSeed(kSeededConscriptSeed);
        engine::CCArray* crew = conscripts.candidates();
        for (const std::string& name : c.members) {
            KVEGameCharacterModel* member = named(crew, name);
            ASSERT_NE(member, nullptr) << name;
            const int traitsBefore = lastTraitRow(query());
            ASSERT_TRUE(conscripts.press(member));
            pressed += pressedFigures(query(), name, member->getGameCharacterId(), traitsBefore);
        }
        const int nextDraw = randomBelow(1000000);
        expectConscriptFigures(c, {pressed, pressedScore(query()) - scoreBefore, reputation() - repBefore,
                                   weightedReputation() - weightedBefore, nextDraw, reports.rows,
                                   pressedLog(map->getGameDb(), committed("SELECT turn FROM GameData;"), logBefore)});
    }
}

TEST_F(ConscriptStarTest, ATappedStarStaysOnItsCandidateThroughItsColours) {
    addCrewMember(kBeatenShip, "First Hand", kPlainCrew);
    addCrewMember(kBeatenShip, "Second Hand", kPlainCrew);
    KVConscriptOutcome conscripts(beatenCrew());
    engine::CCArray* crew = conscripts.candidates();
    ASSERT_EQ(crew->count(), 2u);
    // The member's crew row and its character row have different ids here.
    auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(1));
    ASSERT_NE(member->getId(), member->getGameCharacterId());
    const std::string starredElsewhere =
        rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE isStarred != 0 AND _id != %d;", member->getId());
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        EXPECT_EQ(conscripts.star(member), expected);
        EXPECT_EQ(savedValue(rowFormat("SELECT isStarred FROM GameCharacter WHERE _id = %d;", member->getId())),
                  expected);
        EXPECT_EQ(member->getIsStarred(), expected);
        EXPECT_EQ(savedValue(starredElsewhere), 0) << "no other member's star moved";
    }
}
