// The defeat screen against a table of outcomes: each case writes a lost
// (or surrendered) ship fight with its outcome code over a launched
// captain's game, lets the router open the screen, and checks the rows of
// the save the outcome leaves, before and after Depart.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kRawSpice = 17;  // needs a trade permit of 1
constexpr int kBiomass = 1;    // needs none

class ShipDefeatTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1280, 800, nullptr));
        setRandomSeed(5);
    }

public:
    // What the table's cases read.
    using ShipOutcomeStage::committed;
    using ShipOutcomeStage::gameTurn;
    using ShipOutcomeStage::map;
    using ShipOutcomeStage::rUsed;
    using ShipOutcomeStage::shown;

    // Our hold: one line of raw spice and one of biomass.
    void loadTwoLines() {
        changeSave(
            rowFormat("DELETE FROM ShipCargo WHERE gameShipId = %d;"
                      "INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                      "VALUES (%d, %d, 1, 12, 2400), (%d, %d, 1, 30, 300);",
                      ourShipId(), ourShipId(), kRawSpice, ourShipId(), kBiomass));
    }
    void setPermit(int faction, int permit) { map->getCharacterRank(faction)->setPermit(permit); }
    int cargoLines() {
        return committed(rowFormat("SELECT COUNT(*) FROM ShipCargo WHERE gameShipId = %d;", ourShipId()));
    }
    int cargoLinesOf(int resource) {
        return committed(rowFormat("SELECT COUNT(*) FROM ShipCargo WHERE gameShipId = %d AND cargoTypeId = %d;",
                                   ourShipId(), resource));
    }
    bool showsRow(const std::string& title) {
        auto* screen = shown<KVCombatResolutionDefeat>();
        if (screen == nullptr) {
            return false;
        }
        engine::CCArray* rows = screen->getCommands();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i))->getTitle() == title) {
                return true;
            }
        }
        return false;
    }
    void depart() {
        shown<KVCombatResolutionDefeat>()->chooseCommand(0);
        settle("the departure");
    }
};

struct DefeatCase {
    const char* name;
    int state;  // 1 defeat, 4 surrender
    int code;
    int defeatMode;
    std::function<void(ShipDefeatTest&)> before;
    std::function<void(ShipDefeatTest&, int turnBefore, int rUsedBefore)> after;
};

}  // namespace

TEST_F(ShipDefeatTest, EachOutcomeLeavesItsRows) {
    const std::vector<DefeatCase> cases = {
        {"looted without a permit", 1, KVDefeatLooted, 0,
         [](ShipDefeatTest& t) {
             t.loadTwoLines();
             t.setPermit(kEnemyFaction, 0);
         },
         [](ShipDefeatTest& t, int, int) {
             EXPECT_EQ(t.cargoLines(), 0);
             EXPECT_TRUE(t.showsRow("Looted"));
             EXPECT_TRUE(t.showsRow("Raw Spice"));
         }},
        {"looted with a permit of 2", 4, KVDefeatLooted, 0,
         [](ShipDefeatTest& t) {
             t.loadTwoLines();
             t.setPermit(kEnemyFaction, 2);
         },
         [](ShipDefeatTest& t, int, int) {
             EXPECT_EQ(t.cargoLines(), 2);
             EXPECT_TRUE(t.showsRow("Protected by Trade Permit"));
         }},
        {"searched without a permit", 1, KVDefeatSearched, 0,
         [](ShipDefeatTest& t) {
             t.loadTwoLines();
             t.setPermit(kEnemyFaction, 0);
         },
         [](ShipDefeatTest& t, int, int) {
             EXPECT_EQ(t.cargoLinesOf(kRawSpice), 0);
             EXPECT_EQ(t.cargoLinesOf(kBiomass), 1);
             EXPECT_TRUE(t.showsRow("Illegal Cargo Seized"));
         }},
        {"prison with no reputation", 1, KVDefeatPrison, 0,
         [](ShipDefeatTest& t) { t.map->getCharacterRank(kEnemyFaction)->setRep(0); },
         [](ShipDefeatTest& t, int turnBefore, int) {
             EXPECT_EQ(t.gameTurn(), turnBefore + 520);
             EXPECT_EQ(t.map->rumorLifecycles, 11);
         }},
        {"executed in a merciful game", 1, KVDefeatExecuted, 0, nullptr,
         [](ShipDefeatTest& t, int, int rUsedBefore) {
             EXPECT_EQ(t.rUsed(), rUsedBefore + 1);
             EXPECT_FALSE(t.shown<KVCombatResolutionDefeat>()->isCaptainDead());
         }},
        {"ship destroyed in a merciful game", 1, KVDefeatShipDestroyed, 0,
         [](ShipDefeatTest& t) { t.map->getShipSprite()->getShip()->setHull(0); },
         [](ShipDefeatTest& t, int, int rUsedBefore) {
             KVEGameShipModel* ship = t.map->getShipSprite()->getShip();
             EXPECT_EQ(t.committed(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ship->getId())),
                       ship->getHullMax() / 2);
             EXPECT_EQ(t.rUsed(), rUsedBefore + 1);
         }},
        {"disgraced", 1, KVDefeatDisgraced, 0,
         [](ShipDefeatTest& t) { t.map->getCharacterRank(kEnemyFaction)->setRep(20); },
         [](ShipDefeatTest& t, int, int) {
             EXPECT_LT(t.committed(rowFormat("SELECT rep FROM CharacterRank WHERE factionId = %d;", kEnemyFaction)),
                       20);
             EXPECT_TRUE(t.showsRow("Reputation Lost"));
         }},
    };
    for (const DefeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        map->getGameData()->setDefeatMode(c.defeatMode);
        if (c.before) {
            c.before(*this);
        }
        map->rumorLifecycles = 0;
        const int turnBefore = gameTurn();
        const int rUsedBefore = rUsed();
        openResult(c.state, c.code);
        ASSERT_NE(shown<KVCombatResolutionDefeat>(), nullptr);
        c.after(*this, turnBefore, rUsedBefore);
        depart();
        EXPECT_EQ(leftOfCombat(), 0);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
}

// The morale line tells what the crew lost: picks of a member already at
// no morale take nothing, and the text says so.
TEST_F(ShipDefeatTest, TheMoraleLineTellsWhatTheCrewLost) {
    loadTwoLines();
    setPermit(kEnemyFaction, 2);
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        static_cast<KVEGameCharacterModel*>(element->getObject())->setSpirit(0);
    }
    openResult(4, KVDefeatLooted);
    auto* screen = shown<KVCombatResolutionDefeat>();
    ASSERT_NE(screen, nullptr);
    std::string text;
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row->getTitle() == "Crew Morale and Experience") {
            text = row->getText();
        }
    }
    EXPECT_NE(text.find("and lost 0 Morale."), std::string::npos) << text;
}

// Faction 12's searchers honour the permit any of the nine great factions
// gives the captain; its rank row is known by its faction, whatever the
// row's own id.
TEST_F(ShipDefeatTest, FactionTwelveHonoursAGreatFactionsPermit) {
    loadTwoLines();
    map->getCharacterRank(12)->setId(112);
    map->getCharacterRank(12)->setPermit(0);
    map->getCharacterRank(12)->setEdict(0);
    setPermit(9, 1);
    openResult(1, KVDefeatSearched, 12);
    EXPECT_EQ(cargoLinesOf(kRawSpice), 1);
    EXPECT_EQ(cargoLinesOf(kBiomass), 1);
    EXPECT_FALSE(showsRow("Illegal Cargo Seized"));
}

// A permadeath defeat still closes the fight's records (row, enemy ship,
// effects) before the region map ends the career.
TEST_F(ShipDefeatTest, APermadeathDefeatDepartsProperly) {
    map->getGameData()->setDefeatMode(2);
    changeSave("DELETE FROM GameShipEffect;");
    openResult(1, KVDefeatCaptainKilled);
    auto* screen = shown<KVCombatResolutionDefeat>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isCaptainDead());
    EXPECT_NE(screen->resultText().find("GAME OVER!"), std::string::npos);
    depart();
    EXPECT_EQ(leftOfCombat(), 0);
    bool gameOver = false;
    for (const KVPendingMapAction& action : map->takeQueuedActions()) {
        gameOver = gameOver || action.type == static_cast<int>(KVMapActionType::GameOver);
    }
    EXPECT_TRUE(gameOver);
}

// The outcome is stored with the row's mark: a game left on the defeat
// screen and continued shows it again without serving the sentence twice.
TEST_F(ShipDefeatTest, AQuitAndContinuedDefeatDoesNotRepeatItsOutcome) {
    map->getCharacterRank(kEnemyFaction)->setRep(0);
    const int turnBefore = gameTurn();
    openResult(1, KVDefeatPrison);
    ASSERT_EQ(gameTurn(), turnBefore + 520);
    reopenRouter();
    ASSERT_NE(shown<KVCombatResolutionDefeat>(), nullptr);
    EXPECT_EQ(gameTurn(), turnBefore + 520);
    EXPECT_TRUE(showsRow("Prison"));
    depart();
    EXPECT_EQ(leftOfCombat(), 0);
}

struct ContinuedDefeatCase {
    const char* name;
    int code;
    std::function<void(ShipDefeatTest&)> before;
    std::vector<const char*> rows;  // titles the first showing must hold
};

// A game left on the defeat screen and continued shows every row the
// outcome first showed, drawn amounts and taken cargo included; Depart
// leaves nothing of them in the save.
TEST_F(ShipDefeatTest, AContinuedDefeatShowsTheRowsItFirstShowed) {
    const std::vector<ContinuedDefeatCase> cases = {
        {"looted",
         KVDefeatLooted,
         [](ShipDefeatTest& t) {
             t.loadTwoLines();
             t.setPermit(kEnemyFaction, 0);
         },
         {"Looted", "Raw Spice", "Biomass", "Crew Morale and Experience"}},
        {"disgraced",
         KVDefeatDisgraced,
         [](ShipDefeatTest& t) { t.map->getCharacterRank(kEnemyFaction)->setRep(20); },
         {"Disgraced", "Reputation Lost", "Crew Experience"}},
        {"reported",
         KVDefeatReported,
         [](ShipDefeatTest& t) { t.map->getCharacterRank(kEnemyFaction)->setRep(20); },
         {"Reported", "Reputation Lost", "Crew Experience"}},
        {"ship destroyed", KVDefeatShipDestroyed, nullptr, {"Ship Destroyed"}},
    };
    for (const ContinuedDefeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) {
            c.before(*this);
        }
        openResult(1, c.code);
        ASSERT_NE(shown<KVCombatResolutionDefeat>(), nullptr);
        for (const char* title : c.rows) {
            EXPECT_TRUE(showsRow(title)) << title;
        }
        const std::string first = screenRowTexts(shown<KVCombatResolutionDefeat>());
        reopenRouter();
        ASSERT_NE(shown<KVCombatResolutionDefeat>(), nullptr);
        EXPECT_EQ(screenRowTexts(shown<KVCombatResolutionDefeat>()), first);
        depart();
        EXPECT_EQ(leftOfCombat(), 0);
        EXPECT_EQ(keptResultEntries(), 0);
        backToMap();
    }
}
