// The encounter preamble on a launched captain's game, opened by the combat
// router: each order against the pending row and the save after it, the
// orders that keep the preamble open, the one ending of an encounter, the
// retreat key, and the arrival effects applied once per opening.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTraitIds.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "tests/support/CommandRowInView.h"
#include "tests/support/NodeSearch.h"

namespace {

class PreambleOutcomesTest : public CombatStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr)); }

    // The preamble of a new encounter with a captain of the type and faction.
    KVCombatShipPreamble* openPreamble(int aiType, int faction, int hostility) {
        pendingId = addPending(1, -1, addEnemyShip(faction, true), aiType, hostility);
        pushRouter();
        auto* preamble = dynamic_cast<KVCombatShipPreamble*>(topScreen());
        EXPECT_NE(preamble, nullptr);
        return preamble;
    }
    // The row index of an offered order; -1 when it is not offered.
    int rowOf(KVCombatShipPreamble* preamble, int order) {
        engine::CCArray* rows = preamble->getCommands();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            if (row->getItemId() == 1 && row->getType() == order && row->getDisabled() == 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int column(const char* name) { return pendingColumn(pendingId, name); }
    int money() { return committed("SELECT money FROM GameData LIMIT 1;"); }
    // The launched crew's Bandits leave, so that a tribute pays its amount.
    void removeBandits() {
        KWGGameDb* gameDb = map->getGameDb();
        engine::CCArray* held = gameDb->readGameCharacterTraitsByAction(KVTraitIds::kTributeAction,
                                                                        map->getShipSprite()->getShip()->getId());
        for (unsigned int i = 0; i < held->count(); ++i) {
            auto* trait = static_cast<KVEGameCharacterTraitModel*>(held->objectAtIndex(i));
            if (trait->getTraitId() == KVTraitIds::kBandit) gameDb->deleteGameCharacterTrait(trait->getId());
        }
    }

    int pendingId = -1;
};

struct LeavingOrderCase {
    const char* name;
    int aiType;
    int hostility;
    int order;
    int state;
    int resTypeId;     // -1: not checked
    int resAltTypeId;  // -1: not checked
    bool fightFollows;
};

TEST_F(PreambleOutcomesTest, OrdersThatEndTheEncounterWriteTheRowAndHandOver) {
    const LeavingOrderCase cases[] = {
        {"fight a hunter", 1, -1, KVPreambleFight, 0, -1, -1, true},
        {"retreat from a merchant", 5, 0, KVPreambleRetreat, 3, -1, -1, false},
        {"acknowledge an explorer", 6, 5, KVPreambleAcknowledge, 3, 1, 12, false},
    };
    for (const LeavingOrderCase& c : cases) {
        KVCombatShipPreamble* preamble = openPreamble(c.aiType, 2, c.hostility);
        ASSERT_NE(preamble, nullptr) << c.name;
        const int disposition = preamble->currentDisposition();
        const int row = rowOf(preamble, c.order);
        ASSERT_GE(row, 0) << c.name << " at disposition " << disposition;
        preamble->chooseCommand(row);
        EXPECT_TRUE(preamble->isLeaving()) << c.name;
        EXPECT_EQ(column("combatState"), c.state) << c.name;
        EXPECT_EQ(column("hostilityIndex"), disposition) << c.name;
        if (c.order == KVPreambleRetreat) {
            const KVPreambleDeparture expected = KVPreambleOrders::leaving(disposition, false);
            EXPECT_EQ(column("resTypeId"), expected.resTypeId) << c.name;
            EXPECT_EQ(column("resAltTypeId"), expected.resAltTypeId) << c.name;
            EXPECT_EQ(map->rumorLifecycles, 1) << c.name;
        }
        if (c.resTypeId != -1) {
            EXPECT_EQ(column("resTypeId"), c.resTypeId) << c.name;
            EXPECT_EQ(column("resAltTypeId"), c.resAltTypeId) << c.name;
        }
        // A second order on the leaving screen changes nothing.
        preamble->chooseCommand(0);
        EXPECT_EQ(column("combatState"), c.state) << c.name;
        advance(0.6f);
        // The router serves the row again: a fight opens the ship combat.
        EXPECT_EQ(dynamic_cast<KVCombatShip*>(topScreen()) != nullptr, c.fightFollows) << c.name;
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave("DELETE FROM GameCombatPending;");
        map->rumorLifecycles = 0;
    }
}

// The box that asks before a surrender bears the order's name and says what
// that enemy will do: a pirate's warns of looting, a patrol's inspection
// speaks of the search for goods without permits, not of loot.
TEST_F(PreambleOutcomesTest, TheSurrenderBoxNamesTheOrderAndWhatFollows) {
    const struct {
        const char* name;
        int aiType;
        const char* title;
        const char* says;
        bool loots;
    } cases[] = {{"pirate", 3, "Surrender", "They may loot our cargo", true},
                 {"patrol", 1, "Submit to Inspection", "searched for goods requiring Permits", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KVCombatShipPreamble* preamble = openPreamble(c.aiType, 2, -1);
        ASSERT_NE(preamble, nullptr);
        const int row = rowOf(preamble, KVPreambleSurrender);
        ASSERT_GE(row, 0);
        preamble->chooseCommand(row);
        ASSERT_NE(preamble->getDialogNode(), nullptr);
        const std::vector<std::string> texts = labelTextsUnder(preamble->getDialogNode());
        const auto shows = [&texts](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(),
                               [&part](const std::string& text) { return text.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.title) != texts.end()) << ::testing::PrintToString(texts);
        EXPECT_TRUE(shows(c.says)) << ::testing::PrintToString(texts);
        EXPECT_EQ(shows("loot"), c.loots);
        preamble->onDialogNo(nullptr);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave("DELETE FROM GameCombatPending;");
    }
}

TEST_F(PreambleOutcomesTest, SurrenderAfterTheDialogWritesItsTerms) {
    KVCombatShipPreamble* preamble = openPreamble(3, 2, -3);
    ASSERT_NE(preamble, nullptr);
    const int row = rowOf(preamble, KVPreambleSurrender);
    ASSERT_GE(row, 0);
    preamble->chooseCommand(row);
    EXPECT_EQ(column("combatState"), -1);  // only the dialog so far
    preamble->onDialogNo(nullptr);
    advance(0.5f);
    EXPECT_EQ(column("combatState"), -1);
    preamble->chooseCommand(row);
    preamble->onDialogYes(nullptr);
    EXPECT_EQ(column("combatState"), 4);
    advance(0.5f);
    EXPECT_EQ(column("resTypeId"), 1);  // a pirate loots
}

TEST_F(PreambleOutcomesTest, ABribeCostsItsPriceAndKeepsThePreambleOpen) {
    KVCombatShipPreamble* preamble = openPreamble(1, 2, -2);
    ASSERT_NE(preamble, nullptr);
    const int before = money();
    const int price = preamble->getBribeAmount();
    const int row = rowOf(preamble, KVPreambleBribe);
    ASSERT_GE(row, 0);
    preamble->chooseCommand(row);
    EXPECT_FALSE(preamble->isLeaving());
    EXPECT_EQ(money(), std::max(0, before - price));
    EXPECT_EQ(column("hostilityIndex"), -1);
    EXPECT_EQ(column("combatState"), -1);
    auto* last = static_cast<KVEGenericTableItem*>(preamble->getCommands()->lastObject());
    EXPECT_EQ(last->getTitle(), "Bribed Ship");
}

// After a bribe the order is offered again only where another would move the
// captain's disposition; below a merchant's floor it would not, and the row
// says the bribe is paid instead of taking the price again.
TEST_F(PreambleOutcomesTest, ASecondBribeIsOfferedOnlyWhereItWouldChangeTheDisposition) {
    struct SecondBribeCase {
        const char* name;
        int aiType;
        int hostility;
        bool offeredAgain;
    };
    const SecondBribeCase cases[] = {
        {"a hunter closing in is calmed a step and may be paid again", 1, -2, true},
        {"a merchant held at its floor is not paid twice for nothing", KVCaptainTypeMerchant, -4, false},
    };
    for (const SecondBribeCase& c : cases) {
        KVCombatShipPreamble* preamble = openPreamble(c.aiType, 2, c.hostility);
        ASSERT_NE(preamble, nullptr) << c.name;
        const int row = rowOf(preamble, KVPreambleBribe);
        ASSERT_GE(row, 0) << c.name;
        preamble->chooseCommand(row);
        EXPECT_EQ(rowOf(preamble, KVPreambleBribe) >= 0, c.offeredAgain) << c.name;
        if (!c.offeredAgain) {
            bool paidRow = false;
            engine::CCArray* rows = preamble->getCommands();
            for (unsigned int i = 0; i < rows->count(); ++i) {
                auto* item = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
                paidRow = paidRow || (item->getTitle() == "Bribe Paid" && item->getDisabled() != 0);
            }
            EXPECT_TRUE(paidRow) << c.name << ": the row says the bribe is paid";
        }
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave("DELETE FROM GameCombatPending;");
    }
}

TEST_F(PreambleOutcomesTest, TributesAreTakenThreeTimesAtMost) {
    KVCombatShipPreamble* preamble = openPreamble(5, 2, 5);
    ASSERT_NE(preamble, nullptr);
    removeBandits();
    int taken = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int row = rowOf(preamble, KVPreambleTribute);
        if (row < 0) {
            break;
        }
        const int before = money();
        const int amount = preamble->getTributeAmount();
        preamble->chooseCommand(row);
        EXPECT_EQ(money(), before + amount);
        ++taken;
    }
    EXPECT_LE(taken, 3);
    EXPECT_EQ(preamble->getTributesTaken(), taken);
    EXPECT_EQ(column("hostilityIndex"), 5 - taken);
}

// Bandits among our crew raise a tribute by a tenth each, by three tenths at
// most; the report names a lone Bandit and counts several.
TEST_F(PreambleOutcomesTest, BanditCrewRaiseATribute) {
    struct BanditCase {
        int bandits;
        int percent;
        const char* note;  // a format: "%s" the lone Bandit's name
    };
    const BanditCase cases[] = {
        {1, 10, "Our earnings have been increased by 10%% due to %s's Bandit Trait"},
        {4, 30, "Our earnings have been increased by 30%% due to the 4 Bandit crew"},  // 40 capped
    };
    KWGGameDb* gameDb = map->getGameDb();
    const int ourId = map->getShipSprite()->getShip()->getId();
    removeBandits();
    int bandits = 0;  // the cases add Bandits to those before
    std::string lone;
    for (const BanditCase& c : cases) {
        SCOPED_TRACE(c.bandits);
        KVCombatShipPreamble* preamble = openPreamble(5, 2, 5);
        ASSERT_NE(preamble, nullptr);
        for (; bandits < c.bandits; ++bandits) {
            const int member =
                committed(rowFormat("SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d "
                                    "ORDER BY gameCharacterId LIMIT 1 OFFSET %d;",
                                    ourId, bandits));
            auto* trait = KVEGameCharacterTraitModel::create();
            trait->setGameCharacterId(member);
            trait->setTraitId(KVTraitIds::kBandit);
            trait->setCharacterKnows(1);
            gameDb->insertGameCharacterTrait(trait);
            lone = map->getShipSprite()->findCrewMember(member)->getDisplayName();
        }
        const int before = money();
        const int amount = preamble->getTributeAmount();
        preamble->chooseCommand(rowOf(preamble, KVPreambleTribute));
        const int raised = static_cast<int>((c.percent / 100.0 + 1.0) * amount);
        EXPECT_EQ(money(), before + raised);
        auto* last = static_cast<KVEGenericTableItem*>(preamble->getCommands()->lastObject());
        EXPECT_NE(last->getText().find(rowFormat(c.note, lone.c_str())), std::string::npos) << last->getText();
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
}

TEST_F(PreambleOutcomesTest, TheRetreatKeyLeavesOnlyWhenRetreatIsOffered) {
    KVCombatShipPreamble* preamble = openPreamble(8, 2, -5);
    ASSERT_NE(preamble, nullptr);
    ASSERT_LT(rowOf(preamble, KVPreambleRetreat), 0);
    const int space = 32;
    preamble->keyReleased(space);
    EXPECT_FALSE(preamble->isLeaving());
    EXPECT_EQ(column("combatState"), -1);
}

// A merchant made to dump its cargo gives up what our hold can take and
// keeps the rest.
TEST_F(PreambleOutcomesTest, AnExtortionTakesOnlyWhatTheHoldCanCarry) {
    KVCombatShipPreamble* preamble = openPreamble(5, 2, 0);
    ASSERT_NE(preamble, nullptr);
    const int ourId = map->getShipSprite()->getShip()->getId();
    const int enemyId = preamble->getEnemyShip()->getShip()->getId();
    const int room =
        map->getShipSprite()->getComponentSummary()->getHoldsCargo() -
        committed(rowFormat("SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ourId));
    ASSERT_GT(room, 6);
    changeSave(
        rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                  "VALUES (%d, 3, 0, 6, 10), (%d, 20, 0, %d, 10);",
                  enemyId, enemyId, room));
    KVETalentModel* extortion = KVETalentModel::create();
    extortion->setResultType(16);
    extortion->setTalentName("Terrifying Extortion");
    extortion->setPngPath("talent_evasive_burn");  // a picture the sheets have
    preamble->useTalent(0, extortion);
    EXPECT_EQ(committed(rowFormat("SELECT SUM(cargoCount) FROM ShipCargo WHERE gameShipId = %d;", enemyId)), 6);
    EXPECT_EQ(committed(rowFormat("SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ourId)),
              map->getShipSprite()->getComponentSummary()->getHoldsCargo());
    auto* last = static_cast<KVEGenericTableItem*>(preamble->getCommands()->lastObject());
    EXPECT_EQ(last->getTitle(), "Extortion Success");
}

// Leaving through the system menu and coming back shows the encounter
// again; the crew meets the xeno only once.
TEST_F(PreambleOutcomesTest, AXenoArrivalShakesTheCrewOncePerEncounter) {
    const int ourId = map->getShipSprite()->getShip()->getId();
    const std::string morale = rowFormat(
        "SELECT SUM(Character.spirit) FROM Character INNER JOIN GameCharacter ON "
        "GameCharacter.gameCharacterId = Character._id WHERE "
        "GameCharacter.gameShipId = %d;",
        ourId);
    const int before = committed(morale);
    KVCombatShipPreamble* first = openPreamble(50, 50, -4);
    ASSERT_NE(first, nullptr);
    const int shaken = committed(morale);
    EXPECT_LT(shaken, before);
    engine::CCDirector::sharedDirector()->popToRootScene();
    frames(2);
    pushRouter();
    ASSERT_NE(dynamic_cast<KVCombatShipPreamble*>(topScreen()), nullptr);
    EXPECT_EQ(committed(morale), shaken);
}

TEST_F(PreambleOutcomesTest, BackOnAReportTabReturnsToTheOrders) {
    KVCombatShipPreamble* preamble = openPreamble(5, 2, 0);
    ASSERT_NE(preamble, nullptr);
    preamble->onTabTapped(preamble->getTabMenu()->getChildByTag(2));
    EXPECT_EQ(preamble->getCurrentTab(), 2);
    preamble->keyBackClicked();
    EXPECT_EQ(preamble->getCurrentTab(), 1);
    // On the orders the preamble stays until an order is given.
    preamble->keyBackClicked();
    frames(2);
    EXPECT_EQ(topScreen(), preamble);
}

// On a phone the orders outgrow the list: the bribe's result, which stands
// last, is scrolled into view.
class PreamblePhoneTest : public PreambleOutcomesTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCombatGame(1476, 720, "phone")); }
};

TEST_F(PreamblePhoneTest, TheBribesResultIsScrolledIntoView) {
    KVCombatShipPreamble* preamble = openPreamble(1, 2, -2);
    ASSERT_NE(preamble, nullptr);
    const int row = rowOf(preamble, KVPreambleBribe);
    ASSERT_GE(row, 0);
    preamble->chooseCommand(row);
    frames(2);
    const unsigned int last = preamble->getCommands()->count() - 1;
    auto* result = static_cast<KVEGenericTableItem*>(preamble->getCommands()->lastObject());
    ASSERT_EQ(result->getTitle(), "Bribed Ship");
    ASSERT_TRUE(commandRowsOutgrowTheView(preamble)) << "the orders outgrow the list on a phone";
    EXPECT_TRUE(commandRowInView(preamble, last));
}

}  // namespace
